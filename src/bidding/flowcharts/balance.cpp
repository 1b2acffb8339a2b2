// Balancing: the fourth seat's action after an opening on the left and two passes. Partner
// has passed, so partner may hold values the opening side kept quiet about; the balancing
// seat bids and doubles on less than it would directly over the opening.

#include <algorithm>
#include <array>

#include "bidding/flowcharts/defence.hpp"
#include "bidding/flowcharts/flowcharts.hpp"
#include "bidding/flowcharts/helpers.hpp"
#include "bidding/registry.hpp"

namespace vexor {

namespace {

using namespace defence;

constexpr FlowchartId kChart = kBalanceChart;

const CardSet& Hand(const BiddingState& s) { return HandIn<kChart>(s); }
int Len(const BiddingState& s, Suit suit) { return Hand(s).count[suit]; }
Opening Opened(const BiddingState& s) { return OpeningIn<kChart>(s); }
Strain O(const BiddingState& s) { return Opened(s).strain; }
bool LongSuitBelowOpening(const BiddingState& s) { return RanksBelow(LongSuit(s), O(s)); }
const int kPass = Call::Pass().value;

// The strength a balancing seat borrows from its passed partner, added once to its own
// high-card points.
constexpr int kBalancingRaise = 3;
void BorrowPartnersStrength(HandEvaluation& ev) {
  if (ev.balancingRaise != 0) return;
  ev.hcpTotal += kBalancingRaise;
  ev.balancingRaise = kBalancingRaise;
}

// A five-card suit of four tricks: the highest-ranking one other than the opener's; -1 when
// none.
constexpr int kFourTricks = 8;
int GoodFiveCardSuit(const BiddingState& s) {
  for (Suit suit = kSpades; suit >= kClubs; --suit) {
    if (suit != O(s) && Len(s, suit) == 5 && PtIn(s, suit) >= kFourTricks) return suit;
  }
  return -1;
}

// A cue bid needs a six-card suit to fall back on or the majors; then enough tricks.
bool CueBidValues(const BiddingState& s, int tricks) {
  if (!UnbidSixCardSuit(s, Hand(s)) && !MajorsHeld(s, Hand(s))) return false;
  return Pt(s) >= tricks;
}

// --- tests ---

std::int16_t FourLevelOrHigher(BiddingState& s) {
  return NodeTest(Opened(s).code >= BidCode(4, kClubs));
}

std::int16_t BalancingNotrump(BiddingState& s) {
  const int hcp = Hcp(s);
  if (hcp < 12 || hcp > 15 || !StopsForOneNotrump(Hand(s), O(s))) return NodeTest(false);
  if (!EverySuitBetween(Hand(s), 2, 5)) return NodeTest(false);
  for (Suit major : {kHearts, kSpades}) {
    if (RanksAbove(major, O(s)) && Len(s, major) == 5) return NodeTest(false);
  }
  return NodeTest(true);
}

std::int16_t StrongBalancingNotrump(BiddingState& s) {
  const int hcp = Hcp(s);
  return NodeTest(hcp >= 20 && hcp <= 22 && StopsForOneNotrump(Hand(s), O(s)) &&
                  EverySuitBetween(Hand(s), 2, 5));
}

std::int16_t SupportForTheOtherSuits(BiddingState& s) {
  for (Suit suit = kClubs; suit <= kSpades; ++suit) {
    if (suit != O(s) && Len(s, suit) < 3) return NodeTest(false);
  }
  return NodeTest(true);
}

std::int16_t SixTotalPoints(BiddingState& s) { return NodeTest(Tp(s) >= 6); }

std::int16_t FewerThanSixTricks(BiddingState& s) { return NodeTest(Pt(s) < 12); }

std::int16_t CueBidOverOneSuit(BiddingState& s) { return NodeTest(CueBidValues(s, 16)); }

std::int16_t BalancingDoubleValues(BiddingState& s) {
  const Strain o = O(s);
  const int u = HcpOutside(s.evaluation, o);
  if (u < 7) return NodeTest(false);
  int underFour = 0;
  for (Suit suit = kClubs; suit <= kSpades; ++suit) {
    if (suit != o && Len(s, suit) < 4) ++underFour;
  }
  if (underFour == 0) return NodeTest(true);
  if (u < 9) return NodeTest(false);
  int shortSuit = -1;
  for (Suit suit = kClubs; suit <= kSpades && shortSuit < 0; ++suit) {
    if (suit == o) continue;
    if (Len(s, suit) < 3 || (IsMajor(suit) && Len(s, suit) < 4)) shortSuit = suit;
  }
  if (shortSuit < 0) return NodeTest(true);
  // Three cards in a major is support enough when it is spades, or hearts beside four spades.
  if (shortSuit == kSpades && Len(s, kSpades) == 3) return NodeTest(true);
  if (shortSuit == kHearts && Len(s, kHearts) == 3 && Len(s, kSpades) >= 4) return NodeTest(true);
  if (u < 10) return NodeTest(false);
  return NodeTest(underFour < 2 || Hcp(s) >= 13);
}

std::int16_t SuitOverOneNotrump(BiddingState& s) {
  return NodeTest(Tp(s) >= 12 && LongLength(s) >= 5);
}

std::int16_t TwelveHcp(BiddingState& s) { return NodeTest(Hcp(s) >= 12); }

std::int16_t NotrumpOverWeakTwo(BiddingState& s) {
  const int hcp = Hcp(s);
  return NodeTest(hcp >= 15 && hcp <= 18 && StopsForOneNotrump(Hand(s), O(s)) &&
                  NotrumpShapeOverWeakTwo(s, Hand(s)));
}

std::int16_t OvercallValuesOverWeakTwo(BiddingState& s) {
  const int hcp = Hcp(s);
  const int n = LongLength(s);
  const bool below = LongSuitBelowOpening(s);
  if (!below && (hcp >= 11 || (hcp >= 10 && n >= 6))) return NodeTest(true);
  if (below && ((hcp >= 14 && s.evaluation.hcp[LongSuit(s)] >= 6) || (hcp >= 13 && n >= 6)))
    return NodeTest(true);
  return NodeTest(Pt(s) / 2 + (below ? 0 : 1) + NotVulnerable(s) >= 7);
}

std::int16_t CueBidOverWeakTwo(BiddingState& s) { return NodeTest(CueBidValues(s, 18)); }

std::int16_t TakeoutDoubleOfWeakTwo(BiddingState& s) {
  const int u = HcpOutside(s.evaluation, O(s));
  return NodeTest(TakeoutDoubleValues(Hand(s), s.evaluation, O(s), u, {10, 12, 13, 16}));
}

std::int16_t NineHcp(BiddingState& s) { return NodeTest(Hcp(s) >= 9); }

std::int16_t SuitOverPreempt(BiddingState& s) {
  return NodeTest(LongLength(s) >= 6 || GoodFiveCardSuit(s) >= 0);
}

std::int16_t TricksOverPreempt(BiddingState& s) {
  return NodeTest(Pt(s) / 2 >= 5 + Vulnerable(s) + (LongSuitBelowOpening(s) ? 1 : 0));
}

// The one node that writes outside the flowchart's working values: the borrowed points stay
// in the evaluation for the rest of the decision, the driver's penalty double included.
std::int16_t BalancingMajorDouble(BiddingState& s) {
  BorrowPartnersStrength(s.evaluation);
  const int h = Hcp(s);
  if (h < 12) return NodeTest(false);
  for (Suit major : {kHearts, kSpades}) {
    if (major == O(s)) continue;
    const int n = Len(s, major);
    const int majorHcp = s.evaluation.hcp[major];
    if (n <= 1) return NodeTest(false);
    if (n == 2 && (h < 16 || majorHcp < 3)) return NodeTest(false);
    if (n == 3 && (h < 14 || (h < 16 && majorHcp < 3))) return NodeTest(false);
  }
  return NodeTest(true);
}

constexpr int kHighOpeningDoubleFloor = 14;
std::int16_t DoubleOfHighOpeningHere(BiddingState& s) {
  return NodeTest(DoubleOfHighOpening(Hand(s), s.evaluation, Opened(s), kHighOpeningDoubleFloor));
}

// --- computed calls ---

std::int16_t DoubleWithThirteen(BiddingState& s) {
  return NodeCall(Hcp(s) >= 13 ? Call::Double().value : kPass);
}

std::int16_t CheapestInLongSuit(BiddingState& s) {
  return NodeCall(CheapestBid(s.context, LongSuit(s)));
}

std::int16_t IntermediateJump(BiddingState& s) {
  return NodeCall(BidCode(LongSuitBelowOpening(s) ? 3 : 2, LongSuit(s)));
}

std::int16_t TwoOfLongSuit(BiddingState& s) { return NodeCall(BidCode(2, LongSuit(s))); }

// A weak five-card suit gives way to a good one; the level comes from the tricks.
std::int16_t OvercallOfPreempt(BiddingState& s) {
  Suit suit = LongSuit(s);
  if (LongLength(s) == 5 && PtIn(s, suit) < kFourTricks) {
    const int good = GoodFiveCardSuit(s);
    if (good >= 0) suit = good;
  }
  const int pt = Pt(s);
  if (pt >= 24) return NodeCall(BidCode(pt / 2 - 6, suit));
  int level = std::min(pt / 2 - Vulnerable(s) - 2, 5);
  if (level == 5 && IsMajor(suit)) level = 4;
  return NodeCall(BidCode(level, suit));
}

// One row a node, in node order: the drawings and the viewer refer to nodes by index.
constexpr std::array<FlowchartNode, 44> kNodes = NumberNodeTexts<44>({{
    /*  0 */ TestNode(&OneLevelSuitOpening<kChart>, 5, 1),        // one of a suit
    /*  1 */ TestNode(&OneNotrumpOpening<kChart>, 18, 2),         // one notrump
    /*  2 */ TestNode(&WeakTwoOpening<kChart>, 21, 3),            // a weak two-bid
    /*  3 */ TestNode(&ThreeLevelOpening<kChart>, 30, 4),         // three of a suit
    /*  4 */ TestNode(&FourLevelOrHigher, 35, 39),                // four clubs or higher
    /*  5 */ TestNode(&BalancingNotrump, 40, 6),                  // 12-15, stopper
    /*  6 */ TestNode(&StrongBalancingNotrump, 41, 7),            // 20-22, stopper
    /*  7 */ TestNode(&SupportForTheOtherSuits, 17, 8),           // three cards in each other suit
    /*  8 */ TestNode(&FiveCardSuit, 10, 9),                      // five cards
    /*  9 */ ComputedCallNode(&DoubleWithThirteen),               // double with HCP 13
    /* 10 */ TestNode(&SixTotalPoints, 11, 39),                   // TP 6
    /* 11 */ TestNode(&FewerThanSixTricks, 12, 13),               // PT below 6
    /* 12 */ ComputedCallNode(&CheapestInLongSuit),               // the cheapest bid in the suit
    /* 13 */ TestNode(&SixCardSuit, 14, 42),                      // six cards
    /* 14 */ TestNode(&CueBidOverOneSuit, 15, 16),                // strong enough to cue bid
    /* 15 */ ComputedCallNode(&CueBid<kChart>),                   // cue bid their suit
    /* 16 */ ComputedCallNode(&IntermediateJump),                 // two or three of the suit
    /* 17 */ TestNode(&BalancingDoubleValues, 42, 8),             // balancing double values
    /* 18 */ TestNode(&SuitOverOneNotrump, 19, 20),               // TP 12, five cards
    /* 19 */ ComputedCallNode(&TwoOfLongSuit),                    // two of the suit
    /* 20 */ TestNode(&TwelveHcp, 42, 39),                        // HCP 12
    /* 21 */ TestNode(&NotrumpOverWeakTwo, 41, 22),               // 15-18, stopper
    /* 22 */ TestNode(&ThreeNotrumpOverWeakTwo<kChart>, 43, 23),  // 20-22, firm stopper
    /* 23 */ TestNode(&TakeoutShaped<kChart>, 29, 24),            // take-out shape
    /* 24 */ TestNode(&FiveCardSuit, 25, 9),                      // five cards
    /* 25 */ TestNode(&OvercallValuesOverWeakTwo, 26, 39),        // overcall values
    /* 26 */ TestNode(&FewerThanSevenTricks, 12, 27),             // PT below 7
    /* 27 */ TestNode(&SixCardSuit, 28, 42),                      // six cards
    /* 28 */ TestNode(&CueBidOverWeakTwo, 15, 16),                // strong enough to cue bid
    /* 29 */ TestNode(&TakeoutDoubleOfWeakTwo, 42, 24),           // take-out double values
    /* 30 */ TestNode(&NineHcp, 31, 39),                          // HCP 9
    /* 31 */ TestNode(&SuitOverPreempt, 32, 34),                  // a suit to bid
    /* 32 */ TestNode(&TricksOverPreempt, 33, 34),                // tricks enough
    /* 33 */ ComputedCallNode(&OvercallOfPreempt),                // suit at its level
    /* 34 */ TestNode(&BalancingMajorDouble, 42, 39),             // double with the majors
    /* 35 */ TestNode(&HighOvercallValues<kChart>, 36, 37),       // five tricks in a suit
    /* 36 */ ComputedCallNode(&HighOvercall<kChart>),             // suit at its level
    /* 37 */ TestNode(&DoubleOfHighOpeningHere, 42, 38),          // double a high opening
    /* 38 */ ComputedCallNode(&CompeteAtOpeningLevel<kChart>),    // compete at their level
    /* 39 */ FixedCallNode(Call::Pass().value),
    /* 40 */ FixedCallNode(BidCode(1, kNotrump)),
    /* 41 */ FixedCallNode(BidCode(2, kNotrump)),
    /* 42 */ FixedCallNode(Call::Double().value),
    /* 43 */ FixedCallNode(BidCode(3, kNotrump)),
}});

// --- the flowchart's operations ---

void PrepareBalance(BiddingState& s) { PrepareDefence<kChart>(s, CallBefore(s, 2).value); }

// Partner's pass after these calls is part of a convention, not a pass of the opening.
constexpr std::array<CallMeaning, 5> kConventionalPasses = {
    kMeaningStayman, kMeaningBlackwood, kMeaningGerber, kMeaningJacoby, kMeaningJacobyCompletion};

bool OpenedOnTheLeftAndTwoPasses(const BiddingState& s) {
  if (CallsMade(s) < 3 || MeaningBefore(s, 2) != kMeaningNaturalOpening) return false;
  if (!CallBefore(s, 0).isPass() || !PartnerLastCall(s).isPass()) return false;
  const CallMeaning partner = MeaningBefore(s, 1);
  return std::find(kConventionalPasses.begin(), kConventionalPasses.end(), partner) ==
         kConventionalPasses.end();
}

// --- what the calls show ---

void ShowOverOneSuit(const Reading& r, Call call, InferredHand& shown, CallInfo& info) {
  const Opening& o = r.opening;
  const int lv = r.level;
  if (call.isDouble()) {
    info.meaning = kMeaningTakeoutDouble;
    shown.hcpMin = 7;
    return;
  }
  if (!call.isBid()) return;
  if (call == Call::Bid(2, kNotrump)) {
    info.meaning = kMeaningNotrump;
    shown.hcpMin = 20;
    shown.hcpMax = 22;
    ShowEverySuit(shown, 2, 5);
    return;
  }
  if (call.value < o.code + 16) {
    info.meaning = kMeaningSimpleOvercall;
    ShowSuitLength(call, r.opening.strain, shown, 5);
    shown.tpMin = 3 * lv + 5;
    shown.ptMin = 2 * lv + 2 * r.v + 4;
  } else if (call.value == o.code + 16) {
    info.meaning = kMeaningCueBid;
    MarkGameForcing(info);
    shown.ptMin = 16;
    shown.tpMin = 18;
  } else if (IsSuit(call.strain()) && call.strain() != o.strain) {
    info.meaning = kMeaningJumpOvercall;
    ShowSuitLength(call, r.opening.strain, shown, 6);
    shown.ptMin = 12;
    shown.ptMax = 15;
    shown.tpMin = 15;
  }
}

void ShowOverOneNotrump(Call call, InferredHand& shown, CallInfo& info) {
  if (call.isDouble()) {
    info.meaning = kMeaningTakeoutDouble;
    shown.hcpMin = 12;
    return;
  }
  if (!IsSuitBid(call)) return;
  shown.tpMin = 12;
  ShowSuitLength(call, kNotrump, shown, 5);
}

void ShowOverWeakTwo(const Reading& r, Call call, InferredHand& shown, CallInfo& info) {
  const Opening& o = r.opening;
  if (call.isDouble()) {
    info.meaning = kMeaningTakeoutDouble;
    shown.hcpMin = 10;
    return;
  }
  if (!call.isBid()) return;
  if (call == Call::Bid(2, kNotrump) || call == Call::Bid(3, kNotrump)) {
    info.meaning = kMeaningNotrump;
    shown.hcpMin = call.level() == 2 ? 15 : 19;
    shown.hcpMax = call.level() == 2 ? 18 : 21;
    ShowPattern(shown, o.strain);
    return;
  }
  if (call.value < o.code + 16) {
    info.meaning = kMeaningSimpleOvercall;
    ShowSuitLength(call, r.opening.strain, shown, 5);
    shown.tpMin = 6;
  } else if (call.value == o.code + 16) {
    info.meaning = kMeaningCueBid;
    MarkGameForcing(info);
    shown.ptMin = 18;
    shown.tpMin = 21;
  } else {
    info.meaning = kMeaningJumpOvercall;
    ShowSuitLength(call, r.opening.strain, shown, 6);
    shown.ptMin = 14;
    shown.ptMax = 17;
    shown.tpMin = 16;
  }
}

// Two clubs to three spades when not a weak two: a double or a suit bid with 9 HCP or more.
void ShowOverTwoOrThreeLevel(const Reading& r, Call call, InferredHand& shown, CallInfo& info) {
  if (call.isPass() || call.isRedouble()) return;
  shown.hcpMin = 9;
  if (call.isDouble()) {
    info.meaning = kMeaningTakeoutDouble;
    return;
  }
  if (!IsSuitBid(call) || call.strain() == r.opening.strain) return;
  info.meaning = kMeaningSimpleOvercall;
  ShowSuitLength(call, r.opening.strain, shown, 5);
  shown.ptMin = TricksShown(r, 4);
  if (LowOrMinorGame(call)) shown.ptMax = shown.ptMin + 1;
  shown.tpMin = 13;
}

void InterpretBalance(BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  const Reading r{Opened(s), Vulnerable(s), call.isBid() ? call.level() : 0};
  const Opening& o = r.opening;
  info.suit = InfoSuit(call, o.strain);
  if (call == Call::Bid(1, kNotrump)) {
    info.meaning = kMeaningNotrump;
    shown.hcpMin = 12;
    shown.hcpMax = 15;
    ShowPattern(shown, o.strain);
    return;
  }
  if (IsOneLevelSuit(o)) {
    ShowOverOneSuit(r, call, shown, info);
  } else if (o.code == BidCode(1, kNotrump)) {
    ShowOverOneNotrump(call, shown, info);
  } else if (IsWeakTwo(s, o)) {
    ShowOverWeakTwo(r, call, shown, info);
  } else if (o.code >= BidCode(2, kClubs) && o.code <= BidCode(3, kSpades)) {
    ShowOverTwoOrThreeLevel(r, call, shown, info);
  } else if (o.code >= BidCode(3, kNotrump)) {
    ShowOverHighOpening(r, call, shown, info, kHighOpeningDoubleFloor, 4);
  }
}

}  // namespace

constexpr Flowchart kBalanceFlowchart{
    kFlowchartSpecs[kChart].title,
    static_cast<std::uint16_t>(kFlowchartSpecs[kChart].introIndex),
    &PrepareBalance,
    &OpenedOnTheLeftAndTwoPasses,
    &InterpretBalance,
    kNodes,
    kFlowchartSpecs[kChart].fileName,
    static_cast<std::uint16_t>(kFlowchartSpecs[kChart].boxCount)};

}  // namespace vexor
