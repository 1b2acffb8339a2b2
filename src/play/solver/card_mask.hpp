#pragma once
// The solver's own card encoding: one 64-bit word holds a set of cards, suit s in bits
// 16s..16s+12 with the Two lowest, so a whole hand moves and compares in one register and a
// suit's holding is the same 13-bit mask the model uses.

#include <array>
#include <bit>
#include <cstdint>

#include "model/cards.hpp"

namespace vexor::solver {

using CardMask = std::uint64_t;

inline constexpr int kLaneBits = 16;
inline constexpr CardMask kLaneMask = 0x1FFF;

constexpr CardMask SuitLane(int suit) { return kLaneMask << (kLaneBits * suit); }
constexpr unsigned SuitBits(CardMask m, int suit) {
  return static_cast<unsigned>((m >> (kLaneBits * suit)) & kLaneMask);
}
constexpr CardMask FromSuitBits(unsigned bits, int suit) {
  return static_cast<CardMask>(bits) << (kLaneBits * suit);
}
constexpr int SuitOfCard(CardMask card) { return std::countr_zero(card) / kLaneBits; }
constexpr CardMask LowestCard(CardMask m) { return m & (~m + 1); }
constexpr unsigned HighestBitOf(unsigned bits) {
  return bits == 0 ? 0u : 1u << (31 - std::countl_zero(bits));
}

// Cards a holding counts, by table: the solver must not depend on a popcount instruction.
inline constexpr std::array<std::uint8_t, 8192> kLaneCount = [] {
  std::array<std::uint8_t, 8192> table{};
  for (int i = 1; i < 8192; ++i) table[i] = static_cast<std::uint8_t>(table[i >> 1] + (i & 1));
  return table;
}();
constexpr int CountBits(unsigned bits13) { return kLaneCount[bits13]; }
constexpr int CountSuit(CardMask m, int suit) { return kLaneCount[SuitBits(m, suit)]; }
constexpr int CountMask(CardMask m) {
  return CountSuit(m, 0) + CountSuit(m, 1) + CountSuit(m, 2) + CountSuit(m, 3);
}

inline CardMask MaskOfHand(const CardSet& hand) {
  CardMask m = 0;
  for (int s = 0; s < 4; ++s) m |= FromSuitBits(static_cast<unsigned>(hand.mask[s]), s);
  return m;
}
constexpr int RankOf(CardMask card) { return std::countr_zero(card) & 15; }
constexpr CardMask AllCards(const std::array<CardMask, 4>& h) { return h[0] | h[1] | h[2] | h[3]; }

// The k-th highest card (k from 1) of a holding, by table: the holding's top six ranks and its
// low seven are looked up apart, so the tables stay small.
struct KthHighestTables {
  std::array<std::array<std::uint8_t, 6>, 64> high{};  // rank, counted from the Eight
  std::array<std::array<std::uint8_t, 7>, 128> low{};
};
inline constexpr KthHighestTables kKthHighest = [] {
  KthHighestTables t{};
  for (unsigned bits = 0; bits < 64; ++bits) {
    int k = 0;
    for (int r = 5; r >= 0; --r)
      if ((bits >> r) & 1) t.high[bits][k++] = static_cast<std::uint8_t>(r);
  }
  for (unsigned bits = 0; bits < 128; ++bits) {
    int k = 0;
    for (int r = 6; r >= 0; --r)
      if ((bits >> r) & 1) t.low[bits][k++] = static_cast<std::uint8_t>(r);
  }
  return t;
}();
// `holding` must hold at least k cards.
constexpr unsigned KthHighestBit(unsigned holding, int k) {
  const unsigned high = holding >> 7;
  const int highCount = CountBits(high);
  if (k <= highCount) return 1u << (7 + kKthHighest.high[high][k - 1]);
  return 1u << kKthHighest.low[holding & 127][k - highCount - 1];
}

// The cards of `holding` above every card of `others` (same suit): the holder's sure winners.
constexpr unsigned TopRun(unsigned holding, unsigned others) {
  if (others == 0) return holding;
  return holding & ~((HighestBitOf(others) << 1) - 1);
}

// Whether `card` takes the trick from `winner`, the card winning it so far: a higher card of
// its suit, or a trump on a card of another suit (no suit is trumps at notrump).
constexpr bool Beats(CardMask card, CardMask winner, int trump) {
  const int suit = SuitOfCard(card);
  return suit == SuitOfCard(winner) ? card > winner : suit == trump;
}

constexpr CardMask MaskOfCard(Card c) { return FromSuitBits(static_cast<unsigned>(c.bit), c.suit); }

}  // namespace vexor::solver
