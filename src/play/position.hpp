#pragma once
// What the card-play engine is asked: one position of a deal, built from model values by the
// engine, and the card it answers. The card play works on its own copy of the position, so a
// decision never changes the caller's state.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "model/auction.hpp"
#include "model/cards.hpp"
#include "model/deal.hpp"
#include "model/inference.hpp"
#include "model/play.hpp"

namespace vexor {

class ParallelSolver;

// Millisecond ticks; the engine passes its tick count, tests a clock they move by hand.
using PlayClock = std::function<std::uint32_t()>;

struct PlayPosition {
  Hands dealt{};
  Hands remaining{};
  Seat dealer = kNorth;
  Vulnerability vulnerability = kVulNone;
  Auction auction{};
  Contract contract{};
  PlayRecord play{};  // the seat to play is play.seatToPlay
  // The ranges each seat showed in the auction; unknown ranges when nothing was read.
  std::array<InferredHand, 4> shown{};
  int playingLevel = 1;       // as set (1..7); the tables cover 1..4
  bool doubleDummy = false;   // defenders see partner's cards
  bool fullAnalysis = false;  // set unless the level is 1 or a duplicate replay runs
  // The plan for the trick in progress, written at a lead and read by the later players of
  // the same trick; the engine keeps it between calls.
  int trickPlan = 0;
  PlayClock clock{};  // time budgets of the search
  // The time budget of one search in milliseconds in place of the level's (batch runs and
  // measurements); below zero the level's own.
  int thinkMs = -1;
  // The threads that solve the search's layouts, kept by the caller from one decision to the
  // next; without them the search solves on the calling thread alone.
  std::shared_ptr<ParallelSolver> solvers{};
};

enum class ChoiceStatus {
  kChosen,                // `card` is a legal card of the hand to play
  kDeclarerPlayNotBuilt,  // declarer's or dummy's turn: no rules for it yet
  kNoCardToPlay,          // nobody is to play (no contract, trick full, empty hand)
};

struct CardChoice {
  ChoiceStatus status = ChoiceStatus::kNoCardToPlay;
  Card card{};
  int trickPlan = 0;  // the plan to keep for the rest of the trick
  // The rule that chose the card and its finer rule, for measurements of the play.
  std::string_view rule{};
  std::string_view detail{};
};

}  // namespace vexor
