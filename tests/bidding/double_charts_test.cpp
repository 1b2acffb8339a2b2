// After a take-out double or a Cappelletti call: partner's answer, the doubler's rebid, and the
// bidding after Cappelletti, with what those calls show.

#include <gtest/gtest.h>

#include <array>

#include "bidding/flowcharts/flowcharts.hpp"
#include "bidding/flowcharts/helpers.hpp"
#include "bidding/registry.hpp"
#include "chart_situation.hpp"

namespace vexor::charts {
namespace {

// Situations list the conventions in play in their third field. Leaving the list out matters: "1N
// 2D P" without it is not read as Cappelletti, and the Cappelletti chart then does not apply, as a
// test further down checks.
constexpr auto kCappelletti = kConvCappelletti;
constexpr auto kWeakTwos = kConvWeakTwo;

// The defenders' first call read the way the overcall flowcharts state it, so these tables
// test the continuations on their own: a double of the opening (direct or balancing) is for
// take-out, a double of one notrump shows a stronger notrump, and two clubs to two spades over
// one notrump are Cappelletti calls.
bool FirstDefensiveCall(const BiddingState& s) {
  // Direct seat: the opening is the call made just before this one.
  if (MeaningBack(s, 0) == kMeaningNaturalOpening) return true;
  const auto rho = CallBack(s, 0);
  const auto partner = CallBack(s, 1);
  // Balancing seat: in "1H P P" West is to act, so South's pass is 0 back, East's is 1 back and
  // North's opening is 2 back. Both passes are required, so a bid in between rules the case out.
  // The looked-up calls are tested before they are read, as a short auction may not have them.
  return MeaningBack(s, 2) == kMeaningNaturalOpening && rho && rho->isPass() && partner &&
         partner->isPass();
}

// `s` is the position before `call`, so the last bid in its context is the one being doubled or
// overcalled. A call that fits neither branch leaves `shown` and `info` as they came in.
void ReadFirstDefensiveCall(BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  const bool overNotrump = s.context.lastBid == BidCode(1, kNotrump);
  if (call.isDouble()) {
    info.meaning = kMeaningTakeoutDouble;
    // The bound comes from the opponents' notrump limit, not the doubler's own: with a limit of 12
    // the double shows at least 12 + 2 = 14 HCP, the figure the one-notrump rows of the answer
    // table count on.
    if (overNotrump) shown.hcpMin = s.input.settings.of(s.context.rho).ntLimit + 2;
    return;
  }
  // The range test relies on bid codes rising in suit order, so it takes in two clubs, diamonds,
  // hearts and spades and stops short of two notrump. The convention must be on for the bidder's
  // side; otherwise the meaning stays as it was.
  if (overNotrump && Plays(s, kConvCappelletti) && call.value >= BidCode(2, kClubs) &&
      call.value <= BidCode(2, kSpades))
    info.meaning = kMeaningCappelletti;
}

// With an empty node table this chart can read a first defensive call but has no way to choose
// one, so the situations in these tests start after that call has been made.
constexpr Flowchart kFirstDefensiveCall{
    "first defensive call",  0,  nullptr,       &FirstDefensiveCall,
    &ReadFirstDefensiveCall, {}, "DEFENCE.FCD", 0};

FlowchartSet DefenceFlowcharts() {
  // Static, so the table is built once and outlives any set that refers to it.
  static const std::array<const Flowchart*, kFlowchartCount> kOrdered = [] {
    std::array<const Flowchart*, kFlowchartCount> ordered{};
    for (int i = 0; i < kFlowchartCount; ++i) ordered[static_cast<std::size_t>(i)] = FlowchartAt(i);
    ordered[kOvercallChart] = &kFirstDefensiveCall;
    ordered[kBalanceChart] = nullptr;
    return ordered;
  }();
  return FlowchartSet{kOrdered, FlowchartAt(kSlamChart), FlowchartAt(kFreakChart)};
}

BiddingState DefenceState(const Situation& situation) {
  BiddingState state = StateOf(situation);
  // The auction has to be read first: the evaluation below is given the inferences that this step
  // fills in.
  InterpretAuction(state, DefenceFlowcharts());
  // The facts hold pointers into the local `state`, so they are good only inside this function and
  // must not be kept after the return.
  const EvaluationFacts facts{state.seatToAct(), &state.input.auction, &state.inference,
                              state.ownSettings().aggressiveness};
  state.evaluation = EvaluateHandWith(state.input.hand, facts);
  // The context comes last, once both the inferences and the hand evaluation are in place.
  PrepareBiddingContext(state);
  return state;
}

// Walks the given chart without asking whether it applies, so a wrong answer points to the chart's
// own branches or to the reading of the auction, not to the choice of chart.
std::string DefenceWalk(const Flowchart& chart, const Situation& situation) {
  BiddingState state = DefenceState(situation);
  return CallText(Call{WalkFlowchart(chart, state)});
}

// Goes through DecideCall instead of one named chart, so the selection among the charts is tested
// too, still with the simplified first call.
std::string DefenceChoice(const Situation& situation) {
  BiddingState state = DefenceState(situation);
  return CallText(DecideCall(state, DefenceFlowcharts()).call);
}

struct DefenceCase {
  const char* why;
  Situation situation;
  const char* call;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of DefenceCase. It makes a failing parameter print as its sentence rather than as raw bytes.
void PrintTo(const DefenceCase& c, std::ostream* os) { *os << c.why; }

// North opens (dealer North); East doubles directly ("1H X P", West to act) or West doubles
// in the balancing seat ("1H P P X P", East to act).
const DefenceCase kDblRespCases[] = {
    {"balancing double, 9 TP with four spades: below 10 + 2, the minimum response",
     {"KJ32.432.Q32.Q32", "1H P P X P"},
     "1S"},
    {"direct double of one spade, five spades to the ace-queen: penalty pass",
     {"AQ432.32.K32.432", "1S X P"},
     "P"},
    {"five spades but also four hearts: no penalty pass", {"AJ432.Q432.32.32", "1S X P"}, "2H"},
    {"double of their one notrump (at least 14 HCP) with 6 HCP: 20 together, pass",
     {"Q432.K32.Q32.432", "1N X P", {}, kNorth, kVulNone, 12},
     "P"},
    {"the same with 5 HCP: the cheapest suit",
     {"Q432.J32.Q32.432", "1N X P", {}, kNorth, kVulNone, 12},
     "2S"},
    {"raised over the double, 13 HCP with their suit stopped: two notrump is too low, so "
     "double",
     {"AQ2.KJ3.Q432.J32", "1H X 3H"},
     "X"},
    {"raised over the double, 9 HCP with their suit stopped: one notrump is too low, pass",
     {"Q32.KJ3.Q432.J32", "1H X 3H"},
     "P"},
    {"16 TP with four spades: cue bid", {"AK32.32.KQ32.A32", "1H X P"}, "2H"},
    {"11 TP with four spades: jump in spades", {"KQ32.32.K432.Q32", "1H X P"}, "2S"},
    {"over four hearts, five spades and 11 TP: four spades, no jump left",
     {"KQ432.32.K432.Q2", "4H X P"},
     "4S"},
    {"over four hearts, four spades: penalty pass", {"KQ32.432.K432.Q2", "4H X P"}, "P"},
    {"11 TP, no major, their suit stopped: one notrump", {"32.KJ3.QJ32.K432", "1H X P"}, "1N"},
    {"11 TP, no major, no stopper, six clubs: jump in clubs", {"32.43.Q32.AQJ432", "1H X P"}, "3C"},
    {"redoubled: escape into five diamonds, at the two level above one heart",
     {"5432.32.Q5432.32", "1H X XX"},
     "2D"},
    {"redoubled, no five-card suit: pass", {"5432.432.Q32.432", "1H X XX"}, "P"},
    {"they raise, 9 TP with four spades: two spades", {"K432.32.Q432.K32", "1H X 2H"}, "2S"},
    {"they raise, 12 TP with five spades: jump to three", {"KQ432.32.Q432.K2", "1H X 2H"}, "3S"},
    {"they raise, five clubs and 10 TP: three clubs", {"432.2.K432.KQ432", "1H X 2H"}, "3C"},
    {"over one diamond, five clubs and a diamond stopper: one notrump",
     {"32.432.KJ2.KQ432", "1D X P"},
     "1N"},
    {"over one diamond, five clubs without a stopper: two clubs",
     {"32.432.432.KQJ32", "1D X P"},
     "2C"},
    {"over one spade, four-four in the minors: the lower, two clubs",
     {"32.432.QJ32.KJ32", "1S X P"},
     "2C"},
    {"hearts and spades at the same level, longer hearts: hearts",
     {"432.Q5432.K32.32", "1C X P"},
     "1H"},
};

class DblRespBranches : public testing::TestWithParam<DefenceCase> {};

TEST_P(DblRespBranches, AnswerTheDouble) {
  const DefenceCase& c = GetParam();
  // DefenceWalk returns a std::string, so the comparison is of text and not of two character
  // pointers. The hand is added to the message because `why` does not spell it out.
  EXPECT_EQ(DefenceWalk(kDblRespFlowchart, c.situation), c.call) << c.situation.hand;
}

// Each row becomes a test of its own, numbered from 0 by its place in the table: the first is
// DblResp/DblRespBranches.AnswerTheDouble/0. Inserting a row shifts the numbers of those after it.
INSTANTIATE_TEST_SUITE_P(DblResp, DblRespBranches, testing::ValuesIn(kDblRespCases));

// The whole decision, with the defenders' first calls read by the overcall flowcharts.
TEST(DoubleCharts, TheDriverContinuesTheDefence) {
  // These three rows also stand in the chart tables of this file, with the same calls expected. If
  // one fails here while its table row passes, look at the reading of the first call or the choice
  // of chart before the branches.
  const DefenceCase cases[] = {
      {"partner's double of one heart, 11 TP and four spades: jump",
       {"KQ32.32.K432.Q32", "1H X P"},
       "2S"},
      {"partner's Cappelletti two diamonds, four spades and 11 TP: three spades",
       {"KQ32.432.K32.Q32", "1N 2D P", {kCappelletti}},
       "3S"},
      {"the doubler raises the spade answer after a weak two",
       {"AQ32.2.KQ32.KJ32", "2H X P 2S P", {kWeakTwos}},
       "3S"},
  };
  for (const DefenceCase& c : cases) EXPECT_EQ(ChosenText(c.situation), c.call) << c.why;
}

// Two rows of the answer table again, now with the chart chosen by the driver: the jump to two
// spades, and the double after their raise to three hearts.
TEST(DblResp, TheDriverAnswersPartnersDouble) {
  EXPECT_EQ(DefenceChoice({"KQ32.32.K432.Q32", "1H X P"}), "2S");
  EXPECT_EQ(DefenceChoice({"AQ2.KJ3.Q432.J32", "1H X 3H"}), "X");
}

// East doubled North's opening and West answered; East to act.
const DefenceCase kDblRebidCases[] = {
    {"four spades opposite the spade answer after a weak two, 17 TP: three spades",
     {"AQ32.2.KQ32.KJ32", "2H X P 2S P", {kWeakTwos}},
     "3S"},
    {"with 13 TP the raise stops at two spades, partner's own bid: pass",
     {"AJ32.2.Q432.KJ32", "2H X P 2S P", {kWeakTwos}},
     "P"},
    {"four spades, 14 TP after one heart: pass", {"K432.2.KQ32.A432", "1H X P 1S P"}, "P"},
    {"four spades, 17 TP after one heart: two spades", {"AQ32.2.KQ32.KJ32", "1H X P 1S P"}, "2S"},
    {"balanced 20 with their hearts stopped: one notrump",
     {"AQ2.AQ2.KQ32.K32", "1H X P 1S P"},
     "1N"},
    {"balanced 17 after a direct double: pass", {"AQ2.KJ2.KQ32.Q32", "1H X P 1S P"}, "P"},
    {"six diamonds and 23 TP: three diamonds", {"A2.A2.AKQJ32.K32", "1H X P 1S P"}, "3D"},
    {"six diamonds and 18 TP: the suit at its cheapest", {"A2.32.AKQ932.K32", "1H X P 1S P"}, "2D"},
    {"redoubled and left in it: out at the lowest level",
     {"K432.2.KQ32.A432", "1H X XX P P"},
     "1S"},
};

class DblRebidBranches : public testing::TestWithParam<DefenceCase> {};

// In these auctions East has already doubled and hears West's answer: "1H X P 1S P" is North,
// East, South, West, North. The redoubled row has no answer from West but a pass, and East must
// get out alone.
TEST_P(DblRebidBranches, RebidAfterTheDouble) {
  const DefenceCase& c = GetParam();
  EXPECT_EQ(DefenceWalk(kDblRebidFlowchart, c.situation), c.call) << c.situation.hand;
}

INSTANTIATE_TEST_SUITE_P(DblRebid, DblRebidBranches, testing::ValuesIn(kDblRebidCases));

// Balancing: West doubled in fourth seat, East answered, West to act.
TEST(DblRebid, NotrumpAfterABalancingDouble) {
  // The balancing seat needs less for one notrump. This hand has 6 + 4 + 4 + 2 = 16 HCP and bids
  // it, while the table above passes with 17 after a direct double. Swapping the diamond king for
  // a small card leaves 13, and West passes.
  EXPECT_EQ(DefenceWalk(kDblRebidFlowchart, {"AQ2.KJ2.KJ32.Q32", "1H P P X P 1S P"}), "1N");
  EXPECT_EQ(DefenceWalk(kDblRebidFlowchart, {"AQ2.KJ2.J432.Q32", "1H P P X P 1S P"}), "P");
}

// The first node of `chart` that is not a test, where the walk in `situation` leaves it.
std::size_t ExitNode(const Flowchart& chart, const Situation& situation) {
  BiddingState state = DefenceState(situation);
  // The node functions work on the state the chart has prepared, so this must come before the
  // first test. The chart passed in needs a prepare function, as it is called unchecked.
  chart.prepare(state);
  std::size_t node = 0;
  // A walk that visits no node twice takes at most as many steps as there are nodes, so the limit
  // only bites if the branches form a circle; the node returned is then still a test.
  for (std::size_t steps = 0; steps < chart.nodes.size(); ++steps) {
    const FlowchartNode& n = chart.nodes[node];
    if (n.kind != kNodeTest) break;
    node = n.function(state) != 0 ? n.yes : n.no;
  }
  return node;
}

// Partner's forcing call or shown values hand the rebid to the constructive flowcharts.
TEST(DblRebid, HandsOverOnceTheBiddingIsConstructive) {
  struct HandOver {
    const char* why;
    const char* calls;
    const Flowchart* next;
  };
  // The hand is the same in all three cases and only the auction changes, so the different exits
  // come from what partner's calls showed.
  const HandOver cases[] = {
      {"partner's cue bid forces", "1H X P 2H P", &kForcedFlowchart},
      {"partner's jump shows values", "1H X P 2S P", &kConstr1Flowchart},
      {"partner bid freely over their raise", "1H X 2H 2S P", &kConstr1Flowchart},
  };
  for (const HandOver& c : cases) {
    // The jump node itself is checked rather than the final call, so changes in the constructive
    // charts do not disturb this test.
    const FlowchartNode& exit =
        kDblRebidFlowchart.nodes[ExitNode(kDblRebidFlowchart, {"AQ32.2.KQ32.KJ32", c.calls})];
    EXPECT_EQ(exit.kind, kNodeJump) << c.why;
    EXPECT_EQ(exit.target, c.next) << c.why;
  }
}

TEST(DblRebid, AppliesToTheDoublersNextCall) {
  // The two charts must divide the auction between them: after "1H X P" it is West's turn to
  // answer, after "1H X P 1S P" East's to rebid. Each position is checked against both charts.
  EXPECT_TRUE(kDblRebidFlowchart.appliesNow(DefenceState({"", "1H X P 1S P"})));
  EXPECT_FALSE(kDblRebidFlowchart.appliesNow(DefenceState({"", "1H X P"})));
  EXPECT_FALSE(kDblRespFlowchart.appliesNow(DefenceState({"", "1H X P 1S P"})));
  EXPECT_TRUE(kDblRespFlowchart.appliesNow(DefenceState({"", "1H X P"})));
}

// East called Cappelletti over North's one notrump; West answers, East rebids.
const DefenceCase kCappellettiCases[] = {
    {"both majors, four spades, three hearts, 11 TP: three spades",
     {"KQ32.432.K32.Q32", "1N 2D P", {kCappelletti}},
     "3S"},
    {"both majors, 8 TP: two of the longer major",
     {"432.KJ32.Q32.J32", "1N 2D P", {kCappelletti}},
     "2H"},
    {"hearts and a minor, two hearts and both minors: two notrump",
     {"5432.32.K32.Q432", "1N 2H P", {kCappelletti}},
     "2N"},
    {"hearts and a minor, three hearts and 10 TP: three hearts",
     {"K432.Q32.K32.Q32", "1N 2H P", {kCappelletti}},
     "3H"},
    {"hearts and a minor, three hearts and 8 TP: pass",
     {"Q432.Q32.K32.432", "1N 2H P", {kCappelletti}},
     "P"},
    {"spades and a minor, seven hearts of its own: three hearts",
     {"2.QJ98765.K32.32", "1N 2S P", {kCappelletti}},
     "3H"},
    {"one long suit: the two-diamond relay", {"K432.Q32.K32.432", "1N 2C P", {kCappelletti}}, "2D"},
    {"after the relay, six hearts: two hearts",
     {"2.KQJ932.K32.432", "1N 2C P 2D P", {kCappelletti}},
     "2H"},
    {"asked for the minor with four of each: three clubs",
     {".KQJ32.Q432.K432", "1N 2H P 2N P", {kCappelletti}},
     "3C"},
    {"invited in spades with 16 TP: game",
     {"AQJ32.KQ32.K2.32", "1N 2D P 3S P", {kCappelletti}},
     "4S"},
    {"invited in spades with 12 TP: pass",
     {"QJ432.KJ32.K2.32", "1N 2D P 3S P", {kCappelletti}},
     "P"},
};

class CappellettiBranches : public testing::TestWithParam<DefenceCase> {};

// One chart covers both partners, so the table mixes West's answers with East's rebids. The relay
// shows the pair: after "1N 2C P" West bids two diamonds, and after "1N 2C P 2D P" East names the
// six-card heart suit.
TEST_P(CappellettiBranches, AnswerAndRebid) {
  const DefenceCase& c = GetParam();
  EXPECT_EQ(DefenceWalk(kCappellettiFlowchart, c.situation), c.call) << c.situation.hand;
}

INSTANTIATE_TEST_SUITE_P(Cappelletti, CappellettiBranches, testing::ValuesIn(kCappellettiCases));

TEST(Cappelletti, AppliesToTheAnswerAndTheRebid) {
  EXPECT_TRUE(kCappellettiFlowchart.appliesNow(DefenceState({"", "1N 2D P", {kCappelletti}})));
  EXPECT_TRUE(kCappellettiFlowchart.appliesNow(DefenceState({"", "1N 2D P 3S P", {kCappelletti}})));
  // Same bids, but without the convention: ReadFirstDefensiveCall gives two diamonds no
  // Cappelletti meaning, so the chart has nothing to answer.
  EXPECT_FALSE(kCappellettiFlowchart.appliesNow(DefenceState({"", "1N 2D P"})));
}

// What one call showed, read with the defenders' first call as above.
InterpretedCall LastDefenceReading(const Situation& situation) {
  const BiddingState state = DefenceState(situation);
  const auto steps = InterpretAuctionSteps(state, DefenceFlowcharts());
  // The call being examined must be the last one in the situation. An empty auction has no steps
  // and gives a default reading.
  return steps.empty() ? InterpretedCall{} : steps.back();
}

TEST(DoubleReadings, ShowTheRangesOfEachAnswer) {
  {
    // The upper limit fits the first row of the answer table: a minimum response in the balancing
    // seat stays below 10 + 2 = 12 TP, so it shows 11 at most.
    const InterpretedCall r = LastDefenceReading({"", "1H P P X P 1S"});
    EXPECT_EQ(r.info.meaning, kMeaningNatural);
    EXPECT_EQ(r.shown.suitMin[kSpades], 4);
    EXPECT_EQ(r.shown.tpMax, 11);  // a minimum answer to a balancing double
  }
  {
    // The cue bid starts at 13 TP, right above the 10 to 12 of the jump checked next, so the two
    // ranges meet without a gap or an overlap.
    const InterpretedCall r = LastDefenceReading({"", "1H X P 2H"});
    EXPECT_EQ(r.info.meaning, kMeaningCueBid);
    EXPECT_EQ(r.shown.tpMin, 13);
    EXPECT_EQ(r.info.gameForcing, 1);
  }
  {
    const InterpretedCall r = LastDefenceReading({"", "1H X P 2S"});
    EXPECT_EQ(r.shown.tpMin, 10);
    EXPECT_EQ(r.shown.tpMax, 12);
  }
  {
    // The limit of three hearts agrees with the answer table, where five spades with four hearts
    // bid two hearts instead of passing.
    const InterpretedCall r = LastDefenceReading({"", "1S X P P"});
    EXPECT_EQ(r.shown.suitMin[kSpades], 5);  // a penalty pass
    EXPECT_EQ(r.shown.suitMax[kHearts], 3);
  }
  {
    // The jump raise sits above the single raise: in the rebid table 17 TP with four spades bid
    // just two spades over the same answer.
    const InterpretedCall r = LastDefenceReading({"", "1H X P 1S P 3S"});
    EXPECT_EQ(r.info.meaning, kMeaningRaise);
    EXPECT_EQ(r.shown.tpMin, 19);
    EXPECT_EQ(r.shown.tpMax, 21);
  }
  {
    // Two notrump asks for the minor, so it promises at least three cards in both; the matching
    // table hand has three diamonds and four clubs.
    const InterpretedCall r = LastDefenceReading({"", "1N 2H P 2N", {kCappelletti}});
    EXPECT_EQ(r.info.meaning, kMeaningCappellettiAnswer);
    EXPECT_EQ(r.shown.suitMin[kClubs], 3);
    EXPECT_EQ(r.shown.suitMin[kDiamonds], 3);
  }
  {
    const InterpretedCall r = LastDefenceReading({"", "1N 2C P 2D P 2H", {kCappelletti}});
    EXPECT_EQ(r.info.meaning, kMeaningCappellettiRebid);
    EXPECT_EQ(r.shown.suitMin[kHearts], 6);
  }
}

}  // namespace
}  // namespace vexor::charts
