#pragma once
// The deal generator's auction test bid by the engine itself: each bidder works on its own copy
// of an engine state, so the dealer, the vulnerability and the bidding settings are the ones
// the game will use when the deal is played.

#include <memory>

#include "engine/engine.hpp"
#include "modes/deal_generator.hpp"

namespace vexor {

// Bidders that bid as `settings` would: its options, dealer rule, game type and conventions.
BidderFactory EngineBidders(const EngineState& settings);

}  // namespace vexor
