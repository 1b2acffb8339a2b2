/*
 * Checks that the bidder built from an engine state names the same dealer and calls as the engine
 * bidding the deal itself. A generator run through that bidder is then compared, deal by deal,
 * with a direct scan of the same numbers.
 */
#include "engine/generator_bidder.hpp"

#include <gtest/gtest.h>

#include "engine_fixture.hpp"

namespace vexor {
namespace {

using testing::FreshEngine;

// The calls the game itself makes when deal n is dealt and bid from the start.
std::vector<Call> PlayedAuction(EngineState e, std::int32_t n) {
  // The engine state is a copy, so the caller's deal and auction stay as they were.
  MakeNumberedDeal(e, n);
  ResetAuction(e);
  std::vector<Call> calls;
  while (!IsAuctionComplete(e) && calls.size() < static_cast<std::size_t>(kPatternCalls)) {
    const Call call = ChooseComputerCall(e);
    MakeCall(e, call);
    calls.push_back(call);
  }
  return calls;
}

TEST(GeneratorBidder, BidsAsTheGameBidsWithTheGamesDealer) {
  for (int dealerOption : {0, 3}) {  // rotating, and South dealing every deal
    EngineState e = FreshEngine(5);
    e.dealerOption = dealerOption;
    auto bidder = EngineBidders(e)();
    for (std::int32_t n = 1; n <= 8; ++n) {
      MakeNumberedDeal(e, n);
      EXPECT_EQ(bidder->DealerOf(n), GetDealer(e)) << n;
      EXPECT_EQ(bidder->FirstCalls(n, kPatternCalls), PlayedAuction(e, n)) << n;
    }
    EXPECT_LE(bidder->FirstCalls(1, 2).size(), 2u);
  }
}

TEST(GeneratorBidder, EastsOneNotrumpOpeningsAreFoundOnEastsDeals) {
  DealSpecFields fields;
  fields.dealer = "E";
  fields.grid[0][0] = "1N";
  fields.dealsToFind = 6;
  const DealSpec conditions = BuildDealSpec(fields);
  const EngineState e = FreshEngine(5);
  const GeneratorRun run = GenerateDeals(conditions, 4, EngineBidders(e));
  ASSERT_EQ(run.found.size(), 6u);
  std::size_t next = 0;
  for (std::int32_t n = 1; n <= run.found.back(); ++n) {
    const bool eastDeals = (n - 1) % 4 == 1;
    // The dealer test comes first, so only deals 2, 6, 10 and so on are bid out, and the front
    // call is then East's.
    const bool opensOneNotrump = eastDeals && PlayedAuction(e, n).front() == Call::Bid(1, kNotrump);
    const bool found = next < run.found.size() && run.found[next] == n;
    EXPECT_EQ(found, opensOneNotrump) << n;
    // Adds 1 on a match, so the list must be ascending for later entries to be met.
    next += found;
  }
}

}  // namespace
}  // namespace vexor
