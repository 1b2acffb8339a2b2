// The take-out doubler's next call: raising partner's major, notrump by strength, a strong
// new suit, or out of a redouble. Once partner has shown values or made a forcing call the
// bidding is constructive and continues in FORCED or CONSTR1.

#include <algorithm>
#include <array>

#include "bidding/flowcharts/flowcharts.hpp"
#include "bidding/flowcharts/helpers.hpp"
#include "bidding/registry.hpp"

namespace vexor {

namespace {

constexpr FlowchartId kChart = kDblRebidChart;

// Working values: partner's last call and the opening's strain.
enum Slot : std::size_t { kPartnerCallSlot, kOpeningStrainSlot };

constexpr int kTwoClubs = BidCode(2, kClubs);
constexpr int kOneNotrump = BidCode(1, kNotrump);
constexpr int kFourNotrump = BidCode(4, kNotrump);
// Points a raise of partner's major starts from, and the allowance when the double was of a
// weak two-bid (partner may have been pushed to bid).
constexpr int kRaiseBase = 16;
constexpr int kWeakTwoAllowance = 3;
const int kPass = Call::Pass().value;

const CardSet& Hand(const BiddingState& s) { return s.work[kChart].hand; }
int Len(const BiddingState& s, Suit suit) { return Hand(s).count[suit]; }
Call P(const BiddingState& s) { return Call{s.work[kChart].value[kPartnerCallSlot]}; }
Strain Opening(const BiddingState& s) { return s.work[kChart].value[kOpeningStrainSlot]; }
int Tp(const BiddingState& s) { return s.evaluation.totalPoints; }
int Hcp(const BiddingState& s) { return s.evaluation.hcpTotal; }
bool Unbid(const BiddingState& s, Suit suit) { return s.context.suitUnbid[suit] != 0; }
bool Legal(const BiddingState& s, int bid) { return bid != 0 && bid >= s.context.lowestLegalBid; }
int LegalOrPass(const BiddingState& s, int bid) { return Legal(s, bid) ? bid : kPass; }
Call Lho(const BiddingState& s) { return CallBefore(s, 2); }
Call Rho(const BiddingState& s) { return CallBefore(s, 0); }
// Partner bid at or above one notrump: any bid from 1NT up, which leaves the doubler's
// notrump a level higher.
bool PartnerBidHigh(const BiddingState& s) { return P(s).value >= kOneNotrump; }

// Partner has shown values, or bid freely over an opponent's call.
bool ConstructiveAuction(const BiddingState& s) {
  const Call lho = Lho(s);
  return ((lho.isBid() || lho.isDouble()) && !P(s).isPass()) || s.context.partnerMinPoints > 0;
}

// The doubled call was a weak two-bid and partner may have been forced to bid on little.
int WeakTwoAllowance(const BiddingState& s) {
  const bool weakTwos = s.input.settings.of(s.context.lho).flags.has(kConvWeakTwo);
  return weakTwos && CallBefore(s, 4).value > kTwoClubs ? kWeakTwoAllowance : 0;
}

// The highest-ranking unbid suit with `length` cards or more; -1 when none.
int HighestUnbidWith(const BiddingState& s, int length) {
  for (Suit t = kSpades; t >= kClubs; --t) {
    if (Unbid(s, t) && Len(s, t) >= length) return t;
  }
  return -1;
}
// The longest unbid suit, the lowest-ranking on equal length; -1 when every suit is bid.
int LongestUnbid(const BiddingState& s) {
  int best = -1;
  for (Suit t = kClubs; t <= kSpades; ++t) {
    if (Unbid(s, t) && (best < 0 || Len(s, t) > Len(s, best))) best = t;
  }
  return best;
}

// --- tests ---

std::int16_t PartnerForced(BiddingState& s) {
  const int partners = CallsMade(s) - 2;
  return NodeTest(partners >= 0 && partners < kMaxCalls &&
                  s.inference.calls[static_cast<std::size_t>(partners)].forcing != 0);
}

std::int16_t PartnerShowedValues(BiddingState& s) { return NodeTest(ConstructiveAuction(s)); }

std::int16_t RedoubledAndLeftThere(BiddingState& s) {
  return NodeTest(Lho(s).isRedouble() && P(s).isPass() && Rho(s).isPass());
}

std::int16_t FourCardsInPartnersMajor(BiddingState& s) {
  const Call p = P(s);
  return NodeTest(p.isBid() && IsMajor(p.strain()) && Len(s, p.strain()) >= 4);
}

std::int16_t BalancedWithStopper(BiddingState& s) {
  const bool stopped = IsSuit(Opening(s)) && s.evaluation.stopper[Opening(s)] >= 2;
  return NodeTest(EverySuitBetween(Hand(s), 2, 5) && stopped);
}

// A suit of the doubler's own that partner's response has not answered.
bool OwnSuitWorthShowing(const BiddingState& s) {
  const BiddingContext& c = s.context;
  if (Rho(s).isBid()) return false;
  if (c.lastBid != 0 && IsSuit(c.lastStrain) && c.opponentSuits[c.lastStrain] != 0) return true;
  const Call p = P(s);
  const int partnersStrain = IsSuitBid(p) ? Len(s, p.strain()) : 0;
  for (Suit t = kClubs; t <= kSpades; ++t) {
    if (!Unbid(s, t) || Len(s, t) < partnersStrain + 3) continue;
    const bool shortMajor = IsMajor(t) && Len(s, t) <= 5 && Len(s, t) <= CheapestLevel(c, t) + 1;
    if (!Rho(s).isDouble() && shortMajor) continue;
    return true;
  }
  return false;
}

std::int16_t StrongHand(BiddingState& s) { return NodeTest(Tp(s) >= 19); }

std::int16_t MediumWithOwnSuit(BiddingState& s) {
  return NodeTest(Tp(s) >= 15 && OwnSuitWorthShowing(s));
}

std::int16_t OwnSuit(BiddingState& s) { return NodeTest(OwnSuitWorthShowing(s)); }

std::int16_t UnbidFiveCardSuit(BiddingState& s) { return NodeTest(HighestUnbidWith(s, 5) >= 0); }

std::int16_t LhoOpened(BiddingState& s) { return NodeTest(s.context.openerSeat == s.context.lho); }

// --- computed calls ---

std::int16_t RaisePartnersMajor(BiddingState& s) {
  const Suit suit = P(s).strain();
  const int e = WeakTwoAllowance(s) + 2 * std::max(0, Len(s, suit) - 4);
  const int f = e + Tp(s) - kRaiseBase;
  if (f < 0) return NodeCall(kPass);
  return NodeCall(LegalOrPass(s, BidCode(std::min(4, 2 + f / 3), suit)));
}

std::int16_t CheapestInLongestUnbid(BiddingState& s) {
  const int suit = LongestUnbid(s);
  return NodeCall(suit < 0 ? kPass : CheapestBid(s.context, suit));
}

// The strongest of: a six-card suit at three, a five-card suit at two, at one; `legalOnly`
// takes only suits whose bid is still legal at that level.
int StrongSuitAtLevel(const BiddingState& s, bool legalOnly) {
  struct Step {
    int points;
    int length;
    int level;
  };
  constexpr std::array<Step, 3> kSteps = {{{19, 6, 3}, {18, 5, 2}, {16, 5, 1}}};
  for (const Step& step : kSteps) {
    if (Tp(s) < step.points) continue;
    for (Suit t = kSpades; t >= kClubs; --t) {
      if (!Unbid(s, t) || Len(s, t) < step.length) continue;
      const int bid = BidCode(step.level, t);
      if (legalOnly && !Legal(s, bid)) continue;
      return bid;
    }
  }
  return 0;
}

std::int16_t StrongNewSuit(BiddingState& s) {
  const int bid = StrongSuitAtLevel(s, true);
  if (bid != 0) return NodeCall(bid);
  return CheapestInLongestUnbid(s);
}

std::int16_t StrongSuitByLevel(BiddingState& s) {
  return NodeCall(LegalOrPass(s, StrongSuitAtLevel(s, false)));
}

std::int16_t NotrumpAfterDirectDouble(BiddingState& s) {
  const int hcp = Hcp(s);
  int level = 0;
  if (PartnerBidHigh(s)) {
    level = hcp >= 23 ? 3 : hcp >= 19 ? 2 : 0;
  } else {
    level = hcp >= 25 ? 3 : hcp >= 22 ? 2 : hcp >= 19 ? 1 : 0;
  }
  return NodeCall(LegalOrPass(s, BidCode(level, kNotrump)));
}

std::int16_t NotrumpAfterBalancingDouble(BiddingState& s) {
  const int hcp = Hcp(s);
  int level = 0;
  if (PartnerBidHigh(s)) {
    level = hcp >= 23 ? 3 : hcp >= 17 ? 2 : 0;
  } else {
    level = hcp >= 23 ? 3 : hcp >= 18 ? 2 : hcp >= 16 ? 1 : 0;
  }
  return NodeCall(LegalOrPass(s, BidCode(level, kNotrump)));
}

// Out of the redouble: the longest suit at the lowest level it can be bid.
std::int16_t EscapeFromRedouble(BiddingState& s) {
  int a = 0;
  for (Suit t = kClubs; t <= kSpades; ++t) {
    if (Unbid(s, t)) a = std::max(a, Len(s, t));
  }
  const int lowest = s.context.lowestLegalBid;
  const int level = lowest >> 4;
  for (Suit t = lowest & 15; t <= kSpades; ++t) {
    if (Len(s, t) == a) return NodeCall(BidCode(level, t));
  }
  for (Suit t = kClubs; t <= kSpades; ++t) {
    if (Len(s, t) == a) return NodeCall(BidCode(level + 1, t));
  }
  return NodeCall(kPass);
}

// One row a node, in node order: the drawings and the viewer refer to nodes by index.
constexpr std::array<FlowchartNode, 20> kNodes = NumberNodeTexts<20>({{
    /*  0 */ TestNode(&PartnerForced, 2, 1),                  // partner's call is forcing
    /*  1 */ TestNode(&PartnerShowedValues, 3, 4),            // partner has shown values
    /*  2 */ JumpNode(&kForcedFlowchart),                     // continue in FORCED
    /*  3 */ JumpNode(&kConstr1Flowchart),                    // continue in CONSTR1
    /*  4 */ TestNode(&RedoubledAndLeftThere, 18, 5),         // redoubled, partner passed
    /*  5 */ TestNode(&FourCardsInPartnersMajor, 6, 7),       // four cards in partner's major
    /*  6 */ ComputedCallNode(&RaisePartnersMajor),           // raise by strength
    /*  7 */ TestNode(&BalancedWithStopper, 15, 8),           // balanced, their suit stopped
    /*  8 */ TestNode(&StrongHand, 11, 9),                    // TP 19
    /*  9 */ TestNode(&MediumWithOwnSuit, 10, 19),            // TP 15 and a suit to show
    /* 10 */ ComputedCallNode(&CheapestInLongestUnbid),       // the suit at its cheapest
    /* 11 */ TestNode(&OwnSuit, 12, 13),                      // a suit to show
    /* 12 */ ComputedCallNode(&StrongNewSuit),                // a strong new suit
    /* 13 */ TestNode(&UnbidFiveCardSuit, 14, 19),            // a five-card suit
    /* 14 */ ComputedCallNode(&StrongSuitByLevel),            // the suit by strength
    /* 15 */ TestNode(&LhoOpened, 17, 16),                    // the double was balancing
    /* 16 */ ComputedCallNode(&NotrumpAfterDirectDouble),     // notrump by strength
    /* 17 */ ComputedCallNode(&NotrumpAfterBalancingDouble),  // notrump by strength
    /* 18 */ ComputedCallNode(&EscapeFromRedouble),           // run from the redouble
    /* 19 */ FixedCallNode(kPass),                            //
}});

// --- the flowchart's operations ---

void PrepareDoublerRebid(BiddingState& s) {
  FlowchartWork& work = s.work[kChart];
  work.hand = s.input.hand;
  work.value[kPartnerCallSlot] = PartnerLastCall(s).value;
  const Call opening{s.context.openingBid};
  work.value[kOpeningStrainSlot] = opening.isBid() ? opening.strain() : kNotrump;
}

bool DoubledLastTime(const BiddingState& s) {
  return CallsMade(s) > 4 && MeaningBefore(s, 3) == kMeaningTakeoutDouble;
}

void ShowRaise(const BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  const int k = WeakTwoAllowance(s);
  info.meaning = kMeaningRaise;
  info.suit = call.strain();
  shown.suitMin[call.strain()] = 4;
  if (call.level() <= 2) {
    shown.tpMin = 16 - k;
    shown.tpMax = 18 - k;
  } else if (call.level() == 3) {
    shown.tpMin = 19 - k;
    shown.tpMax = 21 - k;
  } else {
    shown.tpMin = 22 - k;
  }
}

void ShowNotrump(const BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  const bool high = PartnerBidHigh(s);
  info.meaning = kMeaningNotrump;
  if (s.context.openerSeat == s.context.rho) {
    if (call.level() == 1) {
      shown.hcpMin = 19;
      shown.hcpMax = 21;
    } else if (call.level() == 2) {
      shown.hcpMin = high ? 19 : 22;
      shown.hcpMax = high ? 22 : 24;
    } else {
      shown.hcpMin = high ? 23 : 25;
    }
  } else if (s.context.openerSeat == s.context.lho) {
    if (call.level() == 1) {
      shown.hcpMin = 16;
      shown.hcpMax = 17;
    } else if (call.level() == 2) {
      shown.hcpMin = high ? 17 : 18;
      shown.hcpMax = 19;
    } else {
      shown.hcpMin = 23;
    }
  }
}

void ShowNewSuit(const BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  const Suit suit = call.strain();
  info.meaning = kMeaningNatural;
  info.suit = suit;
  shown.suitMin[suit] = 5;
  if (call.value == CheapestBid(s.context, suit)) {
    shown.tpMin = 15;
  } else if (call.level() == 1) {
    shown.tpMin = 16;
    shown.tpMax = 18;
  } else {
    shown.tpMin = 19;
    if (call.level() >= 3) shown.suitMin[suit] = 6;
  }
}

void InterpretDoublerRebid(BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  if (call.value == kFourNotrump) {
    info.meaning = kMeaningBlackwood;
    return;
  }
  if (ConstructiveAuction(s)) {
    const Flowchart& general = kConstr1Flowchart;
    if (general.prepare) general.prepare(s);
    if (general.interpretCall) general.interpretCall(s, call, shown, info);
    return;
  }
  if (call.isDouble()) {
    info.meaning = kMeaningTakeoutDouble;
    info.forcing = 1;
    return;
  }
  if (!call.isBid()) return;
  const Suit strain = call.strain();
  if (Lho(s).isRedouble() && P(s).isPass() && Rho(s).isPass()) {
    if (IsSuit(strain)) {
      info.suit = strain;
      shown.suitMin[strain] = 4;
    }
    return;
  }
  const Call p = P(s);
  if (IsSuitBid(p) && strain == p.strain()) {
    ShowRaise(s, call, shown, info);
  } else if (strain == kNotrump) {
    ShowNotrump(s, call, shown, info);
  } else {
    ShowNewSuit(s, call, shown, info);
  }
}

}  // namespace

constexpr Flowchart kDblRebidFlowchart{
    kFlowchartSpecs[kChart].title,
    static_cast<std::uint16_t>(kFlowchartSpecs[kChart].introIndex),
    &PrepareDoublerRebid,
    &DoubledLastTime,
    &InterpretDoublerRebid,
    kNodes,
    kFlowchartSpecs[kChart].fileName,
    static_cast<std::uint16_t>(kFlowchartSpecs[kChart].boxCount)};

}  // namespace vexor
