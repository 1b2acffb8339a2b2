#pragma once
// What the engine hands the bidding engine for the seat to act.

#include "bidding/state.hpp"
#include "engine/engine.hpp"

namespace vexor {

// The seat to act's dealt hand, a copy of the auction, the deal's vulnerability, both sides'
// conventions, and for the game limit the play mode, the game type and each side's points
// below the line in the current rubber or Chicago game.
BiddingInput MakeBiddingInput(const EngineState& e);

}  // namespace vexor
