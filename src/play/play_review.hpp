#pragma once
// A played deal measured against double-dummy play: for every card, how many tricks it cost
// the side that played it compared with the best card (all four hands seen).

#include <array>

#include "model/auction.hpp"
#include "model/cards.hpp"
#include "model/play.hpp"

namespace vexor {

struct PlayReview {
  bool ok = false;            // false when a position could not be solved
  int doubleDummyTricks = 0;  // declarer's tricks with best play from the opening lead
  // [trick][position in play order]: tricks the card cost its side (0 for a best card).
  std::array<std::array<int, 4>, 13> cost{};
  int declarerLost = 0;  // summed over declarer's and dummy's cards
  int defenceLost = 0;   // summed over the defenders' cards
};

// Replays `play` (complete, thirteen tricks) from the dealt hands, solving the position
// before and after every card.
PlayReview ReviewPlay(const Hands& dealt, const Contract& contract, const PlayRecord& play);

}  // namespace vexor
