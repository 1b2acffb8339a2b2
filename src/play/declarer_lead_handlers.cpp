// Declarer's lead handlers: when the rating of a suit leaves the card open, the handler of the
// partnership's top honours in the suit chooses it and leaves a plan code for the hand that
// plays third; the cash-or-run action is shared with the following rules.

#include "play/declarer_lead_rules.hpp"

namespace vexor {

namespace {

// The other hand holds a card above the defence's in a suit besides s.
bool OtherHandWinsElsewhere(const PlayView& v, Suit s) {
  for (Suit x = 0; x < 4; ++x) {
    if (x != s && v.visibleCount[x] > 0 && HighestCard(v.visible[x]) > HighestBit(v.unseen[x]))
      return true;
  }
  return false;
}

// This hand is the longer one and the other holds a card above every card still out: leading
// from the top here would leave that winner to block the suit. With the defence out of the
// suit every card wins, and the suit blocks only when this hand cannot play above each of the
// other hand's cards in turn (or must reach the other hand's winners elsewhere).
bool ShortHandWinsFirst(const PlayView& v, Suit s) {
  const int shortHand = v.visible[s];
  if (v.visibleCount[s] == 0 || v.mineCount[s] <= v.visibleCount[s] ||
      HighestCard(shortHand) < HighestBit(v.unseen[s])) {
    return false;
  }
  if (v.unseenCount[s] > 0 || OtherHandWinsElsewhere(v, s)) return true;
  int mine = v.mine[s], other = shortHand;
  while (other != 0) {
    if (HighestCard(mine) < HighestCard(other)) return true;
    mine &= ~HighestCard(mine);
    other &= ~HighestCard(other);
  }
  return false;
}

struct Handler {
  DeclarerContext& c;
  Suit s;
  SuitAnalysis& a;
  int mine, visible, mineTop;

  Handler(DeclarerContext& ctx, Suit suit)
      : c(ctx),
        s(suit),
        a(ctx.plan.suits[suit]),
        mine(ctx.v.mine[suit]),
        visible(ctx.v.visible[suit]),
        mineTop(ctx.v.mine[suit] & kTopFive) {}

  const PlayView& v() const { return c.v; }
  int mineCount() const { return c.v.mineCount[s]; }
  int visibleCount() const { return c.v.visibleCount[s]; }

  void take(int card, int plan) {
    a.candidateCard = card;
    a.planCode = plan;
  }
  void cash() { take(HighestCard(mine), CashCode(c.v, s, HighestCard(mine))); }
  void low(int plan) { take(LowestCard(mine), plan); }
  void highHonour() { take(HighestCard(mine), kPlanHonourLead); }
  void noCard() { take(0, kPlanNone); }

  bool secondHandVoid() const {
    if (c.k.shownOut[c.v.left][s]) return true;
    return c.odds.built && c.odds.leftHoldsNone(s) > 0.99;
  }

  void lowToward() {
    a.handler = "low toward";
    const int honours = a.topHonours;
    if ((visible == (kQueen | kTen) && mineTop == 0) ||
        (visible == (kQueen | kNine) && mineTop == kTen))
      return low(kPlanFinesse);
    if (visibleCount() >= 2 && (visible & kTopFour) == kQueen && Has(mine, kTenNine)) {
      return take(HighestCard(mine), kPlanHonourLead);
    }
    const bool oneOfAceKing = ((mineTop & kAce) != 0) != ((mineTop & kKing) != 0);
    if (visibleCount() >= 4 && Has(honours, kAceKingJack | kTen) && oneOfAceKing &&
        EntriesFromMineElsewhere(v(), c.plan, s) < 4) {
      return cash();
    }
    low(kPlanLow);
  }

  void runReduced() {
    a.handler = "run reduced";
    if (a.totalTricks > 0) --a.totalTricks;
    CashOrRun(c, s);
  }

  void jackRule() {
    a.handler = "jack rule";
    const int honours = a.topHonours;
    if ((honours & kAce) == 0) {
      if (TopSequenceLength(mine) >= 2 && (mine & kTopFive) != 0) return CashOrRun(c, s);
      return lowToward();
    }
    if (Has(honours, kAceQueenJack)) return runReduced();
    if (a.longestDefender < 5 || a.longLength < 5 ||
        (DefendersMayHoldTrumps(v()) && SideSuit(v(), s))) {
      return runReduced();
    }
    if (TopSequenceLength(mine) >= 2 && (mine & kTopFive) != 0) return CashOrRun(c, s);
    lowToward();
  }

  void secondHandCheck() {
    a.handler = "second-hand check";
    if (mineCount() == 1) return CashOrRun(c, s);
    // Drawing trumps with the ace in this hand, the trump suit is led from here: the ace is
    // cashed, or a low trump goes toward the other hand's honours. Holding trumps back for a
    // lead from the other hand leaves them undrawn while a side suit gives the defence the
    // lead and a ruff.
    if ((mine & kAce) && IsTrump(v(), s) && v().unseenCount[s] > 0) return CashOrRun(c, s);
    // A suit without losers has nothing to finesse for: its ace is cashed, not held back.
    if ((mine & kAce) && a.losers == 0) return CashOrRun(c, s);
    // Opposite a void there is no lead toward the honours: the ace is cashed or kept.
    if (visibleCount() == 0 && (mine & kAce)) return CashOrRun(c, s);
    if ((c.plan.flags[kVisibleWord] & kFlagEntryFound) == 0) return jackRule();
    // With right known void the honours are over left: lead toward them.
    if (c.k.shownOut[c.v.right][s]) return low(kPlanFinesse);
    noCard();
  }

  void honourLead() {
    a.handler = "honour lead";
    if (visibleCount() == 1) return runReduced();
    const int lowest = LowestCard(visible);
    if (lowest >= kTen) {
      if (lowest <= mine && mineCount() <= visibleCount()) return highHonour();
      if ((mine & kQueen) == 0 || lowest >= kQueen || visibleCount() < 3) return low(kPlanFinesse);
    }
    highHonour();
  }

  void towardTheTen() {
    a.handler = "toward the ten";
    if ((mineTop & kTen) == 0 && ((mine & kNine) == 0 || (visible & kTen) == 0))
      return low(kPlanFinesse);
    honourLead();
  }

  void run(int index);
};

void Handler::run(int index) {
  a.handler = "by top honours";
  const int honours = a.topHonours;
  switch (index) {
    case kTopNone:
    case kTopQ:
      return lowToward();
    case kTopJ:
      return jackRule();
    case kTopK:
      if (mineTop > kTen) return secondHandCheck();
      return lowToward();
    case kTopKJ:
      if (mineTop < kJack) return towardTheTen();
      if (mineTop & kKing) return secondHandCheck();
      if (honours & kTen) return honourLead();
      return lowToward();
    case kTopKQ:
      if ((mineTop & kTopFour) == kKingQueenJack) return runReduced();
      return CashOrRun(c, s);
    case kTopAJ: {
      if ((mineTop & kTopFour) == 0) return towardTheTen();
      if ((honours & kTen) == 0) return CashOrRun(c, s);
      const bool unseenNine = (c.v.unseen[s] & kNine) != 0;
      if (a.longestDefender < 3 || (a.longestDefender < 5 && unseenNine)) return runReduced();
      if (mineTop & (kAce | kKing)) return secondHandCheck();
      return honourLead();
    }
    case kTopAQ: {
      const int mineTopThree = mineTop & kTopThree;
      if (mineTopThree == kAceQueen) {
        if (visibleCount() == 0) return CashOrRun(c, s);
        return secondHandCheck();
      }
      if (mineTopThree == kAce) {
        if (visibleCount() == 2 && mineCount() >= 3) return lowToward();
        return runReduced();
      }
      if (mineTopThree == 0) {
        if (Has(visible, kAceQueen | kNine) && mineTop == kTen && c.v.unseenCount[s] > 4) {
          return highHonour();
        }
        return low(kPlanFinesse);
      }
      if (mineCount() == 2 && visibleCount() > 2) return secondHandCheck();
      return runReduced();
    }
    case kTopAQJ: {
      if ((mineTop & kTopFour) == 0) return towardTheTen();
      if (mineTop & kAce) return secondHandCheck();
      const bool otherEntry = EntriesFromMineElsewhere(v(), c.plan, s) > 0;
      if ((mineTop & kTopFour) == kJack && (visible & kTen) == 0 && !Has(visible, kNineEight) &&
          otherEntry) {
        return low(kPlanFinesse);
      }
      if (mine == kJack && !otherEntry) return low(kPlanDuck);
      return honourLead();
    }
    case kTopAKJ: {
      if (mineTop < kJack) return towardTheTen();
      if (mineTop >= kQueen && !Has(mineTop, kAceKing)) {
        const bool tenHeld = (honours & kTen) != 0;
        if (c.odds.built && tenHeld) {
          if (c.odds.leftHoldsCard(s, kQueen) < 0.5) {
            if (Has(mine, kJackTen)) return take(kJack, kPlanHonourLead);
            return lowToward();
          }
          return cash();
        }
        if (mineTop & kJack) return lowToward();
        return cash();
      }
      if ((mineTop & kTopFour) == kJack) {
        if (honours & kTen) return honourLead();
        return lowToward();
      }
      return cash();
    }
    default:
      return CashOrRun(c, s);  // QJ, KQJ, A, AK, AKQ, AKQJ
  }
}

}  // namespace

void CashOrRun(DeclarerContext& c, Suit s) {
  const PlayView& v = c.v;
  if (v.cardsInTrick > 0 && v.suitLed != kNoSuit) s = v.suitLed;
  SuitAnalysis& a = c.plan.suits[s];
  a.handler = "cash or run";
  const int mine = v.mine[s], visible = v.visible[s];
  const int mineTop = mine & kTopFive;
  const auto take = [&](int card, int code) {
    a.candidateCard = card;
    a.planCode = code;
  };
  const auto cash = [&] { take(HighestCard(mine), CashCode(v, s, HighestCard(mine))); };
  if (v.visibleCount[s] == 0) {
    if ((c.plan.flags[kVisibleWord] & kFlagHoldsTrumps) && mineTop < kKingQueen) {
      return take(LowestCard(mine), kPlanCash);
    }
    return cash();
  }
  const int honours = a.topHonours;
  if (v.mineCount[s] < v.visibleCount[s] && v.unseenCount[s] == 1 &&
      honours == (kTopFive & ~kKing) && (visible & kAce) && (mine & kQueen)) {
    return take(HighestCard(mine), kPlanLow);
  }
  const int topRun = TopRunCards(mine | visible);
  if (SideSuit(v, s) && v.visibleCount[s] == 1 && 2 * topRun >= a.longestDefender &&
      mine > visible) {
    const int limit = (mine & kAce) ? 3 : 5;
    if (EntriesFromVisibleElsewhere(v, c.plan, s) < limit) return cash();
  }
  Handler h(c, s);
  // A low lead goes toward the other hand's higher cards; with the top cards in hand there is
  // nothing to lead toward and they are cashed.
  const bool somethingToLeadToward = HighestCard(visible) > HighestCard(mine);
  if (!somethingToLeadToward) {
    // The short hand's winners are played first, or they block the long hand's.
    if (ShortHandWinsFirst(v, s)) return take(LowestCard(mine), kPlanLow);
    return cash();
  }
  if (CrossingBlocked(v, s, visible, mine)) return h.lowToward();
  if (!CrossingBlocked(v, s, mine, visible)) {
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
    h.run(TopFourOf(h.a.topHonours));
    return;
  }
  if (c.v.mineCount[s] >= 3) return h.cash();
  CashOrRun(c, s);
}

}  // namespace vexor
