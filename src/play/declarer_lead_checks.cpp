// The checks the declarer's lead rules share: which hand a suit is better led from, whether a
// side suit may be ruffed, what the other suits give as entries, and a trump lead that only
// spends a ruff.

#include "play/declarer_lead_rules.hpp"

namespace vexor {

namespace {

// Whether the suit's tenace sits in `tenace` so that the lead should come from `leader`.
// `second` is the defender who plays after the leader; `leaderSeat` the leading hand's seat.
bool FinessePosition(const PlayView& v, const PlayKnowledge& k, const SuitAnalysis& a, Suit s,
                     int tenace, int tenaceCount, int leader, int leaderCount, Seat second,
                     Seat tenaceSeat) {
  if (leaderCount == 0 || a.longestDefender <= 2) return false;
  const int t = a.topHonours;
  const int u = v.unseenCount[s];
  const int beyond = u - a.longestDefender / 2;
  if (k.shownOut[second][s] && (beyond == 1 || beyond == 2)) {
    const bool aceQueen = (tenace & kTopThree) == kAceQueen && (leader & kKing) == 0;
    const bool aceKingJack = Has(tenace, kAceKingJack) && (leader & kQueen) == 0;
    if (aceQueen || aceKingJack) return true;
  }
  if (k.wonUnderHigherCard[s] && (tenace & kAce)) {
    return k.wonUnderHigherCardLeader[s] != tenaceSeat;
  }
  const bool kingQueenJack = t >= kKingQueenJack && t < kAce;
  const bool queenJackTen = t >= kQueenJackTen && t < kKing;
  if (t >= kAceKing || kingQueenJack || queenJackTen) return false;
  if (t >= kQueenJack && t < kKing) return leader < kJack && a.longestDefender > 4;
  if (t >= kQueen && t < kQueenJack) return leader < kJack;
  if (t >= kKing && t < kKingQueenJack) {
    const bool kingQueen = t >= kKingQueen;
    return leader < kQueen && tenaceCount >= 2 && (!kingQueen || a.longestDefender > 4);
  }
  if (t >= kAceQueenJack) {
    return a.shortLength > 2 && a.longestDefender > 3 && (tenace & kAce) != 0;
  }
  if (t >= kAceQueen) {
    return leaderCount >= 3 && tenaceCount == 2 && a.longestDefender > 3 && (tenace & kQueen) != 0;
  }
  return false;
}

}  // namespace

bool BetterLedFromVisible(const PlayView& v, const PlayKnowledge& k, const DeclarerPlan& plan,
                          Suit s) {
  return FinessePosition(v, k, plan.suits[s], s, v.mine[s], v.mineCount[s], v.visible[s],
                         v.visibleCount[s], v.left, v.current);
}

bool BetterLedFromMine(const PlayView& v, const PlayKnowledge& k, const DeclarerPlan& plan,
                       Suit s) {
  return FinessePosition(v, k, plan.suits[s], s, v.visible[s], v.visibleCount[s], v.mine[s],
                         v.mineCount[s], v.right, v.partner);
}

bool RuffDanger(const PlayView& v, const DeclarerPlan& plan, const LayoutOdds& odds, Suit s) {
  if (v.trump == kNotrump) return false;
  const Suit tr = v.trump;
  if (v.visibleCount[s] == 0 && v.visibleCount[tr] > 0 &&
      HighestBit(v.unseen[tr]) < LowestBit(v.visible[tr])) {
    return false;
  }
  if (!DefendersMayHoldTrumps(v) || !SideSuit(v, s)) return false;
  if ((plan.flags[kVisibleWord] & kFlagTricksCounted) == 0) return false;
  const SuitAnalysis& a = plan.suits[s];
  if (odds.built) {
    return odds.leftHoldsNone(s) + odds.leftHoldsAll(s, v.unseenCount[s]) > 0.5;
  }
  return a.unseenLength < a.longestDefender + 2;
}

int EntriesFromVisibleElsewhere(const PlayView& v, const DeclarerPlan& plan, Suit s) {
  int total = 0;
  for (Suit t = 0; t < 4; ++t) {
    if (t != s && !IsTrump(v, t)) total += plan.suits[t].entryFromVisible;
  }
  return total;
}
int EntriesFromMineElsewhere(const PlayView& v, const DeclarerPlan& plan, Suit s) {
  int total = 0;
  for (Suit t = 0; t < 4; ++t) {
    if (t != s && !IsTrump(v, t)) total += plan.suits[t].entryFromMine;
  }
  return total;
}

// With no trump left among the defenders, a trump lead draws only our own: two of our trumps
// fall on one trick when the other hand could still ruff a side suit the leading hand holds, or
// when the leading hand could ruff one the other holds and the lead cannot cross to the other
// hand as an entry.
bool TrumpLeadSpendsARuff(const PlayView& v) {
  const Suit t = v.trump;
  if (t == kNotrump || v.unseenCount[t] > 0 || v.visibleCount[t] == 0) return false;
  const bool crosses = HighestCard(v.visible[t]) > LowestCard(v.mine[t]);
  for (Suit x = 0; x < 4; ++x) {
    if (x == t) continue;
    if (v.visibleCount[x] == 0 && v.mineCount[x] > 0) return true;
    if (v.mineCount[x] == 0 && v.visibleCount[x] > 0 && !crosses) return true;
  }
  return false;
}

}  // namespace vexor
