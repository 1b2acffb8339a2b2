/*
 * Scores boards played at two tables and checks the comparison between them, after first testing
 * the IMP scale and the comparison methods on bare numbers. A result at table one waits on the
 * board until table two is scored; that second call compares the two, credits the winner's running
 * total and counts the board. Those totals outlive the board, so resetting, replaying and scoring
 * again are tested for what they leave alone as much as for what they undo.
 */
#include "scoring/duplicate.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "scoring_fixture.hpp"

namespace vexor {
namespace {

using testing::Making;
using testing::PassedOut;
using testing::Played;

TEST(ImpScale, EveryBandOfTheStandardScale) {
  struct Band {
    int low, high, imps;
  };
  const Band bands[] = {
      {0, 10, 0},       {20, 40, 1},      {50, 80, 2},      {90, 120, 3},     {130, 160, 4},
      {170, 210, 5},    {220, 260, 6},    {270, 310, 7},    {320, 360, 8},    {370, 420, 9},
      {430, 490, 10},   {500, 590, 11},   {600, 740, 12},   {750, 890, 13},   {900, 1090, 14},
      {1100, 1290, 15}, {1300, 1490, 16}, {1500, 1740, 17}, {1750, 1990, 18}, {2000, 2240, 19},
      {2250, 2490, 20}, {2500, 2990, 21}, {3000, 3490, 22}, {3500, 3990, 23}, {4000, 7000, 24},
  };
  for (const Band& b : bands) {
    // Both ends of a band are tried with both signs, so a difference and its opposite must give
    // opposite IMPs.
    for (int d : {b.low, b.high}) {
      EXPECT_EQ(ImpsForDifference(d), b.imps) << d;
      EXPECT_EQ(ImpsForDifference(-d), -b.imps) << -d;
    }
    // The step sits exactly on the threshold.
    if (b.low > 0) {
      // Values between two bands belong to the lower one: 749 still gives 12 and 750 is the first
      // to give 13.
      EXPECT_EQ(ImpsForDifference(b.low - 1), b.imps - 1) << b.low - 1;
    }
  }
  // The smallest 64-bit value has no positive counterpart, so a plain negation before the lookup
  // would overflow.
  EXPECT_EQ(ImpsForDifference(std::numeric_limits<std::int64_t>::min()), -24);
  EXPECT_EQ(ImpsForDifference(std::numeric_limits<std::int64_t>::max()), 24);
}

TEST(CompareResults, ImpsBoardAMatchAndTotalPoints) {
  struct Case {
    int method, first, second;
    Comparison expected;
  };
  // A gap of 10 tells the methods apart: 420 against 430 is worth no IMPs but wins the board at
  // board-a-match. An unknown method number yields an empty comparison.
  const Case cases[] = {
      {kCompareImps, 400, -50, {10, 0, 10, 0}},
      {kCompareImps, -50, 400, {0, 10, 0, 10}},
      {kCompareImps, 420, 430, {0, 0, 0, 0}},
      {kCompareBoardAMatch, 420, 430, {0, 1, 0, 1}},
      {kCompareBoardAMatch, 430, 420, {1, 0, 1, 0}},
      {kCompareTotalPoints, 620, -100, {720, 0, 720, 0}},
      {kCompareTotalPoints, -100, 620, {0, 720, 0, 720}},
      {kCompareImps, 110, 110, {}},
      {kCompareBoardAMatch, 110, 110, {}},
      {kCompareTotalPoints, 110, 110, {}},
      {7, 620, -100, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CompareResults(c.method, c.first, c.second), c.expected)
        << c.method << " " << c.first << " " << c.second;
  }
  EXPECT_EQ(ComparisonMethodName(kCompareImps), "IMPs");
  EXPECT_EQ(ComparisonMethodName(kCompareBoardAMatch), "Board-a-Match");
  EXPECT_EQ(ComparisonMethodName(kCompareTotalPoints), "Total Points");
  EXPECT_EQ(ComparisonMethodName(3), "ERROR!");
  EXPECT_EQ(ComparisonMethodName(-1), "ERROR!");
}

TEST(DuplicateBoard, TableTwoComparesAndTheWinnerTakesTheImps) {
  DuplicateBoard board;
  EXPECT_TRUE(IsTableUnplayed(board, kTableOne));
  ScoreDuplicateDeal(board, Making(3, kNotrump, kSouth), kTableOne);
  EXPECT_EQ(GetTableResult(board, kTableOne).northSouthScore, 400);
  // Table one alone does not complete a board.
  EXPECT_EQ(board.boardsCompleted, 0);
  EXPECT_TRUE(IsTableUnplayed(board, kTableTwo));
  ScoreDuplicateDeal(board, Played(3, kNotrump, kSouth, 8), kTableTwo);
  const TableResult second = GetTableResult(board, kTableTwo);
  EXPECT_EQ(second.northSouthScore, -50);
  EXPECT_EQ(second.overUnder, -1);
  EXPECT_EQ(second.score.undertrickPenalty, 50);
  EXPECT_EQ(second.contractCode, 3 * 16 + kNotrump);
  // Winner is an index into tables, so 0 is table one. The gap is 400 - (-50) = 450, worth 10
  // IMPs.
  EXPECT_EQ(board.winner, 0);
  EXPECT_EQ(board.difference, 450);
  EXPECT_EQ(board.imps, 10);
  EXPECT_EQ(board.tables[0].impTotal, 10);
  EXPECT_EQ(board.tables[1].impTotal, 0);
  EXPECT_EQ(board.boardsCompleted, 1);
}

TEST(DuplicateBoard, EastWestDeclarerIsNegatedAndVulnerabilityComesFromTheDeal) {
  DuplicateBoard board;
  ScoreDuplicateDeal(board, Making(4, kSpades, kEast, 0, 0, kVulEW), kTableOne);
  EXPECT_EQ(board.tables[0].northSouthScore, -620);
  // The two tables are given different vulnerability on purpose: East pays in the game bonus at
  // 620, West at 420, which shows that each score uses its own deal.
  ScoreDuplicateDeal(board, Making(4, kSpades, kWest, 0, 0, kVulNS), kTableTwo);
  EXPECT_EQ(board.tables[1].northSouthScore, -420);
  // Scores are seen from North-South, so -420 beats -620 by 200, or 5 IMPs, for table two.
  EXPECT_EQ(board.winner, 1);
  EXPECT_EQ(board.imps, 5);
  EXPECT_EQ(board.tables[1].impTotal, 5);
}

TEST(DuplicateBoard, EqualResultsAndPassedOutBoardsAreTies) {
  DuplicateBoard board;
  ScoreDuplicateDeal(board, PassedOut(), kTableOne);
  // A passed-out table scores 0 yet counts as played, so a zero score must not be taken for an
  // unplayed table.
  EXPECT_FALSE(IsTableUnplayed(board, kTableOne));
  EXPECT_EQ(board.tables[0].northSouthScore, 0);
  ScoreDuplicateDeal(board, PassedOut(), kTableTwo);
  // -1 means no winner; 0 would name table one.
  EXPECT_EQ(board.winner, -1);
  EXPECT_EQ(board.imps, 0);
  EXPECT_EQ(board.difference, 0);
  EXPECT_EQ(board.boardsCompleted, 1);
  EXPECT_EQ(board.tables[0].impTotal + board.tables[1].impTotal, 0);
}

TEST(DuplicateBoard, ReplayTakesBackAComparisonOnlyWhenTableTwoWasScored) {
  DuplicateBoard board;
  ScoreDuplicateDeal(board, Making(4, kHearts, kNorth), kTableOne);
  ScoreDuplicateDeal(board, Making(2, kHearts, kNorth, 2), kTableTwo);
  ASSERT_EQ(board.tables[0].impTotal, 6);  // 420 against 170
  // Resetting opens the next board while the 6 IMPs and the count of one stay.
  ResetBoard(board);
  // A second board: table 1 only, then the user replays it; the first board's IMPs stay.
  ScoreDuplicateDeal(board, Making(1, kNotrump, kNorth), kTableOne);
  // Table two has no result for this board, so there is no comparison to take back and the
  // previous board's 6 IMPs must survive.
  ReplayBoard(board);
  EXPECT_EQ(board.boardsCompleted, 1);
  EXPECT_EQ(board.tables[0].impTotal, 6);
  EXPECT_TRUE(IsTableUnplayed(board, kTableOne));

  // Played at both tables, then replayed: the comparison is taken back.
  ScoreDuplicateDeal(board, Played(1, kNotrump, kNorth, 6), kTableOne);
  ScoreDuplicateDeal(board, Making(1, kNotrump, kNorth, 1), kTableTwo);
  ASSERT_EQ(board.tables[1].impTotal, 5);  // -50 against 120
  ASSERT_EQ(board.boardsCompleted, 2);
  // This time table two was scored, so its 5 IMPs and the board count go back, while table one
  // keeps the 6 from the first board.
  ReplayBoard(board);
  EXPECT_EQ(board.boardsCompleted, 1);
  EXPECT_EQ(board.tables[1].impTotal, 0);
  EXPECT_EQ(board.tables[0].impTotal, 6);
  EXPECT_EQ(board.winner, -1);
  EXPECT_TRUE(IsTableUnplayed(board, kTableOne));
  EXPECT_TRUE(IsTableUnplayed(board, kTableTwo));

  // A tie had no winner: replaying it takes back the board but touches no total.
  ScoreDuplicateDeal(board, Making(2, kClubs, kEast), kTableOne);
  ScoreDuplicateDeal(board, Making(2, kClubs, kWest), kTableTwo);
  ASSERT_EQ(board.winner, -1);
  ASSERT_EQ(board.boardsCompleted, 2);
  ReplayBoard(board);
  EXPECT_EQ(board.boardsCompleted, 1);
  EXPECT_EQ(board.tables[0].impTotal, 6);
  EXPECT_EQ(board.tables[1].impTotal, 0);
}

TEST(DuplicateBoard, ScoringTableTwoAgainReplacesItsComparison) {
  DuplicateBoard board;
  ScoreDuplicateDeal(board, Making(3, kNotrump, kSouth), kTableOne);
  ScoreDuplicateDeal(board, Played(3, kNotrump, kSouth, 8), kTableTwo);
  // The first comparison gave table one 10 IMPs. Scoring table two again withdraws them before
  // comparing 400 with 400, so the total falls to 0 and the board is still counted once.
  ScoreDuplicateDeal(board, Making(3, kNotrump, kSouth), kTableTwo);
  EXPECT_EQ(board.boardsCompleted, 1);
  EXPECT_EQ(board.winner, -1);
  EXPECT_EQ(board.tables[0].impTotal, 0);
}

TEST(DuplicateBoard, TableTwoWithoutATableOneResultComparesNothing) {
  DuplicateBoard board;
  ScoreDuplicateDeal(board, Making(3, kNotrump, kSouth), kTableTwo);
  EXPECT_EQ(board.boardsCompleted, 0);
  EXPECT_EQ(board.winner, -1);
  // The copy is taken with table two already scored, so a table number of 3 must leave that result
  // untouched as well.
  const DuplicateBoard before = board;
  ScoreDuplicateDeal(board, Making(3, kNotrump, kSouth), 3);
  EXPECT_EQ(board, before);
  EXPECT_TRUE(IsTableUnplayed(board, 0));
}

TEST(DuplicateBoard, ResetKeepsContractsAndTotalsClearEmptiesTheTotals) {
  DuplicateBoard board;
  // The last argument doubles the contract: 240 + 300 + 50 = 590, which is 170 ahead of the plain
  // 420.
  ScoreDuplicateDeal(board, Making(4, kSpades, kNorth, 0, 1), kTableOne);
  ScoreDuplicateDeal(board, Making(4, kSpades, kNorth), kTableTwo);
  ResetBoard(board);
  EXPECT_EQ(board.tables[0].contractCode, 4 * 16 + kSpades);
  EXPECT_TRUE(board.tables[0].doubled);
  // Points are emptied although the contract and its doubled mark remain, so a code on the board
  // does not show that the table has been played.
  EXPECT_EQ(board.tables[0].score, ContractScore{});
  EXPECT_EQ(board.tables[0].impTotal, 5);  // 590 against 420
  EXPECT_TRUE(IsTableUnplayed(board, kTableOne));
  EXPECT_TRUE(IsTableUnplayed(board, kTableTwo));
  EXPECT_EQ(board.boardsCompleted, 1);
  ClearDuplicateTotals(board);
  EXPECT_EQ(board.boardsCompleted, 0);
  EXPECT_EQ(board.tables[0].impTotal, 0);
}

TEST(DuplicateBoard, RedoubledMarkAloneIsEnteredAsRedoubled) {
  // Seven tricks just make 1NT and nine give two overtricks.
  for (int tricks : {7, 9}) {
    DuplicateBoard markOnly, both;
    DealResult d = Played(1, kNotrump, kSouth, tricks, 2, kVulBoth);
    ScoreDuplicateDeal(both, d, kTableOne);
    d.contract.doubled = false;
    ScoreDuplicateDeal(markOnly, d, kTableOne);
    EXPECT_EQ(markOnly, both) << tricks;
    // The deal had its doubled mark cleared, so the scorer must have set it on the board from the
    // redoubled one.
    EXPECT_TRUE(markOnly.tables[0].doubled);
    EXPECT_TRUE(markOnly.tables[0].redoubled);
  }
}

}  // namespace
}  // namespace vexor
