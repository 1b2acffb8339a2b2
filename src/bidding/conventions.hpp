#pragma once
// Each side's bidding settings as the bidding engine reads them: the convention switches
// packed into two words, the 1NT range and the aggressiveness.

#include <array>
#include <cstdint>

#include "model/cards.hpp"
#include "model/options.hpp"

namespace vexor {

// Bit numbers of the switches. 0 to 15 live in the first word, 16 and up in the second; the
// numbering is fixed because stored conventions and the flowcharts name the bits.
enum Convention : int {
  kConvWeakTwo = 0,
  kConvWeakJump = 1,
  kConvForceNT = 2,
  kConvNegativeDouble = 3,
  kConvJacobyTransfer = 4,
  kConvUnusualNT = 5,
  kConvLimitRaises = 6,
  kConvCappelletti = 7,
  kConvMichaels = 8,
  kConvSystem1 = 9,   // 2/1
  kConvSystem2 = 10,  // ACOL
  kConvTexas = 11,
  kConvFlannery = 12,
  kConvDrury = 13,
  kConvReverseDrury = 14,
  kConvRkc = 15,
  kConvWjs = 16,
  kConvSplinters = 17,
};

struct ConventionFlags {
  std::uint16_t word0 = 0;
  std::uint16_t word1 = 0;  // only bits 0 (Wjs) and 1 (Splinters) are used

  constexpr bool has(Convention c) const {
    const int bit = static_cast<int>(c);
    return bit < 16 ? ((word0 >> bit) & 1) != 0 : ((word1 >> (bit - 16)) & 1) != 0;
  }
  constexpr void set(Convention c, bool on) {
    const int bit = static_cast<int>(c);
    std::uint16_t& word = bit < 16 ? word0 : word1;
    const auto mask = static_cast<std::uint16_t>(1u << (bit & 15));
    word = static_cast<std::uint16_t>(on ? (word | mask) : (word & ~mask));
  }
  friend constexpr bool operator==(const ConventionFlags&, const ConventionFlags&) = default;
};

// One side's settings. ntLimit is the lower end of the 1NT opening range (limit to limit + 2).
struct SideBidding {
  ConventionFlags flags{};
  std::int16_t ntLimit = 16;        // 12..16
  std::int16_t aggressiveness = 0;  // -2..+2, added to the side's high-card totals
  friend constexpr bool operator==(const SideBidding&, const SideBidding&) = default;
};

// Both sides, North-South first; a seat reads side SideOf(seat).
struct BiddingSettings {
  std::array<SideBidding, 2> side{};

  constexpr const SideBidding& of(Seat seat) const { return side[SideOf(seat) & 1]; }
  friend constexpr bool operator==(const BiddingSettings&, const BiddingSettings&) = default;
};

ConventionFlags PackConventionFlags(const SideConventions& side);

// Packs both sides from an options block. The 1NT limit and the aggressiveness are clamped
// here as well, whatever the block holds, because the flowcharts index tables with them.
BiddingSettings PackConventions(const EngineOptions& block);

}  // namespace vexor
