// A defender playing second to the trick: the hold-up, the rules against dummy still to play
// and against dummy already played, and the rules against a led honour.
#include <algorithm>

#include "play/defence_rules.hpp"

namespace vexor {

// Double Dummy: the defender holding the ace over a strong dummy with no other entry holds it
// up while declarer still has cards of the suit to lead towards it.
bool DefenderFollow::holdUp() const {
  if (!v.doubleDummy || v.winningSuit != s || !(holding & kAce) || length < 2) return false;
  if ((dummyHolding(s) | dummyCardThisTrick()) < kKingQueenJack) return false;
  for (Suit t = 0; t < 4; ++t) {
    if (t != s && dummyHolding(t) >= kKing) return false;
  }
  return declarerHasCards() > (hasPlayed(v.declarer) ? 0 : 1);
}

int DefenderFollow::declarerHasCards() const {
  if (!v.doubleDummy) return shownOut(v.declarer, s) ? 0 : unseenLength(s);
  return unseenLength(s) - v.partnersCount[s];
}

// Dummy, on the defender's left, plays after it.
int DefenderFollow::dummyRule(bool& decided) {
  decided = true;
  if (dummyHolding(s) >= winning) {
    if (DummyShortHonours(d, s)) {
      const int cover = coverDummy();
      return cover != 0 ? cover : signalCard();
    }
    decided = false;
    return 0;
  }
  if (!notrump() && dummyLength(s) == 0 && dummyLength(v.trump) > 0 && !shownOut(v.partner, s))
    return signalCard();
  // Second hand keeps a lone ace over a low card for a higher one; third hand, declarer's card
  // beating partner's and dummy unable to beat it, takes the trick.
  const bool declarerWinsIfDucked = position() == 2 && !partnerWinning();
  if (winning < kQueen && (holding & ~((winning << 1) - 1)) == kAce && !declarerWinsIfDucked)
    return signalCard();
  if (IsTrump(v, s) && HighestCard(unseen(s)) > winning && !shownOut(v.partner, v.trump))
    return signalCard();
  return unblock();
}

int DefenderFollow::againstHonour(int p) {
  const bool hasAce = (holding & kAce) != 0;
  const int dh = dummyHolding(s);
  if (length >= 4 && (holding & kTopThree) == kKing) return lowest();
  if ((holding & (winning << 1)) && (holding & (winning >> 1))) return winning << 1;
  if (winning == kKing) return unblock();
  if (winning == kQueen) {
    if (p == 0 && hasAce) return unblock();
    if (p > 1 && isRight() && !hasAce && (length != 2 || Has(dh, kAceJack)) && (dh & kJack)) {
      return lowest();
    }
    if (p > 1 && isLeft() && v.doubleDummy && (unseen(s) & kJack) && !(v.partners[s] & kJack)) {
      return lowest();
    }
    if (hasAce) return unblock();
    if (dh < kAce) return lowest();
    if (!(dh & kJack)) return unblock();
    const int rest = TopSequenceLength(dh & ~kAce);
    if (rest >= length - 1 && rest >= p) return lowest();
    return unblock();
  }
  if (winning == kJack) {
    if (hasAce && ((isLeft() && Has(dh | holding, kAceKingQueen)) || p == 0)) {
      if (holding < kAceKing) return kAce;
      if (holding < kAceKingQueen) return kKing;
      return kQueen;
    }
    if (Has(holding, kKingQueen)) return kQueen;
    if (p > 2) {
      if (isRight() && !hasAce && length != 2 && (dh & (kQueen | kTen))) return lowest();
      if (isLeft() && v.doubleDummy && (unseen(s) & kTen) && !(v.partners[s] & kTen))
        return lowest();
    }
    if ((dh & kAceKing) == kKing && (holding & kAceKing) == kAce) return lowest();
    if (length == 2) return unblock();
    if ((dh & kAce) && dummyLength(s) >= 3 && length >= 3) return lowest();
    if (Has(dh, kAceQueen) && TopSequenceLength(dh) >= length - 1) return lowest();
    return unblock();
  }
  if (winning == kTen && Has(dh, kAceJack) && Has(holding, kKingQueen)) return kQueen;
  int card = lowest();
  if (hasAce && !canBeat()) {
    if (v.inference) alternative(highest());
    if (isRight() && !notrump() && !IsTrump(v, s) && unseenLength(s) > 0 &&
        DeclarerLengthEstimate(d, s) < 2) {
      // Declarer may hold a singleton: the ace is taken now or perhaps never.
      card = kAce;
    } else if (isLeft() && v.doubleDummy) {
      const int below = HighestBelow(holding, HighestCard(v.partners[s]));
      if (below != 0) card = below;
    }
  }
  if (isRight() &&
      (((dh & kAce) && (holding & kKing)) || (Has(dh, kAceKing) && (holding & kQueen)))) {
    card = highest();
  }
  return card;
}

int DefenderFollow::secondHand() {
  int p = shownOut(v.partner, s) ? 0 : std::max(unseenLength(s) - k.knownLength[v.declarer][s], 0);
  if (v.doubleDummy) {
    if (holdUp()) return lowest();
    if (((holding & kAce) && v.partners[s] == kKing) ||
        ((holding & kKing) && v.partners[s] == kAce)) {
      return lowest();
    }
  }
  if (shownOut(v.partner, s) && winning != 0) {
    // Partner is out of the suit: the trick lies between us and the hand still to play (dummy,
    // or declarer, who holds every card still out). A card above both wins it, and wins it now.
    const int behind = isLeft() ? dummyHolding(s) : unseen(s);
    const int sure = CheapestAbove(holding, std::max(winning, HighestCard(behind)));
    if (sure != 0) {
      v.detail = "partner out";
      return sure;
    }
  }
  if (holding == kAceQueen || holding == kAceQueenJack ||
      (!IsTrump(v, s) && holding >= kAceQueenJack))
    return thirdHand();
  if ((dummyHolding(s) & kTopThree) == kQueen && dummyLength(s) <= 2 && holding > kAceKing)
    return kKing;
  // Low in trumps keeps partner's honours and ours apart; with partner out of trumps there is
  // nothing to keep apart and the rules below decide.
  if (IsTrump(v, s) && winning != kKing && !shownOut(v.partner, s)) return lowest();
  const bool sideSuitAce = !notrump() && !IsTrump(v, s) && unseenLength(s) > 0 &&
                           HighestCard(holding) == kAce &&
                           DeclarerLengthEstimate(d, v.trump) + v.trick > 10;
  if (isLeft()) {
    v.detail = "before dummy";
    bool decided = false;
    const int byDummy = dummyRule(decided);
    if (decided) return byDummy;
    const int cover = coverDummy();
    const bool dummyBareKing = (dummyHolding(s) & ~kTen) == kKing;
    if (cover != 0 && ((dummyBareKing && k.suitLedBefore[s] && !notrump() && !IsTrump(v, s)) ||
                       canBeat() || SecondHighest(holding) > dummyHolding(s))) {
      return cover;
    }
    if (sideSuitAce) return kAce;
    if ((dummyHolding(s) & kTopFour) == kJack && length == 2 && (holding & kTopThree) == kQueen)
      return kQueen;
    if ((dummyHolding(s) & kTopThree) == kQueen && length == 2 && (holding & kTopThree) == kKing)
      return kKing;
    if ((dummyHolding(s) & kTopFour) == kAceJack && (holding & kTopThree) == kKingQueen)
      return kKing;
    if (canBeat() && cover != 0) {
      if (v.inference) alternative(cover);
      return cover;
    }
  } else {
    v.detail = "after dummy";
    if (DeclarerLengthEstimate(d, s) == 0) {
      const bool declarerTrumps = !notrump() && !shownOut(v.declarer, v.trump);
      if (!notrump() && !shownOut(v.partner, s) && declarerTrumps) return lowest();
      return thirdHand();
    }
    if (sideSuitAce) return kAce;
    if ((holding & kTopThree) == kKing && winning == kQueen && dummyLength(s) == 0 && length >= 3)
      return lowest();
    int walk = highest();
    while (walk > 1 && !(unseen(s) & walk) && walk != winning) walk >>= 1;
    int card = CheapestAbove(holding, walk);
    if (card == 0) card = lowest();
    const int nextUnseen = CheapestAbove(unseen(s), card);
    if (nextUnseen > (card << 1)) return card;
  }
  v.detail = "against an honour";
  return againstHonour(p);
}

}  // namespace vexor
