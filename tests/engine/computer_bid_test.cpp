/*
 * Exercises the layer between the engine state and the computer's bidding. ChooseComputerCall
 * keeps its answer in the state until a call is made, and asking must not disturb calls stored for
 * going forward again. The reading of an auction may rest on the calls alone, never on hidden
 * hands. The input handed to the bidder carries the acting seat's hand and the part scores of the
 * game type in use.
 */
#include <gtest/gtest.h>

#include "engine/computer_bid.hpp"
#include "engine_fixture.hpp"

namespace vexor {
namespace {

using testing::FreshEngine;
using testing::MakeCalls;

// The auction is reset after the dealer is set, so that North is first to call whatever deal 3
// would have given.
EngineState NorthDeals() {
  EngineState e = FreshEngine(3);
  SetDealer(e, kNorth);
  ResetAuction(e);
  return e;
}

TEST(ChooseComputerCall, AnswerIsKeptUntilTheAuctionChanges) {
  EngineState e = NorthDeals();
  const Call first = ChooseComputerCall(e);
  ASSERT_TRUE(e.cachedCall);
  EXPECT_EQ(*e.cachedCall, first);
  EXPECT_TRUE(IsLegalCall(e, first));
  // The kept answer stands even if asked again with something else in the state.
  e.cachedCall = Call::Bid(7, kNotrump);
  // Getting the planted 7NT back shows that the stored answer was returned and no new one worked
  // out.
  EXPECT_EQ(ChooseComputerCall(e), Call::Bid(7, kNotrump));
  MakeCall(e, Call::Pass());
  EXPECT_FALSE(e.cachedCall);
  EXPECT_TRUE(IsLegalCall(e, ChooseComputerCall(e)));
}

TEST(ChooseComputerCall, AskingLeavesTheStoredContinuationAlone) {
  EngineState e = NorthDeals();
  MakeCalls(e, "1H P 2H P");
  TakeBackCall(e);  // back to South's call; two calls stored for Forward
  ASSERT_EQ(GetCallCount(e), 2);
  ASSERT_EQ(e.forwardCounter, 2);
  const Auction before = e.auction;
  ChooseComputerCall(e);
  EXPECT_EQ(e.forwardCounter, 2);
  // The whole array is compared, so the two calls beyond the count, which Forward needs, are
  // covered as well.
  EXPECT_EQ(e.auction.calls, before.calls);
  EXPECT_EQ(e.auction.count, 2);
  // Both stored calls return in one step: 2 + 2 = 4.
  ForwardCall(e);
  EXPECT_EQ(GetCallCount(e), 4);
}

TEST(ChooseComputerCall, TheComputerBidsEveryDealToALegalEnd) {
  for (std::int32_t n = 1; n <= 50; ++n) {
    EngineState e = FreshEngine(n);
    while (!IsAuctionComplete(e)) {
      const Call call = ChooseComputerCall(e);
      // Legality is asserted before the call is made, so a bad choice stops the test with its deal
      // number.
      ASSERT_TRUE(IsLegalCall(e, call)) << "deal " << n << " " << CallText(call);
      MakeCall(e, call);
    }
  }
}

TEST(InterpretEngineAuction, DependsOnTheCallsNeverOnTheHands) {
  EngineState e = FreshEngine(12);
  for (int i = 0; i < 6 && !IsAuctionComplete(e); ++i) MakeCall(e, ChooseComputerCall(e));
  const AuctionInference reading = InterpretEngineAuction(e);
  EngineState other = e;
  // Partners trade hands while the calls stay put, so a reading that peeked at the cards would
  // change.
  std::swap(other.dealt[kNorth], other.dealt[kSouth]);
  std::swap(other.dealt[kEast], other.dealt[kWest]);
  EXPECT_EQ(InterpretEngineAuction(other), reading);
}

TEST(MakeBiddingInput, CarriesTheSeatsHandAndTheSidesPartScores) {
  EngineState e = NorthDeals();
  MakeCalls(e, "P");  // East to act
  e.gameType = kGameRubber;
  e.rubber.sides[0].belowLine = 40;
  e.rubber.sides[1].belowLine = 60;
  const BiddingInput input = MakeBiddingInput(e);
  EXPECT_EQ(input.hand, e.dealt[kEast]);
  EXPECT_EQ(input.auction.seatToAct, kEast);
  EXPECT_EQ(input.auction.count, 1);
  // The order follows the side index, not the seat to act: East is on turn, yet side 0's 40 comes
  // first.
  EXPECT_EQ(input.partScore, (std::array<int, 2>{40, 60}));
  e.gameType = kGameChicago;
  e.chicago.sides[1].partScore = 30;
  // The rubber scores of 40 and 60 are still in the state and must be ignored here.
  EXPECT_EQ(MakeBiddingInput(e).partScore, (std::array<int, 2>{0, 30}));
  e.gameType = kGameDuplicate;
  EXPECT_EQ(MakeBiddingInput(e).partScore, (std::array<int, 2>{0, 0}));
}

}  // namespace
}  // namespace vexor
