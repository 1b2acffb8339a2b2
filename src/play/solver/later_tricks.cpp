// Later tricks: tricks the side not on lead is sure to take, whatever the leader does.

#include "play/solver/search.hpp"

#include <algorithm>

namespace vexor::solver {

// Sure tricks for the leader's opponents: trumps above all of the leading side's, held in one
// hand, each take a trick; in notrump, a trick now when they hold the top of every suit the
// leader can lead.
int SearchEngine::defenceSureTricks(int leader, CardMask& relevant) const {
  const int lho = (leader + 1) & 3;
  const int rho = (leader + 3) & 3;
  const CardMask alive = AllCards(hand_);
  if (trump_ != kNotrump) {
    const unsigned ours = SuitBits(hand_[leader] | hand_[leader ^ 2], trump_);
    const unsigned lhoT = SuitBits(hand_[lho], trump_);
    const unsigned rhoT = SuitBits(hand_[rho], trump_);
    if (ours == 0) return std::max(CountBits(lhoT), CountBits(rhoT));
    const unsigned top = HighestBitOf(ours);
    const unsigned above = ~((top << 1) - 1);
    const int sure = std::max(CountBits(lhoT & above), CountBits(rhoT & above));
    if (sure > 0) relevant |= FromSuitBits(top, trump_);
    return sure;
  }
  CardMask tops = 0;
  const CardMask theirs = hand_[lho] | hand_[rho];
  for (int s = 0; s < 4; ++s) {
    if (SuitBits(hand_[leader], s) == 0) continue;
    const CardMask top = FromSuitBits(HighestBitOf(SuitBits(alive, s)), s);
    if ((theirs & top) == 0) return 0;
    tops |= top;
  }
  relevant |= tops;
  return 1;
}

}  // namespace vexor::solver
