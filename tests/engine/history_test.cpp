/*
 * Takes calls and cards back to the user's last action and replays them, with South as the user.
 * What was taken back stays in the engine as a continuation, and forwardCounter tells how many of
 * its calls or cards are still to come. Repeating the stored action uses up one entry, while a
 * different one empties the continuation.
 */
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine_fixture.hpp"

namespace vexor {
namespace {

using namespace vexor::testing;

TEST(History, TakeBackAndForwardTheExampleAuction) {
  EngineState e = FreshEngine(1);  // North deals, South human
  SetDealer(e, kNorth);
  ResetAuction(e);
  MakeCalls(e, "1H P 2H P 4H P");
  ASSERT_EQ(GetPlayerToAct(e), kSouth);
  ASSERT_TRUE(CanTakeBackCall(e));
  // South's last call is the third of six, so it goes together with the three after it: two calls
  // stay and four can be replayed. With 1H standing again, one spade is the lowest bid.
  TakeBackCall(e);
  EXPECT_EQ(GetCallCount(e), 2);
  EXPECT_EQ(GetPlayerToAct(e), kSouth);
  EXPECT_EQ(e.forwardCounter, 4);
  EXPECT_EQ(GetLowestLegalBid(e), Call::Bid(1, kSpades).value);
  ForwardCall(e);
  EXPECT_EQ(GetCallCount(e), 6);
  EXPECT_EQ(GetPlayerToAct(e), kSouth);
  EXPECT_EQ(e.forwardCounter, 0);
  EXPECT_EQ(GetCall(e, 4), Call::Bid(4, kHearts));
}

TEST(History, SameCallKeepsTheContinuationADifferentOneDropsIt) {
  EngineState e = FreshEngine(1);
  SetDealer(e, kNorth);
  ResetAuction(e);
  MakeCalls(e, "1H P 2H P 4H P");
  TakeBackCall(e);
  // The same 2H uses one of the four stored calls and leaves three. The 3H below differs from it,
  // so nothing is left to replay.
  MakeCall(e, Call::Bid(2, kHearts));
  EXPECT_EQ(e.forwardCounter, 3);
  TakeBackCall(e);
  MakeCall(e, Call::Bid(3, kHearts));
  EXPECT_EQ(e.forwardCounter, 0);
  ForwardCall(e);  // nothing to replay
  EXPECT_EQ(GetCallCount(e), 3);
}

TEST(History, NothingToTakeBackWithoutAUserCall) {
  EngineState e = FreshEngine(1);
  SetDealer(e, kEast);
  ResetAuction(e);
  MakeCalls(e, "1C");
  EXPECT_FALSE(CanTakeBackCall(e));
  // East's opening is the only call and South has made none, so this must change nothing.
  TakeBackCall(e);
  EXPECT_EQ(GetCallCount(e), 1);
}

// South (the user) is on lead after a West contract.
EngineState PlayWithSouthOnLead() {
  EngineState e = FreshEngine(2);
  SetDealer(e, kWest);
  ResetAuction(e);
  MakeCalls(e, "1C P P P");
  FinishAuction(e);
  StartPlay(e);
  CloseTrick(e);
  return e;
}

TEST(History, TakeBackTheUsersLeadAndForwardIt) {
  EngineState e = PlayWithSouthOnLead();
  ASSERT_EQ(GetPlayerToAct(e), kNorth);  // West declares: North leads
  EXPECT_FALSE(CanTakeBackCard(e));
  PlayCard(e, LowestLegalCard(e));  // North (computer)
  EXPECT_FALSE(CanTakeBackCard(e));
  PlayCard(e, LowestLegalCard(e));  // East, dummy
  const Card southCard = LowestLegalCard(e);
  ASSERT_TRUE(IsHumanToPlay(e, false));
  PlayCard(e, southCard);
  PlayCard(e, LowestLegalCard(e));
  CountTrick(e);
  CloseTrick(e);
  // Stops at South's turn, which is where forwarding is expected to stop too. Three cards at most
  // keep the new trick from filling up.
  for (int i = 0; i < 3 && !IsHumanToPlay(e, false); ++i) PlayCard(e, LowestLegalCard(e));
  const auto before = e.play;
  const auto remainingBefore = e.remaining;

  ASSERT_TRUE(CanTakeBackCard(e));
  // South played third to the first trick, so North's and East's cards stay on the table and the
  // trick already counted is uncounted again.
  TakeBackCard(e);
  EXPECT_EQ(GetTrickNumber(e), 0);
  EXPECT_EQ(GetCardsInTrick(e), 2);
  EXPECT_EQ(GetPlayerToAct(e), kSouth);
  EXPECT_TRUE(e.remaining[kSouth].holds(southCard));
  EXPECT_EQ(GetNorthSouthTricks(e) + GetEastWestTricks(e), 0);
  EXPECT_GT(e.forwardCounter, 0);

  ForwardCard(e);
  EXPECT_EQ(e.remaining, remainingBefore);
  EXPECT_EQ(e.play.trick, before.trick);
  EXPECT_EQ(e.play.cardsInTrick, before.cardsInTrick);
  // The replay passes the end of the first trick, so it has to count that trick itself to reach
  // the earlier total of one.
  EXPECT_EQ(e.play.nsTricks + e.play.ewTricks, before.nsTricks + before.ewTricks);
}

TEST(History, DifferentCardEmptiesTheContinuation) {
  EngineState e = PlayWithSouthOnLead();
  PlayCard(e, LowestLegalCard(e));
  PlayCard(e, LowestLegalCard(e));
  // South plays its highest legal card, then takes it back and plays the lowest.
  Card high{};
  // Suits and ranks are scanned upwards and the last legal card is kept, so when South must follow
  // suit this is its highest card there.
  for (Suit s = 0; s < 4; ++s) {
    for (int r = 0; r < 13; ++r) {
      const Card c = MakeCard(s, r);
      if (e.remaining[kSouth].holds(c) && IsLegalCard(e, c)) high = c;
    }
  }
  PlayCard(e, high);
  PlayCard(e, LowestLegalCard(e));
  TakeBackCard(e);
  EXPECT_EQ(e.forwardCounter, 2);
  const Card low = LowestLegalCard(e);
  // With a single legal card South would repeat the stored one, and the continuation would not be
  // dropped.
  ASSERT_NE(low, high);
  PlayCard(e, low);
  EXPECT_EQ(e.forwardCounter, 0);
  EXPECT_FALSE(CanForward(e));
}

TEST(History, ForwardCounterIsZeroAtTheStartOfPlay) {
  EngineState e = FreshEngine(1);
  SetDealer(e, kNorth);
  ResetAuction(e);
  MakeCalls(e, "1H P 2H P 4H P");
  TakeBackCall(e);
  // The first four calls repeat those taken back, and the last two passes complete the auction
  // beyond them.
  MakeCalls(e, "2H P 4H P P P");
  FinishAuction(e);
  StartPlay(e);
  EXPECT_EQ(e.forwardCounter, 0);
}

}  // namespace
}  // namespace vexor

namespace vexor {
namespace {

using namespace vexor::testing;

TEST(History, TakeBackAWholeTrickAfterTheUsersLeadThenForwardLeavesItUncounted) {
  EngineState e = FreshEngine(3);
  SetDealer(e, kEast);
  ResetAuction(e);
  MakeCalls(e, "1C P P P");  // East declares, South (the user) leads
  FinishAuction(e);
  StartPlay(e);
  CloseTrick(e);
  const Hands dealt = e.remaining;
  ASSERT_TRUE(IsHumanToPlay(e, false));
  for (int i = 0; i < 4; ++i) PlayCard(e, LowestLegalCard(e));
  ASSERT_TRUE(IsTrickComplete(e));

  // The user's card was the lead, so all four cards return to the hands and the trick is empty.
  TakeBackCard(e);
  EXPECT_EQ(GetCardsInTrick(e), 0);
  EXPECT_EQ(e.remaining, dealt);
  EXPECT_EQ(e.forwardCounter, 4);
  EXPECT_EQ(GetPlayerToAct(e), kSouth);

  ForwardCard(e);
  EXPECT_TRUE(IsTrickComplete(e));
  EXPECT_EQ(GetNorthSouthTricks(e) + GetEastWestTricks(e), 0);  // the caller counts it
  EXPECT_EQ(e.forwardCounter, 0);
}

}  // namespace
}  // namespace vexor
