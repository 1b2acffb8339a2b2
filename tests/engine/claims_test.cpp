#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine_fixture.hpp"

namespace vexor {
namespace {

using namespace vexor::testing;

// North holds every top card: in 7NT North-South take all thirteen tricks whoever plays.
constexpr const char* kColdDeal =
    "N:AKQJ.AKQ.AKQ.AKQ T987.JT9.JT9.JT9 6543.876.876.876 2.5432.5432.5432";

// A deal given as PBN text and bid to `calls` by North, with the seats' players as given.
EngineState PlayingFrom(const char* pbn, const char* calls, std::array<std::int16_t, 4> players) {
  EngineState e;
  ResetEngineState(e);
  EngineOptions o = DefaultEngineOptions();
  o.playerType = players;
  o.playingLevel = 3;
  ApplyGameEvent(e, kEventSameSingleDeal, o);
  EXPECT_TRUE(SetUserDeal(e, ParsePbnDeal(pbn).hands));
  SetDealer(e, kNorth);
  ResetAuction(e);
  StartPlayWithContract(e, calls);
  return e;
}

EngineState ColdGrandSlam(std::array<std::int16_t, 4> players) {
  return PlayingFrom(kColdDeal, "7N P P P", players);
}

void PlayTrick(EngineState& e) {
  for (int i = 0; i < 4; ++i) PlayOne(e, LowestLegalCard(e));
}

TEST(UserClaim, EvaluationLeavesEverythingAsItWas) {
  EngineState e = ColdGrandSlam({0, 0, 1, 0});
  PlayTrick(e);  // North wins the first trick and is on lead
  e.forwardCounter = 3;
  const EngineState before = e;
  EXPECT_EQ(EvaluateUserClaim(e), 12);
  EXPECT_EQ(e.play.trick, before.play.trick);
  EXPECT_EQ(e.play.cardsInTrick, before.play.cardsInTrick);
  EXPECT_EQ(e.play.played, before.play.played);
  EXPECT_EQ(e.remaining, before.remaining);
  EXPECT_EQ(e.forwardCounter, 3);
  EXPECT_EQ(e.playingLevel, before.playingLevel);
  EXPECT_EQ(e.cachedCard, before.cachedCard);
}

TEST(UserClaim, SettlingPlaysTheDealOut) {
  EngineState e = ColdGrandSlam({0, 0, 1, 0});
  PlayTrick(e);
  SettleUserClaim(e);
  EXPECT_TRUE(IsPlayComplete(e));
  EXPECT_EQ(GetNorthSouthTricks(e), 13);
  EXPECT_EQ(e.playingLevel, 3);
}

// 7S by North with all thirteen trumps between declarer and dummy and the top hearts and
// diamonds: the quick test (which never claims in notrump) gives declarer every trick.
EngineState ColdSpadeGrand(std::array<std::int16_t, 4> players) {
  return PlayingFrom("N:AKQJT98.AKQ.AKQ. .JT98.JT98.AKQJT 765432.432.432.2 .765.765.9876543",
                     "7S P P P", players);
}

TEST(ComputerClaim, OfferedOnceWhenEveryTrickIsDeclarers) {
  EngineState e = ColdSpadeGrand({0, 0, 0, 0});
  ASSERT_TRUE(ComputerWantsToClaim(e));
  SettleComputerClaim(e, false);
  EXPECT_FALSE(ComputerWantsToClaim(e));
  EXPECT_FALSE(ComputerWantsToClaim(ColdGrandSlam({0, 0, 0, 0})));  // never in notrump

  EngineState accepted = ColdSpadeGrand({0, 0, 0, 0});
  PlayOne(accepted, MakeCard(kClubs, 12));  // East leads the club ace
  ASSERT_TRUE(ComputerWantsToClaim(accepted));
  SettleComputerClaim(accepted, true);
  EXPECT_EQ(GetNorthSouthTricks(accepted), 13);
  EXPECT_EQ(GetTrickNumber(accepted), 0);  // the trick of the claim
  EXPECT_EQ(GetCardsInTrick(accepted), 1);
  EXPECT_EQ(accepted.playingLevel, 3);
}

TEST(ComputerClaim, ADeclinedClaimLeavesThePlayAndItsHistoryAsTheyWere) {
  EngineState e = ColdSpadeGrand({0, 0, 0, 0});
  PlayOne(e, MakeCard(kClubs, 12));
  e.forwardCounter = 2;
  const EngineState before = e;
  ASSERT_TRUE(ComputerWantsToClaim(e));
  SettleComputerClaim(e, false);
  EXPECT_TRUE(e.claimDeclined);
  EXPECT_EQ(e.play.played, before.play.played);
  EXPECT_EQ(e.play.cardsInTrick, before.play.cardsInTrick);
  EXPECT_EQ(e.remaining, before.remaining);
  EXPECT_EQ(e.forwardCounter, 2);
  EXPECT_EQ(e.cachedCard, before.cachedCard);
}

TEST(ComputerClaim, NotWithAHumanDeclarerOrDummy) {
  EXPECT_FALSE(ComputerWantsToClaim(ColdSpadeGrand({0, 0, 1, 0})));  // South, dummy, is the user
  EXPECT_FALSE(ComputerWantsToClaim(ColdSpadeGrand({1, 0, 0, 0})));
}

}  // namespace
}  // namespace vexor
