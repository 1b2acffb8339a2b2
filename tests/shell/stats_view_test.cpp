// The texts of the "Player Statistics" dialog: counts and percentages by contract class, the
// last deals with their marks, and the comparison with the estimated contract.

#include "shell/stats_view.hpp"

#include <gtest/gtest.h>

namespace vexor::shell {
namespace {

TEST(StatsView, Percentages) {
  struct Case {
    int part;
    int whole;
    const char* expected;
  };
  // A whole of zero must give 0% and not divide by zero. Fractions are cut: 2 of 3 is 66.7 and
  // shows as 66%.
  const Case cases[] = {{0, 0, "0%"}, {0, 3, "0%"}, {1, 3, "33%"}, {2, 3, "66%"}, {4, 4, "100%"}};
  for (const Case& c : cases) EXPECT_EQ(StatsPercent(c.part, c.whole), c.expected);
}

TEST(StatsView, RecordRowsAndTheirTotal) {
  PlayerStats s;
  s.name = "Ann";
  s.declared = {4, 2, 1};
  s.made = {3, 1, 0};
  s.defended = {5, 0, 0};
  s.defeated = {1, 0, 0};
  const StatsView v = MakeStatsView(s);
  EXPECT_EQ(v.title, "Player Statistics for Ann");
  EXPECT_EQ(v.record[0], (StatsRecordRow{"Part", "4", "3", "75%", "5", "1", "20%"}));
  EXPECT_EQ(v.record[1], (StatsRecordRow{"Game", "2", "1", "50%", "0", "0", "0%"}));
  EXPECT_EQ(v.record[2], (StatsRecordRow{"Slam", "1", "0", "0%", "0", "0", "0%"}));
  // The total's percentage comes from the summed counts, 4 made of 7 declared, which is 57%.
  // Averaging the rows' 75, 50 and 0 would give 41.
  EXPECT_EQ(v.record[3], (StatsRecordRow{"Total", "7", "4", "57%", "5", "1", "20%"}));
}

TEST(StatsView, LastDealsNewestFirstWithTheirMarks) {
  PlayerStats s;
  // In the rows expected below, the first mark appears when the second flag is true, and the
  // second mark when the first flag is false.
  s.recent[0] = RecentDeal{kSlamClass, true, true};
  s.recent[1] = RecentDeal{kGameClass, false, false};
  s.recent[2] = RecentDeal{kPartScoreClass, false, true};
  // The count decides how many entries become rows, so it has to match the slots filled above.
  s.recentCount = 3;
  const StatsView v = MakeStatsView(s);
  ASSERT_EQ(v.recent.size(), 3u);
  EXPECT_EQ(v.recent[0], (StatsRecentRow{"1", "Slam", "X", ""}));
  EXPECT_EQ(v.recent[1], (StatsRecentRow{"2", "Game", "", "X"}));
  EXPECT_EQ(v.recent[2], (StatsRecentRow{"3", "Part", "X", "X"}));
}

TEST(StatsView, ComparisonCounts) {
  PlayerStats s;
  // The two arrays share one index: entry 4 gives 2 deals with 0 made, and row 4 shows just that
  // pair.
  s.byPar = {3, 1, 0, 0, 2, 1};
  s.madeByPar = {2, 1, 0, 0, 0, 1};
  const StatsView v = MakeStatsView(s);
  EXPECT_EQ(v.comparison[0], (StatsComparisonRow{"The estimated contract", "3", "2"}));
  EXPECT_EQ(v.comparison[4], (StatsComparisonRow{"Another strain, higher", "2", "0"}));
  EXPECT_EQ(v.comparison[5], (StatsComparisonRow{"The opponents' contract", "1", "1"}));
}

}  // namespace
}  // namespace vexor::shell
