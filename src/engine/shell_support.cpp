#include "engine/shell_support.hpp"

#include <utility>

namespace vexor {

void UndoHandRotation(EngineState& e, int k) {
  const int shift = ((k % 4) + 4) % 4;
  if (shift == 0) return;
  // After RotateHands(k) seat s held what seat s + k was dealt; give every hand back.
  Hands dealt{};
  Hands remaining{};
  for (Seat s = kNorth; s <= kWest; ++s) {
    dealt[(s + shift) & 3] = e.dealt[s];
    remaining[(s + shift) & 3] = e.remaining[s];
  }
  e.dealt = dealt;
  e.remaining = remaining;
  // Seat numbers in the records move the same way: what seat s did, seat s + k did as dealt.
  const auto forward = [shift](Seat s) { return IsSeat(s) ? (s + shift) & 3 : s; };
  e.auction.contract.declarer = forward(e.auction.contract.declarer);
  PlayRecord& p = e.play;
  for (Seat& leader : p.leaders) leader = forward(leader);
  p.seatToPlay = forward(p.seatToPlay);
  p.winner = forward(p.winner);
  p.dummy = forward(p.dummy);
  if (shift % 2 == 1) std::swap(p.nsTricks, p.ewTricks);
  e.cachedCard.reset();
}

}  // namespace vexor
