// A defender void in the suit led: whether to ruff and with which trump, and otherwise the
// suit to discard from (keeping guards) and the card, a signal on the first discard.
#include <algorithm>
#include <array>

#include "play/defence_rules.hpp"

namespace vexor {

namespace {

struct GuardRow {
  int cards;
  int honours;  // the holding's top honours (the ace, king, queen and jack it holds)
  int freeing;  // dummy's cards that make the guard unnecessary
};
// A row applies while dummy lacks at least one freeing card: king and a spot stay guarded against
// dummy's ace alone, but not against ace and queen together.
constexpr std::array<GuardRow, 7> kGuardHoldings{{
    {1, kAce, kKing},
    {2, kKing | kQueen, kAce | kJack},
    {2, kKing, kAce | kQueen},
    {2, kKing | kJack, kAce | kQueen | kTen},
    {3, kQueen, kAce | kKing | kJack},
    {3, kQueen | kJack, kAce | kKing | kTen},
    {4, kJack, kAce | kKing | kQueen | kTen},
}};

struct SecondDiscardRow {
  int cards;
  int honours;
};
// The bare king is the one row whose honours can be the whole holding, so it alone still counts
// after partner has encouraged.
constexpr std::array<SecondDiscardRow, 6> kSecondDiscard{
    {{2, kQueen}, {3, kJack}, {3, kKing}, {3, kKing | kJack}, {3, kKing | kQueen}, {1, kKing}}};

// Every card of the holding beats every card of the suit still out, a trick each: kept while
// any other suit can be thrown.
constexpr bool AllWinners(int holding, int others) {
  return others != 0 && LowestCard(holding) > HighestCard(others);
}
// Lies 31 below a needed guard's 48, a gap the low-card deductions in discardSuit() do not close.
inline constexpr int kWinnersKept = 17;

// A lone spot card that a card still out beats: it guards nothing and takes no trick.
constexpr bool IsIdleSingleton(int holding, int length, int others) {
  // False when nothing is still out, since no card then beats the singleton.
  return length == 1 && holding < kNine && holding < HighestCard(others);
}

}  // namespace

// Assumes a trump contract and at least one trump in hand, as neither is checked. The tests run
// from an existing ruff, through special holdings, to the seat, and the first match decides.
bool DefenderVoid::shouldRuff() const {
  const int winning = v.winningCard;
  const int unseenHolding = v.unseen[s];
  const int unseenLength = v.unseenCount[s];
  if (v.winningSuit == trumpSuit) {
    if (partnerWinning() || HighestCard(trumps) < winning) return false;
    // Only the ace could overruff a queen or king here, leaving the jack on its own, so the pair
    // is kept together.
    if (trumps == (kAce | kJack) && winning >= kQueen &&
        ((isRight() && (dummyTrumps() | winning) >= kQueen) ||
         (isLeft() && dummyTrumps() < kQueen))) {
      return false;
    }
    // The same idea with ace-ten and a small trump: a winning jack or better can be beaten only by
    // the ace.
    if (v.mineCount[trumpSuit] == 3 && (trumps & kTopFive) == (kAce | kTen) && winning >= kJack &&
        ((isRight() && (dummyTrumps() | winning) >= kKingQueenJack) ||
         (isLeft() && dummyTrumps() < kJack))) {
      return false;
    }
    return true;
  }
  if (isLeft() && position() < 3 && v.visibleCount[s] == 0 && dummyTrumps() == kKing &&
      trumps == (kAce | kQueen)) {
    return false;
  }
  // With no trump left elsewhere and each side suit solid against the cards out, ruffing gains the
  // lead to run them, even over partner's winner.
  bool allWinners = v.unseenCount[trumpSuit] == 0 && v.visibleCount[trumpSuit] == 0;
  for (Suit u = 0; u < 4 && allWinners; ++u) {
    if (u == trumpSuit || v.mineCount[u] == 0) continue;
    const int out = v.unseen[u] | v.visible[u];
    if (LowestCard(v.mine[u]) < HighestCard(out)) allWinners = false;
  }
  if (allWinners) return true;
  if (position() == 3) return !partnerWinning();
  if (isRight()) {
    if (!partnerWinning() || winning < HighestCard(unseenHolding)) {
      // Declarer is out of the suit and dummy's cards are visible, so the higher unseen card must
      // be partner's, who plays last.
      if (position() == 1 && winning < unseenHolding && k.shownOut[v.declarer][s]) return false;
      const int unseenTrumps = v.unseen[trumpSuit];
      if (k.shownOut[v.declarer][s] && v.unseenCount[trumpSuit] >= 2 && (unseenTrumps & kAceKing) &&
          v.mineCount[trumpSuit] == 2 && (trumps & kAceKing) && !(trumps & kQueen)) {
        return false;
      }
      return true;
    }
    // Partner's master would only be ruffed by declarer, who plays last and has shown out.
    return position() == 2 && declarerMayRuff();
  }
  // Declarer's left.
  if (v.visibleCount[s] == 0 && v.visibleCount[trumpSuit] > 0 &&
      (trumps == kKing || trumps >= dummyTrumps())) {
    return true;
  }
  // Partner's card is ruffed only when dummy can beat it, and never with a bare ace of trumps.
  if (partnerWinning()) return winning <= v.visible[s] && !exactlyAce();
  if (position() == 2) return true;
  if (unseenHolding < winning) return true;
  const int dh = v.visible[s];
  const int dummyLength = v.visibleCount[s];
  if (dh >= kAceKingQueen) return true;
  if (dh >= kAceKing) return !(exactlyAce() && dummyLength >= 3 && unseenLength >= 3);
  // Dummy lacks the ace and partner is still to play, so a led jack is left to partner, while a
  // led king is ruffed.
  if (dh < kAce) return winning >= kKing || (winning >= kQueen && !exactlyAce());
  return dummyLength == 1 || unseenLength < 2 || (unseenLength < 4 && !exactlyAce());
}

int DefenderVoid::ruffingCard() const {
  // Relies on shouldRuff() having refused when no trump beats the winning one.
  if (v.winningSuit == trumpSuit) return CheapestAbove(trumps, v.winningCard);
  if (dummyToPlay() && v.visibleCount[s] == 0 && v.visibleCount[trumpSuit] > 0) {
    if ((dummyTrumps() == kKing && trumps == (kAce | kQueen)) || trumps < dummyTrumps())
      return LowestCard(trumps);
    const int over = CheapestAbove(trumps, HighestCard(dummyTrumps()));
    return over != 0 ? over : LowestCard(trumps);
  }
  // Declarer plays later and can overruff, so king-four ruffs with the king.
  if (isRight() && v.mineCount[trumpSuit] == 2 && (trumps & kAceKing) &&
      v.unseenCount[trumpSuit] >= 2 && (v.unseen[trumpSuit] & kAceKing) &&
      k.shownOut[v.declarer][s]) {
    return HighestCard(trumps);
  }
  return LowestCard(trumps);
}

// A higher rating means readier to be thrown. The first matching rule returns, so reordering the
// rules changes the result.
int DefenderVoid::discardRating(Suit u) const {
  const int holding = v.mine[u];
  const int length = v.mineCount[u];
  const int dh = v.visible[u];
  const int dummyLength = v.visibleCount[u];
  if (u == trumpSuit || length == 0) return 16;
  // Tricks count from 0, so one card remains after this discard.
  if (v.trick == 11) {
    if (dummyLength == 0 && v.unseenCount[u] == 0) return 160;
    if (position() == 1 && v.visibleCount[s] == 0 && v.unseenCount[s] == 0 && dummyLength == 0 &&
        v.unseenCount[u] == 0) {
      return 160;
    }
    // Last to play, the defender knows who will lead to the final trick. An ace is worth keeping
    // only if that hand may still lead its suit.
    if (position() == 3) {
      const bool dummyWinning = v.winningSeat == v.dummy;
      const bool declarerWinning = v.winningSeat == v.declarer;
      if (holding != kAce || (dummyWinning && dummyLength == 0) ||
          (declarerWinning && v.unseenCount[u] == 0)) {
        return 160;
      }
      if (declarerWinning && !k.shownOut[v.partner][u]) return 152;
    }
  }
  const bool notrump = v.trump == kNotrump;
  // Throws a bare ace that would block partner's suit, when partner has the king and either the
  // queen or at most one opposing card against it.
  if (v.doubleDummy && notrump && length == 1 && holding == kAce && v.partnersCount[u] >= 2 &&
      (v.partners[u] & kKing) &&
      ((v.partners[u] & kQueen) || v.unseenCount[u] - v.partnersCount[u] + dummyLength <= 1) &&
      v.trick < 6) {
    return 128;
  }
  if (notrump && length == 1 && k.signalCode[v.partner][u] == kSignalKingLead) return 88;
  if (AllWinners(holding, v.unseen[u] | dh)) return kWinnersKept;
  const int estimate = DeclarerLengthEstimate(d, u);
  if (dummyLength < length && estimate < length) {
    // The top cards outlast both opponents, so the small ones become winners. Ace-king-queen-five
    // against three in dummy and two with declarer rates 96, under the usual 104.
    if (notrump && (holding & kAce) && TopSequenceLength(holding) >= dummyLength &&
        TopSequenceLength(holding) >= estimate) {
      return 96;
    }
  } else {
    const bool encouraged = k.signalCode[v.partner][u] == kSignalCardRecorded ||
                            k.discardCode[v.partner][u] == kSignalCardRecorded;
    for (const GuardRow& g : kGuardHoldings) {
      if (length == g.cards && (holding & kTopFour) == g.honours && (dh & g.freeing) != g.freeing)
        return 48;
    }
    if (length == 1 && holding != kAce && (v.unseenCount[u] == 0 || k.shownOut[v.partner][u]))
      return 144;
    if (IsIdleSingleton(holding, length, v.unseen[u] | dh) && u != v.openingLeadSuit) return 144;
    for (const SecondDiscardRow& row : kSecondDiscard) {
      if (length == row.cards && (holding & kTopFour) == row.honours &&
          (holding == row.honours || !encouraged)) {
        return 80;
      }
    }
    if (length == 5 && holding < kJack && dummyLength > 4) return 64;
  }
  // While trumps remain, shorter suits go sooner: a doubleton rates 118, a five-card suit 115.
  if (!notrump) return v.mineCount[trumpSuit] == 0 ? 96 : 120 - length;
  return 104;
}

// Takes the highest rating after deducting the position of the suit's lowest card, so small spots
// go first. Ties keep the earlier suit, and trumps take part so that a hand of nothing else still
// gets an answer.
int DefenderVoid::discardSuit() const {
  Suit best = kNoSuit;
  int bestRating = 0;
  for (Suit u = 0; u < 4; ++u) {
    const int holding = v.mine[u];
    if (v.mineCount[u] == 0) continue;
    int r = discardRating(u) - 1;
    const int lowPosition = RankIndexOf(LowestCard(holding));
    // The bar rises with the trick number: a jack is enough up to trick index 6, then a queen at
    // 7, a king at 8 and an ace from 9.
    if (k.discardCode[v.partner][u] == kSignalCardRecorded && holding >= kJack &&
        holding >= (1 << std::min(v.trick + 3, 12))) {
      r -= lowPosition;
    }
    r -= lowPosition;
    // The kNoSuit test is needed because a rating can fall to zero or below after the deductions.
    if (best == kNoSuit || r > bestRating) {
      best = u;
      bestRating = r;
    }
  }
  return best;
}

// Must run before this trick's void is entered in shownOut, or the first discard would be taken
// for a later one and never signal.
int DefenderVoid::discardCard(Suit u) const {
  const int holding = v.mine[u];
  const int length = v.mineCount[u];
  bool shownOutBefore = false;
  for (Suit x = 0; x < 4; ++x) shownOutBefore = shownOutBefore || k.shownOut[v.current][x];
  if (shownOutBefore || length <= 2) return LowestCard(holding);
  if ((length >= 4 && (holding & kTopThree) == kQueen) || holding >= kKing) {
    // King-eight-five-two gives the eight. King-ten-nine-two finds only the two, its lowest, so
    // the limit is raised and the ten is played.
    int card = HighestBelow(holding, kNine);
    if (card == LowestCard(holding) && (holding & kTenNine)) card = HighestBelow(holding, kJack);
    if (card == 0) card = LowestCard(holding);
    return std::max(card, RankFromTop(holding, 4));
  }
  return LowestCard(holding);
}

}  // namespace vexor
