#pragma once
// The reading of the auction: every call's meaning and the ranges each seat has shown.

#include "bidding/state.hpp"

namespace vexor {

// Rebuilds state.inference from the auction. The reading is stated by the flowcharts; until
// their tables state meanings every record stays as reset (nothing shown).
void InterpretAuction(BiddingState& state);

}  // namespace vexor
