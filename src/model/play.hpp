#pragma once
// The trick play record and its rules: following suit, winning a trick, the dummy.

#include <array>

#include "model/auction.hpp"
#include "model/cards.hpp"

namespace vexor {

struct PlayRecord {
  int trick = 0;         // 0..12, the trick in progress
  int cardsInTrick = 0;  // 0..4
  std::array<std::array<Card, 4>, 13> played{};
  std::array<std::array<bool, 4>, 13> playedByUser{};
  std::array<Seat, 14> leaders{};
  Seat seatToPlay = kNoSeat;
  Seat winner = kNoSeat;
  Card winningCard{};
  Suit suitLed = kClubs;
  Seat dummy = kNoSeat;
  int nsTricks = 0;
  int ewTricks = 0;

  // Clears the play for the opening lead by declarer's left-hand opponent.
  void start(Seat declarer);
  bool isTrickComplete() const { return cardsInTrick == 4; }
  bool isComplete() const { return cardsInTrick == 4 && trick == 12; }
  int cardsPlayed() const { return trick * 4 + cardsInTrick; }
  Seat seatAt(int t, int position) const { return (leaders[t] + position) & 3; }
};

// Whether `seat` (to play, holding `hand`) may play `card` now. Never legal once the trick
// already holds four cards.
bool IsLegalPlay(const PlayRecord& play, const CardSet& hand, Card card);

// Whether `card` takes the lead from `winning`: a higher card of the winning card's suit,
// or a trump over a non-trump.
constexpr bool CardBeats(Card card, Card winning, Strain trump) {
  if (card.suit == winning.suit) return card.bit > winning.bit;
  return card.suit == trump && trump != kNotrump;
}

// Records `card` for the seat to play: trick winner, removal from `hand`, the dummy after the
// opening lead. The seat to play moves on until the fourth card.
void RecordCard(PlayRecord& play, CardSet& hand, Card card, Strain trump, Seat declarer,
                bool byUser);
// Credits the complete trick to the winner's side.
void CreditTrick(PlayRecord& play);
// Moves on to the next trick after a complete one (never past the thirteenth).
void AdvanceTrick(PlayRecord& play);

}  // namespace vexor
