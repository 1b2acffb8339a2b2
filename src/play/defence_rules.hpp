/*
 * Holds what a defender works from when not on lead: one object for following suit, one for a
 * void. Both wrap a shared Decision by reference, so neither may outlive it. Cards are single bits
 * and holdings are masks with higher ranks in higher bits, so plain < and > rank holdings by the
 * highest card on which they differ. In DefenderFollow the hand rules return a card and lean on
 * canBeat(), which needs computeEstimate() to have run first. In DefenderVoid the choice runs from
 * shouldRuff() to ruffingCard(), or from discardSuit() to discardCard().
 */
#pragma once
// A defender following to a trick: the rules of the second, third and fourth hand with their
// signals, and the rules when void in the suit led (ruff or discard). Internal to the card-play
// engine; every holding is relative.

#include "play/decision.hpp"
#include "play/honours.hpp"
#include "play/relative.hpp"

namespace vexor {

struct DefenderFollow {
  Decision& d;
  PlayView& v;
  PlayKnowledge& k;
  Suit s;
  int holding;
  int length;
  int winning;
  // Stays 0 until computeEstimate() runs; canBeat() then rests on tricksShort alone.
  int estimate = 0;

  explicit DefenderFollow(Decision& dd) : d(dd), v(dd.v), k(dd.k), s(dd.v.suitLed) {
    holding = v.mine[s];
    length = v.mineCount[s];
    // Zero once the trick has been ruffed, so no card of the suit led counts as one to beat.
    winning = v.winningSuit == s ? v.winningCard : 0;
  }

  bool notrump() const { return v.trump == kNotrump; }
  bool trumpsOut() const { return !notrump() && v.trumpsOutstanding > 0; }
  bool partnerWinning() const { return PartnerIsWinning(v); }
  bool isLeft() const { return v.current == v.declarersLeft; }
  bool isRight() const { return v.current == v.declarersRight; }
  int position() const { return v.cardsInTrick; }  // 1 second hand, 2 third, 3 fourth
  int dummyHolding(Suit t) const { return v.visible[t]; }
  int dummyLength(Suit t) const { return v.visibleCount[t]; }
  int unseen(Suit t) const { return v.unseen[t]; }
  int unseenLength(Suit t) const { return v.unseenCount[t]; }
  bool shownOut(Seat seat, Suit t) const { return k.shownOut[seat][t]; }
  // With tricksShort at -2, an estimate of 2 gives 0 and passes, while 1 gives -1 and fails.
  bool canBeat() const { return v.tricksShort + estimate >= 0; }
  int lowest() const { return LowestCard(holding); }
  int highest() const { return HighestCard(holding); }
  int cheapestAboveWinning() const { return CheapestAbove(holding, winning); }
  bool hasPlayed(Seat seat) const {
    for (int j = 0; j < position(); ++j) {
      if (d.position.play.seatAt(v.trick, j) == seat) return true;
    }
    return false;
  }
  bool dummyPlayed() const { return hasPlayed(v.dummy); }
  // Put on the relative scale so that holdUp() can merge it with dummy's remaining cards; 0 when
  // dummy has not played or played another suit.
  int dummyCardThisTrick() const {
    for (int j = 0; j < position(); ++j) {
      if (d.position.play.seatAt(v.trick, j) == v.dummy) {
        const Card c = d.position.play.played[v.trick][j];
        return c.suit == s ? ToRelative(c.bit, v.played[s]) : 0;
      }
    }
    return 0;
  }
  // The two masks share no card, so a smaller value means dummy's top card is higher and nothing
  // here can cover it.
  int coverDummy() const {
    if (holding < dummyHolding(s)) return 0;
    return CheapestAbove(holding, HighestCard(dummyHolding(s)));
  }

  void choose(int card) {
    v.chosenSuit = s;
    v.chosenCard = card;
  }
  void alternative(int card) { v.alternatives |= card; }

  int signalCard();
  int unblock();
  int overtake() const;
  void computeEstimate();
  int run();
  int secondHand();
  int thirdHand();
  int fourthHand();
  int againstHonour(int p);
  int dummyRule(bool& decided);
  int declarerHasCards() const;
  bool holdUp() const;
};

// Void in the suit led.
struct DefenderVoid {
  Decision& d;
  PlayView& v;
  PlayKnowledge& k;
  Suit s;
  Suit trumpSuit;
  int trumps;  // the defender's trumps

  explicit DefenderVoid(Decision& dd)
      : d(dd),
        v(dd.v),
        k(dd.k),
        s(dd.v.suitLed),
        trumpSuit(dd.v.trump),
        trumps(dd.v.trump == kNotrump ? 0 : dd.v.mine[dd.v.trump]) {}

  bool isLeft() const { return v.current == v.declarersLeft; }
  bool isRight() const { return v.current == v.declarersRight; }
  bool partnerWinning() const { return PartnerIsWinning(v); }
  int position() const { return v.cardsInTrick; }
  bool dummyToPlay() const { return isLeft() && position() < 3; }
  int dummyTrumps() const { return v.visible[trumpSuit]; }
  bool exactlyAce() const { return trumps == kAce; }
  bool declarerMayRuff() const {
    return k.shownOut[v.declarer][s] && !k.shownOut[v.declarer][trumpSuit] &&
           v.unseenCount[trumpSuit] > 0;
  }

  bool shouldRuff() const;
  int ruffingCard() const;
  int discardSuit() const;
  int discardRating(Suit u) const;
  int discardCard(Suit u) const;
};

}  // namespace vexor
