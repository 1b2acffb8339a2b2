// Declarer's suit analysis: the partnership's suit counted from the leading hand and from the
// other, the crossruff plan.

#include <algorithm>

#include "play/declarer_analysis_parts.hpp"

namespace vexor {

namespace {

// The result is in half-cards, two for each card. With layout odds it is the expected length of
// the longer defender, rounded down: an even chance of 3-2 and 4-1 averages 3.5 cards and gives 7.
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
    // With no void known, the split is taken as even as possible unless a known length says more:
    // five cards out give 6, four give 5 cut to 4, and a known four-card holding among five out
    // gives 8.
    longest = 2 * std::max(k.knownLength[v.left][s], k.knownLength[v.right][s]);
    if (longest < u + 1) longest = u + 1;
    longest &= ~1;
    longest = std::min(longest, 2 * u);
  } else {
    // When one defender has shown out, the other must hold every card still out.
    longest = 2 * u;
  }
  // The defenders' cards already on the table in the suit led still count toward their length:
  // half a card for each one played.
  if (s == v.suitLed) longest += std::min(v.cardsInTrick, 2);
  return longest;
}

// Reads a.losers, so it has to run after both directions are analysed; those directions still
// worked with the earlier honour count.
void SettleHonourLosers(const PlayView& v, Suit s, SuitAnalysis& a) {
  const int t = a.topHonours;
  if (t & kAce) {
    a.honourLosers = 0;
  } else if (a.honourLosers & 4) {
    if (t >= kQueenJack && a.longLength >= 6 && a.losers >= 5) {
      a.honourLosers = 4;
    } else if (t >= kJackTen && a.longLength >= 8 && a.losers >= 7) {
      a.honourLosers = 6;
    }
    // Otherwise the honour count stands: a crashing king-queen loses its honours however few
    // cards the suit has, while the suit's losers never exceed its length.
  }
  const bool threeTwo = (v.mineCount[s] == 3 && v.visibleCount[s] == 2) ||
                        (v.mineCount[s] == 2 && v.visibleCount[s] == 3);
  const bool splitQueenJack = ((v.mine[s] & kQueen) && (v.visible[s] & kJack)) ||
                              ((v.visible[s] & kQueen) && (v.mine[s] & kJack));
  // Five cards split 3-2 with queen and jack in different hands lose to both ace and king, so this
  // sets two full tricks over whatever the tests above left.
  if ((t & kTopFour) == kQueenJack && threeTwo && splitQueenJack) a.honourLosers = 4;
}

bool CanBeRun(const PlayView& v, Suit s, const SuitAnalysis& a) {
  if (a.shortLength == 0 || a.finesseFreeRest != 0) return false;
  // Holdings are bit masks with no card in common, so the larger number has the higher top card:
  // the visible hand must hold a card above every unseen one.
  if (v.unseen[s] >= v.visible[s]) return false;
  if (!Has(a.topHonours, kAce | kKing)) return false;
  // When even the lowest card of v.mine beats all visible ones, the suit cannot be led across to
  // the visible hand.
  if (LowestBit(v.mine[s]) > v.visible[s]) return false;
  if (v.trump == kNotrump) return true;
  if (IsTrump(v, s)) return false;
  // While a trump is out, the cards missing must not all sit with one defender, or the other could
  // ruff at once: with five out, 8 passes and 10 fails.
  return a.longestDefender < 2 * v.unseenCount[s] - 1 || UnseenTrumps(v) == 0;
}

}  // namespace

// Also false in notrump, where UnseenTrumps is zero, so callers need no separate test for it.
bool DefendersMayHoldTrumps(const PlayView& v) { return UnseenTrumps(v) > 0; }

void AnalyseSuit(const PlayView& v, const PlayKnowledge& k, const LayoutOdds& odds,
                 DeclarerPlan& plan, Suit s) {
  SuitAnalysis& a = plan.suits[s];
  // The plan code is the one field that outlives the reset; everything else is rebuilt, including
  // sums such as trumpControlExtra that later steps add to.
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
  // Sure tricks that match the cards out exhaust the defenders: a base of 6 with three cards out
  // (6) lets a five-card long hand count all 10.
  if (b == 0 || (b < a.longLength && b < a.unseenLength)) {
    a.sureTricks = b;
  } else {
    // Every card of the long hand wins from the top: no honour of ours can be lost.
    a.sureTricks = a.longLength;
    a.honourLosers = 0;
  }
  a.extra = ExtraTricksOf(v, odds, s, a);
  a.drivenTricks = DrivenTricksOf(IndexOf(t), a.longLength);

  // L is the length beyond the longer defender, R what is left of the long hand after sure tricks
  // and honour losers. Extra tricks fill R first and long cards take the rest: length 10, longest
  // defender 6, sure 4, honour losers 2 and extra 1 give L = 4, R = 4, three long-card half-tricks
  // and a total of 4.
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

  // If every card of the long hand is accounted for, tricks to come become sure ones: length 8
  // with 6 sure and 2 to come turns into 8 sure. The parts are zeroed so that nothing is counted
  // twice.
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
    // Trumps go first because the side suits read the flag for leading trumps that this call may
    // set.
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
    // A hand with trumps can ruff once its cards in the suit are gone, so its length caps the
    // losers: honour losers of 4 opposite a singleton in a trump-holding hand drop to 2.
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
    // One less than the shortfall: 20 counted leaves needed at 5, and the test below then asks for
    // at least 7 losers at a suit contract.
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
  // Here counted / 2 less the defence's tricks is the total declarer can expect: 24 counted and 2
  // lost give 10, enough at level 4.
  if (!DefendersMayHoldTrumps(v) && v.declarerTricks < v.level + 6 &&
      counted / 2 - v.defenceTricks >= v.level + 6 && plan.needed < losers + 1) {
    plan.flags[kMineWord] |= kFlagTricksCounted;
  }
  // Must stay after the tests that set the bit, since a single such suit withdraws it.
  for (Suit s = 0; s < 4; ++s) {
    if (k.wonUnderHigherCard[s]) plan.flags[kMineWord] &= ~kFlagTricksCounted;
  }
  const int trumpLosers = suitContract ? plan.suits[v.trump].honourLosers : 0;
  // Side-suit and trump losers are joined, and the half-tricks are rounded up to whole tricks: 5
  // becomes 3.
  const int sum = losers + trumpLosers;
  plan.tricksShort = v.tricksShort + sum - sum / 2;
}

}  // namespace vexor
