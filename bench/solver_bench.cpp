// The double-dummy solver side by side with the DDS library (when installed), one thread
// each: whole-deal tables, and positions of 7 and 10 cards a hand. After the runs the times are
// printed as ratios to DDS's. Target: at most 3 times DDS's time; parity is the aim.

#include <benchmark/benchmark.h>

#include <iomanip>
#include <iostream>
#include <map>
#include <random>
#include <vector>

#include "model/deal.hpp"
#include "play/solver/solver.hpp"

#ifdef VEXOR_HAVE_DDS
#include <dds/dll.h>
#endif

namespace {

using vexor::Hands;

// The program's own deal numbers, so anyone can look at them with "vexor dd N".
std::vector<Hands> TableDeals() {
  std::vector<Hands> deals;
  vexor::RandomState random;
  for (std::int32_t n = 1; n <= 6; ++n) deals.push_back(vexor::DealFromNumber(random, n));
  return deals;
}

// Random positions at the start of a trick, n cards a hand, fixed once by the seed.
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
const std::vector<vexor::DoubleDummyPosition>& Positions7() {
  static const auto positions = Positions(7, 100);
  return positions;
}
const std::vector<vexor::DoubleDummyPosition>& Positions10() {
  static const auto positions = Positions(10, 40);
  return positions;
}

void OurTables(benchmark::State& state) {
  vexor::DoubleDummySolver solver;
  for (auto _ : state) {
    for (const auto& deal : Deals()) benchmark::DoNotOptimize(solver.table(deal));
  }
}

void OurPositions(benchmark::State& state, const std::vector<vexor::DoubleDummyPosition>& set) {
  vexor::DoubleDummySolver solver;
  for (auto _ : state) {
    for (const auto& p : set) benchmark::DoNotOptimize(solver.solve(p).tricks);
  }
}

BENCHMARK(OurTables)->Name("tables/ours")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OurPositions, 7, Positions7())
    ->Name("positions7/ours")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OurPositions, 10, Positions10())
    ->Name("positions10/ours")
    ->Unit(benchmark::kMillisecond);

#ifdef VEXOR_HAVE_DDS
int DdsSuit(int s) { return 3 - s; }

void DdsTables(benchmark::State& state) {
  SetResources(0, 1);
  for (auto _ : state) {
    for (const auto& deal : Deals()) {
      ddTableDeal d{};
      for (int h = 0; h < 4; ++h)
        for (int s = 0; s < 4; ++s)
          d.cards[h][DdsSuit(s)] = static_cast<unsigned>(deal[h].mask[s]) << 2;
      ddTableResults table{};
      benchmark::DoNotOptimize(CalcDDtable(d, &table));
    }
  }
}

void DdsPositions(benchmark::State& state, const std::vector<vexor::DoubleDummyPosition>& set) {
  SetResources(0, 1);
  for (auto _ : state) {
    for (const auto& p : set) {
      deal d{};
      d.trump = p.trump == vexor::kNotrump ? 4 : DdsSuit(p.trump);
      d.first = p.toPlay;
      for (int h = 0; h < 4; ++h)
        for (int s = 0; s < 4; ++s)
          d.remainCards[h][DdsSuit(s)] = static_cast<unsigned>(p.hands[h].mask[s]) << 2;
      futureTricks answer{};
      benchmark::DoNotOptimize(SolveBoard(d, -1, 1, 1, &answer, 0));
    }
  }
}

BENCHMARK(DdsTables)->Name("tables/dds")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DdsPositions, 7, Positions7())
    ->Name("positions7/dds")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DdsPositions, 10, Positions10())
    ->Name("positions10/dds")
    ->Unit(benchmark::kMillisecond);
#endif

// Prints as usual, then each of our times as a ratio to DDS's on the same work.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs) {
      if (run.run_type == Run::RT_Iteration)
        times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
  }
  void PrintRatios() const {
    for (const char* work : {"tables", "positions7", "positions10"}) {
      const auto ours = times_.find(std::string(work) + "/ours");
      const auto dds = times_.find(std::string(work) + "/dds");
      if (ours == times_.end() || dds == times_.end() || dds->second <= 0) continue;
      std::cout << std::left << std::setw(12) << work << " ours / DDS = " << std::fixed
                << std::setprecision(2) << ours->second / dds->second << "\n";
    }
  }

 private:
  std::map<std::string, double> times_;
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
