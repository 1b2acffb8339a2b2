#pragma once
// The game events that start a deal in the engine: the game flow picks one for each deal, the
// engine's event table says what it does to the deal number and the score of the game.

namespace vexor {

enum GameEvent : int {
  kEventFirstSingleDeal = 0,
  kEventNextSingleDeal = 1,
  kEventSameSingleDeal = 2,
  kEventNewRubber = 3,
  kEventNextRubberDeal = 4,
  kEventSameRubberDeal = 5,
  kEventNewDuplicate = 6,
  kEventNextBoard = 7,
  kEventOtherTableReplay = 8,
  kEventSameBoard = 9,
  kEventMatchTableStart = 10,  // a match deal that also clears the table's deal counter
  kEventMatchNextDeal = 11,
  kEventStoredContract = 12,  // hands, and a contract given without auction
  kEventStoredAuction = 13,   // hands, contract and calls
  kEventNewChicago = 14,
  kEventNextChicagoDeal = 15,
  kEventSameChicagoDeal = 16,
  kGameEventCount = 17,
};

}  // namespace vexor
