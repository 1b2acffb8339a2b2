// vexor call --hand S.H.D.C [--seat S] [--dealer N] [--vul V] [--auction "1H P"] [--json]: the
// call the computer makes with one hand after an auction. Only that hand is given, so the
// other hands cannot influence the choice. The JSON form also says which rule of the driver
// produced the call and which flowchart governed.

#include <ostream>
#include <sstream>

#include "bidding/driver.hpp"
#include "bidding/registry.hpp"
#include "cli/args.hpp"
#include "cli/auction_input.hpp"
#include "cli/bidding_options.hpp"
#include "cli/commands.hpp"
#include "cli/deal_input.hpp"
#include "engine/engine.hpp"
#include "model/deal.hpp"
#include "model/shown_text.hpp"

namespace vexor::cli {

namespace {

// Turns one hand and the calls so far into a BiddingInput and prints the call DecideCall picks for
// the seat whose turn it is. RunCall checks each option as it reads it and stops at the first
// problem with a message and the usage exit code. The auction is replayed from the dealer, which
// settles the seat to act, and only then is the bidding state built. The output is the bare call,
// or a JSON object that adds its source and flowchart.
const std::string kCommand = "vexor call";

// A missing option and a malformed one both give nullopt, so callers first ask args.value whether
// the option is there. Only a single letter is accepted: "N" may parse, "North" is refused for its
// length.
std::optional<Seat> SeatOption(const Args& args, const std::string& name) {
  const auto text = args.value(name);
  if (!text || text->size() != 1) return std::nullopt;
  return ParseSeatLetter((*text)[0]);
}

// There is no default label, so a compiler with switch warnings on can point out an enumerator
// added without a name. kNothing leaves the switch and gets "none".
std::string_view SourceName(CallSource source) {
  switch (source) {
    case CallSource::kSlam:
      return "slam";
    case CallSource::kFreak:
      return "freak";
    case CallSource::kFlowchart:
      return "flowchart";
    case CallSource::kCompete:
      return "compete";
    case CallSource::kEscape:
      return "escape";
    case CallSource::kPenaltyDouble:
      return "penalty double";
    case CallSource::kNothing:
      break;
  }
  return "none";
}

}  // namespace

int RunCall(const std::vector<std::string>& words, Io io) {
  const std::set<std::string> valued =
      WithBiddingOptions({"hand", "seat", "dealer", "vul", "auction"});
  Args args(words, valued);
  std::set<std::string> known = valued;
  known.insert("json");
  if (!args.checkKnown(known)) {
    io.err << kCommand << ": " << args.error() << "\n";
    return kExitUsage;
  }
  settings::Settings settings;
  if (const std::string error = ReadBiddingOptions(args, settings); !error.empty()) {
    io.err << kCommand << ": " << error << "\n";
    return kExitUsage;
  }
  if (!args.positional().empty()) {
    io.err << kCommand << ": unexpected " << QuotedText(args.positional()[0]) << "\n";
    return kExitUsage;
  }
  const auto handText = args.value("hand");
  if (!handText) {
    io.err << kCommand << ": give the hand with --hand spades.hearts.diamonds.clubs\n";
    return kExitUsage;
  }
  const PbnDealParse parsed = ParsePbnHand(*handText);
  if (!parsed.ok()) {
    io.err << kCommand << ": " << parsed.error << "\n";
    return kExitUsage;
  }
  const CardSet hand = parsed.hands[0];
  // Text that parses as a hand may still hold too few or too many cards, so the length is tested
  // separately.
  if (hand.length() != kRankCount) {
    io.err << kCommand << ": the hand must hold 13 cards, not " << hand.length() << "\n";
    return kExitUsage;
  }
  Seat dealer = kNorth;
  // Without --dealer North stays the dealer; an unreadable value is an error and does not fall
  // back to North.
  if (args.value("dealer")) {
    const auto seat = SeatOption(args, "dealer");
    if (!seat) {
      io.err << kCommand << ": --dealer takes N, E, S or W\n";
      return kExitUsage;
    }
    dealer = *seat;
  }
  Vulnerability vulnerability = kVulNone;
  if (auto text = args.value("vul")) {
    const auto v = ParseVulnerability(*text);
    if (!v) {
      io.err << kCommand << ": --vul takes None, NS, EW or All\n";
      return kExitUsage;
    }
    vulnerability = *v;
  }

  BiddingInput input;
  input.hand = hand;
  input.vulnerability = vulnerability;
  input.settings = BiddingSettingsOf(settings);
  // The reset has to come before the calls are appended, because turns are counted from the
  // dealer. With dealer E, "1H P" is East's bid and South's pass, which leaves West to act.
  input.auction.reset(dealer);
  // A missing --auction is read as empty text: no calls yet, so the dealer is the one to act.
  const CallsRead read = ReadCalls(args.value("auction").value_or(""), dealer);
  if (!read.error.empty()) {
    io.err << kCommand << ": " << read.error << "\n";
    return kExitUsage;
  }
  for (const Call call : read.calls) input.auction.append(call);
  // Tested before seatToAct is used, since nobody has a turn once the auction is over.
  if (input.auction.isComplete()) {
    io.err << kCommand << ": the auction is already over, there is no call to make\n";
    return kExitUsage;
  }
  const Seat toAct = input.auction.seatToAct;
  if (args.value("seat")) {
    const auto seat = SeatOption(args, "seat");
    if (!seat) {
      io.err << kCommand << ": --seat takes N, E, S or W\n";
      return kExitUsage;
    }
    // --seat cannot choose the seat, only confirm it. With dealer N and "1H P" the only value
    // accepted is S.
    if (*seat != toAct) {
      io.err << kCommand << ": --seat " << SeatLetter(*seat) << " is not the seat to call; after "
             << "that auction " << SeatName(toAct) << " calls\n";
      return kExitUsage;
    }
  }

  BiddingState state = MakeBiddingState(input);
  const CallDecision decision = DecideCall(state);
  // The values go between the quotes without escaping, so call texts, source names and flowchart
  // names must not contain quotes or backslashes. Without a governing flowchart that field is an
  // empty string.
  if (args.has("json")) {
    io.out << "{\"seat\":\"" << SeatLetter(toAct) << "\",\"call\":\"" << CallText(decision.call)
           << "\",\"source\":\"" << SourceName(decision.source) << "\",\"flowchart\":\""
           << (decision.governing ? FlowchartName(*decision.governing) : "") << "\"}\n";
  } else {
    io.out << CallText(decision.call) << "\n";
  }
  return kExitOk;
}

}  // namespace vexor::cli
