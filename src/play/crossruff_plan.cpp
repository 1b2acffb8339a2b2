// Declarer's crossruff plan: whether ruffs in both hands, with the side suits' sure tricks,
// take every trick still needed.

#include <algorithm>

#include "play/declarer.hpp"

namespace vexor {

// Adds up, in half-tricks, the ruffs each hand can take and the side suits' sure tricks, and
// compares the sum with the tricks left. The suit analyses in `plan` must be filled in first.
// Every refusal leaves `pureCrossruff` false.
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
      // Trumps or the length difference run out too early: one trump gives l = 2 against room 6
      // and difference 4.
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
  // Suits were capped one by one and may share trumps: with four trumps, 6 + 6 becomes 8.
  ruffsMine = std::min(ruffsMine, 2 * myTrumps);
  ruffsVisible = std::min(ruffsVisible, 2 * visibleTrumps);
  // Spare trumps in both hands fall together, so the larger remainder counts.
  const int leftover = std::max(2 * myTrumps - ruffsMine, 2 * visibleTrumps - ruffsVisible);
  const int tricksLeft = 13 - v.trick;
  if (ruffsMine <= 0 || ruffsVisible <= 0) return false;
  const int ruffs = ruffsMine + ruffsVisible;
  if (ruffs + leftover + sideTricks < 2 * tricksLeft) return false;
  // With 6 tricks left, 10 from trumps plus 2 from side suits succeeds, but not as a pure
  // crossruff.
  plan.pureCrossruff = ruffs + leftover >= 2 * tricksLeft;
  return true;
}

}  // namespace vexor
