// Declarer's lead: every suit is rated on the suit analysis, the card comes from the rating or
// from the lead handler of the partnership's top honours in the suit, and the handler leaves
// a plan code for the partnership's hand that plays third. A crossruff is rated on its own.

#include <algorithm>

#include "play/declarer_lead_rules.hpp"

namespace vexor {

namespace {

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
    v.detail = "lone card out";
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
      v.rule = IsTrump(v, chosen) ? "crossruff: trump" : "crossruff: side suit";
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
    v.rule = "exit by control";
    return v.chosenSuit == kNoSuit ? kPlanNone : plan.suits[v.chosenSuit].planCode;
  }
  if (BetterLedFromVisible(v, c.k, plan, chosen)) {
    for (Suit s = 0; s < 4; ++s) {
      if (s != chosen && plan.suits[s].canBeRun && v.mineCount[s] > 0) {
        v.chosenSuit = s;
        v.chosenCard = LowestCard(v.mine[s]);
        plan.suits[s].planCode = kPlanLow;
        v.rule = "entry to the other hand";
        return kPlanLow;
      }
    }
  }
  v.chosenSuit = chosen;
  v.chosenCard = plan.suits[chosen].candidateCard;
  v.rule = plan.suits[chosen].rule;
  v.detail = plan.suits[chosen].handler;
  return plan.suits[chosen].planCode;
}

}  // namespace

}  // namespace vexor