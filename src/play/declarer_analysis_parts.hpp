#pragma once
// The pieces of declarer's suit analysis: the honour counts of a suit and its entries and ruffs
// from each hand. Internal to the card-play engine; counts are in half-tricks.

#include <array>

#include "play/declarer.hpp"
#include "play/relative.hpp"

namespace vexor {

// Honour indexes of the trick table: ace 16, king 8, queen 4, jack 2, ten 1.
enum HonourIndex : int {
  kQT = 5,
  kQJ = 6,
  kQJT = 7,
  kK = 8,
  kKT = 9,
  kKJ = 10,
  kKJT = 11,
  kKQ = 12,
  kKQT = 13,
  kKQJ = 14,
  kKQJT = 15,
  kAJT = 19,
  kAQ = 20,
  kAQT = 21,
  kAQJ = 22,
  kAQJT = 23,
  kAK = 24,
  kAKT = 25,
  kAKJ = 26,
  kAKJT = 27,
  kAKQ = 28,
  kAKQT = 29,
  kAKQJ = 30,
  kAKQJT = 31,
};

constexpr int IndexOf(int topHonours) { return (topHonours >> 8) & 31; }

inline int UnseenTrumps(const PlayView& v) {
  return v.trump == kNotrump ? 0 : v.unseenCount[v.trump];
}
inline bool BareKing(const PlayView& v, Suit s) {
  return v.mine[s] == kKing || v.visible[s] == kKing;
}

// Losers caused by the missing honours, the stopping power of the suit, the extra half-tricks
// honours may add by finesse or by driving out, and the tricks won by driving out.
int HonourLosersOf(const PlayView& v, Suit s, int t, int longest, int longLength);
int StopperValueOf(const PlayView& v, Suit s, int t, int longLength);
int ExtraTricksOf(const PlayView& v, const LayoutOdds& odds, Suit s, const SuitAnalysis& a);
int DrivenTricksOf(int h, int longLength);

// The long hand's top winners it can only take with an entry.
void TopWinnersBeyondShort(const PlayView& v, const DeclarerPlan& plan, Suit s, SuitAnalysis& a);

// One hand of the partnership as the leading hand.
struct Direction {
  int lead, other;            // holdings of the leading hand and of the other hand
  int leadCount, otherCount;  // cards
  int leadTrumps, otherTrumps;
  int word;
};
// Entry and ruff values of the suit in one direction, the plan-word bits they set, and the
// losers leading from that hand.
void AnalyseDirection(const PlayView& v, const PlayKnowledge& k, DeclarerPlan& plan, Suit s,
                      SuitAnalysis& a, const Direction& dir, int& entry, int& losersOut);
// Ruffing tricks available in the shorter hand.
void CountRuffs(const PlayView& v, const DeclarerPlan& plan, Suit s, SuitAnalysis& a);

}  // namespace vexor
