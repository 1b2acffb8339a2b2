// Responses to partner's notrump and the Stayman bidder's rebid: every branch reached by a hand
// built for it, the same auctions with the 1NT range at 15-17 and at 12-14, and what the
// responses show.

#include <gtest/gtest.h>

#include "bidding/flowcharts/flowcharts.hpp"
#include "bidding/registry.hpp"
#include "chart_situation.hpp"

namespace vexor::charts {
namespace {

// One row of the response table: a hand and auction, and the call the chart walk must end in. For
// example, 12 high-card points opposite a shown 15 make 27 together, and the row expects 3N.
struct NotrumpCase {
  // Doubles as the printed name of the case, so it should say which branch the hand was built for.
  const char* why;
  Situation situation;
  const char* call;
  // Partner's shown high-card minimum when partner's notrump was an overcall or a balancing
  // bid, which other flowcharts read; -1 keeps what the auction shows.
  int partnerHcp = -1;
};

// GoogleTest finds this overload by argument type and prints the text for a failing parameter
// instead of the raw bytes of the struct. It has to stay in the namespace of NotrumpCase to be
// found.
void PrintTo(const NotrumpCase& c, std::ostream* os) { *os << c.why; }

constexpr auto kJacoby = kConvJacobyTransfer;
constexpr auto kTexas = kConvTexas;
// This one also changes what the opponents' opening means: with it their 2H is weak and 2N over it
// is a natural overcall the chart answers, without it the same auction is outside the chart.
constexpr auto kWeakTwos = kConvWeakTwo;

// North deals and opens, so "1N P" has South to answer. Partner's shown minimum P is the
// side's 1NT lower limit after one notrump, 22 after a strong two notrump and 25 after three;
// the overcalls and balancing bids state theirs.
const NotrumpCase kRespNtCases[] = {
    // Partner's one notrump, nobody in the way.
    {"Texas with six spades: four hearts",
     {"KQJ432.32.32.K32", "1N P", {kJacoby, kTexas}, kNorth, kVulNone, 15},
     "4H"},
    {"Texas with six hearts: four diamonds",
     {"32.KQJ432.32.K32", "1N P", {kTexas}, kNorth, kVulNone, 15},
     "4D"},
    {"six spades and slam interest with Jacoby too: Jacoby first",
     {"AKJ432.32.A2.K32", "1N P", {kJacoby, kTexas}, kNorth, kVulNone, 15},
     "2H"},
    {"Jacoby, five spades and three hearts: two hearts",
     {"KJ432.Q32.32.432", "1N P", {kJacoby}, kNorth, kVulNone, 15},
     "2H"},
    {"Jacoby, five hearts: two diamonds",
     {"32.KJ432.Q32.432", "1N P", {kJacoby}, kNorth, kVulNone, 15},
     "2D"},
    {"Jacoby, five-five majors: two diamonds, hearts first",
     {"KJ432.QJ432.2.32", "1N P", {kJacoby}, kNorth, kVulNone, 15},
     "2D"},
    {"Jacoby, five spades and four hearts: no transfer, Stayman",
     {"KJ432.KJ32.32.32", "1N P", {kJacoby}, kNorth, kVulNone, 15},
     "2C"},
    {"game values, five-five majors: three spades",
     {"KQ432.KQ432.2.32", "1N P", {}, kNorth, kVulNone, 15},
     "3S"},
    {"game values, four spades: Stayman",
     {"KQ32.K32.Q32.K32", "1N P", {}, kNorth, kVulNone, 15},
     "2C"},
    {"game values, six spades: four spades",
     {"KQ5432.K2.Q32.32", "1N P", {}, kNorth, kVulNone, 15},
     "4S"},
    {"game values, five hearts: three hearts",
     {"Q32.KQ432.K32.32", "1N P", {}, kNorth, kVulNone, 15},
     "3H"},
    {"25 high-card points together but 25 in all: two notrump",
     {"K32.Q32.K432.Q32", "1N P", {}, kNorth, kVulNone, 15},
     "2N"},
    {"27 together: three notrump", {"K32.Q32.K432.A32", "1N P", {}, kNorth, kVulNone, 15}, "3N"},
    {"33 in all with six diamonds: three diamonds",
     {"A2.K2.KQ5432.A32", "1N P", {}, kNorth, kVulNone, 15},
     "3D"},
    {"31 together: four notrump", {"AQ2.K32.K432.A32", "1N P", {}, kNorth, kVulNone, 15}, "4N"},
    {"33 together: six notrump", {"AQ2.KQ2.QJ32.A32", "1N P", {}, kNorth, kVulNone, 15}, "6N"},
    {"35 together: five notrump", {"AQ2.KQ2.KQ32.A32", "1N P", {}, kNorth, kVulNone, 15}, "5N"},
    {"37 together: seven notrump", {"AK2.AQ2.KQ32.A32", "1N P", {}, kNorth, kVulNone, 15}, "7N"},
    {"invitational with six hearts: four hearts",
     {"32.KQ5432.K32.32", "1N P", {}, kNorth, kVulNone, 15},
     "4H"},
    {"invitational with four hearts: Stayman",
     {"K32.QJ32.K32.432", "1N P", {}, kNorth, kVulNone, 15},
     "2C"},
    {"invitational, no four-card major: two notrump",
     {"K32.Q32.K432.J32", "1N P", {}, kNorth, kVulNone, 15},
     "2N"},
    {"weak with both majors: garbage Stayman",
     {"Q5432.J432.32.2", "1N P", {}, kNorth, kVulNone, 15},
     "2C"},
    {"weak with five diamonds and both majors: garbage Stayman",
     {"5432.432.QJ432.2", "1N P", {}, kNorth, kVulNone, 15},
     "2C"},
    {"weak with six clubs: two clubs",
     {"32.432.32.QJ5432", "1N P", {}, kNorth, kVulNone, 15},
     "2C"},
    {"weak with six diamonds and Jacoby: pass",
     {"32.432.QJ5432.32", "1N P", {kJacoby}, kNorth, kVulNone, 15},
     "P"},
    {"weak with six diamonds: two diamonds",
     {"32.432.QJ5432.32", "1N P", {}, kNorth, kVulNone, 15},
     "2D"},
    {"weak with five hearts: two hearts",
     {"32.QJ432.432.432", "1N P", {}, kNorth, kVulNone, 15},
     "2H"},
    {"weak with five spades: two spades",
     {"QJ432.32.432.432", "1N P", {}, kNorth, kVulNone, 15},
     "2S"},
    {"weak with five clubs: pass", {"32.432.432.QJ432", "1N P", {}, kNorth, kVulNone, 15}, "P"},
    {"weak and flat: pass", {"5432.432.432.32", "1N P", {}, kNorth, kVulNone, 15}, "P"},

    // Partner's one notrump doubled.
    {"doubled, 25 together: redouble",
     {"K32.Q32.K432.Q32", "1N X", {}, kNorth, kVulNone, 15},
     "XX"},
    {"doubled, Texas with six spades: four hearts",
     {"KJ5432.32.32.K32", "1N X", {kTexas}, kNorth, kVulNone, 15},
     "4H"},
    {"doubled, six diamonds: two diamonds",
     {"32.32.QJ5432.432", "1N X", {}, kNorth, kVulNone, 15},
     "2D"},
    {"doubled, 21 together: pass", {"K32.Q32.J432.432", "1N X", {}, kNorth, kVulNone, 15}, "P"},
    {"doubled, weak with five diamonds: two diamonds",
     {"32.432.QJ432.432", "1N X", {}, kNorth, kVulNone, 15},
     "2D"},
    {"doubled, weak and flat: pass", {"5432.432.432.32", "1N X", {}, kNorth, kVulNone, 15}, "P"},

    // Partner's one notrump, then their bid.
    {"10 HCP and four hearts over two hearts: double",
     {"K32.QJ32.K32.J32", "1N 2H", {}, kNorth, kVulNone, 15},
     "X"},
    {"Texas over two clubs", {"KJ5432.32.32.K32", "1N 2C", {kTexas}, kNorth, kVulNone, 15}, "4H"},
    {"25 together and five spades over two diamonds: three spades",
     {"KQ432.K32.32.Q32", "1N 2D", {}, kNorth, kVulNone, 15},
     "3S"},
    {"25 together over two diamonds: two notrump",
     {"K32.Q32.K2.Q5432", "1N 2D", {}, kNorth, kVulNone, 15},
     "2N"},
    {"26 together over two diamonds: three notrump",
     {"K32.Q32.A2.Q5432", "1N 2D", {}, kNorth, kVulNone, 15},
     "3N"},
    {"weak with five spades over two diamonds: two spades",
     {"QJ432.32.32.5432", "1N 2D", {}, kNorth, kVulNone, 15},
     "2S"},
    {"weak with five spades over three clubs: pass",
     {"QJ432.32.32.5432", "1N 3C", {}, kNorth, kVulNone, 15},
     "P"},
    {"after a balancing notrump, 10 HCP: two notrump",
     {"K32.32.KQ32.Q432", "1H P P 1N 2H"},
     "2N",
     11},
    {"after a balancing notrump, 7 HCP and no five-card suit: pass",
     {"K32.32.Q432.Q432", "1H P P 1N 2H"},
     "P",
     11},
    {"after a balancing notrump, 9 HCP and five spades: two spades",
     {"KQ432.32.K32.J32", "1H P P 1N 2H"},
     "2S",
     11},
    {"after a balancing notrump, 6 HCP and 7 TP: pass",
     {"KJ432.32.Q32.432", "1H P P 1N 2H"},
     "P",
     11},
    {"after a balancing notrump, six hearts over two spades with 12 TP: three hearts",
     {".KQJ432.K543.432", "1H P P 1N 2S"},
     "3H",
     11},

    // Partner's two notrump over their weak two, shown here as 15 or more.
    {"two notrump overcall doubled, six diamonds: three diamonds",
     {"32.32.QJ5432.432", "2H 2N X", {kWeakTwos}},
     "3D",
     15},
    {"two notrump overcall doubled, weak and flat: pass",
     {"5432.432.432.32", "2H 2N X", {kWeakTwos}},
     "P",
     15},
    {"two notrump overcall doubled, 25 together: redouble",
     {"K32.Q32.K432.Q32", "2H 2N X", {kWeakTwos}},
     "XX",
     15},
    {"10 HCP and four hearts over their raise to three hearts: double",
     {"K32.QJ32.K32.J32", "2H 2N 3H", {kWeakTwos}},
     "X",
     15},
    {"24 together and both majors over three diamonds: the cue bid",
     {"K432.KJ32.32.Q32", "2D 2N 3D", {kWeakTwos}},
     "4D",
     15},
    {"24 together and five spades over three diamonds: three spades",
     {"KQ432.Q32.32.Q32", "2D 2N 3D", {kWeakTwos}},
     "3S",
     15},
    {"27 together, clubs too short to show: three notrump",
     {"KQ2.KQ32.2.Q5432", "2D 2N 3D", {kWeakTwos}},
     "3N",
     15},
    {"24 together, nothing to show: pass", {"KQ2.Q432.2.Q5432", "2D 2N 3D", {kWeakTwos}}, "P", 15},
    {"weak with five spades over three diamonds: three spades",
     {"KQ432.32.32.5432", "2D 2N 3D", {kWeakTwos}},
     "3S",
     15},
    {"Jacoby over the overcall, five spades: three hearts",
     {"KJ432.32.Q32.432", "2H 2N P", {kWeakTwos, kJacoby}},
     "3H",
     15},
    {"Jacoby over the overcall, four spades and 9 HCP: three clubs",
     {"KJ32.32.Q432.K32", "2H 2N P", {kWeakTwos, kJacoby}},
     "3C",
     15},
    {"Jacoby over the overcall, 9 HCP and no major: three notrump",
     {"K32.32.KQ32.J432", "2H 2N P", {kWeakTwos, kJacoby}},
     "3N",
     15},
    {"Jacoby over the overcall, 6 HCP: pass",
     {"K32.32.Q432.J432", "2H 2N P", {kWeakTwos, kJacoby}},
     "P",
     15},
    {"six spades over the overcall: three spades",
     {"KJ5432.32.32.432", "2H 2N P", {kWeakTwos}},
     "3S",
     15},
    {"five hearts and 8 HCP over the overcall: three hearts",
     {"32.KQ432.K32.432", "2D 2N P", {kWeakTwos}},
     "3H",
     15},
    {"four spades and 8 HCP over the overcall: three clubs",
     {"K432.32.KQ32.432", "2H 2N P", {kWeakTwos}},
     "3C",
     15},
    {"9 HCP and no major over the overcall: three notrump",
     {"K32.32.KQ32.J432", "2H 2N P", {kWeakTwos}},
     "3N",
     15},
    {"weak over the overcall: pass", {"32.Q5432.32.5432", "2H 2N P", {kWeakTwos}}, "P", 15},

    // Partner's two notrump opening, and after two clubs.
    {"two notrump doubled, 3 HCP: redouble", {"K32.432.5432.432", "2N X"}, "XX"},
    {"two notrump doubled, 1 HCP and six diamonds: three diamonds",
     {"32.32.J65432.432", "2N X"},
     "3D"},
    {"two notrump doubled, nothing: pass", {"5432.5432.432.32", "2N X"}, "P"},
    {"6 HCP and three diamonds over three diamonds: double", {"K32.Q32.J32.5432", "2N 3D"}, "X"},
    {"five spades over three diamonds: three spades", {"K5432.432.2.5432", "2N 3D"}, "3S"},
    {"both majors over three diamonds: the cue bid", {"K432.5432.2.5432", "2N 3D"}, "4D"},
    {"27 together over three diamonds: three notrump", {"K32.Q32.2.65432", "2N 3D"}, "3N"},
    {"25 together over three diamonds: pass", {"J32.Q32.2.65432", "2N 3D"}, "P"},
    {"1 HCP and five hearts over three diamonds: three hearts", {"5432.J5432.2.32", "2N 3D"}, "3H"},
    {"Texas over two notrump", {"J65432.32.32.432", "2N P", {kTexas}}, "4H"},
    {"Jacoby over two notrump, five spades: three hearts",
     {"J5432.32.432.432", "2N P", {kJacoby}},
     "3H"},
    {"Jacoby over two notrump, four spades: three clubs",
     {"K432.432.432.432", "2N P", {kJacoby}},
     "3C"},
    {"Jacoby over two notrump, 3 HCP and no major: three notrump",
     {"K32.432.5432.432", "2N P", {kJacoby}},
     "3N"},
    {"Jacoby over two notrump, 1 HCP: pass", {"J32.432.5432.432", "2N P", {kJacoby}}, "P"},
    {"six spades over two notrump: three spades", {"J65432.32.32.432", "2N P"}, "3S"},
    {"five hearts over two notrump: three hearts", {"32.K5432.432.432", "2N P"}, "3H"},
    {"four spades over two notrump: three clubs", {"K432.432.432.432", "2N P"}, "3C"},
    {"3 HCP over two notrump: three notrump", {"K32.432.5432.432", "2N P"}, "3N"},
    {"1 HCP over two notrump: pass", {"J32.432.5432.432", "2N P"}, "P"},
    {"after two clubs and two notrump, four spades: three clubs",
     {"K432.432.432.432", "2C P 2D P 2N P", {kWeakTwos, kJacoby}},
     "3C"},

    // Partner's three notrump.
    {"six spades over three notrump: four spades", {"KJ5432.32.32.432", "3N P"}, "4S"},
    {"three notrump, nothing more to say: pass", {"K32.Q32.5432.432", "3N P"}, "P"},
    {"three notrump, 34 together: six notrump", {"K32.Q32.K432.J32", "3N P"}, "6N"},

    {"a call the chart does not govern: pass", {"K32.Q32.5432.432", "1H P"}, "P"},
};

// Builds the state for a row. The override comes after StateOf, so that it replaces the minimum
// read from the auction instead of being overwritten by it.
BiddingState NotrumpState(const NotrumpCase& c) {
  BiddingState state = StateOf(c.situation);
  if (c.partnerHcp >= 0) {
    // Partner's minimum is held twice, in the context and in the inferred hand. Both are set to
    // the same number so that a test node gets one answer whichever it reads.
    state.context.partnerMinHcp = static_cast<std::uint8_t>(c.partnerHcp);
    state.inference.hands[PartnerOf(state.seatToAct())].hcpMin = c.partnerHcp;
  }
  return state;
}

// The branches one walk of `chart` takes from `state`, as TraceWalk records them.
BranchTrace TraceStateWalk(const Flowchart& chart, BiddingState state) {
  // One entry for each node, starting at 0 for not visited. Bit 1 records the yes exit and bit 2
  // the no exit, so a test node that went both ways over several walks holds 3.
  BranchTrace trace{std::vector<int>(chart.nodes.size(), 0)};
  // The test nodes may rely on values that prepare stores in the chart's work area, so it runs
  // before the first node. The state was passed by value, which keeps those writes away from the
  // caller.
  chart.prepare(state);
  std::size_t index = 0;
  // A walk that visits no node twice needs at most as many steps as there are nodes. The limit
  // therefore cuts no proper walk short, but ends one that runs in a circle; the second condition
  // stops at a target outside the table.
  for (std::size_t steps = 0; steps < chart.nodes.size() && index < chart.nodes.size(); ++steps) {
    const FlowchartNode& node = chart.nodes[index];
    // A node that is not a test ends the walk. It has no yes and no exits, so reaching it is
    // recorded with the first bit alone.
    if (node.kind != kNodeTest) {
      trace.taken[index] |= 1;
      break;
    }
    const bool yes = node.function(state) != 0;
    // Recorded with an or, so an earlier mark on the same node is kept.
    trace.taken[index] |= yes ? 1 : 2;
    index = yes ? node.yes : node.no;
  }
  return trace;
}

// Empty because the cases need no shared set-up; the class exists to give TEST_P its parameter
// type.
class RespNtBranches : public testing::TestWithParam<NotrumpCase> {};

TEST_P(RespNtBranches, ReachTheirCall) {
  const NotrumpCase& c = GetParam();
  BiddingState state = NotrumpState(c);
  // The walk returns the bare value of a call; wrapping it in Call lets the comparison use
  // readable text such as 4H. The hand is added to the message because the case name describes
  // only the idea.
  EXPECT_EQ(CallText(Call{WalkFlowchart(kRespNtFlowchart, state)}), c.call) << c.situation.hand;
}

INSTANTIATE_TEST_SUITE_P(RespNt, RespNtBranches, testing::ValuesIn(kRespNtCases));

// Adds up the branches taken by the whole table and expects none to be missing. A new test node in
// the chart makes this fail until the table has hands that leave it both ways, even if the
// existing rows still reach their calls.
TEST(RespNtCoverage, TheCaseTableTakesEveryBranch) {
  BranchTrace all{std::vector<int>(kRespNtFlowchart.nodes.size(), 0)};
  for (const auto& c : kRespNtCases) all.add(TraceStateWalk(kRespNtFlowchart, NotrumpState(c)));
  // Comparing with an empty list, not just its size, makes a failure print the names of the
  // branches that no row takes.
  EXPECT_EQ(all.missing(kRespNtFlowchart), std::vector<std::string>{});
}

// The same hands after a strong and after a weak notrump: the 1NT range moves every
// threshold, since partner's shown minimum is the range's lower end.
struct RangeCase {
  // One hand with its two answers. With 13 high-card points it has 28 opposite 15 and bids 3N, but
  // only 25 opposite 12 and bids 2N.
  const char* why;
  std::string_view hand;
  // Same conventions for both ranges, so a different answer comes from the range alone. Six hearts
  // with 11 points make 26 opposite 15 and use Texas, but 23 opposite 12 and use Jacoby.
  std::vector<Convention> conventions;
  const char* overStrong;  // 1NT 15-17
  const char* overWeak;    // 1NT 12-14
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.why; }

// The rows sit near the limits, where three points less from partner usually change the call. The
// five-spade Jacoby row is the counterpart: its transfer is the same over both ranges.
const RangeCase kRangeCases[] = {
    {"11 HCP, a jack in clubs, no major", "K32.Q32.K432.QJ2", {}, "3N", "2N"},
    {"9 HCP, four hearts", "K32.QJ32.K32.432", {}, "2C", "P"},
    {"9 HCP, four hearts, five diamonds", "K3.QJ32.K5432.32", {}, "2C", "P"},
    {"13 HCP balanced", "K32.Q32.K432.AJ2", {}, "3N", "2N"},
    {"16 HCP balanced", "AQ2.KQ2.KJ32.J32", {}, "4N", "3N"},
    {"five spades, Jacoby", "KJ432.Q32.32.432", {kJacoby}, "2H", "2H"},
    {"six hearts, 11 TP, Jacoby and Texas", "32.KQJ432.32.K32", {kJacoby, kTexas}, "4D", "2D"},
    {"six spades, 18 TP, Jacoby and Texas", "AKJ432.32.A2.K32", {kJacoby, kTexas}, "2H", "4H"},
};

class RespNtRanges : public testing::TestWithParam<RangeCase> {};

// Runs each hand twice with the same auction. The chart is walked directly first, then the full
// choice of a call is checked against the same text.
TEST_P(RespNtRanges, FollowThePartnersRange) {
  const RangeCase& c = GetParam();
  const Situation strong{c.hand, "1N P", c.conventions, kNorth, kVulNone, 15};
  // Differs from the strong situation only in the last field, the lower limit of the side's 1NT
  // range.
  const Situation weak{c.hand, "1N P", c.conventions, kNorth, kVulNone, 12};
  EXPECT_EQ(WalkText(kRespNtFlowchart, strong), c.overStrong);
  EXPECT_EQ(WalkText(kRespNtFlowchart, weak), c.overWeak);
  // The driver makes the chart's call; only after a pass may its own rules add one.
  if (std::string_view(c.overStrong) != "P") {
    EXPECT_EQ(ChosenText(strong), c.overStrong);
  }
  // The string_view makes this a comparison of text; two plain character pointers would be
  // compared by address. Two rows expect a pass over the weak notrump, and for those only the
  // chart walk is checked.
  if (std::string_view(c.overWeak) != "P") {
    EXPECT_EQ(ChosenText(weak), c.overWeak);
  }
}

INSTANTIATE_TEST_SUITE_P(RespNt, RespNtRanges, testing::ValuesIn(kRangeCases));

// Checks the entry condition apart from the walk. The hands are left empty, since the question is
// only which auctions the chart accepts. The false rows each change one thing: who bid the
// notrump, what kind of bid it was, or how far the auction has gone.
TEST(RespNt, AppliesAfterPartnersNaturalNotrump) {
  const struct {
    Situation situation;
    bool applies;
  } cases[] = {
      {{"", "1N P"}, true},
      {{"", "1N X"}, true},
      {{"", "2N P"}, true},
      {{"", "3N 4H"}, true},
      {{"", "1H 1N P"}, true},                      // partner's overcall
      {{"", "1H P P 1N P"}, true},                  // partner's balancing bid
      {{"", "P 1N P"}, true},                       // partner opened in second seat
      {{"", "1H P 1N P"}, false},                   // partner's response, not a notrump opening
      {{"", "2H 2N P", {kWeakTwos}}, true},         // over their weak two
      {{"", "2H 2N P"}, false},                     // their two hearts is strong
      {{"", "2C P 2D P 2N P", {kWeakTwos}}, true},  // partner's strong two clubs
      {{"", "2C P 2D P 2N P"}, false},
      {{"", "1N"}, false},  // the opponents opened
      {{"", "1N P 2C P"}, false},
      {{"", "1N P 2H P 2S P"}, false},
  };
  for (const auto& c : cases) {
    // The call string goes into the message because these rows have no name of their own.
    EXPECT_EQ(kRespNtFlowchart.appliesNow(StateOf(c.situation)), c.applies) << c.situation.calls;
  }
}

// The balancing look-back reads the call five back; an auction too short for it has no such
// call, and its missing calls are never passes.
TEST(RespNt, LookBacksNeverReachBeforeTheFirstCall) {
  // These auctions have at most four calls, so none has a fifth call from the end. Some begin with
  // passes, which must not be taken for an opponent's opening that was passed round to partner.
  for (std::string_view calls : {"1N", "P 1N", "1N P", "P 1N P", "P P 1N P"}) {
    BiddingState state = StateOf({"K32.32.KQ32.Q432", calls});
    kRespNtFlowchart.prepare(state);
    // Work value 1 is the chart's flag for a balancing notrump; prepare sets it, so it can be read
    // without walking the chart.
    EXPECT_EQ(state.work[kRespNtChart].value[1], 0) << calls;  // no balancing notrump
  }
  // The shortest auction with a balancing notrump and a pass after it: the opening is exactly the
  // fifth call from the end, so this also checks that the look-back is not one call short.
  BiddingState balancing = StateOf({"K32.32.KQ32.Q432", "1H P P 1N P"});
  kRespNtFlowchart.prepare(balancing);
  EXPECT_EQ(balancing.work[kRespNtChart].value[1], 1);
}

// What the responses show.
TEST(RespNtReading, AfterOneNotrumpFromAFifteenPointMinimum) {
  // The hand is empty because the reading is of the last call in the string, made by the player
  // who has just bid, and not of cards.
  const Situation base{"", "1N P 2N", {}, kNorth, kVulNone, 15};
  const InterpretedCall invite = LastReading(base);
  EXPECT_EQ(invite.flowchart, &kRespNtFlowchart);
  EXPECT_EQ(invite.info.meaning, kMeaningNotrump);
  // 9 and 10 opposite 15 make 24 and 25 together, the range of an invitation.
  EXPECT_EQ(invite.shown.hcpMin, 9);
  EXPECT_EQ(invite.shown.hcpMax, 10);

  const InterpretedCall game = LastReading({"", "1N P 3N", {}, kNorth, kVulNone, 15});
  // The game bid begins where the invitation ends: 11 to 15 opposite 15 make 26 to 30 together.
  EXPECT_EQ(game.shown.hcpMin, 11);
  EXPECT_EQ(game.shown.hcpMax, 15);

  const InterpretedCall stayman = LastReading({"", "1N P 2C", {}, kNorth, kVulNone, 15});
  EXPECT_EQ(stayman.info.meaning, kMeaningStayman);
  EXPECT_EQ(stayman.info.forcing, 1);
  // The bid names clubs but asks about majors, so no suit may be recorded for it.
  EXPECT_EQ(stayman.info.suit, kInfoNoSuit);

  const InterpretedCall jacoby = LastReading({"", "1N P 2H", {kJacoby}, kNorth, kVulNone, 15});
  EXPECT_EQ(jacoby.info.meaning, kMeaningJacoby);
  // A transfer names the suit below the one it shows: the call is two hearts, and the suit
  // recorded is spades.
  EXPECT_EQ(jacoby.info.suit, kSpades);
  EXPECT_EQ(jacoby.shown.suitMin[kSpades], 5);

  const InterpretedCall texas =
      LastReading({"", "1N P 4D", {kJacoby, kTexas}, kNorth, kVulNone, 15});
  EXPECT_EQ(texas.info.meaning, kMeaningTexas);
  EXPECT_EQ(texas.info.suit, kHearts);
  EXPECT_EQ(texas.shown.suitMin[kHearts], 6);
  // 9 to 14 opposite 15 make 24 to 29 points together.
  EXPECT_EQ(texas.shown.tpMin, 9);
  EXPECT_EQ(texas.shown.tpMax, 14);

  const InterpretedCall weak = LastReading({"", "1N P 2S", {}, kNorth, kVulNone, 15});
  EXPECT_EQ(weak.info.meaning, kMeaningNatural);
  EXPECT_EQ(weak.info.suit, kSpades);
  EXPECT_EQ(weak.shown.suitMin[kSpades], 5);
  // One less than the lowest invitation of 9, so a weak bid and an invitation never overlap.
  EXPECT_EQ(weak.shown.hcpMax, 8);

  const InterpretedCall pass = LastReading({"", "1N P P", {}, kNorth, kVulNone, 15});
  EXPECT_EQ(pass.shown.hcpMax, 8);
  // With six cards in a major the hand would have bid it, so a pass leaves at most five in either.
  EXPECT_EQ(pass.shown.suitMax[kHearts], 5);
  EXPECT_EQ(pass.shown.suitMax[kSpades], 5);

  // Four clubs asks for aces directly over notrump, which leaves four notrump free as a natural
  // raise.
  EXPECT_EQ(LastReading({"", "1N P 4C"}).info.meaning, kMeaningGerber);
  EXPECT_EQ(LastReading({"", "1N P 4N"}).info.meaning, kMeaningNotrump);  // quantitative
  const InterpretedCall minor = LastReading({"", "1N P 3D", {}, kNorth, kVulNone, 15});
  EXPECT_EQ(minor.info.gameForcing, 1);
  EXPECT_EQ(minor.shown.suitMin[kDiamonds], 6);
  EXPECT_EQ(minor.shown.tpMin, 11);
}

// With partner's minimum three lower, the invitation moves up by three, from 9-10 to 12-13, and
// the total stays at 24 to 25. The Texas minimum moves the same way: 24 less 12 is 12.
TEST(RespNtReading, AfterOneNotrumpWithATwelvePointMinimum) {
  const InterpretedCall invite = LastReading({"", "1N P 2N", {}, kNorth, kVulNone, 12});
  EXPECT_EQ(invite.shown.hcpMin, 12);
  EXPECT_EQ(invite.shown.hcpMax, 13);
  const InterpretedCall texas = LastReading({"", "1N P 4H", {kTexas}, kNorth, kVulNone, 12});
  EXPECT_EQ(texas.shown.tpMin, 12);
  EXPECT_EQ(texas.shown.tpMax, kShownNoMaximum);  // without Jacoby no upper limit
}

TEST(RespNtReading, AfterInterference) {
  const InterpretedCall doubled = LastReading({"", "1N 2H X", {}, kNorth, kVulNone, 15});
  EXPECT_EQ(doubled.info.meaning, kMeaningPenaltyDouble);

  const InterpretedCall redouble = LastReading({"", "1N X XX", {}, kNorth, kVulNone, 15});
  EXPECT_EQ(redouble.info.meaning, kMeaningRedouble);
  // The same lower limit as the invitation without a double: 9 opposite 15 is 24 together.
  EXPECT_EQ(redouble.shown.hcpMin, 9);

  // One notrump doubled, Texas: four hearts shows spades; a pass only a maximum.
  const InterpretedCall texas = LastReading({"", "1N X 4H", {kTexas}, kNorth, kVulNone, 15});
  EXPECT_EQ(texas.info.meaning, kMeaningTexas);
  EXPECT_EQ(texas.shown.suitMin[kSpades], 6);
  EXPECT_EQ(texas.shown.hcpMax, 8);
  const InterpretedCall pass = LastReading({"", "1N X P", {kTexas}, kNorth, kVulNone, 15});
  EXPECT_EQ(pass.info.meaning, kMeaningNone);
  EXPECT_EQ(pass.shown.hcpMax, 8);
  // Without a double a pass denied a six-card major; over the double it says nothing about length,
  // so the suit stays without a maximum.
  EXPECT_EQ(pass.shown.suitMax[kSpades], kShownNoMaximum);

  const InterpretedCall twoLevel = LastReading({"", "1N 2D 2S", {}, kNorth, kVulNone, 15});
  EXPECT_EQ(twoLevel.info.suit, kSpades);
  EXPECT_EQ(twoLevel.shown.suitMin[kSpades], 5);
  // A two-level bid over their overcall only competes, hence an upper limit and no lower one.
  EXPECT_EQ(twoLevel.shown.hcpMax, 8);
  const InterpretedCall threeLevel = LastReading({"", "1N 2S 3D", {}, kNorth, kVulNone, 15});
  // The three level asks for more than the two level did: six cards instead of five, and at least
  // 9 high-card points, which make 24 opposite 15.
  EXPECT_EQ(threeLevel.shown.suitMin[kDiamonds], 6);
  EXPECT_EQ(threeLevel.shown.hcpMin, 9);
  // Three notrump over their bid is bid with 26 together: a minimum.
  const InterpretedCall game = LastReading({"", "1N 2D 3N", {}, kNorth, kVulNone, 15});
  // 26 less partner's 15 is 11.
  EXPECT_EQ(game.shown.hcpMin, 11);
  EXPECT_EQ(game.shown.hcpMax, kShownNoMaximum);
  // Texas over their bid only up to three clubs; above it four hearts is natural.
  EXPECT_EQ(LastReading({"", "1N 2C 4H", {kTexas}}).info.meaning, kMeaningTexas);
  EXPECT_EQ(LastReading({"", "1N 3D 4H", {kTexas}}).info.meaning, kMeaningNatural);
}

// The same kinds of call one and two levels higher. Partner's minimum is now 22 after two notrump
// and 25 after three, so very few points are enough for game and the limits shown become small.
TEST(RespNtReading, AfterTwoNotrumpAndThreeNotrump) {
  const InterpretedCall stayman = LastReading({"", "2N P 3C"});
  EXPECT_EQ(stayman.info.meaning, kMeaningStayman);
  // Over one notrump this ask was forcing for one round; over two notrump it commits the side to
  // game.
  EXPECT_EQ(stayman.info.gameForcing, 1);
  const InterpretedCall jacoby = LastReading({"", "2N P 3D", {kJacoby}});
  EXPECT_EQ(jacoby.info.meaning, kMeaningJacoby);
  EXPECT_EQ(jacoby.shown.suitMin[kHearts], 5);
  const InterpretedCall texas = LastReading({"", "2N P 4H", {kJacoby, kTexas}});
  EXPECT_EQ(texas.info.meaning, kMeaningTexas);
  EXPECT_EQ(texas.shown.tpMin, 2);  // 24 - 22
  EXPECT_EQ(texas.shown.tpMax, 7);
  const InterpretedCall game = LastReading({"", "2N P 3N"});
  // 3 to 9 opposite 22 make 25 to 31 together.
  EXPECT_EQ(game.shown.hcpMin, 3);
  EXPECT_EQ(game.shown.hcpMax, 9);
  const InterpretedCall cue = LastReading({"", "2N 3D 4D"});
  EXPECT_EQ(cue.info.forcing, 1);
  // Bidding the opponents' diamonds shows no diamonds; it offers partner a choice between two
  // four-card majors.
  EXPECT_EQ(cue.shown.suitMin[kHearts], 4);
  EXPECT_EQ(cue.shown.suitMin[kSpades], 4);
  // 4 opposite 22 is 26, one less than the 27 with which the response table bids three notrump
  // over the same three diamonds.
  EXPECT_EQ(LastReading({"", "2N 3D P"}).shown.hcpMax, 4);

  const InterpretedCall slam = LastReading({"", "3N P 4N"});  // 25 shown, a = -9
  // 6 and 7 opposite 25 make 31 and 32, just short of the 33 with which the table bids six notrump
  // over one notrump.
  EXPECT_EQ(slam.shown.hcpMin, 6);
  EXPECT_EQ(slam.shown.hcpMax, 7);
  EXPECT_EQ(LastReading({"", "3N P 4S"}).shown.suitMin[kSpades], 6);
}

// The Stayman bidder's next call. Opener's answer comes from CONVRESP; these cases hold what
// the answer shows beside the auction so they read the same whoever reads the answer.
struct StaymanCase {
  // One row of the rebid table. The auction text alone does not fix what opener's answer shows, so
  // the row states it as a separate field.
  const char* why;
  Situation situation;
  int answerShowsFourOf;  // -1: the answer shows no major
  const char* call;
};

void PrintTo(const StaymanCase& c, std::ostream* os) { *os << c.why; }

// Adds the row's answer to partner's inferred hand after StateOf has built the state. The change
// goes into the inference only; the context remains as StateOf left it.
BiddingState StaymanState(const StaymanCase& c) {
  BiddingState state = StateOf(c.situation);
  // The test also protects the index below: -1 converted to an unsigned size would be far outside
  // the array.
  if (c.answerShowsFourOf >= 0) {
    InferredHand& partner = state.inference.hands[PartnerOf(state.seatToAct())];
    partner.suitMin[static_cast<std::size_t>(c.answerShowsFourOf)] = 4;
  }
  return state;
}

// Rows run from sign-offs through invitations and game to slams. With the limit at 15, 11
// high-card points make 26 and bid 3N, 16 make 31 and bid 4N, 18 make 33 and bid 6N. 20 make 35
// and bid 5N, which is therefore a stronger call than 6N although it is lower.
const StaymanCase kStaymanCases[] = {
    {"four hearts fit: on to CONSTR1, which invites in hearts",
     {"K32.QJ32.K32.432", "1N P 2C P 2H P", {}, kNorth, kVulNone, 15},
     kHearts,
     "3H"},
    {"six spades is a fit of its own: CONSTR1 bids the game",
     {"KJ5432.Q32.K32.2", "1N P 2C P 2D P", {}, kNorth, kVulNone, 15},
     -1,
     "4S"},
    {"7 HCP, nothing to add: sign off",
     {"K432.Q432.Q32.32", "1N P 2C P 2D P", {}, kNorth, kVulNone, 15},
     -1,
     "P"},
    {"8 HCP without a five-card suit or a jack or ten: sign off",
     {"K432.Q432.K32.32", "1N P 2C P 2D P", {}, kNorth, kVulNone, 15},
     -1,
     "P"},
    {"8 HCP with the ten of diamonds: invite",
     {"K432.Q432.KT2.32", "1N P 2C P 2D P", {}, kNorth, kVulNone, 15},
     -1,
     "2N"},
    {"6 HCP and six clubs: three clubs",
     {"43.Q432.2.KJ5432", "1N P 2C P 2D P", {}, kNorth, kVulNone, 15},
     -1,
     "3C"},
    {"weak with five spades: two spades",
     {"QJ432.5432.32.32", "1N P 2C P 2D P", {}, kNorth, kVulNone, 15},
     -1,
     "2S"},
    {"weak with five hearts after two spades: pass",
     {"432.QJ432.5432.2", "1N P 2C P 2S P", {}, kNorth, kVulNone, 15},
     kSpades,
     "P"},
    {"weak after a doubled two clubs that partner passed: two diamonds",
     {"5432.5432.Q5432.", "1N P 2C X P P", {}, kNorth, kVulNone, 15},
     -1,
     "2D"},
    {"9 HCP, TP under 12, five spades: invite with two spades",
     {"KJ432.Q432.K32.2", "1N P 2C P 2D P", {}, kNorth, kVulNone, 15},
     -1,
     "2S"},
    {"invitational without a five-card major: two notrump",
     {"K432.Q432.K32.Q2", "1N P 2C P 2D P", {}, kNorth, kVulNone, 15},
     -1,
     "2N"},
    {"invitational with five hearts after two spades: three hearts",
     {"432.KQ432.KJ2.32", "1N P 2C P 2S P", {}, kNorth, kVulNone, 15},
     kSpades,
     "3H"},
    {"invitational with five hearts after two diamonds: two hearts",
     {"432.KQ432.KJ2.32", "1N P 2C P 2D P", {}, kNorth, kVulNone, 15},
     -1,
     "2H"},
    {"game values: three notrump",
     {"K432.Q432.A32.Q2", "1N P 2C P 2D P", {}, kNorth, kVulNone, 15},
     -1,
     "3N"},
    {"game values with five spades: three spades",
     {"KQ432.Q432.A32.2", "1N P 2C P 2D P", {}, kNorth, kVulNone, 15},
     -1,
     "3S"},
    {"game values, but they bid four hearts: double",
     {"K432.Q432.A32.Q2", "1N P 2C P 2D 4H", {}, kNorth, kVulNone, 15},
     -1,
     "X"},
    {"16 HCP: four notrump",
     {"K432.AQ32.A32.K2", "1N P 2C P 2D P", {}, kNorth, kVulNone, 15},
     -1,
     "4N"},
    {"18 HCP: six notrump",
     {"A432.AQ32.AQ2.Q2", "1N P 2C P 2D P", {}, kNorth, kVulNone, 15},
     -1,
     "6N"},
    {"20 HCP: five notrump",
     {"A432.AK32.AQ2.K2", "1N P 2C P 2D P", {}, kNorth, kVulNone, 15},
     -1,
     "5N"},
    {"23 HCP: seven notrump",
     {"AK32.AK32.AQ2.K2", "1N P 2C P 2D P", {}, kNorth, kVulNone, 15},
     -1,
     "7N"},
};

class StaymanBranches : public testing::TestWithParam<StaymanCase> {};

// Goes through StaymanState and not StateOf directly, since the first row needs opener's four
// hearts to be known before the chart can find the fit.
TEST_P(StaymanBranches, ReachTheirCall) {
  const StaymanCase& c = GetParam();
  BiddingState state = StaymanState(c);
  EXPECT_EQ(CallText(Call{WalkFlowchart(kStaymanFlowchart, state)}), c.call) << c.situation.hand;
}

INSTANTIATE_TEST_SUITE_P(Stayman, StaymanBranches, testing::ValuesIn(kStaymanCases));

// The states must be built in the same way as in the test above; otherwise the trace could take
// other branches than the walk whose call is checked.
TEST(StaymanCoverage, TheCaseTableTakesEveryBranch) {
  BranchTrace all{std::vector<int>(kStaymanFlowchart.nodes.size(), 0)};
  for (const auto& c : kStaymanCases) all.add(TraceStateWalk(kStaymanFlowchart, StaymanState(c)));
  EXPECT_EQ(all.missing(kStaymanFlowchart), std::vector<std::string>{});
}

// The same Stayman rebids after a strong and after a weak notrump.
struct StaymanRangeCase {
  // The auction is the same for all rows, with a two-diamond answer that shows no major, so a row
  // needs only the hand and the two calls.
  const char* why;
  std::string_view hand;
  const char* overStrong;  // 1NT 15-17
  const char* overWeak;    // 1NT 12-14
};

void PrintTo(const StaymanRangeCase& c, std::ostream* os) { *os << c.why; }

// With 10 high-card points the total is 25 opposite 15, an invitation, but 22 opposite 12, a pass.
// With 17 it is 32 and 29: 4N against 3N.
const StaymanRangeCase kStaymanRangeCases[] = {
    {"7 HCP, flat", "K432.Q432.Q32.32", "P", "P"}, {"10 HCP", "K432.Q432.K32.Q2", "2N", "P"},
    {"11 HCP", "K432.Q432.A32.Q2", "3N", "P"},     {"13 HCP", "K432.A432.A32.Q2", "3N", "2N"},
    {"17 HCP", "A432.AQ32.AJ2.Q2", "4N", "3N"},
};

class StaymanRanges : public testing::TestWithParam<StaymanRangeCase> {};

TEST_P(StaymanRanges, FollowTheSidesRange) {
  const StaymanRangeCase& c = GetParam();
  // Pairs each lower limit with its expected call, so both ranges run through the same checks and
  // the failure message says which range was in use.
  for (const auto& [limit, expected] : {std::pair{15, c.overStrong}, std::pair{12, c.overWeak}}) {
    const Situation s{c.hand, "1N P 2C P 2D P", {}, kNorth, kVulNone, limit};
    EXPECT_EQ(WalkText(kStaymanFlowchart, s), expected) << "1NT from " << limit;
    // The range may change the call but not whether the chart applies: even a hand that will pass
    // is the chart's to decide.
    EXPECT_EQ(kStaymanFlowchart.appliesNow(StateOf(s)), true);
  }
}

INSTANTIATE_TEST_SUITE_P(Stayman, StaymanRanges, testing::ValuesIn(kStaymanRangeCases));

TEST(Stayman, AppliesOnlyAfterTheSeatsOwnStaymanTwoClubs) {
  EXPECT_TRUE(kStaymanFlowchart.appliesNow(StateOf({"", "1N P 2C P 2H P"})));
  // Opener passed over the double, so there is no answer to read, yet the two-club bidder is to
  // act again and the chart must still apply.
  EXPECT_TRUE(kStaymanFlowchart.appliesNow(StateOf({"", "1N P 2C X P P"})));
  EXPECT_FALSE(kStaymanFlowchart.appliesNow(StateOf({"", "1N P 2C P"})));       // opener
  // Two clubs over a suit opening is natural, so the chart cannot go by the call alone; it has to
  // know what the bid meant.
  EXPECT_FALSE(kStaymanFlowchart.appliesNow(StateOf({"", "1H P 2C P 2H P"})));  // natural
  EXPECT_FALSE(kStaymanFlowchart.appliesNow(StateOf({"", "2C P 2D P 2H P"})));  // opener's
  EXPECT_FALSE(kStaymanFlowchart.appliesNow(StateOf({"", "2C P"})));            // too short
}

// Reads the last call of each auction as the two-club bidder's rebid. Part of the meaning comes
// from the call before it: the same notrump rebid shows different majors after two hearts and
// after two spades.
TEST(StaymanReading, WhatTheRebidsShow) {
  const Situation afterHearts{"", "1N P 2C P 2H P 2N", {}, kNorth, kVulNone, 15};
  const InterpretedCall invite = LastReading(afterHearts);
  EXPECT_EQ(invite.flowchart, &kStaymanFlowchart);
  EXPECT_EQ(invite.info.meaning, kMeaningNotrump);
  // The same 9 to 10 as a direct raise to two notrump, so asking for majors first does not change
  // the strength of an invitation.
  EXPECT_EQ(invite.shown.hcpMin, 9);
  EXPECT_EQ(invite.shown.hcpMax, 10);
  EXPECT_EQ(invite.shown.suitMin[kSpades], 4);  // denies hearts, so holds the spades

  const InterpretedCall game = LastReading({"", "1N P 2C P 2S P 3N", {}, kNorth, kVulNone, 12});
  EXPECT_EQ(game.shown.hcpMin, 13);
  // The mirror of the case above: opener showed spades and was not raised, so the major promised
  // by two clubs must be hearts.
  EXPECT_EQ(game.shown.suitMin[kHearts], 4);

  const InterpretedCall clubs = LastReading({"", "1N P 2C P 2D P 3C", {}, kNorth, kVulNone, 15});
  // No meaning is stated for this sign-off, yet the limits are filled in; code that reads the hand
  // must not skip a call because its meaning is none.
  EXPECT_EQ(clubs.info.meaning, kMeaningNone);
  EXPECT_EQ(clubs.shown.hcpMax, 7);
  EXPECT_EQ(clubs.shown.suitMin[kClubs], 6);

  const InterpretedCall spades = LastReading({"", "1N P 2C P 2D P 2S", {}, kNorth, kVulNone, 15});
  EXPECT_EQ(spades.info.meaning, kMeaningNatural);
  EXPECT_EQ(spades.info.suit, kSpades);
  EXPECT_EQ(spades.shown.hcpMax, 10);
  // Agrees with the rebid table, where five spades and fewer than 12 points invite with two
  // spades; stronger hands jump to three.
  EXPECT_EQ(spades.shown.tpMax, 11);
  const InterpretedCall forcing = LastReading({"", "1N P 2C P 2D P 3S", {}, kNorth, kVulNone, 15});
  // 11 opposite 15 is 26 together, the same total as for a three notrump bid, so the jump starts
  // just above the 10 that limits two spades.
  EXPECT_EQ(forcing.shown.hcpMin, 11);

  EXPECT_EQ(LastReading({"", "1N P 2C P 2D P P", {}, kNorth, kVulNone, 15}).shown.hcpMax, 7);
  EXPECT_EQ(LastReading({"", "1N P 2C P 2D P 4C"}).info.meaning, kMeaningGerber);
  const InterpretedCall slam = LastReading({"", "1N P 2C P 2D P 5N", {}, kNorth, kVulNone, 15});
  EXPECT_EQ(slam.info.meaning, kMeaningNotrump);
  // 20 opposite 15 is 35 together, the total with which the rebid table chooses this call.
  EXPECT_EQ(slam.shown.hcpMin, 20);
}

}  // namespace
}  // namespace vexor::charts
