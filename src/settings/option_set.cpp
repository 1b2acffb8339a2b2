#include "settings/option_set.hpp"

#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <vector>

#include "formats/whole_file.hpp"

namespace vexor::settings {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The numeric values in file order, before the convention switches.
std::vector<int*> LeadingNumbers(Settings& s) {
  return {&s.tableColor,
          &s.tableTextColor,
          &s.cardColor,
          &s.highlightColor,
          &s.sound,
          &s.hintDisplay,
          &s.pauseAfterTrick,
          &s.flowchartNumber,
          &s.dealSource,
          &s.gameType,
          &s.alwaysBid,
          &s.doNotRotateHands,
          &s.doNotDisplayArrow,
          &s.alwaysReplayQuick,
          &s.autoPlaySingletons,
          &s.alwaysUseZavarev,
          &s.onlinePracticeMode,
          &s.onlineSelectDealNumber,
          &s.stats[0],
          &s.stats[1],
          &s.stats[2],
          &s.stats[3],
          &s.dealerType,
          &s.bestHand,
          &s.playingLevel,
          &s.doubleDummy,
          &s.playerType[0],
          &s.playerType[1],
          &s.playerType[2],
          &s.playerType[3],
          &s.aggressive[0],
          &s.aggressive[1]};
}

std::string WithoutLineBreaks(std::string_view text) {
  std::string out;
  for (char c : text) out += (c == '\r' || c == '\n') ? ' ' : c;
  return out;
}

// Walks the text the way the file was written: numbers on lines, single raw bytes.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  std::optional<int> Number() {
    SkipLineBreaks();
    std::size_t end = pos_;
    while (end < text_.size() && text_[end] != '\r' && text_[end] != '\n') ++end;
    std::string_view field = text_.substr(pos_, end - pos_);
    while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) field.remove_suffix(1);
    while (!field.empty() && (field.front() == ' ' || field.front() == '\t'))
      field.remove_prefix(1);
    long long value = 0;
    const auto [stop, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || error != std::errc{} || stop != field.data() + field.size())
      return std::nullopt;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    pos_ = end;
    return static_cast<int>(value);
  }

  // One switch byte; the digits '0' and '1' are taken too, for files edited by hand.
  std::optional<int> Switch() {
    SkipLineBreaks();
    if (pos_ >= text_.size()) return std::nullopt;
    const char c = text_[pos_++];
    if (c == '\0' || c == '0') return 0;
    if (c == '\1' || c == '1') return 1;
    return std::nullopt;
  }

  // The lines after the last value: the player names a set carries, each on a line of its own,
  // and nothing more. A file with anything else after them is not an option set.
  bool OnlyNamesLeft(std::size_t nameCount) {
    std::size_t names = 0;
    for (;;) {
      SkipLineBreaks();
      if (pos_ >= text_.size()) return true;
      std::size_t end = pos_;
      while (end < text_.size() && text_[end] != '\r' && text_[end] != '\n') ++end;
      if (++names > nameCount || end - pos_ > kMostNameBytes) return false;
      pos_ = end;
    }
  }

 private:
  // Far longer than any player's name; a longer line is something else.
  static constexpr std::size_t kMostNameBytes = 255;

  void SkipLineBreaks() {
    while (pos_ < text_.size() && (text_[pos_] == '\r' || text_[pos_] == '\n')) ++pos_;
  }
  std::string_view text_;
  std::size_t pos_ = 0;
};

bool ReadSide(Reader& in, Settings& s, int side) {
  for (int c = 0; c < kConventionCount; ++c) {
    const auto flag = in.Switch();
    if (!flag) return false;
    s.conventions[side][c] = *flag;
  }
  const auto limit = in.Number();
  if (!limit) return false;
  s.ntLimit[side] = *limit;
  return true;
}

}  // namespace

std::string OptionSetText(const Settings& in) {
  Settings s = in;
  std::string out;
  auto line = [&out](std::string_view text) {
    out += text;
    out += kLineEnd;
  };
  line(std::to_string(kOptionSetId));
  for (int* value : LeadingNumbers(s)) line(std::to_string(*value));
  for (int side = 0; side < 2; ++side) {
    for (int c = 0; c < kConventionCount; ++c)
      line(std::string(1, s.conventions[side][c] != 0 ? '\1' : '\0'));
    line(std::to_string(s.ntLimit[side]));
  }
  line(std::to_string(s.system[0]));
  line(std::to_string(s.system[1]));
  for (const std::string& name : s.names) line(WithoutLineBreaks(name));
  return out;
}

std::optional<Settings> ParseOptionSet(std::string_view text, const Settings& current) {
  // A UTF-8 byte-order mark from an editor is not part of the first number.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  Reader in(text);
  if (in.Number() != kOptionSetId) return std::nullopt;
  Settings s = current;
  s.heldSystem = {};  // the systems read are played afresh
  for (int* value : LeadingNumbers(s)) {
    const auto n = in.Number();
    if (!n) return std::nullopt;
    *value = *n;
  }
  if (!ReadSide(in, s, 0) || !ReadSide(in, s, 1)) return std::nullopt;
  for (int side = 0; side < 2; ++side) {
    const auto n = in.Number();
    if (!n) return std::nullopt;
    s.system[side] = *n;
  }
  // The player names that follow are not read: a loaded set never renames the players.
  if (!in.OnlyNamesLeft(s.names.size())) return std::nullopt;
  s.names = current.names;
  return Sanitized(s);
}

std::string InvalidOptionSetMessage(const std::filesystem::path& path) {
  return "The file: " + path.string() + " is an invalid Vexor 10 Options File!";
}

bool WriteOptionSetFile(const std::filesystem::path& path, const Settings& s) {
  std::string error;
  return WriteFileWhole(path, OptionSetText(s), error);
}

std::optional<Settings> ReadOptionSetFile(const std::filesystem::path& path,
                                          const Settings& current) {
  // Option-set files are a few hundred bytes; anything far larger is not one.
  constexpr std::size_t kMaxSize = 64 * 1024;
  const FileRead file = ReadFileWhole(path, kMaxSize);
  if (!file.ok()) return std::nullopt;
  return ParseOptionSet(file.bytes, current);
}

}  // namespace vexor::settings
