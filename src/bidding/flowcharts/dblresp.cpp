// Responding to partner's take-out double: the minimum suit response, the jump, the cue bid,
// notrump by strength, the penalty pass, competing after the opponents bid again, and the
// escape when they redouble. A double in the balancing position promises less, so every
// point threshold here is raised by the doubler's allowance.

#include <algorithm>
#include <array>

#include "bidding/flowcharts/flowcharts.hpp"
#include "bidding/flowcharts/helpers.hpp"
#include "bidding/registry.hpp"

namespace vexor {

namespace {

constexpr FlowchartId kChart = kDblRespChart;

// Working values: the opening's strain, and the doubler's allowance: points the responder
// needs beyond the usual when the double was made in the balancing position.
enum Slot : std::size_t { kOpeningStrainSlot, kAllowanceSlot };

constexpr int kBalancingAllowance = 2;
constexpr int kThreeSpades = BidCode(3, kSpades);
constexpr int kFourClubs = BidCode(4, kClubs);
constexpr int kFourSpades = BidCode(4, kSpades);
constexpr int kFiveClubs = BidCode(5, kClubs);
constexpr int kOneNotrump = BidCode(1, kNotrump);
constexpr int kOneLevel = 16;  // code units between a bid and the same strain one level up
const int kPass = Call::Pass().value;
const int kDouble = Call::Double().value;

const CardSet& Hand(const BiddingState& s) { return s.work[kChart].hand; }
int Len(const BiddingState& s, Suit suit) { return Hand(s).count[suit]; }
Strain Opening(const BiddingState& s) { return s.work[kChart].value[kOpeningStrainSlot]; }
int W(const BiddingState& s) { return s.work[kChart].value[kAllowanceSlot]; }
int Tp(const BiddingState& s) { return s.evaluation.totalPoints; }
int Hcp(const BiddingState& s) { return s.evaluation.hcpTotal; }
bool Unbid(const BiddingState& s, Suit suit) { return s.context.suitUnbid[suit] != 0; }
bool Legal(const BiddingState& s, int bid) { return bid != 0 && bid >= s.context.lowestLegalBid; }
int OpeningStopper(const BiddingState& s) {
  return IsSuit(Opening(s)) ? s.evaluation.stopper[Opening(s)] : 0;
}
Call Rho(const BiddingState& s) { return CallBefore(s, 0); }

bool UnbidWith(const BiddingState& s, std::initializer_list<Suit> suits, int length) {
  return std::any_of(suits.begin(), suits.end(),
                     [&](Suit t) { return Unbid(s, t) && Len(s, t) >= length; });
}
bool UnbidMajorWith(const BiddingState& s, int length) {
  return UnbidWith(s, {kHearts, kSpades}, length);
}
bool UnbidMinorWith(const BiddingState& s, int length) {
  return UnbidWith(s, {kClubs, kDiamonds}, length);
}
int LongestUnbidLength(const BiddingState& s) {
  int a = 0;
  for (Suit t = kClubs; t <= kSpades; ++t) {
    if (Unbid(s, t)) a = std::max(a, Len(s, t));
  }
  return a;
}

// --- tests ---

std::int16_t OpponentRedoubled(BiddingState& s) { return NodeTest(Rho(s).isRedouble()); }

std::int16_t SuitOpening(BiddingState& s) { return NodeTest(IsSuit(Opening(s))); }

std::int16_t OpponentBid(BiddingState& s) { return NodeTest(Rho(s).isBid()); }

// Pass and defend: length in the doubled suit and nothing better to show.
std::int16_t PenaltyPass(BiddingState& s) {
  const BiddingContext& c = s.context;
  if (c.lastLevel >= 4) return NodeTest(!UnbidMajorWith(s, 5));
  if (c.lastStrain == kNotrump || Len(s, c.lastStrain) <= 4) return NodeTest(false);
  return NodeTest(!UnbidMinorWith(s, 5) && !UnbidMajorWith(s, 4));
}

std::int16_t BelowInvitation(BiddingState& s) { return NodeTest(Tp(s) < W(s) + 10); }

std::int16_t GameValues(BiddingState& s) { return NodeTest(Tp(s) >= W(s) + 13); }

std::int16_t UnbidFourCardMajor(BiddingState& s) { return NodeTest(UnbidMajorWith(s, 4)); }

// The cue bid asks partner to choose: a six-card suit or both majors, while it stays low.
std::int16_t CueBidFits(BiddingState& s) {
  const bool longSuit = UnbidWith(s, {kClubs, kDiamonds, kHearts, kSpades}, 6);
  const bool shortMajor =
      (Unbid(s, kHearts) && Len(s, kHearts) < 4) || (Unbid(s, kSpades) && Len(s, kSpades) < 4);
  if (!longSuit && shortMajor) return NodeTest(false);
  return NodeTest(CheapestIsBelow(s.context, Opening(s), kThreeSpades));
}

std::int16_t PenaltyPassOfNotrump(BiddingState& s) {
  return NodeTest(Hcp(s) + s.context.partnerMinHcp >= 20);
}

std::int16_t CompetitiveValues(BiddingState& s) { return NodeTest(Tp(s) >= W(s) + 7); }

std::int16_t StrongWithFiveCardMajor(BiddingState& s) {
  return NodeTest(Tp(s) >= W(s) + 10 && UnbidMajorWith(s, 5));
}

std::int16_t UnbidFiveCardMinor(BiddingState& s) { return NodeTest(UnbidMinorWith(s, 5)); }

// The opening suit stopped while one notrump is still open; above it, every suit named.
bool NotrumpStopped(const BiddingState& s) {
  if (Legal(s, kOneNotrump)) return OpeningStopper(s) >= 2;
  for (Suit t = kClubs; t <= kSpades; ++t) {
    if (!Unbid(s, t) && s.evaluation.stopper[t] < 2) return false;
  }
  return true;
}

std::int16_t NotrumpStoppers(BiddingState& s) {
  return NodeTest(Opening(s) == kNotrump || NotrumpStopped(s));
}

std::int16_t UnbidFiveCardSuit(BiddingState& s) {
  return NodeTest(UnbidWith(s, {kClubs, kDiamonds, kHearts, kSpades}, 5));
}

std::int16_t StoppersForNotrump(BiddingState& s) { return NodeTest(NotrumpStopped(s)); }

// --- computed calls ---

// The first unbid major (or minor) from `from` up to below `below` with exactly `length`
// cards; -1 when none.
int FirstUnbidOfLength(const BiddingState& s, Suit from, Suit below, int length, bool major) {
  for (Suit t = from; t < below; ++t) {
    if (IsMajor(t) == major && Unbid(s, t) && Len(s, t) == length) return t;
  }
  return -1;
}

// The cheapest response in the longest unbid suit, hearts before spades when both fit at the
// same level; with `notrumpOption`, one notrump instead of a minor that needs the two level.
int MinimumResponse(const BiddingState& s, bool notrumpOption) {
  const BiddingContext& c = s.context;
  const int spadesLevel = CheapestLevel(c, kSpades);
  if (Unbid(s, kHearts) && Legal(s, BidCode(spadesLevel, kHearts)) && Len(s, kHearts) >= 4 &&
      Len(s, kHearts) >= Len(s, kSpades))
    return CheapestBid(c, kHearts);
  if (Unbid(s, kSpades) && Len(s, kSpades) >= 4) return CheapestBid(c, kSpades);
  const int a = LongestUnbidLength(s);
  const Strain t = c.lowestLegalBid & 15;
  if (t == kNotrump || c.lowestLegalBid >= kNoBidPossible) {
    for (Suit u = kClubs; u <= kSpades; ++u) {
      if (Unbid(s, u) && Len(s, u) == a) return CheapestBid(c, u);
    }
    return CheapestBid(c, kNotrump);
  }
  for (bool major : {true, false}) {
    const int u = FirstUnbidOfLength(s, t, kNotrump, a, major);
    if (u >= 0) return CheapestBid(c, u);
  }
  const int major = FirstUnbidOfLength(s, kClubs, t, a, true);
  if (major >= 0) return CheapestBid(c, major);
  const int minor = FirstUnbidOfLength(s, kClubs, t, a, false);
  if (minor < 0) return CheapestBid(c, kNotrump);
  if (notrumpOption && Hcp(s) >= 7 && OpeningStopper(s) >= 2 && Legal(s, kOneNotrump))
    return kOneNotrump;
  return CheapestBid(c, minor);
}

std::int16_t MinimumWithNotrump(BiddingState& s) { return NodeCall(MinimumResponse(s, true)); }

std::int16_t MinimumWithoutNotrump(BiddingState& s) { return NodeCall(MinimumResponse(s, false)); }

std::int16_t JumpInMajor(BiddingState& s) {
  const bool spades = (Unbid(s, kSpades) && !Unbid(s, kHearts)) ||
                      (Unbid(s, kSpades) && Unbid(s, kHearts) && Len(s, kHearts) < Len(s, kSpades));
  const Suit m = spades ? kSpades : kHearts;
  const int cheapest = CheapestBid(s.context, m);
  if (cheapest == 0) return NodeCall(kPass);
  if (cheapest + kOneLevel <= kFourSpades) return NodeCall(cheapest + kOneLevel);
  return NodeCall(cheapest < kFiveClubs ? cheapest : kPass);
}

// The minor of the jump: two diamonds over clubs, three clubs over diamonds, three of the
// longer minor over a major.
Suit JumpMinor(const BiddingState& s) {
  if (Opening(s) == kClubs) return kDiamonds;
  if (Opening(s) == kDiamonds) return kClubs;
  return Len(s, kDiamonds) > Len(s, kClubs) ? kDiamonds : kClubs;
}

std::int16_t NotrumpOrMinorJump(BiddingState& s) {
  const BiddingContext& c = s.context;
  if (Len(s, Opening(s)) >= 4 || OpeningStopper(s) >= 2) {
    const int twoNotrump = BidCode(2, kNotrump);
    if (Hcp(s) >= W(s) + 11 && Legal(s, twoNotrump)) return NodeCall(twoNotrump);
    if (Legal(s, kOneNotrump)) return NodeCall(kOneNotrump);
  }
  const Suit minor = JumpMinor(s);
  int level = Opening(s) == kClubs ? 2 : 3;
  while (BidCode(level, minor) < c.lowestLegalBid && level < 7) ++level;
  if (Len(s, minor) >= 6) {
    while (BidCode(level, minor) - c.lowestLegalBid <= kOneLevel && level < 7) ++level;
  }
  return NodeCall(BidCode(level, minor));
}

std::int16_t CueBid(BiddingState& s) { return NodeCall(CheapestBid(s.context, Opening(s))); }

// One, two or three notrump by strength; a notrump bid that is no longer legal becomes a
// double when it showed invitational values or more.
int NotrumpByStrength(const BiddingState& s) {
  int level = 0;
  if (Opening(s) == kNotrump) {
    const int d = Hcp(s) + s.context.partnerMinHcp;
    level = d >= 25 ? 3 : d < 23 ? 1 : 2;
  } else {
    level = Hcp(s) >= W(s) + 14 ? 3 : Hcp(s) < W(s) + 11 ? 1 : 2;
  }
  const int bid = BidCode(level, kNotrump);
  if (Legal(s, bid)) return bid;
  return level >= 2 ? kDouble : kPass;
}

std::int16_t NotrumpResponse(BiddingState& s) { return NodeCall(NotrumpByStrength(s)); }

// Out of the redouble into the longest unbid suit, one level higher with seven cards.
std::int16_t EscapeFromRedouble(BiddingState& s) {
  Suit suit = s.evaluation.longestSuit;
  if (!Unbid(s, suit)) {
    suit = kSpades;
    while (suit > kClubs && !Unbid(s, suit)) --suit;
    for (Suit t : {kHearts, kDiamonds, kClubs}) {
      if (Unbid(s, t) && Len(s, t) > Len(s, suit)) suit = t;
    }
  }
  int level = Len(s, suit) >= 7 ? 2 : 1;
  if (!Legal(s, BidCode(1, suit))) ++level;
  return NodeCall(BidCode(level, suit));
}

Suit StrongMajor(const BiddingState& s) {
  if (!Unbid(s, kHearts)) return kSpades;
  if (!Unbid(s, kSpades)) return kHearts;
  return Len(s, kSpades) > Len(s, kHearts) ? kSpades : kHearts;
}

std::int16_t StrongMajorBid(BiddingState& s) {
  const Suit m = StrongMajor(s);
  const int t = Tp(s) + Len(s, m);
  const auto legalAt = [&](int level) { return Legal(s, BidCode(level, m)); };
  int level = 0;
  if (legalAt(1)) {
    level = 2;
  } else if (!legalAt(2) && !legalAt(3)) {
    level = legalAt(4) ? 4 : legalAt(5) && t >= W(s) + 21 ? 5 : 0;
  } else {
    level = t < W(s) + 18 ? 3 : 4;
  }
  if (legalAt(6) && t >= W(s) + 24) level = 6;
  const int bid = BidCode(level, m);
  return NodeCall(Legal(s, bid) ? bid : kPass);
}

int StrengthLevel(const BiddingState& s) {
  const int tp = Tp(s);
  return tp >= W(s) + 13 ? 4 : tp >= W(s) + 10 ? 3 : tp >= W(s) + 7 ? 2 : 1;
}

std::int16_t CompetitiveMajor(BiddingState& s) {
  const bool hearts =
      Unbid(s, kHearts) && (!Unbid(s, kSpades) || Len(s, kHearts) >= Len(s, kSpades));
  const Suit m = hearts ? kHearts : kSpades;
  if (!Legal(s, BidCode(StrengthLevel(s), m))) return NodeCall(kPass);
  return NodeCall(CheapestBid(s.context, m));
}

std::int16_t CompetitiveMinor(BiddingState& s) {
  const bool diamonds =
      !Unbid(s, kClubs) || (Unbid(s, kDiamonds) && Len(s, kClubs) < Len(s, kDiamonds));
  const int bid = BidCode(StrengthLevel(s), diamonds ? kDiamonds : kClubs);
  return NodeCall(Legal(s, bid) ? bid : kPass);
}

// One row a node, in node order: the drawings and the viewer refer to nodes by index.
constexpr std::array<FlowchartNode, 33> kNodes = NumberNodeTexts<33>({{
    /*  0 */ TestNode(&OpponentRedoubled, 21, 1),         // the double redoubled
    /*  1 */ TestNode(&SuitOpening, 2, 12),               // they opened a suit
    /*  2 */ TestNode(&OpponentBid, 23, 3),               // they bid over the double
    /*  3 */ TestNode(&PenaltyPass, 32, 4),               // defend the doubled contract
    /*  4 */ TestNode(&BelowInvitation, 5, 6),            // TP below 10
    /*  5 */ ComputedCallNode(&MinimumWithNotrump),       // cheapest suit or one notrump
    /*  6 */ TestNode(&GameValues, 10, 7),                // TP 13
    /*  7 */ TestNode(&UnbidFourCardMajor, 8, 9),         // a four-card major
    /*  8 */ ComputedCallNode(&JumpInMajor),              // jump in the major
    /*  9 */ ComputedCallNode(&NotrumpOrMinorJump),       // notrump or a minor jump
    /* 10 */ TestNode(&CueBidFits, 11, 7),                // a long suit or both majors
    /* 11 */ ComputedCallNode(&CueBid),                   // cue bid their suit
    /* 12 */ TestNode(&OpponentBid, 15, 13),              // they bid over the double of 1NT
    /* 13 */ TestNode(&PenaltyPassOfNotrump, 32, 14),     // 20 HCP between the hands
    /* 14 */ ComputedCallNode(&MinimumWithoutNotrump),    // cheapest suit
    /* 15 */ TestNode(&CompetitiveValues, 16, 32),        // TP 7
    /* 16 */ TestNode(&StrongWithFiveCardMajor, 25, 17),  // TP 10, a five-card major
    /* 17 */ TestNode(&UnbidFourCardMajor, 27, 18),       // a four-card major
    /* 18 */ TestNode(&UnbidFiveCardMinor, 29, 19),       // a five-card minor
    /* 19 */ TestNode(&NotrumpStoppers, 20, 32),          // their suits stopped
    /* 20 */ ComputedCallNode(&NotrumpResponse),          // notrump by strength
    /* 21 */ TestNode(&UnbidFiveCardSuit, 22, 32),        // a five-card suit
    /* 22 */ ComputedCallNode(&EscapeFromRedouble),       // run from the redouble
    /* 23 */ TestNode(&CompetitiveValues, 24, 32),        // TP 7
    /* 24 */ TestNode(&StrongWithFiveCardMajor, 25, 26),  // TP 10, a five-card major
    /* 25 */ ComputedCallNode(&StrongMajorBid),           // jump in the major
    /* 26 */ TestNode(&UnbidFourCardMajor, 27, 28),       // a four-card major
    /* 27 */ ComputedCallNode(&CompetitiveMajor),         // the major
    /* 28 */ TestNode(&UnbidFiveCardMinor, 29, 30),       // a five-card minor
    /* 29 */ ComputedCallNode(&CompetitiveMinor),         // the minor
    /* 30 */ TestNode(&StoppersForNotrump, 31, 32),       // their suits stopped
    /* 31 */ ComputedCallNode(&NotrumpResponse),          // notrump by strength
    /* 32 */ FixedCallNode(kPass),                        //
}});

// --- the flowchart's operations ---

bool BalancingDouble(const BiddingState& s) {
  const auto beforeDouble = s.input.auction.callBack(2);
  if (beforeDouble && beforeDouble->isPass()) return true;
  const auto doublersPrevious = s.input.auction.callBack(5);
  return CallsMade(s) > 5 && doublersPrevious && doublersPrevious->isPass();
}

void PrepareDoubleResponse(BiddingState& s) {
  FlowchartWork& work = s.work[kChart];
  work.hand = s.input.hand;
  const Call opening{s.context.openingBid};
  work.value[kOpeningStrainSlot] = opening.isBid() ? opening.strain() : kNotrump;
  work.value[kAllowanceSlot] = BalancingDouble(s) ? kBalancingAllowance : 0;
}

bool PartnerDoubledForTakeOut(const BiddingState& s) {
  return MeaningBefore(s, 1) == kMeaningTakeoutDouble;
}

void ShowEscape(const BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  if (!call.isBid()) return;
  info.meaning = kMeaningNatural;
  info.suit = call.strain();
  if (IsSuit(call.strain()))
    shown.suitMin[call.strain()] = call.value > s.context.openingBid + kOneLevel ? 7 : 5;
}

void ShowNotrump(const BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  const int w = W(s);
  info.meaning = kMeaningNotrump;
  if (call.level() == 1) {
    shown.hcpMin = w + 7;
    shown.hcpMax = w + 10;
    // Only the one-notrump response is limited in total points: the higher ones show more
    // high cards than the limit would allow.
    if (Rho(s).isPass()) shown.tpMax = w + 12;
  } else if (call.level() == 2) {
    shown.hcpMin = w + 11;
    shown.hcpMax = w + 13;
  } else {
    shown.hcpMin = w + 14;
  }
}

void ShowSuitResponse(const BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  const int w = W(s);
  const Suit suit = call.strain();
  const bool rhoPassed = Rho(s).isPass();
  info.meaning = kMeaningNatural;
  info.suit = suit;
  shown.suitMin[suit] = 4;
  if (Rho(s).isBid() || Rho(s).isDouble()) {
    shown.tpMin = w + 8;
    if (IsMinor(suit)) shown.suitMin[suit] = 5;
  }
  if (call.value < s.context.lowestLegalBid + kOneLevel) {
    if (rhoPassed) shown.tpMax = w + 9;
  } else {
    shown.tpMin = std::max(shown.tpMin, w + 10);
    if (rhoPassed) shown.tpMax = w + 12;
  }
}

void ShowPass(const BiddingState& s, InferredHand& shown) {
  const BiddingContext& c = s.context;
  if (Opening(s) == kNotrump) shown.hcpMin = std::max(0, 20 - c.partnerMinHcp);
  if (!Rho(s).isPass() || !IsSuit(c.lastStrain) || c.lastBid == 0) return;
  shown.suitMin[c.lastStrain] = 5;
  if (c.lastBid < kFourClubs) {
    for (Suit major : {kHearts, kSpades}) {
      if (c.suitUnbid[major] != 0) shown.suitMax[major] = 3;
    }
  }
}

void InterpretDoubleResponse(BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  if (Rho(s).isRedouble()) {
    ShowEscape(s, call, shown, info);
    return;
  }
  if (call.isPass()) {
    ShowPass(s, shown);
    return;
  }
  if (call.isDouble()) {
    info.meaning = kMeaningPenaltyDouble;
    return;
  }
  if (!call.isBid()) return;
  if (IsSuit(Opening(s)) && call.strain() == Opening(s)) {
    info.meaning = kMeaningCueBid;
    shown.tpMin = W(s) + 13;
    MarkGameForcing(info);
    return;
  }
  if (call.strain() == kNotrump) {
    ShowNotrump(s, call, shown, info);
    return;
  }
  ShowSuitResponse(s, call, shown, info);
}

}  // namespace

constexpr Flowchart kDblRespFlowchart{
    kFlowchartSpecs[kChart].title,
    static_cast<std::uint16_t>(kFlowchartSpecs[kChart].introIndex),
    &PrepareDoubleResponse,
    &PartnerDoubledForTakeOut,
    &InterpretDoubleResponse,
    kNodes,
    kFlowchartSpecs[kChart].fileName,
    static_cast<std::uint16_t>(kFlowchartSpecs[kChart].boxCount)};

}  // namespace vexor
