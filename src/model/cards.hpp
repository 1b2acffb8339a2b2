#pragma once
// Seats, suits, ranks, cards and hands: the encodings every file, record and engine shares.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vexor {

// Seats run clockwise: the values are part of every file and record.
using Seat = int;
inline constexpr Seat kNorth = 0;
inline constexpr Seat kEast = 1;
inline constexpr Seat kSouth = 2;
inline constexpr Seat kWest = 3;
inline constexpr Seat kNoSeat = 255;

constexpr Seat NextSeat(Seat s) { return (s + 1) & 3; }
constexpr Seat PreviousSeat(Seat s) { return (s + 3) & 3; }
constexpr Seat PartnerOf(Seat s) { return s ^ 2; }
constexpr int SideOf(Seat s) { return s & 1; }
constexpr bool ArePartners(Seat a, Seat b) { return ((a ^ b) & 1) == 0; }
constexpr bool IsSeat(int s) { return s >= 0 && s < 4; }

// Suits from lowest to highest; a strain is a suit or notrump.
using Suit = int;
using Strain = int;
inline constexpr Suit kClubs = 0;
inline constexpr Suit kDiamonds = 1;
inline constexpr Suit kHearts = 2;
inline constexpr Suit kSpades = 3;
inline constexpr Strain kNotrump = 4;

// Inside a suit a card is one bit: the Two is bit 0, the Ace bit 12.
inline constexpr int kAceBit = 0x1000;
inline constexpr int kFullSuit = 0x1FFF;
inline constexpr int kRankCount = 13;

constexpr int RankBit(int rankIndex) { return 1 << rankIndex; }
constexpr int RankIndexOf(int bit) {
  int index = 0;
  while (bit > 1) {
    bit >>= 1;
    ++index;
  }
  return index;
}
constexpr int HighestBit(int mask) {
  if (mask == 0) return 0;
  int bit = 1;
  while (mask > 1) {
    mask >>= 1;
    bit <<= 1;
  }
  return bit;
}
constexpr int LowestBit(int mask) { return mask & -mask; }

// One card: its suit and exactly one rank bit. The default card is "no card".
struct Card {
  int suit = -1;
  int bit = 0;

  constexpr bool isValid() const {
    return suit >= 0 && suit < 4 && bit > 0 && bit <= kAceBit && (bit & (bit - 1)) == 0;
  }
  constexpr int rankIndex() const { return RankIndexOf(bit); }
  friend constexpr bool operator==(const Card&, const Card&) = default;
};

constexpr Card MakeCard(Suit suit, int rankIndex) { return Card{suit, RankBit(rankIndex)}; }

// The compact one-byte form: suit * 13 + rank index; 255 (or -1 in 16 bits) is no card.
using CardCode = int;
inline constexpr CardCode kNoCardCode = 255;

constexpr CardCode CardToCode(Card c) {
  return c.isValid() ? c.suit * kRankCount + c.rankIndex() : kNoCardCode;
}
// Only codes 0 to 51 are cards; anything else (255, -1, or a damaged file's value) is no card.
constexpr Card CodeToCard(int code) {
  if (code < 0 || code > 51) return Card{};
  return MakeCard(code / kRankCount, code % kRankCount);
}

// Number of one bits of every byte value.
inline constexpr std::array<std::uint8_t, 256> kBitCount = [] {
  std::array<std::uint8_t, 256> table{};
  for (int i = 0; i < 256; ++i) {
    int n = 0;
    for (int v = i; v != 0; v >>= 1) n += v & 1;
    table[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(n);
  }
  return table;
}();

constexpr int CountHolding(int holding) {
  return kBitCount[static_cast<std::size_t>(holding & 0xFF)] +
         kBitCount[static_cast<std::size_t>((holding >> 8) & 0x1F)];
}

// One hand: a 13-bit holding and a count per suit, clubs first. count[s] always equals the
// number of bits of mask[s].
struct CardSet {
  std::array<int, 4> mask{};
  std::array<int, 4> count{};

  static constexpr CardSet FullPack() {
    CardSet pack;
    for (int s = 0; s < 4; ++s) {
      pack.mask[s] = kFullSuit;
      pack.count[s] = kRankCount;
    }
    return pack;
  }
  // Builds a hand from holdings alone; counts follow from the bits, bits above 12 are dropped.
  static constexpr CardSet FromMasks(const std::array<int, 4>& masks) {
    CardSet hand;
    for (int s = 0; s < 4; ++s) {
      hand.mask[s] = masks[s] & kFullSuit;
      hand.count[s] = CountHolding(hand.mask[s]);
    }
    return hand;
  }

  constexpr int length() const { return count[0] + count[1] + count[2] + count[3]; }
  constexpr bool holds(Card c) const { return (mask[c.suit] & c.bit) != 0; }
  constexpr void add(Card c) {
    mask[c.suit] |= c.bit;
    ++count[c.suit];
  }
  constexpr void remove(Card c) {
    mask[c.suit] &= ~c.bit;
    --count[c.suit];
  }
  constexpr bool isEmpty() const { return length() == 0; }
  friend constexpr bool operator==(const CardSet&, const CardSet&) = default;
};

constexpr int CountCards(const CardSet& hand) { return hand.length(); }
constexpr int SuitLength(const CardSet& hand, Suit suit) { return hand.count[suit]; }
constexpr bool HoldsCard(const CardSet& hand, Card c) { return hand.holds(c); }
constexpr void AddCard(CardSet& hand, Card c) { hand.add(c); }
constexpr void RemoveCard(CardSet& hand, Card c) { hand.remove(c); }

using Hands = std::array<CardSet, 4>;

// Names and letters.
std::string_view SeatName(Seat s);        // "North" ...
char SeatLetter(Seat s);                  // 'N' ...
std::string_view StrainPlural(Strain s);  // "Clubs" ... "Notrump"
std::string_view StrainSingular(Strain s);
std::string_view StrainShort(Strain s);    // "C" ... "NT"
char StrainLetter(Strain s);               // 'C' 'D' 'H' 'S' 'N'
std::string_view RankName(int rankIndex);  // "2" ... "10", "J", "Q", "K", "A"
char RankLetter(int rankIndex);            // '2' ... 'T', 'J', 'Q', 'K', 'A'
char SuitLetter(Suit s);                   // 'C' 'D' 'H' 'S'

std::optional<Seat> ParseSeatLetter(char c);
std::optional<Suit> ParseSuitLetter(char c);
std::optional<int> ParseRankLetter(char c);  // accepts T and 10 is handled by ParseCard

// A card as two characters, suit first ("HA", "S2", "DT"); ParseCard also takes rank first
// ("AH") and "10" for the ten.
std::string CardText(Card c);
std::optional<Card> ParseCard(std::string_view text);

// A holding as ranks from the top, "AKT2"; an empty holding is "".
std::string HoldingText(int mask);

}  // namespace vexor
