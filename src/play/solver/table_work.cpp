/*
 * Turns public positions and deals into the engine's card masks, runs the searches and translates
 * the answers back. A single position is checked first, then solved under the caller's clock and
 * guess. A table's leaders are solved one after another in one strain without a clock, each answer
 * seeding the next guess. Guesses affect only the speed.
 */
#include "play/solver/table_work.hpp"

#include <algorithm>

#include "play/solver/card_mask.hpp"

namespace vexor::solver {

namespace {

// A rough count of the tricks a side takes, to start the first search of a strain near its
// answer: its share of the high-card points, plus a third of its lead in trump length.
int FirstGuess(const Hands& hands, Strain strain, int side, int tricks) {
  constexpr std::array<int, 13> kPoints = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4};
  int points = 0;
  int trumps = 0;
  for (Seat seat = 0; seat < 4; ++seat) {
    const int sign = SideOf(seat) == side ? 1 : -1;
    for (Suit s = 0; s < 4; ++s) {
      for (int r = 9; r < 13; ++r) {
        if ((hands[seat].mask[s] >> r) & 1) points += sign * kPoints[static_cast<std::size_t>(r)];
      }
    }
    if (strain != kNotrump) trumps += sign * hands[seat].count[strain];
  }
  // Half the point difference plus 20 is the side's own share of 40: 24 points against 16 gives
  // 24, and (13 * 24 * 2 + 40) / 80 rounds to 8 tricks. Eight trumps against five add 3 / 3 = 1.
  // The clamp is needed because long trumps can push the sum past the tricks available.
  const int estimate =
      (tricks * (20 + points / 2) * 2 + 40) / 80 + (strain != kNotrump ? trumps / 3 : 0);
  return std::clamp(estimate, 0, tricks);
}

}  // namespace

DoubleDummyResult SolvePosition(SearchEngine& engine, const DoubleDummyPosition& position,
                                const SolveLimits& limits, int guess) {
  DoubleDummyResult result;
  if (!CheckDoubleDummyPosition(position).empty()) {
    result.invalid = true;
    return result;
  }
  SearchPosition p;
  for (Seat s = 0; s < 4; ++s) p.hands[s] = MaskOfHand(position.hands[s]);
  p.trump = position.trump;
  p.leader = position.trickLeader();
  p.played = position.trickCount;
  for (int i = 0; i < position.trickCount; ++i) {
    p.trick[static_cast<std::size_t>(i)] = MaskOfCard(position.trick[static_cast<std::size_t>(i)]);
  }
  // An empty function means no limit, which the engine expects as a null pointer.
  const SearchEngine::Clock* clock = limits.clock ? &limits.clock : nullptr;
  result.tricks = engine.solve(p, clock, limits.deadline, guess, result.outOfTime);
  return result;
}

void SolveTableLeaders(SearchEngine& engine, const Hands& hands, Strain strain,
                       std::span<const Seat> leaders, DoubleDummyTable& out) {
  if (leaders.empty()) return;
  const int n = hands[0].length();
  SearchPosition p;
  for (Seat s = 0; s < 4; ++s) p.hands[s] = MaskOfHand(hands[s]);
  p.trump = strain;
  int guess = FirstGuess(hands, strain, SideOf(leaders[0]), n);
  int previousSide = -1;
  for (const Seat leader : leaders) {
    p.leader = leader;
    bool outOfTime = false;
    // The guess counts tricks for the side that led last. If that side took 4 of 13, a leader from
    // the other side starts from 9. The first guess was already made for the first leader's side.
    if (previousSide >= 0 && previousSide != SideOf(leader)) guess = n - guess;
    const int leaderSide = engine.solve(p, nullptr, 0, guess, outOfTime);
    // The declarer sits just before the leader, so leader 0 belongs to declarer 3, who gets the
    // tricks the leader's side does not take.
    const Seat declarer = (leader + 3) & 3;
    out.tricks[declarer][strain] = n - leaderSide;
    guess = leaderSide;
    previousSide = SideOf(leader);
  }
}

}  // namespace vexor::solver
