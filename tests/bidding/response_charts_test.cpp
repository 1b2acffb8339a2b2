// Responses to a suit opening and the bidding after a forcing one notrump: every branch
// reached by a hand built for it, what the responses show, and the shared helpers that keep
// computed bids from turning into other calls.

#include <gtest/gtest.h>

#include "bidding/flowcharts/flowcharts.hpp"
#include "bidding/flowcharts/helpers.hpp"
#include "chart_situation.hpp"

namespace vexor::charts {
namespace {

// One row of a test table. The hand lists spades, hearts, diamonds and clubs, separated by dots,
// with nothing between the dots for a void. After the hand and the calls so far, a situation may
// name the conventions in force, then the dealer and the vulnerability.
struct ResponseCase {
  const char* why;
  Situation situation;
  // The expected call in the notation of the auctions: P, X, XX, or a level and a strain letter.
  // It is a plain char pointer, so the tests wrap it in a string_view when they compare it with a
  // literal; == on two pointers would compare addresses.
  const char* call;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ResponseCase. Without it a failing row would be printed as raw bytes instead of its description.
void PrintTo(const ResponseCase& c, std::ostream* os) { *os << c.why; }

constexpr auto kSplinters = kConvSplinters;
constexpr auto kLimit = kConvLimitRaises;
constexpr auto kNegative = kConvNegativeDouble;
constexpr auto kForcingNT = kConvForceNT;
constexpr auto kWeakTwos = kConvWeakTwo;
constexpr auto kWjs = kConvWjs;
// The two system flags go in the same list as the single conventions. A situation that names
// neither is expected to follow Standard American.
constexpr auto kAcol = kConvSystem2;
constexpr auto kTwoOverOne = kConvSystem1;

// North opens (dealer North), so "1H P" has South to act; "P P 1H P" has North to act as a
// passed hand.
const ResponseCase kRespSuitCases[] = {
    {"splinter: 14 TP, four spades, a singleton club",
     {"K432.A432.KQ32.2", "1S P", {kSplinters}},
     "4C"},
    {"without Splinters the same hand raises to three", {"K432.A432.KQ32.2", "1S P"}, "3S"},
    {"with Limit Raises it is the forcing two notrump",
     {"K432.A432.KQ32.2", "1S P", {kLimit}},
     "2N"},
    {"pre-emptive jump in a seven-card suit", {"32.2.QJT9876.432", "1C P"}, "3D"},
    {"pre-emptive jump with six tricks: four", {"32.2.KQJ9876.432", "1C P"}, "4D"},
    {"weak jump shift", {"KJ9876.432.2.432", "1D P", {kWjs}}, "2S"},
    {"five points and five spades", {"K5432.432.32.J32", "1D P"}, "1S"},
    {"four points: pass", {"Q5432.432.32.J32", "1D P"}, "P"},
    {"Acol strong two, a solid suit of your own", {"32.AKQ765.432.32", "2S P", {kAcol}}, "4H"},
    {"Acol strong two, nothing: two notrump", {"432.5432.5432.32", "2S P", {kAcol}}, "2N"},
    {"strong two, positive with five diamonds", {"A32.K2.K5432.432", "2H P"}, "3D"},
    {"strong two, positive with three trumps", {"A32.K32.K542.432", "2H P"}, "3H"},
    {"strong two, positive balanced: three notrump", {"A32.K2.K432.5432", "2H P"}, "3N"},
    {"strong two, negative", {"432.32.5432.5432", "2H P"}, "2N"},
    {"two clubs, one quick trick: two diamonds", {"Q32.K32.J432.432", "2C P", {kWeakTwos}}, "2D"},
    {"two clubs, positive with five hearts", {"A32.KQ432.32.432", "2C P", {kWeakTwos}}, "2H"},
    {"two clubs, positive with six diamonds", {"A2.32.KQ5432.432", "2C P", {kWeakTwos}}, "3D"},
    {"two clubs, balanced positive", {"A32.K32.K432.432", "2C P", {kWeakTwos}}, "2N"},
    {"two clubs, unbalanced positive without a long suit",
     {"A432.K432.K432.2", "2C P", {kWeakTwos}},
     "2D"},
    {"weak two, slam values: ask for aces", {"AK2.A432.AKQ2.K2", "2H P", {kWeakTwos}}, "4N"},
    {"weak two, 17 TP with the queen doubleton: game",
     {"AK32.Q2.AK32.432", "2H P", {kWeakTwos}},
     "4H"},
    {"weak two, a five-card spade suit", {"AKJ32.32.AK2.432", "2H P", {kWeakTwos}}, "2S"},
    {"weak two, overcalled at three spades: the cheapest heart bid",
     {"A32.Q32.AK32.432", "2H 3S", {kWeakTwos}},
     "4H"},
    {"weak two, three-level raise", {"A32.Q32.KJ32.Q32", "2H P", {kWeakTwos}}, "3H"},
    {"weak two, five spades without support", {"AKJ32..KQ32.5432", "2H P", {kWeakTwos}}, "2S"},
    {"weak two, four trumps at favourable vulnerability",
     {"5432.5432.32.432", "2H P", {kWeakTwos}, kNorth, kVulEW},
     "4H"},
    {"weak two, four trumps at equal vulnerability: pass",
     {"5432.5432.32.432", "2H P", {kWeakTwos}},
     "P"},
    {"three-level opening, own solid spades", {"AKQJT987.A.A2.32", "3H P"}, "4S"},
    {"three-level opening raised to game on tricks", {"A432.Q32.AK32.32", "3H P"}, "4H"},
    {"three-level opening, nothing: pass", {"5432.32.5432.432", "3H P"}, "P"},
    {"four-level opening goes on to CONSTR1, which stays in game: pass",
     {"A432.Q32.AK32.32", "4H P"},
     "P"},
    {"doubled: redouble with 10 HCP", {"A32.32.KQ32.K432", "1H X"}, "XX"},
    {"doubled: three trumps, 7 TP: two", {"432.Q32.K432.Q32", "1H X"}, "2H"},
    {"doubled: four trumps, 11 TP: three", {"K32.Q432.K5432.2", "1H X"}, "3H"},
    {"doubled: minor with four trumps", {"432.432.K432.K32", "1D X"}, "2D"},
    {"doubled: a six-card suit below the opening", {"432.2.KJ8765.432", "1H X"}, "3D"},
    {"doubled: four spades above the opening", {"KJ32.2.5432.5432", "1H X"}, "1S"},
    {"doubled: balanced 8 HCP: one notrump", {"32.K432.Q432.K32", "1S X"}, "1N"},
    {"doubled: a good five-card suit", {"2.KQJ32.5432.432", "1S X"}, "2H"},
    {"doubled: a weak five-card suit: pass", {"2.K5432.Q432.432", "1S X"}, "P"},
    {"negative double of one spade with four hearts",
     {"32.KJ32.Q432.K32", "1C 1S", {kNegative}},
     "X"},
    {"negative double of two clubs", {"KJ32.32.KJ32.432", "1H 2C", {kNegative}}, "X"},
    {"too weak for a negative double", {"Q432.32.K432.432", "1H 2C", {kNegative}}, "P"},
    {"penalty double of one notrump", {"KJ32.432.AQ2.Q32", "1H 1N"}, "X"},
    {"overcall of one notrump, nothing to double: CONSTR1 raises partner's major",
     {"K432.432.K2.5432", "1H 1N"},
     "2H"},
    {"strong jump shift", {"AKQJ2.AK32.2.A32", "1D P"}, "2S"},
    {"Drury by a passed hand", {"K32.Q32.KJ32.Q32", "P P 1H P", {kConvDrury}}, "2C"},
    {"up the line: one heart over one club", {"KJ32.QJ32.432.32", "1C P"}, "1H"},
    {"four spades, three hearts: one spade, not the raise", {"QJ32.Q32.K432.32", "1H P"}, "1S"},
    {"four spades and five clubs over one heart: one spade", {"KJ32.2.32.KJ432", "1H P"}, "1S"},
    {"two-level new suit", {"32.KQJ32.A32.432", "1S P"}, "2H"},
    {"2/1 needs 12 HCP: one notrump", {"32.KQJ32.A32.432", "1S P", {kTwoOverOne}}, "1N"},
    {"two notrump, 15 balanced", {"KQ3.KJ3.Q32.A432", "1D P"}, "2N"},
    {"two notrump hand over a major with Limit Raises: the longer minor",
     {"32.KQ3.KJ32.AQ32", "1S P", {kLimit}},
     "2C"},
    {"three notrump, 17 with partner's five-card major doubleton",
     {"KQ3.Q2.KQ43.AJ32", "1H P"},
     "3N"},
    {"one notrump, 8 HCP", {"32.K432.Q432.K32", "1S P"}, "1N"},
    {"weak with four-card minor support", {"32.K32.Q432.J432", "1D P"}, "2D"},
    {"five points: pass", {"J32.32.Q32.Q5432", "1D P"}, "P"},
    {"five-card minor support, 13 TP: jump raise", {"32.A32.KQ432.K32", "1D P"}, "3D"},
    {"one notrump rather than a minor", {"Q32.32.QJ32.KQ32", "1D P"}, "1N"},
    {"minor-suit response", {"2.432.KQ32.KJ32", "1H P"}, "2C"},
    {"pre-emptive game raise", {"2.K432.K5432.Q32", "1H P"}, "4H"},
    {"simple raise", {"432.K32.Q432.K32", "1H P"}, "2H"},
    {"forcing one notrump", {"2.K432.Q5432.432", "1S P", {kForcingNT}}, "1N"},
    {"three-level overcall, too weak to double for penalty or to bid: pass",
     {"K432.K432.32.432", "1C 3D", {kNegative}},
     "P"},
    {"no four hearts for a negative double: two notrump with the spades stopped",
     {"KJ2.Q32.Q432.K32", "1C 1S", {kNegative}},
     "2N"},
    {"no negative double with three spades; one notrump is too low: pass",
     {"K32.32.KJ32.Q432", "1H 2C", {kNegative}},
     "P"},
    {"doubled: seven trumps and 13 TP: game", {".32.KJ98765.KQ32", "1D X"}, "4D"},
    {"doubled: five trumps and 12 TP: three", {"2.32.KJ987.KQ432", "1D X"}, "3D"},
    {"doubled: three small clubs, four diamonds", {"KJ32.Q32.5432.32", "1C X"}, "1D"},
    {"doubled: five diamonds, weak, no four-card major", {"432.Q32.KJ432.32", "1C X"}, "1D"},
};

// Choices inside the computed calls.
const ResponseCase kRespSuitChoices[] = {
    {"splinter in the first short suit above the opening",
     {"2.A432.KQ432.K32", "1H P", {kSplinters}},
     "3S"},
    {"five-five majors over one club: one spade", {"KQ432.AJ432.2.2", "1C P"}, "1S"},
    {"two five-card suits at the two level: the higher", {"2.KQ432.AQ432.32", "1S P"}, "2H"},
    {"the minor they overcalled is not bid: clubs instead", {"Q32.32.A32.KJ432", "1C 1D"}, "2C"},
    {"doubled, four trumps and 13 TP: game", {"KQ32.K5432..5432", "1H X"}, "4H"},
    {"Acol strong two, a five-card suit at the two level",
     {"K5432.32.A32.432", "2H P", {kAcol}},
     "2S"},
    {"Acol strong two, a five-card suit at the three level",
     {"32.K5432.A32.432", "2S P", {kAcol}},
     "3H"},
    {"Acol strong two, 11 balanced: three notrump", {"32.KQ3.Q432.A432", "2S P", {kAcol}}, "3N"},
};

// A fixture of its own lets this table be instantiated apart from the branch table. These rows
// vary the choice made inside a computed call, and they do not count towards the coverage test at
// the end.
class RespSuitChoices : public testing::TestWithParam<ResponseCase> {};

// Walks the flowchart alone; unlike the branch test below, it does not ask the driver for its
// choice.
TEST_P(RespSuitChoices, GiveTheirCall) {
  const ResponseCase& c = GetParam();
  EXPECT_EQ(WalkText(kRespSuitFlowchart, c.situation), c.call) << c.situation.hand;
}

INSTANTIATE_TEST_SUITE_P(RespSuit, RespSuitChoices, testing::ValuesIn(kRespSuitChoices));

// Runs the rows that the coverage test also walks, so this table has two duties: right calls here,
// and a complete set of branches there.
class RespSuitBranches : public testing::TestWithParam<ResponseCase> {};

// Checks a row twice: first the call that the flowchart reaches by itself, then the call chosen
// for the same situation by the driver. A difference between the two points to the choice of
// flowchart or to the driver's own rules rather than to the nodes.
TEST_P(RespSuitBranches, ReachTheirCall) {
  const ResponseCase& c = GetParam();
  EXPECT_EQ(WalkText(kRespSuitFlowchart, c.situation), c.call) << c.situation.hand;
  // The driver makes the flowchart's call; only after a pass may its own rules add one.
  if (std::string_view(c.call) != "P") {
    EXPECT_EQ(ChosenText(c.situation), c.call);
  }
}

INSTANTIATE_TEST_SUITE_P(RespSuit, RespSuitBranches, testing::ValuesIn(kRespSuitCases));

// The auction decides here. It must hold a natural suit opening by partner, and it must be this
// side's turn, with or without an overcall in between.
TEST(RespSuit, AppliesToTheFirstResponseToANaturalSuitOpening) {
  EXPECT_TRUE(kRespSuitFlowchart.appliesNow(StateOf({"", "1H P"})));
  EXPECT_TRUE(kRespSuitFlowchart.appliesNow(StateOf({"", "1H 2C"})));
  // A notrump opening is not a suit opening, so the responses in this flowchart do not fit it.
  EXPECT_FALSE(kRespSuitFlowchart.appliesNow(StateOf({"", "1N P"})));
  EXPECT_FALSE(kRespSuitFlowchart.appliesNow(StateOf({"", "1H"})));  // the opponent overcalls
  EXPECT_FALSE(kRespSuitFlowchart.appliesNow(StateOf({"", "P"})));
  // With Flannery in force two diamonds is no longer a natural opening, so its answers belong
  // elsewhere.
  EXPECT_FALSE(kRespSuitFlowchart.appliesNow(StateOf({"", "2D P", {kConvFlannery}})));
}

// Four calls before the turn make the opener act, six make the responder act, since North deals.
// The rows carry kForcingNT because the flowchart does not apply without it. In the first row
// AQ432.KQ32.Q32.2 has 6 + 5 + 2 = 13 high-card points, which the singleton club brings to the 15
// TP of its title.
const ResponseCase kForcingNotrumpCases[] = {
    {"opener, 5-4 majors after one spade, 15 TP: two hearts",
     {"AQ432.KQ32.Q32.2", "1S P 1N P", {kForcingNT}},
     "2H"},
    {"opener, six spades: rebid them", {"AQ5432.K32.Q32.2", "1S P 1N P", {kForcingNT}}, "2S"},
    {"opener, six spades and 17: the three level",
     {"AK5432.AK2.Q32.2", "1S P 1N P", {kForcingNT}},
     "3S"},
    {"opener, 17 balanced: two notrump", {"AQ432.KQ2.KJ2.Q2", "1S P 1N P", {kForcingNT}}, "2N"},
    {"opener, a minor", {"AQ432.K2.KJ32.32", "1S P 1N P", {kForcingNT}}, "2D"},
    {"opener after one heart, short minors: two hearts",
     {"KQ32.AQ432.32.32", "1H P 1N P", {kForcingNT}},
     "2H"},
    {"opener after one heart with four spades and 17: two spades",
     {"AQ32.AK432.K2.32", "1H P 1N P", {kForcingNT}},
     "2S"},
    {"opener, five-five majors after one spade with 22: four hearts",
     {"AKQ32.AQ432.K2.", "1S P 1N P", {kForcingNT}},
     "4H"},
    {"opener, four hearts after one spade with 20: three hearts",
     {"AKQ32.AQ32.K32.2", "1S P 1N P", {kForcingNT}},
     "3H"},
    {"opener, four spades after one heart with 20: three spades",
     {"AQ32.AKQ32.K32.2", "1H P 1N P", {kForcingNT}},
     "3S"},
    {"opener, seven spades and 19: four", {"AKQ5432.A2.K2.32", "1S P 1N P", {kForcingNT}}, "4S"},
    {"responder: six clubs after two diamonds",
     {"2.432.432.KJ5432", "1S P 1N P 2D P", {kForcingNT}},
     "3C"},
    {"responder: six diamonds after two clubs",
     {"2.432.KJ5432.432", "1S P 1N P 2C P", {kForcingNT}},
     "2D"},
    {"responder: five clubs and 8 TP raise the clubs",
     {"32.K32.432.KJ432", "1S P 1N P 2C P", {kForcingNT}},
     "3C"},
    {"responder: five clubs, 6 TP: pass",
     {"32.Q32.432.QJ432", "1S P 1N P 2C P", {kForcingNT}},
     "P"},
    {"responder: doubleton spade, preference",
     {"32.K432.Q432.K32", "1S P 1N P 2C P", {kForcingNT}},
     "2S"},
    {"responder: six hearts", {"2.KJ5432.Q32.432", "1S P 1N P 2C P", {kForcingNT}}, "2H"},
    {"responder: four cards in opener's minor: pass",
     {"2.K432.Q432.5432", "1S P 1N P 2C P", {kForcingNT}},
     "P"},
    {"responder after a two-heart rebid goes on to CONSTR1: preference to spades",
     {"32.K32.Q432.K432", "1S P 1N P 2H P", {kForcingNT}},
     "2S"},
    {"responder with 11 TP goes on to CONSTR1: two notrump",
     {"32.KQ32.A432.K32", "1S P 1N P 2C P", {kForcingNT}},
     "2N"},
};

// Kept apart from the suit-response fixtures because its rows are walked through a different
// flowchart.
class Forcing1NtBranches : public testing::TestWithParam<ResponseCase> {};

// Makes the same two checks as the suit-response branches. The driver check also shows that this
// flowchart, and not the one for first responses, is picked once one notrump has been bid.
TEST_P(Forcing1NtBranches, ReachTheirCall) {
  const ResponseCase& c = GetParam();
  EXPECT_EQ(WalkText(kForcing1NtFlowchart, c.situation), c.call) << c.situation.hand;
  // The driver makes the flowchart's call; only after a pass may its own rules add one.
  if (std::string_view(c.call) != "P") {
    EXPECT_EQ(ChosenText(c.situation), c.call);
  }
}

INSTANTIATE_TEST_SUITE_P(Forcing1Nt, Forcing1NtBranches, testing::ValuesIn(kForcingNotrumpCases));

// One flowchart serves both sides of the partnership: the opener after four calls and the
// responder after six.
TEST(Forcing1Nt, AppliesToBothPartnersAfterTheForcingNotrump) {
  EXPECT_TRUE(kForcing1NtFlowchart.appliesNow(StateOf({"", "1S P 1N P", {kForcingNT}})));
  EXPECT_TRUE(kForcing1NtFlowchart.appliesNow(StateOf({"", "1S P 1N P 2C P", {kForcingNT}})));
  EXPECT_FALSE(kForcing1NtFlowchart.appliesNow(StateOf({"", "1S P 1N P"})));  // not forcing
  // After three calls it is an opponent's turn, so the flowchart must wait although the convention
  // is on.
  EXPECT_FALSE(kForcing1NtFlowchart.appliesNow(StateOf({"", "1S P 1N", {kForcingNT}})));
}

// Node 9 asks whether the opener's rebid is below two hearts because nodes 10 to 14 read that
// rebid's strain. Only a bid has a strain: a pass, double or redouble (codes 0 to 2, all below
// two hearts) goes on to CONSTR1.
TEST(Forcing1Nt, OnlyATwoLevelMinorRebidIsBelowTwoHearts) {
  // The node is picked by its fixed position, so inserting or removing a node before it shifts
  // what is tested. The two checks that follow guard against that: the kind must be a test before
  // its function is called, and the branch must still lead to 15.
  const FlowchartNode& node9 = kForcing1NtFlowchart.nodes[9];
  ASSERT_EQ(node9.kind, kNodeTest);
  // The branch for a zero result must go past nodes 10 to 14, which would otherwise read a strain
  // from a call that has none.
  EXPECT_EQ(node9.no, 15);
  // Runs the node by itself on a fixed hand, so only the auction can change the answer. A new
  // state is built on each use and nothing carries over between the checks.
  const auto below = [&](std::string_view calls) {
    BiddingState state = StateOf({"32.K2.KJ5432.432", calls, {kForcingNT}});
    // The node is called outside a walk, so the state has to be prepared by hand first.
    kForcing1NtFlowchart.prepare(state);
    return node9.function(state) != 0;
  };
  // A bid's code is 16 times the level plus the strain, counted from clubs as 0. Two clubs is 32
  // and two diamonds is 33, both below the 34 of two hearts.
  EXPECT_TRUE(below("1S P 1N P 2C P"));
  EXPECT_TRUE(below("1S P 1N P 2D P"));
  // Two hearts is exactly 34, so this fixes the comparison as strict.
  EXPECT_FALSE(below("1S P 1N P 2H P"));
  EXPECT_FALSE(below("1S P 1N X XX P"));   // a redouble is code 2, which would read as hearts
  EXPECT_FALSE(below("1S 1H 1N 2H P P"));  // a pass
  EXPECT_FALSE(below("1S P 1N 2C X P"));   // a double
}

// What the responses show.
TEST(RespSuitReading, OneNotrumpForcingOrNot) {
  const InterpretedCall forcing = LastReading({"", "1H P 1N", {kForcingNT}});
  // Compares addresses, to show which flowchart supplied the reading.
  EXPECT_EQ(forcing.flowchart, &kRespSuitFlowchart);
  EXPECT_EQ(forcing.info.meaning, kMeaningForcingNotrump);
  EXPECT_EQ(forcing.info.forcing, 1);
  EXPECT_EQ(forcing.shown.tpMin, 6);
  EXPECT_EQ(forcing.shown.tpMax, 12);
  // The forcing bid may still hide three-card support for hearts, whereas the natural one further
  // down stops at two.
  EXPECT_EQ(forcing.shown.suitMax[kHearts], 3);
  EXPECT_EQ(forcing.shown.suitMax[kSpades], 3);

  const InterpretedCall natural = LastReading({"", "1H P 1N"});
  EXPECT_EQ(natural.info.meaning, kMeaningNotrump);
  EXPECT_EQ(natural.shown.hcpMin, 6);
  EXPECT_EQ(natural.shown.hcpMax, 10);
  EXPECT_EQ(natural.shown.suitMax[kSpades], 3);
  EXPECT_EQ(natural.shown.suitMax[kHearts], 2);  // not raising partner's major denies a fit

  // The two-over-one system makes the bid forcing by itself, without kForcingNT in the list.
  EXPECT_EQ(LastReading({"", "1S P 1N", {kTwoOverOne}}).info.meaning, kMeaningForcingNotrump);
}

// Goes through the responses by kind. Where a convention changes the meaning, the same auction is
// read again without it, or with one more, so that the flag alone explains the difference.
TEST(RespSuitReading, RaisesNewSuitsAndDoubles) {
  const InterpretedCall raise = LastReading({"", "1H P 2H"});
  EXPECT_EQ(raise.info.meaning, kMeaningRaise);
  EXPECT_EQ(raise.info.suit, kHearts);
  EXPECT_EQ(raise.shown.suitMin[kHearts], 3);
  EXPECT_EQ(raise.shown.tpMin, 6);
  EXPECT_EQ(raise.shown.tpMax, 10);

  // Without Limit Raises the jump starts at 13 TP and forces to game; with them the same bid ends
  // at 12. The simple raise above ends at 10.
  const InterpretedCall jump = LastReading({"", "1H P 3H"});
  EXPECT_EQ(jump.shown.tpMin, 13);
  EXPECT_EQ(jump.info.gameForcing, 1);
  EXPECT_EQ(LastReading({"", "1H P 3H", {kLimit}}).shown.tpMax, 12);

  const InterpretedCall newSuit = LastReading({"", "1H P 1S"});
  EXPECT_EQ(newSuit.info.meaning, kMeaningNatural);
  EXPECT_EQ(newSuit.info.forcing, 1);
  EXPECT_EQ(newSuit.shown.suitMin[kSpades], 4);
  const InterpretedCall twoLevel = LastReading({"", "1S P 2C", {kTwoOverOne}});
  EXPECT_EQ(twoLevel.shown.tpMin, 10);
  EXPECT_EQ(twoLevel.info.gameForcing, 1);

  const InterpretedCall negative = LastReading({"", "1C 1S X", {kNegative}});
  EXPECT_EQ(negative.info.meaning, kMeaningNegativeDouble);
  // A double names no suit, so the reading supplies one: over one spade it is hearts, the major
  // not yet bid.
  EXPECT_EQ(negative.info.suit, kHearts);
  EXPECT_EQ(negative.shown.suitMin[kHearts], 4);
  EXPECT_EQ(LastReading({"", "1C 1S X"}).info.meaning, kMeaningPenaltyDouble);

  const InterpretedCall splinter = LastReading({"", "1S P 4C", {kSplinters}});
  EXPECT_EQ(splinter.info.meaning, kMeaningSplinter);
  // The suit that was bid is the short one, at most a singleton, while the length shown is in
  // partner's spades.
  EXPECT_EQ(splinter.shown.suitMax[kClubs], 1);
  EXPECT_EQ(splinter.shown.suitMin[kSpades], 4);

  // North passes first and then answers South's opening, which is the passed hand that Drury calls
  // for.
  EXPECT_EQ(LastReading({"", "P P 1H P 2C", {kConvDrury}}).info.meaning, kMeaningDrury);
  // Reverse Drury is added to Drury rather than replacing it, and with both set it decides the
  // meaning.
  EXPECT_EQ(LastReading({"", "P P 1H P 2C", {kConvDrury, kConvReverseDrury}}).info.meaning,
            kMeaningReverseDrury);
  EXPECT_EQ(LastReading({"", "1H X XX"}).info.meaning, kMeaningRedouble);
  // Clubs are the opponents' suit here, so bidding them is not read as natural.
  EXPECT_EQ(LastReading({"", "1H 2C 3C"}).info.meaning, kMeaningCueBid);
}

// The same calls change meaning with the type of two bid. Two notrump over two hearts is the
// negative to a strong two, while a single raise of a weak two shows a range of 10 to 12 TP.
TEST(RespSuitReading, AnswersToTwoLevelOpenings) {
  EXPECT_EQ(LastReading({"", "2C P 2D", {kWeakTwos}}).info.meaning, kMeaningTwoBidNegative);
  EXPECT_EQ(LastReading({"", "2H P 2N"}).info.meaning, kMeaningTwoBidNegative);
  const InterpretedCall weakRaise = LastReading({"", "2H P 3H", {kWeakTwos}});
  EXPECT_EQ(weakRaise.info.meaning, kMeaningRaise);
  EXPECT_EQ(weakRaise.shown.tpMin, 10);
  EXPECT_EQ(weakRaise.shown.tpMax, 12);
  // A pass is read as well: it leaves the lower end alone and caps the hand at 15 TP.
  EXPECT_EQ(LastReading({"", "2H P P", {kWeakTwos}}).shown.tpMax, 15);
  // Positive answers to two clubs show 8 points; the negative does not.
  EXPECT_EQ(LastReading({"", "2C P 2H", {kWeakTwos}}).shown.tpMin, 8);
  // The negative keeps a minimum of 0, so later bidding cannot count on the 8 points of a positive
  // answer.
  EXPECT_EQ(LastReading({"", "2C P 2D", {kWeakTwos}}).shown.tpMin, 0);
  // The Acol two clubs is answered step by step as well: two notrump is a positive.
  const InterpretedCall acolTwoClubs = LastReading({"", "2C P 2N", {kAcol}});
  EXPECT_EQ(acolTwoClubs.info.meaning, kMeaningNotrump);
  EXPECT_EQ(acolTwoClubs.shown.tpMin, 8);
  EXPECT_EQ(LastReading({"", "2C P 2D", {kAcol}}).info.meaning, kMeaningTwoBidNegative);
  // Over an Acol strong two, two notrump is the negative.
  EXPECT_EQ(LastReading({"", "2S P 2N", {kAcol}}).shown.hcpMax, 5);
}

// Acol jump raises are limit raises on four trumps and read so, not as game forcing.
TEST(RespSuitReading, AcolRaisesShowWhatTheyAreBidWith) {
  // The hand has 3 + 2 + 3 + 2 = 10 high-card points and four hearts. The walk must bid three
  // hearts with it, and the reading of that bid must leave room for it, so the bidding side and
  // the reading side are held together.
  const Situation limit{"K432.Q432.K32.Q2", "1H P", {kAcol}};
  EXPECT_EQ(WalkText(kRespSuitFlowchart, limit), "3H");
  const InterpretedCall three = LastReading({"", "1H P 3H", {kAcol}});
  EXPECT_EQ(three.shown.tpMin, 10);
  EXPECT_EQ(three.shown.tpMax, 12);
  EXPECT_EQ(three.shown.suitMin[kHearts], 4);
  EXPECT_EQ(three.info.gameForcing, 0);
  // Starts at 13, just above the 12 where the raise to three ends, so no strength fits both
  // raises.
  const InterpretedCall four = LastReading({"", "1H P 4H", {kAcol}});
  EXPECT_EQ(four.shown.tpMin, 13);
  EXPECT_EQ(four.shown.tpMax, 14);
  // The limit raise is checked in a minor too, where it asks for the same four trumps and the same
  // minimum.
  const InterpretedCall minor = LastReading({"", "1D P 3D", {kAcol}});
  EXPECT_EQ(minor.shown.suitMin[kDiamonds], 4);
  EXPECT_EQ(minor.shown.tpMin, 10);
  EXPECT_EQ(LastReading({"", "1H P 3H"}).info.gameForcing, 1);  // not so in Standard American
}

// The Acol three-notrump response is bid with 13 to 15 and read so.
TEST(RespSuitReading, AcolThreeNotrumpShowsWhatItIsBidWith) {
  // This hand counts 5 + 2 + 4 + 4 = 15, the top of the range, so a lower upper limit in either
  // the bidding or the reading would fail here.
  const Situation s{"KQ3.Q32.KJ32.A32", "1H P", {kAcol}};
  EXPECT_EQ(WalkText(kRespSuitFlowchart, s), "3N");
  const InterpretedCall reading = LastReading({"", "1H P 3N", {kAcol}});
  EXPECT_EQ(reading.info.meaning, kMeaningNotrump);
  EXPECT_EQ(reading.shown.hcpMin, 13);
  EXPECT_EQ(reading.shown.hcpMax, 15);
}

// Reads both halves of the sequence: the opener's rebids after five calls, then the responder's
// next call after seven.
TEST(Forcing1NtReading, OpenerRebidsAndResponderNextCall) {
  const InterpretedCall hearts = LastReading({"", "1S P 1N P 2H", {kForcingNT}});
  EXPECT_EQ(hearts.flowchart, &kForcing1NtFlowchart);
  EXPECT_EQ(hearts.info.suit, kHearts);
  EXPECT_EQ(hearts.shown.suitMin[kHearts], 4);
  // The two ranges meet at 17: the cheap new suit goes up to it, and the jump in spades below
  // begins there.
  EXPECT_EQ(hearts.shown.tpMax, 17);
  const InterpretedCall rebid = LastReading({"", "1S P 1N P 3S", {kForcingNT}});
  EXPECT_EQ(rebid.info.meaning, kMeaningRebid);
  EXPECT_EQ(rebid.shown.suitMin[kSpades], 6);
  EXPECT_EQ(rebid.shown.tpMin, 17);

  const InterpretedCall preference = LastReading({"", "1S P 1N P 2C P 2S", {kForcingNT}});
  EXPECT_EQ(preference.info.meaning, kMeaningPreference);
  // Minimum and maximum are both 2, so the preference promises exactly a doubleton; it is not a
  // late raise.
  EXPECT_EQ(preference.shown.suitMin[kSpades], 2);
  EXPECT_EQ(preference.shown.suitMax[kSpades], 2);
  EXPECT_EQ(preference.shown.tpMax, 9);
  // Passing two clubs also says something: the responder is content with the minor and shows at
  // least four cards in it.
  const InterpretedCall pass = LastReading({"", "1S P 1N P 2C P P", {kForcingNT}});
  EXPECT_EQ(pass.shown.suitMin[kClubs], 4);
}

// The two helpers every computed call goes through.
TEST(FlowchartHelpers, LevelsOutsideOneToSevenArePass) {
  // Level 0 would otherwise give 16 * 0 plus the strain. That is harmless for clubs, but diamonds
  // would come out as 1, a double, and hearts as 2, a redouble.
  EXPECT_EQ(BidCode(0, kClubs), 0);  // never one (double) or two (redouble)
  EXPECT_EQ(BidCode(0, kHearts), 0);
  EXPECT_EQ(BidCode(-1, kSpades), 0);
  EXPECT_EQ(BidCode(8, kClubs), 0);
  EXPECT_EQ(BidCode(1, kClubs), 16);
  // The highest bid there is: 16 * 7 + 4 = 116.
  EXPECT_EQ(BidCode(7, kNotrump), 116);
}

// The five entries of cheapestBid stand for clubs up to notrump, and 0 means that the strain can
// no longer be bid. Zero is also the smallest number, so both helpers have to test for it before
// they compare or add.
TEST(FlowchartHelpers, NoBidPossibleIsNeverTheCheapest) {
  BiddingContext c;
  c.cheapestBid = {0, 0, 0, 0, 0};  // after seven notrump
  // Three hearts is 50. A bare 0 < 50 would be true and make an impossible bid look cheap.
  EXPECT_FALSE(CheapestIsBelow(c, kHearts, BidCode(3, kHearts)));
  // Adding two levels to 0 would give 32, the code of two clubs, so the helper must return a pass
  // instead.
  EXPECT_EQ(CheapestPlusLevels(c, kHearts, 2), 0);
  c.cheapestBid = {0, 113, 114, 115, 116};  // after seven clubs
  // 128 lies above the highest bid code, 116, so only the test for 0 can make this false.
  EXPECT_FALSE(CheapestIsBelow(c, kClubs, 128));
  EXPECT_EQ(CheapestPlusLevels(c, kClubs, 0), 0);
  // 114 + 16 = 130 is past seven notrump, so it becomes a pass rather than a code without a bid.
  EXPECT_EQ(CheapestPlusLevels(c, kHearts, 1), 0);  // eight hearts is no bid
  EXPECT_TRUE(CheapestIsBelow(c, kHearts, 115));
  // The cheapest heart bid is 114 itself, and equal is not below.
  EXPECT_FALSE(CheapestIsBelow(c, kHearts, 114));
}

// Adds up the walks of the whole case table and asks which branches were never taken. Only
// kRespSuitCases counts, so deleting or changing a row there can fail this test even though the
// remaining rows still pass. A new branch in the flowchart needs a new row in that table.
TEST(RespSuitCoverage, TheCaseTableTakesEveryBranch) {
  // Starts with one zero count per node. The parentheses matter: with braces the vector would hold
  // just two numbers, the size and 0.
  BranchTrace all{std::vector<int>(kRespSuitFlowchart.nodes.size(), 0)};
  for (const auto& c : kRespSuitCases) all.add(TraceWalk(kRespSuitFlowchart, c.situation));
  // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
  // missing branches.
  EXPECT_EQ(all.missing(kRespSuitFlowchart), std::vector<std::string>{});
}

// The same demand for the forcing notrump flowchart. Its table has to mix the opener's and the
// responder's turns, because neither side alone reaches both halves of the nodes.
TEST(Forcing1NtCoverage, TheCaseTableTakesEveryBranch) {
  BranchTrace all{std::vector<int>(kForcing1NtFlowchart.nodes.size(), 0)};
  for (const auto& c : kForcingNotrumpCases) all.add(TraceWalk(kForcing1NtFlowchart, c.situation));
  EXPECT_EQ(all.missing(kForcing1NtFlowchart), std::vector<std::string>{});
}

}  // namespace
}  // namespace vexor::charts
