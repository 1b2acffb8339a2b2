// Declarer's lead: every suit is rated on the suit analysis, the card comes from the rating or
// from the lead handler of the partnership's top honours in the suit, and the handler leaves
// a plan code for the partnership's hand that plays third.

#include <algorithm>

#include "play/declarer.hpp"
#include "play/relative.hpp"

namespace vexor {

namespace {

constexpr bool Has(int holding, int cards) { return (holding & cards) == cards; }
int TrumpOf(const PlayView& v) { return v.trump; }
bool SideSuit(const PlayView& v, Suit s) { return v.trump != kNotrump && s != v.trump; }

// A top card led tells the partner to play low only when it is sure to win; a top card that
// a defender can still beat is a plain lead.
int CashCode(const PlayView& v, Suit s, int card) {
  return card > HighestBit(v.unseen[s]) ? kPlanCash : kPlanLow;
}

// ---------------------------------------------------------------------------------------------
// Tests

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
    const bool aceQueen = (tenace & 0x1C00) == (kAce | kQueen) && (leader & kKing) == 0;
    const bool aceKingJack = Has(tenace, kAce | kKing | kJack) && (leader & kQueen) == 0;
    if (aceQueen || aceKingJack) return true;
  }
  if (k.wonUnderHigherCard[s] && (tenace & kAce)) {
    return k.wonUnderHigherCardLeader[s] != tenaceSeat;
  }
  if (t >= 0x1800 || (t >= 0xE00 && t <= 0xFFF) || (t >= 0x700 && t <= 0x7FF)) return false;
  if (t >= 0x600 && t < 0x800) return leader < kJack && a.longestDefender > 4;
  if (t >= 0x400 && t < 0x600) return leader < kJack;
  if (t >= 0x800 && t < 0xE00) {
    const bool kingQueen = t >= 0xC00;
    return leader < kQueen && tenaceCount >= 2 && (!kingQueen || a.longestDefender > 4);
  }
  if (t >= 0x1600) {
    return a.shortLength > 2 && a.longestDefender > 3 && (tenace & kAce) != 0;
  }
  if (t >= 0x1400) {
    return leaderCount >= 3 && tenaceCount == 2 && a.longestDefender > 3 && (tenace & kQueen) != 0;
  }
  return false;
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

// This hand is the longer one and the other holds a card above every card still out: leading
// from the top here would leave that winner to block the suit.
bool ShortHandWinsFirst(const PlayView& v, Suit s) {
  const int shortHand = v.visible[s];
  return v.visibleCount[s] > 0 && v.mineCount[s] > v.visibleCount[s] &&
         HighestCard(shortHand) > HighestBit(v.unseen[s]);
}

// Cards of the combined top sequence from the ace.
int TopRunCards(int holding) {
  int n = 0;
  for (int bit = kAce; bit != 0 && (holding & bit) != 0; bit >>= 1) ++n;
  return n;
}

// ---------------------------------------------------------------------------------------------
// Lead handlers

struct Handler {
  DeclarerContext& c;
  Suit s;
  SuitAnalysis& a;
  int M, V, m;

  Handler(DeclarerContext& ctx, Suit suit)
      : c(ctx),
        s(suit),
        a(ctx.plan.suits[suit]),
        M(ctx.v.mine[suit]),
        V(ctx.v.visible[suit]),
        m(ctx.v.mine[suit] & kTopFive) {}

  const PlayView& v() const { return c.v; }
  int mineCount() const { return c.v.mineCount[s]; }
  int visibleCount() const { return c.v.visibleCount[s]; }

  void take(int card, int plan) {
    a.candidateCard = card;
    a.planCode = plan;
  }
  void cash() { take(HighestCard(M), CashCode(c.v, s, HighestCard(M))); }
  void low(int plan) { take(LowestCard(M), plan); }
  void highHonour() { take(HighestCard(M), kPlanHonourLead); }
  void noCard() { take(0, kPlanNone); }

  bool secondHandVoid() const {
    if (c.k.shownOut[c.v.left][s]) return true;
    return c.odds.built && c.odds.leftHoldsNone(s) > 0.99;
  }

  void lowToward() {
    const int t = a.topHonours;
    if ((V == (kQueen | kTen) && m == 0) || (V == (kQueen | kNine) && m == kTen)) return low(4);
    if (visibleCount() >= 2 && (V & 0x1E00) == kQueen && Has(M, kTen | kNine)) {
      return take(HighestCard(M), kPlanHonourLead);
    }
    const bool oneOfAceKing = ((m & kAce) != 0) != ((m & kKing) != 0);
    if (visibleCount() >= 4 && Has(t, kAce | kKing | kJack | kTen) && oneOfAceKing &&
        EntriesFromMineElsewhere(v(), c.plan, s) < 4) {
      return cash();
    }
    low(kPlanLow);
  }

  void runReduced() {
    if (a.totalTricks > 0) --a.totalTricks;
    CashOrRun(c, s);
  }

  void jackRule() {
    const int t = a.topHonours;
    if ((t & kAce) == 0) {
      if (TopSequenceLength(M) >= 2 && (M & kTopFive) != 0) return CashOrRun(c, s);
      return lowToward();
    }
    if (Has(t, kAce | kQueen | kJack)) return runReduced();
    if (a.longestDefender < 5 || a.longLength < 5 ||
        (DefendersMayHoldTrumps(v()) && SideSuit(v(), s))) {
      return runReduced();
    }
    if (TopSequenceLength(M) >= 2 && (M & kTopFive) != 0) return CashOrRun(c, s);
    lowToward();
  }

  void secondHandCheck() {
    if (mineCount() == 1) return CashOrRun(c, s);
    if ((c.plan.flags[kVisibleWord] & kFlagEntryFound) == 0) return jackRule();
    // With right known void the honours are over left: lead toward them.
    if (c.k.shownOut[c.v.right][s]) return low(kPlanFinesse);
    noCard();
  }

  void honourLead() {
    if (visibleCount() == 1) return runReduced();
    const int lowest = LowestCard(V);
    if (lowest >= kTen) {
      if (lowest <= M && mineCount() <= visibleCount()) return highHonour();
      if ((M & kQueen) == 0 || lowest >= kQueen || visibleCount() < 3) return low(kPlanFinesse);
    }
    highHonour();
  }

  void towardTheTen() {
    if ((m & kTen) == 0 && ((M & kNine) == 0 || (V & kTen) == 0)) return low(kPlanFinesse);
    honourLead();
  }

  void run(int index);
};

void Handler::run(int index) {
  const int t = a.topHonours;
  switch (index) {
    case 0:
    case 2:
      return lowToward();
    case 1:
      return jackRule();
    case 4:
      if (m > kTen) return secondHandCheck();
      return lowToward();
    case 5:
      if (m < kJack) return towardTheTen();
      if (m & kKing) return secondHandCheck();
      if (t & kTen) return honourLead();
      return lowToward();
    case 6:
      if ((m & 0x1E00) == (kKing | kQueen | kJack)) return runReduced();
      return CashOrRun(c, s);
    case 9: {
      if ((m & 0x1E00) == 0) return towardTheTen();
      if ((t & kTen) == 0) return CashOrRun(c, s);
      const bool unseenNine = (c.v.unseen[s] & kNine) != 0;
      if (a.longestDefender < 3 || (a.longestDefender < 5 && unseenNine)) return runReduced();
      if (m & (kAce | kKing)) return secondHandCheck();
      return honourLead();
    }
    case 10: {
      const int mineTop = m & 0x1C00;
      if (mineTop == (kAce | kQueen)) {
        if (visibleCount() == 0) return CashOrRun(c, s);
        return secondHandCheck();
      }
      if (mineTop == kAce) {
        if (visibleCount() == 2 && mineCount() >= 3) return lowToward();
        return runReduced();
      }
      if (mineTop == 0) {
        if (Has(V, kAce | kQueen | kNine) && m == kTen && c.v.unseenCount[s] > 4) {
          return highHonour();
        }
        return low(kPlanFinesse);
      }
      if (mineCount() == 2 && visibleCount() > 2) return secondHandCheck();
      return runReduced();
    }
    case 11: {
      if ((m & 0x1E00) == 0) return towardTheTen();
      if (m & kAce) return secondHandCheck();
      const bool otherEntry = EntriesFromMineElsewhere(v(), c.plan, s) > 0;
      if ((m & 0x1E00) == kJack && (V & kTen) == 0 && (V & 0xC0) != 0xC0 && otherEntry) {
        return low(kPlanFinesse);
      }
      if (M == kJack && !otherEntry) return low(kPlanDuck);
      return honourLead();
    }
    case 13: {
      if (m < kJack) return towardTheTen();
      if (m >= kQueen && (m & 0x1800) != 0x1800) {
        const bool tenHeld = (t & kTen) != 0;
        if (c.odds.built && tenHeld) {
          if (c.odds.leftHoldsCard(s, kQueen) < 0.5) {
            if (Has(M, kJack | kTen)) return take(kJack, kPlanHonourLead);
            return lowToward();
          }
          return cash();
        }
        if (m & kJack) return lowToward();
        return cash();
      }
      if ((m & 0x1E00) == kJack) {
        if (t & kTen) return honourLead();
        return lowToward();
      }
      return cash();
    }
    default:
      return CashOrRun(c, s);  // 3, 7, 8, 12, 14, 15
  }
}

// ---------------------------------------------------------------------------------------------
// Rating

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
    return plan.needed == 1 ? 31 : 1;
  }

  // The load the side suits put on the short trump hand: its ruffs and its losers to cover.
  int trumpLoad(bool& ruffPending) const;
  int trumpRule();
  bool lateTrumpCombination(Suit x) const;
  int rate();
};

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
  if ((v.unseen[tr] >= 0x1400 && k.shownOut[v.left][tr]) ||
      (k.shownOut[v.right][tr] && visibleWeak)) {
    return noUnseenTrumpRule();
  }
  // Trumps can be drawn only from a hand longer in them than either defender; otherwise each
  // round gives the defence the lead and takes two of ours for one of theirs.
  if (a.longLength <= a.longestDefender) return 1;
  plan.flags[kVisibleWord] |= kFlagTricksCounted;
  bool ruffPending = false;
  const int load = trumpLoad(ruffPending);
  if (load < a.shortLength && !ruffPending) return 112;
  return a.shortLength - 2 <= a.longestDefender ? 64 : 112;
}

// Combinations in which declarer, with one low trump left, should lead toward dummy's honours
// while the lead is still in hand.
bool Rater::lateTrumpCombination(Suit x) const {
  const int M = v.mine[x], V = v.visible[x];
  const int t = (M | V) & kTopFive;
  const int u = v.unseenCount[x];
  if ((V & kKing) && t < 0xC00 && v.visibleCount[x] >= 2) return true;
  if ((V & (kAce | kKing | kJack)) && t < 0x1C00 && u > 4) return true;
  if ((V & kAce) && Has(M, kQueen | kJack) && u > 2 && v.visibleCount[x] >= 2 && t < 0x1800) {
    return true;
  }
  if (Has(V, kAce | kJack) && (M & kQueen) && u > 2 && t < 0x1800) return true;
  return Has(V, kAce | kQueen) && u > 2 && t < 0x1800;
}

int Rater::rate() {
  a.candidateCard = kHandlerChooses;
  a.planCode = kPlanNone;
  if (v.mineCount[s] == 0) {
    a.candidateCard = 0;
    return 0;
  }
  const bool suitContract = v.trump != kNotrump;
  const Suit tr = TrumpOf(v);
  if (suitContract && s == tr) {
    if (TrumpLeadSpendsARuff(v)) {
      a.candidateCard = 0;  // led only when nothing else can be
      return 0;
    }
    return trumpRule();
  }

  const int w = a.topWinnersBeyondShort, n = a.needsHonourDrivenOut;
  const int M = v.mine[s], V = v.visible[s];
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
  // 7: a singleton toward dummy's king.
  if (v.mineCount[s] == 1 && M != kAce && v.visibleCount[s] >= 2 && (V & kKing) && !(V & kAce) &&
      (visibleWord() & kFlagCanLeadTrumps) && anyRuffsInVisible() &&
      EntriesFromVisibleElsewhere(v, plan, s) < 3) {
    return 104;
  }
  const bool shortHandIsMine = v.mineCount[s] <= v.visibleCount[s];
  const int shortHandTrumps =
      suitContract ? (shortHandIsMine ? v.mineCount[tr] : v.visibleCount[tr]) : 0;
  const bool lengthRoom = a.shortLength + 2 <= shorterDefender();
  // 8: the top winners of the long hand, while the defenders' trumps are the ace alone.
  if (w > 0 && suitContract && shortHandTrumps > 0) {
    const bool onlyAce = v.unseenCount[tr] == 1 && v.unseen[tr] == kAce;
    if (onlyAce) return (15 - n) * 10;
    if ((v.unseen[tr] & kAce) && lengthRoom) {
      const int topTrumps = 2 * TopRunCards(v.unseen[tr]);
      const auto& shortHand = shortHandIsMine ? v.mineCount : v.visibleCount;
      const auto& longHand = shortHandIsMine ? v.visibleCount : v.mineCount;
      for (Suit x = 0; x < 4; ++x) {
        if (x == s || x == tr) continue;
        const SuitAnalysis& b = plan.suits[x];
        if (b.shortLength > 0 && b.sureTricks < topTrumps + n &&
            2 * shortHand[x] > 2 * longHand[x] + w) {
          return (15 - n) * 10;
        }
      }
    }
  }
  // 9: cash the master singleton before crossing to the long hand.
  if (w > 0 && suitContract && v.mineCount[s] == 1 && M == kAce && v.visibleCount[s] >= 2 &&
      LowestCard(V) < LowestCard(v.unseen[s]) && v.visibleCount[tr] <= v.mineCount[tr] &&
      lengthRoom) {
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
  // 10: visible is the short hand and the long hand has no other way in.
  if (w > 0 && suitContract && !shortHandIsMine && lengthRoom &&
      EntriesFromVisibleElsewhere(v, plan, s) < 2) {
    return 150;
  }
  // 11: top winners while trumps are out.
  if (w > 0 && DefendersMayHoldTrumps(v)) {
    if (v.unseenCount[tr] == 1 && v.unseen[tr] == kKing) return (10 - n) * 4;
    if (n == 0) {
      if ((mineWord() & kFlagNoSideEntry) && (mineWord() & kFlagCanLeadTrumps)) {
        return M > V ? 112 : 104;
      }
      if ((mineWord() & kFlagNoSideRuff) && (mineWord() & kFlagCanLeadTrumps)) return 96;
    }
    const auto& shortHand = shortHandIsMine ? v.mineCount : v.visibleCount;
    const auto& longHand = shortHandIsMine ? v.visibleCount : v.mineCount;
    for (Suit x = 0; x < 4; ++x) {
      if (x == s || x == tr) continue;
      const SuitAnalysis& b = plan.suits[x];
      if (b.sureTricks == 0 && b.totalTricks == 0 && b.shortLength > 0 &&
          2 * (shortHand[x] - longHand[x]) >= w) {
        return (10 - n) * 4;
      }
    }
  }
  // 12: a finesse to take from hand while the trumps can be led.
  if ((mineWord() & kFlagNoSideEntry) && (mineWord() & kFlagCanLeadTrumps) &&
      BetterLedFromMine(v, k, plan, s) &&
      (((a.topHonours & kAce) && v.unseenCount[s] > 3) ||
       ((a.topHonours & kKing) && v.unseenCount[s] > 5))) {
    if (!suitContract || !BetterLedFromMine(v, k, plan, tr)) return 80;
  }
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
  // 14: ruffs in dummy.
  if (a.ruffsInVisible > 0 && (visibleWord() & kFlagCanLeadTrumps)) {
    if (v.visibleCount[s] == 0) {
      low(kPlanRuff);
      return 80 + a.unseenLength / 2;
    }
    if (v.visibleCount[s] == 1) return 95;
    if (v.visibleCount[s] == 2) return a.sureTricks > 1 ? 95 : 72;
  }
  // 15: ruffs in hand.
  if (a.ruffsInMine > 0 && (mineWord() & kFlagCanLeadTrumps)) {
    if (BetterLedFromMine(v, k, plan, s)) return 80;
    if (v.mineCount[s] <= 1 &&
        ((visibleWord() & kFlagNoSideEntry) == 0 || (suitContract && v.mineCount[tr] > 3))) {
      return 80;
    }
  }
  // 16: dummy void.
  if (v.visibleCount[s] == 0) {
    if (a.sureTricks > 0 && a.losers == 0) {
      cash();
      return 56;
    }
    if ((mineWord() & kFlagEntryFound) == 0) a.totalTricks = 0;
    if (a.sureTricks == 0 && (visibleWord() & kFlagHoldsTrumps) == 0) return 16;
  }
  // 17: unequal lengths with the tricks to take.
  if (v.mineCount[s] != v.visibleCount[s] && v.visibleCount[s] > 0 && a.losers <= a.sureTricks) {
    const bool splitAkq = a.topHonours == (kAce | kKing | kQueen) &&
                          (((M & 0x1C00) == (kAce | kQueen) && (V & 0x1C00) == kKing) ||
                           ((V & 0x1C00) == (kAce | kQueen) && (M & 0x1C00) == kKing));
    if (!splitAkq) return 48;
  }
  if (a.sureTricks == 0) return 16;       // 18
  if (mineWord() & kFlagTricksCounted) {  // 19
    cash();
    return ((mineWord() & kFlagEntryFound) == 0 && (a.topHonours & kAce) == 0) ? 24 : 32;
  }
  if (k.wonUnderHigherCard[s] && a.shortLength > 1 && a.longLength > 3) {  // 20
    return k.wonUnderHigherCardLeader[s] == v.current ? 64 : 40;
  }
  return plan.needed == 1 ? 32 : 16;  // 21
}

// ---------------------------------------------------------------------------------------------
// The fallback when no rating gave a card: every suit re-rated by how safely it can be given up.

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

void ChooseByControl(DeclarerContext& c) {
  PlayView& v = c.v;
  DeclarerPlan& plan = c.plan;
  int best = -1;
  Suit chosen = kNoSuit;
  for (Suit s = 0; s < 4; ++s) {
    SuitAnalysis& a = plan.suits[s];
    if (v.mineCount[s] == 0) continue;
    int priority = 0;
    const int M = v.mine[s], V = v.visible[s];
    a.candidateCard = LowestCard(M);
    a.planCode = kPlanLow;
    if (IsTrump(v, s)) {
      priority = kTrumpExitPriority;
      if ((plan.flags[kMineWord] & kFlagNoSideRuff) == 0) priority = 1;
      if (v.mineCount[s] == 2 && v.visibleCount[s] == 0) priority = 1;
      if (std::min(v.mineCount[s], v.visibleCount[s]) == 3) priority += kShortThreeTrumpBonus;
    } else {
      priority =
          kSideExitBase + kSideExitWeight * ExitSafety(a) + TrumpCorrection(v, plan, c.odds, s);
      if (v.trump != kNotrump && V == 0 && v.visibleCount[v.trump] > 0) {
        a.planCode = kPlanRuff;  // ruffed in dummy, a loser gone
      } else if ((V & 0x1C00) == (kAce | kQueen) || (V & 0x1E00) == (kKing | kJack)) {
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

// In notrump a suit the partnership cannot stop, where a defender holds more cards than either
// of our hands, hands the defence the lead and the run of its long cards: each of those cards
// weighs against the lead as much as a loser of our own.
int NotrumpRunForTheDefence(const PlayView& v, const SuitAnalysis& a) {
  if (v.trump != kNotrump || a.stopperValue > 0) return 0;
  return std::max(a.longestDefender - a.longLength, 0);
}

int LeadDesirability(const DeclarerContext& c, Suit s, int entriesFromMine) {
  const SuitAnalysis& a = c.plan.suits[s];
  int d = a.priority;
  if (!DefendersMayHoldTrumps(c.v)) d += 13 - a.losers / 2;
  d -= NotrumpRunForTheDefence(c.v, a);
  const bool awkward = BetterLedFromVisible(c.v, c.k, c.plan, s) || a.candidateCard == 0;
  if (awkward && entriesFromMine > 3) d += 3;
  if (awkward) d -= 3;
  return d;
}

bool HeldCard(const PlayView& v, Suit s, int card) {
  return card != 0 && card != kHandlerChooses && (v.mine[s] & card) == card &&
         (card & (card - 1)) == 0;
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

void CashOrRun(DeclarerContext& c, Suit s) {
  const PlayView& v = c.v;
  if (v.cardsInTrick > 0 && v.suitLed != kNoSuit) s = v.suitLed;
  SuitAnalysis& a = c.plan.suits[s];
  const int M = v.mine[s], V = v.visible[s];
  const int m = M & kTopFive;
  const auto take = [&](int card, int code) {
    a.candidateCard = card;
    a.planCode = code;
  };
  const auto cash = [&] { take(HighestCard(M), CashCode(v, s, HighestCard(M))); };
  if (v.visibleCount[s] == 0) {
    if ((c.plan.flags[kVisibleWord] & kFlagHoldsTrumps) && m < (kKing | kQueen)) {
      return take(LowestCard(M), kPlanCash);
    }
    return cash();
  }
  const int t = a.topHonours;
  if (v.mineCount[s] < v.visibleCount[s] && v.unseenCount[s] == 1 &&
      t == (kAce | kKing | kQueen | kJack | kTen) - kKing && (V & kAce) && (M & kQueen)) {
    return take(HighestCard(M), kPlanLow);
  }
  const int topRun = TopRunCards(M | V);
  if (SideSuit(v, s) && v.visibleCount[s] == 1 && 2 * topRun >= a.longestDefender && M > V) {
    const int limit = (M & kAce) ? 3 : 5;
    if (EntriesFromVisibleElsewhere(v, c.plan, s) < limit) return cash();
  }
  Handler h(c, s);
  // A low lead goes toward the other hand's higher cards; with the top cards in hand there is
  // nothing to lead toward and they are cashed.
  const bool somethingToLeadToward = HighestCard(V) > HighestCard(M);
  if (!somethingToLeadToward) {
    // The short hand's winners are played first, or they block the long hand's.
    if (ShortHandWinsFirst(v, s)) return take(LowestCard(M), kPlanLow);
    return cash();
  }
  if (CrossingBlocked(v, s, V, M)) return h.lowToward();
  if (!CrossingBlocked(v, s, M, V)) {
    if (a.shortLength < 4 && topRun < v.unseenCount[s] + 1 && 2 * topRun <= a.longLength) {
      if (EntriesFromVisibleElsewhere(v, c.plan, s) > 0) return h.lowToward();
      return cash();
    }
  } else if (v.mineCount[s] <= v.visibleCount[s]) {
    return h.lowToward();
  }
  cash();
}

void RunLeadHandler(DeclarerContext& c, Suit s) {
  Handler h(c, s);
  if (!h.secondHandVoid() || c.v.visibleCount[s] == 0) {
    h.run((h.a.topHonours >> 9) & 15);
    return;
  }
  if (c.v.mineCount[s] >= 3) return h.cash();
  CashOrRun(c, s);
}

int RateDeclarerLeadSuit(DeclarerContext& c, Suit s) {
  Rater r(c, s);
  const int priority = r.rate();
  c.plan.suits[s].priority = priority;
  return priority;
}

namespace {

// With one card of the suit still out, a low lead toward a hand that cannot beat it hands that
// card a trick, while the top card of the leading hand takes it: its holder must follow.
bool LoneCardTakesLowLead(const PlayView& v, Suit s) {
  if (v.unseenCount[s] != 1) return false;
  const int lone = v.unseen[s];
  return v.chosenCard < lone && HighestCard(v.mine[s]) > lone && HighestCard(v.visible[s]) < lone;
}

int LeadByRating(DeclarerContext& c);

}  // namespace

int ChooseDeclarerLead(DeclarerContext& c) {
  int code = LeadByRating(c);
  PlayView& v = c.v;
  const Suit s = v.chosenSuit;
  if (s != kNoSuit && LoneCardTakesLowLead(v, s)) {
    v.chosenCard = CheapestAbove(v.mine[s], v.unseen[s]);
    code = kPlanCash;
    c.plan.suits[s].planCode = code;
  }
  return code;
}

namespace {

int LeadByRating(DeclarerContext& c) {
  PlayView& v = c.v;
  DeclarerPlan& plan = c.plan;
  AnalyseAllSuits(v, c.k, c.odds, plan);
  for (SuitAnalysis& a : plan.suits) a.planCode = kPlanNone;

  if (CrossruffPlan(v, plan)) {
    int best = -1;
    Suit chosen = kNoSuit;
    for (Suit s = 0; s < 4; ++s) {
      SuitAnalysis& a = plan.suits[s];
      a.candidateCard = 0;
      if (v.mineCount[s] == 0) continue;
      int d = a.unseenLength - a.longestDefender;
      if (d == a.longestDefender && d > 2) d -= 2;
      int rating = 1;
      if (IsTrump(v, s) && TrumpLeadSpendsARuff(v)) {
        rating = 1;
        a.candidateCard = LowestCard(v.mine[s]);
        a.planCode = kPlanLow;
      } else if (IsTrump(v, s)) {
        rating = 112;
        a.candidateCard = LowestCard(v.mine[s]);
        a.planCode = kPlanLow;
      } else if (a.losers > 0 && d > 1 && !plan.pureCrossruff) {
        rating = d + 128;
        a.candidateCard = HighestCard(v.mine[s]);
        a.planCode = CashCode(v, s, a.candidateCard);
      } else if (v.visibleCount[s] > 0 || v.visibleCount[v.trump] == 0 ||
                 (d < 2 && !plan.pureCrossruff)) {
        rating = 1;
        a.candidateCard = LowestCard(v.mine[s]);
        a.planCode = kPlanLow;
      } else {
        rating = d + 144;
        a.candidateCard = LowestCard(v.mine[s]);
        a.planCode = kPlanRuff;
      }
      const bool ruffLead = a.shortLength == 0 && a.ruffsInMine + a.ruffsInVisible > 0;
      if (!ruffLead && RuffDanger(v, plan, c.odds, s)) rating = 1;
      a.priority = rating;
      if (rating > best ||
          (rating == best && chosen != kNoSuit && plan.suits[chosen].candidateCard == 0)) {
        best = rating;
        chosen = s;
      }
    }
    if (chosen != kNoSuit && HeldCard(v, chosen, plan.suits[chosen].candidateCard)) {
      v.chosenSuit = chosen;
      v.chosenCard = plan.suits[chosen].candidateCard;
      return plan.suits[chosen].planCode;
    }
  }

  // Rate every suit; the trump suit first, for what its rating settles about the plan words.
  std::array<bool, 4> rated{};
  if (v.trump != kNotrump && v.mineCount[v.trump] > 0) {
    RateDeclarerLeadSuit(c, v.trump);
    rated[v.trump] = true;
  }
  for (Suit s = 0; s < 4; ++s) {
    if (!rated[s]) RateDeclarerLeadSuit(c, s);
    SuitAnalysis& a = plan.suits[s];
    if (v.mineCount[s] == 0) continue;
    if (a.candidateCard == kHandlerChooses) RunLeadHandler(c, s);
    a.priority += std::clamp(plan.needed - a.losers + 1, 0, std::max(a.totalTricks, 0));
    const bool ruffLead = a.shortLength == 0 && a.ruffsInMine + a.ruffsInVisible > 0;
    if (!ruffLead && RuffDanger(v, plan, c.odds, s)) a.priority = 1;
  }

  int entriesFromMine = 0;
  for (const SuitAnalysis& a : plan.suits) entriesFromMine += a.entryFromMine;
  Suit chosen = kNoSuit;
  int best = 0;
  for (Suit s = 0; s < 4; ++s) {
    const SuitAnalysis& a = plan.suits[s];
    if (v.mineCount[s] == 0 || !HeldCard(v, s, a.candidateCard)) continue;
    const int d = LeadDesirability(c, s, entriesFromMine);
    bool replace = chosen == kNoSuit || d > best;
    if (!replace && d == best) {
      replace =
          BetterLedFromVisible(v, c.k, plan, chosen) && !BetterLedFromVisible(v, c.k, plan, s);
    }
    if (replace) {
      best = d;
      chosen = s;
    }
  }
  if (chosen == kNoSuit) {
    ChooseByControl(c);
    return v.chosenSuit == kNoSuit ? kPlanNone : plan.suits[v.chosenSuit].planCode;
  }
  if (BetterLedFromVisible(v, c.k, plan, chosen)) {
    for (Suit s = 0; s < 4; ++s) {
      if (s != chosen && plan.suits[s].canBeRun && v.mineCount[s] > 0) {
        v.chosenSuit = s;
        v.chosenCard = LowestCard(v.mine[s]);
        plan.suits[s].planCode = kPlanLow;
        return kPlanLow;
      }
    }
  }
  v.chosenSuit = chosen;
  v.chosenCard = plan.suits[chosen].candidateCard;
  return plan.suits[chosen].planCode;
}

}  // namespace

}  // namespace vexor
