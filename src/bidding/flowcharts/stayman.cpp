// The Stayman bidder's next call after opener's answer: sign off, invite or bid game in
// notrump or a five-card major, or look for slam; with a major fit the bidding continues in
// CONSTR1. The point figures are set off the side's 1NT lower limit L.

#include <array>

#include "bidding/flowcharts/flowcharts.hpp"
#include "bidding/flowcharts/helpers.hpp"
#include "bidding/registry.hpp"

namespace vexor {

namespace {

constexpr FlowchartId kChart = kStaymanChart;

const CardSet& Hand(const BiddingState& s) { return s.work[kChart].hand; }
int Len(const BiddingState& s, Suit suit) { return Hand(s).count[suit]; }
int Mask(const BiddingState& s, Suit suit) { return Hand(s).mask[suit]; }
int Hcp(const BiddingState& s) { return s.evaluation.hcpTotal; }
int Tp(const BiddingState& s) { return s.evaluation.totalPoints; }
int L(const BiddingState& s) { return OwnNtLimit(s); }
bool Legal(const BiddingState& s, int bid) { return bid != 0 && bid >= s.context.lowestLegalBid; }
const int kPass = Call::Pass().value;
const int kDouble = Call::Double().value;

// A five-card suit, or three cards or more with the jack or the ten: worth a point more in
// notrump than the high cards say.
constexpr int kJackOrTen = (1 << 9) | (1 << 8);
bool SuitWorthAPoint(const BiddingState& s) {
  for (Suit t = kClubs; t <= kSpades; ++t) {
    if (Len(s, t) >= 5 || (Len(s, t) >= 3 && (Mask(s, t) & kJackOrTen) != 0)) return true;
  }
  return false;
}

// --- tests ---

std::int16_t MajorFit(BiddingState& s) {
  for (Suit major : {kHearts, kSpades}) {
    if (Len(s, major) >= 6 || (Len(s, major) >= 4 && PartnerShownMin(s, major) >= 4))
      return NodeTest(true);
  }
  return NodeTest(false);
}

std::int16_t SignOffValues(BiddingState& s) {
  const int l = L(s);
  return NodeTest((Hcp(s) < 23 - l && Tp(s) < 26 - l) || (Hcp(s) < 24 - l && !SuitWorthAPoint(s)));
}

std::int16_t GameValues(BiddingState& s) {
  const int l = L(s);
  return NodeTest(Hcp(s) >= 26 - l || Tp(s) >= 27 - l || (Hcp(s) == 25 - l && SuitWorthAPoint(s)));
}

std::int16_t SlamValues(BiddingState& s) { return NodeTest(Hcp(s) >= 31 - L(s)); }

std::int16_t FiveCardMajor(BiddingState& s) {
  return NodeTest(Len(s, kHearts) >= 5 || Len(s, kSpades) >= 5);
}

// --- computed calls ---

std::int16_t Invitation(BiddingState& s) {
  const int twoNotrump = BidCode(2, kNotrump);
  if (Len(s, kHearts) < 5 && Len(s, kSpades) < 5)
    return NodeCall(Legal(s, twoNotrump) ? twoNotrump : kPass);
  if (Len(s, kSpades) > Len(s, kHearts)) {
    const int twoSpades = BidCode(2, kSpades);
    return NodeCall(Legal(s, twoSpades) ? twoSpades : kPass);
  }
  const int twoHearts = BidCode(2, kHearts);
  return NodeCall(Legal(s, twoHearts) ? twoHearts : BidCode(3, kHearts));
}

// Four notrump invites, five notrump asks partner to pick six or seven.
std::int16_t NotrumpSlam(BiddingState& s) {
  const int hcp = Hcp(s);
  const int l = L(s);
  if (hcp <= 32 - l) return NodeCall(BidCode(4, kNotrump));
  if (hcp <= 34 - l) return NodeCall(BidCode(6, kNotrump));
  if (hcp > 36 - l) return NodeCall(BidCode(7, kNotrump));
  return NodeCall(BidCode(5, kNotrump));
}

// Three of a five-card major (spades with both) or three notrump; when the opponents have
// bid past it, a penalty double instead.
std::int16_t Game(BiddingState& s) {
  int game = BidCode(3, kNotrump);
  if (Len(s, kSpades) >= 5) {
    game = BidCode(3, kSpades);
  } else if (Len(s, kHearts) >= 5) {
    game = BidCode(3, kHearts);
  }
  return NodeCall(Legal(s, game) ? game : kDouble);
}

std::int16_t WeakRebid(BiddingState& s) {
  if (Len(s, kClubs) >= 6) return NodeCall(BidCode(3, kClubs));
  if (s.context.lowestLegalBid == BidCode(2, kDiamonds)) return NodeCall(BidCode(2, kDiamonds));
  return NodeCall(kPass);
}

std::int16_t WeakMajor(BiddingState& s) {
  const int bid = BidCode(2, Len(s, kSpades) > Len(s, kHearts) ? kSpades : kHearts);
  return NodeCall(Legal(s, bid) ? bid : kPass);
}

// One row a node, in node order: the drawings and the viewer refer to nodes by index.
constexpr std::array<FlowchartNode, 11> kNodes = NumberNodeTexts<11>({{
    /*  0 */ TestNode(&MajorFit, 10, 1),
    /*  1 */ TestNode(&SignOffValues, 7, 2),
    /*  2 */ TestNode(&GameValues, 4, 3),
    /*  3 */ ComputedCallNode(&Invitation),  // two notrump or a five-card major
    /*  4 */ TestNode(&SlamValues, 5, 6),
    /*  5 */ ComputedCallNode(&NotrumpSlam),
    /*  6 */ ComputedCallNode(&Game),
    /*  7 */ TestNode(&FiveCardMajor, 9, 8),
    /*  8 */ ComputedCallNode(&WeakRebid),  // three clubs, two diamonds or pass
    /*  9 */ ComputedCallNode(&WeakMajor),
    /* 10 */ JumpNode(&kConstr1Flowchart),  // continue in CONSTR1
}});

// --- the flowchart's operations ---

// The seat's own last call, four back, was Stayman two clubs.
bool AfterOwnStayman(const BiddingState& s) {
  const auto own = s.input.auction.callBack(3);
  return own && *own == Call::Bid(2, kClubs) && MeaningBefore(s, 3) == kMeaningStayman;
}

// The suit of partner's answer; none when partner did not bid one.
int AnswerSuit(const BiddingState& s) {
  const Call answer = PartnerLastCall(s);
  return IsSuitBid(answer) ? answer.strain() : -1;
}

// Two notrump and three notrump after a major answer deny that major and so show the other.
void ShowOtherMajor(const BiddingState& s, InferredHand& shown) {
  const int answer = AnswerSuit(s);
  if (answer == kHearts) shown.suitMin[kSpades] = 4;
  if (answer == kSpades) shown.suitMin[kHearts] = 4;
}

void InterpretStaymanRebid(BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  const int k = L(s);
  if (call.isPass()) {
    shown.hcpMax = 22 - k;
    return;
  }
  if (!call.isBid()) return;
  const Strain strain = call.strain();
  if (call == Call::Bid(2, kNotrump)) {
    info.meaning = kMeaningNotrump;
    shown.hcpMin = 24 - k;
    shown.hcpMax = 25 - k;
    ShowOtherMajor(s, shown);
  } else if (call == Call::Bid(3, kClubs)) {
    shown.hcpMax = 22 - k;
    shown.suitMin[kClubs] = 6;
  } else if (call == Call::Bid(3, kNotrump)) {
    info.meaning = kMeaningNotrump;
    shown.hcpMin = 25 - k;
    ShowOtherMajor(s, shown);
  } else if (call == Call::Bid(4, kClubs)) {
    info.meaning = kMeaningGerber;
  } else if (strain == kNotrump && call.level() >= 4) {
    info.meaning = kMeaningNotrump;
    constexpr std::array<int, 4> kSlamMinimum = {31, 35, 33, 37};  // four to seven notrump
    shown.hcpMin = kSlamMinimum[static_cast<std::size_t>(call.level() - 4)] - k;
  } else if (strain != AnswerSuit(s)) {
    info.meaning = kMeaningNatural;
    info.suit = strain;
    shown.suitMin[strain] = 5;
    if (call.value > BidCode(2, kNotrump)) {
      shown.hcpMin = 26 - k;
    } else {
      shown.hcpMax = 25 - k;
      shown.tpMax = 26 - k;
    }
  } else {
    const Flowchart& general = kConstr1Flowchart;
    if (general.prepare) general.prepare(s);
    if (general.interpretCall) general.interpretCall(s, call, shown, info);
  }
}

}  // namespace

constexpr Flowchart kStaymanFlowchart{
    kFlowchartSpecs[kChart].title,
    static_cast<std::uint16_t>(kFlowchartSpecs[kChart].introIndex),
    &BindHand<kChart>,
    &AfterOwnStayman,
    &InterpretStaymanRebid,
    kNodes,
    kFlowchartSpecs[kChart].fileName,
    static_cast<std::uint16_t>(kFlowchartSpecs[kChart].boxCount)};

}  // namespace vexor
