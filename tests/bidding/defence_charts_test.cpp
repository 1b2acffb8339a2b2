// The first action of a defender: directly over the opening (OVERCALL) and in the balancing
// seat after two passes (BALANCE). Every branch reached by a hand built for it, what the calls
// show, and the balancing seat's borrowed points.

#include <gtest/gtest.h>

#include "bidding/flowcharts/flowcharts.hpp"
#include "chart_situation.hpp"

namespace vexor::charts {
namespace {

// One row of a case table: a position and the call the flowchart must reach in it. The hand lists
// its suits from spades down to clubs, separated by dots, so "KQ432.2.32.KJ432" has five spades,
// one heart, two diamonds and five clubs.
struct DefenceCase {
  const char* why;
  Situation situation;
  // The expected call as text: "P" is pass, "X" is double, and a bid is its level followed by its
  // strain, with N for notrump.
  const char* call;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of DefenceCase. Without it a failing row would be printed as raw bytes instead of its reason.
void PrintTo(const DefenceCase& c, std::ostream* os) { *os << c.why; }

// Short names for the convention lists in the rows. A row that leaves its list out is played
// without naming any agreement.
constexpr auto kMichaels = kConvMichaels;
constexpr auto kUnusual = kConvUnusualNT;
constexpr auto kWeakJumps = kConvWeakJump;
constexpr auto kCappelletti = kConvCappelletti;
constexpr auto kWeakTwos = kConvWeakTwo;

// North deals and opens, so East acts directly over the opening.
const DefenceCase kOvercallCases[] = {
    {"Michaels over one heart: five spades, five clubs, 9 HCP",
     {"KQ432.2.32.KJ432", "1H", {kMichaels}},
     "2H"},
    {"Michaels over one club: both majors", {"KJ432.QJ432.2.32", "1C", {kMichaels}}, "2C"},
    {"strong hand with a long suit: cue bid", {"AKQJ32.AK2.A2.32", "1C"}, "2C"},
    {"17 HCP and king doubleton in their suit: the stopper bonus makes 18, one notrump",
     {"K2.AQ32.KJ3.KJ32", "1S"},
     "1N"},
    {"18 HCP and the same spades: 19 is too many for one notrump, so double",
     {"K2.AQ32.KQ3.KJ32", "1S"},
     "X"},
    {"four cards in every other suit: take-out double", {"AK32.KQ32.A432.2", "1C"}, "X"},
    {"take-out shape without the values, no five-card suit: pass", {"K32.Q32.J432.Q32", "1C"}, "P"},
    {"short in an unbid suit, no five-card suit, 18 HCP: double", {"AKQ2.AQ32.2.K432", "1C"}, "X"},
    {"unusual notrump over one heart: both minors", {"2.2.KJ432.KQ5432", "1H", {kUnusual}}, "2N"},
    {"too weak to overcall", {"32.32.Q5432.K432", "1H"}, "P"},
    {"simple overcall", {"AQJ32.32.K32.J32", "1H"}, "1S"},
    {"10 HCP and a five-card suit are not enough", {"AQJ32.32.K32.432", "1H"}, "P"},
    {"weak jump overcall with six hearts", {"2.KQJ987.Q32.432", "1C", {kWeakJumps}}, "2H"},
    {"weak jumps, not vulnerable, seven hearts and 8 HCP: three hearts",
     {"2.KQJ9876.Q32.32", "1C", {kWeakJumps}},
     "3H"},
    {"weak jumps, eight hearts: four hearts", {"2.KQJ98765.Q3.32", "1C", {kWeakJumps}}, "4H"},
    {"too strong for a simple overcall with five cards: double", {"AKQJ2.32.AKQ2.32", "1C"}, "X"},
    {"too strong for a simple overcall with six cards: intermediate jump",
     {"AKQJ32.32.A32.32", "1C"},
     "2S"},
    // One notrump on the right.
    {"1NT range 12-14: 20 HCP double for penalty at once",
     {"AK32.AQ2.KQ2.Q32", "1N", {}, kNorth, kVulNone, 12},
     "X"},
    {"1NT range 12-14: 15 HCP, three cards in each major and four quick tricks double",
     {"AK2.AK2.J432.432", "1N", {}, kNorth, kVulNone, 12},
     "X"},
    {"1NT range 12-14: 15 HCP with three quick tricks and no long suit: pass",
     {"KQ2.KQ2.KQ32.432", "1N", {}, kNorth, kVulNone, 12},
     "P"},
    {"Cappelletti, five-five majors: two diamonds",
     {"KQ432.KQ432.2.32", "1N", {kCappelletti}},
     "2D"},
    {"Cappelletti, six clubs without a five-card major: two clubs",
     {"K32.32.K2.AQJ432", "1N", {kCappelletti}},
     "2C"},
    {"Cappelletti, five spades and a four-card minor: two spades",
     {"AQJ32.2.K432.Q32", "1N", {kCappelletti}},
     "2S"},
    {"Cappelletti, five hearts and a four-card minor: two hearts",
     {"2.AQJ32.K432.Q32", "1N", {kCappelletti}},
     "2H"},
    {"Cappelletti without the shape: pass", {"KQ32.KQ32.K32.32", "1N", {kCappelletti}}, "P"},
    {"natural overcall of one notrump on seven tricks: three", {"AKQJ32.32.A32.32", "1N"}, "3S"},
    {"a weak five-card suit does not overcall one notrump", {"Q5432.K32.K32.32", "1N"}, "P"},
    {"five tricks against a 12-14 notrump: two of the suit",
     {"KQJT2.32.432.A32", "1N", {}, kNorth, kVulNone, 12},
     "2S"},
    // A weak two on the right.
    {"weak two: 16 HCP with a stopper, two notrump", {"A32.KJ2.KQ32.K32", "2H", {kWeakTwos}}, "2N"},
    {"weak two: 20 HCP with a firm stopper, three notrump",
     {"AK2.KJ2.AQ32.K32", "2H", {kWeakTwos}},
     "3N"},
    {"weak two: both majors and 21 TP, cue bid", {"AKJ2.AK32.2.A32", "2D", {kWeakTwos}}, "3D"},
    {"weak two: take-out double", {"KQ32.2.AJ32.KJ32", "2H", {kWeakTwos}}, "X"},
    {"weak two: no values: pass", {"KJ32.2.QJ32.Q432", "2H", {kWeakTwos}}, "P"},
    {"weak two: weak five-card suit: pass", {"32.2.Q5432.K5432", "2H", {kWeakTwos}}, "P"},
    {"weak two: simple overcall", {"AKJ32.32.K432.Q2", "2H", {kWeakTwos}}, "2S"},
    {"weak two: seven tricks in a five-card suit: double",
     {"AKQJ2.32.AK32.32", "2H", {kWeakTwos}},
     "X"},
    {"weak two: six-card suit, seven tricks: jump", {"AKQJ32.32.A32.32", "2H", {kWeakTwos}}, "3S"},
    {"weak two: six-card suit and nine tricks: cue bid",
     {"AKQJ32.2.AKQ2.32", "2H", {kWeakTwos}},
     "3H"},
    // Three of a suit on the right.
    {"three-level opening, 13 HCP: pass", {"K32.Q32.K432.432", "3H"}, "P"},
    {"three-level opening, eight tricks: game in spades", {"AKQJ32.32.AK2.32", "3H"}, "4S"},
    {"three-level opening, support for spades: double", {"AQ32.2.KQ32.AJ32", "3H"}, "X"},
    {"three-level opening, two spades and 17 HCP: pass", {"A2.K32.KQ32.AJ32", "3H"}, "P"},
    {"three-level opening, hearts below their spades, too few tricks: double",
     {"2.KJ5432.AQ2.KQ2", "3S"},
     "X"},
    // A strong opening on the right.
    {"strong two clubs: four cards in every other suit, double", {"AK32.KQ32.A432.2", "2C"}, "X"},
    {"strong two hearts: seven spades, seven tricks", {"AKQJ432.32.2.432", "2H"}, "3S"},
    {"strong two hearts: nothing to bid", {"K32.Q32.K432.432", "2H"}, "P"},
    {"two notrump: seven spades, eight tricks: four spades", {"AKQJT32.A2.2.432", "2N"}, "4S"},
    {"two notrump: seven tricks, three spades", {"AKQJ432.32.2.432", "2N"}, "3S"},
    {"two notrump: six tricks are not enough", {"AKQJ32.32.32.432", "2N"}, "P"},
    // Four of a suit or higher on the right.
    {"four clubs: nine spades and ten tricks, four spades", {"AKQJT9432.A2.2.2", "4C"}, "4S"},
    {"four spades: six quick tricks, double", {"32.AK2.AK32.AK32", "4S"}, "X"},
    {"four spades: three quick tricks and no suit of five tricks, pass",
     {"32.KQ2.KQ32.KQ32", "4S"},
     "P"},
    {"four clubs: seven hearts, competing at their level", {"2.AKQJT98.32.432", "4C"}, "4H"},
};

// Empty on purpose of the framework: TestWithParam supplies GetParam(), and a class of its own
// lets the overcall table be bound to this suite without also feeding the balancing one.
class OvercallBranches : public testing::TestWithParam<DefenceCase> {};

TEST_P(OvercallBranches, ReachTheirCall) {
  const DefenceCase& c = GetParam();
  // WalkText is handed the flowchart, while ChosenText gets only the situation. The second check
  // therefore covers the choice of a call without the test naming the chart. Rows that expect a
  // pass are held to the walk alone.
  EXPECT_EQ(WalkText(kOvercallFlowchart, c.situation), c.call) << c.situation.hand;
  // The string_view makes this a comparison of text; with two plain char pointers it would compare
  // addresses.
  if (std::string_view(c.call) != "P") {
    EXPECT_EQ(ChosenText(c.situation), c.call);
  }
}

// GoogleTest numbers the instances by their position in the table, so a row inserted in the middle
// shifts the numbers of the rows after it, and with them any test filter that uses a number.
INSTANTIATE_TEST_SUITE_P(Overcall, OvercallBranches, testing::ValuesIn(kOvercallCases));

// West acts after North's opening and two passes.
const DefenceCase kBalanceCases[] = {
    {"13 HCP with a stopper: one notrump", {"K32.KJ2.Q432.A32", "1H P P"}, "1N"},
    {"20 HCP with a stopper: two notrump", {"AK2.KJ2.AQ32.K32", "1H P P"}, "2N"},
    {"three cards in every other suit and 9 HCP: double", {"KJ32.2.Q432.K432", "1H P P"}, "X"},
    {"the shape without the values: pass", {"Q32.32.J432.Q432", "1H P P"}, "P"},
    {"short in a side suit, no five-card suit, 14 HCP: double", {"AK32.Q32.KQ32.2", "1H P P"}, "X"},
    {"five cards and too few points: pass", {"2.432.Q5432.5432", "1H P P"}, "P"},
    {"five diamonds, few tricks: the cheapest bid", {"32.432.KQ432.K32", "1H P P"}, "2D"},
    {"five spades and six tricks: double", {"AKQJ2.32.A432.32", "1H P P"}, "X"},
    {"six spades and eight tricks: cue bid", {"AKQJ32.2.AK32.32", "1H P P"}, "2H"},
    {"six spades and seven tricks: two spades", {"AKQJ32.2.A432.32", "1H P P"}, "2S"},
    {"six spades below their suit: three", {"2.AKQJ32.A432.32", "1S P P"}, "3H"},
    // One notrump on the left.
    {"one notrump: five spades and 13 TP, two spades", {"AKJ32.K2.Q32.432", "1N P P"}, "2S"},
    {"one notrump: 13 HCP, no five-card suit, double", {"AQ32.KJ2.K432.32", "1N P P"}, "X"},
    {"one notrump: 9 HCP, pass", {"Q432.K32.Q32.J32", "1N P P"}, "P"},
    // A weak two on the left.
    {"weak two: 15 HCP with a stopper, two notrump",
     {"A32.KJ2.KQ32.Q32", "2H P P", {kWeakTwos}},
     "2N"},
    {"weak two: 20 HCP with a firm stopper, three notrump",
     {"AK2.KJ2.AQ32.K32", "2H P P", {kWeakTwos}},
     "3N"},
    {"weak two: take-out double", {"KQ32.2.AJ32.KJ32", "2H P P", {kWeakTwos}}, "X"},
    {"weak two: not enough outside their suit, no five-card suit: pass",
     {"KJ32.2.QJ32.Q432", "2H P P", {kWeakTwos}},
     "P"},
    {"weak two: weak five-card suit: pass", {"32.2.Q5432.95432", "2H P P", {kWeakTwos}}, "P"},
    {"weak two: five spades, few tricks: two spades",
     {"AQJ32.32.K432.Q2", "2H P P", {kWeakTwos}},
     "2S"},
    {"weak two: five spades, seven tricks: double",
     {"AKQJ2.32.AK32.32", "2H P P", {kWeakTwos}},
     "X"},
    {"weak two: six spades, eight tricks: two spades",
     {"AKQJ32.2.AK32.32", "2H P P", {kWeakTwos}},
     "2S"},
    {"weak two: six spades, nine tricks: cue bid",
     {"AKQJ32.2.AKQ2.32", "2H P P", {kWeakTwos}},
     "3H"},
    // Three of a suit on the left.
    {"three hearts: 8 HCP, pass", {"K32.Q32.Q432.432", "3H P P"}, "P"},
    {"three hearts: six spades and five tricks, three spades",
     {"AKJ432.2.K32.432", "3H P P"},
     "3S"},
    {"three hearts: six spades and four tricks, double on the borrowed points",
     {"AQJ432.2.K32.432", "3H P P"},
     "X"},
    {"three hearts: 11 HCP and the king-queen doubleton of spades: the raised 14 is too little",
     {"KQ.432.AJ32.J432", "3H P P"},
     "P"},
    {"three hearts: four spades, 12 HCP raised to 15, double", {"KQ32.2.AJ32.Q432", "3H P P"}, "X"},
    // Four of a suit or higher on the left.
    {"four clubs: nine spades, four spades", {"AKQJT9432.A2.2.2", "4C P P"}, "4S"},
    {"four spades: six quick tricks, double", {"32.AK2.AK32.AK32", "4S P P"}, "X"},
    {"four clubs: seven hearts, competing at their level", {"2.AKQJT98.32.432", "4C P P"}, "4H"},
    {"two notrump on the left: pass", {"AKQJ32.2.AK32.32", "2N P P"}, "P"},
};

// Separate from OvercallBranches because a parameterized suite runs its test bodies on whatever
// table it is instantiated with, and these rows must be walked through the balancing flowchart.
class BalanceBranches : public testing::TestWithParam<DefenceCase> {};

TEST_P(BalanceBranches, ReachTheirCall) {
  const DefenceCase& c = GetParam();
  // The auctions in this table end in two passes after North's opening, so the hand in the row is
  // West's. As with the overcalls, a bid or double must also come out of ChosenText, and a pass
  // only out of the walk.
  EXPECT_EQ(WalkText(kBalanceFlowchart, c.situation), c.call) << c.situation.hand;
  if (std::string_view(c.call) != "P") {
    EXPECT_EQ(ChosenText(c.situation), c.call);
  }
}

INSTANTIATE_TEST_SUITE_P(Balance, BalanceBranches, testing::ValuesIn(kBalanceCases));

TEST(Overcall, AppliesDirectlyOverANaturalOpening) {
  EXPECT_TRUE(kOvercallFlowchart.appliesNow(StateOf({"", "1H"})));
  // A pass before the opening changes nothing: the seat to act still sits directly over the
  // opener.
  EXPECT_TRUE(kOvercallFlowchart.appliesNow(StateOf({"", "P 1N"})));
  EXPECT_TRUE(kOvercallFlowchart.appliesNow(StateOf({"", "3S"})));
  // One call later it is the turn of the opener's partner, who is no defender. The same holds
  // after the double in the next line.
  EXPECT_FALSE(kOvercallFlowchart.appliesNow(StateOf({"", "1H P"})));
  EXPECT_FALSE(kOvercallFlowchart.appliesNow(StateOf({"", "1H X"})));
  EXPECT_FALSE(kOvercallFlowchart.appliesNow(StateOf({"", ""})));
  // With Flannery agreed, two diamonds is a conventional opening, so this flowchart leaves it
  // alone.
  EXPECT_FALSE(kOvercallFlowchart.appliesNow(StateOf({"", "2D", {kConvFlannery}})));
}

TEST(Balance, AppliesAfterAnOpeningOnTheLeftAndTwoPasses) {
  EXPECT_TRUE(kBalanceFlowchart.appliesNow(StateOf({"", "1H P P"})));
  // What counts is the two passes after the opening, not the length of the auction: here the
  // dealer passed first and the opener sat second.
  EXPECT_TRUE(kBalanceFlowchart.appliesNow(StateOf({"", "P 1H P P"})));
  EXPECT_FALSE(kBalanceFlowchart.appliesNow(StateOf({"", "1H P"})));
  // The defender's partner is to act here too, but partner has doubled rather than passed, so the
  // seat is no longer balancing.
  EXPECT_FALSE(kBalanceFlowchart.appliesNow(StateOf({"", "1H X P"})));
  // The opener's partner raised, so the opening is not about to be passed out.
  EXPECT_FALSE(kBalanceFlowchart.appliesNow(StateOf({"", "1H P 2H"})));
  // Fourth seat after three passes has no opening to balance against.
  EXPECT_FALSE(kBalanceFlowchart.appliesNow(StateOf({"", "P P P"})));
}

// The driver picks the flowchart by seat: directly over the opening, then in fourth seat.
TEST(Defence, TheDriverGivesEachSeatItsFlowchart) {
  // Both states hold the same hand, so only the auction can change the flowchart. Over one heart
  // this hand is a pass in the case table (10 HCP), which shows that governing names the chart in
  // charge even when its answer is a pass.
  BiddingState direct = StateOf({"AQJ32.32.K32.432", "1H"});
  EXPECT_EQ(DecideCall(direct).governing, &kOvercallFlowchart);
  BiddingState balancing = StateOf({"AQJ32.32.K32.432", "1H P P"});
  EXPECT_EQ(DecideCall(balancing).governing, &kBalanceFlowchart);
}

// Whether a two-level opening is weak is the opener's side's agreement, not the defender's.
TEST(Overcall, ReadsTheOpenersWeakTwosNotItsOwn) {
  // The flags are edited after StateOf has already built the state. It is therefore made again
  // from the edited input, then evaluated, then given its bidding context, in that order, before
  // the walk. Skipping the rebuild could leave values derived from the old agreements in place.
  const auto eastOverTwoHearts = [](bool northSouthWeak, bool eastWestWeak) {
    Situation s{"KQ32.2.AJ32.KJ32", "2H"};
    BiddingState state = StateOf(s);
    // Side 0 is North-South, the opener's side, because North deals and opens; side 1 is the
    // defender's own.
    state.input.settings.side[0].flags.set(kConvWeakTwo, northSouthWeak);
    state.input.settings.side[1].flags.set(kConvWeakTwo, eastWestWeak);
    state = MakeBiddingState(state.input);
    EvaluateHand(state, state.input.hand);
    PrepareBiddingContext(state);
    return CallText(Call{WalkFlowchart(kOvercallFlowchart, state)});
  };
  // Exactly one side has the agreement in each of these two calls, so code that read the
  // defender's flag instead of the opener's would swap both answers and fail twice.
  EXPECT_EQ(eastOverTwoHearts(true, false), "X");  // a weak two: take-out double
  EXPECT_EQ(eastOverTwoHearts(false, true), "P");  // a strong two: 14 HCP is not enough
}

// The suit a defender bids is never the opener's.
TEST(Defence, TheLongestSuitIsOutsideTheOpenersSuit) {
  // Five spades and five hearts, with spades bid on the right. A plain search for the longest suit
  // could settle on spades, which is the opener's.
  BiddingState s = StateOf({"AQ432.KQJ32.2.32", "1S"});
  // prepare() works on the state it is given and must run before the evaluation is read; the
  // longest suit checked below is the one it leaves there.
  kOvercallFlowchart.prepare(s);
  EXPECT_EQ(s.evaluation.longestSuit, kHearts);
  EXPECT_EQ(s.evaluation.longestLength, 5);
  // WalkText starts from a fresh situation, so this result does not lean on the prepare() above.
  // Hearts rank below spades, hence the cheapest bid is at the two level.
  EXPECT_EQ(WalkText(kOvercallFlowchart, {"AQ432.KQJ32.2.32", "1S"}), "2H");
  // Over notrump, of two five-card suits the one with more tricks.
  BiddingState nt = StateOf({"Q5432.2.AKQJ2.32", "1N"});
  // Here no suit is excluded. Spades rank higher, but Q5432 takes fewer tricks than AKQJ2, so
  // diamonds must win the tie in length.
  kOvercallFlowchart.prepare(nt);
  EXPECT_EQ(nt.evaluation.longestSuit, kDiamonds);
}

// The balancing seat borrows three points from its passed partner, once for the whole
// decision however often the flowchart is walked, and the penalty double step sees them too.
TEST(Balance, BorrowedPointsAreAddedOnceAndKept) {
  // The points are KQ = 5, AJ = 5 and J = 1, together 11. With three borrowed they become 14,
  // which the case table gives as too little to act over three hearts.
  BiddingState s = StateOf({"KQ.432.AJ32.J432", "3H P P"});
  // An ASSERT, since the later totals mean nothing if the hand does not start from 11.
  ASSERT_EQ(s.evaluation.hcpTotal, 11);
  EXPECT_EQ(WalkFlowchart(kBalanceFlowchart, s), Call::Pass().value);
  EXPECT_EQ(s.evaluation.hcpTotal, 14);
  // The walk changes the state it is given, and this second one runs on the same state. If the
  // points were borrowed again, the total would be 17 instead of 14.
  EXPECT_EQ(WalkFlowchart(kBalanceFlowchart, s), Call::Pass().value);
  EXPECT_EQ(s.evaluation.hcpTotal, 14);

  // Other hands keep their points.
  BiddingState direct = StateOf({"KQ.432.AJ32.J432", "3H"});
  // The same cards directly over three hearts: the returned call is not looked at, only that this
  // walk leaves the 11 points as they were.
  WalkFlowchart(kOvercallFlowchart, direct);
  EXPECT_EQ(direct.evaluation.hcpTotal, 11);
}

// Too few tricks for any level over a pre-empt: the level the node computes is below one,
// which is pass, never the double or redouble a bare strain code would read as.
TEST(Overcall, TooFewTricksOverAPreemptArePass) {
  // The node is picked by its position, so inserting or removing an earlier node makes this index
  // point elsewhere. The check of its kind stops the test before function is called on a node that
  // computes no call.
  const FlowchartNode& node40 = kOvercallFlowchart.nodes[40];
  ASSERT_EQ(node40.kind, kNodeComputedCall);
  // Six-card suits with no card above an eight, each hand having a different one as its longest,
  // with both sides vulnerable.
  for (const char* hand : {"32.865432.32.432", "32.432.865432.32", "865432.2.5432.2"}) {
    BiddingState s = StateOf({hand, "3C", {}, kNorth, kVulBoth});
    // The node is called directly and not through WalkFlowchart, so the preparation has to be done
    // by hand first.
    kOvercallFlowchart.prepare(s);
    EXPECT_EQ(node40.function(s), Call::Pass().value) << hand;
  }
}

// What the calls show.
TEST(OvercallReading, OverOneOfASuit) {
  // LastReading interprets the final call of the auction. In its result, shown holds what that
  // call says by itself, while handAfter holds the hand's limits once the call has been taken into
  // account; that is why the two maxima below differ, 18 against 14.
  const InterpretedCall pass = LastReading({"", "1H P"});
  EXPECT_EQ(pass.flowchart, &kOvercallFlowchart);
  EXPECT_EQ(pass.shown.hcpMax, 18);
  EXPECT_EQ(pass.handAfter.hcpMax, 14);  // an early pass caps the total points at 14

  const InterpretedCall dbl = LastReading({"", "1H X"});
  EXPECT_EQ(dbl.info.meaning, kMeaningTakeoutDouble);
  // A take-out double names no suit of its own. It promises length in the unbid suits, here at
  // least three spades, and nothing in hearts, the suit that was opened.
  EXPECT_EQ(dbl.info.suit, kInfoNoSuit);
  EXPECT_EQ(dbl.shown.hcpMin, 10);
  EXPECT_EQ(dbl.shown.tpMin, 13);
  EXPECT_EQ(dbl.shown.suitMin[kSpades], 3);
  EXPECT_EQ(dbl.shown.suitMax[kClubs], 5);
  EXPECT_EQ(dbl.shown.suitMin[kHearts], 0);

  const InterpretedCall simple = LastReading({"", "1H 2C"});
  EXPECT_EQ(simple.info.meaning, kMeaningSimpleOvercall);
  EXPECT_EQ(simple.info.suit, kClubs);
  EXPECT_EQ(simple.shown.suitMin[kClubs], 5);
  EXPECT_EQ(simple.shown.ptMin, 6);
  // Two clubs has to be bid a level higher than one spade, and the reading asks for two more total
  // points: 13 here against 11 for one spade below.
  EXPECT_EQ(simple.shown.tpMin, 13);
  EXPECT_EQ(LastReading({"", "1H 1S"}).shown.tpMin, 11);
  // With both sides vulnerable the same two-club bid needs 8 instead of 6.
  EXPECT_EQ(LastReading({"", "1H 2C", {}, kNorth, kVulBoth}).shown.ptMin, 8);

  const InterpretedCall notrump = LastReading({"", "1H 1N"});
  EXPECT_EQ(notrump.info.meaning, kMeaningNotrump);
  // The case table shows how the top of this range works: 17 HCP with a king doubleton in their
  // suit counts as 18 and bids one notrump, while 18 HCP counts as 19 and doubles.
  EXPECT_EQ(notrump.shown.hcpMin, 16);
  EXPECT_EQ(notrump.shown.hcpMax, 18);
  // The unbid major is limited to four cards, but five are allowed in the suit that was opened.
  EXPECT_EQ(notrump.shown.suitMax[kSpades], 4);
  EXPECT_EQ(notrump.shown.suitMax[kHearts], 5);

  const InterpretedCall cue = LastReading({"", "1H 2H"});
  EXPECT_EQ(cue.info.meaning, kMeaningCueBid);
  EXPECT_EQ(cue.info.suit, kInfoNoSuit);
  // Without an agreement the cue bid is a strong hand that forces to game. The last line of this
  // group reads the same bid with Michaels agreed, and the minimum falls to 5 HCP.
  EXPECT_EQ(cue.info.gameForcing, 1);
  EXPECT_EQ(cue.shown.tpMin, 18);
  EXPECT_EQ(LastReading({"", "1H 2H", {kMichaels}}).shown.hcpMin, 5);

  // With weak jumps agreed, three hearts skips two levels over one club and shows seven cards.
  // Without the agreement, the jump to two spades below shows six cards and a stronger hand,
  // limited to 14 to 17.
  const InterpretedCall jump = LastReading({"", "1C 3H", {kWeakJumps}});
  EXPECT_EQ(jump.info.meaning, kMeaningJumpOvercall);
  EXPECT_EQ(jump.shown.suitMin[kHearts], 7);
  EXPECT_EQ(jump.shown.ptMin, 8);
  const InterpretedCall strongJump = LastReading({"", "1C 2S"});
  EXPECT_EQ(strongJump.shown.suitMin[kSpades], 6);
  EXPECT_EQ(strongJump.shown.ptMin, 14);
  EXPECT_EQ(strongJump.shown.ptMax, 17);

  // A jump in their suit shows nothing about its length.
  const InterpretedCall jumpCue = LastReading({"", "1H 3H"});
  EXPECT_EQ(jumpCue.info.suit, kInfoNoSuit);
  EXPECT_EQ(jumpCue.shown.suitMin[kHearts], 0);

  const InterpretedCall unusual = LastReading({"", "1H 2N", {kUnusual}});
  EXPECT_EQ(unusual.info.meaning, kMeaningUnusualNotrump);
  // Two suits are shown at once, so none is recorded as the suit of the call; the lengths carry
  // the message. Which suits they are depends on the opening: both minors over one heart, but
  // hearts is among them over one club, as the last line checks.
  EXPECT_EQ(unusual.info.suit, kInfoNoSuit);
  EXPECT_EQ(unusual.info.forcing, 1);
  EXPECT_EQ(unusual.shown.suitMin[kClubs], 5);
  EXPECT_EQ(unusual.shown.suitMin[kDiamonds], 5);
  EXPECT_EQ(unusual.shown.tpMax, 15);
  EXPECT_EQ(LastReading({"", "1C 2N", {kUnusual}}).shown.suitMin[kHearts], 5);
}

TEST(OvercallReading, OverNotrumpWeakTwosAndPreempts) {
  // The 12 is the bottom of the opener's notrump range, 12-14 in the case table.
  const InterpretedCall dbl = LastReading({"", "1N X", {}, kNorth, kVulNone, 12});
  EXPECT_EQ(dbl.info.meaning, kMeaningTakeoutDouble);
  EXPECT_EQ(dbl.shown.hcpMin, 14);
  const InterpretedCall capp = LastReading({"", "1N 2D", {kCappelletti}});
  // Two diamonds says nothing natural here: it stands for both majors, five cards in each. Two
  // spades without the agreement, read next, is an ordinary suit bid and has no special meaning
  // recorded.
  EXPECT_EQ(capp.info.meaning, kMeaningCappelletti);
  EXPECT_EQ(capp.shown.suitMin[kHearts], 5);
  EXPECT_EQ(capp.shown.suitMin[kSpades], 5);
  const InterpretedCall natural = LastReading({"", "1N 2S"});
  EXPECT_EQ(natural.info.meaning, kMeaningNone);
  EXPECT_EQ(natural.shown.suitMin[kSpades], 5);
  EXPECT_EQ(natural.shown.ptMin, 12);

  // The double of a weak two starts at 12 HCP, two lower than the double of three hearts further
  // down.
  EXPECT_EQ(LastReading({"", "2H X", {kWeakTwos}}).shown.hcpMin, 12);
  const InterpretedCall weakTwoNotrump = LastReading({"", "2H 2N", {kWeakTwos}});
  EXPECT_EQ(weakTwoNotrump.info.meaning, kMeaningNotrump);
  // This agrees with the case table, where 16 HCP bids two notrump and 20 HCP with a firm stopper
  // goes on to three.
  EXPECT_EQ(weakTwoNotrump.shown.hcpMax, 19);
  EXPECT_EQ(LastReading({"", "2H 3H", {kWeakTwos}}).shown.tpMin, 20);

  // A double of a natural three-level opening stays a take-out double.
  const InterpretedCall preempt = LastReading({"", "3H X"});
  EXPECT_EQ(preempt.info.meaning, kMeaningTakeoutDouble);
  EXPECT_EQ(preempt.shown.hcpMin, 14);
  const InterpretedCall overPreempt = LastReading({"", "3H 4C"});
  // Four clubs over three hearts is still below game and is read as a narrow range, 14 to 15. Four
  // spades is game already, so the ceiling of 15 does not apply to it.
  EXPECT_EQ(overPreempt.shown.ptMin, 14);
  EXPECT_EQ(overPreempt.shown.ptMax, 15);
  EXPECT_EQ(LastReading({"", "3H 4S"}).shown.ptMax, 99);
  EXPECT_EQ(LastReading({"", "3H P"}).shown.hcpMin, 0);

  // Four spades is where the meaning turns: a double of four hearts is still for take-out. Two
  // notrump is the exception at a lower level, where the double is for penalty.
  EXPECT_EQ(LastReading({"", "4S X"}).info.meaning, kMeaningPenaltyDouble);
  EXPECT_EQ(LastReading({"", "4H X"}).info.meaning, kMeaningTakeoutDouble);
  EXPECT_EQ(LastReading({"", "2N X"}).info.meaning, kMeaningPenaltyDouble);
}

TEST(BalanceReading, WhatTheBalancingCallsShow) {
  const InterpretedCall notrump = LastReading({"", "1H P P 1N"});
  EXPECT_EQ(notrump.flowchart, &kBalanceFlowchart);
  EXPECT_EQ(notrump.info.meaning, kMeaningNotrump);
  // The balancing seat promises less than the direct one: one notrump is 12 to 15 here against 16
  // to 18 over the opening, and the double below starts at 7 HCP instead of 10.
  EXPECT_EQ(notrump.shown.hcpMin, 12);
  EXPECT_EQ(notrump.shown.hcpMax, 15);
  const InterpretedCall dbl = LastReading({"", "1H P P X"});
  EXPECT_EQ(dbl.info.meaning, kMeaningTakeoutDouble);
  EXPECT_EQ(dbl.shown.hcpMin, 7);
  const InterpretedCall simple = LastReading({"", "1H P P 2C"});
  EXPECT_EQ(simple.info.meaning, kMeaningSimpleOvercall);
  // Two clubs in this seat shows 11 total points, two fewer than the direct overcall, although its
  // ptMin is 8 rather than 6.
  EXPECT_EQ(simple.shown.tpMin, 11);
  EXPECT_EQ(simple.shown.ptMin, 8);
  const InterpretedCall jump = LastReading({"", "1H P P 3C"});
  EXPECT_EQ(jump.info.meaning, kMeaningJumpOvercall);
  EXPECT_EQ(jump.shown.ptMax, 15);
  EXPECT_EQ(LastReading({"", "1H P P 2H"}).info.gameForcing, 1);
  EXPECT_EQ(LastReading({"", "1N P P X"}).shown.hcpMin, 12);
  EXPECT_EQ(LastReading({"", "2H P P 3N", {kWeakTwos}}).shown.hcpMin, 19);
  // Five lower than the direct double of three hearts, which starts at 14. In the case table a
  // hand with 12 HCP makes this double after its total is raised to 15.
  EXPECT_EQ(LastReading({"", "3H P P X"}).shown.hcpMin, 9);
  // Doubles of four spades are for penalty in both seats.
  EXPECT_EQ(LastReading({"", "4S P P X"}).info.meaning, kMeaningPenaltyDouble);
  EXPECT_EQ(LastReading({"", "4H P P X"}).shown.hcpMin, 14);
}

// Branches no hand can take: a hand that passes node 16 (TP 18, PT 18, a six-card unbid suit
// or the majors) passes node 7 too, which has already sent it to the cue bid.
const std::vector<std::string> kOvercallUnreachable = {"16 yes"};

TEST(OvercallCoverage, TheCaseTableTakesEveryBranch) {
  // One zero per node to start from; the parentheses matter, since braces would make a vector of
  // just two elements. add() then merges the trace of each walk into it.
  BranchTrace all{std::vector<int>(kOvercallFlowchart.nodes.size(), 0)};
  for (const auto& c : kOvercallCases) all.add(TraceWalk(kOvercallFlowchart, c.situation));
  // The lists must match exactly, so this fails in two ways: when a branch has no row in the
  // table, and when a branch listed as unreachable is taken after all. A node added to the
  // flowchart needs rows for its branches.
  EXPECT_EQ(all.missing(kOvercallFlowchart), kOvercallUnreachable);
}

TEST(BalanceCoverage, TheCaseTableTakesEveryBranch) {
  BranchTrace all{std::vector<int>(kBalanceFlowchart.nodes.size(), 0)};
  // Only the paths are collected here. Whether a row ends in the right call is checked by
  // BalanceBranches on the same table.
  for (const auto& c : kBalanceCases) all.add(TraceWalk(kBalanceFlowchart, c.situation));
  // No exceptions are allowed for this flowchart: an empty list means the rows together take each
  // of its branches.
  EXPECT_EQ(all.missing(kBalanceFlowchart), std::vector<std::string>{});
}

}  // namespace
}  // namespace vexor::charts
