// The constructive auction once both partners have bid: the general chart and responder's
// rebid (one graph, two owners) with their second parts, the trump suit they aim for, the
// meaning every call gets in their situation and what each meaning shows.

#include <gtest/gtest.h>

#include "bidding/flowcharts/constructive.hpp"
#include "bidding/flowcharts/flowcharts.hpp"
#include "bidding/registry.hpp"
#include "chart_situation.hpp"

namespace vexor::charts {
namespace {

using constructive::kNoTrumpSuit;

struct ChartCase {
  const char* why;
  Situation situation;
  const char* call;
};

// A reading some other chart gives: the meaning of the call `back` places before the seat to
// act (0 = the right-hand opponent's), and the suit it shows.
struct GivenReading {
  int back = -1;
  CallMeaning meaning = kMeaningNone;
  int suit = kInfoNoSuit;
};

BiddingState StateWith(const Situation& s, GivenReading given) {
  BiddingState state = StateOf(s);
  if (given.back >= 0) {
    CallInfo& info =
        state.inference.calls[static_cast<std::size_t>(state.input.auction.count - 1 - given.back)];
    info.meaning = given.meaning;
    info.suit = given.suit;
    PrepareBiddingContext(state);
  }
  return state;
}

// North deals and opens: "1H P 1S P" has North to rebid, "1H P 1S P 2C P" has South, the
// responder, to rebid.
const ChartCase kGeneralCases[] = {
    {"fit found, invitational values: three of the major",
     {"AQ432.K32.Q32.32", "1H P 1S P 2H P"},
     "3H"},
    {"fit found, game values: four of the major", {"AQ432.K32.A32.K2", "1H P 1S P 2H P"}, "4H"},
    {"fit found, a minimum: pass the part-score", {"Q5432.K32.Q32.32", "1H P 1S P 2H P"}, "P"},
    {"six spades and a minimum after one notrump: rebid them",
     {"KQ5432.32.K32.32", "1H P 1S P 1N P"},
     "2S"},
    {"six good spades and game values opposite one notrump: four",
     {"AKQJ32.32.K32.32", "1H P 1S P 1N P"},
     "4S"},
    {"a new five-card suit at the one level", {"KJ432.2.AQ43.432", "1C P 1D P 1H P"}, "1S"},
    {"four spades, the suit held: one notrump before a four-card suit",
     {"KJ32.2.AQ432.432", "1C P 1D P 1H P"},
     "1N"},
    {"balanced, the last suit held: two notrump invites",
     {"32.KQ32.KJ32.Q32", "1C P 1H P 1S P"},
     "2N"},
    {"balanced with game values: three notrump", {"32.KQ32.KJ32.AQ2", "1C P 1H P 1S P"}, "3N"},
    {"three cards in partner's four hearts, denied by one notrump: delayed support",
     {"32.KJ2.KQ432.Q32", "1C P 1D P 1H P 1N P 2C P"},
     "2H"},
    {"three clubs, no fit for the second suit yet: preference",
     {"KJ2.AQ432.32.432", "1C P 1H P 1S P"},
     "2C"},
    {"a minor fit with game interest and hearts unstopped: a jump in the minor",
     {"2.32.AKQ432.KQ32", "1C P 1D P 1S P"},
     "3C"},
    {"the fourth suit unstopped, a club fit and game values: three clubs",
     {"32.AQ32.432.AQ32", "1C P 1H P 1S P"},
     "3C"},
    {"a minimum with three clubs: preference", {"32.KQ32.432.K432", "1C P 1H P 1S P"}, "2C"},
    {"four hearts opposite partner's second suit: pass",
     {"K2.Q432.432.5432", "1S P 1N P 2H P"},
     "P"},
    {"balanced game values after a two-level response: three notrump",
     {"K2.QJ2.AQ32.Q432", "1S P 2D P 2S P"},
     "3N"},
    {"three spades after a two-level response: game in the major",
     {"KJ2.AQ432.32.432", "1S P 2H P 3C P"},
     "4S"},
    {"partner asked for aces earlier: pass", {"AK2.KQ32.AK32.32", "1H P 3H P 4N P 5D P 5H P"}, "P"},
    {"partner bid six: pass", {"AK2.KQ32.AK32.32", "1H P 2C P 6H P"}, "P"},
    {"competing over their overcall with a nine-card fit", {"K432.432.K2.5432", "1H 1N"}, "2H"},
};

TEST(GeneralChart, Cases) {
  for (const ChartCase& c : kGeneralCases) {
    EXPECT_EQ(WalkText(kConstr1Flowchart, c.situation), c.call) << c.why;
  }
}

// The responder's rebid makes the same decisions as the general chart on its own values.
TEST(ResponderRebid, SameCallsAsTheGeneralChart) {
  for (const ChartCase& c : kGeneralCases) {
    const BiddingState state = StateOf(c.situation);
    if (!kRespRebid1Flowchart.appliesNow(state)) continue;
    EXPECT_EQ(WalkText(kRespRebid1Flowchart, c.situation), c.call) << c.why;
  }
}

struct TrumpCase {
  const char* why;
  std::array<int, 4> shown;   // partner's shown minimum + the seat's, clubs first
  std::array<int, 4> actual;  // partner's shown minimum + the seat's length
  int trump;
};

const TrumpCase kTrumpCases[] = {
    {"shown spades 8, hearts 9: hearts", {0, 0, 9, 8}, {0, 0, 9, 8}, kHearts},
    {"shown spades 8, hearts 8: spades", {0, 0, 8, 8}, {0, 0, 8, 8}, kSpades},
    {"only the actual lengths: the longer major", {0, 0, 5, 4}, {0, 0, 8, 9}, kSpades},
    {"equal actual majors: hearts when the opponents have not bid them",
     {0, 0, 4, 4},
     {0, 0, 8, 8},
     kHearts},
    {"shown minors, clubs longer: clubs", {9, 8, 0, 0}, {9, 8, 0, 0}, kClubs},
    {"shown diamonds 8, actual clubs longer: clubs", {5, 8, 0, 0}, {10, 8, 0, 0}, kClubs},
    {"a major fit comes before a longer minor", {9, 0, 0, 5}, {10, 0, 0, 8}, kSpades},
    {"no eight-card fit: none", {7, 7, 7, 7}, {7, 7, 7, 7}, kNoTrumpSuit},
};

TEST(TrumpChoice, ByShownThenActualLengths) {
  BiddingState state = StateOf({"32.32.5432.5432", "1H P"});
  for (const TrumpCase& c : kTrumpCases) {
    FlowchartWork work;
    for (std::size_t i = 0; i < 4; ++i) {
      work.value[constructive::kShownCombinedSlot + i] = c.shown[i];
      work.value[constructive::kActualCombinedSlot + i] = c.actual[i];
    }
    EXPECT_EQ(constructive::ChooseTrump(state, work, constructive::TrumpRule::kFitsOnly), c.trump)
        << c.why;
  }
}

TEST(TrumpChoice, EqualMajorsGoToSpadesWhenTheyBidHearts) {
  BiddingState state = StateOf({"32.32.5432.5432", "1C 1H 1S 2H"});
  FlowchartWork work;
  work.value[constructive::kActualCombinedSlot + kHearts] = 8;
  work.value[constructive::kActualCombinedSlot + kSpades] = 8;
  EXPECT_EQ(constructive::ChooseTrump(state, work, constructive::TrumpRule::kFitsOnly), kSpades);
}

TEST(TrumpChoice, ALongStrongSuitOfTheSeatsOwnWithoutAFit) {
  const Situation s{"2.32.AKQJ9876.32", "1H P 1S P 2C P"};
  BiddingState state = StateOf(s);
  kConstr1Flowchart.prepare(state);
  EXPECT_EQ(constructive::Trump(state.work[kConstr1Chart]), kDiamonds);
}

struct MeaningCase {
  const char* why;
  std::string_view calls;
  std::string_view call;
  CallMeaning meaning;
  GivenReading given = {};
};

const MeaningCase kMeaningCases[] = {
    {"preference to partner's first suit", "1H P 1S P 2C P", "2H", kMeaningPreference},
    {"a jump back to partner's first suit raises it", "1H P 1S P 2C P", "3H", kMeaningRaise},
    {"a raise of partner's second suit", "1H P 1S P 2C P", "3C", kMeaningRaise},
    {"rebid of the seat's own suit", "1H P 1S P 2C P", "2S", kMeaningRebid},
    {"jump rebid of the seat's own suit", "1H P 1S P 2C P", "3S", kMeaningJumpRebid},
    {"the fourth suit", "1H P 1S P 2C P", "2D", kMeaningFourthSuit},
    {"the fourth suit one level higher", "1H P 1S P 2C P", "3D", kMeaningFourthSuit},
    {"notrump", "1H P 1S P 2C P", "2N", kMeaningNotrump},
    {"four notrump asks for aces", "1H P 1S P 2C P", "4N", kMeaningBlackwood},
    {"a bid in their suit",
     "1H 2D 2S P 3C P",
     "3D",
     kMeaningCueBid,
     {4, kMeaningSimpleOvercall, kDiamonds}},
    {"a double of their bid is for penalty", "1H P 1S 2D", "X", kMeaningPenaltyDouble},
    {"a new suit", "1C P 1H P 1N P", "2D", kMeaningNatural},
    {"a jump in a new suit", "1C P 1H P 1N P", "3D", kMeaningJumpShift},
    {"pass", "1H P 1S P 2C P", "P", kMeaningNone},
    // With a bid at the seven level no bid in that suit is possible; the codes of pass,
    // double and redouble must keep their own meanings.
    {"after seven of partner's suit, pass stays pass", "1S P 2C 7C", "P", kMeaningNone},
    {"after seven of partner's suit, double is for penalty", "1S P 2C 7C", "X",
     kMeaningPenaltyDouble},
    {"after seven of partner's suit, redouble has no meaning", "1S P 2C 7C", "XX",
     kMeaningUnassigned},
    // The table runs to seven notrump, its last entry.
    {"seven notrump is a notrump bid", "1H P 1S P 6N P", "7N", kMeaningNotrump},
    {"seven of a new suit after six notrump", "1H P 1S P 6N P", "7D", kMeaningNatural},
};

TEST(CallMeaningTable, MeaningOfEachCall) {
  for (const MeaningCase& c : kMeaningCases) {
    BiddingState state = StateWith({"", c.calls}, c.given);
    const auto call = ParseCall(c.call);
    ASSERT_TRUE(call) << c.call;
    const auto table = constructive::BuildCallMeaningTable(state);
    EXPECT_EQ(table[static_cast<std::size_t>(call->value)], c.meaning) << c.why;
  }
}

TEST(CallMeaningTable, HoldsEveryCallCodeFromPassToSevenNotrump) {
  const auto table = constructive::BuildCallMeaningTable(StateOf({"", "1H P 1S P 2C P"}));
  EXPECT_EQ(table.size(), 117u);
  EXPECT_EQ(table.back(), kMeaningNotrump);
}

struct AppliesCase {
  const char* why;
  Situation situation;
  GivenReading given;
  bool general;
  bool responder;
};

const AppliesCase kAppliesCases[] = {
    {"opener after a response", {"", "1H P 1S P"}, {}, true, false},
    {"responder's rebid", {"", "1H P 1S P 2C P"}, {}, true, true},
    {"partner only passed", {"", "1H P P"}, {}, false, false},
    {"partner asked with Stayman: the answer is Stayman's",
     {"", "1N P 2C P"},
     {1, kMeaningStayman},
     false,
     false},
    {"after Stayman's answer the asker goes on elsewhere",
     {"", "1N P 2C P 2D P"},
     {1, kMeaningStaymanAnswer},
     false,
     false},
    {"a Stayman answer to a call other than two clubs is general bidding",
     {"", "1N P 3C P 3D P"},
     {1, kMeaningStaymanAnswer},
     true,
     true},
    {"partner asked for aces", {"", "1H P 3H P 4N P"}, {}, false, false},
    {"Drury is answered by the convention chart",
     {"", "P P 1H P 2C P", {kConvDrury}},
     {},
     false,
     false},
    {"the Drury answer after an overcall is general bidding",
     {"", "P P 1H P 2C 2D", {kConvDrury}},
     {},
     true,
     false},
    {"the answer to Drury is the convention chart's",
     {"", "P P 1H P 2C P 2D P", {kConvDrury}},
     {1, kMeaningDruryAnswer},
     false,
     false},
    {"the answer to Flannery after a redouble is general bidding",
     {"", "2D X 2H XX"},
     {2, kMeaningFlanneryResponse},
     true,
     false},
    {"the seat's own take-out double goes elsewhere",
     {"", "1C X P 1H P"},
     {3, kMeaningTakeoutDouble},
     false,
     false},
};

TEST(GeneralChart, WhenItApplies) {
  for (const AppliesCase& c : kAppliesCases) {
    const BiddingState state = StateWith(c.situation, c.given);
    EXPECT_EQ(kConstr1Flowchart.appliesNow(state), c.general) << c.why;
    EXPECT_EQ(kRespRebid1Flowchart.appliesNow(state), c.responder) << c.why;
  }
  EXPECT_FALSE(kConstr2Flowchart.appliesNow(StateOf({"", "1H P 1S P"})));
  EXPECT_FALSE(kRespRebid2Flowchart.appliesNow(StateOf({"", "1H P 1S P 2C P"})));
}

// What the calls show, read from the auction alone.
TEST(ConstructiveReading, PreferenceRaiseAndRebid) {
  const InterpretedCall preference = LastReading({"", "1H P 1S P 2C P 2H"});
  EXPECT_EQ(preference.flowchart, &kRespRebid1Flowchart);
  EXPECT_EQ(preference.info.meaning, kMeaningPreference);
  EXPECT_EQ(preference.info.suit, kHearts);
  EXPECT_EQ(preference.shown.suitMin[kHearts], 2);
  EXPECT_EQ(preference.info.forcing, 0);

  const InterpretedCall rebid = LastReading({"", "1H P 1S P 2C P 2S"});
  EXPECT_EQ(rebid.info.meaning, kMeaningRebid);
  EXPECT_EQ(rebid.shown.suitMin[kSpades], 5);

  const InterpretedCall jump = LastReading({"", "1H P 1S P 2C P 3S"});
  EXPECT_EQ(jump.info.meaning, kMeaningJumpRebid);
  EXPECT_EQ(jump.shown.suitMin[kSpades], 6);
  EXPECT_GT(jump.shown.tpMin, 0);
}

TEST(ConstructiveReading, FourthSuitForcesAndNewSuitsForceBelowGame) {
  const InterpretedCall fourth = LastReading({"", "1H P 1S P 2C P 2D"});
  EXPECT_EQ(fourth.info.meaning, kMeaningFourthSuit);
  EXPECT_EQ(fourth.info.forcing, 1);
  EXPECT_EQ(fourth.info.suit, kInfoNoSuit);  // artificial: says nothing of diamonds

  const InterpretedCall newSuit = LastReading({"", "1C P 1H P 1N P 2D"});
  EXPECT_EQ(newSuit.info.meaning, kMeaningNatural);
  EXPECT_EQ(newSuit.info.forcing, 1);
  EXPECT_EQ(newSuit.shown.suitMin[kDiamonds], 4);

  const InterpretedCall jumpShift = LastReading({"", "1C P 1H P 1N P 3D"});
  EXPECT_EQ(jumpShift.info.meaning, kMeaningJumpShift);
  EXPECT_EQ(jumpShift.info.gameForcing, 1);
  EXPECT_EQ(jumpShift.shown.suitMin[kDiamonds], 5);

  // A jump to game in a new suit has reached game: partner may pass it.
  const InterpretedCall toGame = LastReading({"", "1H P 2C P 3C P 4S"});
  EXPECT_EQ(toGame.info.meaning, kMeaningJumpShift);
  EXPECT_EQ(toGame.info.forcing, 0);
  EXPECT_EQ(toGame.info.gameForcing, 0);
}

// Charts that leave some of their calls to the general chart's reading.
TEST(ConstructiveReading, CallsOtherChartsHandOver) {
  const InterpretedCall staymanRaise = LastReading({"", "1N P 2C P 2H P 3H"});
  EXPECT_EQ(staymanRaise.flowchart, &kStaymanFlowchart);
  EXPECT_EQ(staymanRaise.info.meaning, kMeaningRaise);
  EXPECT_EQ(staymanRaise.info.suit, kHearts);

  const InterpretedCall afterForcingNotrump =
      LastReading({"", "1S P 1N P 2C P 2N", {kConvForceNT}});
  EXPECT_EQ(afterForcingNotrump.flowchart, &kForcing1NtFlowchart);
  EXPECT_EQ(afterForcingNotrump.info.meaning, kMeaningNotrump);
  EXPECT_GT(afterForcingNotrump.shown.tpMin, 0);
}

// Only the opener's partner forces with a new suit: the other side's new suits may be passed.
TEST(ConstructiveReading, TheOtherSidesNewSuitsDoNotForce) {
  EXPECT_EQ(LastReading({"", "1D X P 2C"}).info.forcing, 0);
  EXPECT_EQ(LastReading({"", "1C P 1H P 1N P 2D"}).info.forcing, 1);
  // A jump in a new suit over partner's overcall is no game force.
  const InterpretedCall jump = LastReading({"", "1D 2C P 3H"});
  EXPECT_EQ(jump.info.meaning, kMeaningJumpShift);
  EXPECT_EQ(jump.info.forcing, 0);
  EXPECT_EQ(jump.info.gameForcing, 0);
}

// Notrump ranges count the points of both hands: partner's shown minimum is taken off.
TEST(ConstructiveReading, NotrumpRangesAreRelativeToPartner) {
  const Situation s{"", "1C P 1H P 1S P 2N"};
  const InterpretedCall twoNotrump = LastReading(s);
  EXPECT_EQ(twoNotrump.info.meaning, kMeaningNotrump);
  const BiddingState before = StateOf({"", "1C P 1H P 1S P"});
  const int partnerPoints = before.context.partnerMinPoints;
  EXPECT_EQ(twoNotrump.shown.tpMin, 23 - partnerPoints);
  EXPECT_EQ(twoNotrump.shown.tpMax, 29 - partnerPoints);
}

// A natural one-spade response that is not forcing (here over a double) denies a heart fit.
TEST(ConstructiveReading, NonForcingNewSuitDeniesPartnersMajor) {
  const InterpretedCall oneSpade = LastReading({"", "1H X 1S"});
  EXPECT_EQ(oneSpade.info.meaning, kMeaningNatural);
  EXPECT_EQ(oneSpade.info.forcing, 0);
  EXPECT_EQ(oneSpade.shown.suitMax[kHearts], 2);  // 7 - partner's five hearts
}

// North opens and South's response forces: North must bid again.
const ChartCase kForcedCases[] = {
    {"a minimum with no fit: rebid the five-card suit", {"32.AKJ32.K32.432", "1H P 1S P"}, "2H"},
    {"four-card support, a minimum: the cheapest raise", {"KJ32.AKJ32.2.432", "1H P 1S P"}, "2S"},
    {"four-card support and game values: game", {"KQ32.AKQ32.A2.32", "1H P 1S P"}, "4S"},
    {"a game-forcing raise, a minimum: game", {"32.AJ432.KQ2.K32", "1H P 3H P"}, "4H"},
    {"balanced, every unbid suit held: notrump at the level the points reach",
     {"AQ432.K32.KJ2.32", "1S P 2C P"},
     "2N"},
    {"a new five-card suit below three notrump", {"AQ432.2.KJ432.32", "1S P 2C P"}, "2D"},
};

TEST(ForcedChart, Cases) {
  for (const ChartCase& c : kForcedCases) {
    EXPECT_EQ(WalkText(kForcedFlowchart, c.situation), c.call) << c.why;
  }
}

// With a major fit and 32 points between the hands the answer goes on to the slam chart; one
// point less bids game.
TEST(ForcedChart, MajorFitWithThirtyTwoPointsGoesOnToSlam) {
  const Situation slam{"AK2.AKQ32.Q32.32", "1H P 3H P"};
  const BiddingState state = StateOf(slam);
  ASSERT_EQ(state.evaluation.totalPoints + state.context.partnerMinPoints, 32);
  const BranchTrace trace = TraceWalk(kForcedFlowchart, slam);
  EXPECT_NE(trace.taken[48], 0);

  const Situation game{"AK2.AKQ32.J32.32", "1H P 3H P"};
  const BiddingState lower = StateOf(game);
  ASSERT_EQ(lower.evaluation.totalPoints + lower.context.partnerMinPoints, 31);
  EXPECT_EQ(WalkText(kForcedFlowchart, game), "4H");
}

struct ForcedAppliesCase {
  const char* why;
  std::string_view calls;
  bool applies;
};

const ForcedAppliesCase kForcedAppliesCases[] = {
    {"partner's new suit forces", "1H P 1S P", true},
    {"partner's raise does not", "1H P 2H P", false},
    {"their pass leaves partner's force standing", "1H 1S 2C P", true},
    {"their bid takes the force away", "1H P 2C 2S", false},
    {"below game in a game-forcing auction", "1H P 3H P 3S P", true},
    {"partner has bid game", "1H P 3H P 4H P", false},
    {"partner's three notrump ends the force of the auction", "1H P 3H P 3N P", false},
};

TEST(ForcedChart, WhenItApplies) {
  for (const ForcedAppliesCase& c : kForcedAppliesCases) {
    EXPECT_EQ(kForcedFlowchart.appliesNow(StateOf({"", c.calls})), c.applies) << c.why;
  }
}

// The answer to a force may be made on nothing: it shows its suit but no points, and does not
// force again.
TEST(ForcedReading, AnswersShowLengthNotStrength) {
  // The fourth suit forces the opener to bid again.
  const Situation fourthSuit{"", "1H P 1S P 2C P 2D P"};
  const InterpretedCall raise = LastReading({"", "1H P 1S P 2C P 2D P 2S"});
  EXPECT_EQ(raise.flowchart, &kForcedFlowchart);
  EXPECT_EQ(raise.info.meaning, kMeaningRaise);
  EXPECT_EQ(raise.info.forcing, 0);
  EXPECT_EQ(raise.shown.suitMin[kSpades], 3);
  EXPECT_EQ(raise.shown.tpMin, 0);

  // Notrump at the cheapest level is bid with any strength the answer lacks a better call
  // for; only a jump shows the points of its level.
  const InterpretedCall cheapest = LastReading({"", "1H P 1S P 2C P 2D P 2N"});
  EXPECT_EQ(cheapest.info.meaning, kMeaningNotrump);
  EXPECT_EQ(cheapest.shown.hcpMin, 0);
  EXPECT_EQ(cheapest.shown.hcpMax, kShownNoMaximum);
  const InterpretedCall jump = LastReading({"", "1H P 1S P 2C P 2D P 3N"});
  const int partnerPoints = StateOf(fourthSuit).context.partnerMinPoints;
  EXPECT_EQ(jump.shown.hcpMin, std::max(0, 26 - partnerPoints));
  EXPECT_EQ(jump.shown.hcpMax, 31 - partnerPoints);
}

TEST(ConstructiveCoverage, EveryGeneralCaseIsReadByAChart) {
  for (const ChartCase& c : kGeneralCases) {
    BiddingState state = StateOf(c.situation);
    EXPECT_NE(FirstApplyingFlowchart(state, RegistryFlowcharts()), nullptr) << c.why;
  }
}

}  // namespace
}  // namespace vexor::charts
