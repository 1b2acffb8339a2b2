#pragma once
// A played deal measured against double-dummy play: for every card, how many tricks it cost
// the side that played it compared with the best card (all four hands seen).

#include <array>
#include <span>
#include <string>
#include <vector>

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

// One card of a reviewed play.
struct CardReview {
  Card card{};
  Seat seat = kNoSeat;
  int cost = 0;            // tricks the card cost its side against the best card
  int declarerTricks = 0;  // declarer's tricks with best play after the card
  // When the card cost something (and best cards were asked for): every card the seat held
  // that would have kept the tricks, in suit order from clubs, low to high.
  std::vector<Card> best;
};

struct PlayAnalysis {
  bool ok = false;
  std::string error;          // why the play could not be reviewed ("" when ok)
  int doubleDummyTricks = 0;  // declarer's tricks with best play from the opening lead
  std::vector<CardReview> cards;
  int declarerLost = 0;  // summed over declarer's and dummy's cards
  int defenceLost = 0;   // summed over the defenders' cards
};

// Reviews the cards played so far (from none up to all fifty-two, as a claim may end the play
// early) from the dealt hands. With `bestCards` every legal card of a seat whose card cost a
// trick is tried too, to name the cards that would have kept it.
PlayAnalysis AnalysePlay(const Hands& dealt, const Contract& contract, std::span<const Card> cards,
                         bool bestCards);

}  // namespace vexor
