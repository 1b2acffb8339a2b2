#pragma once
// What the engine hands the bidding engine for the seat to act.

#include "bidding/state.hpp"
#include "engine/engine.hpp"
#include "model/inference.hpp"

namespace vexor {

// The seat to act's dealt hand, a copy of the auction, the deal's vulnerability, both sides'
// conventions, and for the game limit the play mode, the game type and each side's points
// below the line in the current rubber or Chicago game.
BiddingInput MakeBiddingInput(const EngineState& e);

// The reading of the auction so far: each call's meaning and the ranges each seat has shown,
// for the card play and the interpretation dialog. It depends on the calls alone, never on
// the hands, so it tells no seat anything the auction did not.
AuctionInference InterpretEngineAuction(const EngineState& e);

// The figures of the hand evaluation dialog for the hand whose turn it is: the seat to call in
// the auction with its hand as dealt; in the play (after an auction, or a contract named
// without one) the seat to play with the cards it still holds.
HandEvaluationReport GetEngineHandEvaluationReport(const EngineState& e);

}  // namespace vexor
