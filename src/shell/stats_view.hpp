#pragma once
// What the "Player Statistics" dialog shows and prints, as text: the cumulative record by
// contract class with its percentages, the last 25 deals and the comparison with the contract
// the cards were estimated to be worth. No Qt, so the texts are tested without a window.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "scoring/player_stats.hpp"

namespace vexor::shell {

inline constexpr std::string_view kStatsDialogTitle = "Player Statistics";
inline constexpr std::string_view kOnlyOneStatsPlayer =
    "Only one player can have statistics turned on.";
inline constexpr std::string_view kConfirmDeleteStats =
    "Are you sure you want to delete the statistics for this player?";
inline constexpr std::string_view kStatsPlayerInUse =
    "You can't delete the statistics for a player who is currently in use.";

// One row of the cumulative record: "Part", "Game", "Slam" or "Total".
struct StatsRecordRow {
  std::string label;
  std::string declared;
  std::string made;
  std::string madePercent;  // "Contracts Made": made of declared
  std::string defended;
  std::string defeated;
  std::string setPercent;  // "Contracts Set": defeated of defended
  friend bool operator==(const StatsRecordRow&, const StatsRecordRow&) = default;
};

// One of the last deals, newest first: its class and the "Made" and "Defended" marks.
struct StatsRecentRow {
  std::string number;  // "1" for the newest
  std::string contractClass;
  std::string made;      // "X" when the contract made
  std::string defended;  // "X" when the player's side defended
  friend bool operator==(const StatsRecentRow&, const StatsRecentRow&) = default;
};

struct StatsComparisonRow {
  std::string label;
  std::string declared;
  std::string made;
  friend bool operator==(const StatsComparisonRow&, const StatsComparisonRow&) = default;
};

struct StatsView {
  std::string title;  // "Player Statistics for %s"
  std::array<StatsRecordRow, 4> record;
  std::vector<StatsRecentRow> recent;
  std::array<StatsComparisonRow, kParComparisonCount> comparison;
};

// "%d%%" of the part in the whole, "0%" when the whole is nothing.
std::string StatsPercent(int part, int whole);
StatsView MakeStatsView(const PlayerStats& stats);

}  // namespace vexor::shell
