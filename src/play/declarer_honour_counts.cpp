// Declarer's suit analysis: what the partnership's honours in a suit are worth, its losers to
// missing honours, its stopping power, the extra half-tricks of finesses and of driving out.

#include <algorithm>

#include "play/declarer_analysis_parts.hpp"

namespace vexor {

namespace {

// A finesse against a card guessed with the model: the card sits over the hand that holds
// the tenace when left holds it, under it otherwise.
int ModelFinesseAdjust(const LayoutOdds& odds, Suit s, int against, bool tenaceInMine,
                       bool tenaceInVisible) {
  // Without a built model there are no odds to lean on, so the honour table's figure stands
  // unchanged.
  if (!odds.built) return 0;
  const double p = odds.leftHoldsCard(s, against);
  // Only a strong lean moves the result: p = 0.8 costs a tenace in mine one half-trick, p = 0.2
  // gains it one, and anything from 0.25 to 0.75 changes nothing. The signs flip when the tenace
  // is in the visible hand.
  if (tenaceInMine) return p > 0.75 ? -1 : p < 0.25 ? 1 : 0;
  if (tenaceInVisible) return p > 0.75 ? 1 : p < 0.25 ? -1 : 0;
  return 0;
}

}  // namespace

// The honour masks compare as numbers with the ace as the highest bit, so each threshold catches
// every holding at least that strong. The tests must run from strongest to weakest: A-Q fails the
// ace-king test and stops at the ace.
int HonourLosersOf(const PlayView& v, Suit s, int t, int longest, int longLength) {
  if (t >= kAceKingQueen) return 0;
  if (t >= kAceKing) return longest > 4 ? 1 : 0;
  if (t >= kAce) return longest > 2 ? 1 : 0;
  if (t >= kKingQueen) return longLength == 2 ? 4 : 2;
  if (t >= kKingJack) return BareKing(v, s) ? 4 : 3;
  if (t >= kKing) {
    // A king without queen or jack counts the full 4 in the trump suit, or once no trumps are
    // outstanding, even when it is guarded.
    if (v.trumpsOutstanding == 0 || IsTrump(v, s)) return 4;
    return BareKing(v, s) ? 4 : 3;
  }
  return 4;
}

int StopperValueOf(const PlayView& v, Suit s, int t, int longLength) {
  int value = 0;
  if (t >= kAceKingQueen) {
    value = 8;
  } else if (t >= kAceKing) {
    value = 6;
  } else if (t >= kAce) {
    // King-queen with longLength below 4 fails this rung and drops to the plain king's, for 1, or
    // 0 if the king is bare.
    value = 4;
  } else if ((t >= kKingQueen && longLength >= 4) || (t >= kKingJackTen && longLength >= 6) ||
             (t >= kQueenJackTen && t < kKing && longLength >= 6)) {
    value = 2;
  } else if (t >= kKing) {
    value = BareKing(v, s) ? 0 : 1;
  }
  const int unseen = v.unseen[s];
  // These are equality tests: one small card out beside the ace keeps the value earned above.
  if ((t & kAce) == 0 && unseen == kAce) value = 0;
  if ((t & (kAce | kKing)) == 0 && unseen == (kAce | kKing)) value = 0;
  return value;
}

// The extra half-tricks the table's honours may add, adjusted to the layout of the suit.
int ExtraTricksOf(const PlayView& v, const LayoutOdds& odds, Suit s, const SuitAnalysis& a) {
  const int t = a.topHonours;
  const int h = IndexOf(t);
  const int m = v.mine[s], vis = v.visible[s];
  int e = HonourTricksOf(t).extra;
  if (h == kAQJT || h == kAKJT) ++e;
  // Because masks compare by their highest cards, this is true when one hand has the top honours
  // without ten or nine and the other has the ten without the nine. A-Q-8 opposite 10-7 qualifies;
  // A-Q-9 opposite 10-7 does not.
  const auto oneBelowOtherBelow = [&](int first, int second) {
    return (m < first && vis < second) || (vis < first && m < second);
  };
  switch (h) {
    case kAQ:
      // With ace and queen split between the hands both flags are false, so the odds change
      // nothing.
      e += ModelFinesseAdjust(odds, s, kKing, Has(m, kAce | kQueen), (m & (kAce | kQueen)) == 0);
      if (a.shortLength <= 2) e = 0;
      break;
    case kAQT:
      if (oneBelowOtherBelow(kAceQueen | kNine, kTenNine)) --e;
      if (a.shortLength <= 2) e = 0;
      break;
    case kAQJ:
      if (Has(m, kAce | kQueen) || Has(vis, kAce | kQueen)) {
        e += ModelFinesseAdjust(odds, s, kKing, Has(m, kAce | kQueen), Has(vis, kAce | kQueen));
      } else {
        --e;
      }
      if (e == 3 && a.shortLength < 3) e = 2;
      break;
    case kAKJ:
      // The jack lies alone opposite ace-king, in either direction; A-J opposite the king keeps
      // its extra.
      if ((m & kTopFive) == (kAce | kKing) || (m & kTopFive) == kJack) --e;
      if (a.shortLength < 5) e = 0;
      break;
    case kAKJT:
    case kAJT:
      if (a.shortLength < 5) e = 0;
      break;
    case kQT:
      if (oneBelowOtherBelow(kQueen | kNine, kTenNine)) {
        --e;
      } else {
        e += ModelFinesseAdjust(odds, s, kJack, (m & kQueen) != 0, (vis & kQueen) != 0);
      }
      if (a.shortLength < 5) e = 0;
      break;
    case kK:
    case kKT:
    case kKJ:
      if (h != kKJ) {
        // Leading toward the king wins when the ace sits before it.
        e -= ModelFinesseAdjust(odds, s, kAce, (m & kKing) != 0, (vis & kKing) != 0);
      }
      if (h != kKT && a.shortLength == 0) e = 0;
      break;
    case kKQT:
      if (oneBelowOtherBelow(kKingQueen | kNine, kTenNine)) --e;
      break;
    case kAKQT:
      if (oneBelowOtherBelow(kAceKingQueen | kNine, kTenNine)) --e;
      // longestDefender counts half-cards, since FinessePosition halves it before subtracting it
      // from a card count; 8 means four cards.
      if (a.longestDefender < 8) --e;
      break;
    default:
      break;
  }
  if ((t & kAce) == 0 && BareKing(v, s)) {
    if ((t & (kQueen | kJack)) == 0) {
      e = 0;
    } else if (e == 3 && (t & kJack) != 0 && (t & kQueen) == 0) {
      e = 2;
    }
    if (a.longLength < 3) e = 0;
  }
  // Neither ace nor king is held here. A queen with at most one companion keeps its extra only
  // with help: the jack needs longLength 5, the ten alone needs 7.
  if (t < kKing) {
    const bool shortQueen =
        (v.mineCount[s] <= 2 && (m & kQueen)) || (v.visibleCount[s] <= 2 && (vis & kQueen));
    if (shortQueen) {
      if ((t & (kJack | kTen)) == 0) {
        e = 0;
      } else if ((t & kJack) == 0 && a.longLength < 7) {
        e = 0;
      } else if ((t & kJack) != 0 && a.longLength < 5) {
        e = 0;
      }
    }
  }
  // Once the sure tricks outlast the longer defender's holding, no finesse can add anything. This
  // must follow the adjustments above, which could otherwise raise e again.
  if (a.longestDefender <= a.sureTricks) e = 0;
  return std::max(e, 0);
}

// King-queen-jack-ten at longLength 8 gives 6 half-tricks: the ace takes one honour and three win.
// Shorter holdings give less because honours fall together.
int DrivenTricksOf(int h, int longLength) {
  switch (h) {
    case kKQ:
    case kKQT:
      return longLength >= 4 ? 2 : 0;
    case kQJ:
      return longLength > 3 ? 1 : 0;
    case kQJT:
      return longLength >= 6 ? 2 : 0;
    case kKQJ:
      return longLength >= 6 ? 4 : 2;
    case kKQJT:
      return longLength >= 8 ? 6 : longLength >= 6 ? 4 : 2;
    default:
      return 0;
  }
}

// The loss grows with d once the top honours are used up: ace-king-queen loses 0 at d = 6 and 2 at
// d = 8. In the default case an ace saves 2, so d = 6 costs 4, while a holding without it loses
// all of d.
int HonourLoss(int t, int d) {
  switch (IndexOf(t)) {
    case kAQJT:
      return d >= 3 ? 2 : 0;
    case kQJT:
    case kKJT:
      return std::min(d, 4);
    case kKQ:
    case kKQT:
      return d > 4 ? d - 2 : 2;
    case kKQJ:
      return d > 6 ? d - 4 : 2;
    case kKQJT:
      return 2;
    case kAQJ:
      return d >= 7 ? d - 4 : d >= 3 ? 2 : 0;
    case kAKQ:
    case kAKQT:
      return d >= 7 ? d - 6 : 0;
    case kAK:
    case kAKT:
    case kAKJ:
      return d >= 5 ? d - 4 : 0;
    case kAKQJ:
    case kAKQJT:
      return 0;
    default:
      return (t & kAce) ? (d >= 3 ? d - 2 : 0) : d;
  }
}

}  // namespace vexor
