// The deal generator side by side with Debian's `dealer` program on the same condition: South
// 15-17 high-card points with every suit 2 to 5 cards. Ours runs on one thread and on every
// core; dealer (one thread, its own random deals) runs once when it is installed. Each reports
// deals tested a second; after the runs come the ratios.
// VEXOR_GENERATOR_DEALS sets how many deals each run tests (about 2,000,000 unless told).
// Target: at least five times dealer's rate on every core, at least dealer's on one.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <optional>
#include <string>

#include <unistd.h>

#include "modes/deal_generator.hpp"
#include "play/solver/parallel_solver.hpp"

namespace {

constexpr std::int64_t kDefaultDeals = 2000000;
constexpr const char* kDealerProgram = "/usr/games/dealer";
// The share of deals that meet the condition, so a run asks for about the deals it should test.
constexpr double kShareFound = 0.059;

std::int64_t DealsToTest() {
  const char* text = std::getenv("VEXOR_GENERATOR_DEALS");
  const long long n = text != nullptr ? std::atoll(text) : kDefaultDeals;
  return n > 0 ? n : kDefaultDeals;
}

vexor::DealSpec BalancedSouth(std::int64_t deals) {
  vexor::DealSpec conditions;
  vexor::SeatSpec& south = conditions.seats[vexor::kSouth];
  south.ranges[vexor::kRangeHighCardPoints] = {15, 17};
  for (vexor::Suit s = vexor::kClubs; s <= vexor::kSpades; ++s)
    south.ranges[static_cast<std::size_t>(vexor::SuitLengthRange(s))] = {2, 5};
  south.handSpecified = true;
  conditions.dealsToFind = static_cast<int>(static_cast<double>(deals) * kShareFound);
  return conditions;
}

struct Rates {
  double oneThread = 0;
  double allCores = 0;
  std::optional<double> dealer;
};

void RunOurs(benchmark::State& state, int threads, double& rate) {
  const vexor::DealSpec conditions = BalancedSouth(DealsToTest());
  std::int64_t tested = 0;
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const vexor::GeneratorRun run = vexor::GenerateDeals(conditions, threads, nullptr);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    tested += run.tested;
  }
  rate = static_cast<double>(tested) / seconds;
  state.counters["tested_per_s"] = rate;
  state.counters["threads"] = threads;
}

// dealer prints "Generated N hands" and "Time needed S sec".
std::optional<double> DealerRate(std::int64_t deals) {
  if (!std::filesystem::exists(kDealerProgram)) return std::nullopt;
  const auto input = std::filesystem::temp_directory_path() /
                     ("vexor_generator_bench_" + std::to_string(getpid()) + ".dealer");
  {
    std::ofstream out(input);
    out << "generate " << deals << "\nproduce " << deals << "\n"
        << "condition hcp(south) >= 15 && hcp(south) <= 17";
    for (const char* suit : {"spades", "hearts", "diamonds", "clubs"})
      out << " && " << suit << "(south) >= 2 && " << suit << "(south) <= 5";
    out << "\naction average hcp(south)\n";
  }
  const std::string command = std::string(kDealerProgram) + " -s 1 " + input.string();
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  long long generated = 0;
  double seconds = 0;
  char line[256];
  while (std::fgets(line, sizeof line, pipe) != nullptr) {
    std::sscanf(line, "Generated %lld hands", &generated);
    std::sscanf(line, "Time needed %lf sec", &seconds);
  }
  pclose(pipe);
  std::filesystem::remove(input);
  if (generated <= 0 || seconds <= 0) return std::nullopt;
  return static_cast<double>(generated) / seconds;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Rates rates;
  const int cores = vexor::MachineThreads();
  benchmark::RegisterBenchmark("Generator/OneThread",
                               [&](benchmark::State& s) { RunOurs(s, 1, rates.oneThread); })
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RegisterBenchmark("Generator/AllCores",
                               [&](benchmark::State& s) { RunOurs(s, cores, rates.allCores); })
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RegisterBenchmark(
      "Dealer/OneThread",
      [&](benchmark::State& s) {
        for (auto _ : s) rates.dealer = DealerRate(DealsToTest());
        if (!rates.dealer) {
          s.SkipWithError("dealer is not installed (apt-get install dealer)");
          return;
        }
        s.counters["tested_per_s"] = *rates.dealer;
      })
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  std::cout << std::fixed << std::setprecision(0) << "\nDeals tested a second: ours "
            << rates.oneThread << " on one thread, " << rates.allCores << " on " << cores
            << " threads";
  if (rates.dealer && *rates.dealer > 0) {
    std::cout << "; dealer " << *rates.dealer << std::setprecision(2)
              << "\nRatio to dealer: " << rates.oneThread / *rates.dealer
              << " on one thread (target 1), " << rates.allCores / *rates.dealer
              << " on every core (target 5)\n";
  } else {
    std::cout << "; dealer not installed, no ratios\n";
  }
  return 0;
}
