#pragma once
// Playing levels: from which trick the layout model and the search are used, and how long and
// how widely the search may look.

#include <array>

namespace vexor {

struct PlayLevelRow {
  int modelFromTrick;  // 0-based trick index; 13 = never
  int searchBudgetMs;
  int maxLayouts;
};

// The highest level searches from the first trick: the early tricks are where the rules lose
// most, and where reading the layouts pays best.
inline constexpr std::array<PlayLevelRow, 4> kPlayLevelTable{{
    {13, 0, 0},
    {9, 1000, 15},
    {7, 3000, 50},
    {0, 6000, 100},
}};

// The longest time budget of one decision a caller may set in place of the level's.
inline constexpr int kMaxThinkMs = 600000;

// The settings offer seven levels, the tables four: the higher levels think as long as the
// highest row, and nothing is ever read beyond the table.
constexpr int ClampPlayingLevel(int level) { return level < 1 ? 1 : level > 4 ? 4 : level; }
constexpr const PlayLevelRow& PlayLevel(int level) {
  return kPlayLevelTable[static_cast<std::size_t>(ClampPlayingLevel(level) - 1)];
}
constexpr bool ModelAndSearchApply(int level, int trick) {
  return trick >= PlayLevel(level).modelFromTrick;
}

}  // namespace vexor
