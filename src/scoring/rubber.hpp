#pragma once
// The rubber bridge score sheet: points above and below the line for each side, games and the
// rubber bonus, and the cumulative margins of the rubbers completed.

#include <array>
#include <cstdint>

#include "scoring/sheet_entries.hpp"

namespace vexor {

inline constexpr int kRubberGames = 3;  // a rubber ends after at most three games
inline constexpr int kRubberGameEntries = 5;

struct RubberSide {
  bool hasGame = false;  // the side is vulnerable
  int belowLine = 0;     // points below the line in the current game
  std::array<std::array<BelowLineEntry, kRubberGameEntries>, kRubberGames> games{};
  AboveLine above{};
  std::int32_t overflow = 0;         // points of above-the-line entries pushed off the list
  std::int32_t rubberTotal = 0;      // everything scored in the current rubber
  std::int32_t cumulativeTotal = 0;  // the margins of the rubbers this side has won
  friend bool operator==(const RubberSide&, const RubberSide&) = default;
};

struct RubberSheet {
  bool rubberComplete = false;
  int rubbersCompleted = 0;
  int gameIndex = 0;  // 0 to kRubberGames - 1, also once the rubber is complete
  Seat lastDeclarer = kNorth;
  std::array<RubberSide, 2> sides{};  // North-South, East-West
  friend bool operator==(const RubberSheet&, const RubberSheet&) = default;
};

// Enters a finished deal. A passed-out deal enters nothing. A deal that reaches a sheet whose
// rubber is complete but not yet booked belongs to the next rubber, so the complete one is
// booked first.
void ScoreRubberDeal(RubberSheet& sheet, const DealResult& deal);

// Books a complete rubber: the winner's margin joins its cumulative total and the sheet starts
// afresh, keeping the number of rubbers and the cumulative totals. Otherwise nothing changes.
void FinishRubberIfComplete(RubberSheet& sheet);

// Empties the sheet, the number of rubbers and both cumulative totals.
void ClearRubberSheet(RubberSheet& sheet);

// The deal's vulnerability in a rubber game: a side is vulnerable once it has won a game of the
// rubber still to be played (a complete rubber that is not booked yet has none).
Vulnerability RubberVulnerability(const RubberSheet& sheet);

// Whether a sheet read from a file can be used: game index within the three games, entry kinds
// known, counts not negative.
bool IsValidRubberSheet(const RubberSheet& sheet);

}  // namespace vexor
