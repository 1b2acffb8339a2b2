// Claims: the user's claim is judged by playing the rest of the deal out with the computer at
// every seat; a computer declarer offers to claim when the quick test says every trick is its.

#include "engine/engine.hpp"
#include "play/scoped_value.hpp"

namespace vexor {

int EvaluateUserClaim(EngineState& e) { return CountTricksByPlayout(e, true); }

void SettleUserClaim(EngineState& e) { CountTricksByPlayout(e, false); }

bool ComputerWantsToClaim(const EngineState& e) {
  const int complete = e.play.trick + (e.play.isTrickComplete() ? 1 : 0);
  return complete < 12 && !e.claimDeclined && ComputerCanClaimAllTricks(e);
}

void SettleComputerClaim(EngineState& e, bool accepted) {
  if (!accepted) {
    e.claimDeclined = true;
    return;
  }
  // The tricks and cards stay as played out for the score; the trick shown stays the one at
  // which the claim was made.
  ScopedValue<int> trick(e.play.trick, e.play.trick);
  ScopedValue<int> cardsInTrick(e.play.cardsInTrick, e.play.cardsInTrick);
  CountTricksByPlayout(e, false);
}

}  // namespace vexor
