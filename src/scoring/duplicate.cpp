/*
 * Keeps the two results of one duplicate board and turns their difference into IMPs.
 * ScoreDuplicateDeal fills a table's result; entering table 2 first takes back any earlier
 * comparison, then compares again if table 1 has a score. A northSouthScore of kUnplayedScore is
 * what marks a table as unplayed, and the undo step relies on it to know what was counted.
 * CompareResults is independent of the board and compares two scores by a chosen method.
 */
#include "scoring/duplicate.hpp"

#include <cstdlib>

namespace vexor {

namespace {

constexpr bool IsTable(int table) { return table == kTableOne || table == kTableTwo; }

// The table must have passed IsTable, as the number is used directly as an index.
TableResult& ResultOf(DuplicateBoard& board, int table) { return board.tables[table - 1]; }

constexpr bool IsPlayed(const TableResult& r) { return r.northSouthScore != kUnplayedScore; }

// Takes back the comparison made when table 2 was scored. Only a scored table 2 made one, and
// only a board with a winner added IMPs to a total.
void UndoComparison(DuplicateBoard& board) {
  if (!IsPlayed(board.tables[1])) return;
  // CompareTables runs only when both tables have a score, so the count drops only in that case.
  if (IsPlayed(board.tables[0])) --board.boardsCompleted;
  if (board.winner == 0 || board.winner == 1) board.tables[board.winner].impTotal -= board.imps;
  board.winner = -1;
  board.difference = 0;
  board.imps = 0;
}

void CompareTables(DuplicateBoard& board) {
  const int first = board.tables[0].northSouthScore;
  const int second = board.tables[1].northSouthScore;
  // Equal scores leave winner at -1 and add no IMPs, yet the board still counts as completed.
  board.winner = first == second ? -1 : first > second ? 0 : 1;
  board.difference = std::abs(first - second);
  board.imps = ImpsForDifference(board.difference);
  if (board.winner != -1) board.tables[board.winner].impTotal += board.imps;
  ++board.boardsCompleted;
}

}  // namespace

int ImpsForDifference(std::int64_t difference) {
  // Magnitude without overflow, even for the most negative value.
  const std::uint64_t magnitude = difference < 0 ? 0 - static_cast<std::uint64_t>(difference)
                                                 : static_cast<std::uint64_t>(difference);
  int imps = 0;
  // Searches from the top, so the first threshold reached is the largest and its index is the
  // IMPs. A difference of -110 has magnitude 110, passes 90 but not 130, and gives -3; 4000 or
  // more gives 24.
  for (int i = static_cast<int>(kImpThresholds.size()) - 1; i >= 0; --i) {
    if (magnitude >= static_cast<std::uint64_t>(kImpThresholds[i])) {
      imps = i;
      break;
    }
  }
  return difference < 0 ? -imps : imps;
}

int NorthSouthScore(const ContractScore& score, Seat declarer) {
  return SideOf(declarer) == 0 ? score.total() : -score.total();
}

void ScoreDuplicateDeal(DuplicateBoard& board, const DealResult& deal, int table) {
  if (!IsTable(table)) return;
  // Must come before table 2's result is overwritten, or the IMPs of the earlier comparison would
  // stay in the winner's total and be added to again.
  if (table == kTableTwo) UndoComparison(board);
  const Contract& c = deal.contract;
  TableResult& r = ResultOf(board, table);
  const bool played = IsPlayedContract(c);
  // Falls back to North so that the vulnerability lookup below gets a real seat even when a
  // passed-out deal names none.
  r.declarer = IsSeat(c.declarer) ? c.declarer : kNorth;
  r.contractCode = played ? ContractCode(c) : 0;
  const int doubling = DoublingOf(c.doubled, c.redoubled);
  r.doubled = played && doubling >= 1;
  r.redoubled = played && doubling >= 2;
  r.overUnder = played ? OverUnder(c.level, deal.declarerTricks) : 0;
  r.score = ScoreContract(c, deal.declarerTricks, IsSeatVulnerable(deal.vulnerability, r.declarer));
  // A passed-out deal scores 0, which differs from kUnplayedScore, so it counts as a played result
  // and can be compared.
  r.northSouthScore = NorthSouthScore(r.score, r.declarer);
  if (table == kTableTwo && IsPlayed(board.tables[0])) CompareTables(board);
}

void ResetBoard(DuplicateBoard& board) {
  board.winner = -1;
  board.difference = 0;
  board.imps = 0;
  for (auto& r : board.tables) {
    // Starting from a default result sets northSouthScore back to unplayed. IMPs already won stay
    // in impTotal, so moving to the next board keeps them.
    TableResult kept;
    kept.contractCode = r.contractCode;
    kept.doubled = r.doubled;
    kept.redoubled = r.redoubled;
    kept.impTotal = r.impTotal;
    r = kept;
  }
}

void ReplayBoard(DuplicateBoard& board) {
  // The order matters: ResetBoard marks table 2 unplayed, after which UndoComparison would return
  // early and leave the IMPs in the total.
  UndoComparison(board);
  ResetBoard(board);
}

void ClearDuplicateTotals(DuplicateBoard& board) {
  ResetBoard(board);
  for (auto& r : board.tables) r.impTotal = 0;
  board.boardsCompleted = 0;
}

TableResult GetTableResult(const DuplicateBoard& board, int table) {
  return IsTable(table) ? board.tables[table - 1] : TableResult{};
}

bool IsTableUnplayed(const DuplicateBoard& board, int table) {
  return !IsPlayed(GetTableResult(board, table));
}

Comparison CompareResults(int method, int first, int second) {
  const int d = first - second;
  Comparison c;
  switch (method) {
    case kCompareImps: {
      const int imps = ImpsForDifference(d);
      // A difference under 20 points is worth 0 IMPs, so neither side gets a mark.
      if (imps >= 1) c.firstMark = c.firstGain = imps;
      if (imps <= -1) c.secondMark = c.secondGain = -imps;
      break;
    }
    case kCompareBoardAMatch:
      // The size of the difference is ignored: 10 points or 1000 both give 1, and a tie gives
      // nothing to either side.
      if (d >= 1) c.firstMark = c.firstGain = 1;
      if (d < 0) c.secondMark = c.secondGain = 1;
      break;
    case kCompareTotalPoints:
      if (d >= 1) c.firstMark = c.firstGain = d;
      if (d < 0) c.secondMark = c.secondGain = -d;
      break;
    default:
      break;
  }
  return c;
}

std::string_view ComparisonMethodName(int method) {
  switch (method) {
    case kCompareImps:
      return "IMPs";
    case kCompareBoardAMatch:
      return "Board-a-Match";
    case kCompareTotalPoints:
      return "Total Points";
    default:
      return "ERROR!";
  }
}

}  // namespace vexor
