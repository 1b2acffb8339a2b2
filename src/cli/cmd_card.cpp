// vexor card: the computer's card for the seat to play in a position given as text (deal,
// auction or contract, cards played so far). --think-ms N gives the search N milliseconds in
// place of the level's budget.

#include <ostream>
#include <sstream>

#include "cli/args.hpp"
#include "cli/auction_input.hpp"
#include "cli/bidding_options.hpp"
#include "cli/commands.hpp"
#include "cli/deal_input.hpp"
#include "engine/engine.hpp"
#include "model/shown_text.hpp"
#include "play/card_play.hpp"
#include "play/level.hpp"
#include "play/solver/parallel_solver.hpp"

namespace vexor::cli {

namespace {

// Rebuilds a position in the play from text and prints the card the computer would play next. The
// state moves through fixed stages: the deal is loaded, the contract is set by RunCalls or
// SetContractFromArgs, SetLevel prepares the search, and PlayCards replays the cards already
// played. Each stage returns an error text, empty on success, and a failure keeps the later stages
// from running. ChooseCard then works on a position made from the finished state.
constexpr const char* kName = "vexor card";

// Makes the calls of --calls; the auction must end in a contract.
std::string RunCalls(EngineState& e, const std::string& text) {
  const CallsRead read = ReadCalls(text, e.auction.dealer);
  if (!read.error.empty()) return read.error + " (in --calls)";
  for (const Call call : read.calls) MakeCall(e, call);
  // An unfinished auction is turned away before FinishAuction, whose true result then means that
  // all four seats passed.
  if (!IsAuctionComplete(e)) return "the auction in --calls is not finished";
  if (FinishAuction(e)) return "the auction in --calls is passed out: there is no play";
  return {};
}

// Cards are taken in the order played, and whose card each one is follows from the state, so a
// single wrong card stops the replay. Messages count cards from 1.
std::string PlayCards(EngineState& e, const std::string& text) {
  const auto cards = Words(text);
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const std::string where = "card " + std::to_string(i + 1) + " of --played";
    // Refuses a 53rd word, as 13 tricks of 4 cards use up the pack.
    if (IsPlayComplete(e)) return where + ": all thirteen tricks are already played";
    const auto card = ParseCard(cards[i]);
    if (!card) return where + ": " + QuotedText(cards[i]) + " is not a card";
    if (!IsLegalCard(e, *card)) {
      return where + ": " + CardText(*card) + " is not legal for " +
             std::string(SeatName(e.play.seatToPlay));
    }
    PlayCard(e, *card);
    // The trick is counted while its four cards are still in place and closed afterwards. The last
    // trick is counted but not closed, as no further trick follows.
    if (IsTrickComplete(e)) {
      CountTrick(e);
      if (!IsPlayComplete(e)) CloseTrick(e);
    }
  }
  // Reached when the list ends exactly with the 52nd card: the replay was legal, but nobody has a
  // card left.
  if (IsPlayComplete(e)) return "all thirteen tricks are played: no card is left to choose";
  return {};
}

std::string SetLevel(EngineState& e, const Args& args) {
  if (auto text = args.value("level")) {
    const auto level = ParseInteger(*text, 1, kMaxPlayingLevel);
    // The message spells out the limit, so it has to change together with kMaxPlayingLevel.
    if (!level) return "--level takes a playing level from 1 to 7";
    e.playingLevel = static_cast<int>(*level);
  }
  e.doubleDummy = args.has("double-dummy") ? 1 : 0;
  if (auto text = args.value("think-ms")) {
    const auto ms = ParseInteger(*text, 0, kMaxThinkMs);
    if (!ms) return "--think-ms takes a time in milliseconds from 0 to 600000";
    e.thinkMs = static_cast<int>(*ms);
  }
  // The test looks at the budget of the level just set, so --think-ms by itself does not create
  // solvers for a level without a search budget.
  if (PlayLevel(e.playingLevel).searchBudgetMs > 0) {
    e.searchSolvers = std::make_shared<ParallelSolver>();
    e.searchSolvers->reserveTables();
  }
  return {};
}

}  // namespace

int RunCard(const std::vector<std::string>& words, Io io) {
  const std::set<std::string> valued = {"pbn",      "dealer", "vul",   "calls",   "contract",
                                        "declarer", "played", "level", "think-ms"};
  Args args(words, WithBiddingOptions(valued));
  std::set<std::string> known = WithBiddingOptions(valued);
  known.insert({"json", "double-dummy"});
  if (!args.checkKnown(known)) {
    io.err << kName << ": " << args.error() << "\n";
    return kExitUsage;
  }
  settings::Settings settings;
  EngineState e;
  if (!LoadDealWithBiddingOptions(args, settings, e, kName, io.err)) return kExitUsage;
  // Equal answers mean that both options were given or neither; exactly one way of setting the
  // contract is accepted.
  if (args.has("contract") == args.has("calls")) {
    io.err << kName
           << ": give the auction with --calls, or the contract with --contract and --declarer\n";
    return kExitUsage;
  }
  std::string error =
      args.has("calls") ? RunCalls(e, *args.value("calls")) : SetContractFromArgs(e, args);
  if (error.empty()) error = SetLevel(e, args);
  if (error.empty()) {
    // The play is set up and CloseTrick run once before the first card; after that PlayCards
    // closes each completed trick but the last itself. Without --played no card is replayed and
    // the opening leader is to play.
    StartPlay(e);
    CloseTrick(e);
    error = PlayCards(e, args.value("played").value_or(""));
  }
  if (!error.empty()) {
    io.err << kName << ": " << error << "\n";
    return kExitUsage;
  }
  const Seat seat = e.play.seatToPlay;
  const CardChoice choice = ChooseCard(MakePlayPosition(e));
  // The command was well formed here, so this and the next case return the failure code and not
  // the usage one.
  if (choice.status == ChoiceStatus::kDeclarerPlayNotBuilt) {
    io.err << kName << ": " << SeatName(seat)
           << " is to play for declarer's side, and declarer play is not built yet\n";
    return kExitFailure;
  }
  // The choice is checked against the rules of play once more, so an illegal card is reported as a
  // failure and never printed.
  if (choice.status != ChoiceStatus::kChosen || !IsLegalCard(e, choice.card)) {
    io.err << kName << ": no card could be chosen for " << SeatName(seat) << "\n";
    return kExitFailure;
  }
  const Card card = choice.card;
  if (args.has("json")) {
    io.out << "{\"seat\": \"" << SeatLetter(seat) << "\", \"card\": \"" << CardText(card)
           << "\"}\n";
  } else {
    io.out << CardText(card) << "\n";
  }
  return kExitOk;
}

}  // namespace vexor::cli
