/*
 * Turns command-line options into an engine ready for bidding or play. A deal comes from a number
 * or from PBN hands, after which the dealer and vulnerability options are laid over it and the
 * auction is reset; a contract can then be set directly in place of an auction. Failures are
 * reported as text, either written to the error stream or returned, and a failed load can leave
 * the engine partly set up, so callers must stop there.
 */
#include "cli/deal_input.hpp"
#include "cli/bidding_options.hpp"
#include "model/shown_text.hpp"

#include <algorithm>
#include <cctype>

namespace vexor::cli {

// Compares in lower case, so "NS" and "ns" are the same; unknown text, the empty string included,
// gives no value.
std::optional<Vulnerability> ParseVulnerability(const std::string& text) {
  std::string t;
  for (char c : text) t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (t == "none" || t == "neither" || t == "-" || t == "love") return kVulNone;
  if (t == "ns" || t == "n/s" || t == "northsouth") return kVulNS;
  if (t == "ew" || t == "e/w" || t == "eastwest") return kVulEW;
  if (t == "all" || t == "both" || t == "b") return kVulBoth;
  return std::nullopt;
}

bool LoadDealFromArgs(const Args& args, EngineState& engine, const std::string& command,
                      std::ostream& err) {
  ResetEngineState(engine);
  const auto pbn = args.value("pbn");
  if (pbn && !args.positional().empty()) {
    err << command << ": give a deal number or --pbn hands, not both\n";
    return false;
  }
  if (pbn) {
    const auto parsed = ParsePbnDeal(*pbn);
    if (!parsed.ok()) {
      err << command << ": " << parsed.error << "\n";
      return false;
    }
    if (!SetUserDeal(engine, parsed.hands)) {
      err << command << ": the PBN deal must give all four hands of 13 cards\n";
      return false;
    }
    // Hands in PBN form start with North as dealer and neither side vulnerable. These defaults
    // must be set before the options below, which may replace them.
    SetDealer(engine, kNorth);
    SetVulnerability(engine, kVulNone);
  } else {
    if (args.positional().size() != 1) {
      err << command << ": give one deal number (1 to " << kMaxDealNumber << ") or --pbn hands\n";
      return false;
    }
    const auto number = ParseInteger(args.positional()[0], 1, kMaxDealNumber);
    if (!number) {
      err << command << ": " << QuotedText(args.positional()[0]) << " is not a deal number (1 to "
          << kMaxDealNumber << ")\n";
      return false;
    }
    MakeNumberedDeal(engine, *number);
  }
  if (auto dealer = args.value("dealer")) {
    // The size is tested before the first letter is read, so an empty value is refused, and so is
    // a full word such as "North".
    const auto seat = dealer->size() == 1 ? ParseSeatLetter((*dealer)[0]) : std::nullopt;
    if (!seat) {
      err << command << ": --dealer takes N, E, S or W\n";
      return false;
    }
    SetDealer(engine, *seat);
  }
  if (auto vul = args.value("vul")) {
    const auto v = ParseVulnerability(*vul);
    if (!v) {
      err << command << ": --vul takes None, NS, EW or All\n";
      return false;
    }
    SetVulnerability(engine, *v);
  }
  // Done last, so that the auction starts afresh with the final dealer.
  ResetAuction(engine);
  return true;
}

std::string SetContractFromArgs(EngineState& engine, const Args& args) {
  std::string bid = args.value("contract").value_or("");
  int doubling = 0;
  // Trailing X letters are counted and removed: "6HXX" leaves "6H" with doubling 2, while "6HXXX"
  // counts 3 and is refused below.
  while (!bid.empty() && (bid.back() == 'X' || bid.back() == 'x')) {
    ++doubling;
    bid.pop_back();
  }
  const auto call = ParseCall(bid);
  if (!call || !call->isBid() || doubling > 2) {
    return "--contract takes a contract such as 4S, 3NX or 6HXX";
  }
  const auto text = args.value("declarer");
  const auto declarer = text && text->size() == 1 ? ParseSeatLetter((*text)[0]) : std::nullopt;
  if (!declarer) return "--contract needs --declarer N, E, S or W";
  // Both options have been checked by now, so an error message means the engine was left
  // untouched.
  SetContractWithoutAuction(engine, call->value);
  SetDeclarer(engine, *declarer);
  SetDoubling(engine, doubling);
  return {};
}

std::optional<ImportResult> ImportFileFromArgs(Args& args, const std::string& command,
                                               std::ostream& err) {
  if (!args.checkKnown({"json"}) || args.positional().size() != 1) {
    // An empty args.error() means the options were fine but the number of files was not, so the
    // usage line is shown instead.
    err << command << ": "
        << (args.error().empty() ? "usage: " + command + " FILE [--json]" : args.error()) << "\n";
    return std::nullopt;
  }
  const std::string& file = args.positional()[0];
  ImportResult imported = ImportDealFile(file);
  if (!imported.ok()) {
    err << command << ": " << file << ": " << imported.error << "\n";
    return std::nullopt;
  }
  return imported;
}

bool LoadDealWithBiddingOptions(const Args& args, settings::Settings& settings, EngineState& engine,
                                const std::string& command, std::ostream& err) {
  if (const std::string error = ReadBiddingOptions(args, settings); !error.empty()) {
    err << command << ": " << error << "\n";
    return false;
  }
  if (!LoadDealFromArgs(args, engine, command, err)) return false;
  // Has to follow the load, which begins by resetting the engine.
  ApplyBiddingSettings(engine, settings);
  return true;
}

}  // namespace vexor::cli
