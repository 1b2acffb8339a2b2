// A defender playing third or fourth to the trick: unblocking partner's lead, third hand high
// as cheaply as will do, and the last hand's card.
#include <algorithm>

#include "play/defence_rules.hpp"

namespace vexor {

// Tries the unblocking plays under partner's honour first, then splits on whether dummy is still
// to play. secondHand() also comes here, for example with ace-queen alone, so the position may be
// second.
int DefenderFollow::thirdHand() {
  const int total = length + dummyLength(s) + unseenLength(s);
  if (partnerWinning()) {
    if (Has(holding, kAceQueenJack | kTen) && winning == kKing) return kAce;
    if (v.trick == 0 && notrump() && winning == kQueen && (holding & kAceKing) == kKing &&
        (holding & kTenNine) && length <= 4) {
      return kKing;
    }
    // A value above kAceKing means ace, king and at least one more card, so the ace stays behind
    // when the king goes.
    if (holding > kAceKing && winning == kQueen && total > 10 && (length >= 6 || notrump()))
      return kKing;
    if (length == 2 && (holding & kAce) && holding > kAce && v.trick == 0 && winning == kQueen &&
        !(dummyHolding(s) & kKing)) {
      return kAce;
    }
    if (notrump() && length == 2 && (holding & kTopThree) == kQueen && winning == kJack &&
        total > 10)
      return kQueen;
    if (notrump() && length == 3 && (holding & kTopThree) == kKingQueen && winning == kJack &&
        total > 10)
      return kKing;
  }
  if (isLeft() && !dummyPlayed()) {
    v.detail = "before dummy";
    bool decided = false;
    const int byDummy = dummyRule(decided);
    if (decided) return byDummy;
    const int cover = coverDummy();
    if (cover != 0) return cover;
    const int dh = dummyHolding(s);
    const bool dummyTenace = Has(dh, kAceQueenJack) || Has(dh, kAceQueen) || Has(dh, kKingJack);
    if (!dummyTenace && holdUp()) return lowest();
    const int top = HighestCard(dh);
    // Finds dummy's best card below the first break in its top sequence. With ace-queen-five the
    // break is the king and next is the queen, so our king is played to shut the queen out.
    int gap = top >> 1;
    while (gap != 0 && (dh & gap)) gap >>= 1;
    const int next = HighestBelow(dh, gap);
    if (next != 0 && winning <= next) {
      const int above = CheapestAbove(holding, next);
      if (above != 0) return above;
      if (partnerWinning()) return signalCard();
    }
    if (partnerWinning()) {
      const int over = overtake();
      return over != 0 ? over : signalCard();
    }
    return unblock();
  }
  // Declarer's right, or dummy already played: third hand high, as cheaply as will do.
  v.detail = "third hand high";
  if (holdUp()) return lowest();
  int start = highest();
  const int dh = dummyHolding(s);
  const bool noAceInDummy = !(dh & kAce);
  // Keeps the top card back over dummy's honour. With king-jack-four over queen-five-three and an
  // eight winning, start becomes the jack and the king still lies over the queen.
  if (!k.suitLedBefore[s] && (dh & (kQueen | kKing)) && noAceInDummy &&
      SecondHighest(holding) != kKing && (!(dh & kKing) || (holding & kAce)) && !canBeat()) {
    if (winning >= kTen) return unblock();
    if ((holding & kAce) && (dh & kTopThree) == kQueen && dummyLength(s) == 1) {
      start = kAce;
    } else if (SecondHighest(holding) >= kTen) {
      start = SecondHighest(holding);
    }
  }
  const bool declarerVoid = shownOut(v.declarer, s);
  int card = start;
  // Steps down through ranks that cannot matter: our own, dummy's, and unseen ones when declarer
  // is void. King-jack with dummy's queen between them drops to the jack; the first rank declarer
  // might hold stops the walk.
  for (int below = card >> 1; below != 0; below >>= 1) {
    const bool passable =
        (holding & below) || (dh & below) || (declarerVoid && (unseen(s) & below));
    if (!passable) break;
    if (holding & below) card = below;
  }
  if (!partnerWinning() && card < winning) return unblock();
  if (partnerWinning()) {
    // Playing over partner gains only if declarer may hold a card in between. If partner's ten is
    // winning and the walk ended on the jack, nothing lies between them and a signal is enough.
    bool declarerMayHold = false;
    for (int bit = winning << 1; bit < card; bit <<= 1) {
      if ((unseen(s) & bit) && !declarerVoid) declarerMayHold = true;
    }
    if (!declarerMayHold) return signalCard();
  }
  return card;
}

int DefenderFollow::fourthHand() {
  if (!trumpsOut() && partnerWinning()) {
    const int cheap = cheapestAboveWinning();
    if (cheap != 0 && canBeat()) return cheap;
  }
  if (v.doubleDummy && (((holding & kAce) && v.partners[s] == kKing) ||
                        ((holding & kKing) && v.partners[s] == kAce))) {
    return lowest();
  }
  int card = unblock();
  // Only the ace can pass this test: the merged mask must contain king, queen and jack, and the
  // card must exceed all of it. The duck replaces the ace outright, or is merely recorded as an
  // alternative when inference is on.
  if (isRight() && !trumpsOut() && unseenLength(s) > 0 && v.tricksShort < 1 &&
      (dummyHolding(s) | winning) >= kKingQueenJack && card > (dummyHolding(s) | winning)) {
    if (v.inference) {
      alternative(lowest());
    } else {
      card = lowest();
    }
  }
  return card;
}

}  // namespace vexor
