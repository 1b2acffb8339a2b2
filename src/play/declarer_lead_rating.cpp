// Declarer's lead: the rating of one suit on the suit analysis. The first rule that applies
// gives the suit its priority and, where it can, the card; otherwise the lead handler of the
// suit's honours chooses it.

#include <algorithm>

#include "play/declarer_lead_rules.hpp"

namespace vexor {

namespace {

// A hand void in a side suit where the other hand holds a loser, with no more trumps than the
// other hand and than the longer defender: drawing trumps would take the trumps it needs to ruff
// that loser, so the ruff comes first.
bool RuffWaits(const PlayView& v, int longestDefender, const std::array<int, 4>& ruffer,
               const std::array<int, 4>& rufferCount, const std::array<int, 4>& other,
               const std::array<int, 4>& otherCount) {
  const Suit tr = v.trump;
  const int trumps = rufferCount[tr];
  if (trumps == 0 || trumps > otherCount[tr] || 2 * trumps > longestDefender) return false;
  for (Suit x = 0; x < 4; ++x) {
    const bool loserToRuff = HighestCard(other[x]) < HighestBit(v.unseen[x]);
    if (x != tr && ruffer[x] == 0 && otherCount[x] > 0 && loserToRuff) return true;
  }
  return false;
}

struct Rater {
  DeclarerContext& c;
  const PlayView& v;
  const PlayKnowledge& k;
  DeclarerPlan& plan;
  Suit s;
  SuitAnalysis& a;

  Rater(DeclarerContext& ctx, Suit suit)
      : c(ctx), v(ctx.v), k(ctx.k), plan(ctx.plan), s(suit), a(ctx.plan.suits[suit]) {}

  int mineWord() const { return plan.flags[kMineWord]; }
  int visibleWord() const { return plan.flags[kVisibleWord]; }
  bool anyRuffsInVisible() const {
    for (const SuitAnalysis& x : plan.suits) {
      if (x.ruffsInVisible > 0) return true;
    }
    return false;
  }
  int shorterDefender() const { return a.unseenLength - a.longestDefender; }

  int cash() {
    a.candidateCard = HighestCard(v.mine[s]);
    a.planCode = CashCode(v, s, a.candidateCard);
    return 0;
  }
  void low(int code) {
    a.candidateCard = LowestCard(v.mine[s]);
    a.planCode = code;
  }

  int noUnseenTrumpRule() {
    plan.flags[kMineWord] &= ~kFlagCanLeadTrumps;
    plan.flags[kVisibleWord] &= ~kFlagCanLeadTrumps;
    if (anyRuffsInVisible()) return 1;
    if (plan.needed != 1 && TrumpsGuardAVoid()) {
      a.rule = "trumps guard a void";
      a.candidateCard = 0;  // led only when nothing else can be
      return 0;
    }
    return plan.needed == 1 ? 31 : 1;
  }

  // With no trump out, the leading hand's trumps are its stops in a suit it is void in and the
  // defence still holds; led, each also pulls a trump of the other hand for the one trick.
  bool TrumpsGuardAVoid() const {
    for (Suit x = 0; x < 4; ++x) {
      if (x != v.trump && v.mineCount[x] == 0 && v.unseenCount[x] > 0) return true;
    }
    return false;
  }

  // The load the side suits put on the short trump hand: its ruffs and its losers to cover.
  int trumpLoad(bool& ruffPending) const;
  int trumpRule();
  bool lateTrumpCombination(Suit x) const;
  bool OnlyEntryToLongSuit() const;
  int rate();
};

// Cards of this hand above every card the defence still holds in suit x.
int MasterCount(const PlayView& v, Suit x) {
  int n = 0;
  for (int bit = kAce; bit != 0 && bit > HighestBit(v.unseen[x]); bit >>= 1) {
    if (v.mine[x] & bit) ++n;
  }
  return n;
}

// With no trump out, this hand's one winner is its way back to a long suit that still has a
// trick to lose and that the other hand cannot win: cashed now, the long suit is set up with no
// entry left to run it. The long suit is led first and the winner kept. When the other hand
// wins the suit, a lead toward it keeps the winner anyway.
bool Rater::OnlyEntryToLongSuit() const {
  if (DefendersMayHoldTrumps(v) || MasterCount(v, s) != 1) return false;
  if (HighestCard(v.visible[s]) > HighestBit(v.unseen[s])) return false;
  bool longSuit = false;
  for (Suit x = 0; x < 4; ++x) {
    if (x == s) continue;
    const int longestDefender = plan.suits[x].longestDefender;
    const bool toSetUp = v.mineCount[x] >= 4 && v.mineCount[x] > longestDefender &&
                         HighestCard(v.visible[x]) < HighestBit(v.unseen[x]) &&
                         MasterCount(v, x) < longestDefender;
    if (toSetUp) {
      longSuit = true;
    } else if (MasterCount(v, x) > 0) {
      return false;
    }
  }
  return longSuit;
}

int Rater::trumpLoad(bool& ruffPending) const {
  const Suit tr = v.trump;
  int loadMine = 0, loadVisible = 0;
  ruffPending = false;
  for (Suit x = 0; x < 4; ++x) {
    if (x == tr) continue;
    const SuitAnalysis& b = plan.suits[x];
    const int sure = b.sureTricks;
    if (b.ruffsInMine > 0) loadMine += std::max(b.ruffsInMine + 2 * v.mineCount[x] - sure, 0);
    if (b.ruffsInVisible > 0) {
      loadVisible += std::max(b.ruffsInVisible + 2 * v.visibleCount[x] - sure, 0);
      if (v.visibleCount[x] == 0 && b.unseenLength - b.longestDefender >= 4) ruffPending = true;
    }
  }
  const int trumpLosers = plan.suits[tr].losers;
  if (v.mineCount[tr] == v.visibleCount[tr]) return std::min(loadMine, loadVisible) + trumpLosers;
  return (v.mineCount[tr] < v.visibleCount[tr] ? loadMine : loadVisible) + trumpLosers;
}

int Rater::trumpRule() {
  a.rule = "trumps: none out or one without the ace";
  const Suit tr = v.trump;
  const int unseenTrumps = v.unseenCount[tr];
  if (unseenTrumps == 0) return noUnseenTrumpRule();
  if (unseenTrumps == 1 && (a.topHonours & kAce) == 0) {
    bool sideProblem = false;
    for (Suit x = 0; x < 4; ++x) {
      if (x == tr || v.mineCount[x] + v.visibleCount[x] == 0) continue;
      const SuitAnalysis& b = plan.suits[x];
      if (b.ruffsInMine + b.ruffsInVisible > 0 || b.sureTricks == 0) sideProblem = true;
    }
    if (plan.needed == 0 && !sideProblem && a.longLength > 3) return 48;
    return noUnseenTrumpRule();
  }
  const bool visibleWeak =
      v.visible[tr] < kKing || v.visibleCount[tr] < v.mineCount[tr] || v.visible[tr] == kKing;
  a.rule = "trumps: ace-queen over";
  if ((v.unseen[tr] >= kAceQueen && k.shownOut[v.left][tr]) ||
      (k.shownOut[v.right][tr] && visibleWeak)) {
    return noUnseenTrumpRule();
  }
  // Trumps can be drawn only from a hand longer in them than either defender; otherwise each
  // round gives the defence the lead and takes two of ours for one of theirs.
  a.rule = "trumps: a defender as long";
  if (a.longLength <= a.longestDefender) return 1;
  plan.flags[kVisibleWord] |= kFlagTricksCounted;
  a.rule = "trumps: a ruff waits";
  if (RuffWaits(v, a.longestDefender, v.visible, v.visibleCount, v.mine, v.mineCount) ||
      RuffWaits(v, a.longestDefender, v.mine, v.mineCount, v.visible, v.visibleCount)) {
    return 1;
  }
  a.rule = "drawing trumps";
  bool ruffPending = false;
  const int load = trumpLoad(ruffPending);
  if (load < a.shortLength && !ruffPending) return 112;
  return a.shortLength - 2 <= a.longestDefender ? 64 : 112;
}

// Combinations in which declarer, with one low trump left, should lead toward dummy's honours
// while the lead is still in hand.
bool Rater::lateTrumpCombination(Suit x) const {
  const int mine = v.mine[x], visible = v.visible[x];
  const int honours = (mine | visible) & kTopFive;
  const int unseen = v.unseenCount[x];
  if ((visible & kKing) && honours < kKingQueen && v.visibleCount[x] >= 2) return true;
  if ((visible & kAceKingJack) && honours < kAceKingQueen && unseen > 4) return true;
  if ((visible & kAce) && Has(mine, kQueenJack) && unseen > 2 && v.visibleCount[x] >= 2 &&
      honours < kAceKing) {
    return true;
  }
  if (Has(visible, kAceJack) && (mine & kQueen) && unseen > 2 && honours < kAceKing) return true;
  return Has(visible, kAceQueen) && unseen > 2 && honours < kAceKing;
}

int Rater::rate() {
  a.candidateCard = kHandlerChooses;
  a.planCode = kPlanNone;
  if (v.mineCount[s] == 0) {
    a.candidateCard = 0;
    return 0;
  }
  const bool suitContract = v.trump != kNotrump;
  const Suit tr = v.trump;
  if (suitContract && s == tr) {
    if (TrumpLeadSpendsARuff(v)) {
      a.rule = "trump lead spends a ruff";
      a.candidateCard = 0;  // led only when nothing else can be
      return 0;
    }
    return trumpRule();
  }

  const int beyondShort = a.topWinnersBeyondShort, driveOut = a.needsHonourDrivenOut;
  const int mine = v.mine[s], visible = v.visible[s];
  a.rule = "one low trump left, toward dummy";
  // 6: one low trump left in hand, and a combination to lead toward in dummy.
  if (suitContract && (mineWord() & kFlagTricksCounted) == 0 && v.mineCount[tr] == 1 &&
      v.mine[tr] < HighestBit(v.unseen[tr]) && v.unseen[tr] != kAce && !k.wonUnderHigherCard[tr] &&
      lateTrumpCombination(s)) {
    bool aceOppositeVoid = false;
    for (Suit x = 0; x < 4; ++x) {
      if (x != s && x != tr && (v.mine[x] & kAce) && v.visibleCount[x] == 0) aceOppositeVoid = true;
    }
    if (EntriesFromVisibleElsewhere(v, plan, s) < 2 && !aceOppositeVoid &&
        !lateTrumpCombination(tr)) {
      return 72;
    }
  }
  a.rule = "singleton toward dummy's king";
  // 7: a singleton toward dummy's king.
  if (v.mineCount[s] == 1 && mine != kAce && v.visibleCount[s] >= 2 && (visible & kKing) &&
      !(visible & kAce) && (visibleWord() & kFlagCanLeadTrumps) && anyRuffsInVisible() &&
      EntriesFromVisibleElsewhere(v, plan, s) < 3) {
    return 104;
  }
  const bool shortHandIsMine = v.mineCount[s] <= v.visibleCount[s];
  const int shortHandTrumps =
      suitContract ? (shortHandIsMine ? v.mineCount[tr] : v.visibleCount[tr]) : 0;
  const bool lengthRoom = a.shortLength + 2 <= shorterDefender();
  a.rule = "long hand's winners, trumps ace alone";
  // 8: the top winners of the long hand, while the defenders' trumps are the ace alone.
  if (beyondShort > 0 && suitContract && shortHandTrumps > 0) {
    const bool onlyAce = v.unseenCount[tr] == 1 && v.unseen[tr] == kAce;
    if (onlyAce) return (15 - driveOut) * 10;
    if ((v.unseen[tr] & kAce) && lengthRoom) {
      const int topTrumps = 2 * TopRunCards(v.unseen[tr]);
      const auto& shortHand = shortHandIsMine ? v.mineCount : v.visibleCount;
      const auto& longHand = shortHandIsMine ? v.visibleCount : v.mineCount;
      for (Suit x = 0; x < 4; ++x) {
        if (x == s || x == tr) continue;
        const SuitAnalysis& b = plan.suits[x];
        if (b.shortLength > 0 && b.sureTricks < topTrumps + driveOut &&
            2 * shortHand[x] > 2 * longHand[x] + beyondShort) {
          return (15 - driveOut) * 10;
        }
      }
    }
  }
  a.rule = "master singleton first";
  // 9: cash the master singleton before crossing to the long hand.
  if (beyondShort > 0 && suitContract && v.mineCount[s] == 1 && mine == kAce &&
      v.visibleCount[s] >= 2 && LowestCard(visible) < LowestCard(v.unseen[s]) &&
      v.visibleCount[tr] <= v.mineCount[tr] && lengthRoom) {
    bool otherEntry = false;
    for (Suit x = 0; x < 4; ++x) {
      const SuitAnalysis& b = plan.suits[x];
      if (x != s && x != tr && b.entryFromMine > 1 && b.ruffsInMine + b.ruffsInVisible == 0) {
        otherEntry = true;
      }
    }
    if (!otherEntry) {
      cash();
      return 150;
    }
  }
  a.rule = "long hand without other entry";
  // 10: visible is the short hand and the long hand has no other way in.
  if (beyondShort > 0 && suitContract && !shortHandIsMine && lengthRoom &&
      EntriesFromVisibleElsewhere(v, plan, s) < 2) {
    return 150;
  }
  a.rule = "top winners while trumps out";
  // 11: top winners while trumps are out.
  if (beyondShort > 0 && DefendersMayHoldTrumps(v)) {
    if (v.unseenCount[tr] == 1 && v.unseen[tr] == kKing) return (10 - driveOut) * 4;
    if (driveOut == 0) {
      if ((mineWord() & kFlagNoSideEntry) && (mineWord() & kFlagCanLeadTrumps)) {
        return mine > visible ? 112 : 104;
      }
      if ((mineWord() & kFlagNoSideRuff) && (mineWord() & kFlagCanLeadTrumps)) return 96;
    }
    const auto& shortHand = shortHandIsMine ? v.mineCount : v.visibleCount;
    const auto& longHand = shortHandIsMine ? v.visibleCount : v.mineCount;
    for (Suit x = 0; x < 4; ++x) {
      if (x == s || x == tr) continue;
      const SuitAnalysis& b = plan.suits[x];
      if (b.sureTricks == 0 && b.totalTricks == 0 && b.shortLength > 0 &&
          2 * (shortHand[x] - longHand[x]) >= beyondShort) {
        return (10 - driveOut) * 4;
      }
    }
  }
  a.rule = "finesse from hand";
  // 12: a finesse to take from hand while the trumps can be led.
  if ((mineWord() & kFlagNoSideEntry) && (mineWord() & kFlagCanLeadTrumps) &&
      BetterLedFromMine(v, k, plan, s) &&
      (((a.topHonours & kAce) && v.unseenCount[s] > 3) ||
       ((a.topHonours & kKing) && v.unseenCount[s] > 5))) {
    if (!suitContract || !BetterLedFromMine(v, k, plan, tr)) return 80;
  }
  a.rule = "cash what dummy cannot follow";
  // 13: cash what dummy cannot follow to.
  bool anyNeedsEntry = false;
  for (const SuitAnalysis& b : plan.suits)
    anyNeedsEntry = anyNeedsEntry || b.topWinnersBeyondShort > 0;
  if (v.visibleCount[s] == 0 && a.sureTricks > 0 &&
      (a.longestDefender <= a.sureTricks + 2 || DefendersMayHoldTrumps(v)) &&
      (mineWord() & kFlagEntryFound) == 0 && !anyNeedsEntry) {
    cash();
    return 104;
  }
  a.rule = "ruffs in dummy";
  // 14: ruffs in dummy.
  if (a.ruffsInVisible > 0 && (visibleWord() & kFlagCanLeadTrumps)) {
    if (v.visibleCount[s] == 0) {
      low(kPlanRuff);
      return 80 + a.unseenLength / 2;
    }
    if (v.visibleCount[s] == 1) return 95;
    if (v.visibleCount[s] == 2) return a.sureTricks > 1 ? 95 : 72;
  }
  a.rule = "ruffs in hand";
  // 15: ruffs in hand.
  if (a.ruffsInMine > 0 && (mineWord() & kFlagCanLeadTrumps)) {
    if (BetterLedFromMine(v, k, plan, s)) return 80;
    if (v.mineCount[s] <= 1 &&
        ((visibleWord() & kFlagNoSideEntry) == 0 || (suitContract && v.mineCount[tr] > 3))) {
      return 80;
    }
  }
  a.rule = "dummy void";
  // 16: dummy void.
  if (v.visibleCount[s] == 0) {
    if (a.sureTricks > 0 && a.losers == 0) {
      cash();
      return 56;
    }
    if ((mineWord() & kFlagEntryFound) == 0) a.totalTricks = 0;
    if (a.sureTricks == 0 && (visibleWord() & kFlagHoldsTrumps) == 0) return 16;
  }
  a.rule = "entry kept for the long suit";
  if (OnlyEntryToLongSuit()) return 8;
  a.rule = "unequal lengths";
  // 17: unequal lengths with the tricks to take.
  if (v.mineCount[s] != v.visibleCount[s] && v.visibleCount[s] > 0 && a.losers <= a.sureTricks) {
    const bool splitAkq = a.topHonours == kAceKingQueen &&
                          (((mine & kTopThree) == kAceQueen && (visible & kTopThree) == kKing) ||
                           ((visible & kTopThree) == kAceQueen && (mine & kTopThree) == kKing));
    if (!splitAkq) return 48;
  }
  a.rule = "no sure tricks";
  if (a.sureTricks == 0) return 16;  // 18
  a.rule = "tricks counted, cash";
  if (mineWord() & kFlagTricksCounted) {  // 19
    cash();
    return ((mineWord() & kFlagEntryFound) == 0 && (a.topHonours & kAce) == 0) ? 24 : 32;
  }
  a.rule = "won under a higher card";
  if (k.wonUnderHigherCard[s] && a.shortLength > 1 && a.longLength > 3) {  // 20
    return k.wonUnderHigherCardLeader[s] == v.current ? 64 : 40;
  }
  a.rule = "otherwise";
  return plan.needed == 1 ? 32 : 16;  // 21
}

}  // namespace

int RateDeclarerLeadSuit(DeclarerContext& c, Suit s) {
  Rater r(c, s);
  const int priority = r.rate();
  c.plan.suits[s].priority = priority;
  return priority;
}

}  // namespace vexor
