#pragma once
// The in-memory record of one stored deal (library, tournament, challenge, imported file): its
// hands, auction, contract, play and texts. Everything in it is untrusted until checked.

#include <array>
#include <cstdint>
#include <string>

#include "model/cards.hpp"

namespace vexor {

struct PplHand {
  std::array<std::uint16_t, 4> mask{};
  std::array<std::uint8_t, 4> count{};
};

struct PplPlayedCard {
  std::uint8_t suit = 0;
  std::uint16_t bit = 0;
};

inline constexpr int kPplMaxCalls = 32;
inline constexpr std::uint8_t kPplNoContract = 255;

struct PplDeal {
  std::string name;         // up to 10 characters
  std::string description;  // up to 35
  std::array<PplHand, 4> hands{};
  std::uint8_t dealer = 0;
  std::uint8_t vulnerability = 0;
  std::array<std::uint8_t, 2> partScores{};
  std::array<std::uint8_t, kPplMaxCalls> calls{};
  std::uint8_t callCount = 0;
  std::uint8_t strain = 0;
  std::uint8_t level = kPplNoContract;
  std::uint8_t doubled = 0;
  std::uint8_t redoubled = 0;
  std::uint8_t declarer = 0;
  std::array<std::array<PplPlayedCard, 4>, 13> play{};
  std::array<std::uint8_t, 14> leaders{};
  std::uint8_t cardsPlayed = 0;
  std::uint8_t lastCriticalTrick = 13;
  std::array<std::uint8_t, 3> footnoteBids{255, 255, 255};
  std::array<std::string, 3> footnotes;
  std::string commentary;  // up to 540

  // The recorded card at trick t, position p (no card when out of range or malformed).
  Card playedCard(int t, int p) const {
    if (t < 0 || t > 12 || p < 0 || p > 3) return Card{};
    const Card c{play[t][p].suit, play[t][p].bit};
    return c.isValid() ? c : Card{};
  }
};

}  // namespace vexor
