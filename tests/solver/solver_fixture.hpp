#pragma once
// Positions for the solver tests, written as PBN hands plus the cards already on the table.

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "model/deal.hpp"
#include "play/solver/solver.hpp"

namespace vexor::testing {

inline Hands HandsFromPbn(const std::string& pbn) {
  const PbnDealParse parsed = ParsePbnDeal(pbn);
  EXPECT_TRUE(parsed.ok()) << pbn << ": " << parsed.error;
  return parsed.hands;
}

// `trick` lists the cards already played to the current trick, led card first ("HA H2").
inline DoubleDummyPosition MakePosition(const std::string& pbn, Strain trump, Seat toPlay,
                                        const std::string& trick = "") {
  DoubleDummyPosition p;
  p.hands = HandsFromPbn(pbn);
  p.trump = trump;
  p.toPlay = toPlay;
  std::istringstream words(trick);
  for (std::string w; words >> w;) {
    const auto card = ParseCard(w);
    EXPECT_TRUE(card.has_value()) << w;
    if (card && p.trickCount < 3) p.trick[static_cast<std::size_t>(p.trickCount++)] = *card;
  }
  return p;
}

// A random legal position: n cards a hand, then `played` legal cards of a trick from `leader`.
inline DoubleDummyPosition RandomPosition(std::mt19937& rng, int n, Strain trump, Seat leader,
                                          int played) {
  std::array<int, 52> cards{};
  for (int i = 0; i < 52; ++i) cards[static_cast<std::size_t>(i)] = i;
  for (int i = 51; i > 0; --i) {
    const int j = static_cast<int>(rng() % static_cast<unsigned>(i + 1));
    std::swap(cards[static_cast<std::size_t>(i)], cards[static_cast<std::size_t>(j)]);
  }
  DoubleDummyPosition p;
  p.trump = trump;
  for (int h = 0; h < 4; ++h) {
    for (int i = 0; i < n; ++i) {
      const int c = cards[static_cast<std::size_t>(h * n + i)];
      p.hands[h].add(MakeCard(c / 13, c % 13));
    }
  }
  for (int k = 0; k < played; ++k) {
    CardSet& hand = p.hands[(leader + k) & 3];
    std::vector<Card> legal;
    for (int s = 0; s < 4; ++s) {
      for (int r = 0; r < 13; ++r) {
        const Card c = MakeCard(s, r);
        const bool follows = k == 0 || hand.count[p.trick[0].suit] == 0 || s == p.trick[0].suit;
        if (hand.holds(c) && follows) legal.push_back(c);
      }
    }
    const Card c = legal[rng() % legal.size()];
    hand.remove(c);
    p.trick[static_cast<std::size_t>(k)] = c;
  }
  p.trickCount = played;
  p.toPlay = (leader + played) & 3;
  return p;
}

}  // namespace vexor::testing
