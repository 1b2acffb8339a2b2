// The opener's rebid and bidding alone: the situations a bridge player would check, each a hand
// and an auction with the call the flowchart makes, and what the calls show.

#include <gtest/gtest.h>

#include "bidding/flowcharts/flowcharts.hpp"
#include "bidding/registry.hpp"
#include "chart_situation.hpp"

namespace vexor::charts {
namespace {

// Checks two flowcharts, the opener's second call and bidding with a partner who has only passed,
// by walking hands through them and by reading calls back into ranges. Rows of ChartCase expect a
// call, rows of HandoverCase expect the walk to leave through a given jump node, and rows of
// ReadingCase expect a meaning and point ranges. Separate tests ask appliesNow which auctions
// belong to a chart. The coverage tests at the end reuse the tables and fail if a branch is never
// taken, so the rows depend on the charts' structure as well as their results.
struct ChartCase {
  const char* why;
  // The hand belongs to whoever is next to call, so the dealer and the number of calls together
  // decide its seat. With East dealing and "1H" bid, the hand is South's.
  Situation situation;
  // Written as in the auction text: "P" for pass, "X" for double, "N" for notrump.
  const char* call;
};

// GoogleTest picks the PrintTo overload by the type of the row, so each row type in these tests
// has its own next to it, in the same namespace.
void PrintTo(const ChartCase& c, std::ostream* os) { *os << c.why; }

// The opening tests use the same name; the unnamed namespace keeps the two apart when they are
// linked into one program.
constexpr auto kWeakTwos = kConvWeakTwo;
constexpr auto kLimit = kConvLimitRaises;

// North opens (dealer North): "1H P 2H P" has North to rebid.
const ChartCase kOpenerRebidCases[] = {
    {"1NT 15-17, invited with 16: game",
     {"KQ2.AJ3.KJ42.Q32", "1N P 2N P", {}, kNorth, kVulNone, 15},
     "3N"},
    {"1NT 15-17, invited with 15: pass",
     {"KQ2.AJ3.KJ42.J32", "1N P 2N P", {}, kNorth, kVulNone, 15},
     "P"},
    {"1NT, three of a major with three-card support: four",
     {"KQ2.AJ3.KJ42.Q32", "1N P 3H P"},
     "4H"},
    {"1NT, three of a major with a doubleton: three notrump",
     {"KQ2.AJ.KJ432.Q32", "1N P 3H P"},
     "3N"},
    {"1NT, quantitative four notrump with a maximum: six", {"KQ2.AJ3.KJ42.KJ2", "1N P 4N P"}, "6N"},
    {"1NT, quantitative four notrump with a minimum: pass", {"KQ2.AJ3.KJ42.Q32", "1N P 4N P"}, "P"},
    {"1NT, a natural two-level reply is passed", {"KQ2.AJ3.KJ42.Q32", "1N P 2S P"}, "P"},
    {"2NT, quantitative four notrump with 23: six", {"AK2.AQ3.AKJ2.Q32", "2N P 4N P"}, "6N"},
    {"1H raised to two, 17 TP: invite", {"A2.AKJ32.KQ2.432", "1H P 2H P"}, "3H"},
    {"1H raised to two, 19 TP: game", {"A2.AKJ32.AK2.432", "1H P 2H P"}, "4H"},
    {"1H raised to two, a minimum: pass", {"A2.AKJ32.432.432", "1H P 2H P"}, "P"},
    {"1C, 1H, four hearts and a minimum: raise to two", {"Q32.KJ32.2.AJ432", "1C P 1H P"}, "2H"},
    {"1D, 1S, four hearts and 18 TP: the reverse", {"A2.AQ32.AQ432.32", "1D P 1S P"}, "2H"},
    {"1C, 1D, four hearts and a minimum: one heart", {"K32.KJ32.2.AQ432", "1C P 1D P"}, "1H"},
    {"1D, 1H, balanced minimum: one notrump", {"KJ2.Q32.AQ32.Q32", "1D P 1H P"}, "1N"},
    {"1D, 1S, balanced 16 when 1NT is 15-17: two notrump, not a pass",
     {"AQ2.K32.KQ32.Q32", "1D P 1S P", {}, kNorth, kVulNone, 15},
     "2N"},
    {"1S, 1NT, six spades and four hearts: two hearts", {"AKJ432.KQ32.32.2", "1S P 1N P"}, "2H"},
    {"1S, 1NT, five-four without a six-card suit: pass", {"AKJ32.KQ32.32.32", "1S P 1N P"}, "P"},
    {"1S, 1NT, balanced minimum: pass", {"AKJ32.Q32.K32.32", "1S P 1N P"}, "P"},
    {"1S, 1NT, balanced 17: two notrump", {"AKJ32.AQ2.J32.Q2", "1S P 1N P"}, "2N"},
    {"1S, 2C, four hearts: two hearts", {"AKJ32.KQ32.32.32", "1S P 2C P"}, "2H"},
    {"1S, 2H, three-card support and a minimum: three hearts",
     {"AKJ32.KQ2.432.32", "1S P 2H P"},
     "3H"},
    {"1H, 2C, six hearts and a minimum: two hearts", {"A2.AKJ432.432.32", "1H P 2C P"}, "2H"},
    {"1S, 2NT with Limit Raises, a minimum: three spades",
     {"AKJ32.KQ2.432.32", "1S P 2N P", {kLimit}},
     "3S"},
    {"1S, 2NT with Limit Raises, a singleton club and extras",
     {"AKJ32.KQ2.A432.2", "1S P 2N P", {kLimit}},
     "3C"},
    {"1D, 2NT natural, six diamonds: three diamonds", {"A2.K32.AKJ432.32", "1D P 2N P"}, "3D"},
    {"1H, 3S pre-emptive, two spades and no values: pass", {"A2.AKJ32.K432.32", "1H P 3S P"}, "P"},
    {"weak two, partner's forcing two notrump, a minimum: the suit",
     {"32.KQJ932.432.32", "2H P 2N P", {kWeakTwos}},
     "3H"},
    {"weak two, a raise is not forcing: pass", {"32.KQJ932.432.32", "2H P 3H P", {kWeakTwos}}, "P"},
    {"weak two, AKQ at the top: three notrump",
     {"32.AKQ932.432.32", "2H P 2N P", {kWeakTwos}},
     "3N"},
    {"two clubs, a five-card suit", {"AKQJ2.AK2.AQ2.32", "2C P 2D P", {kWeakTwos}}, "2S"},
    {"two clubs, balanced 25: three notrump", {"AKQ2.AKQ.AK32.32", "2C P 2D P", {kWeakTwos}}, "3N"},
    // With a strong two the negative two notrump names no suit, so the hand has no support
    // in it: five spades are rebid rather than three notrump.
    {"strong two, negative two notrump, five spades", {"AKQJ2.AK2.AQ2.32", "2S P 2N P"}, "3S"},
    {"strong two, six spades", {"AKQJ32.AK2.A2.32", "2S P 2N P"}, "3S"},
    {"strong two, four hearts as well", {"AKQJ2.AKQ2.A2.2", "2S P 2N P"}, "3H"},
    {"3NT, quantitative four notrump with 27: six", {"AKQ2.AKQ.AKQ2.K2", "3N P 4N P"}, "6N"},
    {"3NT, a four-heart reply without slam values: pass", {"AK2.AKQ.AKQ2.K32", "3N P 4H P"}, "P"},
    {"1H, a raise over an overcall, a minimum: pass", {"A2.AKJ32.432.432", "1H 1S 2H P"}, "P"},
    {"1H, a passed hand's jump raise, a minimum: pass", {"K2.KJ432.K32.432", "P P 1H P 3H P"}, "P"},
    {"1H, a passed hand's jump raise, 15 TP: game", {"A2.AKJ32.K32.432", "P P 1H P 3H P"}, "4H"},
    {"1H, a jump raise and no slam: game", {"A2.AKJ32.K32.432", "1H P 3H P"}, "4H"},
    {"1S, a splinter and no slam: game", {"AKJ32.KQ2.432.32", "1S P 4C P", {kConvSplinters}}, "4S"},
    {"1H, partner's three notrump and a minimum: pass", {"A2.KJ432.K32.432", "1H P 3N P"}, "P"},
    {"1H, a jump shift with three-card support: raise", {"A32.AKJ32.K32.32", "1H P 2S P"}, "3S"},
    {"1S, a weak jump shift to three diamonds, a doubleton: pass",
     {"AKJ32.KQ2.32.432", "1S P 3D P", {kConvWjs}},
     "P"},
    {"1H, a pre-emptive jump over an overcall, no fit: pass",
     {"A2.AKJ32.K32.432", "1H 1S 4C P"},
     "P"},
    {"3H opened, a new suit below game: pass", {"32.KQJ9876.432.2", "3H P 3S P"}, "P"},
    {"partner passed the overcall: bidding alone", {"A2.AKJ432.K32.32", "1H 2C P P"}, "2H"},
    {"partner's penalty double stands", {"A2.AKJ32.K32.432", "1H 2C X P"}, "P"},
};

class OpenerRebid : public ::testing::TestWithParam<ChartCase> {};

// Neighbouring rows often differ by a single card to fix a threshold. With a 15-17 notrump,
// KQ2.AJ3.KJ42.Q32 has 5+5+4+2 = 16 HCP and accepts the 2N invitation, while J32 in clubs makes it
// 15 and a pass.
TEST_P(OpenerRebid, MakesTheCall) {
  const ChartCase& c = GetParam();
  // Built only for the failure message, so that it shows the points the evaluation arrived at;
  // WalkText gets the situation itself.
  const BiddingState state = StateOf(c.situation);
  EXPECT_EQ(WalkText(kOpenRebidFlowchart, c.situation), c.call)
      << c.situation.hand << " after " << c.situation.calls << ", TP "
      << state.evaluation.totalPoints << ", HCP " << state.evaluation.hcpTotal;
}

// The prefix "Cases" can serve several fixtures because the full suite name joins both parts, as
// in Cases/OpenerRebid and Cases/OpenerHandover.
INSTANTIATE_TEST_SUITE_P(Cases, OpenerRebid, ::testing::ValuesIn(kOpenerRebidCases));

// The hands the rebid hands on, each to the flowchart that continues it (by the jump node).
struct HandoverCase {
  const char* why;
  Situation situation;
  // Index of the node in the chart's node list, and so also in BranchTrace::taken. Use one of the
  // constants below.
  std::size_t jumpNode;
};

// These three are positions in kOpenRebidFlowchart, not names looked up there. Inserting or
// removing a node ahead of them means renumbering them, or the handover test looks at the wrong
// node.
constexpr std::size_t kToConstr1 = 16;
constexpr std::size_t kToForced = 18;
constexpr std::size_t kToSlam = 19;

// Several auctions also occur in the table of calls, where another hand or convention ends
// differently. After "1H P 3H P" A2.AKJ32.K32.432 bids 4H itself, while A2.AKQ32.AK2.432 is sent
// to kToSlam. A double of the overcall goes to kToForced with negative doubles in force; the
// penalty double in the other table is simply passed.
const HandoverCase kOpenerHandovers[] = {
    {"3NT, four hearts and slam values together", {"AKQ2.AKQ2.AKQ.K2", "3N P 4H P"}, kToSlam},
    {"a negative double of an overcall is forcing",
     {"A2.AKJ32.K32.432", "1H 1S X P", {kConvNegativeDouble}},
     kToForced},
    {"the opponents bid on over the response", {"A2.AKJ32.K32.432", "1H 1S 2C 2S"}, kToConstr1},
    {"partner's three notrump and slam values", {"AK2.AKJ32.AQ2.32", "1H P 3N P"}, kToSlam},
    {"a strong two with nothing to rebid", {"AKQ.AKQ.AKQ2.AK2", "2D P 2N P"}, kToSlam},
    {"a minor raised goes on in the general flowchart",
     {"A2.K32.AKJ32.432", "1D P 2D P"},
     kToConstr1},
    {"a jump raise with 19 TP", {"A2.AKQ32.AK2.432", "1H P 3H P"}, kToSlam},
};

void PrintTo(const HandoverCase& c, std::ostream* os) { *os << c.why; }

class OpenerHandover : public ::testing::TestWithParam<HandoverCase> {};

// Only the way out is checked: a nonzero entry means the walk took the jump node. The call finally
// made is not compared, so a change in the chart that continues the bidding need not touch these
// rows.
TEST_P(OpenerHandover, ContinuesInTheRightFlowchart) {
  const HandoverCase& c = GetParam();
  const BranchTrace trace = TraceWalk(kOpenRebidFlowchart, c.situation);
  // The index is not range-checked by operator[], so jumpNode must be smaller than the number of
  // nodes in the chart.
  EXPECT_NE(trace.taken[c.jumpNode], 0) << c.situation.hand << " after " << c.situation.calls;
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenerHandover, ::testing::ValuesIn(kOpenerHandovers));

// A plain TEST may share its name with the fixture above because the parameterized tests run under
// the prefix "Cases/", which makes them a different suite.
TEST(OpenerRebid, GovernsTheOpenersSecondCallOnly) {
  struct Case {
    const char* calls;
    bool applies;
  };
  // North deals, so four calls bring the turn back to the opener for a second call. "1H P" leaves
  // partner to act, and eight calls make it the opener's third turn; both must be refused. The
  // hand is left empty, as only the auction matters for the answer.
  const Case cases[] = {
      {"1H P 2H P", true},
      {"1H P 1S P", true},
      {"1N P 2N P", true},
      {"1H P", false},
      {"1H P 2H P 3H P 4H P", false},
      // Partner's conventional answers go to the flowcharts that continue them.
      {"1H P 2N P", true},
  };
  for (const Case& c : cases) {
    const BiddingState state = StateOf({"", c.calls});
    EXPECT_EQ(kOpenRebidFlowchart.appliesNow(state), c.applies) << c.calls;
  }
  // The auction has the same form as the accepted ones, and only the convention in the list takes
  // it away from this chart. Without this check the two charts could both claim the auction.
  const BiddingState forcingNotrump = StateOf({"", "1H P 1N P", {kConvForceNT}});
  EXPECT_FALSE(kOpenRebidFlowchart.appliesNow(forcingNotrump)) << "FORC1NT continues it";
}

// One call to be read in a given auction, with the whole expected result. The situation holds the
// auction before the call and has no hand, so a threshold has to come from the chart and not from
// a player's cards.
struct ReadingCase {
  const char* why;
  Situation situation;
  const char* call;
  CallMeaning meaning;
  bool forcing;
  // All four bounds are compared exactly. Where a call sets no limit the row must say kNoMin or
  // kNoMax, and the test then fails if the chart starts to promise something there.
  int tpMin;
  int tpMax;
  int hcpMin;
  int hcpMax;
};

void PrintTo(const ReadingCase& c, std::ostream* os) { *os << c.why; }

// Stand for "nothing shown" on that side of a range. They must be the same constants the reading
// uses, since the comparison is for equality.
constexpr int kNoMin = kShownNoMinimum;
constexpr int kNoMax = kShownNoMaximum;

// What a rebid shows is read from the auction alone: the same thresholds the walk uses.
const ReadingCase kRebidReadings[] = {
    {"a raise to three after 1H 2H",
     {"", "1H P 2H P"},
     "3H",
     kMeaningRebid,
     false,
     16,
     18,
     kNoMin,
     kNoMax},
    {"a pass after 1H 2H", {"", "1H P 2H P"}, "P", kMeaningNone, false, kNoMin, 15, kNoMin, kNoMax},
    {"a reverse", {"", "1D P 1S P"}, "2H", kMeaningNatural, true, 17, kNoMax, kNoMin, kNoMax},
    {"a jump shift", {"", "1D P 1S P"}, "3C", kMeaningJumpShift, true, 20, kNoMax, kNoMin, kNoMax},
    {"one notrump rebid",
     {"", "1D P 1H P"},
     "1N",
     kMeaningNotrump,
     false,
     kNoMin,
     kNoMax,
     kNoMin,
     15},
    {"two notrump rebid with 1NT 16-18",
     {"", "1D P 1H P"},
     "2N",
     kMeaningNotrump,
     false,
     kNoMin,
     kNoMax,
     19,
     kNoMax},
    {"two notrump rebid with 1NT 15-17",
     {"", "1D P 1H P", {}, kNorth, kVulNone, 15},
     "2N",
     kMeaningNotrump,
     false,
     kNoMin,
     kNoMax,
     16,
     kNoMax},
    {"a raise of partner's major to three",
     {"", "1C P 1H P"},
     "3H",
     kMeaningRaise,
     false,
     17,
     19,
     kNoMin,
     kNoMax},
    {"the opening suit again at two",
     {"", "1C P 1H P"},
     "2C",
     kMeaningRebid,
     false,
     kNoMin,
     16,
     kNoMin,
     kNoMax},
    {"a jump rebid", {"", "1S P 1N P"}, "3S", kMeaningJumpRebid, false, 17, kNoMax, kNoMin, kNoMax},
    {"two notrump over 1NT",
     {"", "1S P 1N P"},
     "2N",
     kMeaningNotrump,
     false,
     kNoMin,
     kNoMax,
     16,
     18},
    {"a new suit over a two-level response",
     {"", "1S P 2C P"},
     "2D",
     kMeaningNatural,
     true,
     kNoMin,
     kNoMax,
     kNoMin,
     kNoMax},
    {"accepting the 1NT invitation",
     {"", "1N P 2N P", {}, kNorth, kVulNone, 15},
     "3N",
     kMeaningNotrump,
     false,
     kNoMin,
     kNoMax,
     16,
     kNoMax},
    {"four notrump asks for aces",
     {"", "1H P 3H P"},
     "4N",
     kMeaningBlackwood,
     false,
     kNoMin,
     kNoMax,
     kNoMin,
     kNoMax},
};

class RebidReading : public ::testing::TestWithParam<ReadingCase> {};

// The ranges should fit the calls made by the walk. After "1H P 2H P" a pass shows at most 15
// total points and 3H shows 16-18; in the table of calls the hand with 17 invites and the one with
// 19 goes to game. The 2N rebid depends on the notrump range: from 19 HCP when 1NT is 16-18, from
// 16 when it is 15-17.
TEST_P(RebidReading, ShowsTheRanges) {
  const ReadingCase& c = GetParam();
  BiddingState state = StateOf(c.situation);
  // The state stops before the call, which is handed over separately. ParseCall's result is
  // dereferenced without a test, so the text in the row has to be a valid call.
  const CallReading reading = ReadCall(state, kOpenRebidFlowchart, *ParseCall(c.call));
  EXPECT_EQ(reading.info.meaning, c.meaning);
  // The reading keeps forcing as a number; comparing it with zero gives the bool that the rows
  // hold.
  EXPECT_EQ(reading.info.forcing != 0, c.forcing);
  // Merged with what the opening showed, so compare the rebid's own bounds where it sets them.
  EXPECT_EQ(reading.shown.tpMin, c.tpMin);
  EXPECT_EQ(reading.shown.tpMax, c.tpMax);
  EXPECT_EQ(reading.shown.hcpMin, c.hcpMin);
  EXPECT_EQ(reading.shown.hcpMax, c.hcpMax);
}

INSTANTIATE_TEST_SUITE_P(Cases, RebidReading, ::testing::ValuesIn(kRebidReadings));

// Partner has only passed. Dealer West for the balancing cases: "1H P 2H P P" has North to act.
const ChartCase kSoloCases[] = {
    {"after 1H raised to 2H and passed, 4-1-4-4 with 11 TP: double",
     {"KJ32.2.Q432.K432", "1H P 2H P P", {}, kWest},
     "X"},
    {"the same shape with 6 TP: pass", {"J432.2.Q432.J432", "1H P 2H P P", {}, kWest}, "P"},
    {"four of their suit: pass", {"KJ32.Q432.2.K432", "1H P 2H P P", {}, kWest}, "P"},
    {"a five-card suit below two notrump: bid it",
     {"KJ432.2.Q32.K432", "1H P 2H P P", {}, kWest},
     "2S"},
    {"seven spades, seven tricks, not vulnerable, over a bid: four",
     {"AKQJ987.2.32.432", "1H", {}, kEast},
     "4S"},
    {"the same vulnerable: three", {"AKQJ987.2.32.432", "1H", {}, kEast, kVulNS}, "3S"},
    {"the same after a pass on the right: the cheapest spade bid",
     {"AKQJ987.2.32.432", "1H P P", {}, kWest},
     "1S"},
    {"a notrump overcall with the suit stopped", {"KQ2.AJ3.KJ42.Q32", "1H", {}, kEast}, "1N"},
    {"take-out shape with 14: double", {"KJ32.2.AQ32.KJ32", "1H", {}, kEast}, "X"},
    {"take-out shape with 12: pass", {"KJ32.2.Q432.KJ32", "1H", {}, kEast}, "P"},
    {"no suit, no notrump, short in a suit: pass", {"KJ2.32.Q432.KJ32", "1H", {}, kEast}, "P"},
    {"after overcalling, 19 with their suit stopped: notrump",
     {"AQJ32.KQ2.AQ2.K2", "1H 1S 2H P P", {}, kEast},
     "2N"},
    {"after overcalling, a second five-card suit and the tricks: compete in it",
     {"AQJ32.2.AKJ32.32", "1H 1S 2H P P", {}, kEast},
     "3D"},
    {"after overcalling, nothing more to show: pass",
     {"AQJ32.32.K32.432", "1H 1S 2H P P", {}, kEast},
     "P"},
    {"own opening doubled for take-out and left in: escape to spades",
     {"KQ32.AKJ32.Q32.2", "1H X P P", {}, kSouth},
     "1S"},
    {"after a notrump overcall, six diamonds: bid them",
     {"K2.AJ2.KQJ432.32", "1H 1N 2H P P", {}, kEast},
     "3D"},
    {"after a notrump overcall, no long suit: pass",
     {"K32.AJ2.KQJ2.432", "1H 1N 2H P P", {}, kEast},
     "P"},
    {"their 1NT passed round, both majors: double",
     {"KJ32.AQ32.32.432", "P 1N P P", {}, kSouth},
     "X"},
    {"their 1NT passed round, six spades: bid them",
     {"KQJ432.32.K32.32", "P 1N P P", {}, kSouth},
     "2S"},
    {"balancing with 9 TP but three spades: pass",
     {"K32.32.KJ32.Q432", "1H P 2H P P", {}, kWest},
     "P"},
    // Over a grand slam no suit can be bid, so there is nothing to double for take-out.
    {"4-4-4-1 after 7S with no bid possible: pass",
     {"2.AK32.KQ32.A432", "P 7S P P", {}, kSouth},
     "P"},
};

class BiddingAlone : public ::testing::TestWithParam<ChartCase> {};

// Balancing is judged more lightly than acting directly over the opening. After "1H P 2H P P"
// KJ32.2.Q432.K432 doubles with 11 total points and J432.2.Q432.J432 passes with 6. Directly over
// 1H, KJ32.2.Q432.KJ32 passes although it has 12.
TEST_P(BiddingAlone, MakesTheCall) {
  const ChartCase& c = GetParam();
  const BiddingState state = StateOf(c.situation);
  // WalkText is told which chart to walk, so this check is what ties a row to an auction the chart
  // is meant for. A wrong dealer that turns partner into a bidder shows up here.
  EXPECT_TRUE(kSoloFlowchart.appliesNow(state)) << c.situation.calls;
  EXPECT_EQ(WalkText(kSoloFlowchart, c.situation), c.call)
      << c.situation.hand << " after " << c.situation.calls << ", TP "
      << state.evaluation.totalPoints << ", PT " << state.evaluation.playingTricksTotal;
}

INSTANTIATE_TEST_SUITE_P(Cases, BiddingAlone, ::testing::ValuesIn(kSoloCases));

// The condition is about partner, not about who opened or how far the auction has gone. An empty
// auction qualifies, as partner has made no bid.
TEST(BiddingAlone, AppliesWhilePartnerHasOnlyPassed) {
  struct Case {
    const char* calls;
    // Decides who is next to call and so which of the earlier calls were partner's. In "1H 1S 2H"
    // dealt by East, North is to act and South's 1S is partner's bid, so the chart must not apply.
    // In "P 1H P 2H" dealt by North, partner South has passed, so it must.
    Seat dealer;
    bool applies;
  };
  const Case cases[] = {
      {"", kNorth, true},         {"1H", kEast, true},         {"1H P 2H P P", kWest, true},
      {"1H 1S 2H", kEast, false}, {"P 1H P 2H", kNorth, true},
  };
  for (const Case& c : cases) {
    const BiddingState state = StateOf({"", c.calls, {}, c.dealer});
    EXPECT_EQ(kSoloFlowchart.appliesNow(state), c.applies) << c.calls;
  }
}

// The meaning of a double depends on what is doubled: over 1S it is for take-out and shows at
// least 14 total points, over 3N it is for penalty and shows no minimum. The balancing double
// after "1H P 2H P P" needs only 9, in line with the lighter actions in the table of calls.
TEST(BiddingAlone, ReadsTheCalls) {
  struct Case {
    const char* why;
    Situation situation;
    const char* call;
    CallMeaning meaning;
    // The only bound compared here; upper limits and high-card points are left unchecked by these
    // rows.
    int tpMin;
  };
  const Case cases[] = {
      {"a direct double of one spade: two clubs is legal",
       {"", "1S", {}, kEast},
       "X",
       kMeaningTakeoutDouble,
       14},
      {"a double of three notrump is for penalty",
       {"", "3N", {}, kEast},
       "X",
       kMeaningPenaltyDouble,
       kNoMin},
      {"an overcall at two, not vulnerable",
       {"", "1S", {}, kEast},
       "2H",
       kMeaningSimpleOvercall,
       7},
      {"a balancing double", {"", "1H P 2H P P", {}, kWest}, "X", kMeaningTakeoutDouble, 9},
  };
  for (const Case& c : cases) {
    BiddingState state = StateOf(c.situation);
    const CallReading reading = ReadCall(state, kSoloFlowchart, *ParseCall(c.call));
    // The rows are a plain loop in a single test, so the description is added to the message to
    // tell which one failed.
    EXPECT_EQ(reading.info.meaning, c.meaning) << c.why;
    EXPECT_EQ(reading.shown.tpMin, c.tpMin) << c.why;
  }
}

// Both tables are needed, because the handover rows cover walks that leave the chart through its
// jump nodes while the other rows are chosen for the call they make. Moving a row from one table
// to the other keeps the coverage; dropping it may not.
TEST(OpenerRebidCoverage, TheCaseTableTakesEveryBranch) {
  BranchTrace all{std::vector<int>(kOpenRebidFlowchart.nodes.size(), 0)};
  for (const auto& c : kOpenerRebidCases) all.add(TraceWalk(kOpenRebidFlowchart, c.situation));
  for (const auto& c : kOpenerHandovers) all.add(TraceWalk(kOpenRebidFlowchart, c.situation));
  EXPECT_EQ(all.missing(kOpenRebidFlowchart), std::vector<std::string>{});
}

// Works on kSoloCases alone, as there is no handover table for this chart. The rows for
// AppliesWhilePartnerHasOnlyPassed and ReadsTheCalls are not traced and so add nothing to the
// coverage.
TEST(BiddingAloneCoverage, TheCaseTableTakesEveryBranch) {
  BranchTrace all{std::vector<int>(kSoloFlowchart.nodes.size(), 0)};
  for (const auto& c : kSoloCases) all.add(TraceWalk(kSoloFlowchart, c.situation));
  EXPECT_EQ(all.missing(kSoloFlowchart), std::vector<std::string>{});
}

}  // namespace
}  // namespace vexor::charts
