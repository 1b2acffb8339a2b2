// Answers to conventional calls and the next call after them: Stayman, the ace and king asks
// with and without interference, Jacoby and Texas transfers at both 1NT ranges, Flannery and
// Drury. Every branch of the table is reached by a hand built for it, and what each answer
// shows is read back.

#include <gtest/gtest.h>

#include <array>

#include "bidding/flowcharts/flowcharts.hpp"
#include "bidding/flowcharts/helpers.hpp"
#include "bidding/registry.hpp"
#include "chart_situation.hpp"

namespace vexor::charts {
namespace {

// Builds the registered charts on the first call and hands out that same set afterwards.
// AnswerState, DriverText and LastAnswerReading all take their charts from here, so the reading of
// the earlier calls and the decision that follows rest on the same charts.
const FlowchartSet& AskingCharts() {
  static const FlowchartSet set = RegistryFlowcharts();
  return set;
}

// The situation read as the driver reads it before a decision, with the registered charts.
BiddingState AnswerState(const Situation& s) {
  // The input has to be complete before MakeBiddingState takes it, because the readings, the
  // evaluation and the context below all work on the state made from it.
  BiddingInput input;
  input.hand = HandOf(s.hand);
  // The dealer and the number of calls fix the seat to act. With North dealing, the four calls of
  // "1N P 2C P" come back round to North, while the six of "P P 1H P 2C P" stop at South.
  input.auction = AuctionOf(s.dealer, s.calls);
  input.vulnerability = s.vulnerability;
  input.settings = SettingsOf(s);
  BiddingState state = MakeBiddingState(input);
  // Comes before the evaluation because it fills state.inference, which the facts below point to.
  // Evaluating the hand first would judge it against a record that holds no reading of the calls
  // yet.
  InterpretAuction(state, AskingCharts());
  // The facts carry the addresses of the auction and the inference inside this state, so they are
  // good only while the state stays where it is. They are used at once, before the state is
  // returned.
  const EvaluationFacts facts{state.seatToAct(), &state.input.auction, &state.inference,
                              state.ownSettings().aggressiveness};
  // Stores the point counts the chart's thresholds are tested against. TEST_P reads them back from
  // here as totalPoints and hcpTotal for its failure message.
  state.evaluation = EvaluateHandWith(state.input.hand, facts);
  // Comes after InterpretAuction because the context, such as partner's shown minimum points, is
  // worked out from the readings. Whoever changes a reading in a state by hand has to run this
  // step again.
  PrepareBiddingContext(state);
  return state;
}

// Walks the convention answer chart directly, without asking whether it applies to the situation.
// The result is therefore what this chart says, not which chart the program would pick; DriverText
// covers that side.
std::string AnswerText(const Situation& s) {
  BiddingState state = AnswerState(s);
  return CallText(Call{WalkFlowchart(kConvRespFlowchart, state)});
}

// Lets the driver choose among the registered charts for the same situation. A wrong result here
// with a right one from AnswerText means that the choice of chart went astray, not the answer
// itself.
std::string DriverText(const Situation& s) {
  BiddingState state = AnswerState(s);
  return CallText(DecideCall(state, AskingCharts()).call);
}

// Reads the last call of the auction, so the situation's calls must end with the call under study
// and not with the pass after it. "1N P 2C P 2D" reads North's two diamonds; one more P would read
// East's pass.
InterpretedCall LastAnswerReading(const Situation& s) {
  const auto steps = InterpretAuctionSteps(AnswerState(s), AskingCharts());
  // EXPECT rather than ASSERT, because an ASSERT returns without a value and cannot stand in a
  // function that returns one. The test therefore goes on after a failure, and the next line must
  // not call back() on an empty list: it gives a default reading instead.
  EXPECT_FALSE(steps.empty());
  return steps.empty() ? InterpretedCall{} : steps.back();
}

// One row: a situation and the call the chart must give for it. The rows are used twice, once each
// as a test of its own and once together in the coverage test, so removing a row can leave a
// branch of the chart unvisited.
struct AnswerCase {
  const char* why;
  // The hand is written spades, hearts, diamonds, clubs with a dot between suits, and a void is an
  // empty part: "AQ32.KQ432..5432" has no diamonds and "AQ32.KQ432.5432." no clubs. After the
  // calls come the conventions in use, the dealer, the vulnerability and the lower end of the 1NT
  // range; parts left out keep their defaults.
  Situation situation;
  // Written as CallText writes a call, since the two are compared as text: "2N" for two notrump,
  // "X" for a double and "P" for a pass.
  const char* call;
};

// GoogleTest finds this function by the type of its argument, so it must stay in the namespace of
// AnswerCase. Without it a failing row would be printed as the raw bytes of the struct instead of
// its description.
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.why; }

constexpr auto kRkc = kConvRkc;
constexpr auto kJacoby = kConvJacobyTransfer;
constexpr auto kTexas = kConvTexas;
constexpr auto kFlannery = kConvFlannery;
constexpr auto kDrury = kConvDrury;
// Goes together with kDrury in the rows below and does not replace it: {kDrury, kReverse} is the
// reversed form, {kDrury} the plain one.
constexpr auto kReverse = kConvReverseDrury;

// Dealer North throughout: "1N P 2C P" has North to answer, "P P 1H P 2C P" has South.
const AnswerCase kStaymanCases[] = {
    {"both majors: two hearts", {"AK32.KQ32.K2.Q32", "1N P 2C P"}, "2H"},
    {"four spades", {"AK32.Q32.K32.AQ2", "1N P 2C P"}, "2S"},
    {"no major: two diamonds", {"AK3.KQ3.K432.Q32", "1N P 2C P"}, "2D"},
    {"no major, 1NT 12-14", {"K43.Q43.K432.Q32", "1N P 2C P", {}, kNorth, kVulNone, 12}, "2D"},
    {"four hearts, 1NT 15-17", {"A43.KQ32.K432.Q2", "1N P 2C P", {}, kNorth, kVulNone, 15}, "2H"},
    {"after two notrump: three hearts", {"AK3.KQ32.AK2.Q32", "2N P 3C P"}, "3H"},
    {"over two diamonds, four spades: two spades, two clubs + 3",
     {"AK32.Q32.K32.AQ2", "1N P 2C 2D"},
     "2S"},
    {"over two diamonds, four hearts", {"AK3.KQ32.K32.Q32", "1N P 2C 2D"}, "2H"},
    {"over two hearts, both majors: two spades", {"AK32.KQ32.K2.Q32", "1N P 2C 2H"}, "2S"},
    {"over two hearts, four hearts only: pass", {"AK3.KQ32.K32.Q32", "1N P 2C 2H"}, "P"},
    {"over a double, no major: pass", {"AK3.KQ3.K432.Q32", "1N P 2C X"}, "P"},
};

// North opens one heart, South asks with four notrump, and North answers.
const AnswerCase kAceAskCases[] = {
    {"key cards, hearts agreed, two aces with the king and queen: three, five clubs",
     {"A32.KQ432.A32.32", "1H P 4N P", {kRkc}},
     "5C"},
    {"the same hand without key cards: two aces, five hearts",
     {"A32.KQ432.A32.32", "1H P 4N P"},
     "5H"},
    {"key cards: one ace and the trump king, no queen: five hearts",
     {"K32.KJ432.A32.Q2", "1H P 4N P", {kRkc}},
     "5H"},
    {"key cards: two with the trump queen: five spades",
     {"K32.KQ432.A32.32", "1H P 4N P", {kRkc}},
     "5S"},
    {"key cards: one: five diamonds", {"KQ2.Q5432.A32.K2", "1H P 4N P", {kRkc}}, "5D"},
    {"key cards: four: five diamonds", {"A32.K5432.A32.A2", "1H P 4N P", {kRkc}}, "5D"},
    {"key cards after a four-notrump opening, no suit agreed: two aces, five hearts",
     {"A32.KQ3.A432.K32", "4N P", {kRkc}},
     "5H"},
    {"no ace: five clubs", {"KQ2.KQ432.KQ2.32", "1H P 4N P"}, "5C"},
    {"four aces: five clubs as well", {"A32.A5432.A2.A2", "1H P 4N P"}, "5C"},
    {"three aces: five spades", {"A32.A5432.A2.32", "1H P 4N P"}, "5S"},
    {"overcalled with five diamonds, the answer would be five diamonds: double",
     {"KQ2.KQ432.A32.32", "1H P 4N 5D"},
     "X"},
    {"overcalled with five diamonds, the answer would be five clubs: pass",
     {"KQ2.KQ432.KQ2.32", "1H P 4N 5D"},
     "P"},
    {"overcalled with five diamonds, the answer would be five hearts: five hearts",
     {"A32.KQ432.A32.32", "1H P 4N 5D"},
     "5H"},
    {"key cards overcalled with five diamonds: one key card doubles",
     {"KQ2.Q5432.A32.K2", "1H P 4N 5D", {kRkc}},
     "X"},
    {"key cards overcalled with five diamonds: two with the queen, five spades",
     {"K32.KQ432.A32.32", "1H P 4N 5D", {kRkc}},
     "5S"},
    {"key cards overcalled with five diamonds: three key cards pass",
     {"A32.KQ432.A32.32", "1H P 4N 5D", {kRkc}},
     "P"},
    {"a double of four notrump changes nothing: two aces, five hearts",
     {"A32.KQ432.A32.32", "1H P 4N X"},
     "5H"},
    {"four clubs over one notrump: two aces, four spades", {"A32.KQ32.A32.K32", "1N P 4C P"}, "4S"},
    {"four clubs: three aces, four notrump", {"A32.A432.A32.K32", "1N P 4C P"}, "4N"},
    {"four clubs overcalled with four diamonds: no ace doubles",
     {"KQ2.KQ32.KQ2.KQ2", "1N P 4C 4D"},
     "X"},
    {"four clubs overcalled with four diamonds: one ace, four hearts",
     {"KQ2.KQ32.A32.K32", "1N P 4C 4D"},
     "4H"},
    {"five notrump after the ace answer: two kings, six hearts",
     {"K32.KQ432.A32.32", "1H P 4N P 5D P 5N P"},
     "6H"},
    {"five notrump overcalled with six diamonds: one king doubles",
     {"K32.QJ432.A32.Q2", "1H P 4N P 5D P 5N 6D"},
     "X"},
    {"five clubs after the four-club answer: one king, five hearts",
     {"A32.KQ32.A32.Q32", "1N P 4C P 4H P 5C P"},
     "5H"},
    {"five clubs overcalled with five hearts: one king passes",
     {"A32.KQ32.A32.Q32", "1N P 4C P 4H P 5C 5S"},
     "P"},
};

// The transfers: North opens, South transfers, North completes and South goes on.
const AnswerCase kTransferCases[] = {
    {"two diamonds: two hearts", {"AK3.Q32.KQ32.Q32", "1N P 2D P", {kJacoby}}, "2H"},
    {"two hearts: two spades", {"AK3.Q32.KQ32.Q32", "1N P 2H P", {kJacoby}}, "2S"},
    {"two diamonds doubled: still two hearts", {"AK3.Q32.KQ32.Q32", "1N P 2D X", {kJacoby}}, "2H"},
    {"two diamonds overcalled with two spades: no room, pass",
     {"AK3.Q32.KQ32.Q32", "1N P 2D 2S", {kJacoby}},
     "P"},
    {"over two notrump: three diamonds, three hearts",
     {"AK3.AQ2.KQ32.K32", "2N P 3D P", {kJacoby}},
     "3H"},
    {"Texas four diamonds: four hearts", {"AK3.Q32.KQ32.Q32", "1N P 4D P", {kTexas}}, "4H"},
    {"Texas four hearts: four spades", {"AK3.Q32.KQ32.Q32", "1N P 4H P", {kTexas}}, "4S"},
    // South, after the completion, with the 1NT range 15-17 (K = 15).
    {"K 15, six hearts, TP 6: pass, below 22 - K",
     {"32.QJ5432.J32.32", "1N P 2D P 2H P", {kJacoby}, kNorth, kVulNone, 15},
     "P"},
    {"K 15, six hearts, TP 8: three hearts, below 24 - K",
     {"32.KJ5432.Q32.32", "1N P 2D P 2H P", {kJacoby}, kNorth, kVulNone, 15},
     "3H"},
    {"K 15, six hearts, TP 9: four hearts, TP + 15 below 32",
     {"32.KJ5432.K32.32", "1N P 2D P 2H P", {kJacoby}, kNorth, kVulNone, 15},
     "4H"},
    {"K 15, six hearts and slam values: four clubs",
     {"A2.KQ5432.AK2.32", "1N P 2D P 2H P", {kJacoby}, kNorth, kVulNone, 15},
     "4C"},
    {"K 15, five hearts, HCP 8: pass",
     {"432.KJ432.Q32.Q2", "1N P 2D P 2H P", {kJacoby}, kNorth, kVulNone, 15},
     "P"},
    {"K 15, five hearts, HCP 9: two notrump",
     {"432.KJ432.K32.Q2", "1N P 2D P 2H P", {kJacoby}, kNorth, kVulNone, 15},
     "2N"},
    {"K 15, five hearts, HCP 11: three notrump",
     {"432.KJ432.K32.A2", "1N P 2D P 2H P", {kJacoby}, kNorth, kVulNone, 15},
     "3N"},
    {"five-five majors with 8 HCP: two spades",
     {"KJ432.KJ432.32.2", "1N P 2D P 2H P", {kJacoby}, kNorth, kVulNone, 15},
     "2S"},
    // The same with the 1NT range 12-14 (K = 12): every threshold three points higher.
    {"K 12, six spades, TP 8: pass",
     {"KJ5432.32.Q32.32", "1N P 2H P 2S P", {kJacoby}, kNorth, kVulNone, 12},
     "P"},
    {"K 12, six spades, TP 10: three spades",
     {"KJ5432.32.A32.32", "1N P 2H P 2S P", {kJacoby}, kNorth, kVulNone, 12},
     "3S"},
    {"K 12, six spades, TP 12: four spades",
     {"KJ5432.32.AQ2.32", "1N P 2H P 2S P", {kJacoby}, kNorth, kVulNone, 12},
     "4S"},
    {"K 12, five spades, HCP 11: pass",
     {"KJ432.Q32.K32.Q2", "1N P 2H P 2S P", {kJacoby}, kNorth, kVulNone, 12},
     "P"},
    {"K 12, five spades, HCP 12: two notrump",
     {"KJ432.K32.K32.Q2", "1N P 2H P 2S P", {kJacoby}, kNorth, kVulNone, 12},
     "2N"},
    {"K 12, five spades, HCP 14: three notrump",
     {"KJ432.K32.A32.K2", "1N P 2H P 2S P", {kJacoby}, kNorth, kVulNone, 12},
     "3N"},
    // After two notrump.
    {"two notrump, five-five majors: three spades",
     {"QJ432.J5432.32.2", "2N P 3D P 3H P", {kJacoby}},
     "3S"},
    {"two notrump, six hearts, nothing: pass",
     {"32.J65432.432.32", "2N P 3D P 3H P", {kJacoby}},
     "P"},
    {"two notrump, six hearts, 3 HCP: four hearts",
     {"32.Q65432.432.J2", "2N P 3D P 3H P", {kJacoby}},
     "4H"},
    {"two notrump, five hearts, nothing: pass",
     {"432.J5432.432.32", "2N P 3D P 3H P", {kJacoby}},
     "P"},
    {"two notrump, five hearts, 3 HCP: three notrump",
     {"432.Q5432.J32.32", "2N P 3D P 3H P", {kJacoby}},
     "3N"},
    // After the Texas completion.
    {"Texas, game only: pass", {"32.KJ65432.Q32.2", "1N P 4D P 4H P", {kTexas}}, "P"},
    {"Texas with slam values: four notrump",
     {"A2.KQJ6543.AK2.2", "1N P 4D P 4H P", {kTexas}},
     "4N"},
};

// North opens a Flannery two diamonds (five hearts, four spades); South answers, North rebids.
const AnswerCase kFlanneryCases[] = {
    {"14 HCP, two hearts and three spades: three notrump",
     {"Q32.32.AK32.AJ32", "2D P", {kFlannery}},
     "3N"},
    {"20 HCP without a fit: the quantitative four notrump",
     {"AK2.32.AKQ2.KJ32", "2D P", {kFlannery}},
     "4N"},
    {"a heart fit and 18: two notrump asks", {"A32.KQ2.AK32.Q32", "2D P", {kFlannery}}, "2N"},
    {"a heart fit, weak: two hearts", {"32.Q32.K5432.432", "2D P", {kFlannery}}, "2H"},
    {"a heart fit, 10 to 12: three hearts", {"32.KQ2.K5432.Q32", "2D P", {kFlannery}}, "3H"},
    {"a heart fit, game, a king to protect: four hearts",
     {"K32.Q32.AQ32.K32", "2D P", {kFlannery}},
     "4H"},
    {"a heart fit, game, nothing to protect: four clubs",
     {"432.KQ2.KQJ2.KQ2", "2D P", {kFlannery}},
     "4C"},
    {"a spade fit, game, nothing to protect: four diamonds",
     {"KQ32.2.QJ32.KQ32", "2D P", {kFlannery}},
     "4D"},
    {"a spade fit, weak: two spades", {"K432.32.K5432.32", "2D P", {kFlannery}}, "2S"},
    {"six diamonds and short majors: pass", {"432.32.KJ5432.32", "2D P", {kFlannery}}, "P"},
    {"no fit, three spades: two spades", {"432.32.K432.5432", "2D P", {kFlannery}}, "2S"},
    {"no fit, two spades: two hearts", {"32.32.KJ432.5432", "2D P", {kFlannery}}, "2H"},
    // North's rebid after South's two notrump.
    {"three clubs and a singleton diamond: three clubs",
     {"AQ32.KQ432.2.432", "2D P 2N P", {kFlannery}},
     "3C"},
    {"three diamonds and a singleton club: three diamonds",
     {"AQ32.KQ432.432.2", "2D P 2N P", {kFlannery}},
     "3D"},
    {"four clubs and a void: four clubs", {"AQ32.KQ432..5432", "2D P 2N P", {kFlannery}}, "4C"},
    {"four diamonds and a void: four diamonds",
     {"AQ32.KQ432.5432.", "2D P 2N P", {kFlannery}},
     "4D"},
    {"two-two minors, minimum: three hearts", {"KQ32.AJ432.32.Q2", "2D P 2N P", {kFlannery}}, "3H"},
    {"two-two minors, maximum, a weak doubleton: three spades",
     {"AQ32.AK432.32.Q2", "2D P 2N P", {kFlannery}},
     "3S"},
    {"two-two minors, maximum, both guarded: three notrump",
     {"AQ32.AJ432.Q2.K2", "2D P 2N P", {kFlannery}},
     "3N"},
    {"invited in hearts with 16: four hearts",
     {"AQ32.AK432.32.Q2", "2D P 3H P", {kFlannery}},
     "4H"},
    {"invited in hearts with 13: pass", {"KQ32.KJ432.32.Q2", "2D P 3H P", {kFlannery}}, "P"},
    {"four clubs asks for four hearts", {"KQ32.KJ432.32.Q2", "2D P 4C P", {kFlannery}}, "4H"},
    {"four diamonds asks for four spades", {"KQ32.KJ432.32.Q2", "2D P 4D P", {kFlannery}}, "4S"},
    {"two hearts is to play", {"KQ32.KJ432.32.Q2", "2D P 2H P", {kFlannery}}, "P"},
    {"three clubs is to play", {"KQ32.KJ432.32.Q2", "2D P 3C P", {kFlannery}}, "P"},
    {"four notrump with 13: six notrump", {"AQ32.KQ432.32.Q2", "2D P 4N P", {kFlannery}}, "6N"},
    {"five notrump with 11: six notrump", {"KQ32.KJ432.32.Q2", "2D P 5N P", {kFlannery}}, "6N"},
    {"six notrump with 15: seven notrump", {"AQ32.AK432.32.Q2", "2D P 6N P", {kFlannery}}, "7N"},
    {"partner passed and the double is left in",
     {"AQ32.AK432.32.Q2", "2D P P X", {kFlannery}},
     "P"},
    {"three notrump is to play", {"AQ32.AK432.32.Q2", "2D P 3N P", {kFlannery}}, "P"},
};

// Drury: North and East pass, South opens, North answers with two clubs.
const AnswerCase kDruryCases[] = {
    {"a light opening: two diamonds", {"K32.KQ432.Q32.32", "P P 1H P 2C P", {kDrury}}, "2D"},
    {"a full opening: two hearts", {"A32.KQ432.K32.K2", "P P 1H P 2C P", {kDrury}}, "2H"},
    {"a full one spade with four hearts: two hearts",
     {"AK432.KQ32.32.K2", "P P 1S P 2C P", {kDrury}},
     "2H"},
    {"a full one spade: two spades", {"AK432.K32.K32.Q2", "P P 1S P 2C P", {kDrury}}, "2S"},
    {"doubled, light: pass", {"K32.KQ432.Q32.32", "P P 1H P 2C X", {kDrury}}, "P"},
    // North's next call.
    {"after two diamonds: two hearts", {"32.K32.KQ32.Q432", "P P 1H P 2C P 2D P", {kDrury}}, "2H"},
    {"after two diamonds, six clubs: three clubs",
     {"32.K2.K32.KQ5432", "P P 1H P 2C P 2D P", {kDrury}},
     "3C"},
    {"full opener, hearts shown after one spade, longer spades: three spades",
     {"K432.Q32.K32.Q32", "P P 1S P 2C P 2H P", {kDrury}},
     "3S"},
    {"full opener, hearts after one spade, four hearts and 12: four hearts",
     {"Q32.KQ32.K32.Q32", "P P 1S P 2C P 2H P", {kDrury}},
     "4H"},
    {"full opener, hearts after one spade, six clubs: three clubs",
     {"32.Q32.K2.KQ5432", "P P 1S P 2C P 2H P", {kDrury}},
     "3C"},
    {"full opener, two hearts, 12: four hearts",
     {"K32.Q32.A32.K432", "P P 1H P 2C P 2H P", {kDrury}},
     "4H"},
    {"full opener, two hearts, 8: three hearts",
     {"K32.Q32.Q32.J432", "P P 1H P 2C P 2H P", {kDrury}},
     "3H"},
    {"full opener, two hearts, six clubs: three clubs",
     {"32.K2.K32.KQ5432", "P P 1H P 2C P 2H P", {kDrury}},
     "3C"},
    // Reverse Drury: the full opener bids two diamonds.
    {"reverse: a full opening: two diamonds",
     {"A32.KQ432.K32.K2", "P P 1H P 2C P", {kDrury, kReverse}},
     "2D"},
    {"reverse: a light opening: two hearts",
     {"K32.KQ432.Q32.32", "P P 1H P 2C P", {kDrury, kReverse}},
     "2H"},
    {"reverse: a light one spade with four hearts: two hearts",
     {"KQ432.KJ32.32.32", "P P 1S P 2C P", {kDrury, kReverse}},
     "2H"},
    {"reverse: overcalled, light: pass",
     {"K32.KQ432.Q32.32", "P P 1H P 2C 2S", {kDrury, kReverse}},
     "P"},
    // North's next call after reverse Drury.
    {"reverse, after two diamonds: two hearts",
     {"32.K32.KQ32.Q432", "P P 1H P 2C P 2D P", {kDrury, kReverse}},
     "2H"},
    {"reverse, after two diamonds, six clubs: three clubs",
     {"32.K2.K32.KQ5432", "P P 1H P 2C P 2D P", {kDrury, kReverse}},
     "3C"},
    {"reverse, light one spade with hearts, longer spades: two spades",
     {"K432.Q32.K32.Q32", "P P 1S P 2C P 2H P", {kDrury, kReverse}},
     "2S"},
    {"reverse, light one spade with hearts, longer hearts: pass",
     {"Q32.KQ32.K32.Q32", "P P 1S P 2C P 2H P", {kDrury, kReverse}},
     "P"},
    {"reverse, light one spade with hearts, six clubs: three clubs",
     {"32.Q32.K2.KQ5432", "P P 1S P 2C P 2H P", {kDrury, kReverse}},
     "3C"},
    {"reverse, after two diamonds with 16, three hearts: three hearts",
     {"K32.QJ32.AQ2.KJ2", "P P 1H P 2C P 2D P", {kDrury, kReverse}},
     "3H"},
    {"reverse, after two diamonds with 16, a doubleton heart: two notrump",
     {"KQ32.J2.AQ32.KJ2", "P P 1H P 2C P 2D P", {kDrury, kReverse}},
     "2N"},
    {"reverse, after two diamonds with 16, six clubs: three clubs",
     {"K2.Q2.AQ2.KJ5432", "P P 1H P 2C P 2D P", {kDrury, kReverse}},
     "3C"},
    {"reverse, one spade and three spades with hearts, 16: two hearts",
     {"K32.KQJ2.AQ32.J2", "P P 1S P 2C P 2D P", {kDrury, kReverse}},
     "2H"},
};

// An empty fixture: it only ties the row type to the test body, so that the five tables below can
// share one body.
class ConventionAnswers : public testing::TestWithParam<AnswerCase> {};

// Checks a row in two stages: the call the chart gives by itself, then, for a row that expects
// something other than a pass, that the chart claims the situation and that the driver ends with
// the same call.
TEST_P(ConventionAnswers, GiveTheirCall) {
  const AnswerCase& c = GetParam();
  const BiddingState state = AnswerState(c.situation);
  // The points go into the message because many rows sit right at a threshold. With a 1NT range
  // from 15, "432.KJ432.Q32.Q2" has 8 HCP and passes after the transfer, while a king for the
  // queen of diamonds makes 9 and two notrump. The printed counts tell a wrong evaluation from a
  // wrong threshold.
  EXPECT_EQ(AnswerText(c.situation), c.call)
      << c.situation.hand << " TP " << state.evaluation.totalPoints << " HCP "
      << state.evaluation.hcpTotal;
  // The flowchart governs the answer and the driver makes its call.
  if (std::string_view(c.call) != "P") {
    // A row that expects a pass stops before this check. The chart's walk also ends in a pass when
    // no convention is in play, so a pass does not tell which chart was in charge.
    EXPECT_EQ(DriverText(c.situation), c.call);
    // Needed beside the driver's check, since another chart could happen to give the same call for
    // the hand.
    EXPECT_TRUE(kConvRespFlowchart.appliesNow(state));
  }
}

// Opener with both majors bids hearts first, which is why two spades later reads as denying four
// hearts. Once they overcall two hearts that bid is gone, and the same hand shows its spades.
// Without a major to show, opener passes over interference instead of bidding two diamonds.
INSTANTIATE_TEST_SUITE_P(Stayman, ConventionAnswers, testing::ValuesIn(kStaymanCases));
// After an overcall the plain answer is compared with the bid in the way. Over five diamonds, no
// ace would have been five clubs, now too low, so the hand passes; one ace would have been five
// diamonds itself, so it doubles; two aces are still free to bid five hearts. The rows for key
// cards, four clubs and the king asks keep to the same rule.
INSTANTIATE_TEST_SUITE_P(AceAsks, ConventionAnswers, testing::ValuesIn(kAceAskCases));
// South's thresholds after the completion move with K, the lower end of the 1NT range. With a
// six-card suit, 22 - K total points invite and 24 - K bid game: 7 and 9 for K = 15, 10 and 12 for
// K = 12. With a five-card suit HCP count instead: two notrump from 9 and three from 11 for K =
// 15, from 12 and 14 for K = 12.
INSTANTIATE_TEST_SUITE_P(Transfers, ConventionAnswers, testing::ValuesIn(kTransferCases));
// Opener has five hearts and four spades, so an eight-card fit takes three hearts or four spades
// from responder. That is why a response without a fit reads below as at most two hearts and three
// spades. The rows start with South's response and go on to North's rebid, so the hand belongs to
// a different seat in each half.
INSTANTIATE_TEST_SUITE_P(Flannery, ConventionAnswers, testing::ValuesIn(kFlanneryCases));
// Plain and reverse Drury give one auction opposite senses, so North's next call depends on the
// setting as well as on the hand. After one spade, two clubs, two hearts, the hand
// "K432.Q32.K32.Q32" bids three spades opposite a full opener in the plain form, and two spades
// opposite a light one in the reverse form.
INSTANTIATE_TEST_SUITE_P(Drury, ConventionAnswers, testing::ValuesIn(kDruryCases));

// What an answer shows: its meaning and the ranges it adds to the caller's record.
struct ReadingCase {
  // Printed by PrintTo when the row fails. The hand text in these rows stays empty, since a
  // reading is taken from the auction and the conventions alone.
  const char* why;
  Situation situation;  // the last call is the one read
  // Told apart by convention even when the calls are the same: two diamonds after "P P 1H P 2C P"
  // is a Drury answer with kDrury and a reverse Drury answer with kReverse added.
  CallMeaning meaning;
  // Compared as a whole, so a field the row leaves out must still hold its default. An empty pair
  // of braces, as for the completion of a transfer, demands that the call show nothing.
  InferredHand shown;
};

// The same hook as for AnswerCase; GoogleTest needs one for each row type.
void PrintTo(const ReadingCase& c, std::ostream* os) { *os << c.why; }

// Marks a suit the answer sets no minimum for, as kNoMax does for the maximum. A plain number in
// these places would demand that the reading show something about that suit.
constexpr int kAny = kShownNoMinimum;
constexpr int kNoMax = kShownNoMaximum;
constexpr std::array<int, 4> kNoMins = {kAny, kAny, kAny, kAny};
constexpr std::array<int, 4> kNoMaxs = {kNoMax, kNoMax, kNoMax, kNoMax};
// Takes the suits clubs first, as the shown ranges are indexed, which is the reverse of the order
// in the hand texts. Lengths(3, 1, kAny, kAny) is three clubs and one diamond with nothing said of
// the majors.
constexpr std::array<int, 4> Lengths(int clubs, int diamonds, int hearts, int spades) {
  return {clubs, diamonds, hearts, spades};
}

// The one-heart opening shows 13 total points and the one-notrump opening 16 (K = 16) or 15,
// which is what the answers that cannot tell none from four read.
const ReadingCase kReadingCases[] = {
    {"Stayman, two diamonds denies both majors",
     {"", "1N P 2C P 2D"},
     kMeaningStaymanAnswer,
     {.suitMax = Lengths(kNoMax, kNoMax, 3, 3)}},
    {"Stayman, two hearts",
     {"", "1N P 2C P 2H"},
     kMeaningStaymanAnswer,
     {.suitMin = Lengths(kAny, kAny, 4, kAny)}},
    {"Stayman, two spades denies four hearts",
     {"", "1N P 2C P 2S"},
     kMeaningStaymanAnswer,
     {.suitMin = Lengths(kAny, kAny, kAny, 4), .suitMax = Lengths(kNoMax, kNoMax, 3, kNoMax)}},
    {"Stayman, a pass over two diamonds denies both majors",
     {"", "1N P 2C 2D P"},
     kMeaningStaymanAnswer,
     {.suitMax = Lengths(kNoMax, kNoMax, 3, 3)}},
    {"Stayman, a pass over two hearts denies only spades",
     {"", "1N P 2C 2H P"},
     kMeaningStaymanAnswer,
     {.suitMax = Lengths(kNoMax, kNoMax, kNoMax, 3)}},
    {"key cards, five clubs from an opener: three",
     {"", "1H P 4N P 5C", {kRkc}},
     kMeaningBlackwoodAnswer,
     {.keycards = 3}},
    {"key cards, five diamonds from an opener: one",
     {"", "1H P 4N P 5D", {kRkc}},
     kMeaningBlackwoodAnswer,
     {.keycards = 1}},
    {"key cards, five spades: two",
     {"", "1H P 4N P 5S", {kRkc}},
     kMeaningBlackwoodAnswer,
     {.keycards = 2}},
    {"key cards, a double of five diamonds reads as five diamonds",
     {"", "1H P 4N 5D X", {kRkc}},
     kMeaningBlackwoodAnswer,
     {.keycards = 1}},
    {"key cards, a pass over five diamonds: five clubs, three from an opener",
     {"", "1H P 4N 5D P", {kRkc}},
     kMeaningBlackwoodAnswer,
     {.keycards = 3}},
    {"key cards, a pass over five hearts from an opener: three",
     {"", "1H P 4N 5H P", {kRkc}},
     kMeaningBlackwoodAnswer,
     {.keycards = 3}},
    {"key cards, a pass over five spades from an opener: three",
     {"", "1H P 4N 5S P", {kRkc}},
     kMeaningBlackwoodAnswer,
     {.keycards = 3}},
    {"aces, five clubs from a 13-point opener: none",
     {"", "1H P 4N P 5C"},
     kMeaningBlackwoodAnswer,
     {.aces = 0}},
    {"aces, five spades: three", {"", "1H P 4N P 5S"}, kMeaningBlackwoodAnswer, {.aces = 3}},
    {"aces, a double of five diamonds: one",
     {"", "1H P 4N 5D X"},
     kMeaningBlackwoodAnswer,
     {.aces = 1}},
    {"four clubs, four diamonds from a 16-point notrump: four aces",
     {"", "1N P 4C P 4D"},
     kMeaningGerberAnswer,
     {.aces = 4}},
    {"four clubs, four diamonds from a 15-point notrump: none",
     {"", "1N P 4C P 4D", {}, kNorth, kVulNone, 15},
     kMeaningGerberAnswer,
     {.aces = 0}},
    {"four clubs, four notrump: three aces",
     {"", "1N P 4C P 4N"},
     kMeaningGerberAnswer,
     {.aces = 3}},
    {"five notrump, six hearts: two kings",
     {"", "1H P 4N P 5D P 5N P 6H"},
     kMeaningBlackwoodAnswer,
     {.kings = 2}},
    {"five clubs, five spades: two kings",
     {"", "1N P 4C P 4H P 5C P 5S"},
     kMeaningGerberAnswer,
     {.kings = 2}},
    {"an ace answer in spades says nothing of partner's hearts",
     {"", "1N P 2D P 2H P 4C P 4S", {kJacoby}},
     kMeaningGerberAnswer,
     {.aces = 2}},
    {"the completion of a transfer", {"", "1N P 2D P 2H", {kJacoby}}, kMeaningJacobyCompletion, {}},
    {"K 15, pass after the completion: at most 8",
     {"", "1N P 2D P 2H P P", {kJacoby}, kNorth, kVulNone, 15},
     kMeaningJacobyNext,
     {.hcpMax = 8}},
    {"K 15, two notrump: 9 or more",
     {"", "1N P 2D P 2H P 2N", {kJacoby}, kNorth, kVulNone, 15},
     kMeaningJacobyNext,
     {.hcpMin = 9}},
    {"K 15, three hearts: TP 7 and six hearts",
     {"", "1N P 2D P 2H P 3H", {kJacoby}, kNorth, kVulNone, 15},
     kMeaningJacobyNext,
     {.tpMin = 7, .suitMin = Lengths(kAny, kAny, 6, kAny)}},
    {"K 12, four spades: TP 12 and six spades",
     {"", "1N P 2H P 2S P 4S", {kJacoby}, kNorth, kVulNone, 12},
     kMeaningJacobyNext,
     {.tpMin = 12, .suitMin = Lengths(kAny, kAny, kAny, 6)}},
    {"K 12 with Texas, four spades by the slow route: TP 18",
     {"", "1N P 2H P 2S P 4S", {kJacoby, kTexas}, kNorth, kVulNone, 12},
     kMeaningJacobyNext,
     {.tpMin = 18, .suitMin = Lengths(kAny, kAny, kAny, 6)}},
    {"K 12, three notrump: 14 or more",
     {"", "1N P 2H P 2S P 3N", {kJacoby}, kNorth, kVulNone, 12},
     kMeaningJacobyNext,
     {.hcpMin = 14}},
    {"four clubs after the completion asks for aces",
     {"", "1N P 2D P 2H P 4C", {kJacoby}},
     kMeaningGerber,
     {}},
    {"two notrump, three spades: five spades and 3 HCP",
     {"", "2N P 3D P 3H P 3S", {kJacoby}},
     kMeaningJacobyNext,
     {.hcpMin = 3, .suitMin = Lengths(kAny, kAny, kAny, 5)}},
    {"two notrump with Texas, four hearts: TP 30 less the opener's 22",
     {"", "2N P 3D P 3H P 4H", {kJacoby, kTexas}},
     kMeaningJacobyNext,
     {.tpMin = 8, .hcpMin = 3, .suitMin = Lengths(kAny, kAny, 6, kAny)}},
    {"the completion of a Texas transfer",
     {"", "1N P 4D P 4H", {kTexas}},
     kMeaningTexasCompletion,
     {}},
    {"pass after the Texas completion", {"", "1N P 4D P 4H P P", {kTexas}}, kMeaningTexasPass, {}},
    {"Flannery, a pass: no fit, six diamonds, at most 13",
     {"", "2D P P", {kFlannery}},
     kMeaningFlanneryResponse,
     {.hcpMax = 13,
      .suitMin = Lengths(kAny, 6, kAny, kAny),
      .suitMax = Lengths(kNoMax, kNoMax, 2, 3)}},
    {"Flannery, three notrump: 14 and no fit",
     {"", "2D P 3N", {kFlannery}},
     kMeaningFlanneryResponse,
     {.hcpMin = 14, .suitMax = Lengths(kNoMax, kNoMax, 2, 3)}},
    {"Flannery, six notrump: 22",
     {"", "2D P 6N", {kFlannery}},
     kMeaningFlanneryResponse,
     {.hcpMin = 22, .suitMax = Lengths(kNoMax, kNoMax, 2, 3)}},
    {"Flannery, four clubs: game in hearts",
     {"", "2D P 4C", {kFlannery}},
     kMeaningFlanneryResponse,
     {.tpMin = 13, .tpMax = 16, .suitMin = Lengths(kAny, kAny, 3, kAny)}},
    {"Flannery, three spades: four spades, 10 to 12",
     {"", "2D P 3S", {kFlannery}},
     kMeaningFlanneryResponse,
     {.tpMin = 10, .tpMax = 12, .suitMin = Lengths(kAny, kAny, kAny, 4)}},
    {"Flannery rebid, three clubs: three clubs and one diamond",
     {"", "2D P 2N P 3C", {kFlannery}},
     kMeaningFlanneryRebid,
     {.tpMin = 13,
      .tpMax = 17,
      .suitMin = Lengths(3, 1, kAny, kAny),
      .suitMax = Lengths(3, 1, kNoMax, kNoMax)}},
    {"Flannery rebid, three hearts: a minimum with two-two minors",
     {"", "2D P 2N P 3H", {kFlannery}},
     kMeaningFlanneryRebid,
     {.tpMin = 13,
      .tpMax = 14,
      .hcpMax = 12,
      .suitMin = Lengths(2, 2, kAny, kAny),
      .suitMax = Lengths(2, 2, kNoMax, kNoMax)}},
    {"Flannery rebid, accepting the heart invitation",
     {"", "2D P 3H P 4H", {kFlannery}},
     kMeaningFlanneryRebid,
     {.tpMin = 16, .hcpMin = 13}},
    {"Flannery rebid, seven notrump over five notrump",
     {"", "2D P 5N P 7N", {kFlannery}},
     kMeaningFlanneryRebid,
     {.tpMin = 15, .hcpMin = 13}},
    {"Drury answer, two diamonds: a light opening",
     {"", "P P 1H P 2C P 2D", {kDrury}},
     kMeaningDruryAnswer,
     {.tpMax = 13, .hcpMax = 12}},
    {"Drury answer, two hearts after one spade: full, four hearts",
     {"", "P P 1S P 2C P 2H", {kDrury}},
     kMeaningDruryAnswer,
     {.tpMin = 14, .suitMin = Lengths(kAny, kAny, 4, kAny)}},
    {"reverse Drury answer, two diamonds: full",
     {"", "P P 1H P 2C P 2D", {kDrury, kReverse}},
     kMeaningReverseDruryAnswer,
     {.tpMin = 14}},
    {"reverse Drury answer, two hearts: light",
     {"", "P P 1H P 2C P 2H", {kDrury, kReverse}},
     kMeaningReverseDruryAnswer,
     {.tpMax = 13, .hcpMax = 12}},
    {"after Drury, two hearts: three hearts",
     {"", "P P 1H P 2C P 2D P 2H", {kDrury}},
     kMeaningDruryNext,
     {.suitMin = Lengths(kAny, kAny, 3, kAny)}},
    {"after Drury, three clubs: six clubs, short in the major",
     {"", "P P 1H P 2C P 2H P 3C", {kDrury}},
     kMeaningDruryNext,
     {.tpMin = 11,
      .hcpMin = 9,
      .hcpMax = 11,
      .suitMin = Lengths(6, kAny, kAny, kAny),
      .suitMax = Lengths(kNoMax, kNoMax, 2, kNoMax)}},
    {"after Drury, four hearts over the hearts shown after one spade",
     {"", "P P 1S P 2C P 2H P 4H", {kDrury}},
     kMeaningDruryNext,
     {.tpMin = 12, .suitMin = Lengths(kAny, kAny, 4, kAny)}},
    {"after reverse Drury, two notrump: exactly three trumps, 12",
     {"", "P P 1H P 2C P 2D P 2N", {kDrury, kReverse}},
     kMeaningReverseDruryNext,
     {.tpMin = 12,
      .suitMin = Lengths(kAny, kAny, 3, kAny),
      .suitMax = Lengths(kNoMax, kNoMax, 3, kNoMax)}},
    {"after reverse Drury, a pass of the hearts shown after one spade",
     {"", "P P 1S P 2C P 2H P P", {kDrury, kReverse}},
     kMeaningReverseDruryNext,
     {.suitMin = Lengths(kAny, kAny, 4, kAny)}},
};

// A fixture of its own because its rows are of another type, and a parameterized fixture has a
// single parameter type.
class ConventionAnswerReadings : public testing::TestWithParam<ReadingCase> {};

TEST_P(ConventionAnswerReadings, ShowTheirRanges) {
  const ReadingCase& c = GetParam();
  // Only the auction and the settings go in, so the reading is the one a partner who cannot see
  // the hand would make.
  const InterpretedCall reading = LastAnswerReading(c.situation);
  // Compares the address of the chart object, so the reading must come from this chart. The same
  // meaning and ranges read by another chart would fail here.
  EXPECT_EQ(reading.flowchart, &kConvRespFlowchart);
  EXPECT_EQ(reading.info.meaning, c.meaning);
  // These are the ranges this one call adds, not all that is known of the hand: Flannery's
  // three-club rebid lists three clubs and one diamond but not the five hearts of the opening. A
  // missing limit fails as well as a wrong one, so two spades over Stayman must show four spades
  // and also at most three hearts.
  EXPECT_EQ(reading.shown, c.shown);
}

// Where one answer stands for none or four aces, the points already shown decide. Four diamonds
// over four clubs reads as four aces from a notrump opener who has shown 16, but as none from one
// who has shown 15. In the same way five clubs over four notrump reads as no ace from a 13-point
// opener.
INSTANTIATE_TEST_SUITE_P(ConvResp, ConventionAnswerReadings, testing::ValuesIn(kReadingCases));

// Kept out of the table because a ReadingCase has no place for the forcing flags. A plain TEST may
// share the fixture's name: the parameterized tests are registered under the prefix ConvResp, so
// they form a separate suite.
TEST(ConventionAnswerReadings, FourNotrumpAfterTexasIsForcingToGame) {
  // The last call is South's. After North has completed the transfer, four notrump is a new ask
  // and not an answer, so it must carry the meaning Blackwood although the answer chart reads it.
  const InterpretedCall reading = LastAnswerReading({"", "1N P 4D P 4H P 4N", {kTexas}});
  EXPECT_EQ(reading.info.meaning, kMeaningBlackwood);
  EXPECT_EQ(reading.info.forcing, 1);
  EXPECT_EQ(reading.info.gameForcing, 1);
}

// The answers are counted on the hand that makes them: the next call of the asker sees them.
TEST(ConventionAnswerReadings, TheAskerSeesTheAnswer) {
  // The auction stops right after North's answer, with East to act, so the record must be up to
  // date before South's turn comes.
  const BiddingState state = AnswerState({"", "1H P 4N P 5D", {kRkc}});
  // Five diamonds can be bid on one key card or on four; from an opener who has shown 13 points it
  // is recorded as one.
  EXPECT_EQ(state.inference.hands[kNorth].keycards, 1);
  // The number of aces stays unknown, since the trump king is a key card too and the one shown may
  // be that king.
  EXPECT_EQ(state.inference.hands[kNorth].aces, kShownUnknownCount);
}

// Checks which auctions the chart claims. The chart serves both sides of a convention: the partner
// who answers and, after a transfer, the one who started it when the turn comes back.
TEST(ConventionAnswers, ApplyToThePartnerOfTheConventionsUser) {
  // The hands are left empty because the auction and the conventions in use settle the outcome.
  // The situation goes through AnswerState, so that the earlier calls already have their meanings
  // when the chart is asked.
  const auto applies = [](const Situation& s) {
    return kConvRespFlowchart.appliesNow(AnswerState(s));
  };
  // Stayman and the ace asks apply with no convention named in the situation, unlike the
  // transfers, Flannery and Drury below.
  EXPECT_TRUE(applies({"", "1N P 2C P"}));
  EXPECT_TRUE(applies({"", "1N P 2C 2D"}));
  // An overcalled ask stays with this chart, because pass and double become answers of their own
  // there.
  EXPECT_TRUE(applies({"", "1H P 4N 5D"}));
  EXPECT_TRUE(applies({"", "1N P 2D P", {kJacoby}}));
  // Here South is to act, the one who transferred: the call after the completion belongs to this
  // chart too.
  EXPECT_TRUE(applies({"", "1N P 2D P 2H P", {kJacoby}}));
  EXPECT_FALSE(applies({"", "1N P 2D P 2H P 3H P", {kJacoby}}));  // the transfer is over
  EXPECT_FALSE(applies({"", "1N P 2D P"}));  // without Jacoby two diamonds is natural
  EXPECT_TRUE(applies({"", "2D P", {kFlannery}}));
  // A double takes up no room, so Flannery's responses stay as they were; an overcall, as in the
  // next line, gives the auction to other charts.
  EXPECT_TRUE(applies({"", "2D X", {kFlannery}}));
  EXPECT_FALSE(applies({"", "2D 2S", {kFlannery}}));  // over a bid, bid as any other auction
  EXPECT_TRUE(applies({"", "P P 1H P 2C X", {kDrury}}));
  // The same calls as in the next line, with only the reverse setting changed. After their
  // overcall plain Drury leaves opener to other charts, while reverse Drury keeps its answers,
  // among them the pass that shows a light opening.
  EXPECT_FALSE(applies({"", "P P 1H P 2C 2S", {kDrury}}));
  EXPECT_TRUE(applies({"", "P P 1H P 2C 2S", {kDrury, kReverse}}));
  EXPECT_FALSE(applies({"", "1H P 2H P"}));
  // East is to act over North's notrump, and East's partner has not called yet, so there is no
  // convention to answer.
  EXPECT_FALSE(applies({"", "1N"}));
}

// The answer steps over a notrump ask start at the next level's clubs (the ask + 11 + 1), over
// a club ask at the diamonds of its level (the ask + 1).
TEST(ConventionAnswers, StepsStartAboveTheAsk) {
  // The auction comes before the hand here, the other way round from Situation, so the loop has to
  // swap them when it builds one.
  struct Step {
    const char* calls;
    const char* hand;
    const char* answer;
  };
  // The count is added to the first step. Over four notrump no ace is five clubs, one is five
  // diamonds and three are five spades. Over four clubs no ace is four diamonds and three go up
  // three steps to four notrump. The king asks count in the same way one level higher: over five
  // clubs no king is five diamonds and two are five spades.
  const Step steps[] = {
      {"1H P 4N P", "KQ2.KQ432.KQ2.32", "5C"},            // no ace
      {"1H P 4N P", "A32.KQ432.KQ2.32", "5D"},            // one
      {"1H P 4N P 5D P 5N P", "Q32.QJ432.AQ2.Q2", "6C"},  // no king
      {"1H P 4N P 5D P 5N P", "A32.KQ432.KQ2.K2", "6S"},  // three
      {"1N P 4C P", "KQ2.KQ32.KQ32.K2", "4D"},            // no ace
      {"1N P 4C P", "A32.A432.KQ2.A2", "4N"},             // three
      {"1N P 4C P 4H P 5C P", "A32.Q432.A32.AQ2", "5D"},  // no king
      {"1N P 4C P 4H P 5C P", "A32.K432.A32.KQ2", "5S"},  // two
  };
  for (const Step& step : steps) {
    // The auction and the hand go into the message because a Step has no description, and each
    // auction occurs twice with different hands.
    EXPECT_EQ(AnswerText({step.hand, step.calls}), step.answer) << step.calls << " " << step.hand;
  }
}

// Adds up the branches taken by the walks of the five tables and a few more, then requires that no
// branch was left out. A new branch in the chart fails here until some row reaches it.
TEST(ConventionAnswersCoverage, TheCaseTablesTakeEveryBranch) {
  // One counter for each node of the chart, starting at zero. The size comes from the chart
  // itself, so adding nodes needs no change here.
  BranchTrace all{std::vector<int>(kConvRespFlowchart.nodes.size(), 0)};
  // The tables are arrays of different lengths. Taking them by reference through auto keeps each
  // one an array that the loop can run over; taken by value it would turn into a pointer without a
  // length.
  const auto addAll = [&](const auto& table) {
    // Each walk starts from AnswerState, the same state AnswerText uses, so the branches counted
    // are those behind the calls the tables check.
    for (const AnswerCase& c : table)
      all.add(TraceWalkFrom(kConvRespFlowchart, AnswerState(c.situation)));
  };
  addAll(kStaymanCases);
  addAll(kAceAskCases);
  addAll(kTransferCases);
  addAll(kFlanneryCases);
  // A table added to the file needs a line here as well as its own INSTANTIATE_TEST_SUITE_P; with
  // only one of them its rows are either not counted or not checked.
  addAll(kDruryCases);
  // A full opener whose Drury two clubs was doubled rebids as any opener.
  all.add(TraceWalkFrom(kConvRespFlowchart,
                        AnswerState({"A32.KQ432.K32.K2", "P P 1H P 2C X", {kDrury}})));
  // The same hand and auction with the reverse setting. These extra walks only count branches; the
  // calls they end in are not compared with anything.
  all.add(TraceWalkFrom(kConvRespFlowchart,
                        AnswerState({"A32.KQ432.K32.K2", "P P 1H P 2C X", {kDrury, kReverse}})));
  // No convention at all: the walk falls through to its pass.
  all.add(TraceWalkFrom(kConvRespFlowchart, AnswerState({"AK32.KQ32.K2.Q32", "1H P 2H P"})));
  // Compares with an empty list instead of testing for emptiness, so that a failure prints the
  // branches that were not taken.
  EXPECT_EQ(all.missing(kConvRespFlowchart), std::vector<std::string>{});
}

}  // namespace
}  // namespace vexor::charts
