#include "bidding/interpretation.hpp"

namespace vexor {

void InterpretAuction(BiddingState& state) { state.inference = AuctionInference{}; }

}  // namespace vexor
