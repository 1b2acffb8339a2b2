#pragma once
// The question the user's claim asks: how many of the tricks still to play the claim takes,
// how many it gives up, and what that makes of the contract, so that Yes holds no surprise.

#include <string>

#include "engine/engine.hpp"

namespace vexor::shell {

struct ClaimFacts {
  int claimable = 0;    // of the tricks still to play, those the claimer's side would take
  int stillToPlay = 0;  // tricks not yet complete, the one on the table among them
  int wonSoFar = 0;     // the claimer's side's tricks already complete
  Contract contract{};
  bool claimerDeclares = false;  // the claimer's side is the declaring side
};

ClaimFacts ClaimFactsFor(const EngineState& e, int claimable);
std::string ClaimQuestion(const ClaimFacts& facts);

}  // namespace vexor::shell
