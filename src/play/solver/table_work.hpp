#pragma once
// The pieces of work a solver hands to a search engine: one position, or the tricks of some
// leaders in one strain of a deal's table. The single solver and the thread pool share them,
// so the answers cannot depend on which of them ran the work.

#include <span>

#include "play/solver/search.hpp"
#include "play/solver/solver.hpp"

namespace vexor::solver {

// Leaders East and West first: their results guide the guesses for the other two.
inline constexpr std::array<Seat, 4> kTableLeaders = {kEast, kWest, kSouth, kNorth};

DoubleDummyResult SolvePosition(SearchEngine& engine, const DoubleDummyPosition& position,
                                const SolveLimits& limits, int guess);

// Writes the tricks of the declarers whose left-hand opponents are `leaders` (taken in that
// order, each guess from the one before) in `strain` into `out`. The hands must pass
// CheckTableHands.
void SolveTableLeaders(SearchEngine& engine, const Hands& hands, Strain strain,
                       std::span<const Seat> leaders, DoubleDummyTable& out);

}  // namespace vexor::solver
