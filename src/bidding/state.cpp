/*
 * Copies the input and refreshes only the copy's auction facts.
 */
#include "bidding/state.hpp"

namespace vexor {

BiddingState MakeBiddingState(const BiddingInput& input) {
  BiddingState state;
  state.input = input;
  state.input.auction.update();
  return state;
}

}  // namespace vexor
