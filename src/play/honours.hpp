#pragma once
// The honours of a relative holding (the highest cards still out in a suit: the master is
// the ace, the next the king, and so on) and the honour combinations the card-play rules name.

namespace vexor {

inline constexpr int kAce = 0x1000, kKing = 0x800, kQueen = 0x400, kJack = 0x200, kTen = 0x100;
inline constexpr int kNine = 0x80, kEight = 0x40;

inline constexpr int kAceKing = kAce | kKing;
inline constexpr int kAceQueen = kAce | kQueen;
inline constexpr int kAceJack = kAce | kJack;
inline constexpr int kAceKingQueen = kAce | kKing | kQueen;
inline constexpr int kAceKingJack = kAce | kKing | kJack;
inline constexpr int kAceQueenJack = kAce | kQueen | kJack;
inline constexpr int kKingQueen = kKing | kQueen;
inline constexpr int kKingJack = kKing | kJack;
inline constexpr int kKingQueenJack = kKing | kQueen | kJack;
inline constexpr int kKingJackTen = kKing | kJack | kTen;
inline constexpr int kQueenJack = kQueen | kJack;
inline constexpr int kQueenJackTen = kQueen | kJack | kTen;
inline constexpr int kJackTen = kJack | kTen;
inline constexpr int kTenNine = kTen | kNine;
inline constexpr int kNineEight = kNine | kEight;

// Real ranks, where a rule reads the cards as dealt rather than against the cards still out.
inline constexpr int kRealKing = 0x800, kRealJack = 0x200, kRealSeven = 0x20;

// Masks of a holding's top cards: the three, four and five highest still out.
inline constexpr int kTopThree = kAce | kKing | kQueen;
inline constexpr int kTopFour = kTopThree | kJack;
inline constexpr int kTopFive = kTopFour | kTen;
inline constexpr int kTopSeven = kTopFive | kNine | kEight;
// The spot cards below the jack (the real two to ten).
inline constexpr int kBelowJack = kJack - 1;

constexpr bool Has(int holding, int cards) { return (holding & cards) == cards; }

// Which of the ace, king, queen and jack a holding has, as an index of the tables and
// handlers keyed by them (ace 8, king 4, queen 2, jack 1).
enum TopFourIndex : int {
  kTopNone,
  kTopJ,
  kTopQ,
  kTopQJ,
  kTopK,
  kTopKJ,
  kTopKQ,
  kTopKQJ,
  kTopA,
  kTopAJ,
  kTopAQ,
  kTopAQJ,
  kTopAK,
  kTopAKJ,
  kTopAKQ,
  kTopAKQJ,
};
constexpr int TopFourOf(int holding) { return (holding >> 9) & 15; }

}  // namespace vexor
