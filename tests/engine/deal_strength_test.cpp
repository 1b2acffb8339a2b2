/*
 * Checks how options reach the bidding settings and how the strength used to filter slam deals is
 * worked out. Out-of-range options are clamped separately for each side. The strength comes from
 * the standalone evaluation of a hand, so a side's bidding style cannot influence which deal the
 * filter picks.
 */
#include <gtest/gtest.h>

#include "bidding/evaluation.hpp"
#include "engine/engine.hpp"

namespace vexor {
namespace {

TEST(EngineBidding, OptionsArePackedAndClampedForTheBiddingEngine) {
  EngineState e;
  EngineOptions block;
  block.conventions[1].texas = true;
  block.conventions[0].ntLimit = 99;
  block.aggressiveness = {-5, 1};
  ApplyOptions(e, block);
  EXPECT_TRUE(e.bidding.side[1].flags.has(kConvTexas));
  EXPECT_FALSE(e.bidding.side[0].flags.has(kConvTexas));
  EXPECT_EQ(e.bidding.side[0].ntLimit, 16);
  EXPECT_EQ(e.bidding.side[0].aggressiveness, -2);
  EXPECT_EQ(e.bidding.side[1].aggressiveness, 1);
}

TEST(EngineBidding, FilterStrengthIsTheEvaluationsAndIgnoresAggressiveness) {
  EngineState e;
  const Hands hands = DealFromNumber(e.random, 7);
  for (const CardSet& hand : hands) {
    const HandEvaluation ev = EvaluateStandaloneHand(hand);
    // The larger of two measures counts: 12 playing tricks give 3 x 12 / 2 - 4 = 14, which matters
    // only for a hand with fewer than 14 total points.
    EXPECT_EQ(HandStrength(hand), std::max(ev.totalPoints, 3 * ev.playingTricksTotal / 2 - 4));
  }
  // A bold bidding style must not change which slam deal comes up.
  EngineOptions bold;
  bold.aggressiveness = {2, 2};
  EngineState plain;
  EngineState aggressive;
  ApplyOptions(aggressive, bold);
  // Both searches start from the same number, so they can end on different deals only if the
  // options affect the filter.
  plain.dealNumber = aggressive.dealNumber = 1;
  MakeRandomDeal(plain, kDealSlam);
  MakeRandomDeal(aggressive, kDealSlam);
  EXPECT_EQ(plain.dealNumber, aggressive.dealNumber);
  EXPECT_GE(HandStrength(plain.dealt[kNorth]) + HandStrength(plain.dealt[kSouth]), 33);
}

}  // namespace
}  // namespace vexor
