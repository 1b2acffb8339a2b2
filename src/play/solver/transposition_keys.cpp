// What the transposition table sees of a position: the suit lengths of every hand, and who
// holds each relative rank of the cards still in play.

#include "play/solver/search.hpp"

namespace vexor::solver {

namespace {

// Squeezing out the cards no longer in play turns a holding into relative ranks. Done in two
// table steps (low seven ranks, high six) so no bit-extract instruction is needed.
struct CompressTables {
  std::array<std::array<std::uint8_t, 128>, 128> low{};
  std::array<std::array<std::uint8_t, 64>, 64> high{};
};
constexpr std::uint8_t CompressBits(unsigned bits, unsigned alive) {
  unsigned out = 0;
  int k = 0;
  for (int i = 0; i < 8; ++i) {
    if ((alive >> i) & 1) {
      if ((bits >> i) & 1) out |= 1u << k;
      ++k;
    }
  }
  return static_cast<std::uint8_t>(out);
}
constexpr CompressTables kCompress = [] {
  CompressTables t{};
  for (unsigned a = 0; a < 128; ++a)
    for (unsigned b = 0; b < 128; ++b) t.low[a][b] = CompressBits(b & a, a);
  for (unsigned a = 0; a < 64; ++a)
    for (unsigned b = 0; b < 64; ++b) t.high[a][b] = CompressBits(b & a, a);
  return t;
}();

inline unsigned Compress13(unsigned bits, unsigned alive) {
  const unsigned lo = kCompress.low[alive & 127][bits & 127];
  const unsigned hi = kCompress.high[alive >> 7][bits >> 7];
  return lo | (hi << CountBits(alive & 127));
}

}  // namespace

std::uint64_t SearchEngine::lengthKey() const {
  std::uint64_t key = 0;
  for (int h = 0; h < 4; ++h)
    for (int s = 0; s < 4; ++s) key += CountSuit(hand_[h], s) * LengthBit(h, s);
  return key;
}

RankPattern SearchEngine::rankPattern(CardMask alive) const {
  RankPattern p;
  const CardMask ew = hand_[kEast] | hand_[kWest];
  const CardMask sw = hand_[kSouth] | hand_[kWest];
  int offset = 0;
  for (int s = 0; s < 4; ++s) {
    const unsigned a = SuitBits(alive, s);
    p.eastWest |= static_cast<std::uint64_t>(Compress13(SuitBits(ew, s), a)) << offset;
    p.southWest |= static_cast<std::uint64_t>(Compress13(SuitBits(sw, s), a)) << offset;
    offset += CountBits(a);
  }
  return p;
}

std::uint16_t SearchEngine::relevantTopCounts(CardMask relevant, CardMask alive) const {
  std::uint16_t counts = 0;
  for (int s = 0; s < 4; ++s) {
    const unsigned r = SuitBits(relevant, s);
    if (r == 0) continue;
    const unsigned low = r & (~r + 1);
    const int k = CountBits(SuitBits(alive, s) & ~(low - 1));
    counts = static_cast<std::uint16_t>(counts | (k << (4 * s)));
  }
  return counts;
}

std::uint64_t SearchEngine::relevantPatternBits(std::uint16_t topCounts, CardMask alive) const {
  std::uint64_t bits = 0;
  int offset = 0;
  for (int s = 0; s < 4; ++s) {
    const int n = CountSuit(alive, s);
    const int k = (topCounts >> (4 * s)) & 15;
    if (k > 0) bits |= ((std::uint64_t{1} << k) - 1) << (offset + n - k);
    offset += n;
  }
  return bits;
}

CardMask SearchEngine::topCards(std::uint16_t topCounts, CardMask alive) const {
  CardMask out = 0;
  for (int s = 0; s < 4; ++s) {
    const int k = (topCounts >> (4 * s)) & 15;
    if (k != 0) out |= FromSuitBits(KthHighestBit(SuitBits(alive, s), k), s);
  }
  return out;
}

}  // namespace vexor::solver
