// vexor replay: runs a hand record (deal, calls, cards) through the engine's rules and reports
// the contract, the tricks and the result, or the first call or card the rules refuse.

#include <ostream>
#include <sstream>

#include "cli/args.hpp"
#include "cli/auction_input.hpp"
#include "cli/commands.hpp"
#include "cli/deal_input.hpp"
#include "engine/engine.hpp"
#include "model/shown_text.hpp"
#include "scoring/duplicate.hpp"

namespace vexor::cli {

namespace {

// Runs the calls; returns an error line, empty when all were legal.
std::string ReplayCalls(EngineState& e, const std::string& text) {
  // The calls handed back are made even when read.error is set, so after an error the engine may
  // hold part of the auction; RunReplay stops at that point.
  const CallsRead read = ReadCalls(text, e.auction.dealer);
  for (const Call call : read.calls) MakeCall(e, call);
  return read.error;
}

// Expects a card that IsLegalCard has just refused, with the engine still at that moment: the seat
// and the suit led are read from the current play. A card the seat does hold can then only have
// been refused for not following suit.
std::string IllegalCardReason(const EngineState& e, Card card) {
  const Seat s = e.play.seatToPlay;
  if (!e.remaining[s].holds(card)) return std::string(SeatName(s)) + " does not hold it";
  return std::string(SeatName(s)) + " must follow " + std::string(StrainPlural(e.play.suitLed));
}

// Plays the cards in order and stops at the first one refused, returning its error line; the cards
// before it stay played. An empty or short list is no error and returns an empty string.
std::string ReplayCards(EngineState& e, const std::vector<std::string>& cards) {
  for (std::size_t i = 0; i < cards.size(); ++i) {
    // Tested before each card, so the play may end exactly with the last trick; a 53rd card has i
    // = 52 and is reported as "card 53".
    if (IsPlayComplete(e))
      return "card " + std::to_string(i + 1) + ": all thirteen tricks are already played";
    const Seat seat = e.play.seatToPlay;
    // Built before PlayCard, while seat and trick still describe this card. Both counts start from
    // zero inside and from one in the message: the fifth card has i = 4 and falls in trick 1,
    // giving "card 5 (trick 2, ...".
    const std::string where = "card " + std::to_string(i + 1) + " (trick " +
                              std::to_string(e.play.trick + 1) + ", " +
                              std::string(SeatName(seat)) + ")";
    const auto card = ParseCard(cards[i]);
    if (!card) return where + ": " + QuotedText(cards[i]) + " is not a card";
    if (!IsLegalCard(e, *card))
      return where + ": " + CardText(*card) + " is not legal, " + IllegalCardReason(e, *card);
    PlayCard(e, *card);
    // Each full trick is counted, the thirteenth included, but a trick is closed only when another
    // one follows, so the last trick stays as it was played.
    if (IsTrickComplete(e)) {
      CountTrick(e);
      if (!IsPlayComplete(e)) CloseTrick(e);
    }
  }
  return {};
}

// Needs a finished auction or a set contract. The calls are printed from the engine; the words in
// `calls` only decide whether there is an auction to show, as there is none with --contract.
void PrintSummary(const EngineState& e, const std::vector<std::string>& calls, bool passedOut,
                  std::ostream& out) {
  out << "Deal: "
      << (e.dealKind == kDealUserEntered ? std::string("given") : std::to_string(e.dealNumber))
      << "   Dealer: " << SeatName(e.dealer)
      << "   Vulnerable: " << VulnerabilityName(e.vulnerability) << "\n";
  if (!calls.empty()) {
    out << "Auction:";
    for (int i = 0; i < GetCallCount(e); ++i) out << " " << CallText(GetCall(e, i));
    out << "\n";
  }
  // Returns before GetContract, since a passed-out deal has no contract, tricks or score to print.
  if (passedOut) {
    out << "Contract: passed out\n";
    return;
  }
  const Contract& c = GetContract(e);
  out << "Contract: " << ContractText(c) << " by " << SeatName(c.declarer) << "\n";
  out << "Tricks: North-South " << GetNorthSouthTricks(e) << ", East-West " << GetEastWestTricks(e);
  if (!IsPlayComplete(e)) out << " (" << e.play.cardsPlayed() << " cards played)";
  out << "\n";
  if (IsPlayComplete(e)) {
    // Counted against what the contract needs: 4S needs ten tricks, so eleven give 1 and "made
    // +1", ten give 0 and "made", nine give -1 and "down 1".
    const int over = GetTricksOverContract(e);
    out << "Result: " << ContractText(c) << " by " << SeatLetter(c.declarer) << " "
        << (over == 0  ? "made"
            : over > 0 ? "made +" + std::to_string(over)
                       : "down " + std::to_string(-over))
        << "\n";
    // The score is turned to North-South's view by the declarer's side. A plus is added by hand
    // only above zero, as a negative number prints its own sign.
    const int northSouth = NorthSouthScore(GetDealScore(e), c.declarer);
    out << "Score: North-South " << (northSouth > 0 ? "+" : "") << northSouth << "\n";
  }
}

}  // namespace

int RunReplay(const std::vector<std::string>& words, Io io) {
  Args args(words, {"pbn", "dealer", "vul", "calls", "cards", "contract", "declarer"});
  if (!args.checkKnown({"pbn", "dealer", "vul", "calls", "cards", "contract", "declarer"})) {
    io.err << "vexor replay: " << args.error() << "\n";
    return kExitUsage;
  }
  EngineState e;
  if (!LoadDealFromArgs(args, e, "vexor replay", io.err)) return kExitUsage;
  const std::string callsText = args.value("calls").value_or("");
  // Comparing the two flags refuses both cases at once: neither option given, and both given.
  if (args.has("contract") == args.has("calls")) {
    io.err << "vexor replay: give the auction with --calls, or the contract with --contract and "
              "--declarer\n";
    return kExitUsage;
  }
  bool passedOut = false;
  if (args.has("calls")) {
    if (auto error = ReplayCalls(e, callsText); !error.empty()) {
      io.err << "vexor replay: " << error << "\n";
      return kExitUsage;
    }
    // Checked before FinishAuction, whose result tells a passed-out deal from one with a contract.
    if (!IsAuctionComplete(e)) {
      io.err << "vexor replay: the auction is not complete (" << GetCallCount(e) << " calls)\n";
      return kExitUsage;
    }
    passedOut = FinishAuction(e);
  } else if (auto error = SetContractFromArgs(e, args); !error.empty()) {
    io.err << "vexor replay: " << error << "\n";
    return kExitUsage;
  }
  // Without --cards the list is empty, and the summary then reports the contract with no cards
  // played.
  const auto cards = Words(args.value("cards").value_or(""));
  if (passedOut && !cards.empty()) {
    io.err << "vexor replay: the deal was passed out, so no cards are played\n";
    return kExitUsage;
  }
  if (!passedOut) {
    // The play is opened only once the contract is settled; ReplayCards then expects the state
    // that CloseTrick leaves, the same as between two tricks.
    StartPlay(e);
    CloseTrick(e);
    if (auto error = ReplayCards(e, cards); !error.empty()) {
      io.err << "vexor replay: " << error << "\n";
      return kExitUsage;
    }
  }
  PrintSummary(e, Words(callsText), passedOut, io.out);
  return kExitOk;
}

}  // namespace vexor::cli
