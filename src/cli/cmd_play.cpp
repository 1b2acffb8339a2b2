// vexor play N|--pbn HANDS [--dealer S] [--vul V] [--contract 4S --declarer N] [--level L]
// [--count K] [--dd] [--think-ms N] [--json] [--out FILE.pbn]: the computer bids and plays all four
// seats of a deal; prints the auction, the thirteen tricks, the result and the score. With --count,
// K deals from N on, one line each; with --count and --dd a last line sums the tricks lost against
// double-dummy play per board, and with --rules before it the tricks lost by the rule that chose
// each card. --think-ms N gives each search N milliseconds in place of the
// level's budget.

#include <algorithm>
#include <array>
#include <iomanip>
#include <map>
#include <ostream>
#include <sstream>
#include <thread>

#include "cli/args.hpp"
#include "cli/bidding_options.hpp"
#include "cli/commands.hpp"
#include "cli/deal_input.hpp"
#include "cli/diagram.hpp"
#include "engine/engine.hpp"
#include "formats/pbn_writer.hpp"
#include "play/card_play.hpp"
#include "play/level.hpp"
#include "play/play_review.hpp"
#include "play/solver/parallel_solver.hpp"

namespace vexor::cli {

namespace {

constexpr const char* kName = "vexor play";
constexpr std::int64_t kMaxCount = 1000000;
// A run of many deals is bid, played and reviewed on a few threads, a block of deals at a
// time, and printed in deal order, so the output never depends on the threads.
constexpr unsigned kMaxDealThreads = 4;
constexpr std::int64_t kDealBlock = 64;

struct PlayOptions {
  bool json = false;
  bool doubleDummy = false;
  std::optional<std::string> out;
};

// The computer makes every call; true when the auction ends in a contract.
bool BidAllSeats(EngineState& e) {
  ComputerBidsToTheEnd(e);
  return IsAuctionComplete(e) && !FinishAuction(e);
}

// Which rule of the card play chose the card for the seat to play: its side, its place in
// the trick, the rule and the finer rule within it.
std::string RuleOfCard(const EngineState& e) {
  const PlayRecord& play = e.play;
  const bool declarerSide = ArePartners(play.seatToPlay, e.auction.contract.declarer);
  static constexpr std::array<const char*, 4> kPlaces{"lead", "second hand", "third hand",
                                                      "fourth hand"};
  std::string key = declarerSide ? "declarer " : "defence ";
  key += play.trick == 0 && play.cardsInTrick == 0
             ? "opening lead"
             : kPlaces[static_cast<std::size_t>(play.cardsInTrick)];
  const CardChoice choice = ChooseCard(MakePlayPosition(e));
  key += ": " + std::string(choice.rule.empty() ? "only card" : choice.rule);
  if (!choice.detail.empty()) key += " / " + std::string(choice.detail);
  return key;
}

// The computer plays every card; "" when all thirteen tricks were played legally. With
// `rules`, the rule that chose each card, in the order played.
std::string PlayAllCards(EngineState& e, std::vector<std::string>* rules) {
  StartPlay(e);
  while (!IsPlayComplete(e)) {
    const Seat seat = e.play.seatToPlay;
    if (rules) rules->push_back(RuleOfCard(e));
    const auto card = ChooseComputerCard(e);
    if (!card) return "no card chosen for " + std::string(SeatName(seat));
    if (!IsLegalCard(e, *card)) {
      return CardText(*card) + " chosen for " + std::string(SeatName(seat)) + " is not legal";
    }
    PlayCard(e, *card);
    if (IsTrickComplete(e)) {
      CountTrick(e);
      if (!IsPlayComplete(e)) CloseTrick(e);
    }
  }
  return {};
}

std::string ResultText(int overUnder) {
  if (overUnder < 0) return "down " + std::to_string(-overUnder);
  if (overUnder == 0) return "made";
  return "made with " + std::to_string(overUnder) + (overUnder == 1 ? " overtrick" : " overtricks");
}

int NorthSouthScore(const EngineState& e) {
  if (e.auction.contract.level < 1) return 0;
  const int score = GetDealScore(e).total();
  return SideOf(e.auction.contract.declarer) == 0 ? score : -score;
}

// The winner of trick t leads the next one; the last trick's winner is the record's own.
Seat TrickWinner(const PlayRecord& play, int t) {
  return t == play.trick ? play.winner : play.leaders[static_cast<std::size_t>(t + 1)];
}

void PrintTricks(const EngineState& e, const PlayReview* review, std::ostream& out) {
  const PlayRecord& play = e.play;
  for (int t = 0; t < 13; ++t) {
    std::ostringstream line;
    line << std::setw(2) << t + 1 << ".";
    for (int j = 0; j < 4; ++j) {
      const Seat seat = play.seatAt(t, j);
      std::string cell =
          std::string(1, SeatLetter(seat)) + " " +
          CardText(play.played[static_cast<std::size_t>(t)][static_cast<std::size_t>(j)]);
      if (seat == TrickWinner(play, t)) cell += "*";
      if (review) {
        const int cost = review->cost[static_cast<std::size_t>(t)][static_cast<std::size_t>(j)];
        if (cost > 0) cell += "(-" + std::to_string(cost) + ")";
      }
      line << "  " << std::left << std::setw(j == 3 ? 0 : 10) << cell;
    }
    std::string text = line.str();
    while (!text.empty() && text.back() == ' ') text.pop_back();
    out << text << "\n";
  }
}

void PrintText(const EngineState& e, const PlayReview* review, std::ostream& out) {
  const Contract& c = e.auction.contract;
  if (GetDealNumber(e) > 0) out << "Deal " << GetDealNumber(e) << ", ";
  out << "dealer " << SeatName(e.auction.dealer) << ", vulnerable "
      << VulnerabilityName(e.vulnerability) << "\n";
  if (GetCallCount(e) > 0) {
    out << "\n";
    out << AuctionTable(e.auction);
  }
  out << "\n";
  if (c.level < 1) {
    out << "Passed out\nScore: 0\n";
    return;
  }
  out << "Contract: " << ContractText(c) << " by " << SeatName(c.declarer) << "\n\n";
  PrintTricks(e, review, out);
  const int over = GetTricksOverContract(e);
  out << "\nTricks: North-South " << GetNorthSouthTricks(e) << ", East-West "
      << GetEastWestTricks(e) << "\n";
  out << "Result: " << ContractText(c) << " by " << SeatName(c.declarer) << " " << ResultText(over)
      << "\n";
  const int score = NorthSouthScore(e);
  out << "Score: North-South " << (score > 0 ? "+" : "") << score << "\n";
  if (review) {
    out << "Double dummy: " << review->doubleDummyTricks << " tricks for declarer; declarer lost "
        << review->declarerLost << ", defence lost " << review->defenceLost << "\n";
  }
}

void PrintJson(const EngineState& e, const PlayReview* review, std::ostream& out) {
  const Contract& c = e.auction.contract;
  out << "{\"deal\": " << GetDealNumber(e) << ", \"dealer\": \"" << SeatLetter(e.auction.dealer)
      << "\", \"vulnerable\": \"" << PbnVulnerabilityName(e.vulnerability) << "\", \"auction\": [";
  for (int i = 0; i < GetCallCount(e); ++i) {
    out << (i ? ", " : "") << "\"" << CallText(GetCall(e, i)) << "\"";
  }
  out << "]";
  if (c.level < 1) {
    out << ", \"contract\": null, \"score\": 0}\n";
    return;
  }
  out << ", \"contract\": \"" << ContractText(c) << "\", \"declarer\": \"" << SeatLetter(c.declarer)
      << "\", \"tricks\": [";
  const PlayRecord& play = e.play;
  for (int t = 0; t < 13; ++t) {
    out << (t ? ", " : "") << "{\"leader\": \""
        << SeatLetter(play.leaders[static_cast<std::size_t>(t)]) << "\", \"cards\": [";
    for (int j = 0; j < 4; ++j) {
      out << (j ? ", " : "") << "\""
          << CardText(play.played[static_cast<std::size_t>(t)][static_cast<std::size_t>(j)])
          << "\"";
    }
    out << "], \"winner\": \"" << SeatLetter(TrickWinner(play, t)) << "\"";
    if (review) {
      out << ", \"cost\": [";
      for (int j = 0; j < 4; ++j) {
        out << (j ? ", " : "")
            << review->cost[static_cast<std::size_t>(t)][static_cast<std::size_t>(j)];
      }
      out << "]";
    }
    out << "}";
  }
  out << "], \"northSouthTricks\": " << GetNorthSouthTricks(e)
      << ", \"eastWestTricks\": " << GetEastWestTricks(e)
      << ", \"declarerTricks\": " << GetDeclarerTricks(e)
      << ", \"overUnder\": " << GetTricksOverContract(e) << ", \"score\": " << NorthSouthScore(e);
  if (review) {
    out << ", \"doubleDummy\": {\"declarerTricks\": " << review->doubleDummyTricks
        << ", \"declarerLost\": " << review->declarerLost
        << ", \"defenceLost\": " << review->defenceLost << "}";
  }
  out << "}\n";
}

PbnGame GameOf(const EngineState& e) {
  PbnGame game;
  game.event = "vexor play";
  if (GetDealNumber(e) > 0) game.board = std::to_string(GetDealNumber(e));
  game.hands = e.dealt;
  game.dealer = e.auction.dealer;
  game.vulnerability = e.vulnerability;
  game.auction = e.auction;
  game.contract = e.auction.contract;
  game.play = e.play;
  return game;
}

// Bids (unless the contract is given) and plays the deal loaded in `e`; "" when it went to
// the end, or passed out.
std::string BidAndPlay(EngineState& e, const Args& args, std::optional<PlayReview>& review,
                       std::vector<std::string>& rules) {
  bool contract = true;
  if (args.has("contract")) {
    if (std::string error = SetContractFromArgs(e, args); !error.empty()) return error;
  } else {
    contract = BidAllSeats(e);
  }
  if (!contract) return {};
  if (std::string error = PlayAllCards(e, args.has("rules") ? &rules : nullptr); !error.empty())
    return error;
  if (args.has("dd")) {
    review = ReviewPlay(e.dealt, e.auction.contract, e.play);
    if (!review->ok) return "the double-dummy review could not solve the play";
  }
  return {};
}

// Every card of one deal with the rule that chose it.
void PrintCardRules(const EngineState& e, const std::vector<std::string>& rules,
                    std::ostream& out) {
  if (rules.empty()) return;
  out << "\n";
  for (std::size_t i = 0; i < rules.size(); ++i) {
    const int t = static_cast<int>(i / 4), j = static_cast<int>(i % 4);
    out << std::setw(2) << t + 1 << ". " << SeatLetter(e.play.seatAt(t, j)) << " "
        << CardText(e.play.played[i / 4][i % 4]) << "  " << rules[i] << "\n";
  }
}

// One line a deal for a run of many.
void PrintSummary(const EngineState& e, const PlayReview* review, std::ostream& out) {
  const Contract& c = e.auction.contract;
  out << "Deal " << GetDealNumber(e) << ": ";
  if (c.level < 1) {
    out << "passed out\n";
    return;
  }
  const int score = NorthSouthScore(e);
  out << ContractText(c) << " by " << SeatName(c.declarer) << ", " << GetDeclarerTricks(e)
      << " tricks, North-South " << (score > 0 ? "+" : "") << score;
  if (review) {
    out << "; double dummy " << review->doubleDummyTricks << ", declarer lost "
        << review->declarerLost << ", defence lost " << review->defenceLost;
  }
  out << "\n";
}

// A deal loaded and waiting to be bid and played, then its outcome.
struct DealRun {
  EngineState e;
  std::optional<PlayReview> review;
  std::string error;
  std::vector<std::string> rules;  // with --rules: the rule of each card played
};

// Bids, plays and reviews every deal of `block`, deal k on thread k % threads.
void RunDeals(std::vector<DealRun>& block, const Args& args, unsigned threads) {
  const auto runShare = [&](std::size_t from) {
    for (std::size_t k = from; k < block.size(); k += threads)
      block[k].error = BidAndPlay(block[k].e, args, block[k].review, block[k].rules);
  };
  if (threads <= 1) {
    runShare(0);
    return;
  }
  std::vector<std::jthread> workers;
  for (unsigned t = 0; t < threads; ++t) workers.emplace_back(runShare, t);
}

// Tricks lost against double-dummy play over a run, passed-out deals counting as nothing lost.
struct LossTotals {
  std::int64_t deals = 0;
  std::int64_t declarerLost = 0;
  std::int64_t defenceLost = 0;

  void add(const PlayReview* review) {
    ++deals;
    if (!review) return;
    declarerLost += review->declarerLost;
    defenceLost += review->defenceLost;
  }
  void print(std::ostream& out) const {
    const auto perBoard = [&](std::int64_t lost) {
      return static_cast<double>(lost) / static_cast<double>(std::max<std::int64_t>(deals, 1));
    };
    out << "deals " << deals << ", declarer tricks lost per board " << std::fixed
        << std::setprecision(2) << perBoard(declarerLost) << ", defence tricks lost per board "
        << perBoard(defenceLost) << "\n";
  }
};

// Tricks lost against double-dummy play by the rule that chose the card.
struct RuleTally {
  struct Row {
    std::int64_t uses = 0;
    std::int64_t lost = 0;
  };
  std::map<std::string, Row> rows;

  void add(const std::vector<std::string>& rules, const PlayReview* review) {
    for (std::size_t i = 0; i < rules.size(); ++i) {
      Row& row = rows[rules[i]];
      ++row.uses;
      if (review && i < 52) row.lost += review->cost[i / 4][i % 4];
    }
  }
  // The costliest rules first.
  void print(std::ostream& out) const {
    std::vector<std::pair<std::string, Row>> sorted(rows.begin(), rows.end());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.second.lost > b.second.lost; });
    for (const auto& [rule, row] : sorted)
      out << "rule " << rule << ": uses " << row.uses << ", tricks lost " << row.lost << "\n";
  }
};

// The words that load deal number n with the same --dealer and --vul as the command's.
std::vector<std::string> DealWords(std::int64_t n, const Args& args) {
  std::vector<std::string> words = {std::to_string(n)};
  for (const char* option : {"dealer", "vul"}) {
    if (auto value = args.value(option))
      words.insert(words.end(), {"--" + std::string(option), *value});
  }
  return words;
}

}  // namespace

int RunPlay(const std::vector<std::string>& words, Io io) {
  const std::set<std::string> valued = {"pbn",   "dealer", "vul",   "contract", "declarer",
                                        "level", "out",    "count", "think-ms"};
  Args args(words, WithBiddingOptions(valued));
  std::set<std::string> known = WithBiddingOptions(valued);
  known.insert({"json", "dd", "rules"});
  if (!args.checkKnown(known)) {
    io.err << kName << ": " << args.error() << "\n";
    return kExitUsage;
  }
  const auto usage = [&](const std::string& message) {
    io.err << kName << ": " << message << "\n";
    return kExitUsage;
  };
  settings::Settings settings;
  EngineState e;
  if (!LoadDealWithBiddingOptions(args, settings, e, kName, io.err)) return kExitUsage;
  int level = 1;
  if (auto text = args.value("level")) {
    const auto parsed = ParseInteger(*text, 1, kMaxPlayingLevel);
    if (!parsed) return usage("--level takes a playing level from 1 to 7");
    level = static_cast<int>(*parsed);
  }
  int thinkMs = -1;
  if (auto text = args.value("think-ms")) {
    const auto parsed = ParseInteger(*text, 0, kMaxThinkMs);
    if (!parsed) return usage("--think-ms takes a time in milliseconds from 0 to 600000");
    thinkMs = static_cast<int>(*parsed);
  }
  std::int64_t count = 1;
  if (auto text = args.value("count")) {
    const auto parsed = ParseInteger(*text, 1, kMaxCount);
    if (!parsed) return usage("--count takes a number of deals from 1 to 1000000");
    if (args.has("pbn")) return usage("--count goes with a deal number, not --pbn");
    count = *parsed;
  }
  if (args.has("declarer") && !args.has("contract"))
    return usage("--declarer goes with --contract");
  const auto out = args.value("out");
  if (out && out->empty()) return usage("--out needs a file name");

  const std::int64_t first = args.has("pbn") ? 0 : GetDealNumber(e);
  const unsigned threads =
      count > 1 ? std::clamp(std::thread::hardware_concurrency(), 1u, kMaxDealThreads) : 1u;
  // Each deal thread searches on its share of the machine's threads, with the same solvers
  // from deal to deal.
  std::vector<std::shared_ptr<ParallelSolver>> solvers;
  if (PlayLevel(level).searchBudgetMs > 0) {
    const int share = std::max(1, MachineThreads() / static_cast<int>(threads));
    for (unsigned t = 0; t < threads; ++t) {
      solvers.push_back(std::make_shared<ParallelSolver>(share));
      // Sized now, so that no timed search waits for a table to grow.
      solvers.back()->reserveTables();
    }
  }
  std::vector<PbnGame> games;
  LossTotals totals;
  RuleTally ruleTally;
  bool dealsLeft = true;
  bool pastTheLast = false;  // the count ran past the largest deal number
  for (std::int64_t start = 0; start < count && dealsLeft; start += kDealBlock) {
    std::vector<DealRun> block;
    for (std::int64_t i = start; i < std::min(count, start + kDealBlock); ++i) {
      if (i > 0) {
        const Args next(DealWords(first + i, args), valued);
        if (first + i > kMaxDealNumber) {
          pastTheLast = true;
          dealsLeft = false;
          break;
        }
        if (!LoadDealFromArgs(next, e, kName, io.err)) {
          dealsLeft = false;
          break;
        }
        ApplyBiddingSettings(e, settings);
      }
      MakeAllSeatsComputer(e);
      e.playingLevel = level;
      e.thinkMs = thinkMs;
      if (!solvers.empty())
        e.searchSolvers = solvers[static_cast<std::size_t>(i - start) % threads];
      block.push_back({e, {}, {}, {}});
    }
    RunDeals(block, args, threads);
    for (std::size_t k = 0; k < block.size(); ++k) {
      DealRun& run = block[k];
      if (!run.error.empty()) {
        const bool badContract = run.error.rfind("--", 0) == 0;
        const std::int64_t n = first + start + static_cast<std::int64_t>(k);
        io.err << kName << ": " << (count > 1 ? "deal " + std::to_string(n) + ": " : "")
               << run.error << "\n";
        return badContract ? kExitUsage : kExitFailure;
      }
      if (out) games.push_back(GameOf(run.e));
      const PlayReview* shown = run.review ? &*run.review : nullptr;
      totals.add(shown);
      ruleTally.add(run.rules, shown);
      if (args.has("json")) {
        PrintJson(run.e, shown, io.out);
      } else if (count > 1) {
        PrintSummary(run.e, shown, io.out);
      } else {
        PrintText(run.e, shown, io.out);
        if (args.has("rules")) PrintCardRules(run.e, run.rules, io.out);
      }
    }
  }
  if (args.has("count") && args.has("dd") && !args.has("json")) {
    if (args.has("rules")) ruleTally.print(io.out);
    totals.print(io.out);
  }
  if (out) {
    std::string error;
    if (!WritePbnGamesFile(*out, games, error)) {
      io.err << kName << ": " << error << "\n";
      return kExitFailure;
    }
  }
  if (pastTheLast) {
    io.err << kName << ": stopped at deal " << kMaxDealNumber << ", the largest deal number\n";
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace vexor::cli
