// vexor bid N|--pbn HANDS [--dealer S] [--vul V] [--count K] [--explain] [--json] [--par]
// [bidding settings]: the computer bids all four seats of a deal; prints the auction, the
// contract and, on request, what each call means and shows. With --par each contract is scored
// with the deal's double-dummy tricks against its par, one line a deal, then a summary line.

#include <algorithm>
#include <iomanip>
#include <memory>
#include <ostream>
#include <sstream>

#include "bidding/interpretation.hpp"
#include "bidding/registry.hpp"
#include "cli/args.hpp"
#include "cli/bidding_options.hpp"
#include "cli/commands.hpp"
#include "cli/deal_input.hpp"
#include "cli/diagram.hpp"
#include "cli/json.hpp"
#include "cli/par_check.hpp"
#include "engine/computer_bid.hpp"
#include "engine/engine.hpp"
#include "play/solver/parallel_solver.hpp"

namespace vexor::cli {

namespace {

// Bids deals one after another on a single EngineState and reports each finished auction. RunBid
// settles the options and loads the first deal; later deals are made in place from the numbers
// that follow. Without --par a deal is printed as soon as it is bid, as text or JSON, with the
// auction interpreted again only for --explain. With --par the facts needed for scoring are copied
// into a BidBoard, because the next deal overwrites the state. ScoreBatch then solves the tables
// of a whole batch together, prints one line a deal and adds each to the ParTally behind the
// summary line.
constexpr std::int64_t kMaxCount = 1000000;
constexpr std::int64_t kMaxThreads = 1024;
// Deals bid before their tables are solved together: enough to keep every thread busy.
constexpr std::size_t kParBatchPerThread = 16;

std::string Joined(const std::vector<std::string>& items, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i)
    out += (i ? std::string(separator) : "") + items[i];
  return out;
}

std::string FlowchartLabel(const Flowchart* flowchart) {
  return flowchart ? std::string(FlowchartName(*flowchart)) : std::string{};
}

// The stronger promise wins: a call with both flags set reads only "forcing to game".
std::string MeaningText(const CallInfo& info) {
  std::string text = MeaningName(info.meaning);
  if (info.gameForcing) {
    text += ", forcing to game";
  } else if (info.forcing) {
    text += ", forcing";
  }
  return text;
}

// The passed-out case returns first, so GetContract is asked only when the auction produced a
// contract.
std::string ContractLine(const EngineState& e, bool passedOut) {
  if (passedOut) return "Contract: passed out";
  const Contract& c = GetContract(e);
  return "Contract: " + ContractText(c) + " by " + std::string(SeatName(c.declarer));
}

// The per-call lines come from the steps, the closing summary of each seat from the inference held
// in the state, so both arguments must come from the same reading of the same auction.
void PrintExplanation(const std::vector<InterpretedCall>& steps, const BiddingState& state,
                      std::ostream& out) {
  out << "\nCalls:\n";
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const InterpretedCall& step = steps[i];
    // std::left stays in force on the stream while std::setw covers one item only. Alignment
    // therefore goes back to std::right before the line ends, or the next call number would be
    // padded on the wrong side.
    out << std::setw(4) << (i + 1) << ". " << std::left << std::setw(6) << SeatName(step.seat)
        << std::setw(4) << CallText(step.call) << std::right << MeaningText(step.info);
    if (step.flowchart) out << " (" << FlowchartLabel(step.flowchart) << ")";
    const auto shown = ShownRangeLinesOrNone(step.shown);
    if (!shown.empty()) out << ": " << Joined(shown, ", ");
    out << "\n";
  }
  out << "\nShown:\n";
  for (Seat s = kNorth; s <= kWest; ++s) {
    out << "  " << std::left << std::setw(6) << SeatName(s) << std::right
        << Joined(ShownRangeLines(state.inference.hands[s]), ", ") << "\n";
  }
}

// Every key is written for every call. A call without a flowchart gets an empty string there,
// where the text form leaves the brackets out.
std::string ExplanationJson(const std::vector<InterpretedCall>& steps) {
  std::string out = "[";
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const InterpretedCall& step = steps[i];
    out += (i ? "," : "");
    out += "{\"seat\":" + JsonString(std::string(1, SeatLetter(step.seat))) +
           ",\"call\":" + JsonString(CallText(step.call)) +
           ",\"meaning\":" + std::to_string(step.info.meaning) +
           ",\"text\":" + JsonString(MeaningText(step.info)) +
           ",\"flowchart\":" + JsonString(FlowchartLabel(step.flowchart)) +
           ",\"shown\":" + JsonStrings(ShownRangeLinesOrNone(step.shown), ",") + "}";
  }
  return out + "]";
}

// Writes one object and a newline, so a run with --count gives one JSON object a line and not an
// array. A null steps pointer leaves out the "explain" key.
void PrintDealJson(const EngineState& e, bool passedOut, const std::vector<InterpretedCall>* steps,
                   std::ostream& out) {
  std::vector<std::string> calls;
  for (int i = 0; i < GetCallCount(e); ++i) calls.push_back(CallText(GetCall(e, i)));
  out << "{";
  // Hands entered by the user have no deal number to report, so the key is dropped for them.
  if (e.dealNumber > 0 && e.dealKind != kDealUserEntered) out << "\"deal\":" << e.dealNumber << ",";
  // For a passed-out deal the contract is the string "Pass" and the declarer a bare JSON null,
  // without quotes.
  out << "\"dealer\":" << JsonString(std::string(1, SeatLetter(e.auction.dealer)))
      << ",\"vul\":" << JsonString(PbnVulnerabilityName(e.vulnerability))
      << ",\"calls\":" << JsonStrings(calls, ",")
      << ",\"contract\":" << JsonString(passedOut ? "Pass" : ContractText(GetContract(e)))
      << ",\"declarer\":"
      << (passedOut ? "null" : JsonString(std::string(1, SeatLetter(GetDeclarer(e)))));
  if (steps) out << ",\"explain\":" << ExplanationJson(*steps);
  out << "}\n";
}

// The reading is used only when steps is not null; otherwise the caller may hand over a default
// one.
void PrintDealText(const EngineState& e, bool passedOut, const std::vector<InterpretedCall>* steps,
                   const BiddingState& reading, std::ostream& out) {
  if (e.dealNumber > 0 && e.dealKind != kDealUserEntered) out << "Deal " << e.dealNumber << "   ";
  out << "Dealer: " << SeatName(e.auction.dealer)
      << "   Vulnerable: " << VulnerabilityName(e.vulnerability) << "\n\n";
  out << AuctionTable(e.auction);
  out << "\n" << ContractLine(e, passedOut) << "\n";
  if (steps) PrintExplanation(*steps, reading, out);
}

// Deals after the first follow the deal numbers; a given dealer or vulnerability holds for
// every one of them.
void NextNumberedDeal(EngineState& e, std::int32_t number, const Args& args) {
  // The options are applied after the deal is made so that they override what the number gives,
  // and the auction is reset last so that it starts from the final dealer.
  MakeNumberedDeal(e, number);
  // Both parse results are dereferenced without a test, so bad option values must have been
  // refused before this runs. RunBid gets here only after LoadDealFromArgs has accepted the same
  // arguments.
  if (auto dealer = args.value("dealer")) SetDealer(e, *ParseSeatLetter((*dealer)[0]));
  if (auto vul = args.value("vul")) SetVulnerability(e, *ParseVulnerability(*vul));
  ResetAuction(e);
}

// Whether the auction's last bid is one its own reading calls forcing: partner passed a call
// that asked for more. A game-forcing bid at game level or above asks for nothing more.
bool LastBidForcing(const EngineState& e, bool passedOut) {
  if (passedOut) return false;
  BiddingState reading = MakeBiddingState(MakeBiddingInput(e));
  InterpretAuction(reading);
  const auto steps = InterpretAuctionSteps(reading);
  // Searching from the end skips the closing passes and any double or redouble. After 1H P 2S P P
  // P the loop stops at 2S.
  for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
    if (!it->call.isBid()) continue;
    // A plain forcing bid counts at any level, a game-forcing one only while the contract is below
    // game. A game-forcing 2S passed out counts; a game-forcing 4S does not.
    return it->info.forcing != 0 || (it->info.gameForcing != 0 && !IsGameContract(GetContract(e)) &&
                                     !IsSlamContract(GetContract(e)));
  }
  return false;
}

// One bid deal waiting for its table.
struct BidBoard {
  std::int32_t number = 0;
  // False for entered hands; ParLine then leaves out the "Deal N: " prefix.
  bool numbered = false;
  Hands hands{};
  Seat dealer = kNorth;
  Vulnerability vulnerability = kVulNone;
  // Stays value-initialised for a passed-out deal, which has no contract to copy.
  Contract contract{};
  bool forcing = false;
};

// Only the plus sign needs adding, since std::to_string writes the minus itself: 420 gives "NS
// +420", -50 gives "NS -50" and 0 gives "NS 0".
std::string SignedScore(int score) {
  return "NS " + std::string(score > 0 ? "+" : "") + std::to_string(score);
}

std::string ParLine(const BidBoard& deal, const ParBoard& board) {
  std::string line = deal.numbered ? "Deal " + std::to_string(deal.number) + ": " : "";
  if (board.contract.level < 1) {
    line += "passed out";
  } else {
    line += ContractText(board.contract) + " by " + std::string(SeatName(board.contract.declarer)) +
            ", " + std::to_string(board.tricks) + " tricks";
  }
  line += ", " + SignedScore(board.score) + "; par " + SignedScore(board.par.score);
  // The first contract opens the bracket and the last one closes it, so A and B print as " (A B)"
  // and an empty list prints no brackets at all.
  for (std::size_t i = 0; i < board.par.contracts.size(); ++i)
    line += (i ? " " : " (") + board.par.contracts[i] +
            (i + 1 == board.par.contracts.size() ? ")" : "");
  // The line gives the size of the gap, not its direction: -11 prints as "11 IMPs", and only a
  // distance of 1 takes the singular.
  const int distance = board.imps < 0 ? -board.imps : board.imps;
  line += "; " + std::to_string(distance) + (distance == 1 ? " IMP" : " IMPs") + " from par";
  if (board.forcingPassed) line += "; forcing bid passed";
  return line;
}

// Tables are matched to deals by index, so the hands must be passed in batch order; the lines then
// come out in the order the deals were bid. The batch is left empty for the caller to refill.
void ScoreBatch(std::vector<BidBoard>& batch, ParallelSolver& solver, ParTally& tally,
                std::ostream& out) {
  std::vector<Hands> hands;
  for (const BidBoard& deal : batch) hands.push_back(deal.hands);
  const std::vector<DoubleDummyTable> tables = solver.tables(hands);
  for (std::size_t i = 0; i < batch.size(); ++i) {
    const BidBoard& deal = batch[i];
    const ParBoard board =
        ScoreAgainstPar(deal.contract, tables[i], deal.dealer, deal.vulnerability, deal.forcing);
    tally.add(board);
    out << ParLine(deal, board) << "\n";
  }
  batch.clear();
}

}  // namespace

// Every usage error returns before the deal loop, so a refused command writes nothing to the
// normal output.
int RunBid(const std::vector<std::string>& words, Io io) {
  // These options take a value. The flags are added to a copy below, so checkKnown accepts them
  // while Args still treats them as standing alone.
  const std::set<std::string> valued =
      WithBiddingOptions({"pbn", "dealer", "vul", "count", "threads"});
  Args args(words, valued);
  std::set<std::string> known = valued;
  known.insert({"explain", "json", "par"});
  if (!args.checkKnown(known)) {
    io.err << "vexor bid: " << args.error() << "\n";
    return kExitUsage;
  }
  settings::Settings settings;
  if (const std::string error = ReadBiddingOptions(args, settings); !error.empty()) {
    io.err << "vexor bid: " << error << "\n";
    return kExitUsage;
  }
  const bool par = args.has("par");
  if (par && (args.has("json") || args.has("explain"))) {
    io.err << "vexor bid: --par prints one line a deal and goes without --json and --explain\n";
    return kExitUsage;
  }
  int threads = MachineThreads();
  if (auto text = args.value("threads")) {
    const auto parsed = ParseInteger(*text, 1, kMaxThreads);
    // Even a valid thread count is refused without --par, since no solver would use it.
    if (!parsed || !par) {
      io.err << "vexor bid: --threads goes with --par and takes a number from 1 to " << kMaxThreads
             << "\n";
      return kExitUsage;
    }
    threads = static_cast<int>(*parsed);
  }
  std::int64_t count = 1;
  if (auto text = args.value("count")) {
    const auto parsed = ParseInteger(*text, 1, kMaxCount);
    if (!parsed) {
      io.err << "vexor bid: --count takes a number from 1 to " << kMaxCount << "\n";
      return kExitUsage;
    }
    count = *parsed;
  }
  // Entered hands have no following number to go on to. A count of 1 asks for no further deal and
  // passes.
  if (count > 1 && args.value("pbn")) {
    io.err << "vexor bid: --count needs a deal number, not --pbn hands\n";
    return kExitUsage;
  }
  EngineState e;
  if (!LoadDealFromArgs(args, e, "vexor bid", io.err)) return kExitUsage;
  // Kept apart because e.dealNumber changes with every deal of the loop, while each new number is
  // counted from the first.
  const std::int32_t first = e.dealNumber;
  const bool numbered = e.dealNumber > 0 && e.dealKind != kDealUserEntered;
  ApplyBiddingSettings(e, settings);
  ParTally tally;
  std::vector<BidBoard> batch;
  // The solver's threads start only for a par check.
  std::unique_ptr<ParallelSolver> solver =
      par ? std::make_unique<ParallelSolver>(threads) : nullptr;
  for (std::int64_t i = 0; i < count; ++i) {
    // The sum is made in 64 bits, so a high first number plus the count cannot overflow before
    // NextDealNumber turns it into a deal number.
    if (i > 0) NextNumberedDeal(e, NextDealNumber(std::int64_t{first} + i), args);
    ComputerBidsToTheEnd(e);
    const bool passedOut = FinishAuction(e);
    if (par) {
      // The values follow the field order of BidBoard, so a change to that struct has to be
      // matched here. LastBidForcing must run now, while the state still holds this auction.
      batch.push_back({e.dealNumber, numbered, e.dealt, e.auction.dealer, e.vulnerability,
                       passedOut ? Contract{} : GetContract(e), LastBidForcing(e, passedOut)});
      // With 8 threads a batch is solved once it reaches 16 * 8 = 128 deals, which also bounds how
      // many wait in memory.
      if (batch.size() >= kParBatchPerThread * static_cast<std::size_t>(threads))
        ScoreBatch(batch, *solver, tally, io.out);
      continue;
    }
    std::vector<InterpretedCall> steps;
    BiddingState reading;
    if (args.has("explain")) {
      reading = MakeBiddingState(MakeBiddingInput(e));
      InterpretAuction(reading);
      steps = InterpretAuctionSteps(reading);
    }
    const auto* explained = args.has("explain") ? &steps : nullptr;
    if (args.has("json")) {
      PrintDealJson(e, passedOut, explained, io.out);
    } else {
      if (i > 0) io.out << "\n";
      PrintDealText(e, passedOut, explained, reading, io.out);
    }
  }
  if (par) {
    // Scores what the loop left over. With one thread and 20 deals, 16 are scored in the loop and
    // 4 here; an empty batch adds no lines.
    ScoreBatch(batch, *solver, tally, io.out);
    io.out << tally.line() << "\n";
  }
  return kExitOk;
}

}  // namespace vexor::cli
