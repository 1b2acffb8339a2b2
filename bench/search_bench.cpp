// The sampling search on the real clock: whether level-4 decisions keep to their time budget,
// and how many layouts it solves a second on one thread and on every core.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "play/card_play.hpp"
#include "play/decision.hpp"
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

// Target: no level-4 decision of 50 deals takes more than its budget + 10%. The budget is the
// argument (the level's own 6 s would make the run last hours); every decision from the
// search's first trick on is timed, whether the search settles it or not.
void BM_Level4DecisionsKeepToTheirBudget(benchmark::State& state) {
  const int budget = static_cast<int>(state.range(0));
  auto solvers = std::make_shared<ParallelSolver>();
  std::int64_t decisions = 0, over = 0;
  double worst = 0, total = 0;
  for (auto _ : state) {
    for (std::int32_t n = 1; n <= kDeals; ++n) {
      const PlayOutInput in = DealIn4S(n, 4, SteadyMs);
      const PlayOutResult rules = PlayOutDeal(DealIn4S(n, 1, SteadyMs));
      if (!rules.ok) continue;
      // Every position of the rules' play from the search's first trick, asked at level 4.
      for (int card = PlayLevel(4).modelFromTrick * 4; card < 52; ++card) {
        PlayPosition whole = PositionForTurn(in, Hands{}, rules.play, 0);
        PlayPosition p = PositionAfter(whole, card);
        p.thinkMs = budget;
        p.solvers = solvers;
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ChooseCard(p));
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        ++decisions;
        total += ms;
        worst = std::max(worst, ms);
        if (ms > budget * 1.1) ++over;
      }
    }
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

// Layouts solved a second by the level-4 search at the sixth and seventh tricks of 20 deals,
// on one thread (argument 1), on four, and on every core (argument 0).
void BM_LayoutsSolvedPerSecond(benchmark::State& state) {
  const int threads = state.range(0) == 0 ? MachineThreads() : static_cast<int>(state.range(0));
  auto solvers = std::make_shared<ParallelSolver>(threads);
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
