// Declarer's exit when no rating of the lead gave a card: every suit re-rated by how safely it
// can be given up, and in notrump early on by what it does for the long suits.

#include <algorithm>

#include "play/declarer_lead_rules.hpp"

namespace vexor {

namespace {

// A trump lead keeps control unless the trumps are wanted for ruffs.
constexpr int kTrumpExitPriority = 19;
// Three trumps in the short hand: drawing a round leaves ruffing power and takes the
// defenders' trumps; prefer it to opening a new side suit.
constexpr int kShortThreeTrumpBonus = 750;
// Any side-suit exit ranks above a trump lead when it gives nothing away.
constexpr int kSideExitBase = 1000;
constexpr int kSideExitWeight = 6;
// In notrump the early tricks are for setting up long suits.
constexpr int kNotrumpDevelopBase = 10;
constexpr int kNotrumpDevelopTricks = 8;

// A side suit given up as an exit costs the stoppers held in it.
int ExitSafety(const SuitAnalysis& a) { return 8 - a.stopperValue; }

// How the trumps change an exit in a side suit: a suit dummy can ruff is a good exit (we ruff
// it back), one a defender may ruff while dummy cannot is a poor one (it gives a ruff).
int TrumpCorrection(const PlayView& v, const DeclarerPlan& plan, const LayoutOdds& odds, Suit s) {
  if (v.trump == kNotrump || s == v.trump) return 0;
  int correction = 0;
  if (v.visibleCount[s] == 0 && v.visibleCount[v.trump] > 0) correction += 4;
  if (RuffDanger(v, plan, odds, s)) correction -= 8;
  return correction;
}

// Each card the partnership holds in the suit beyond six is a long-card trick in the making, and
// so is every long-card trick the analysis already found.
int LengthBonus(const PlayView& v, const SuitAnalysis& a, Suit s) {
  return 2 * std::max(v.mineCount[s] + v.visibleCount[s] - 6, 0) + a.longCardTricks;
}

// The short hand's cards that stand above the long hand's second card: each must be cashed
// before the long hand can run the suit, and each costs an entry to the long hand.
int BlockageValue(const PlayView& v, Suit s) {
  const bool mineShort = v.mineCount[s] < v.visibleCount[s];
  const int shortHand = mineShort ? v.mine[s] : v.visible[s];
  const int longHand = mineShort ? v.visible[s] : v.mine[s];
  if (shortHand == 0 || longHand == 0 || v.mineCount[s] == v.visibleCount[s]) return 0;
  const int second = SecondHighest(longHand);
  return CountHolding(shortHand & ~((second << 1) - 1));
}

}  // namespace

void ChooseByControl(DeclarerContext& c) {
  PlayView& v = c.v;
  DeclarerPlan& plan = c.plan;
  int best = -1;
  Suit chosen = kNoSuit;
  for (Suit s = 0; s < 4; ++s) {
    SuitAnalysis& a = plan.suits[s];
    if (v.mineCount[s] == 0) continue;
    int priority = 0;
    const int mine = v.mine[s], visible = v.visible[s];
    a.candidateCard = LowestCard(mine);
    a.planCode = kPlanLow;
    if (IsTrump(v, s)) {
      priority = kTrumpExitPriority;
      if ((plan.flags[kMineWord] & kFlagNoSideRuff) == 0) priority = 1;
      if (v.mineCount[s] == 2 && v.visibleCount[s] == 0) priority = 1;
      if (std::min(v.mineCount[s], v.visibleCount[s]) == 3) priority += kShortThreeTrumpBonus;
    } else {
      priority =
          kSideExitBase + kSideExitWeight * ExitSafety(a) + TrumpCorrection(v, plan, c.odds, s);
      if (v.trump != kNotrump && visible == 0 && v.visibleCount[v.trump] > 0) {
        a.planCode = kPlanRuff;  // ruffed in dummy, a loser gone
      } else if ((visible & kTopThree) == kAceQueen || (visible & kTopFour) == kKingJack) {
        a.planCode = kPlanFinesse;
      }
    }
    if (v.trump == kNotrump && v.trick < kNotrumpDevelopTricks) {
      priority += kNotrumpDevelopBase + LengthBonus(v, a, s) - 2 * BlockageValue(v, s);
    }
    a.priority = priority;
    const bool longer =
        chosen != kNoSuit && v.trump == kNotrump &&
        v.mineCount[s] + v.visibleCount[s] > v.mineCount[chosen] + v.visibleCount[chosen];
    if (priority > best || (priority == best && longer)) {
      best = priority;
      chosen = s;
    }
  }
  if (chosen == kNoSuit) return;
  v.chosenSuit = chosen;
  v.chosenCard = plan.suits[chosen].candidateCard;
}

}  // namespace vexor
