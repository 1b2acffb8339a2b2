#pragma once
// Double-dummy analysis: the exact number of tricks a side takes with best play by all four
// hands seen, for a position in the middle of play or for a whole deal in every strain, and the
// par result of a deal's table.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/cards.hpp"
#include "model/deal.hpp"

namespace vexor {

// A position to solve: the cards each seat still holds, the cards already played to the
// current trick (in order, led card first) and the seat to play next. The seats that have
// played to the trick hold one card fewer than the others.
struct DoubleDummyPosition {
  Hands hands{};
  Strain trump = kNotrump;
  Seat toPlay = kNorth;
  std::array<Card, 3> trick{};
  int trickCount = 0;

  constexpr Seat trickLeader() const { return (toPlay + 4 - (trickCount & 3)) & 3; }
};

// A time limit for one solve. The clock gives milliseconds and is only read (at the start and
// every thousand or so search nodes), so tests can drive it; the solve gives up as soon as it
// reads a time at or past the deadline. Without a clock there is no limit.
struct SolveLimits {
  std::function<std::int64_t()> clock;
  std::int64_t deadline = 0;
};

struct DoubleDummyResult {
  // Tricks the side of the seat to play takes from now on, counting the current trick.
  int tricks = 0;
  // The deadline passed (at the start or during the search): `tricks` is then 0 and means
  // nothing.
  bool outOfTime = false;
  // The position was refused (see CheckDoubleDummyPosition); `tricks` is 0.
  bool invalid = false;
};

// Why a position cannot be solved ("" when it can): a card held twice or also on the table, a
// played card that is no card, no cards left, or hand lengths that do not fit the trick.
std::string CheckDoubleDummyPosition(const DoubleDummyPosition& position);

// Tricks for each declarer and strain, the declarer's left-hand opponent leading.
struct DoubleDummyTable {
  std::array<std::array<int, 5>, 4> tricks{};  // [declarer seat][strain: C D H S NT]
  friend bool operator==(const DoubleDummyTable&, const DoubleDummyTable&) = default;
};

// Why hands cannot be tabled ("" when they can): all four must hold the same number of cards,
// at least one, none twice.
std::string CheckTableHands(const Hands& hands);

// Keeps its working memory (the transposition table) between solves: positions with the same
// trump share what earlier solves learnt, so a run of related solves (the layouts of a sampling
// search, the four leaders of a table) is much quicker through one solver.
class DoubleDummySolver {
 public:
  DoubleDummySolver();
  ~DoubleDummySolver();
  DoubleDummySolver(DoubleDummySolver&&) noexcept;
  DoubleDummySolver& operator=(DoubleDummySolver&&) noexcept;

  // `guess` (or -1) is the number of tricks the caller expects, say from a neighbouring
  // position: the nearer it is, the quicker the answer; it never changes the answer.
  DoubleDummyResult solve(const DoubleDummyPosition& position, const SolveLimits& limits = {},
                          int guess = -1);
  // The table of hands that CheckTableHands accepts; an all-zero table otherwise.
  DoubleDummyTable table(const Hands& hands);

  // Search nodes visited since the solver was made (for measurements).
  std::uint64_t nodes() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// One-off forms of the solver's two questions.
DoubleDummyResult SolveDoubleDummy(const DoubleDummyPosition& position,
                                   const SolveLimits& limits = {});
DoubleDummyTable SolveDealTable(const Hands& hands);

// The par result of a 13-trick table: the score of the contract reached when both sides bid
// to their best with all hands seen, making contracts undoubled and sacrifices doubled, the
// dealer's side first to bid among equal calls. The contracts reaching that score are written
// level, strain (C D H S NT), "X" when doubled, "-" and the declarer's seat letter, then "+k"
// for overtricks or "-k" for undertricks: "4S-N", "3NT-E+1", "5DX-W-2". A passed-out deal has
// score 0 and no contracts.
struct ParResult {
  int score = 0;  // North-South's view
  std::vector<std::string> contracts;
  friend bool operator==(const ParResult&, const ParResult&) = default;
};
ParResult CalcPar(const DoubleDummyTable& table, Seat dealer, Vulnerability vulnerability);

}  // namespace vexor
