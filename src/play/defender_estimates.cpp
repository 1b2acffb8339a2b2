// What a defender estimates about the hidden hands: declarer's length in a suit, whether
// partner can ruff it, dummy's short honours, and partner's attitude from its signals.

#include <algorithm>

#include "play/decision.hpp"
#include "play/honours.hpp"
#include "play/relative.hpp"

namespace vexor {

// Exact in double dummy. Otherwise declarer is credited with each unseen card partner is not known
// to hold: seven unseen and three known with partner gives four.
int DeclarerLengthEstimate(const Decision& d, Suit s) {
  const PlayView& v = d.v;
  if (v.doubleDummy) return v.unseenCount[s] - v.partnersCount[s];
  if (d.k.shownOut[v.declarer][s]) return 0;
  return std::max(v.unseenCount[s] - d.k.knownLength[v.partner][s], 0);
}

// With four estimated for declarer and two in dummy this gives 2, where WidenedEstimate() gives 4.
int CappedEstimate(const Decision& d, Suit s) {
  return std::min(std::max(DeclarerLengthEstimate(d, s), 0), d.v.visibleCount[s]);
}

int WidenedEstimate(const Decision& d, Suit s) {
  return std::max(DeclarerLengthEstimate(d, s), d.v.visibleCount[s]);
}

// Partner needs a possible trump and a void in the suit. Without sight of the hands, the void is
// proved by partner showing out or by declarer's known length covering all the unseen cards.
bool PartnerCanRuff(const Decision& d, Suit s) {
  const PlayView& v = d.v;
  const PlayKnowledge& k = d.k;
  if (v.trump == kNotrump || k.shownOut[v.partner][v.trump]) return false;
  const bool unseenLeft = v.unseenCount[s] > 0;
  const bool right = v.current == v.declarersRight;
  if (v.doubleDummy) {
    if (v.partnersCount[s] != 0 || v.partnersCount[v.trump] == 0) return false;
    return unseenLeft || right;
  }
  // Declarer accounts for all the trumps still unseen, so partner has none.
  if (k.knownLength[v.declarer][v.trump] >= v.unseenCount[v.trump]) return false;
  if (unseenLeft) {
    return k.shownOut[v.partner][s] || k.knownLength[v.declarer][s] >= v.unseenCount[s];
  }
  // Nobody hidden has the suit, so declarer can ruff too. When the defender on declarer's right
  // leads, partner plays after declarer; from the other side declarer could overruff.
  return right;
}

// Not the negation of PartnerCanRuff(): both return false while the matter is open. The suit
// itself counts only in double dummy.
bool PartnerCannotRuff(const Decision& d, Suit s) {
  const PlayView& v = d.v;
  const PlayKnowledge& k = d.k;
  if (v.trump == kNotrump || k.shownOut[v.partner][v.trump]) return true;
  if (v.doubleDummy) return v.partnersCount[s] > 0 || v.partnersCount[v.trump] == 0;
  return k.knownLength[v.declarer][v.trump] >= v.unseenCount[v.trump];
}

// The count and the top honours must both match exactly, so a bare ace-queen or a king with a spot
// does not qualify.
bool DummyShortHonours(const Decision& d, Suit s) {
  const int count = d.v.visibleCount[s];
  const int top = d.v.visible[s] & kTopFour;
  constexpr std::array<std::pair<int, int>, 7> kShort{{{2, kAceKing},
                                                       {2, kQueenJack},
                                                       {1, kKing},
                                                       {1, kQueen},
                                                       {1, kJack},
                                                       {1, kAce},
                                                       {2, kKingQueen}}};
  for (const auto& [n, honours] : kShort) {
    if (count == n && top == honours) return true;
  }
  return false;
}

// Not a pure query: it clears the third-hand mark after using it, so a second call for the same
// suit reads the card the other way and may answer differently.
int PartnerAttitude(Decision& d, Suit s) {
  PlayView& v = d.v;
  PlayKnowledge& k = d.k;
  const Seat p = v.partner;
  const int code = k.signalCode[p][s];
  int& recorded = k.signalCard[p][s];
  if (v.thirdHandMarkRead[s]) recorded &= ~kThirdHandMark;
  if (code == kSignalCardRecorded) {
    int dummyCards = 0;
    if (IsSeat(v.dummy) && d.position.play.cardsPlayed() > 0) {
      dummyCards = d.position.remaining[v.dummy].mask[s];
    }
    int gone = v.played[s];
    if (d.k.winning.isValid() && d.k.winning.suit == s) gone |= d.k.winning.bit;
    // Spots below the jack that partner could have held, in real ranks, since the recorded card is
    // not relative.
    const int x = kBelowJack & ~v.realMine[s] & ~dummyCards & ~gone;
    const int n = CountHolding(x);
    int m;
    if (recorded & kThirdHandMark) {
      recorded &= ~kThirdHandMark;
      v.thirdHandMarkRead[s] = true;
      m = CountHolding(x & (recorded - 1));
    } else {
      m = CountHolding(x & ~(recorded - 1));
    }
    // With five such spots the threshold is 3. An unmarked card with two of them at or above it
    // gives 128, and with four gives 144; a marked card counts those below it instead.
    return m < (n + 1) / 2 ? 128 : 144;
  }
  if (code == kSignalHighLow && v.trump != kNotrump && (recorded & ~kThirdHandMark) < kRealJack &&
      k.shownOut[p][v.trump]) {
    return 128;
  }
  return code;
}

}  // namespace vexor
