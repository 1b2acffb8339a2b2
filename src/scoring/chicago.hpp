#pragma once
// The Chicago (four-deal) score sheet: vulnerability by the deal's place in the four, a game
// bonus for every game, and 100 for a part score left standing after the fourth deal.

#include <array>
#include <cstdint>

#include "scoring/sheet_entries.hpp"

namespace vexor {

inline constexpr int kChicagoDeals = 4;
inline constexpr int kChicagoGames = 4;  // at most one game a deal
inline constexpr int kChicagoGameEntries = 4;

struct ChicagoSide {
  int partScore = 0;  // below the line in the current game
  std::array<std::array<BelowLineEntry, kChicagoGameEntries>, kChicagoGames> games{};
  AboveLine above{};
  std::int32_t overflow = 0;
  std::int32_t chicagoTotal = 0;
  std::int32_t cumulativeTotal = 0;
  friend bool operator==(const ChicagoSide&, const ChicagoSide&) = default;
};

struct ChicagoSheet {
  int dealsScored = 0;                 // passed-out deals do not count
  int gameIndex = 0;                   // 0 to kChicagoGames - 1
  std::array<ChicagoSide, 2> sides{};  // North-South, East-West
  friend bool operator==(const ChicagoSheet&, const ChicagoSheet&) = default;
};

// Enters a finished deal. A passed-out deal enters nothing and does not use up one of the four
// deals. A deal that reaches a sheet already holding four deals starts the next four-deal game
// (FinishChicagoIfComplete) first.
void ScoreChicagoDeal(ChicagoSheet& sheet, const DealResult& deal);

// Whether the four deals have been scored.
bool IsChicagoComplete(const ChicagoSheet& sheet);

// After four deals: the winner's margin joins its cumulative total and the sheet starts a new
// four-deal game, keeping the cumulative totals. Otherwise nothing changes.
void FinishChicagoIfComplete(ChicagoSheet& sheet);

// Empties the sheet with its cumulative totals.
void ClearChicagoSheet(ChicagoSheet& sheet);

// The place (1 to 4) in the four-deal game of the next deal to be scored on the sheet, and the
// dealer and vulnerability that place gives: North and neither first, then East and N/S,
// South and E/W, West and both.
int ChicagoPosition(const ChicagoSheet& sheet);
constexpr Seat ChicagoDealer(int position) { return (position - 1) & 3; }
constexpr Vulnerability ChicagoVulnerability(int position) { return (position - 1) & 3; }

// Whether a sheet read from outside can be used: counts and game index within their ranges.
bool IsValidChicagoSheet(const ChicagoSheet& sheet);

}  // namespace vexor
