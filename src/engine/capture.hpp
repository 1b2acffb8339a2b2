#pragma once
// The current deal as a stored-deal record: what the library keeps of a deal just played or
// entered.

#include <vector>

#include "engine/engine.hpp"

namespace vexor {

// Where a stored auction of more than kPplMaxCalls calls starts: a whole number of rounds after
// the dealer's first call, past the rounds of passes, doubles and redoubles alone, so the kept
// calls still start with the dealer and hold the last bid. 0 when the auction fits.
int StoredAuctionStart(const Auction& auction);

// Hands, dealer, vulnerability, the part scores of a rubber game, the auction (cut to its last
// kPplMaxCalls calls as above, the calls before the first bid kept turned to passes), the
// contract, the cards played and the trick leaders. `handsRotated` is the rotation given to
// RotateHands for the play: the record holds the deal as dealt. Texts stay empty.
PplDeal CaptureDeal(const EngineState& e, int handsRotated = 0);

}  // namespace vexor
