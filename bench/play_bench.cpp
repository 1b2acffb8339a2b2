// Whole deals bid and played by the computer at all four seats, and the computer's play
// measured against double-dummy play.

#include <benchmark/benchmark.h>

#include "engine/engine.hpp"
#include "play/play_out.hpp"
#include "play/play_review.hpp"

namespace {

using namespace vexor;

void BidAndPlay(EngineState& e, std::int32_t n) {
  ResetEngineState(e);
  MakeNumberedDeal(e, n);
  MakeAllSeatsComputer(e);
  ResetAuction(e);
  ComputerBidsToTheEnd(e);
  if (FinishAuction(e)) return;  // passed out
  StartPlay(e);
  while (!IsPlayComplete(e)) {
    const auto card = ChooseComputerCard(e);
    if (!card) return;
    PlayCard(e, *card);
    if (IsTrickComplete(e)) {
      CountTrick(e);
      if (!IsPlayComplete(e)) CloseTrick(e);
    }
  }
}

// Target: under 2 ms a deal on average at level 1, auction included.
void BM_BidAndPlayDeal(benchmark::State& state) {
  EngineState e;
  std::int32_t n = 1;
  for (auto _ : state) {
    BidAndPlay(e, n++);
    benchmark::DoNotOptimize(e.play);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BidAndPlayDeal)->Unit(benchmark::kMillisecond);

// The card play alone: every deal in 3NT by South.
void BM_PlayOutDeal(benchmark::State& state) {
  std::int32_t n = 1;
  for (auto _ : state) {
    RandomState r{};
    PlayOutInput in;
    in.hands = DealFromNumber(r, n++);
    in.contract.level = 3;
    in.contract.strain = kNotrump;
    in.contract.declarer = kSouth;
    benchmark::DoNotOptimize(PlayOutDeal(in));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlayOutDeal)->Unit(benchmark::kMillisecond);

// Tricks each side's cards gave away against double-dummy play, averaged over the deals bid
// and played (passed-out deals count as nothing lost). The full run is 1,000 deals:
// --benchmark_filter=DoubleDummyLoss; each deal costs about 52 double-dummy solves.
void BM_DoubleDummyLoss(benchmark::State& state) {
  EngineState e;
  std::int32_t n = 1;
  double declarerLost = 0, defenceLost = 0;
  for (auto _ : state) {
    BidAndPlay(e, n++);
    if (e.auction.contract.level < 1 || !IsPlayComplete(e)) continue;
    const PlayReview review = ReviewPlay(e.dealt, e.auction.contract, e.play);
    declarerLost += review.declarerLost;
    defenceLost += review.defenceLost;
  }
  state.counters["declarer_lost"] =
      benchmark::Counter(declarerLost, benchmark::Counter::kAvgIterations);
  state.counters["defence_lost"] =
      benchmark::Counter(defenceLost, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DoubleDummyLoss)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
