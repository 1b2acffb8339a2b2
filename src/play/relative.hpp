#pragma once
// Holdings in ranks relative to the cards still out: the highest unplayed card of a suit is
// 0x1000, the next 0x800, and so on. Two cards are equivalent exactly when no outstanding card
// of another hand lies between them.

#include "model/cards.hpp"

namespace vexor {

// Renumbers `cards` against the cards of the suit already played. A card of `cards` keeps its
// place even when it is itself among `played`.
constexpr int ToRelative(int cards, int played) {
  int result = 0;
  int position = 12;
  for (int r = 12; r >= 0; --r) {
    const int bit = 1 << r;
    const bool held = (cards & bit) != 0;
    if ((played & bit) != 0 && !held) continue;
    if (held) result |= 1 << position;
    --position;
  }
  return result;
}

// Card utilities over one relative (or real) holding; 0 means no such card.
constexpr int LowestCard(int holding) { return LowestBit(holding); }
constexpr int HighestCard(int holding) { return HighestBit(holding); }
constexpr int CheapestAbove(int holding, int card) {
  return LowestBit(holding & ~((card << 1) - 1) & ~card);
}
constexpr int HighestBelow(int holding, int card) { return HighestBit(holding & (card - 1)); }
constexpr int SecondHighest(int holding) { return HighestBit(holding & ~HighestBit(holding)); }

// The n-th highest card (1 = the highest); n at or past the count gives the lowest.
constexpr int RankFromTop(int holding, int n) {
  int card = 0;
  for (int i = 0; i < n && holding != 0; ++i) {
    card = HighestBit(holding);
    holding &= ~card;
  }
  return card;
}
// The n-th lowest card (1 = the lowest); 0 when the holding is shorter.
constexpr int RankFromBottom(int holding, int n) {
  for (int i = 1; i < n && holding != 0; ++i) holding &= holding - 1;
  return LowestBit(holding);
}

// Number of touching cards from the holding's highest card down.
constexpr int TopSequenceLength(int holding) {
  int n = 0;
  for (int bit = HighestBit(holding); bit != 0 && (holding & bit) != 0; bit >>= 1) ++n;
  return n;
}

// The run of touching cards of `holding` that contains `card`: its lowest card and length.
struct CardRun {
  int lowest = 0;
  int length = 0;
};
constexpr CardRun RunContaining(int holding, int card) {
  if ((holding & card) == 0) return {};
  int low = card;
  while ((low >> 1) != 0 && (holding & (low >> 1)) != 0) low >>= 1;
  int n = 0;
  for (int bit = low; bit <= kAceBit && (holding & bit) != 0; bit <<= 1) ++n;
  return {low, n};
}

// The real card of `realHolding` that sits where `relativeCard` sits in `relativeHolding` (both
// holdings of one hand in one suit, so of equal length). 0 when the relative card is not held.
constexpr int RealCardAt(int relativeHolding, int realHolding, int relativeCard) {
  if ((relativeHolding & relativeCard) == 0) return 0;
  const int below = CountHolding(relativeHolding & (relativeCard - 1));
  return RankFromBottom(realHolding, below + 1);
}

// Honour points of a holding's top four cards: ace 4, king 3, queen 2, jack 1.
constexpr int HonourPoints(int holding) {
  return ((holding & 0x1000) ? 4 : 0) + ((holding & 0x800) ? 3 : 0) + ((holding & 0x400) ? 2 : 0) +
         ((holding & 0x200) ? 1 : 0);
}

}  // namespace vexor
