// The double-dummy solver side by side with the DDS library (when installed): whole-deal
// tables on one thread, each strain of them on one thread, tables on every core (one at a time
// and many together), and positions of 7 and 10 cards a hand. Our times are the benchmarks'
// times; DDS's come as the dds_ms counter and, after the runs, as ratios.
// VEXOR_SOLVER_DEALS sets how many deals the tables take (50 unless told).
// Target: tables at most 0.9 times DDS's time on one thread, no strain above 1.0.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "model/deal.hpp"
#include "play/solver/parallel_solver.hpp"
#include "play/solver/solver.hpp"
#include "play/solver/table_work.hpp"

#ifdef VEXOR_HAVE_DDS
#include <dds/dll.h>
#endif

namespace {

using vexor::Hands;

constexpr std::int32_t kDefaultDeals = 50;
// Tables handed over together in the many-tables runs (DDS takes at most 32 whole tables).
constexpr std::size_t kTablesTogether = 10;

std::int32_t DealCount() {
  const char* text = std::getenv("VEXOR_SOLVER_DEALS");
  const int n = text != nullptr ? std::atoi(text) : kDefaultDeals;
  return n > 0 ? n : kDefaultDeals;
}

// The program's own deal numbers, so anyone can look at them with "vexor dd N".
std::vector<Hands> TableDeals() {
  std::vector<Hands> deals;
  vexor::RandomState random;
  for (std::int32_t n = 1; n <= DealCount(); ++n) deals.push_back(vexor::DealFromNumber(random, n));
  return deals;
}

std::vector<std::vector<Hands>> InGroups(const std::vector<Hands>& deals, std::size_t size) {
  std::vector<std::vector<Hands>> groups;
  for (std::size_t i = 0; i < deals.size(); i += size) {
    groups.emplace_back(
        deals.begin() + static_cast<std::ptrdiff_t>(i),
        deals.begin() + static_cast<std::ptrdiff_t>(std::min(deals.size(), i + size)));
  }
  return groups;
}

// Random positions at the start of a trick, n cards a hand, fixed once by a seed.
std::vector<vexor::DoubleDummyPosition> Positions(int n, int count) {
  std::mt19937 rng(static_cast<unsigned>(1000 + n));
  std::vector<vexor::DoubleDummyPosition> out;
  for (int k = 0; k < count; ++k) {
    std::array<int, 52> cards{};
    for (int i = 0; i < 52; ++i) cards[static_cast<std::size_t>(i)] = i;
    for (int i = 51; i > 0; --i) {
      std::swap(cards[static_cast<std::size_t>(i)], cards[rng() % static_cast<unsigned>(i + 1)]);
    }
    vexor::DoubleDummyPosition p;
    for (int h = 0; h < 4; ++h) {
      for (int i = 0; i < n; ++i) {
        const int c = cards[static_cast<std::size_t>(h * n + i)];
        p.hands[h].add(vexor::MakeCard(c / 13, c % 13));
      }
    }
    p.trump = k % 5;
    p.toPlay = (k / 5) % 4;
    out.push_back(p);
  }
  return out;
}

const std::vector<Hands>& Deals() {
  static const std::vector<Hands> deals = TableDeals();
  return deals;
}
const std::vector<std::vector<Hands>>& DealGroups() {
  static const auto groups = InGroups(Deals(), kTablesTogether);
  return groups;
}
const std::vector<vexor::DoubleDummyPosition>& Positions7() {
  static const auto positions = Positions(7, 100);
  return positions;
}
const std::vector<vexor::DoubleDummyPosition>& Positions10() {
  static const auto positions = Positions(10, 40);
  return positions;
}

#ifdef VEXOR_HAVE_DDS
int DdsSuit(int s) { return 3 - s; }
int DdsStrain(int strain) { return strain == vexor::kNotrump ? 4 : DdsSuit(strain); }

ddTableDeal DdsDeal(const Hands& deal) {
  ddTableDeal d{};
  for (int h = 0; h < 4; ++h)
    for (int s = 0; s < 4; ++s)
      d.cards[h][DdsSuit(s)] = static_cast<unsigned>(deal[h].mask[s]) << 2;
  return d;
}

void DdsTable(const Hands& deal) {
  ddTableResults table{};
  benchmark::DoNotOptimize(CalcDDtable(DdsDeal(deal), &table));
}

// The tables of `deals` in the strains `only` lets through (all when -1), in one call.
void DdsTables(const std::vector<Hands>& deals, int only) {
  ddTableDeals all{};
  all.noOfTables = static_cast<int>(deals.size());
  for (std::size_t i = 0; i < deals.size(); ++i) all.deals[i] = DdsDeal(deals[i]);
  int filter[5] = {0, 0, 0, 0, 0};  // 0 solves the strain
  if (only >= 0) {
    for (int& f : filter) f = 1;
    filter[DdsStrain(only)] = 0;
  }
  ddTablesRes results{};
  benchmark::DoNotOptimize(CalcAllTables(&all, -1, filter, &results, nullptr));
}

void DdsSolve(const vexor::DoubleDummyPosition& p) {
  deal d{};
  d.trump = DdsStrain(p.trump);
  d.first = p.toPlay;
  for (int h = 0; h < 4; ++h)
    for (int s = 0; s < 4; ++s)
      d.remainCards[h][DdsSuit(s)] = static_cast<unsigned>(p.hands[h].mask[s]) << 2;
  futureTricks answer{};
  benchmark::DoNotOptimize(SolveBoard(d, -1, 1, 1, &answer, 0));
}
#endif

// Each piece of work is timed for us and then at once for DDS, so that a machine whose load
// changes during the run still gives a fair ratio. The benchmark's own time is ours.
template <typename Item, typename Ours, typename Theirs>
void SideBySide(benchmark::State& state, int threads, const std::vector<Item>& work, Ours ours,
                [[maybe_unused]] Theirs theirs) {
  using Clock = std::chrono::steady_clock;
#ifdef VEXOR_HAVE_DDS
  SetResources(0, threads);
#else
  (void)threads;
#endif
  double oursTotal = 0;
  double theirsTotal = 0;
  for (auto _ : state) {
    double oursTime = 0;
    for (const auto& item : work) {
      const auto t0 = Clock::now();
      ours(item);
      const auto t1 = Clock::now();
      oursTime += std::chrono::duration<double>(t1 - t0).count();
#ifdef VEXOR_HAVE_DDS
      theirs(item);
      theirsTotal += std::chrono::duration<double>(Clock::now() - t1).count();
#endif
    }
    oursTotal += oursTime;
    state.SetIterationTime(oursTime);
  }
  if (theirsTotal > 0) {
    state.counters["dds_ms"] =
        benchmark::Counter(1000 * theirsTotal / static_cast<double>(state.iterations()));
    state.counters["ours_per_dds"] = benchmark::Counter(oursTotal / theirsTotal);
  }
}

#ifdef VEXOR_HAVE_DDS
#define VEXOR_DDS(call) call
#else
#define VEXOR_DDS(call) (void)0
#endif

void Tables(benchmark::State& state) {
  vexor::DoubleDummySolver solver;
  SideBySide(
      state, 1, Deals(), [&](const Hands& h) { benchmark::DoNotOptimize(solver.table(h)); },
      [](const Hands& h) {
        VEXOR_DDS(DdsTable(h));
        (void)h;
      });
  state.counters["nodes_k"] = benchmark::Counter(static_cast<double>(solver.nodes()) / 1000 /
                                                 static_cast<double>(state.iterations()));
}

void StrainTables(benchmark::State& state, vexor::Strain strain) {
  vexor::solver::SearchEngine engine;
  SideBySide(
      state, 1, Deals(),
      [&](const Hands& h) {
        vexor::DoubleDummyTable table;
        vexor::solver::SolveTableLeaders(engine, h, strain, vexor::solver::kTableLeaders, table);
        benchmark::DoNotOptimize(table);
      },
      [&](const Hands& h) {
        VEXOR_DDS(DdsTables({h}, strain));
        (void)h;
      });
  state.counters["nodes_k"] = benchmark::Counter(static_cast<double>(engine.nodes()) / 1000 /
                                                 static_cast<double>(state.iterations()));
}

void TablesOnEveryCore(benchmark::State& state) {
  vexor::ParallelSolver pool;
  SideBySide(
      state, pool.threads(), Deals(),
      [&](const Hands& h) { benchmark::DoNotOptimize(pool.table(h)); },
      [](const Hands& h) {
        VEXOR_DDS(DdsTable(h));
        (void)h;
      });
  state.counters["threads"] = pool.threads();
}

void TablesTogetherOnEveryCore(benchmark::State& state) {
  vexor::ParallelSolver pool;
  SideBySide(
      state, pool.threads(), DealGroups(),
      [&](const std::vector<Hands>& group) { benchmark::DoNotOptimize(pool.tables(group)); },
      [](const std::vector<Hands>& group) {
        VEXOR_DDS(DdsTables(group, -1));
        (void)group;
      });
  state.counters["threads"] = pool.threads();
}

void PositionSet(benchmark::State& state, const std::vector<vexor::DoubleDummyPosition>& set) {
  vexor::DoubleDummySolver solver;
  SideBySide(
      state, 1, set,
      [&](const vexor::DoubleDummyPosition& p) {
        benchmark::DoNotOptimize(solver.solve(p).tricks);
      },
      [](const vexor::DoubleDummyPosition& p) {
        VEXOR_DDS(DdsSolve(p));
        (void)p;
      });
}

BENCHMARK(Tables)->Name("tables")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StrainTables, NT, vexor::kNotrump)
    ->Name("tables_NT")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StrainTables, S, vexor::kSpades)
    ->Name("tables_S")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StrainTables, H, vexor::kHearts)
    ->Name("tables_H")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StrainTables, D, vexor::kDiamonds)
    ->Name("tables_D")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StrainTables, C, vexor::kClubs)
    ->Name("tables_C")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(TablesOnEveryCore)
    ->Name("tables_every_core")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(TablesTogetherOnEveryCore)
    ->Name("tables_together_every_core")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PositionSet, 7, Positions7())
    ->Name("positions7")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PositionSet, 10, Positions10())
    ->Name("positions10")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Prints as usual, then each ratio of our time to DDS's on one line.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs) {
      const auto ratio = run.counters.find("ours_per_dds");
      if (ratio != run.counters.end()) ratios_.emplace_back(run.benchmark_name(), ratio->second);
    }
  }
  void PrintRatios() const {
    for (const auto& [name, ratio] : ratios_) {
      std::cout << std::left << std::setw(32) << name << " ours / DDS = " << std::fixed
                << std::setprecision(2) << ratio << "\n";
    }
  }

 private:
  std::vector<std::pair<std::string, double>> ratios_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
