#pragma once
// What the main frame knows about the game beside the engine: the table phase, the show mode,
// which hands lie face up, the autoplay and pause flags, and the hand rotation of this deal.
// The view draws from it, the status bar reads it, and none of it needs Qt.

#include <array>
#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace vexor {

enum TablePhase : int {
  kPhaseStart = 0,     // no game: the start screen
  kPhaseDealt = 1,     // deal made, auction not started
  kPhaseAuction = 2,   // the bidding box is open
  kPhasePlay = 3,      // the cards are played
  kPhaseFinished = 4,  // the deal is over, its dialogs are open
  kPhaseBetween = 5,   // between deals: the table only
};

// The lesson mode on the table (a PlayMode), or none.
inline constexpr int kNoLessonMode = 0;

enum ShowMode : int { kShowNone = 0, kShowAllHands = 1, kShowEastWest = 2, kShowNorthSouth = 3 };

struct FrameState {
  int phase = kPhaseStart;
  int showMode = kShowNone;
  std::array<bool, 4> faceUp{false, false, true, false};
  bool autobid = false;
  bool autoplay = false;
  bool pauseDuringReplay = false;
  // The rotation given to RotateHands so that the user declares (0: the hands are as dealt).
  int handsRotated = 0;
  int mode = kNoLessonMode;
  bool online = false;
  std::string statusMessage;  // a given message; empty: the text follows the phase
  std::vector<std::string> matchLines;
  // The board of a tournament replay and the session's number of boards (0 outside one).
  int tournamentBoard = 0;
  int tournamentBoards = 0;
};

// The face-up flags for the current position (Show Current aside).
std::array<bool, 4> VisibleHands(const FrameState& frame, const EngineState& e);

// The status bar: pane 0 (the given message or the text of the phase) and panes 1 to 6.
std::string StatusMessageText(const FrameState& frame, const EngineState& e);
std::array<std::string, 6> StatusPaneTexts(const FrameState& frame, const EngineState& e);
// The seat the phase text names, which is also where the arrow points (kNoSeat for none).
Seat SeatNamedByStatus(const FrameState& frame, const EngineState& e);

// The contract as pane 4 shows it: "4 H* by South".
std::string ContractPaneText(const EngineState& e);

}  // namespace vexor
