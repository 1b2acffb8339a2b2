// Declarer's suit analysis: the suit as a way from one hand into the other (its entry value),
// the ruffs it offers the shorter hand, and the long hand's winners that need an entry.

#include <algorithm>

#include "play/declarer_analysis_parts.hpp"

namespace vexor {

namespace {

// A side suit in which `hand` holds a card above every unseen one: a sure way in.
bool HasSideEntry(const PlayView& v, const std::array<int, 4>& hand, Suit except) {
  for (Suit t = 0; t < 4; ++t) {
    if (t == except || IsTrump(v, t) || hand[t] == 0) continue;
    if (HighestBit(hand[t]) > HighestBit(v.unseen[t])) return true;
  }
  return false;
}

// Counts two half-tricks for each card in an unbroken sequence downward from the given rank, and
// zero if that rank is missing: ace, king, queen and ten give 6 from the ace and 4 from the king.
int RunFrom(int holding, int from) {
  int n = 0;
  for (int bit = from; bit != 0 && (holding & bit) != 0; bit >>= 1) n += 2;
  return n;
}

// The value of suit s as a way from the leading hand into the other one, judged by the other
// hand's honours: each sure entry is worth two half-tricks, a doubtful one one.
int EntryByHonours(int other, int otherCount, int t) {
  // The cases match the other hand's top four exactly, while t tells whether a missing honour lies
  // in the leading hand. King-jack, for example, starts at 1 and reaches 3 when the partnership
  // also has ace and queen.
  const int h = other & kTopFour;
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
  // Holdings without a case of their own end here, such as ace-jack (2) or a bare queen (1).
  return (other & kAce) ? 2 : 1;
}

int EntryValue(const PlayView& v, Suit s, const SuitAnalysis& a, const Direction& dir) {
  if (a.shortLength == 0) return 0;
  const bool trumpsAllDrawn = IsTrump(v, s) && UnseenTrumps(v) == 0;
  const bool blocked =
      dir.leadCount == 0 || dir.otherCount == 0 || CrossingBlocked(v, s, dir.lead, dir.other);
  int value = 0;
  const int t = a.topHonours;
  if (a.shortLength == 2) {
    // Opposite a singleton the suit gives one entry at most; with every trump drawn, the trump
    // suit counts even when the crossing is blocked.
    value = a.honourLosers <= 1 && (!blocked || trumpsAllDrawn) ? 2 : 0;
  } else if (a.honourLosers & 4) {
    value = 0;
  } else if (dir.leadCount >= 2 && dir.otherCount >= 2 && (dir.lead & kTopThree) == kAce &&
             (dir.other & kTopThree) == kQueen && v.unseen[s] == kKing) {
    // The king is the only card out, so the ace drops it and the queen becomes an entry. This case
    // and the next must precede the blocked test, which the king above the queen would trip.
    value = 2;
  } else if (dir.leadCount >= 3 && dir.otherCount >= 2 && (dir.lead & kTopThree) == kAce &&
             (dir.other & kTopThree) == kQueen) {
    // Here the king has company and may survive the ace, so the queen is only a doubtful entry.
    value = 1;
  } else if (blocked) {
    value = 0;
  } else if (t <= kKingJackTen) {
    value = 1;
  } else {
    value = EntryByHonours(dir.other, dir.otherCount, t);
  }
  value = std::min(value, a.shortLength);
  // A trump suit that still has an honour to lose is not counted as a way across.
  if (IsTrump(v, s) && HonourLoss(t, a.longestDefender) > 0) value = 0;
  return value;
}

// Whether the long trump hand alone can draw the defenders' trumps, leaving the short hand's
// trumps free for ruffing.
bool TrumpsToSpare(const PlayView& v, const PlayKnowledge& k, int otherTrumps) {
  const Suit tr = v.trump;
  // Lengths here are in cards, not half-tricks. Five trumps out are taken as 3-2, so three are
  // enough to draw them; a defender known to hold four raises that to four.
  const int longestOut = std::max(
      {k.knownLength[v.left][tr], k.knownLength[v.right][tr], (v.unseenCount[tr] + 1) / 2});
  return otherTrumps >= longestOut;
}

}  // namespace

// True when a lead from one hand cannot be won in the other. If the receiving hand has the highest
// card of the two, the crossing is open.
bool CrossingBlocked(const PlayView& v, Suit s, int from, int to) {
  if (from == 0 || to == 0) return true;
  const int top = HighestBit(from | to);
  // Looks for an unseen card between our best card and the receiving hand's best: ace opposite
  // queen with the king out is blocked.
  const int highestBelow = HighestBit(v.unseen[s] & (top - 1));
  if (highestBelow > to) return true;
  // Blocked too when every card of the leading hand outranks all of the receiving one, as with
  // ace-king opposite queen-low.
  return to < LowestBit(from);
}

void TopWinnersBeyondShort(const PlayView& v, const DeclarerPlan& plan, Suit s, SuitAnalysis& a) {
  const int ours = v.mine[s] | v.visible[s];
  const bool onlyAceOfTrumpsOut =
      v.trump != kNotrump && v.unseenCount[v.trump] == 1 && v.unseen[v.trump] == kAce;
  const bool longCap = !DefendersMayHoldTrumps(v) || onlyAceOfTrumpsOut;
  // With trumps out, winners count only as long as the shorter defender follows, since later ones
  // may be ruffed: five out with a longest defender of 6 gives a cap of 4 instead of 6.
  const int cap = longCap ? a.longestDefender : a.unseenLength - a.longestDefender;
  // Subtracts the rounds in which the short hand can still follow: a run of 8 capped at 6 opposite
  // a singleton (2) leaves 4.
  const auto beyond = [&](int from) {
    int count = std::min(RunFrom(ours, from), a.longLength);
    count = std::min(count, cap);
    return std::max(count - a.shortLength, 0);
  };
  a.topWinnersBeyondShort = beyond(kAce);
  a.needsHonourDrivenOut = 0;
  const int t = a.topHonours;
  // The second attempt is for suits headed by king-queen without the ace, with at most two cards
  // in the short hand and enough tricks left to use the winners.
  if (a.topWinnersBeyondShort != 0 || t < kKingQueen || t >= kAce || a.shortLength > 4 ||
      v.trick >= 11) {
    return;
  }
  const int fromKing = beyond(kKing);
  if (fromKing == 0) return;
  // The plan words hold only what has been analysed so far, so in a full pass an entry found in a
  // later suit does not count here.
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
      // Only the hand with no more trumps than the other gets this flag, and only when no trump
      // honour is to be lost.
      if (dir.leadCount > 0 && dir.leadCount <= dir.otherCount &&
          HonourLoss(a.topHonours, a.longestDefender) == 0) {
        word |= kFlagCanLeadTrumps;
      }
    } else if (dir.leadTrumps > 0) {
      // After its own cards are gone the leading hand can ruff, so it loses no more rounds than it
      // has cards.
      u = std::min(u, 2 * dir.leadCount);
      if (dir.leadCount < dir.otherCount) {
        // Ruffs are limited by trumps and by the difference in length: a singleton opposite four
        // cards with two trumps gives min(4, 6) = 4, or 2 after an over-ruff.
        int ruffs = std::min(2 * dir.leadTrumps, 2 * (dir.otherCount - dir.leadCount));
        // A defender holding a trump above the ruffing hand's best may over-ruff once.
        const int ourTop = HighestBit(dir.word == kMineWord ? v.mine[v.trump] : v.visible[v.trump]);
        if (HighestBit(v.unseen[v.trump]) > ourTop) ruffs = std::max(ruffs - 2, 0);
        if (ruffs > 0) {
          entry += ruffs;
          a.trumpControlExtra += ruffs;
          word |= kFlagEntryFound;
          // The flag comes from the trump suit's own analysis, which therefore has to be done
          // before any side suit.
          const bool drawable = (word & kFlagCanLeadTrumps) || TrumpsToSpare(v, k, dir.otherTrumps);
          if (ruffs > 2 && dir.leadCount <= 2 && drawable) {
            word |= kFlagBigEntry;
            word &= ~(kFlagNoSideEntry | kFlagNoSideRuff);
          }
        }
      }
    }
  }
  // Extra tricks reduce the losers, but not below the honour losers, and the total stays within
  // base: u = 6, sure 2, extra 1 and honour losers 2 give base 4 and 3 losers. A singleton in a
  // hand with trumps has u = 2, so base and losers are 0.
  const int base = std::max(u - a.sureTricks, 0);
  int losers = std::max(base - a.extra, 0);
  losers = std::max(losers, a.honourLosers);
  losers = std::min(losers, base);
  // No suit loses more tricks than the long hand has cards beyond its sure winners.
  losers = std::min(losers, std::max(a.longLength - a.sureTricks, 0));
  // Only the king is missing and can be finessed, so with four or more cards in the long hand the
  // risk is put at half a trick.
  if (IndexOf(a.topHonours) == kAQJT && a.longLength > 7 && losers > 0) losers = 1;
  losersOut = losers;
}

void CountRuffs(const PlayView& v, const DeclarerPlan& plan, Suit s, SuitAnalysis& a) {
  // Cleared before the early return, so both counts read zero in notrump and for the trump suit.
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

}  // namespace vexor
