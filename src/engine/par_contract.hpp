#pragma once
// The contract the dealt cards are worth, side by side, from the point count of each side's two
// hands: what the player statistics compare the contracts reached with, and what "Specify
// Contract" opens on.

#include <optional>

#include "model/cards.hpp"
#include "scoring/player_stats.hpp"

namespace vexor {

// The estimate of one side (0 North-South, 1 East-West), or nothing when its cards are worth
// no contract. The hands are judged on their own, without the side's aggressiveness, so a
// bidding style never changes what a deal is worth.
std::optional<ParEstimate> EstimateSideParContract(const Hands& hands, int side);

// The higher of the two sides' estimates (as contract codes); North-South's on equal codes.
std::optional<ParEstimate> EstimateParContract(const Hands& hands);

}  // namespace vexor
