#pragma once
// One picture of the table as plain data: the hands with their faces, the suit order, the
// trick with its winning card, the arrow and the flashing hint card. Built from the engine and
// the frame, drawn by the table painter, checked by the tests.

#include <array>
#include <string>
#include <vector>

#include "session/frame_state.hpp"
#include "shell/table_layout.hpp"

namespace vexor::shell {

// What the contract panel shows during the play and after it: the contract, the auction in the
// seats' columns (West, North, East, South) and the tricks each side has won.
struct ContractPanel {
  bool shown = false;
  Contract contract{};
  Seat dealer = kNorth;  // as the table shows the seats
  std::vector<Call> calls;
  int northSouthTricks = 0;
  int eastWestTricks = 0;
  bool lastTrickAvailable = false;  // a trick has been closed: the button works
};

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
  std::array<bool, 4> vulnerable{};    // seats whose side is vulnerable, drawn in red
  std::array<std::string, 4> names{};  // a player's own name beside the seat, when given
  ContractPanel panel{};
  bool showingLastTrick = false;  // the trick cards are those of the trick before
};

// The number of rows the panel's auction grid takes.
int AuctionRows(const ContractPanel& panel);

struct SceneInputs {
  bool showArrow = true;                     // "Do Not Display Arrow" off
  Card flashingCard{};                       // lit this instant
  bool lastTrick = false;                    // the player holds the last trick up
  std::array<std::string, 4> playerNames{};  // as entered in Players
};

// The name the table shows beside a seat: the player's own, or none while it is the default
// ("South Player").
std::string ShownPlayerName(Seat seat, const std::string& entered);

TableScene BuildTableScene(const EngineState& e, const FrameState& frame, const SceneInputs& in);

}  // namespace vexor::shell
