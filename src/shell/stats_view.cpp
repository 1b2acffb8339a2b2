/*
 * Turns one player's counters into the finished strings of a StatsView, so the display needs no
 * arithmetic. MakeStatsView goes through the contract classes once, writing a row for each and
 * summing the columns for the total row, then adds the recent deals and the comparison rows.
 * Nothing is kept between calls.
 */
#include "shell/stats_view.hpp"

namespace vexor::shell {

namespace {

// Names are matched to counters by position, so their order must follow the indexes used in
// PlayerStats.
constexpr std::array<const char*, kContractClassCount> kClassNames{"Part", "Game", "Slam"};
constexpr std::array<const char*, kParComparisonCount> kComparisonNames{
    "The estimated contract", "Same strain, lower",     "Same strain, higher",
    "Another strain, lower",  "Another strain, higher", "The opponents' contract"};
constexpr const char* kMark = "X";

std::string Count(int n) { return std::to_string(n); }

StatsRecordRow RecordRow(std::string label, int declared, int made, int defended, int defeated) {
  return StatsRecordRow{std::move(label),
                        Count(declared),
                        Count(made),
                        StatsPercent(made, declared),
                        Count(defended),
                        Count(defeated),
                        StatsPercent(defeated, defended)};
}

}  // namespace

std::string StatsPercent(int part, int whole) {
  if (whole <= 0) return "0%";
  // Integer division drops the fraction: 2 of 3 gives 66%.
  return std::to_string(part * 100 / whole) + "%";
}

StatsView MakeStatsView(const PlayerStats& stats) {
  StatsView view;
  view.title = "Player Statistics for " + stats.name;
  int declared = 0;
  int made = 0;
  int defended = 0;
  int defeated = 0;
  for (std::size_t c = 0; c < kContractClassCount; ++c) {
    view.record[c] = RecordRow(kClassNames[c], stats.declared[c], stats.made[c], stats.defended[c],
                               stats.defeated[c]);
    declared += stats.declared[c];
    made += stats.made[c];
    defended += stats.defended[c];
    defeated += stats.defeated[c];
  }
  // The total's percentages come from the summed counts, not from averaging the rows: 1 of 1 and 0
  // of 3 give 25%.
  view.record[kContractClassCount] = RecordRow("Total", declared, made, defended, defeated);
  for (int i = 0; i < stats.recentCount && i < kRecentDealCapacity; ++i) {
    const RecentDeal& deal = stats.recent[static_cast<std::size_t>(i)];
    const auto c = static_cast<std::size_t>(deal.contractClass);
    // A class outside the name table shows as blank text instead of reading past the array.
    view.recent.push_back(StatsRecentRow{Count(i + 1), c < kClassNames.size() ? kClassNames[c] : "",
                                         deal.made ? kMark : "", deal.declared ? "" : kMark});
  }
  for (std::size_t k = 0; k < kParComparisonCount; ++k) {
    view.comparison[k] =
        StatsComparisonRow{kComparisonNames[k], Count(stats.byPar[k]), Count(stats.madeByPar[k])};
  }
  return view;
}

}  // namespace vexor::shell
