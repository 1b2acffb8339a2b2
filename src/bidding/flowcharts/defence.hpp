#pragma once
// What the two flowcharts of a defender's first action share: the seat directly over the
// opening and the balancing seat after two passes ask the same questions about stoppers,
// shape and take-out values, and bid the same way over openings at the four level and above.

#include <algorithm>

#include "bidding/flowcharts/helpers.hpp"
#include "bidding/registry.hpp"

namespace vexor::defence {

// Holdings that stop the opener's suit: ace or king doubleton, queen third, jack fourth.
inline constexpr int kKingOrBetter = 0x0800;
inline constexpr int kQueenOrBetter = 0x0400;
inline constexpr int kJackOrBetter = 0x0200;
// For three notrump: ace-king doubleton, king-jack third, queen-ten fourth or better.
inline constexpr int kAceKingOrBetter = 0x1800;
inline constexpr int kKingJackOrBetter = 0x0A00;
inline constexpr int kQueenTenOrBetter = 0x0600;
inline constexpr int kTwoNotrump = 36;

// The opening the defender acts over, as both flowcharts keep it in their working values.
struct Opening {
  int code = 0;
  Strain strain = kNotrump;
  int level = 0;
};

inline Opening OpeningOf(Call call) {
  if (!call.isBid()) return {};
  return {call.value, call.strain(), call.level()};
}

// Each chart keeps the defender's hand and, in its one working value, the opening.
enum Slot : std::size_t { kOpeningSlot };

template <FlowchartId chart>
const CardSet& HandIn(const BiddingState& s) {
  return s.work[chart].hand;
}
template <FlowchartId chart>
Opening OpeningIn(const BiddingState& s) {
  return OpeningOf(Call{s.work[chart].value[kOpeningSlot]});
}

// The defender's evaluation as the nodes read it; the long suit is the one the prepare chose.
inline Suit LongSuit(const BiddingState& s) { return s.evaluation.longestSuit; }
inline int LongLength(const BiddingState& s) { return s.evaluation.longestLength; }
inline int Hcp(const BiddingState& s) { return s.evaluation.hcpTotal; }
inline int Tp(const BiddingState& s) { return s.evaluation.totalPoints; }
inline int Pt(const BiddingState& s) { return s.evaluation.playingTricksTotal; }
inline int PtIn(const BiddingState& s, Suit suit) { return s.evaluation.playingTricks[suit]; }

inline bool RanksBelow(Suit s, Strain o) { return s < o; }
inline bool RanksAbove(Suit s, Strain o) { return s > o; }

inline bool IsOneLevelSuit(const Opening& o) { return o.level == 1 && IsSuit(o.strain); }
inline bool IsThreeLevelSuit(const Opening& o) {
  return o.code >= BidCode(3, kClubs) && o.code <= BidCode(3, kSpades);
}
inline bool IsTwoLevelSuit(const Opening& o) {
  return o.code >= BidCode(2, kClubs) && o.code <= BidCode(2, kSpades);
}
// A weak two-bid as the opponents play it: two diamonds, two hearts or two spades.
inline bool IsWeakTwo(const BiddingState& s, const Opening& o) {
  const bool theyPlay = s.input.settings.of(s.context.rho).flags.has(kConvWeakTwo);
  return theyPlay && o.code >= BidCode(2, kDiamonds) && o.code <= BidCode(2, kSpades);
}
// The opponents' 1NT lower limit.
inline int TheirNtLimit(const BiddingState& s) {
  return s.input.settings.of(s.context.rho).ntLimit;
}
inline int Vulnerable(const BiddingState& s) { return s.context.weVulnerable != 0 ? 1 : 0; }
inline int NotVulnerable(const BiddingState& s) { return 1 - Vulnerable(s); }
inline bool Unbid(const BiddingState& s, Suit suit) { return s.context.suitUnbid[suit] != 0; }

// The least holding that stops the opener's suit with two, three and four cards of it; a longer
// suit always stops it, a shorter one never does.
struct StopperFloors {
  int twoCards;
  int threeCards;
  int fourCards;
};

inline bool StopsWith(const CardSet& hand, Strain o, const StopperFloors& floors) {
  if (!IsSuit(o)) return false;
  const int m = hand.mask[o];
  switch (hand.count[o]) {
    case 0:
    case 1:
      return false;
    case 2:
      return m >= floors.twoCards;
    case 3:
      return m >= floors.threeCards;
    case 4:
      return m >= floors.fourCards;
    default:
      return true;
  }
}

// Stopper for one notrump in the opener's suit.
inline bool StopsForOneNotrump(const CardSet& hand, Strain o) {
  return StopsWith(hand, o, {kKingOrBetter, kQueenOrBetter, kJackOrBetter});
}

// The firmer stopper three notrump needs.
inline bool StopsForThreeNotrump(const CardSet& hand, Strain o) {
  return StopsWith(hand, o, {kAceKingOrBetter, kKingJackOrBetter, kQueenTenOrBetter});
}

// Balanced enough for notrump over a weak two: no suit shorter than two or longer than five,
// and no five-card major that could still be bid at the two level.
inline bool NotrumpShapeOverWeakTwo(const BiddingState& s, const CardSet& hand) {
  if (!EverySuitBetween(hand, 2, 5)) return false;
  for (Suit major : {kHearts, kSpades}) {
    if (hand.count[major] == 5 && CheapestIsBelow(s.context, major, kTwoNotrump)) return false;
  }
  return true;
}

// Support for every unbid suit and no long suit of one's own.
inline bool TakeoutShape(const BiddingState& s, const CardSet& hand) {
  for (Suit suit = kClubs; suit <= kSpades; ++suit) {
    if (hand.count[suit] >= 6) return false;
    if (Unbid(s, suit) && hand.count[suit] < 3) return false;
  }
  return true;
}

inline bool UnbidSixCardSuit(const BiddingState& s, const CardSet& hand) {
  for (Suit suit = kClubs; suit <= kSpades; ++suit) {
    if (Unbid(s, suit) && hand.count[suit] >= 6) return true;
  }
  return false;
}

// A suit worth showing at a high level: six cards in any unbid suit, five in an unbid major.
inline bool LongUnbidSuit(const BiddingState& s, const CardSet& hand) {
  if (UnbidSixCardSuit(s, hand)) return true;
  return (Unbid(s, kHearts) && hand.count[kHearts] >= 5) ||
         (Unbid(s, kSpades) && hand.count[kSpades] >= 5);
}

// Four cards in every major not yet bid.
inline bool MajorsHeld(const BiddingState& s, const CardSet& hand) {
  for (Suit major : {kHearts, kSpades}) {
    if (Unbid(s, major) && hand.count[major] < 4) return false;
  }
  return true;
}

// The point counts a take-out double needs: enough with support everywhere, more with a short
// side suit, more again with a doubleton or short major, and a floor of high cards with two
// short suits.
struct TakeoutSteps {
  int anyShape;
  int oneShortSuit;
  int doubletonOrShortMajor;
  int twoShortSuitsHcp;
};

inline bool TakeoutDoubleValues(const CardSet& hand, const HandEvaluation& ev, Strain o, int u,
                                const TakeoutSteps& steps) {
  if (u < steps.anyShape) return false;
  int underFour = 0;
  bool doubletonOrShortMajor = false;
  for (Suit suit = kClubs; suit <= kSpades; ++suit) {
    if (suit == o) continue;
    const int n = hand.count[suit];
    if (n < 4) ++underFour;
    if (n < 3 || (IsMajor(suit) && n < 4)) doubletonOrShortMajor = true;
  }
  if (underFour == 0) return true;
  if (u < steps.oneShortSuit) return false;
  if (!doubletonOrShortMajor) return true;
  if (u < steps.doubletonOrShortMajor) return false;
  return underFour < 2 || ev.hcpTotal >= steps.twoShortSuitsHcp;
}

// The high-card points outside the opener's suit.
inline int HcpOutside(const HandEvaluation& ev, Strain o) {
  return IsSuit(o) ? ev.hcpTotal - ev.hcp[o] : ev.hcpTotal;
}

// A suit of five playing tricks for a high-level bid: the highest-ranking one other than the
// opener's; -1 when none.
inline constexpr int kFiveTricks = 10;
inline int HighLevelSuit(const HandEvaluation& ev, Strain o) {
  for (Suit suit = kSpades; suit >= kClubs; --suit) {
    if (suit != o && ev.playingTricks[suit] >= kFiveTricks) return suit;
  }
  return -1;
}

// Over an opening at the four level or higher: a suit of five tricks and enough tricks in all
// to bid above the opening.
inline bool HighLevelOvercallValues(const HandEvaluation& ev, const Opening& o) {
  for (Suit t = kClubs; t <= kSpades; ++t) {
    if (t == o.strain || ev.playingTricks[t] < kFiveTricks) continue;
    if (ev.playingTricksTotal / 2 >= o.level + 6 + (RanksBelow(t, o.strain) ? 1 : 0)) return true;
  }
  return false;
}

// The high-level suit at the level of its tricks, stopping at the major-suit game when five of
// a major is more than the opening asks for.
inline int HighLevelOvercall(const HandEvaluation& ev, const Opening& o) {
  const int t = HighLevelSuit(ev, o.strain);
  if (t < 0) return Call::Pass().value;
  int level = ev.playingTricksTotal / 2 - 6;
  if (level == 5 && IsMajor(t) && o.code < BidCode(4, t)) level = 4;
  return BidCode(level, t);
}

// Doubling an opening at the four level or higher: above four hearts by quick tricks alone,
// otherwise by points with support for the majors.
inline bool DoubleOfHighOpening(const CardSet& hand, const HandEvaluation& ev, const Opening& o,
                                int hcpFloor) {
  if (o.code > BidCode(4, kHearts)) return ev.quickTricksTotal / 2 > 7 - o.level;
  if (ev.hcpTotal < hcpFloor) return false;
  for (Suit major : {kHearts, kSpades}) {
    if (major == o.strain) continue;
    if (hand.count[major] < 3) return false;
    if (hand.count[major] == 3 && ev.hcp[major] < 3) return false;
  }
  return true;
}

// Competing at the opening's level in a suit of five tricks, one level higher below the
// opening's strain.
inline int CompetitiveOvercall(const BiddingState& s, const Opening& o) {
  const HandEvaluation& ev = s.evaluation;
  const int t = HighLevelSuit(ev, o.strain);
  if (t < 0) return Call::Pass().value;
  const int d = ev.playingTricksTotal / 2 - Vulnerable(s) - 3;
  if (RanksAbove(t, o.strain) && d >= o.level) return BidCode(o.level, t);
  if (RanksBelow(t, o.strain) && d > o.level) return BidCode(o.level + 1, t);
  return Call::Pass().value;
}

// The suit a defender bids is the longest one other than the opener's (the higher on equal
// length); over notrump, among the longest the one with the most playing tricks.
inline void ChooseLongestSuit(HandEvaluation& ev, const CardSet& hand, Strain o) {
  if (IsSuit(o) && ev.longestSuit == o) {
    int best = -1;
    for (Suit suit = kSpades; suit >= kClubs; --suit) {
      if (suit != o && (best < 0 || hand.count[suit] > hand.count[best])) best = suit;
    }
    ev.longestSuit = best;
    ev.longestLength = hand.count[best];
  } else if (o == kNotrump) {
    for (Suit suit = kSpades; suit >= kClubs; --suit) {
      if (hand.count[suit] == ev.longestLength &&
          ev.playingTricks[suit] > ev.playingTricks[ev.longestSuit])
        ev.longestSuit = suit;
    }
  }
}

// Keeps the defender's hand and the opening it acts over, and chooses the suit it would bid.
template <FlowchartId chart>
void PrepareDefence(BiddingState& s, int openingCode) {
  FlowchartWork& work = s.work[chart];
  work.hand = s.input.hand;
  work.value[kOpeningSlot] = openingCode;
  ChooseLongestSuit(s.evaluation, work.hand, OpeningIn<chart>(s).strain);
}

// --- node tests and calls both charts draw alike ---

template <FlowchartId chart>
std::int16_t OneLevelSuitOpening(BiddingState& s) {
  return NodeTest(IsOneLevelSuit(OpeningIn<chart>(s)));
}

template <FlowchartId chart>
std::int16_t OneNotrumpOpening(BiddingState& s) {
  return NodeTest(OpeningIn<chart>(s).code == BidCode(1, kNotrump));
}

template <FlowchartId chart>
std::int16_t WeakTwoOpening(BiddingState& s) {
  return NodeTest(IsWeakTwo(s, OpeningIn<chart>(s)));
}

template <FlowchartId chart>
std::int16_t ThreeLevelOpening(BiddingState& s) {
  return NodeTest(IsThreeLevelSuit(OpeningIn<chart>(s)));
}

template <FlowchartId chart>
std::int16_t TakeoutShaped(BiddingState& s) {
  return NodeTest(TakeoutShape(s, HandIn<chart>(s)));
}

inline std::int16_t FiveCardSuit(BiddingState& s) { return NodeTest(LongLength(s) >= 5); }
inline std::int16_t SixCardSuit(BiddingState& s) { return NodeTest(LongLength(s) >= 6); }
inline std::int16_t FewerThanSevenTricks(BiddingState& s) { return NodeTest(Pt(s) < 14); }

template <FlowchartId chart>
std::int16_t ThreeNotrumpOverWeakTwo(BiddingState& s) {
  const int hcp = Hcp(s);
  const CardSet& hand = HandIn<chart>(s);
  return NodeTest(hcp >= 20 && hcp <= 22 &&
                  StopsForThreeNotrump(hand, OpeningIn<chart>(s).strain) &&
                  NotrumpShapeOverWeakTwo(s, hand));
}

template <FlowchartId chart>
std::int16_t HighOvercallValues(BiddingState& s) {
  return NodeTest(HighLevelOvercallValues(s.evaluation, OpeningIn<chart>(s)));
}

template <FlowchartId chart>
std::int16_t CueBid(BiddingState& s) {
  return NodeCall(CheapestBid(s.context, OpeningIn<chart>(s).strain));
}

template <FlowchartId chart>
std::int16_t HighOvercall(BiddingState& s) {
  return NodeCall(HighLevelOvercall(s.evaluation, OpeningIn<chart>(s)));
}

template <FlowchartId chart>
std::int16_t CompeteAtOpeningLevel(BiddingState& s) {
  return NodeCall(CompetitiveOvercall(s, OpeningIn<chart>(s)));
}

// What a notrump call shows about shape: every suit two to five cards, and at most four in a
// major ranking above the opening's strain (with five it would have been bid).
inline void ShowPattern(InferredHand& shown, Strain o) {
  ShowEverySuit(shown, 2, 5);
  for (Suit major : {kHearts, kSpades}) {
    if (RanksAbove(major, o)) shown.suitMax[major] = 4;
  }
}

// The length a bid shows in its suit; a bid in the opener's suit or in notrump shows none.
inline void ShowSuitLength(Call call, Strain o, InferredHand& shown, int suitMin) {
  const Strain strain = call.strain();
  if (!IsSuitBid(call) || strain == o) return;
  shown.suitMin[strain] = std::max(shown.suitMin[strain], suitMin);
}

// The CallInfo suit of a defender's call: the strain of a bid outside the opener's suit.
inline std::int32_t InfoSuit(Call call, Strain o) {
  return call.isBid() && call.strain() != o ? call.strain() : kInfoNoSuit;
}

// --- what the calls show ---

// What a defender's call is read against.
struct Reading {
  Opening opening;
  int v;      // the bidder's side is vulnerable
  int level;  // the call's level when a bid
  bool weakJumps = false;
};

// The playing tricks a suit bid at the call's level shows, from the chart's base.
inline int TricksShown(const Reading& r, int base) { return 2 * r.level + 2 * r.v + base; }

// Below game, or a minor-suit game: the bid leaves room to bid on.
inline bool LowOrMinorGame(Call call) {
  return call.value < BidCode(4, kClubs) || call == Call::Bid(4, kClubs) ||
         call == Call::Bid(4, kDiamonds);
}

// Over an opening at the four level or higher: above four hearts a double is for penalty,
// otherwise for take-out with the chart's points and three cards in each other major; a suit
// bid shows its tricks within one of the level.
inline void ShowOverHighOpening(const Reading& r, Call call, InferredHand& shown, CallInfo& info,
                                int doubleHcpMin, int tricksBase) {
  const Opening& o = r.opening;
  if (call.isDouble()) {
    if (o.code > BidCode(4, kHearts)) {
      info.meaning = kMeaningPenaltyDouble;
      return;
    }
    info.meaning = kMeaningTakeoutDouble;
    shown.hcpMin = doubleHcpMin;
    for (Suit major : {kHearts, kSpades}) {
      if (major != o.strain) shown.suitMin[major] = 3;
    }
    return;
  }
  if (!IsSuitBid(call)) return;
  info.meaning = kMeaningSimpleOvercall;
  ShowSuitLength(call, r.opening.strain, shown, 5);
  shown.ptMin = TricksShown(r, tricksBase);
  shown.ptMax = shown.ptMin + 1;
}

}  // namespace vexor::defence
