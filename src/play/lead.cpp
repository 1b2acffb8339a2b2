// A defender on lead: a score for every suit held, from the partner's signals, the auction,
// the suit's length and the leader's own honours; after the opening lead also from the play so
// far and from dummy's cards. The card within the chosen suit is chosen on its own.

#include <algorithm>

#include "play/lead_context.hpp"

namespace vexor {

void LeadContext::deriveAttitudes() {
  for (Suit s = 0; s < 4; ++s) attitude[s] = PartnerAttitude(d, s);
  preferred = 0;
  for (Suit s = 0; s < 4; ++s) {
    if (length(s) > 0 && isPreferenceCandidate(s)) preferred = std::max(preferred, attitude[s]);
  }
}

bool LeadContext::isPreferenceCandidate(Suit s) const {
  if (opening()) return true;
  if (!notrump()) {
    if (Has(dummyHolding(s), kAce | kKing) && PartnerCannotRuff(d, s)) return false;
    if (dummyLength(s) == 0 && dummyHasTrumps()) return false;
    if (unseenLength(s) == 0 && unseenTrumps() > 0) return false;
  }
  const bool cannotRuff = notrump() || PartnerCannotRuff(d, s);
  if (leaderIsRight()) {
    if ((mine(s) & kAce) && (dummyHolding(s) & kKing) && dummyLength(s) >= 2 && cannotRuff)
      return false;
    if (Has(dummyHolding(s), kAce | kQueen)) return false;
    if (!notrump() && dummyHolding(s) == kAce && dummyHasTrumps()) return false;
    if ((mine(s) & kKing) && (dummyHolding(s) & kAce) && dummyLength(s) >= 2) return false;
  }
  if (DeclarerLengthEstimate(d, s) == 0 && (dummyHolding(s) & kAce)) return false;
  if ((dummyHolding(s) & kKing) && dummyLength(s) >= 2 && cannotRuff) return false;
  if ((dummyHolding(s) & kAce) && dummySolidEverywhere() && (notrump() || !leaderHasTrumps()))
    return false;
  return true;
}

bool LeadContext::cashingHolding(Suit s) const {
  if ((mine(s) & kAce) && dummyLength(s) <= 1 && unseenLength(s) <= 1) return true;
  if (!notrump()) return false;
  if (mine(s) & kAce) return true;
  if (Has(mine(s), kKing | kQueen) && length(s) >= 2) return true;
  return (mine(s) & (kQueenJackTen | kNine)) > kQueenJack && length(s) >= 3;
}

bool LeadContext::filteredOut(Suit s) const {
  if (v.doubleDummy) return false;
  if (!notrump() && (mine(s) & kAce)) {
    const bool dummyCannotRuff = dummyLength(s) > 0 || !dummyHasTrumps() || !trumpsOut();
    const bool declarerCannotRuff =
        DeclarerLengthEstimate(d, s) > 0 || DeclarerLengthEstimate(d, v.trump) == 0 || !trumpsOut();
    if (dummyCannotRuff && declarerCannotRuff) return false;
  }
  return attitude[s] < preferred && !Has(mine(s), kAce | kKing) && !PartnerCanRuff(d, s) &&
         !isTrump(s) && !cashingHolding(s) && partnerKnown(s) <= 2;
}

int LeadContext::trumpLeadScore() {
  const Suit t = v.trump;
  const int h = mine(t);
  const int count = length(t);
  int p = std::max(unseenLength(t) - declarerKnown(t), 0);
  if (partnerShownOut(t)) p = 0;
  if (!opening()) {
    if (h == kKing && count == 1 && unseen(t) == kAce && dummyLength(t) == 0) return 1;
    if (unseenLength(t) == 0 && dummyLength(t) == 0) return 1;
  }
  if (partnerShownOut(t) || (!opening() && unseenLength(t) == 1 && !declarerShownOut(t))) {
    const int run = (h & kAce) ? TopSequenceLength(h) : 0;
    if (run >= std::max(unseenLength(t), dummyLength(t))) return 105;
  }
  if (count >= 3 && h >= kQueen && h < kAceKingQueen) return 5;
  if (count == 1 && h == kKing && p > 0) {
    if (leaderIsRight() && (dummyHolding(t) & kAce) && dummyLength(t) >= 2) return 5;
    if (leaderIsLeft() && !(dummyHolding(t) & kAce)) return 5;
  }
  if (count == 2 && h >= kQueen && !Has(h, kAceKing) && (p > 1 || h >= kKing)) return 5;
  if (opening()) {
    if (count == 1) return -255;
    bool noShortSuit = true;
    for (Suit s = 0; s < 4; ++s) noShortSuit = noShortSuit && length(s) >= 2;
    return count >= 3 && noShortSuit ? 11 : 9;
  }
  // A bare ace, or bare ace-king, cashes before anything else can happen to it.
  if ((count == 1 && h == kAce) || (count == 2 && h == kAceKing)) return 112;
  int score = 20;
  if (v.trick != 11) {
    if (CappedEstimate(d, t) == 0) return 5;
    if (dummyLength(t) == 0) {
      if (h & kAce) score += 2;
    } else if (dummyLength(t) <= 3) {
      bool shortSide = false;
      for (Suit s = 0; s < 4; ++s) {
        if (s != t && dummyLength(s) < 2 && dummyLength(s) < DeclarerLengthEstimate(d, s))
          shortSide = true;
      }
      if (shortSide || (h & kAce)) score += 2;
    }
  }
  return score;
}

int LeadContext::partnerAndAuction(Suit s, int b) const {
  // Against a suit contract partner's suit sets up the defence's tricks before declarer can
  // throw them on his long suit.
  if (partnerKnown(s) > 2) return b + partnerKnown(s) / 2 + (opening() && !notrump() ? 1 : 0);
  if (!k.longSuit[v.declarer][s] && !k.longSuit[PartnerOf(v.declarer)][s]) return b;
  const int m = std::max(declarerKnown(s), k.knownLength[PartnerOf(v.declarer)][s]);
  return m > 3 ? b - (m + 1) / 2 : b;
}

int LeadContext::lengthAdjust(Suit s, int b) const {
  const int count = length(s);
  if (!ledBefore(s)) {
    if (count < 4) {
      if (notrump() && opening() && !k.longSuit[v.partner][s] && count < 3 && mine(s) >= kQueen) {
        return b - 1;
      }
      if (!notrump() && count == 1) {
        const int trumps = length(v.trump);
        // At the opening lead a singleton with two trumps to ruff with is worth leading
        // whatever the trumps are.
        if (opening() && trumps >= 2) return b + 3;
        if ((trumps >= 2 && (mine(v.trump) & kAce)) || trumps >= 3) return b + 2;
      }
      return b;
    }
    if (count > 4 && v.level < 6 && notrump() && (honourPoints() > 6 || mine(s) >= kKingQueen))
      return b + 2;
    return b + 1;
  }
  if (!notrump()) return b;
  const int x = count - unseenLength(s) + (partnerShownOut(s) ? 0 : 1);
  const int y = count - dummyLength(s);
  const int z = std::min(x, y);
  return z > 1 ? b + 3 : z == 1 ? b + 1 : b;
}

int LeadContext::kingJackRule(Suit s, int b, bool& final) const {
  if (Has(mine(s), kKing | kJack) && !ledBefore(s) && !notrump()) b -= 2;
  if (partnerKnown(s) < 3) b -= 1;
  if (opening() && slam()) {
    final = true;
    return 1;
  }
  return b;
}

int LeadContext::aceRule(Suit s, int b, bool& final) const {
  if (Has(mine(s), kAce | kQueen) && !ledBefore(s) && !notrump()) b -= 4;
  if (v.doubleDummy && !opening() && !(v.partners[s] & kKing)) b -= 1;
  if (!slam()) {
    if (!ledBefore(s)) b = kingJackRule(s, b, final);
  } else {
    b += 1;
  }
  return b;
}

int LeadContext::ownHonourAdjust(Suit s, int b, bool& final) const {
  const int h = mine(s);
  switch (TopFourOf(h)) {
    case kTopQJ:
      return (h & kTen) ? b + 1 : b;
    case kTopK: {
      if (v.doubleDummy && !opening() && (v.partners[s] & (kAce | kQueen)) == 0) {
        b -= (v.partners[s] & kJack) ? 7 : 2;
      }
      if (opening() && slam()) {
        if (notrump()) {
          final = true;
          return 1;
        }
        b -= 1;
      }
      if (length(s) < 4) b = kingJackRule(s, b, final);
      return b;
    }
    case kTopKJ:
      return kingJackRule(s, b, final);
    case kTopKQ:
      return notrump() ? b : b + 1;
    case kTopKQJ:
      return b + 2;
    case kTopA:
    case kTopAJ:
    case kTopAQJ:
      return aceRule(s, b, final);
    case kTopAQ: {
      const bool tenOrNine = (h & kTenNine) != 0;
      if (tenOrNine || (!opening() && unseenLength(s) < 3)) b += 1;
      if (v.doubleDummy && !opening() && !(v.partners[s] & kKing)) b -= 2;
      if (partnerKnown(s) > 2) return b + 2;
      b = aceRule(s, b, final);
      if (final) return b;
      return b - (notrump() && opening() ? 1 : 2);
    }
    case kTopAK:
      if (notrump() && v.tricksShort >= -1) return b + 20;
      if (ledBefore(s) || !notrump()) return b + 10;
      return b;
    case kTopAKJ:
    case kTopAKQ:
    case kTopAKQJ:
      return b + 10;
    default:
      return b;
  }
}

// The suit is headed by a king, queen or jack with neither the ace nor the next card.
bool LeadContext::loneHonourTop(Suit s) const {
  const int h = mine(s);
  return length(s) >= 2 && !(h & kAce) && h >= kJack && TopSequenceLength(h) < 2;
}

// A lone honour led away from at the opening lead, in a suit declarer or dummy showed length in
// and partner did not: the lead sets up their suit and gives up the honour.
bool LeadContext::leadsAwayIntoLength(Suit s) const {
  if (isTrump(s) || !loneHonourTop(s)) return false;
  return (k.longSuit[v.declarer][s] || k.longSuit[PartnerOf(v.declarer)][s]) &&
         !k.longSuit[v.partner][s];
}

// Declarer has shown out of the suit and dummy is void in it, both with trumps: the lead lets
// one hand ruff while the other throws a loser.
bool LeadContext::givesRuffAndDiscard(Suit s) const {
  if (notrump() || isTrump(s) || opening()) return false;
  return dummyLength(s) == 0 && dummyHasTrumps() && declarerShownOut(s) && declarerHasTrumps();
}

int LeadContext::score(Suit s) {
  std::string_view& reason = why[s];
  reason = "ruff and discard";
  if (givesRuffAndDiscard(s)) return kRuffAndDiscardScore;
  reason = "partner prefers another suit";
  if (filteredOut(s)) return 0;
  reason = "trump";
  if (isTrump(s)) return trumpLeadScore();
  bool final = false;
  int b = attitude[s] >= preferred ? 23 : 20;
  b = partnerAndAuction(s, b);
  b = lengthAdjust(s, b);
  b = ownHonourAdjust(s, b, final);
  if (opening() && !final && leadsAwayIntoLength(s)) b -= 2;
  // Against a suit contract a lone honour led away from gives declarer a trick the suit
  // would not have given him, where a passive lead costs nothing.
  if (opening() && !final && !notrump() && !isTrump(s) && loneHonourTop(s) &&
      !k.longSuit[v.partner][s])
    b -= 2;
  reason = "own honours and length";
  if (final || opening()) return b;
  b = continuation(s, b, final);
  reason = "the play so far";
  if (final) return b;
  b = dummyAdjust(s, b, final);
  reason = final ? "dummy's cards" : "sum of adjustments";
  return b;
}

void ChooseDefenderLead(Decision& d) {
  PlayView& v = d.v;
  v.winningCard = 0;
  v.bestScore = 0;
  LeadContext c(d);
  c.deriveAttitudes();
  const PlayRecord& play = d.position.play;
  const Suit previousLed = v.trick > 0 ? play.played[v.trick - 1][0].suit : kNoSuit;
  Suit chosen = kNoSuit;
  int best = 0;
  for (Suit s = 0; s < 4; ++s) {
    if (v.mineCount[s] == 0) continue;
    const int score = c.score(s);
    // The first suit held is the choice to beat, whatever its score.
    bool take = chosen == kNoSuit || score > best;
    if (!take && score == best && score == kCashTheWinner &&
        v.visibleCount[s] != v.visibleCount[chosen]) {
      // Of two winners to cash, the one dummy is shorter in first: dummy runs out of it, to ruff
      // it or throw declarer's losers, before the other.
      take = v.visibleCount[s] < v.visibleCount[chosen];
    } else if (!take && score == best) {
      take = v.mine[s] > v.mine[chosen] || c.attitude[s] > c.attitude[chosen];
      if (!take && v.mine[s] == v.mine[chosen] && c.attitude[s] == c.attitude[chosen]) {
        take = v.trick > 0 && s != kClubs && s == previousLed;
      }
    }
    if (take) {
      chosen = s;
      best = score;
    }
  }
  v.bestScore = best;
  v.chosenSuit = chosen;
  if (chosen != kNoSuit) {
    v.chosenCard = ChooseCardInSuit(d, chosen);
    v.rule = c.why[chosen];
  }
}

// Gives the raw scores without choosing, with kNotHeld for suits not held. Decision is not const
// because reading attitudes can update the signals.
std::array<int, 4> LeadSuitScores(Decision& d) {
  LeadContext c(d);
  c.deriveAttitudes();
  std::array<int, 4> scores{kNotHeld, kNotHeld, kNotHeld, kNotHeld};
  for (Suit s = 0; s < 4; ++s) {
    if (d.v.mineCount[s] > 0) scores[s] = c.score(s);
  }
  return scores;
}

}  // namespace vexor
