/*
 * Keeps the record of a hand's play, card by card. After start, RecordCard stores a card and
 * tracks which one is winning; it does not test legality, so IsLegalPlay has to be asked first.
 * Once four cards are down, CreditTrick must run before AdvanceTrick, which clears the winner it
 * reads.
 */
#include "model/play.hpp"

namespace vexor {

void PlayRecord::start(Seat declarer) {
  trick = 0;
  cardsInTrick = 0;
  nsTricks = ewTricks = 0;
  dummy = kNoSeat;
  winner = kNoSeat;
  winningCard = Card{};
  leaders[0] = NextSeat(declarer);
  seatToPlay = leaders[0];
}

bool IsLegalPlay(const PlayRecord& play, const CardSet& hand, Card card) {
  if (play.cardsInTrick >= 4 || !card.isValid() || !hand.holds(card)) return false;
  if (play.cardsInTrick == 0) return true;
  // A hand with no card left in the suit led may play anything.
  return card.suit == play.suitLed || hand.count[play.suitLed] == 0;
}

void RecordCard(PlayRecord& play, CardSet& hand, Card card, Strain trump, Seat declarer,
                bool byUser) {
  const int p = play.cardsInTrick;
  const Seat s = play.seatToPlay;
  play.playedByUser[play.trick][p] = byUser;
  play.played[play.trick][p] = card;
  if (p == 0) {
    play.winner = s;
    play.winningCard = card;
    play.suitLed = card.suit;
  } else if (CardBeats(card, play.winningCard, trump)) {
    play.winner = s;
    play.winningCard = card;
  }
  hand.remove(card);
  play.cardsInTrick = p + 1;
  // After the fourth card the turn stays put until AdvanceTrick gives it to the winner.
  if (play.cardsInTrick < 4) play.seatToPlay = NextSeat(s);
  if (play.trick == 0 && p == 0) play.dummy = PartnerOf(declarer);
}

void CreditTrick(PlayRecord& play) {
  if (SideOf(play.winner) == 1) {
    ++play.ewTricks;
  } else {
    ++play.nsTricks;
  }
}

void AdvanceTrick(PlayRecord& play) {
  // Tricks count from 0, so trick 12 is the thirteenth and has no successor to open.
  if (play.cardsInTrick == 4 && play.trick < 12) {
    ++play.trick;
    play.leaders[play.trick] = play.winner;
    play.seatToPlay = play.winner;
    play.winner = kNoSeat;
    play.cardsInTrick = 0;
  } else if (play.cardsInTrick == 4) {
    // After the thirteenth trick the record stays on its last card; only the leader after
    // the last trick is noted.
    play.leaders[13] = play.winner;
    return;
  } else {
    play.winner = kNoSeat;
    play.cardsInTrick = 0;
  }
}

}  // namespace vexor
