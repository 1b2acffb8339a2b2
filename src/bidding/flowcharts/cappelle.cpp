// After a Cappelletti call over the opponents' one notrump: partner's answer (the relay to a
// one-suiter, the choice of major, the raise or the escape), and the Cappelletti bidder's
// rebid (the long suit after the relay, the minor on request, or raising an invitation).

#include <array>

#include "bidding/flowcharts/flowcharts.hpp"
#include "bidding/flowcharts/helpers.hpp"
#include "bidding/registry.hpp"

namespace vexor {

namespace {

constexpr FlowchartId kChart = kCappellettiChart;

// Working values: partner's last call.
enum Slot : std::size_t { kPartnerCallSlot };

constexpr Call kTwoClubs = Call::Bid(2, kClubs);
constexpr Call kTwoDiamonds = Call::Bid(2, kDiamonds);
constexpr Call kTwoHearts = Call::Bid(2, kHearts);
constexpr Call kTwoSpades = Call::Bid(2, kSpades);
constexpr Call kTwoNotrump = Call::Bid(2, kNotrump);
constexpr Call kThreeHearts = Call::Bid(3, kHearts);
constexpr Call kThreeSpades = Call::Bid(3, kSpades);
constexpr int kLongSuit = 6;
constexpr int kSevenCards = 7;
const int kPass = Call::Pass().value;

const CardSet& Hand(const BiddingState& s) { return s.work[kChart].hand; }
int Len(const BiddingState& s, Suit suit) { return Hand(s).count[suit]; }
Call P(const BiddingState& s) { return Call{s.work[kChart].value[kPartnerCallSlot]}; }
int Tp(const BiddingState& s) { return s.evaluation.totalPoints; }
bool PartnerCalledCappelletti(const BiddingState& s) {
  return MeaningBefore(s, 1) == kMeaningCappelletti;
}
Call OwnLastCall(const BiddingState& s) { return CallBefore(s, 3); }
// Two of a major by strength: two below 10 TP, three with 10 or 11, four from 12.
int LevelByStrength(const BiddingState& s) { return Tp(s) < 10 ? 2 : Tp(s) < 12 ? 3 : 4; }

// --- tests ---

std::int16_t AnsweringCappelletti(BiddingState& s) { return NodeTest(PartnerCalledCappelletti(s)); }

std::int16_t OneLongSuit(BiddingState& s) { return NodeTest(P(s) == kTwoClubs); }

std::int16_t BothMajors(BiddingState& s) { return NodeTest(P(s) == kTwoDiamonds); }

std::int16_t SupportForPartnersMajor(BiddingState& s) {
  const Call p = P(s);
  return NodeTest((p == kTwoHearts || p == kTwoSpades) && Len(s, p.strain()) >= 3);
}

std::int16_t BothMinors(BiddingState& s) {
  return NodeTest(Len(s, kClubs) >= 3 && Len(s, kDiamonds) >= 3);
}

std::int16_t RelayAnswered(BiddingState& s) { return NodeTest(P(s) == kTwoDiamonds); }

std::int16_t PartnerBidGame(BiddingState& s) { return NodeTest(P(s) > kThreeSpades); }

std::int16_t InvitationInAMajor(BiddingState& s) {
  const Call p = P(s);
  return NodeTest((p == kThreeHearts || p == kThreeSpades) && OwnLastCall(s) == kTwoDiamonds);
}

std::int16_t AskedForTheMinor(BiddingState& s) { return NodeTest(P(s) == kTwoNotrump); }

// --- computed calls ---

std::int16_t PreferredMajor(BiddingState& s) {
  const Suit major = Len(s, kSpades) >= Len(s, kHearts) ? kSpades : kHearts;
  return NodeCall(BidCode(LevelByStrength(s), major));
}

std::int16_t RaisePartnersMajor(BiddingState& s) {
  const Call p = P(s);
  if (Tp(s) < 10) return NodeCall(kPass);
  return NodeCall(BidCode(p.level() + (Tp(s) >= 12 ? 2 : 1), p.strain()));
}

std::int16_t SevenCardMajorOrPass(BiddingState& s) {
  if (Len(s, kHearts) == kSevenCards) return NodeCall(kThreeHearts.value);
  if (Len(s, kSpades) == kSevenCards) return NodeCall(kTwoSpades.value);
  return NodeCall(kPass);
}

std::int16_t ShowLongSuit(BiddingState& s) {
  for (Suit suit : {kHearts, kSpades, kClubs, kDiamonds}) {
    if (Len(s, suit) >= kLongSuit) return NodeCall(CheapestBid(s.context, suit));
  }
  return NodeCall(kPass);
}

std::int16_t AcceptInvitation(BiddingState& s) {
  const Call p = P(s);
  return NodeCall(Tp(s) >= 15 ? BidCode(p.level() + 1, p.strain()) : kPass);
}

std::int16_t LongerMinor(BiddingState& s) {
  return NodeCall(BidCode(3, Len(s, kDiamonds) > Len(s, kClubs) ? kDiamonds : kClubs));
}

// One row a node, in node order: the drawings and the viewer refer to nodes by index.
constexpr std::array<FlowchartNode, 18> kNodes = NumberNodeTexts<18>({{
    /*  0 */ TestNode(&AnsweringCappelletti, 1, 8),     // partner called Cappelletti
    /*  1 */ TestNode(&OneLongSuit, 15, 2),             // two clubs: one long suit
    /*  2 */ TestNode(&BothMajors, 3, 4),               // two diamonds: both majors
    /*  3 */ ComputedCallNode(&PreferredMajor),         // the better major by strength
    /*  4 */ TestNode(&SupportForPartnersMajor, 5, 6),  // three cards in partner's major
    /*  5 */ ComputedCallNode(&RaisePartnersMajor),     // raise by strength
    /*  6 */ TestNode(&BothMinors, 16, 7),              // three cards in each minor
    /*  7 */ ComputedCallNode(&SevenCardMajorOrPass),   // own seven-card major
    /*  8 */ TestNode(&RelayAnswered, 9, 10),           // partner relayed with two diamonds
    /*  9 */ ComputedCallNode(&ShowLongSuit),           // the long suit
    /* 10 */ TestNode(&PartnerBidGame, 17, 11),         // partner bid above three spades
    /* 11 */ TestNode(&InvitationInAMajor, 12, 13),     // partner invited in a major
    /* 12 */ ComputedCallNode(&AcceptInvitation),       // game with TP 15
    /* 13 */ TestNode(&AskedForTheMinor, 14, 17),       // partner asked for the minor
    /* 14 */ ComputedCallNode(&LongerMinor),            // three of the minor
    /* 15 */ FixedCallNode(kTwoDiamonds.value),         // relay
    /* 16 */ FixedCallNode(kTwoNotrump.value),          // pick a minor
    /* 17 */ FixedCallNode(kPass),                      //
}});

// --- the flowchart's operations ---

void PrepareCappelletti(BiddingState& s) {
  FlowchartWork& work = s.work[kChart];
  work.hand = s.input.hand;
  work.value[kPartnerCallSlot] = PartnerLastCall(s).value;
}

bool CappellettiAuction(const BiddingState& s) {
  return (CallsMade(s) > 2 && PartnerCalledCappelletti(s)) ||
         (CallsMade(s) > 4 && MeaningBefore(s, 3) == kMeaningCappelletti);
}

void ShowAnswer(const BiddingState& s, Call call, InferredHand& shown) {
  const Call p = P(s);
  const auto invitation = [&] {
    shown.tpMin = 10;
    shown.tpMax = 11;
  };
  if (call.isPass() || call == kTwoHearts) {
    shown.tpMax = 9;
  } else if (call == kTwoSpades) {
    if (p == kTwoHearts) {
      shown.suitMin[kSpades] = kSevenCards;
    } else {
      shown.tpMax = 9;
    }
  } else if (call == kTwoNotrump) {
    shown.suitMin[kClubs] = 3;
    shown.suitMin[kDiamonds] = 3;
  } else if (call == kThreeHearts) {
    if (p == kTwoSpades) {
      shown.suitMin[kHearts] = kSevenCards;
    } else {
      invitation();
      if (p == kTwoHearts) shown.suitMin[kHearts] = 3;
    }
  } else if (call == kThreeSpades) {
    invitation();
    if (p == kTwoSpades) shown.suitMin[kSpades] = 3;
  } else if (call == Call::Bid(4, kHearts) || call == Call::Bid(4, kSpades)) {
    shown.tpMin = 12;
    if (p.isBid() && p.strain() == call.strain()) shown.suitMin[call.strain()] = 3;
  }
}

void ShowRebid(const BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  if (P(s) == kTwoDiamonds) {
    if (!IsSuitBid(call)) return;
    info.meaning = kMeaningCappellettiRebid;
    shown.suitMin[call.strain()] = kLongSuit;
    return;
  }
  if (call == Call::Bid(3, kClubs) || call == Call::Bid(3, kDiamonds)) {
    info.meaning = kMeaningCappellettiRebid;
    shown.suitMin[call.strain()] = 4;
  } else if (call == Call::Bid(4, kHearts) || call == Call::Bid(4, kSpades)) {
    info.meaning = kMeaningCappellettiRebid;
    shown.tpMin = 15;
  }
}

void InterpretCappelletti(BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  if (!PartnerCalledCappelletti(s)) {
    ShowRebid(s, call, shown, info);
    return;
  }
  info.meaning = kMeaningCappellettiAnswer;
  ShowAnswer(s, call, shown);
}

}  // namespace

constexpr Flowchart kCappellettiFlowchart{
    kFlowchartSpecs[kChart].title,
    static_cast<std::uint16_t>(kFlowchartSpecs[kChart].introIndex),
    &PrepareCappelletti,
    &CappellettiAuction,
    &InterpretCappelletti,
    kNodes,
    kFlowchartSpecs[kChart].fileName,
    static_cast<std::uint16_t>(kFlowchartSpecs[kChart].boxCount)};

}  // namespace vexor
