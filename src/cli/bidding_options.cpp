/*
 * Turns command-line options into a settings record and hands the engine the bidding part of it.
 * The option names are built from one list of side options and two prefixes, and the same list is
 * used to take a given name apart again. Options are applied in the order typed, straight into the
 * caller's record: an option-set file replaces the record, while the others change single fields
 * for one side or both. The finished record is then packed, either as a value of its own or into
 * an existing engine state.
 */
#include "cli/bidding_options.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <optional>
#include <span>
#include <sstream>
#include <string_view>
#include <vector>

#include "bidding/conventions.hpp"
#include "model/shown_text.hpp"
#include "settings/option_set.hpp"

namespace vexor::cli {

namespace {

constexpr std::string_view kFileOption = "options";
// ReadSideOption tests for these same spellings, so a new entry needs a branch there; without one
// it would be accepted and change nothing.
constexpr std::array<std::string_view, 4> kSideOptions = {"system", "conventions", "1nt",
                                                          "aggressive"};
// The option prefix of one side; none means both sides.
constexpr std::array<std::string_view, 2> kSidePrefixes = {"ns-", "ew-"};
// The systems by their values 0 to 4.
constexpr std::array<std::string_view, 5> kSystemNames = {"std", "2/1", "acol", "moscito",
                                                          "precision"};
// The prefix of North-South's names in the settings store.
constexpr std::string_view kNorthSouthPrefix = "NS ";

// Drops spaces and tabs and lowers the letters, so "Weak Two" and "weaktwo" compare equal. The
// cast to unsigned char is needed because std::tolower is undefined for negative values other than
// EOF.
std::string Folded(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == ' ' || c == '\t') continue;
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

// The switches by their settings-store names without the side prefix ("Weak Two"), in the
// order of the convention table.
std::array<std::string, settings::kConventionCount> ConventionNames() {
  std::array<std::string, settings::kConventionCount> names;
  settings::Settings probe;
  for (const settings::SettingSpec& setting : settings::SettingsTable()) {
    if (setting.section != settings::kSectionBidding || !setting.intRef) continue;
    if (!setting.name.starts_with(kNorthSouthPrefix)) continue;
    // The table gives a pointer to a field, not a switch number, so the field's address inside the
    // probe record tells which switch the name belongs to. A setting that is not one of side 0's
    // switches matches no address and leaves the names alone.
    const int* field = setting.intRef(probe);
    for (int c = 0; c < settings::kConventionCount; ++c) {
      if (field == &probe.conventions[0][static_cast<std::size_t>(c)])
        names[static_cast<std::size_t>(c)] =
            std::string(setting.name.substr(kNorthSouthPrefix.size()));
    }
  }
  return names;
}

std::string ConventionNameList() {
  std::string out;
  for (const std::string& name : ConventionNames()) {
    // Each name is shown without its spaces, as one word that can be typed unquoted;
    // ConventionIndex still finds it because Folded drops spaces on both sides.
    std::string word;
    for (const char c : name)
      if (c != ' ') word += c;
    out += (out.empty() ? "" : ", ") + word;
  }
  return out;
}

std::optional<int> ConventionIndex(std::string_view word) {
  const auto names = ConventionNames();
  for (std::size_t c = 0; c < names.size(); ++c) {
    if (Folded(names[c]) == Folded(word)) return static_cast<int>(c);
  }
  return std::nullopt;
}

std::optional<int> SystemValue(const std::string& text) {
  // A number from 0 to 4 is taken as it is. Text such as "2/1" is no whole number, so it goes on
  // to the names, where its position gives 1.
  if (const auto number = ParseInteger(text, 0, kSystemNames.size() - 1))
    return static_cast<int>(*number);
  const std::string folded = Folded(text);
  for (std::size_t i = 0; i < kSystemNames.size(); ++i) {
    if (folded == kSystemNames[i]) return static_cast<int>(i);
  }
  return std::nullopt;
}

// The switches a list turns on: "all", "none", or names separated by commas.
std::string ReadConventionList(const std::string& option, const std::string& text,
                               std::array<int, settings::kConventionCount>& on) {
  const std::string folded = Folded(text);
  if (folded == "all" || folded == "none") {
    on.fill(folded == "all" ? 1 : 0);
    return {};
  }
  // The choices gather in a separate array, so an unknown name leaves `on` as it was. On success
  // the list replaces the earlier switches rather than adding to them: names left out become 0.
  std::array<int, settings::kConventionCount> chosen{};
  std::istringstream in(text);
  int named = 0;
  for (std::string word; std::getline(in, word, ',');) {
    // Empty pieces are passed over, so a doubled or trailing comma is accepted; a list without a
    // single name is refused after the loop.
    if (Folded(word).empty()) continue;
    const auto index = ConventionIndex(word);
    if (!index) {
      return "unknown convention " + QuotedText(word) + " in --" + option + " (the names are " +
             ConventionNameList() + ", or all, or none)";
    }
    chosen[static_cast<std::size_t>(*index)] = 1;
    ++named;
  }
  if (named == 0) return "--" + option + " takes convention names separated by commas, all or none";
  on = chosen;
  return {};
}

// One side option ("system", "conventions", "1nt", "aggressive") for one side.
// `name` is the option as given ("ns-system"), for the messages.
std::string ReadSideOption(std::string_view option, const std::string& name,
                           const std::string& value, int side, settings::Settings& s) {
  const auto at = static_cast<std::size_t>(side);
  const std::string given = "--" + name;
  if (option == "system") {
    const auto system = SystemValue(value);
    if (!system)
      return given + " takes 0 to 4 or std, 2/1, acol, moscito, precision, not " +
             QuotedText(value);
    s.system[at] = *system;
  } else if (option == "conventions") {
    return ReadConventionList(name, value, s.conventions[at]);
  } else if (option == "1nt") {
    const auto limit = ParseInteger(value, kMinNtLimit, kMaxNtLimit);
    if (!limit)
      return given + " takes the lower end of the 1NT range, 12 to 16, not " + QuotedText(value);
    s.ntLimit[at] = static_cast<int>(*limit);
  } else if (option == "aggressive") {
    const auto level = ParseInteger(value, kMinAggressiveness, kMaxAggressiveness);
    if (!level) return given + " takes -2 to 2, not " + QuotedText(value);
    s.aggressive[at] = static_cast<int>(*level);
  }
  return {};
}

// The sides an option name speaks for and the option without its side prefix.
struct SideOption {
  std::string_view option;
  int firstSide = 0;
  int lastSide = 1;
};
// "ew-1nt" gives the option "1nt" with sides 1 to 1, plain "1nt" gives sides 0 to 1, and an option
// outside the list gives nullopt. The returned option is a view into `name`, so that text must
// outlive the result.
std::optional<SideOption> SplitSideOption(std::string_view name) {
  for (int side = 0; side < 2; ++side) {
    const std::string_view prefix = kSidePrefixes[static_cast<std::size_t>(side)];
    if (name.starts_with(prefix)) {
      const std::string_view rest = name.substr(prefix.size());
      if (std::find(kSideOptions.begin(), kSideOptions.end(), rest) == kSideOptions.end())
        return std::nullopt;
      return SideOption{rest, side, side};
    }
  }
  if (std::find(kSideOptions.begin(), kSideOptions.end(), name) == kSideOptions.end())
    return std::nullopt;
  return SideOption{name, 0, 1};
}

}  // namespace

const std::set<std::string>& BiddingOptionNames() {
  // Built once, on the first call, so the reference handed out stays good. The four side options,
  // their eight prefixed forms and the file option make thirteen names.
  static const std::set<std::string> names = [] {
    std::set<std::string> all = {std::string(kFileOption)};
    for (const std::string_view option : kSideOptions) {
      all.insert(std::string(option));
      for (const std::string_view prefix : kSidePrefixes)
        all.insert(std::string(prefix) + std::string(option));
    }
    return all;
  }();
  return names;
}

std::set<std::string> WithBiddingOptions(std::set<std::string> names) {
  names.insert(BiddingOptionNames().begin(), BiddingOptionNames().end());
  return names;
}

std::string ReadBiddingOptions(const Args& args, settings::Settings& settings) {
  for (const auto& [name, value] : args.options()) {
    // Options that belong to the command itself are passed over here, not refused.
    if (!BiddingOptionNames().count(name)) continue;
    if (!value) return "option --" + name + " needs a value";
    if (name == kFileOption) {
      const std::filesystem::path path(*value);
      // The reader is given the settings so far, and its result takes their place only when the
      // file could be read; options typed before the file may therefore be overridden by it.
      const auto loaded = settings::ReadOptionSetFile(path, settings);
      if (!loaded) return settings::InvalidOptionSetMessage(path);
      settings = *loaded;
      continue;
    }
    const auto side = SplitSideOption(name);
    if (!side) continue;
    // Whether a value is accepted does not depend on the side, so a bad value for both sides fails
    // at side 0, before either side is changed.
    for (int s = side->firstSide; s <= side->lastSide; ++s) {
      if (std::string error = ReadSideOption(side->option, name, *value, s, settings);
          !error.empty())
        return error;
    }
  }
  return {};
}

BiddingSettings BiddingSettingsOf(const settings::Settings& settings) {
  return PackConventions(settings::BuildEngineOptions(settings));
}

void ApplyBiddingSettings(EngineState& engine, const settings::Settings& settings) {
  const EngineOptions block = settings::BuildEngineOptions(settings);
  engine.options.conventions = block.conventions;
  engine.options.aggressiveness = block.aggressiveness;
  // The packed form is made from engine.options, so this must follow the two copies above; packed
  // earlier, it would still hold the old conventions and aggressiveness.
  engine.bidding = PackConventions(engine.options);
}

}  // namespace vexor::cli
