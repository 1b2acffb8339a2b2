// The sampling search on the real clock: whether level-4 decisions keep to their time budget,
// and how many layouts it solves a second on one thread and on every core.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/engine.hpp"
#include "play/card_play.hpp"
#include "play/decision.hpp"
#include "play/declarer.hpp"
#include "play/layout_model.hpp"
#include "play/level.hpp"
#include "play/play_out.hpp"
#include "play/sampling_search.hpp"
#include "play/solver/parallel_solver.hpp"

namespace {

using namespace vexor;

constexpr int kDeals = 50;

std::uint32_t SteadyMs() {
  using namespace std::chrono;
  return static_cast<std::uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

PlayOutInput DealIn4S(std::int32_t n, int level, PlayClock clock) {
  RandomState r{};
  PlayOutInput in;
  in.hands = DealFromNumber(r, n);
  in.contract.level = 4;
  in.contract.strain = kSpades;
  in.contract.declarer = kSouth;
  in.playingLevel = level;
  in.clock = std::move(clock);
  return in;
}

// A deal bid by the computer and played by the rules (level 1) at all four seats: the
// positions the level-4 decisions are asked about, with what the auction showed. Nothing when
// the deal is passed out.
std::optional<PlayPosition> BidAndPlayedByTheRules(std::int32_t n) {
  EngineState e;
  ResetEngineState(e);
  MakeNumberedDeal(e, n);
  MakeAllSeatsComputer(e);
  ResetAuction(e);
  ComputerBidsToTheEnd(e);
  if (!IsAuctionComplete(e) || FinishAuction(e)) return std::nullopt;
  StartPlay(e);
  while (!IsPlayComplete(e)) {
    const auto card = ChooseComputerCard(e);
    if (!card) return std::nullopt;
    PlayCard(e, *card);
    if (IsTrickComplete(e)) {
      CountTrick(e);
      if (!IsPlayComplete(e)) CloseTrick(e);
    }
  }
  PlayPosition whole = MakePlayPosition(e);
  whole.playingLevel = 4;
  whole.fullAnalysis = true;
  whole.clock = SteadyMs;
  return whole;
}

// Every position of the rules' play of deals 1..deals from the search's first trick, asked at
// level 4 with the budget given.
template <typename Each>
void ForEachLevel4Position(std::int32_t deals, int budget,
                           const std::shared_ptr<ParallelSolver>& solvers, Each each) {
  for (std::int32_t n = 1; n <= deals; ++n) {
    const std::optional<PlayPosition> whole = BidAndPlayedByTheRules(n);
    if (!whole) continue;
    for (int card = PlayLevel(4).modelFromTrick * 4; card < 52; ++card) {
      PlayPosition p = PositionAfter(*whole, card);
      p.thinkMs = budget;
      p.solvers = solvers;
      each(p);
    }
  }
}

// Target: no level-4 decision of 50 deals takes more than its budget + 10%. The budget is the
// argument (the level's own 6 s would make the run last hours); every decision from the
// search's first trick on is timed, whether the search settles it or not.
void BM_Level4DecisionsKeepToTheirBudget(benchmark::State& state) {
  const int budget = static_cast<int>(state.range(0));
  auto solvers = std::make_shared<ParallelSolver>();
  solvers->reserveTables();
  std::int64_t decisions = 0, over = 0;
  double worst = 0, total = 0;
  for (auto _ : state) {
    ForEachLevel4Position(kDeals, budget, solvers, [&](const PlayPosition& p) {
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(ChooseCard(p));
      const double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count();
      ++decisions;
      total += ms;
      worst = std::max(worst, ms);
      if (ms > budget * 1.1) ++over;
    });
  }
  state.counters["decisions"] = static_cast<double>(decisions);
  state.counters["over_budget_10pct"] = static_cast<double>(over);
  state.counters["worst_ms"] = worst;
  state.counters["mean_ms"] = total / static_cast<double>(std::max<std::int64_t>(decisions, 1));
}
// Level 4 searches from the first trick: 52 decisions a deal, so a second a decision would
// take most of an hour.
BENCHMARK(BM_Level4DecisionsKeepToTheirBudget)
    ->Arg(100)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// Where a level-4 decision's time goes: the card choice's steps taken one at a time in the
// order it takes them (reading the earlier turns, the layout model, the rules, the search, the
// lead ratings), each on the real clock. For every step: the decisions in which that step alone
// passed the budget + 10%, and its worst time. The argument is the budget, the second the deals.
struct StepTimes {
  std::array<double, 6> ms{};
};
constexpr std::array<const char*, 6> kStepNames{"prepare", "model",  "rules",
                                                "lead",    "search", "rating"};

template <typename Step>
void Timed(StepTimes& t, std::size_t step, Step&& run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  t.ms[step] +=
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

StepTimes DefenderSteps(const PlayPosition& p) {
  StepTimes t;
  std::optional<Decision> d;
  Timed(t, 0, [&] {
    d.emplace(PrepareDefenderDecision(p));
    d->startedAt = p.clock();
  });
  std::optional<LayoutModel> model;
  if (ModelAndSearchApply(d->v.playingLevel, d->v.trick) && p.play.cardsPlayed() > 0) {
    Timed(t, 1, [&] { model = BuildLayoutModel(*d, d->v.partner, d->v.declarer, true); });
    d->model = &*model;
  }
  if (d->v.dummy == kNoSeat) {
    d->v.dummy = PartnerOf(d->v.declarer);
    Timed(t, 2, [&] { ChooseDefenderCard(*d); });
    Timed(t, 3, [&] { SearchOpeningLead(*d); });
    return t;
  }
  Timed(t, 2, [&] { ChooseDefenderCard(*d); });
  if (!model) return t;
  bool settled = false;
  Timed(t, 4, [&] { settled = SearchBestCard(*d, *model).settled; });
  if (!settled && d->v.cardsInTrick == 0) {
    Timed(t, 5, [&] { benchmark::DoNotOptimize(RateLeadSuitsBySampling(*d, *model)); });
  }
  return t;
}

StepTimes DeclarerSteps(const PlayPosition& p) {
  StepTimes t;
  std::optional<Decision> d;
  Timed(t, 0, [&] {
    d.emplace(MakeDecision(p));
    d->startedAt = p.clock();
  });
  std::optional<LayoutModel> model;
  if (ModelAndSearchApply(d->v.playingLevel, d->v.trick) && !CanClaimAllTricks(p, false, {})) {
    Timed(t, 1, [&] { model = BuildLayoutModel(*d, d->v.left, d->v.right, false); });
    d->model = &*model;
  }
  Timed(t, 2, [&] { ChooseDeclarerCard(*d); });
  if (model) Timed(t, 4, [&] { SearchBestCard(*d, *model); });
  return t;
}

void BM_Level4DecisionSteps(benchmark::State& state) {
  const int budget = static_cast<int>(state.range(0));
  const auto deals = static_cast<std::int32_t>(state.range(1));
  auto solvers = std::make_shared<ParallelSolver>();
  solvers->reserveTables();
  std::array<std::int64_t, 6> over{};
  std::array<double, 6> worst{};
  std::int64_t decisions = 0;
  for (auto _ : state) {
    ForEachLevel4Position(deals, budget, solvers, [&](const PlayPosition& p) {
      if (p.remaining[p.play.seatToPlay].length() == 1) return;
      const StepTimes t = IsDeclarerSideToPlay(p) ? DeclarerSteps(p) : DefenderSteps(p);
      ++decisions;
      for (std::size_t i = 0; i < t.ms.size(); ++i) {
        worst[i] = std::max(worst[i], t.ms[i]);
        if (t.ms[i] > budget * 1.1) ++over[i];
      }
    });
  }
  state.counters["decisions"] = static_cast<double>(decisions);
  for (std::size_t i = 0; i < kStepNames.size(); ++i) {
    state.counters[std::string(kStepNames[i]) + "_over"] = static_cast<double>(over[i]);
    state.counters[std::string(kStepNames[i]) + "_worst_ms"] = worst[i];
  }
}
BENCHMARK(BM_Level4DecisionSteps)
    ->Args({100, 10})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// Tricks the lead gives away against the best lead, all hands seen.
int LeadCost(ParallelSolver& solvers, const PlayPosition& p, Card lead) {
  const Seat leader = p.play.seatToPlay;
  int best = 0, ofLead = 0;
  for (Suit s = 0; s < 4; ++s) {
    for (int bits = p.remaining[leader].mask[s]; bits != 0; bits &= bits - 1) {
      const Card c{s, bits & -bits};
      DoubleDummyPosition dd;
      dd.hands = p.remaining;
      dd.hands[leader].remove(c);
      dd.trump = p.contract.strain;
      dd.trick[0] = c;
      dd.trickCount = 1;
      dd.toPlay = NextSeat(leader);
      const int defence = 13 - solvers.solve({dd}).front().tricks;
      best = std::max(best, defence);
      if (c == lead) ofLead = defence;
    }
  }
  return best - ofLead;
}

// The opening lead's search over the first 100 deals bid by the computer: how often it settles
// the lead, how many whole deals it solves and how often it leads otherwise than the rules.
// Arguments: the budget in milliseconds and the solving threads (0 for every core).
void BM_OpeningLeadSearch(benchmark::State& state) {
  const int budget = static_cast<int>(state.range(0));
  const int threads = state.range(1) == 0 ? MachineThreads() : static_cast<int>(state.range(1));
  auto solvers = std::make_shared<ParallelSolver>(threads);
  solvers->reserveTables();
  std::int64_t leads = 0, settled = 0, changed = 0, deals = 0;
  double worst = 0, ruleCost = 0, searchCost = 0;
  for (auto _ : state) {
    for (std::int32_t n = 1; n <= 100; ++n) {
      const std::optional<PlayPosition> whole = BidAndPlayedByTheRules(n);
      if (!whole) continue;
      PlayPosition p = PositionAfter(*whole, 0);
      p.thinkMs = budget;
      p.solvers = solvers;
      Decision d = PrepareDefenderDecision(p);
      d.startedAt = p.clock();
      d.v.dummy = PartnerOf(d.v.declarer);
      ChooseDefenderCard(d);
      const Suit ruleSuit = d.v.chosenSuit;
      const int ruleCard = d.v.chosenCard;
      const auto start = std::chrono::steady_clock::now();
      const SearchOutcome outcome = SearchOpeningLead(d);
      worst = std::max(
          worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count());
      ++leads;
      const Card searched = MapToRealCard(d.v, p.remaining[p.play.seatToPlay], p.play);
      d.v.chosenSuit = ruleSuit;
      d.v.chosenCard = ruleCard;
      const Card rules = MapToRealCard(d.v, p.remaining[p.play.seatToPlay], p.play);
      ruleCost += LeadCost(*solvers, p, rules);
      searchCost += LeadCost(*solvers, p, searched);
      deals += outcome.layoutsSolved;
      if (outcome.settled) ++settled;
      if (searched != rules) ++changed;
    }
  }
  state.counters["leads"] = static_cast<double>(leads);
  state.counters["settled"] = static_cast<double>(settled);
  state.counters["changed"] = static_cast<double>(changed);
  state.counters["deals_mean"] =
      static_cast<double>(deals) / static_cast<double>(std::max<std::int64_t>(leads, 1));
  state.counters["worst_ms"] = worst;
  state.counters["rules_cost"] = ruleCost / static_cast<double>(std::max<std::int64_t>(leads, 1));
  state.counters["search_cost"] =
      searchCost / static_cast<double>(std::max<std::int64_t>(leads, 1));
}
BENCHMARK(BM_OpeningLeadSearch)
    ->Args({100, 4})
    ->Args({100, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// Layouts solved a second by the level-4 search at the sixth and seventh tricks of 20 deals,
// on one thread (argument 1), on four, and on every core (argument 0).
void BM_LayoutsSolvedPerSecond(benchmark::State& state) {
  const int threads = state.range(0) == 0 ? MachineThreads() : static_cast<int>(state.range(0));
  auto solvers = std::make_shared<ParallelSolver>(threads);
  solvers->reserveTables();
  std::int64_t layouts = 0;
  double seconds = 0;
  for (auto _ : state) {
    for (std::int32_t n = 1; n <= 20; ++n) {
      const PlayOutInput in = DealIn4S(n, 4, SteadyMs);
      const PlayOutResult rules = PlayOutDeal(DealIn4S(n, 1, SteadyMs));
      if (!rules.ok) continue;
      for (int card = 20; card < 28; ++card) {
        PlayPosition whole = PositionForTurn(in, Hands{}, rules.play, 0);
        PlayPosition p = PositionAfter(whole, card);
        p.thinkMs = 200;
        p.solvers = solvers;
        Decision d = MakeDecision(p);
        const bool declarerSide = d.v.onDeclarerSide;
        const LayoutModel m =
            BuildLayoutModel(d, declarerSide ? d.v.left : d.v.partner,
                             declarerSide ? d.v.right : d.v.declarer, !declarerSide);
        const auto start = std::chrono::steady_clock::now();
        const SearchOutcome outcome = SearchBestCard(d, m);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        layouts += outcome.layoutsSolved;
      }
    }
  }
  state.counters["threads"] = threads;
  state.counters["layouts"] = static_cast<double>(layouts);
  state.counters["layouts_per_s"] = seconds > 0 ? static_cast<double>(layouts) / seconds : 0;
}
BENCHMARK(BM_LayoutsSolvedPerSecond)
    ->Arg(1)
    ->Arg(4)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
