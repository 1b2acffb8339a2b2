// Declarer's suit analysis: for every suit, the partnership's sure tricks, what honours,
// finesses, long cards and ruffs may add, and the losers, all in half-tricks; then the sum
// over the suits and the plan words.

#include <algorithm>

#include "play/declarer.hpp"
#include "play/relative.hpp"

namespace vexor {

namespace {

// Honour indexes of the trick table: ace 16, king 8, queen 4, jack 2, ten 1.
enum HonourIndex : int {
  kQT = 5,
  kQJ = 6,
  kQJT = 7,
  kK = 8,
  kKT = 9,
  kKJ = 10,
  kKQ = 12,
  kKQT = 13,
  kKQJ = 14,
  kKQJT = 15,
  kAJT = 19,
  kAQ = 20,
  kAQT = 21,
  kAQJ = 22,
  kAQJT = 23,
  kAKJ = 26,
  kAKJT = 27,
  kAKQT = 29,
};

constexpr int IndexOf(int topHonours) { return (topHonours >> 8) & 31; }

int UnseenTrumps(const PlayView& v) { return v.trump == kNotrump ? 0 : v.unseenCount[v.trump]; }

// A finesse against a card guessed with the model: the card sits over the hand that holds
// the tenace when left holds it, under it otherwise.
int ModelFinesseAdjust(const LayoutOdds& odds, Suit s, int against, bool tenaceInMine,
                       bool tenaceInVisible) {
  if (!odds.built) return 0;
  const double p = odds.leftHoldsCard(s, against);
  if (tenaceInMine) return p > 0.75 ? -1 : p < 0.25 ? 1 : 0;
  if (tenaceInVisible) return p > 0.75 ? 1 : p < 0.25 ? -1 : 0;
  return 0;
}

int LongestDefenderOf(const PlayView& v, const PlayKnowledge& k, const LayoutOdds& odds, Suit s) {
  const int u = v.unseenCount[s];
  int longest = 0;
  if (odds.built) {
    double expected = 0;
    for (int n = 0; n <= u; ++n) {
      int larger = std::max(n, u - n);
      if (v.cardsInTrick == 1 && s == v.suitLed && n >= u - n) ++larger;
      expected += odds.leftLength[s][static_cast<std::size_t>(n)] * larger;
    }
    return static_cast<int>(2 * expected);
  }
  if (!k.shownOut[v.left][s] && !k.shownOut[v.right][s]) {
    longest = 2 * std::max(k.knownLength[v.left][s], k.knownLength[v.right][s]);
    if (longest < u + 1) longest = u + 1;
    longest &= ~1;
    longest = std::min(longest, 2 * u);
  } else {
    longest = 2 * u;
  }
  // The defenders' cards already on the table in the suit led still count toward their length:
  // half a card for each one played.
  if (s == v.suitLed) longest += std::min(v.cardsInTrick, 2);
  return longest;
}

bool BareKing(const PlayView& v, Suit s) { return v.mine[s] == kKing || v.visible[s] == kKing; }

int HonourLosersOf(const PlayView& v, Suit s, int t, int longest, int longLength) {
  if (t >= 0x1C00) return 0;
  if (t >= 0x1800) return longest > 4 ? 1 : 0;
  if (t >= 0x1000) return longest > 2 ? 1 : 0;
  if (t >= 0xC00) return longLength == 2 ? 4 : 2;
  if (t >= 0xA00) return BareKing(v, s) ? 4 : 3;
  if (t >= 0x800) {
    if (v.trumpsOutstanding == 0 || IsTrump(v, s)) return 4;
    return BareKing(v, s) ? 4 : 3;
  }
  return 4;
}

int StopperValueOf(const PlayView& v, Suit s, int t, int longLength) {
  int value = 0;
  if (t >= 0x1C00) {
    value = 8;
  } else if (t >= 0x1800) {
    value = 6;
  } else if (t >= 0x1000) {
    value = 4;
  } else if ((t >= 0xC00 && longLength >= 4) || (t >= 0xB00 && longLength >= 6) ||
             (t >= 0x700 && t < 0x800 && longLength >= 6)) {
    value = 2;
  } else if (t >= 0x800) {
    value = BareKing(v, s) ? 0 : 1;
  }
  const int unseen = v.unseen[s];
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
  const auto oneBelowOtherBelow = [&](int first, int second) {
    return (m < first && vis < second) || (vis < first && m < second);
  };
  switch (h) {
    case kAQ:
      e += ModelFinesseAdjust(odds, s, kKing, Has(m, kAce | kQueen), (m & (kAce | kQueen)) == 0);
      if (a.shortLength <= 2) e = 0;
      break;
    case kAQT:
      if (oneBelowOtherBelow(0x1480, 0x180)) --e;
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
      if ((m & kTopFive) == (kAce | kKing) || (m & kTopFive) == kJack) --e;
      if (a.shortLength < 5) e = 0;
      break;
    case kAKJT:
    case kAJT:
      if (a.shortLength < 5) e = 0;
      break;
    case kQT:
      if (oneBelowOtherBelow(0x480, 0x180)) {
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
      if (oneBelowOtherBelow(0xC80, 0x180)) --e;
      break;
    case kAKQT:
      if (oneBelowOtherBelow(0x1C80, 0x180)) --e;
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
  if (a.longestDefender <= a.sureTricks) e = 0;
  return std::max(e, 0);
}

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

// A side suit in which `hand` holds a card above every unseen one: a sure way in.
bool HasSideEntry(const PlayView& v, const std::array<int, 4>& hand, Suit except) {
  for (Suit t = 0; t < 4; ++t) {
    if (t == except || IsTrump(v, t) || hand[t] == 0) continue;
    if (HighestBit(hand[t]) > HighestBit(v.unseen[t])) return true;
  }
  return false;
}

int RunFrom(int holding, int from) {
  int n = 0;
  for (int bit = from; bit != 0 && (holding & bit) != 0; bit >>= 1) n += 2;
  return n;
}

void TopWinnersBeyondShort(const PlayView& v, const DeclarerPlan& plan, Suit s, SuitAnalysis& a) {
  const int ours = v.mine[s] | v.visible[s];
  const bool onlyAceOfTrumpsOut =
      v.trump != kNotrump && v.unseenCount[v.trump] == 1 && v.unseen[v.trump] == kAce;
  const bool longCap = !DefendersMayHoldTrumps(v) || onlyAceOfTrumpsOut;
  const int cap = longCap ? a.longestDefender : a.unseenLength - a.longestDefender;
  const auto beyond = [&](int from) {
    int count = std::min(RunFrom(ours, from), a.longLength);
    count = std::min(count, cap);
    return std::max(count - a.shortLength, 0);
  };
  a.topWinnersBeyondShort = beyond(kAce);
  a.needsHonourDrivenOut = 0;
  const int t = a.topHonours;
  if (a.topWinnersBeyondShort != 0 || t < 0xC00 || t > 0xFFF || a.shortLength > 4 ||
      v.trick >= 11) {
    return;
  }
  const int fromKing = beyond(kKing);
  if (fromKing == 0) return;
  const bool mineQualifies =
      v.mineCount[s] <= 2 && (plan.flags[kMineWord] & kFlagBigEntry) && HasSideEntry(v, v.mine, s);
  const bool visibleQualifies = v.visibleCount[s] <= 2 &&
                                (plan.flags[kVisibleWord] & kFlagBigEntry) &&
                                HasSideEntry(v, v.visible, s);
  if (mineQualifies || visibleQualifies) {
    a.topWinnersBeyondShort = fromKing;
    a.needsHonourDrivenOut = 2;
  }
}

// The value of suit s as a way from the leading hand into the other one, judged by the other
// hand's honours: each sure entry is worth two half-tricks, a doubtful one one.
int EntryByHonours(int other, int otherCount, int t) {
  const int h = other & 0x1E00;
  const bool partnershipKing = (t & kKing) != 0, partnershipQueen = (t & kQueen) != 0;
  const bool partnershipAce = (t & kAce) != 0;
  if (h == (kAce | kKing | kQueen | kJack)) return 8;
  if (h == (kAce | kKing | kQueen)) return 6;
  if (h == (kAce | kKing | kJack)) return partnershipQueen ? 6 : 4;
  if (h == (kAce | kKing)) return 4;
  if (h == (kAce | kQueen | kJack)) return partnershipKing ? 6 : otherCount >= 3 ? 4 : 3;
  if (h == (kAce | kQueen)) return partnershipKing ? 4 : 3;
  if (h == (kKing | kQueen | kJack)) return otherCount >= 4 ? 6 : 4;
  if (h == (kKing | kQueen)) return partnershipAce ? 3 : 2;
  if (h == (kKing | kJack)) return 1 + (partnershipAce ? 1 : 0) + (partnershipQueen ? 1 : 0);
  if (h == kKing) return partnershipAce ? 2 : 1;
  return (other & kAce) ? 2 : 1;
}

struct Direction {
  int lead, other;            // holdings of the leading hand and of the other hand
  int leadCount, otherCount;  // cards
  int leadTrumps, otherTrumps;
  int word;
};

int EntryValue(const PlayView& v, Suit s, const SuitAnalysis& a, const Direction& dir) {
  if (a.shortLength == 0) return 0;
  const bool trumpsAllDrawn = IsTrump(v, s) && UnseenTrumps(v) == 0;
  const bool blocked =
      dir.leadCount == 0 || dir.otherCount == 0 || CrossingBlocked(v, s, dir.lead, dir.other);
  int value = 0;
  const int t = a.topHonours;
  if (a.shortLength == 2) {
    value = a.honourLosers <= 1 && (!blocked || trumpsAllDrawn) ? 2 : 0;
  } else if (a.honourLosers & 4) {
    value = 0;
  } else if (dir.leadCount >= 2 && dir.otherCount >= 2 && (dir.lead & 0x1C00) == kAce &&
             (dir.other & 0x1C00) == kQueen && v.unseen[s] == kKing) {
    value = 2;
  } else if (dir.leadCount >= 3 && dir.otherCount >= 2 && (dir.lead & 0x1C00) == kAce &&
             (dir.other & 0x1C00) == kQueen) {
    value = 1;
  } else if (blocked) {
    value = 0;
  } else if (t < 0xB81) {
    value = 1;
  } else {
    value = EntryByHonours(dir.other, dir.otherCount, t);
  }
  value = std::min(value, a.shortLength);
  if (IsTrump(v, s) && HonourLoss(t, a.longestDefender) > 0) value = 0;
  return value;
}

// Whether the long trump hand alone can draw the defenders' trumps, leaving the short hand's
// trumps free for ruffing.
bool TrumpsToSpare(const PlayView& v, const PlayKnowledge& k, int otherTrumps) {
  const Suit tr = v.trump;
  const int longestOut = std::max(
      {k.knownLength[v.left][tr], k.knownLength[v.right][tr], (v.unseenCount[tr] + 1) / 2});
  return otherTrumps >= longestOut;
}

void AnalyseDirection(const PlayView& v, const PlayKnowledge& k, DeclarerPlan& plan, Suit s,
                      SuitAnalysis& a, const Direction& dir, int& entry, int& losersOut) {
  int& word = plan.flags[static_cast<std::size_t>(dir.word)];
  entry = 0;
  int u = a.longestDefender;
  int value = EntryValue(v, s, a, dir);
  if (value > 0) {
    entry += value;
    word |= kFlagEntryFound;
    if (value > 1) word |= kFlagBigEntry;
    if (!IsTrump(v, s)) word &= ~(kFlagNoSideEntry | kFlagNoSideRuff);
  }
  if (DefendersMayHoldTrumps(v)) {
    if (IsTrump(v, s)) {
      if (dir.leadCount > 0 && dir.leadCount <= dir.otherCount &&
          HonourLoss(a.topHonours, a.longestDefender) == 0) {
        word |= kFlagCanLeadTrumps;
      }
    } else if (dir.leadTrumps > 0) {
      u = std::min(u, 2 * dir.leadCount);
      if (dir.leadCount < dir.otherCount) {
        int ruffs = std::min(2 * dir.leadTrumps, 2 * (dir.otherCount - dir.leadCount));
        // A defender holding a trump above the ruffing hand's best may over-ruff once.
        const int ourTop = HighestBit(dir.word == kMineWord ? v.mine[v.trump] : v.visible[v.trump]);
        if (HighestBit(v.unseen[v.trump]) > ourTop) ruffs = std::max(ruffs - 2, 0);
        if (ruffs > 0) {
          entry += ruffs;
          a.trumpControlExtra += ruffs;
          word |= kFlagEntryFound;
          const bool drawable = (word & kFlagCanLeadTrumps) || TrumpsToSpare(v, k, dir.otherTrumps);
          if (ruffs > 2 && dir.leadCount <= 2 && drawable) {
            word |= kFlagBigEntry;
            word &= ~(kFlagNoSideEntry | kFlagNoSideRuff);
          }
        }
      }
    }
  }
  const int base = std::max(u - a.sureTricks, 0);
  int losers = std::max(base - a.extra, 0);
  losers = std::max(losers, a.honourLosers);
  losers = std::min(losers, base);
  // No suit loses more tricks than the long hand has cards beyond its sure winners.
  losers = std::min(losers, std::max(a.longLength - a.sureTricks, 0));
  if (IndexOf(a.topHonours) == kAQJT && a.longLength > 7 && losers > 0) losers = 1;
  losersOut = losers;
}

void CountRuffs(const PlayView& v, const DeclarerPlan& plan, Suit s, SuitAnalysis& a) {
  a.ruffsInVisible = a.ruffsInMine = 0;
  if (v.trump == kNotrump || IsTrump(v, s)) return;
  const Suit tr = v.trump;
  const bool noUnseenTrumps = UnseenTrumps(v) == 0;
  if (a.losersFromVisible > a.losersFromMine && v.visibleCount[s] < v.mineCount[s] &&
      ((plan.flags[kMineWord] & kFlagCanLeadTrumps) || noUnseenTrumps) && v.visibleCount[tr] > 0) {
    a.ruffsInVisible = std::min(
        {2 * (v.mineCount[s] - v.visibleCount[s]), 2 * v.visibleCount[tr], a.losersFromMine});
  }
  if (a.losersFromMine > a.losersFromVisible && v.mineCount[s] < v.visibleCount[s] &&
      ((plan.flags[kVisibleWord] & kFlagCanLeadTrumps) || noUnseenTrumps) && v.mineCount[tr] > 0) {
    a.ruffsInMine = std::min(
        {2 * (v.visibleCount[s] - v.mineCount[s]), 2 * v.mineCount[tr], a.losersFromVisible});
  }
}

void SettleHonourLosers(const PlayView& v, Suit s, SuitAnalysis& a) {
  const int t = a.topHonours;
  if (t & kAce) {
    a.honourLosers = 0;
  } else if (a.honourLosers & 4) {
    if (t >= 0x600 && a.longLength >= 6 && a.losers >= 5) {
      a.honourLosers = 4;
    } else if (t >= 0x300 && a.longLength >= 8 && a.losers >= 7) {
      a.honourLosers = 6;
    }
    // Otherwise the honour count stands: a crashing king-queen loses its honours however few
    // cards the suit has, while the suit's losers never exceed its length.
  }
  const bool threeTwo = (v.mineCount[s] == 3 && v.visibleCount[s] == 2) ||
                        (v.mineCount[s] == 2 && v.visibleCount[s] == 3);
  const bool splitQueenJack = ((v.mine[s] & kQueen) && (v.visible[s] & kJack)) ||
                              ((v.visible[s] & kQueen) && (v.mine[s] & kJack));
  if ((t & 0x1E00) == (kQueen | kJack) && threeTwo && splitQueenJack) a.honourLosers = 4;
}

bool CanBeRun(const PlayView& v, Suit s, const SuitAnalysis& a) {
  if (a.shortLength == 0 || a.finesseFreeRest != 0) return false;
  if (v.unseen[s] >= v.visible[s]) return false;
  if (!Has(a.topHonours, kAce | kKing)) return false;
  if (LowestBit(v.mine[s]) > v.visible[s]) return false;
  if (v.trump == kNotrump) return true;
  if (IsTrump(v, s)) return false;
  return a.longestDefender < 2 * v.unseenCount[s] - 1 || UnseenTrumps(v) == 0;
}

}  // namespace

bool DefendersMayHoldTrumps(const PlayView& v) { return UnseenTrumps(v) > 0; }

int HonourLoss(int t, int d) {
  const int h = IndexOf(t);
  switch (h) {
    case kAQJT:
      return d >= 3 ? 2 : 0;
    case kQJT:
    case 11:
      return std::min(d, 4);  // queen-jack-ten, king-jack-ten
    case kKQ:
    case kKQT:
      return d > 4 ? d - 2 : 2;
    case kKQJ:
      return d > 6 ? d - 4 : 2;
    case kKQJT:
      return 2;
    case kAQJ:
      return d >= 7 ? d - 4 : d >= 3 ? 2 : 0;
    case 28:
    case kAKQT:
      return d >= 7 ? d - 6 : 0;  // ace-king-queen(-ten)
    case 24:
    case 25:
    case kAKJ:
      return d >= 5 ? d - 4 : 0;  // ace-king, ace-king-ten, ace-king-jack
    case 30:
    case 31:
      return 0;
    default:
      return (t & kAce) ? (d >= 3 ? d - 2 : 0) : d;
  }
}

bool CrossingBlocked(const PlayView& v, Suit s, int from, int to) {
  if (from == 0 || to == 0) return true;
  const int top = HighestBit(from | to);
  const int highestBelow = HighestBit(v.unseen[s] & (top - 1));
  if (highestBelow > to) return true;
  return to < LowestBit(from);
}

void AnalyseSuit(const PlayView& v, const PlayKnowledge& k, const LayoutOdds& odds,
                 DeclarerPlan& plan, Suit s) {
  SuitAnalysis& a = plan.suits[s];
  const int keepPlan = a.planCode;
  a = SuitAnalysis{};
  a.planCode = keepPlan;
  const int m = v.mine[s], vis = v.visible[s];
  a.myLength = 2 * v.mineCount[s];
  a.otherLength = 2 * v.visibleCount[s];
  a.topHonours = (m | vis) & kTopFive;
  a.shortLength = std::min(a.myLength, a.otherLength);
  a.longLength = std::max(a.myLength, a.otherLength);
  a.unseenLength = 2 * v.unseenCount[s];
  a.longestDefender = LongestDefenderOf(v, k, odds, s);
  const int t = a.topHonours;
  a.honourLosers = HonourLosersOf(v, s, t, a.longestDefender, a.longLength);
  a.stopperValue = StopperValueOf(v, s, t, a.longLength);
  a.honourLosers = std::min(a.honourLosers, a.longestDefender);

  const int b = HonourTricksOf(t).sure;
  a.sureTrickBase = b;
  if (b == 0 || (b < a.longLength && b < a.unseenLength)) {
    a.sureTricks = b;
  } else {
    // Every card of the long hand wins from the top: no honour of ours can be lost.
    a.sureTricks = a.longLength;
    a.honourLosers = 0;
  }
  a.extra = ExtraTricksOf(v, odds, s, a);
  a.drivenTricks = DrivenTricksOf(IndexOf(t), a.longLength);

  const int L = std::max(a.longLength - a.longestDefender, 0);
  const int R = std::max(a.longLength - a.sureTricks - a.honourLosers, 0);
  a.longCardTricks = R <= a.extra + L ? (a.extra < R ? R - a.extra : 0) : L;
  a.totalTricks = std::min(R, L + a.extra);
  a.drivenTricks = std::min(a.drivenTricks, a.totalTricks);

  TopWinnersBeyondShort(v, plan, s, a);

  const Suit tr = v.trump;
  const int myTrumps = tr == kNotrump ? 0 : v.mineCount[tr];
  const int visibleTrumps = tr == kNotrump ? 0 : v.visibleCount[tr];
  const Direction fromVisible{vis,           m,        v.visibleCount[s], v.mineCount[s],
                              visibleTrumps, myTrumps, kVisibleWord};
  const Direction fromMine{m,        vis,           v.mineCount[s], v.visibleCount[s],
                           myTrumps, visibleTrumps, kMineWord};
  AnalyseDirection(v, k, plan, s, a, fromVisible, a.entryFromVisible, a.losersFromVisible);
  AnalyseDirection(v, k, plan, s, a, fromMine, a.entryFromMine, a.losersFromMine);

  CountRuffs(v, plan, s, a);
  a.losers = std::min(a.losersFromVisible, a.losersFromMine);
  SettleHonourLosers(v, s, a);

  if (a.totalTricks + a.sureTricks == a.longLength) {
    a.sureTricks += a.totalTricks;
    a.drivenTricks = a.longCardTricks = a.totalTricks = 0;
  }
  a.finesseFreeRest = a.totalTricks - a.drivenTricks - a.longCardTricks;
  a.canBeRun = CanBeRun(v, s, a);
}

void AnalyseAllSuits(const PlayView& v, const PlayKnowledge& k, const LayoutOdds& odds,
                     DeclarerPlan& plan) {
  plan.flags = {kFlagsAtStart, kFlagsAtStart};
  const bool suitContract = v.trump != kNotrump;
  if (suitContract) {
    if (v.mineCount[v.trump] > 0) plan.flags[kMineWord] |= kFlagHoldsTrumps;
    if (v.visibleCount[v.trump] > 0) plan.flags[kVisibleWord] |= kFlagHoldsTrumps;
    AnalyseSuit(v, k, odds, plan, v.trump);
  }
  for (Suit s = 0; s < 4; ++s) {
    if (!IsTrump(v, s)) AnalyseSuit(v, k, odds, plan, s);
  }

  int counted = 2 * v.trick;
  // The trumps count as tricks less those the defenders' trumps will take.
  if (suitContract) {
    const SuitAnalysis& trumps = plan.suits[v.trump];
    counted += std::max(trumps.longLength - trumps.losers, 0);
  }
  int losers = 0;
  for (Suit s = 0; s < 4; ++s) {
    if (IsTrump(v, s)) continue;
    const SuitAnalysis& a = plan.suits[s];
    if ((plan.flags[kVisibleWord] & kFlagEntryFound) || v.mineCount[s] > 0) {
      counted += a.sureTricks;
    }
    int suitLosers = a.honourLosers;
    if (suitContract && a.sureTricks == 0) {
      if (v.mineCount[v.trump] > 0) suitLosers = std::min(suitLosers, a.myLength);
      if (v.visibleCount[v.trump] > 0) suitLosers = std::min(suitLosers, a.otherLength);
    }
    losers += suitLosers;
  }
  plan.losers = losers;

  constexpr int kAllTricks = 26;
  if (counted < kAllTricks) {
    plan.needed = kAllTricks - 1 - counted;
    if (plan.needed == 0 || (suitContract && plan.needed + 1 < losers)) {
      plan.flags[kMineWord] |= kFlagTricksCounted;
    }
  } else {
    for (int& word : plan.flags) {
      word |= kFlagAllCounted;
      word &= ~kFlagCanLeadTrumps;
    }
    plan.flags[kMineWord] |= kFlagTricksCounted;
    plan.needed = 0;
  }
  if (!DefendersMayHoldTrumps(v) && v.declarerTricks < v.level + 6 &&
      counted / 2 - v.defenceTricks >= v.level + 6 && plan.needed < losers + 1) {
    plan.flags[kMineWord] |= kFlagTricksCounted;
  }
  for (Suit s = 0; s < 4; ++s) {
    if (k.wonUnderHigherCard[s]) plan.flags[kMineWord] &= ~kFlagTricksCounted;
  }
  const int trumpLosers = suitContract ? plan.suits[v.trump].honourLosers : 0;
  const int sum = losers + trumpLosers;
  plan.tricksShort = v.tricksShort + sum - sum / 2;
}

bool CrossruffPlan(const PlayView& v, DeclarerPlan& plan) {
  plan.pureCrossruff = false;
  if (v.trump == kNotrump) return false;
  const Suit tr = v.trump;
  const int myTrumps = v.mineCount[tr], visibleTrumps = v.visibleCount[tr];
  int ruffsMine = 0, ruffsVisible = 0, sideTricks = 0;
  for (Suit s = 0; s < 4; ++s) {
    if (s == tr) continue;
    const SuitAnalysis& a = plan.suits[s];
    if (a.stopperValue > 7) return false;
    int j = a.unseenLength - a.longestDefender;
    if (j == a.longestDefender && j > 2) j -= 2;
    const int difference = j - a.stopperValue;
    const int mc = v.mineCount[s], vc = v.visibleCount[s];
    int l = 0, m = 0;
    if (vc < mc && myTrumps > 0) {
      const int room = 2 * mc - a.stopperValue;
      l = std::min({2 * myTrumps, 2 * (mc - vc), room, difference});
      if (l < room && l < difference) return false;
    } else if (mc < vc && visibleTrumps > 0) {
      const int room = 2 * vc - a.stopperValue;
      m = std::min({2 * visibleTrumps, 2 * (vc - mc), room, difference});
      if (m < room && m < difference) return false;
    } else if (mc == vc && a.stopperValue < a.losersFromMine) {
      return false;
    }
    ruffsMine += std::max(l, 0);
    ruffsVisible += std::max(m, 0);
    sideTricks += std::max(std::min(j, a.stopperValue), 0);
  }
  ruffsMine = std::min(ruffsMine, 2 * myTrumps);
  ruffsVisible = std::min(ruffsVisible, 2 * visibleTrumps);
  const int leftover = std::max(2 * myTrumps - ruffsMine, 2 * visibleTrumps - ruffsVisible);
  const int tricksLeft = 13 - v.trick;
  if (ruffsMine <= 0 || ruffsVisible <= 0) return false;
  const int ruffs = ruffsMine + ruffsVisible;
  if (ruffs + leftover + sideTricks < 2 * tricksLeft) return false;
  plan.pureCrossruff = ruffs + leftover >= 2 * tricksLeft;
  return true;
}

}  // namespace vexor
