// The bidding driver's speed: one decision over positions taken from real auctions, and whole
// four-seat auctions.

#include <benchmark/benchmark.h>

#include <vector>

#include "bidding/driver.hpp"
#include "model/deal.hpp"

namespace vexor {
namespace {

constexpr std::int32_t kDeals = 1000;

struct Table {
  Hands hands{};
  BiddingInput start{};
};

std::vector<Table> Tables() {
  std::vector<Table> tables;
  RandomState random;
  for (std::int32_t n = 1; n <= kDeals; ++n) {
    Table t;
    t.hands = DealFromNumber(random, n);
    t.start.vulnerability = VulnerabilityForDealNumber(n);
    t.start.auction.reset(DealerForDealNumber(n, 0));
    tables.push_back(t);
  }
  return tables;
}

// Every position met while the computer bids the deals: the seat to act's hand and the
// auction before its call.
std::vector<BiddingInput> Positions(const std::vector<Table>& tables) {
  std::vector<BiddingInput> positions;
  for (const Table& t : tables) {
    const Auction full = BidAllSeats(t.hands, t.start);
    BiddingInput input = t.start;
    for (int i = 0; i < full.count; ++i) {
      input.hand = t.hands[input.auction.seatToAct];
      positions.push_back(input);
      input.auction.append(full.calls[static_cast<std::size_t>(i)]);
    }
  }
  return positions;
}

void BM_ChooseCall(benchmark::State& state) {
  const std::vector<BiddingInput> positions = Positions(Tables());
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ChooseCall(positions[i]));
    if (++i == positions.size()) i = 0;
  }
  state.counters["positions"] = static_cast<double>(positions.size());
}
BENCHMARK(BM_ChooseCall);

void BM_BidWholeAuction(benchmark::State& state) {
  const std::vector<Table> tables = Tables();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(BidAllSeats(tables[i].hands, tables[i].start));
    if (++i == tables.size()) i = 0;
  }
}
BENCHMARK(BM_BidWholeAuction);

}  // namespace
}  // namespace vexor
