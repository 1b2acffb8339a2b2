// After a forcing one notrump response to one of a major: the opener's rebid, and the
// responder's next call when the opener rebid a minor at the two level.

#include <array>

#include "bidding/flowcharts/flowcharts.hpp"
#include "bidding/flowcharts/helpers.hpp"
#include "bidding/registry.hpp"

namespace vexor {

namespace {

constexpr FlowchartId kChart = kForcing1NtChart;

// Working values: the opening's strain and level.
enum Slot : std::size_t { kOpeningStrainSlot, kOpeningLevelSlot };

const CardSet& Hand(const BiddingState& s) { return s.work[kChart].hand; }
int Len(const BiddingState& s, Suit suit) { return Hand(s).count[suit]; }
Strain OpeningStrain(const BiddingState& s) { return s.work[kChart].value[kOpeningStrainSlot]; }
int OpeningLevel(const BiddingState& s) { return s.work[kChart].value[kOpeningLevelSlot]; }
int OpeningLength(const BiddingState& s) {
  return IsSuit(OpeningStrain(s)) ? Len(s, OpeningStrain(s)) : 0;
}
bool OpenedSpades(const BiddingState& s) { return OpeningStrain(s) == kSpades; }
// The opener's rebid, seen by the responder: partner's last call.
Call OpenerRebid(const BiddingState& s) { return PartnerLastCall(s); }
// The rebid is a bid of two clubs or two diamonds. A pass, double or redouble is below two
// hearts by its code too, but the nodes after this one read the rebid's strain, which only a
// bid has.
bool RebidInAMinorAtTwo(Call rebid) {
  return rebid == Call::Bid(2, kClubs) || rebid == Call::Bid(2, kDiamonds);
}
const int kPass = Call::Pass().value;

// --- tests ---

std::int16_t PartnerBidForcingNotrump(BiddingState& s) {
  return NodeTest(MeaningBefore(s, 1) == kMeaningForcingNotrump);
}

std::int16_t SixCardOpeningSuit(BiddingState& s) { return NodeTest(OpeningLength(s) >= 6); }

std::int16_t StrongBalancedRebid(BiddingState& s) {
  const HandEvaluation& ev = s.evaluation;
  const bool fiveCardMinor = Len(s, kClubs) >= 5 || Len(s, kDiamonds) >= 5;
  const bool fourFourMajors = Len(s, kHearts) >= 4 && Len(s, kSpades) >= 4;
  return NodeTest(ev.hcpTotal >= 16 && !fiveCardMinor && !fourFourMajors && !HasShortSuit(ev));
}

std::int16_t BothMajors(BiddingState& s) {
  return NodeTest(Len(s, kHearts) >= 4 && Len(s, kSpades) >= 4 &&
                  (OpenedSpades(s) || s.evaluation.totalPoints >= 17));
}

std::int16_t WeakWithoutSupport(BiddingState& s) {
  return NodeTest(s.evaluation.totalPoints <= 9 && OpeningLength(s) < 3);
}

std::int16_t OpenerRebidBelowTwoHearts(BiddingState& s) {
  return NodeTest(RebidInAMinorAtTwo(OpenerRebid(s)));
}

std::int16_t FiveCardsInRebidSuit(BiddingState& s) {
  return NodeTest(Len(s, OpenerRebid(s).strain()) >= 5);
}

std::int16_t DoubletonInOpeningSuit(BiddingState& s) { return NodeTest(OpeningLength(s) == 2); }

// --- computed calls ---

std::int16_t RebidOpeningSuit(BiddingState& s) {
  const int strength = OpeningLength(s) + s.evaluation.totalPoints;
  const int level = strength >= 26 ? 4 : strength >= 23 ? 3 : 2;
  return NodeCall(BidCode(level, OpeningStrain(s)));
}

std::int16_t NotrumpRebid(BiddingState& s) {
  return NodeCall(BidCode(s.evaluation.hcpTotal < 19 ? 2 : 3, kNotrump));
}

std::int16_t OtherMajor(BiddingState& s) {
  const int tp = s.evaluation.totalPoints;
  if (!OpenedSpades(s)) return NodeCall(BidCode(tp < 19 ? 2 : 3, kSpades));
  if (Len(s, kHearts) >= 5 && tp >= 19) return NodeCall(BidCode(4, kHearts));
  return NodeCall(BidCode(tp < 18 ? 2 : 3, kHearts));
}

std::int16_t MinorOrHearts(BiddingState& s) {
  if (Len(s, kClubs) <= 2 && Len(s, kDiamonds) <= 2) return NodeCall(BidCode(2, kHearts));
  const Suit minor = Len(s, kDiamonds) > Len(s, kClubs) ? kDiamonds : kClubs;
  return NodeCall(BidCode(s.evaluation.totalPoints < 18 ? 2 : 3, minor));
}

std::int16_t Preference(BiddingState& s) {
  return NodeCall(BidCode(OpeningLevel(s) + 1, OpeningStrain(s)));
}

std::int16_t RaiseRebidSuit(BiddingState& s) {
  if (s.evaluation.totalPoints < 8) return NodeCall(kPass);
  const Call rebid = OpenerRebid(s);
  return NodeCall(BidCode(rebid.level() + 1, rebid.strain()));
}

std::int16_t WeakResponderChoice(BiddingState& s) {
  const Call rebid = OpenerRebid(s);
  const bool clubsRebid = rebid.strain() == kClubs;
  if (Len(s, kHearts) >= 6) return NodeCall(BidCode(2, kHearts));
  if (clubsRebid && Len(s, kDiamonds) >= 6) return NodeCall(BidCode(2, kDiamonds));
  if (Len(s, rebid.strain()) == 4) return NodeCall(kPass);
  if (Len(s, kClubs) >= 6) return NodeCall(BidCode(3, kClubs));
  if (Len(s, kHearts) >= 5) return NodeCall(BidCode(2, kHearts));
  if (clubsRebid && Len(s, kDiamonds) == 5) return NodeCall(BidCode(2, kDiamonds));
  if (Len(s, rebid.strain()) < 3) return Preference(s);
  return NodeCall(kPass);
}

// One row a node, in node order: the drawings and the viewer refer to nodes by index.
constexpr std::array<FlowchartNode, 16> kNodes = NumberNodeTexts<16>({{
    /*  0 */ TestNode(&PartnerBidForcingNotrump, 1, 8),     // the seat is the opener
    /*  1 */ TestNode(&SixCardOpeningSuit, 2, 3),           // six cards in the opening suit
    /*  2 */ ComputedCallNode(&RebidOpeningSuit),           // rebid it at two, three or four
    /*  3 */ TestNode(&StrongBalancedRebid, 4, 5),          // HCP 16, balanced
    /*  4 */ ComputedCallNode(&NotrumpRebid),               // two or three notrump
    /*  5 */ TestNode(&BothMajors, 6, 7),                   // four-four or better in the majors
    /*  6 */ ComputedCallNode(&OtherMajor),                 // the other major
    /*  7 */ ComputedCallNode(&MinorOrHearts),              // the longer minor, or two hearts
    /*  8 */ TestNode(&WeakWithoutSupport, 9, 15),          // responder: TP 9, short support
    /*  9 */ TestNode(&OpenerRebidBelowTwoHearts, 10, 15),  // opener rebid 2C or 2D
    /* 10 */ TestNode(&FiveCardsInRebidSuit, 13, 11),       // five cards in opener's suit
    /* 11 */ TestNode(&DoubletonInOpeningSuit, 12, 14),     // two cards in the opening suit
    /* 12 */ ComputedCallNode(&Preference),                 // preference to the opening suit
    /* 13 */ ComputedCallNode(&RaiseRebidSuit),             // raise opener's second suit
    /* 14 */ ComputedCallNode(&WeakResponderChoice),        // own suit, pass or preference
    /* 15 */ JumpNode(&kConstr1Flowchart),                  // continue in CONSTR1
}});

// --- the flowchart's operations ---

void PrepareAfterForcingNotrump(BiddingState& s) {
  FlowchartWork& work = s.work[kChart];
  work.hand = s.input.hand;
  const Call opening{s.context.openingBid};
  work.value[kOpeningStrainSlot] = opening.isBid() ? opening.strain() : kNotrump;
  work.value[kOpeningLevelSlot] = opening.isBid() ? opening.level() : 0;
}

bool ForcingNotrumpWasBid(const BiddingState& s) {
  return CallsMade(s) >= 4 && (MeaningBefore(s, 1) == kMeaningForcingNotrump ||
                               MeaningBefore(s, 3) == kMeaningForcingNotrump);
}

void ShowOpenerRebid(const BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  if (!call.isBid()) return;
  const Strain o = OpeningStrain(s);
  const Strain strain = call.strain();
  info.suit = strain;
  if (IsSuit(strain) && strain != o && call.level() >= 3) info.forcing = 1;
  if (strain == o) {
    info.meaning = kMeaningRebid;
    shown.suitMin[o] = 6;
    if (call.level() == 2) {
      shown.tpMax = 16;
    } else if (call.level() == 3) {
      shown.tpMin = 17;
      shown.tpMax = 19;
    } else {
      shown.tpMin = 20;
    }
    return;
  }
  if (strain == kNotrump) {
    if (call.level() == 2) {
      info.meaning = kMeaningNotrump;
      shown.hcpMin = 16;
      shown.hcpMax = 18;
    } else if (call.level() == 3) {
      info.meaning = kMeaningNotrump;
      shown.hcpMin = 19;
    }
    return;
  }
  if (call == Call::Bid(2, kClubs) || call == Call::Bid(2, kDiamonds)) {
    shown.suitMin[strain] = 3;
    shown.tpMax = 17;
  } else if (call == Call::Bid(2, kHearts)) {
    shown.suitMin[strain] = 4;
    shown.tpMax = 17;
  } else if (call == Call::Bid(2, kSpades)) {
    shown.suitMin[strain] = 4;
    shown.tpMin = 17;
    shown.tpMax = 18;
  } else if (call == Call::Bid(4, kHearts)) {
    shown.suitMin[strain] = 5;
    shown.tpMin = 19;
  } else {
    shown.suitMin[strain] = 4;
    shown.tpMin = 18;
  }
}

// The responder's weak second call after a two-level minor rebid; false when the call is read
// as the general flowchart reads it.
bool ShowResponderNextCall(const BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  const Call rebid = OpenerRebid(s);
  if (!RebidInAMinorAtTwo(rebid)) return false;
  const bool pass = call.isPass();
  if (!pass && (!IsSuitBid(call) || call.value > rebid.value + 16)) return false;
  shown.tpMax = 9;
  const Strain r = rebid.strain();
  if (pass) {
    shown.suitMin[r] = 4;
    return true;
  }
  const Strain strain = call.strain();
  info.suit = strain;
  if (strain == r) {
    info.meaning = kMeaningRaise;
    shown.suitMin[r] = 5;
    shown.tpMin = 8;
  } else if (strain == OpeningStrain(s)) {
    info.meaning = kMeaningPreference;
    shown.suitMin[strain] = shown.suitMax[strain] = 2;
  } else {
    info.meaning = kMeaningNatural;
    shown.tpMax = 7;
    shown.suitMin[strain] = call == Call::Bid(3, kClubs) ? 7 : 6;
  }
  return true;
}

void InterpretAfterForcingNotrump(BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  if (MeaningBefore(s, 1) == kMeaningForcingNotrump) {
    ShowOpenerRebid(s, call, shown, info);
    return;
  }
  if (MeaningBefore(s, 3) != kMeaningForcingNotrump) return;
  if (ShowResponderNextCall(s, call, shown, info)) return;
  const Flowchart& general = kConstr1Flowchart;
  if (general.prepare) general.prepare(s);
  if (general.interpretCall) general.interpretCall(s, call, shown, info);
}

}  // namespace

constexpr Flowchart kForcing1NtFlowchart{
    kFlowchartSpecs[kChart].title,
    static_cast<std::uint16_t>(kFlowchartSpecs[kChart].introIndex),
    &PrepareAfterForcingNotrump,
    &ForcingNotrumpWasBid,
    &InterpretAfterForcingNotrump,
    kNodes,
    kFlowchartSpecs[kChart].fileName,
    static_cast<std::uint16_t>(kFlowchartSpecs[kChart].boxCount)};

}  // namespace vexor
