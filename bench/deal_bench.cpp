#include <benchmark/benchmark.h>

#include "model/deal.hpp"

namespace {

// Target: at least 5 million deals a second on one core.
void BM_DealFromNumber(benchmark::State& state) {
  vexor::RandomState random;
  std::int32_t n = 1;
  for (auto _ : state) {
    auto hands = vexor::DealFromNumber(random, n++);
    benchmark::DoNotOptimize(hands);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DealFromNumber);

}  // namespace
