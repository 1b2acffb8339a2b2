#pragma once
// A whole deal played out by the card-play engine at all four seats, card by card through the
// same trick rules the engine uses; for the vexor tool, the claim play-out and the tests.

#include <array>
#include <functional>
#include <string>

#include "model/auction.hpp"
#include "model/deal.hpp"
#include "model/inference.hpp"
#include "model/play.hpp"
#include "play/position.hpp"

namespace vexor {

struct PlayOutInput {
  Hands hands{};
  Seat dealer = kNorth;
  Vulnerability vulnerability = kVulNone;
  Auction auction{};
  Contract contract{};  // level 1..7 and a declarer, or nothing is played
  std::array<InferredHand, 4> shown{};
  int playingLevel = 1;
  PlayClock clock{};
};

struct PlayOutResult {
  bool ok = false;
  std::string error;  // why the play stopped early ("" when ok)
  PlayRecord play{};  // the cards played, tricks credited; complete when ok
};

// The position for the seat to play in `play`, as the card choice is asked about it.
PlayPosition PositionForTurn(const PlayOutInput& input, const Hands& remaining,
                             const PlayRecord& play, int trickPlan);

// Plays every card with ChooseCard. Each card is checked against the trick rules; a refused or
// illegal answer stops the play with a message naming the trick and seat.
PlayOutResult PlayOutDeal(const PlayOutInput& input);

// Declarer's tricks in a finished play.
int DeclarerTricksOf(const PlayRecord& play, Seat declarer);

}  // namespace vexor
