/*
 * Pins the numbers that a hand's cards, and sometimes the auction, turn into: points, tricks,
 * stoppers and suit lengths. Most tests parse a dotted hand with Hand and evaluate it with no
 * auction, so the figures depend on the cards alone. The BiddingPoints tests fill an Auction and
 * its AuctionInference by hand, because fit points depend on the length partner has shown. One
 * test goes through EvaluateHand on a full BiddingState, which replays the auction and takes the
 * seat and side settings from it. Per-suit arrays run clubs, diamonds, hearts, spades, and trick
 * figures count half tricks.
 */
#include <gtest/gtest.h>

#include "bidding/evaluation.hpp"
#include "bidding/state.hpp"
#include "model/deal.hpp"

namespace vexor {
namespace {

// A hand as spades.hearts.diamonds.clubs.
CardSet Hand(std::string_view text) {
  const PbnDealParse parse = ParsePbnHand(text);
  // EXPECT rather than ASSERT, since a gtest ASSERT cannot be used in a function that returns a
  // value. After a parse failure the test is marked failed but still runs on with hands[0].
  EXPECT_TRUE(parse.ok()) << parse.error;
  return parse.hands[0];
}

TEST(HandEvaluation, OneHandEveryFigure) {
  const HandEvaluation ev = EvaluateStandaloneHand(Hand("AKQ2.KJ3.Q54.876"));
  // Clubs come first and spades last: 0 for 876, 2 for Q54, 4 for KJ3 and 9 for AKQ2, which adds
  // up to 15.
  EXPECT_EQ(ev.hcp, (std::array<int, 4>{0, 2, 4, 9}));
  EXPECT_EQ(ev.hcpTotal, 15);
  EXPECT_EQ(ev.distributionTotal, 0);
  EXPECT_EQ(ev.biddingPointsTotal, 0);
  EXPECT_EQ(ev.totalPoints, 15);
  // In half tricks: AKQ2 gives 6, three full tricks, and KJ3 gives 1, half a trick.
  EXPECT_EQ(ev.quickTricks, (std::array<int, 4>{0, 0, 1, 6}));
  EXPECT_EQ(ev.playingTricks, (std::array<int, 4>{0, 0, 1, 6}));
  EXPECT_EQ(ev.quickTricksTotal, 7);
  EXPECT_EQ(ev.playingTricksTotal, 7);
  EXPECT_EQ(ev.stopper, (std::array<int, 4>{0, 2, 2, 3}));
  EXPECT_EQ(ev.longestSuit, kSpades);
  EXPECT_EQ(ev.longestLength, 4);
  EXPECT_EQ(ev.shortestSuit, kHearts);  // ties keep the higher-ranking suit
  EXPECT_EQ(ev.shortestLength, 3);
  EXPECT_EQ(ev.longerMajor, kSpades);
}

// One spade holding with the five figures expected for it. The order of the numbers matters, as
// the cases below are filled in by position.
struct SuitCase {
  const char* holding;  // ranks from the top, "-" for a void
  int hcp, distribution, quickTricks, playingTricks, stopper;
};

class SuitFigures : public testing::TestWithParam<SuitCase> {};

TEST_P(SuitFigures, MatchTheTables) {
  const SuitCase& c = GetParam();
  // A void becomes an empty string, so the parsed text is just the three dots. These hands hold
  // fewer than thirteen cards, and Hand expects the parser to accept that.
  const std::string spades = c.holding[0] == '-' ? "" : c.holding;
  // The other cards do not matter to the spade figures.
  const HandEvaluation ev = EvaluateStandaloneHand(Hand(spades + "..."));
  EXPECT_EQ(ev.hcp[kSpades], c.hcp);
  EXPECT_EQ(ev.distribution[kSpades], c.distribution);
  EXPECT_EQ(ev.quickTricks[kSpades], c.quickTricks);
  EXPECT_EQ(ev.playingTricks[kSpades], c.playingTricks);
  EXPECT_EQ(ev.stopper[kSpades], c.stopper);
}

// The rows sit where a figure changes. A bare king has no trick or stopper, while K3 has half a
// trick and a stopper of 2. Q3 still earns a distribution point, but J3 does not. KQT9 separates
// the two trick counts, 2 quick against 4 playing. Thirteen spades reach 26 half tricks, one full
// trick for each card, though quick tricks stay at 6.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, SuitFigures,
    testing::Values(SuitCase{"-", 0, 3, 0, 0, 0}, SuitCase{"A", 4, 2, 2, 2, 1},
                    SuitCase{"K", 3, 1, 0, 0, 0}, SuitCase{"J", 1, 1, 0, 0, 0},
                    SuitCase{"J3", 1, 0, 0, 0, 0}, SuitCase{"Q3", 2, 1, 0, 0, 1},
                    SuitCase{"K3", 3, 1, 1, 1, 2}, SuitCase{"AK3", 7, 0, 4, 4, 3},
                    SuitCase{"AKQ", 9, 0, 6, 6, 3}, SuitCase{"AJT", 5, 0, 2, 2, 3},
                    SuitCase{"KQT9", 5, 0, 2, 4, 3}, SuitCase{"5432", 0, 0, 0, 0, 1},
                    SuitCase{"AKQJT98765432", 10, 0, 6, 26, 3}));

TEST(HandEvaluation, LongestSuitAndLongerMajorTiesGoToTheHigherSuit) {
  const HandEvaluation majors = EvaluateStandaloneHand(Hand("AK32.QJ32.K32.32"));
  EXPECT_EQ(majors.longerMajor, kSpades);
  EXPECT_EQ(majors.longerMajorLength, 4);
  const HandEvaluation four = EvaluateStandaloneHand(Hand("2.KJ32.K432.AQ32"));
  // Hearts, diamonds and clubs all have four cards, so hearts win as the highest of the three, not
  // as a major preferred by rule. The minors hand below shows the same order with diamonds over
  // clubs.
  EXPECT_EQ(four.longestSuit, kHearts);
  EXPECT_EQ(four.shortestSuit, kSpades);
  EXPECT_EQ(four.longerMajor, kHearts);
  const HandEvaluation minors = EvaluateStandaloneHand(Hand("K32.32.AK32.Q432"));
  EXPECT_EQ(minors.longestSuit, kDiamonds);
  EXPECT_EQ(minors.shortestSuit, kHearts);
}

TEST(HandEvaluation, AggressivenessMovesOnlyTheTotals) {
  const CardSet hand = Hand("AKQ2.KJ3.Q54.876");
  const HandEvaluation plain = EvaluateStandaloneHand(hand);
  // The braces give seat, auction, inference and aggressiveness. Null pointers for the middle two
  // mean there is no auction to read.
  const HandEvaluation bold = EvaluateHandWith(hand, {kSouth, nullptr, nullptr, 2});
  // The adjustment enters once: 15 becomes 17 in both totals, not 19 in the second. The per-suit
  // points stay as they were, so with a nonzero setting they no longer add up to hcpTotal.
  EXPECT_EQ(bold.hcpTotal, plain.hcpTotal + 2);
  EXPECT_EQ(bold.totalPoints, plain.totalPoints + 2);
  EXPECT_EQ(bold.hcp, plain.hcp);
  EXPECT_EQ(MakeHandEvaluationReport(bold).values[4], 17);
}

// North opened one heart showing five; East passed; South holds the hand given.
struct PartnerOpenedHearts {
  Auction auction;
  AuctionInference inference;
  PartnerOpenedHearts() {
    auction.reset(kNorth);
    auction.append(Call::Bid(1, kHearts));
    auction.append(Call::Pass());
    // Calls are indexed by their place in the auction, hands by seat. Both are set directly here,
    // so these tests do not depend on how the inference code reads a one-heart opening.
    inference.calls[0] = CallInfo{kMeaningNaturalOpening, kHearts, 0, 0};
    inference.hands[kNorth].suitMin[kHearts] = 5;
  }
  HandEvaluation evaluate(const CardSet& hand) const {
    // Passes pointers to this object's own members, so the object must live through the call.
    return EvaluateHandWith(hand, {kSouth, &auction, &inference, 0});
  }
};

TEST(BiddingPoints, NineCardFitIsCappedAtOneBeyondEight) {
  const PartnerOpenedHearts auction;
  // Four hearts with a club void: the void would add 2, the nine-card fit allows only 1.
  const HandEvaluation ev = auction.evaluate(Hand("K432.Q432.65432."));
  // Four hearts and partner's five make nine, one beyond eight, so the cap is 1. The point is
  // booked under hearts, index 2, not under the void suit.
  EXPECT_EQ(ev.biddingPoints, (std::array<int, 4>{0, 0, 1, 0}));
  EXPECT_EQ(ev.biddingPointsTotal, 1);
  EXPECT_EQ(ev.totalPoints, ev.hcpTotal + ev.distributionTotal + 1);
}

TEST(BiddingPoints, WithoutANineCardFitThereAreNone) {
  const PartnerOpenedHearts auction;
  // With partner's five hearts these hands reach eight, six and seven cards. The singletons and
  // the strong spades must add nothing, since South's own unsupported suits are no fit.
  for (const char* text : {"K432.Q43.65432.2", "AKQ32.2.65432.32", "AQ32.K2.Q5432.32"}) {
    const HandEvaluation ev = auction.evaluate(Hand(text));
    EXPECT_EQ(ev.biddingPointsTotal, 0) << text;
    EXPECT_EQ(ev.totalPoints, ev.hcpTotal + ev.distributionTotal) << text;
  }
}

TEST(BiddingPoints, OwnSuitSupportedByPartnerCountsTheExtraLength) {
  // South opened one spade, North raised showing four: six spades make a ten-card fit.
  Auction auction;
  auction.reset(kSouth);
  auction.append(Call::Bid(1, kSpades));
  auction.append(Call::Pass());
  auction.append(Call::Bid(2, kSpades));
  auction.append(Call::Pass());
  AuctionInference inference;
  inference.calls[0] = CallInfo{kMeaningNaturalOpening, kSpades, 0, 0};
  inference.calls[2] = CallInfo{kMeaningRaise, kSpades, 0, 0};
  // This shown length is what makes the fit: 6 + 4 = 10 cards, two beyond eight, hence 2 points
  // below.
  inference.hands[kNorth].suitMin[kSpades] = 4;
  const HandEvaluation ev =
      EvaluateHandWith(Hand("AQ6532.K2.Q52.32"), {kSouth, &auction, &inference, 0});
  EXPECT_EQ(ev.biddingPoints[kSpades], 2);
  EXPECT_EQ(ev.biddingPointsTotal, 2);
}

TEST(BiddingPoints, NoAuctionMeansNoneForOrdinaryHands) {
  EXPECT_EQ(EvaluateStandaloneHand(Hand("AKQ32.KQJ2.32.32")).biddingPointsTotal, 0);
  // Nine spades in one hand still give no bidding points when there is no auction.
  EXPECT_EQ(EvaluateStandaloneHand(Hand("AKQJ98765.2.32.2")).biddingPointsTotal, 0);
}

TEST(HandEvaluation, EngineEvaluationUsesTheSeatsSideAndEmptyRecords) {
  BiddingInput input;
  input.auction.reset(kNorth);
  input.auction.append(Call::Pass());  // East to act
  // Index 1 is the East-West side, and East is to act, so the total drops from 15 to 13. Reading
  // the wrong side's setting would leave 15.
  input.settings.side[1].aggressiveness = -2;
  input.hand = Hand("AKQ2.KJ3.Q54.876");
  BiddingState state = MakeBiddingState(input);
  state.inference.hands[kWest].suitMin[kSpades] = 9;  // stale: the replay resets it
  EvaluateHand(state, input.hand);
  EXPECT_EQ(state.evaluation.hcpTotal, 13);
  EXPECT_EQ(state.inference.hands[kWest], InferredHand{});  // West has not called
  const HandEvaluationReport report = GetHandEvaluationReport(state);
  // The report is a flat list read by position. It opens with the four suits' points, clubs to
  // spades, followed by their total, so a change in order breaks its readers.
  EXPECT_EQ(report.values[0], 0);
  EXPECT_EQ(report.values[3], 9);
  EXPECT_EQ(report.values[4], 13);
  EXPECT_EQ(report.values[19], 7);  // quick-trick total
  EXPECT_EQ(report.values[25], 13);
}

TEST(PlayingTricks, TableLookupAndDamagedInput) {
  // The mask has the ace at bit 12 and the two at bit 0, so 0xE80 is K, Q, J and 9.
  EXPECT_EQ(PlayingTricksInSuit(0xE80, 4), 5);  // KQJ9
  // A mask without an entry of its own takes the value of the nearest entry below it among
  // holdings of the same length.
  EXPECT_EQ(PlayingTricksInSuit(0xE7F, 4), 4);  // just below KQJ9: KQT9's value
  EXPECT_EQ(PlayingTricksInSuit(0x1FFF, 13), 26);
  EXPECT_EQ(PlayingTricksInSuit(0x0, 0), 0);
  // A mask with fewer cards than its length stays in its own group.
  EXPECT_EQ(PlayingTricksInSuit(0x1, 5), 2);
  // Lengths outside 0 to 13 are clamped: -3 gives the void's 0 and 40 gives the thirteen-card 26.
  EXPECT_EQ(PlayingTricksInSuit(0x1000, -3), 0);
  EXPECT_EQ(PlayingTricksInSuit(0x1FFF, 40), 26);
}

TEST(HalfTrickText, AsTheDialogShowsIt) {
  EXPECT_EQ(HalfTrickText(0), "0");
  EXPECT_EQ(HalfTrickText(1), "1/2");
  EXPECT_EQ(HalfTrickText(3), "1 1/2");
  EXPECT_EQ(HalfTrickText(4), "2");
  // 13 halves are six whole tricks and one half. A zero whole part is left out, as in "1/2",
  // except when the entire count is zero.
  EXPECT_EQ(HalfTrickText(13), "6 1/2");
}

TEST(DealStrength, TotalPointsOrTheTrickCount) {
  // The larger of the two measures wins. The division drops the remainder: 21 / 2 is 10, less 4 is
  // 6, so the 15 points stand. In the second hand 35 beats 10 + 9 + 4 = 23.
  EXPECT_EQ(DealStrength(Hand("AKQ2.KJ3.Q54.876")), 15);  // 3 * 7 / 2 - 4 = 6
  // Thirteen spades: 10 HCP, 9 for the voids, 4 for the length; 3 * 26 / 2 - 4 = 35.
  EXPECT_EQ(DealStrength(Hand("AKQJT98765432...")), 35);
}

}  // namespace
}  // namespace vexor
