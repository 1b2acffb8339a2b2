#pragma once
// One picture of the table as plain data: the hands with their faces, the suit order, the
// trick with its winning card, the arrow and the flashing hint card. Built from the engine and
// the frame, drawn by the table painter, checked by the tests.

#include <array>
#include <string>
#include <vector>

#include "shell/frame_state.hpp"
#include "shell/table_layout.hpp"

namespace vexor::shell {

struct TableScene {
  int phase = kPhaseStart;
  std::array<HandView, 4> hands{};
  std::array<Suit, 4> suitOrder{kSpades, kHearts, kDiamonds, kClubs};
  std::array<Card, 4> trick{};  // by seat; no card where the seat has not played
  Seat winningSeat = kNoSeat;   // highlighted once two or more cards are on the table
  Seat arrowSeat = kNoSeat;
  Card highlightedCard{};   // the flashing hint card while it is lit
  Seat declarer = kNoSeat;  // during the play and after it, for the seat labels
  Seat dummy = kNoSeat;
  std::vector<std::string> textLines;
};

struct SceneInputs {
  bool showArrow = true;  // "Do Not Display Arrow" off
  Card flashingCard{};    // lit this instant
};

TableScene BuildTableScene(const EngineState& e, const FrameState& frame, const SceneInputs& in);

}  // namespace vexor::shell
