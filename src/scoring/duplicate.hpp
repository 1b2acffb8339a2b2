#pragma once
// Duplicate scoring: each board is played at table 1 (with the user) and replayed by the
// computer at table 2; the two North-South results are compared in IMPs. Also the three ways
// two results of one board are compared (IMPs, board-a-match, total points).

#include <array>
#include <cstdint>
#include <string_view>

#include "scoring/contract_score.hpp"

namespace vexor {

// The standard IMP scale: a difference is worth the largest i whose threshold is at most it.
inline constexpr std::array<int, 25> kImpThresholds = {
    0,   20,  50,   90,   130,  170,  220,  270,  320,  370,  430,  500, 600,
    750, 900, 1100, 1300, 1500, 1750, 2000, 2250, 2500, 3000, 3500, 4000};

// IMPs for a point difference, negative for a negative difference.
int ImpsForDifference(std::int64_t difference);

inline constexpr int kUnplayedScore = -1;  // no real score is odd, so -1 marks "not played"

struct TableResult {
  ContractScore score{};
  int contractCode = 0;
  bool doubled = false;
  bool redoubled = false;
  Seat declarer = kNorth;
  int overUnder = 0;
  int northSouthScore = kUnplayedScore;
  int impTotal = 0;  // IMPs won by this table's North-South pair since the totals were cleared
  friend bool operator==(const TableResult&, const TableResult&) = default;
};

// Which table's result is being entered. The board keeps no table mark of its own: the engine's
// replay flag says which table is playing and is passed in.
inline constexpr int kTableOne = 1;
inline constexpr int kTableTwo = 2;

struct DuplicateBoard {
  int boardsCompleted = 0;
  int winner = -1;     // 0 table 1, 1 table 2, -1 equal (or no comparison yet)
  int difference = 0;  // of the last board, as a positive number
  int imps = 0;        // of the last board
  std::array<TableResult, 2> tables{};
  friend bool operator==(const DuplicateBoard&, const DuplicateBoard&) = default;
};

// Enters a finished deal as the result of `table` (1 or 2; anything else changes nothing). At
// table 2, once table 1 has a result, the two are compared and the winner's IMP total grows.
// A second result for table 2 replaces the first, comparison included.
void ScoreDuplicateDeal(DuplicateBoard& board, const DealResult& deal, int table);

// The next board: both results cleared (keeping contract, doubling marks and IMP totals), no
// winner, difference and IMPs 0.
void ResetBoard(DuplicateBoard& board);

// The same board again from the start: a comparison already made is taken back first (boards
// completed drops by one, the winner's IMPs come off its total), then as ResetBoard.
void ReplayBoard(DuplicateBoard& board);

// ResetBoard, then both IMP totals and the number of boards completed become 0.
void ClearDuplicateTotals(DuplicateBoard& board);

// Accessors; a table other than 1 or 2 reads as an unplayed empty result.
TableResult GetTableResult(const DuplicateBoard& board, int table);
bool IsTableUnplayed(const DuplicateBoard& board, int table);

// The North-South score of a deal: the declaring side's total, negated for East-West.
int NorthSouthScore(const ContractScore& score, Seat declarer);

// Comparing two North-South results a (first) and b (second) of one board.
enum ComparisonMethod : int { kCompareImps = 0, kCompareBoardAMatch = 1, kCompareTotalPoints = 2 };
struct Comparison {
  int firstMark = 0;  // what each result's column shows for the board
  int secondMark = 0;
  int firstGain = 0;  // what each result's running total grows by
  int secondGain = 0;
  friend constexpr bool operator==(const Comparison&, const Comparison&) = default;
};
// An unknown method compares nothing.
Comparison CompareResults(int method, int first, int second);
// "IMPs", "Board-a-Match", "Total Points"; "ERROR!" for any other code.
std::string_view ComparisonMethodName(int method);

}  // namespace vexor
