// The two opening flowcharts: every branch reached by a hand built for it.

#include <gtest/gtest.h>

#include "bidding/flowcharts/flowcharts.hpp"
#include "chart_situation.hpp"

namespace vexor::charts {
namespace {

// Tests opening bids in two systems from both directions: the call a hand leads to, and what a
// call tells the table. Rows of OpeningCase are walked through a flowchart by WalkText and put to
// the driver through ChosenText, and both must give the expected call. The coverage tests trace
// the same rows again and fail if a branch of the chart stays untaken. The OpeningReading tests
// leave the hand empty and check the ranges read from the auction. kConvSystem2 in the conventions
// list moves a situation from the standard chart to the Acol one.
struct OpeningCase {
  const char* why;
  // Filled in the order hand, calls, conventions, dealer, vulnerability, lowest HCP for 1NT; a row
  // stops where the defaults suit it. Hands list spades, hearts, diamonds, clubs, with nothing
  // after the last dot for a void in clubs. The last number is the bottom of a three-point range:
  // 15 means 15-17, and leaving it out gives 16-18.
  Situation situation;
  const char* call;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of OpeningCase. Without it a failing row would be printed as raw bytes instead of its
// description.
void PrintTo(const OpeningCase& c, std::ostream* os) { *os << c.why; }

// Strong twos are what a row gets when this is not listed: AKQJ32.AK3.A2.32 opens 2S with an empty
// list and 2C with weak twos, because 2S then promises a weak hand.
constexpr auto kWeakTwos = kConvWeakTwo;
constexpr auto kFlannery = kConvFlannery;

// First seat unless the auction says otherwise: "P P" is third seat, "P P P" fourth.
const OpeningCase kOpeningCases[] = {
    {"15 balanced opens 1NT with the range 15-17",
     {"AQ32.KJ3.Q54.K76", "", {}, kNorth, kVulNone, 15},
     "1N"},
    {"15 balanced is no 1NT with the range 16-18: one of a minor", {"AQ32.KJ3.Q54.K76"}, "1C"},
    {"12-14 range takes 13", {"A32.KJ3.Q54.K765", "", {}, kNorth, kVulNone, 12}, "1N"},
    {"Flannery: five hearts, four spades, 12", {"AQ32.KQJ32.32.32", "", {kFlannery}}, "2D"},
    {"without Flannery the same hand opens its five-card major", {"AQ32.KQJ32.32.32"}, "1H"},
    {"strong six-card suit, 23 points, strong twos", {"AKQJ32.AK3.A2.32"}, "2S"},
    {"the same with weak twos: two clubs", {"AKQJ32.AK3.A2.32", "", {kWeakTwos}}, "2C"},
    {"4-4-4-1 with a singleton ace and 27", {"AKQ2.AKJ2.KQJ2.A"}, "3N"},
    {"4-4-4-1, small singleton club: two diamonds", {"AKQ2.AKJ2.KQJ2.2"}, "2D"},
    {"4-4-4-1, small singleton diamond: two clubs", {"AKQ2.AKJ2.2.KQJ2"}, "2C"},
    {"4-4-4-1 with weak twos: two clubs", {"AKQ2.AKJ2.KQJ2.2", "", {kWeakTwos}}, "2C"},
    {"4-4-3-2 with 26 goes by the balanced test", {"AKQ2.AKJ2.KQ2.A2"}, "3N"},
    {"22 balanced: two notrump", {"AKQ2.KQ2.AJ2.K32"}, "2N"},
    {"23 balanced with weak twos: two clubs", {"AKQ2.KQ2.AQ2.K32", "", {kWeakTwos}}, "2C"},
    {"21 balanced with weak twos: two notrump", {"AKQ2.KQ2.AJ2.Q32", "", {kWeakTwos}}, "2N"},
    {"21 balanced without weak twos: one of the better minor", {"AKQ2.KQ2.AJ2.Q32"}, "1D"},
    {"five-five majors, minimum: one spade", {"AQ432.KQ432.2.32"}, "1S"},
    {"six hearts and five spades, 17: the longer major", {"AQ432.AQ5432.2."}, "1H"},
    {"five diamonds, three clubs", {"A32.K2.KQ432.Q32"}, "1D"},
    {"five clubs, four diamonds, a short major, minimum: one diamond", {"A32.2.KQ32.KJ432"}, "1D"},
    {"five clubs, three diamonds", {"A32.K2.K32.KJ432"}, "1C"},
    {"four-four minors: one diamond", {"A32.K2.KQ32.Q432"}, "1D"},
    {"three-three minors, stronger clubs", {"AQ32.KJ3.Q54.K76"}, "1C"},
    {"three-three minors, stronger diamonds", {"AQ32.KJ3.K76.Q54"}, "1D"},
    {"fourth seat, eleven hearts: game on tricks", {"2.QJT98765432.2.", "P P P"}, "4H"},
    {"fourth seat, seven spades without the tricks: pass", {"KQJT987.32.32.32", "P P P"}, "P"},
    {"seven spades, 9 HCP, six tricks, equal vulnerability: four", {"KQJ9876.K2.32.32"}, "4S"},
    {"the same vulnerable against not: three", {"KQJ9876.K2.32.32", "", {}, kNorth, kVulNS}, "3S"},
    {"seven small spades vulnerable against not: pass",
     {"9876543.32.32.32", "", {}, kNorth, kVulNS},
     "P"},
    {"seven small spades at equal vulnerability: three", {"9876543.32.32.32"}, "3S"},
    {"solid seven diamonds, eight tricks: five of the minor", {"2.32.AKQ5432.432"}, "5D"},
    {"solid seven hearts: four of the major", {"432.AKQ5432.32.2"}, "4H"},
    {"six spades with weak twos", {"KQJ987.32.432.32", "", {kWeakTwos}}, "2S"},
    {"six spades without weak twos: pass", {"KQJ987.32.432.32"}, "P"},
    {"six diamonds, weak twos and Flannery: no weak two in diamonds",
     {"32.432.KQJ987.32", "", {kWeakTwos, kFlannery}},
     "P"},
    {"six diamonds, weak twos without Flannery", {"32.432.KQJ987.32", "", {kWeakTwos}}, "2D"},
    {"fourth-seat weak two needs 9 HCP", {"32.KQJ987.A32.32", "P P P", {kWeakTwos}}, "2H"},
    {"fourth-seat weak two with 6 HCP passes", {"32.KQJ987.432.32", "P P P", {kWeakTwos}}, "P"},
    {"third-seat weak two on any six", {"32.QJ9876.432.K2", "P P", {kWeakTwos}}, "2H"},
    {"an outside ace and king: no first-seat weak two", {"K32.QJT987.A2.32", "", {kWeakTwos}}, "P"},
    {"a four-card spade suit beside: no weak two", {"Q432.KQJ987.2.32", "", {kWeakTwos}}, "P"},
    {"under 5 HCP: no weak two", {"32.JT9876.432.32", "", {kWeakTwos}}, "P"},
    {"third seat opens light with a five-card major", {"32.AQJ32.K32.432", "P P"}, "1H"},
    {"the same hand in first seat passes", {"32.AQJ32.K32.432"}, "P"},
    {"fourth seat: 11 HCP with five spades opens", {"AQ432.K32.Q32.32", "P P P"}, "1S"},
    {"fourth seat: five hearts and four spades, 11 HCP, passes",
     {"KJ32.KJ432.Q3.J2", "P P P"},
     "P"},
    {"quick tricks and 12 HCP open", {"AK32.AJ32.432.32"}, "1D"},
};

class OpeningBranches : public testing::TestWithParam<OpeningCase> {};

// The first check walks the named chart, the second lets the driver pick one. If only the second
// fails, look at how the chart is chosen rather than at its branches. Both are EXPECT, so one
// failure does not hide the other.
TEST_P(OpeningBranches, ReachTheirCall) {
  const OpeningCase& c = GetParam();
  EXPECT_EQ(WalkText(kOpeningFlowchart, c.situation), c.call) << c.situation.hand;
  // Before anyone has opened the driver has nothing to add: its call is the flowchart's.
  EXPECT_EQ(ChosenText(c.situation), c.call) << c.situation.hand;
}

// Tests are numbered by row, so inserting a row shifts the numbers after it; the printed
// description is the steadier way to find a case.
INSTANTIATE_TEST_SUITE_P(Opening, OpeningBranches, testing::ValuesIn(kOpeningCases));

// Rows leave the conventions empty because the test fills in the system. Vulnerability is judged
// differently from the standard table: KQJ9876.K2.32.32 opens 3S here at equal vulnerability, 4S
// when only the opponents are vulnerable, and passes when only its own side is. The standard rows
// give 4S at equal and 3S when only its own side is vulnerable.
const OpeningCase kAcolCases[] = {
    {"weak notrump 12-14 with stoppers", {"AQ32.K32.Q32.K32"}, "1N"},
    {"20-22 balanced: two notrump", {"AKQ2.KQ2.AJ2.Q32"}, "2N"},
    {"gambling three notrump", {"32.32.32.AKQ5432"}, "3N"},
    {"26 balanced: two clubs", {"AKQ2.AKJ2.KQ2.A2"}, "2C"},
    {"solid six spades, eight tricks: strong two", {"AKQJ32.AK3.32.32"}, "2S"},
    {"five hearts: one heart", {"AK32.K5432.Q2.32"}, "1H"},
    {"4-4 majors: one spade", {"AK32.KQ32.32.432"}, "1S"},
    {"4-4-4-1 with a singleton spade: one heart", {"2.AK32.K432.Q432"}, "1H"},
    {"4-4-4-1 with a singleton club: one heart", {"AK32.K432.Q432.2"}, "1H"},
    {"4-4-4-1 with a singleton diamond: one club", {"AK32.K432.2.Q432"}, "1C"},
    {"4-4 minors, no four-card major: one diamond", {"32.432.AKJ2.KQ32"}, "1D"},
    {"five-five majors: one spade", {"AQ432.KQ432.2.32"}, "1S"},
    {"fourth seat, eleven hearts", {"2.QJT98765432.2.", "P P P"}, "4H"},
    {"seven spades, equal vulnerability: three", {"KQJ9876.K2.32.32"}, "3S"},
    {"seven spades, only the opponents vulnerable: four",
     {"KQJ9876.K2.32.32", "", {}, kNorth, kVulEW},
     "4S"},
    {"seven spades, only we vulnerable: pass", {"KQJ9876.K2.32.32", "", {}, kNorth, kVulNS}, "P"},
    {"nothing: pass", {"K32.Q32.J432.432"}, "P"},
    {"six spades, weak: Acol has no weak two", {"KQJ987.32.432.32"}, "P"},
};

class AcolOpeningBranches : public testing::TestWithParam<OpeningCase> {};

TEST_P(AcolOpeningBranches, ReachTheirCall) {
  const OpeningCase& c = GetParam();
  // The row is const, so the system is set on a copy. The assignment replaces the whole list, so a
  // convention written into a row of kAcolCases would be lost here.
  Situation acol = c.situation;
  acol.conventions = {kConvSystem2};
  EXPECT_EQ(WalkText(kAcolOpeningFlowchart, acol), c.call) << c.situation.hand;
  EXPECT_EQ(ChosenText(acol), c.call) << c.situation.hand;
}

INSTANTIATE_TEST_SUITE_P(Acol, AcolOpeningBranches, testing::ValuesIn(kAcolCases));

// A leading pass does not count as an opening, so with "P" one chart must apply and the other must
// not, depending on the system. After 1H neither may apply, whichever system is played.
TEST(OpeningCharts, ExactlyOneAppliesBeforeTheOpeningBySystem) {
  const Situation standard{"AQ32.KJ3.Q54.K76", "P"};
  const Situation acol{"AQ32.KJ3.Q54.K76", "P", {kConvSystem2}};
  EXPECT_TRUE(kOpeningFlowchart.appliesNow(StateOf(standard)));
  EXPECT_FALSE(kAcolOpeningFlowchart.appliesNow(StateOf(standard)));
  EXPECT_FALSE(kOpeningFlowchart.appliesNow(StateOf(acol)));
  EXPECT_TRUE(kAcolOpeningFlowchart.appliesNow(StateOf(acol)));
  const Situation opened{"AQ32.KJ3.Q54.K76", "1H"};
  EXPECT_FALSE(kOpeningFlowchart.appliesNow(StateOf(opened)));
  EXPECT_FALSE(
      kAcolOpeningFlowchart.appliesNow(StateOf({"AQ32.KJ3.Q54.K76", "1H", {kConvSystem2}})));
}

TEST(OpeningCharts, TheDriverOpensWithTheSidesSystem) {
  // The hand has 14 HCP: inside the Acol notrump of 12-14, but short of the default 16-18. The
  // standard system therefore falls back on a minor, and with three cards in each the king makes
  // clubs the better one.
  EXPECT_EQ(ChosenText({"AQ32.K32.Q32.K32", "", {kConvSystem2}}), "1N");
  EXPECT_EQ(ChosenText({"AQ32.K32.Q32.K32"}), "1C");
  EXPECT_EQ(ChosenText({"AQ32.KQJ32.32.32", "P", {kFlannery}}), "2D");
}

// What an opening shows, as the reading of the auction states it.
TEST(OpeningReading, NaturalOpeningsShowTheirRanges) {
  // The hand is empty, so the ranges can come only from the auction. LastReading returns the
  // reading of the final call in the text.
  const InterpretedCall one = LastReading({"", "1H"});
  EXPECT_EQ(one.flowchart, &kOpeningFlowchart);
  EXPECT_EQ(one.info.meaning, kMeaningNaturalOpening);
  EXPECT_EQ(one.info.suit, kHearts);
  EXPECT_EQ(one.shown.hcpMin, 12);
  EXPECT_EQ(one.shown.hcpMax, 21);
  EXPECT_EQ(one.shown.tpMin, 13);
  EXPECT_EQ(one.shown.suitMin[kHearts], 5);

  // Two passes make this a third-seat opening, where the minimum drops from 12 to 10 HCP and from
  // 13 to 11 total points. That matches 32.AQJ32.K32.432 in the table, whose 10 HCP open 1H in
  // third seat and pass in first.
  const InterpretedCall third = LastReading({"", "P P 1S"});
  EXPECT_EQ(third.shown.hcpMin, 10);
  EXPECT_EQ(third.shown.tpMin, 11);

  const InterpretedCall nt = LastReading({"", "1N", {}, kNorth, kVulNone, 14});
  EXPECT_EQ(nt.shown.hcpMin, 14);
  EXPECT_EQ(nt.shown.hcpMax, 16);
  // The outer parentheses are needed: the preprocessor would otherwise split the macro arguments
  // at the commas inside the braces.
  EXPECT_EQ(nt.shown.suitMin, (std::array<std::int32_t, 4>{2, 2, 2, 2}));
  EXPECT_EQ(nt.shown.suitMax, (std::array<std::int32_t, 4>{4, 4, 4, 4}));

  // The HCP limit of 11 lies just under the 12 an opening of one shows, but the total-point ranges
  // meet at 13. A hand with 13 total points can fall on either side.
  const InterpretedCall pass = LastReading({"", "P"});
  EXPECT_EQ(pass.info.meaning, kMeaningNone);
  EXPECT_EQ(pass.shown.tpMax, 13);
  EXPECT_EQ(pass.shown.hcpMax, 11);
}

TEST(OpeningReading, TwoLevelOpeningsBySystem) {
  const InterpretedCall weak = LastReading({"", "P P P 2S", {kWeakTwos}});
  EXPECT_EQ(weak.shown.hcpMin, 9);  // fourth seat
  EXPECT_EQ(weak.shown.tpMin, 11);
  EXPECT_EQ(weak.shown.tpMax, 15);
  EXPECT_EQ(weak.shown.suitMin[kSpades], 6);
  EXPECT_EQ(weak.info.gameForcing, 0);

  const InterpretedCall strong = LastReading({"", "2S"});
  EXPECT_EQ(strong.shown.ptMin, 16);
  EXPECT_EQ(strong.shown.tpMin, 21);
  EXPECT_EQ(strong.info.forcing, 1);
  EXPECT_EQ(strong.info.gameForcing, 1);

  // With weak twos 2C is the strong opening and says nothing about clubs, hence no suit.
  // AKQJ32.AK3.A2.32 opens it with a spade suit.
  const InterpretedCall clubs = LastReading({"", "2C", {kWeakTwos}});
  EXPECT_EQ(clubs.info.suit, kInfoNoSuit);
  EXPECT_EQ(clubs.info.gameForcing, 1);

  // Both conventions lay claim to 2D, and Flannery must win. Equal minimum and maximum pin the
  // shape to exactly five hearts and four spades.
  const InterpretedCall flannery = LastReading({"", "2D", {kFlannery, kWeakTwos}});
  EXPECT_EQ(flannery.info.meaning, kMeaningFlannery);
  EXPECT_EQ(flannery.shown.suitMin[kHearts], 5);
  EXPECT_EQ(flannery.shown.suitMax[kHearts], 5);
  EXPECT_EQ(flannery.shown.suitMin[kSpades], 4);
  EXPECT_EQ(flannery.shown.suitMax[kSpades], 4);
}

// The 3H minimum rises in steps of two: 10 with only the opponents vulnerable, 12 at equal
// vulnerability, 14 with only the opener's side vulnerable. In fourth seat it is 18. These are not
// whole tricks, since the 24 for 6S is more than the 13 a hand can take.
TEST(OpeningReading, PreemptsNeedMoreTricksVulnerable) {
  EXPECT_EQ(LastReading({"", "3H", {}, kNorth, kVulNS}).shown.ptMin, 14);
  EXPECT_EQ(LastReading({"", "3H", {}, kNorth, kVulEW}).shown.ptMin, 10);
  EXPECT_EQ(LastReading({"", "3H"}).shown.ptMin, 12);
  EXPECT_EQ(LastReading({"", "P P P 3H"}).shown.ptMin, 18);
  EXPECT_EQ(LastReading({"", "4S", {}, kNorth, kVulNS}).shown.tpMin, 13);
  EXPECT_EQ(LastReading({"", "4N"}).info.meaning, kMeaningBlackwood);
  EXPECT_EQ(LastReading({"", "6S"}).shown.ptMin, 24);
}

TEST(OpeningReading, AcolOpenings) {
  // No notrump range is given, yet 12-14 comes out where the standard system would use 16-18: the
  // range follows the system here.
  const InterpretedCall nt = LastReading({"", "1N", {kConvSystem2}});
  EXPECT_EQ(nt.flowchart, &kAcolOpeningFlowchart);
  EXPECT_EQ(nt.shown.hcpMin, 12);
  EXPECT_EQ(nt.shown.hcpMax, 14);
  EXPECT_EQ(LastReading({"", "1D", {kConvSystem2}}).shown.suitMin[kDiamonds], 4);
  const InterpretedCall two = LastReading({"", "2C", {kConvSystem2}});
  EXPECT_EQ(two.info.suit, kInfoNoSuit);
  EXPECT_EQ(two.shown.tpMin, 23);
  EXPECT_EQ(LastReading({"", "3N", {kConvSystem2}}).shown.hcpMax, 19);
  EXPECT_EQ(LastReading({"", "3S", {kConvSystem2}}).shown.tpMin, 7);
  EXPECT_EQ(LastReading({"", "P P P 3S", {kConvSystem2}}).shown.tpMin, 13);
}

// Starts from one zero per node and merges the trace of each row. Comparing with an empty list,
// rather than testing for emptiness, makes a failure print the branches that were missed. A new
// branch in the chart needs a row of its own, and deleting a row that alone reaches a branch fails
// here even when the remaining rows pass.
TEST(OpeningCoverage, TheCaseTableTakesEveryBranch) {
  BranchTrace all{std::vector<int>(kOpeningFlowchart.nodes.size(), 0)};
  for (const auto& c : kOpeningCases) all.add(TraceWalk(kOpeningFlowchart, c.situation));
  EXPECT_EQ(all.missing(kOpeningFlowchart), std::vector<std::string>{});
}

TEST(AcolOpeningCoverage, TheCaseTableTakesEveryBranch) {
  BranchTrace all{std::vector<int>(kAcolOpeningFlowchart.nodes.size(), 0)};
  // The chart is passed by name, so the rows are walked as the table states them, with an empty
  // conventions list.
  for (const auto& c : kAcolCases) all.add(TraceWalk(kAcolOpeningFlowchart, c.situation));
  EXPECT_EQ(all.missing(kAcolOpeningFlowchart), std::vector<std::string>{});
}

}  // namespace
}  // namespace vexor::charts
