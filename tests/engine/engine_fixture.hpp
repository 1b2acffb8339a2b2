#pragma once
// Helpers shared by the engine tests: a fresh state, scripted calls and cards.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/engine.hpp"

namespace vexor::testing {

inline EngineState FreshEngine(std::int32_t dealNumber = 1) {
  EngineState e;
  ResetEngineState(e);
  ApplyGameEvent(e, kEventSameSingleDeal, DefaultEngineOptions());
  MakeNumberedDeal(e, dealNumber);
  ResetAuction(e);
  return e;
}

inline void MakeCalls(EngineState& e, const std::string& calls) {
  std::istringstream in(calls);
  std::string word;
  while (in >> word) {
    const auto call = ParseCall(word);
    ASSERT_TRUE(call) << word;
    ASSERT_TRUE(IsLegalCall(e, *call)) << word;
    MakeCall(e, *call);
  }
}

// Plays a legal card for the seat to play: the lowest card of the suit led, else the lowest.
inline Card LowestLegalCard(const EngineState& e) {
  for (Suit s = 0; s < 4; ++s) {
    const int m = e.remaining[e.play.seatToPlay].mask[s];
    for (int r = 0; r < 13; ++r) {
      const Card c = MakeCard(s, r);
      if ((m & c.bit) && IsLegalCard(e, c)) return c;
    }
  }
  return Card{};
}

// Plays cards one by one, counting and closing tricks as the shell does.
inline void PlayOne(EngineState& e, Card c) {
  ASSERT_TRUE(IsLegalCard(e, c)) << CardText(c);
  PlayCard(e, c);
  if (IsTrickComplete(e)) {
    CountTrick(e);
    if (!IsPlayComplete(e)) CloseTrick(e);
  }
}

inline void StartPlayWithContract(EngineState& e, const std::string& calls) {
  MakeCalls(e, calls);
  ASSERT_TRUE(IsAuctionComplete(e));
  ASSERT_FALSE(FinishAuction(e));
  StartPlay(e);
  CloseTrick(e);
}

}  // namespace vexor::testing
