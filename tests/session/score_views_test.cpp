// The score dialogs' texts: sheet rows above and below the line with the labels of the deal
// just scored, the duplicate board of both tables, and the IMP scale.

#include "session/score_views.hpp"

#include <gtest/gtest.h>

namespace vexor::shell {
namespace {

// The tricks argument counts all of the declarer's tricks, not just those above six, so level 4
// with 11 tricks is a contract of ten made with one over.
DealResult Result(int level, Strain strain, Seat declarer, int tricks, bool doubled = false) {
  DealResult deal;
  deal.contract = Contract{level, strain, doubled, false, declarer};
  deal.declarerTricks = tricks;
  return deal;
}

TEST(ScoreViews, ImpsTableEndsWithTheTopOfTheScale) {
  const auto lines = ImpsTableLines();
  ASSERT_EQ(lines.size(), 25u);
  // The points start in the same column whatever the width of the IMP number, so a two-digit row
  // such as 24 has one space less of padding than this one.
  EXPECT_EQ(lines.front(), "0                0 - 10");
  EXPECT_EQ(lines[9], "9                370 - 420");
  EXPECT_EQ(lines.back(), "24               4000 +");
  // The heading's second column starts where the points do.
  EXPECT_EQ(ImpsTableHeading().find("Difference"), lines.front().find("0 - 10"));
}

TEST(ScoreViews, RubberDealJustScoredCarriesItsLabels) {
  RubberSheet sheet;
  ScoreRubberDeal(sheet, Result(4, kSpades, kNorth, 11));
  const SheetView v = RubberSheetView(sheet);
  // One deal has put a single entry above the line, so the rest of the five rows are blank. A cell
  // is addressed by row and then side, North-South being 0 and East-West 1.
  ASSERT_EQ(v.above.size(), 5u);
  EXPECT_EQ(v.above[0][0], (SheetCell{"30", "1 Overtrick"}));
  // Four spades give 4 x 30 = 120 below the line and the eleventh trick gives 30 above it, hence
  // the total of 150. The indexes here are game, row and side.
  EXPECT_EQ(v.games[0][0][0], (SheetCell{"120", "4 Spades made"}));
  EXPECT_EQ(v.totals[0], "150");
  EXPECT_TRUE(v.cumulativeLabel.empty());
  // One deal later the old entries show their points alone.
  ScoreRubberDeal(sheet, Result(1, kClubs, kEast, 7, true));
  const SheetView later = RubberSheetView(sheet);
  EXPECT_EQ(later.above[0][0], (SheetCell{"30", ""}));
  EXPECT_EQ(later.games[0][0][0], (SheetCell{"120", "4 Spades"}));
  // North-South's 120 closed the first game, so East's one club doubled, 20 x 2 = 40, opens the
  // next one. The star marks the double.
  EXPECT_EQ(later.games[1][0][1], (SheetCell{"40", "1 Club* made"}));  // the second game
}

TEST(ScoreViews, CompleteRubberCountsItsTotals) {
  RubberSheet sheet;
  ScoreRubberDeal(sheet, Result(4, kHearts, kSouth, 10));
  ScoreRubberDeal(sheet, Result(3, kNotrump, kNorth, 9));
  ASSERT_TRUE(sheet.rubberComplete);
  // North-South won both games, which completes the rubber. The bonus label is read before
  // FinishRubberIfComplete, since that call carries the result into the cumulative totals.
  EXPECT_EQ(RubberSheetView(sheet).above[0][0].label, "Rubber bonus");
  FinishRubberIfComplete(sheet);
  const SheetView v = RubberSheetView(sheet);
  EXPECT_EQ(v.cumulativeLabel, "1 Rubber Total");
  // Trick scores of 120 and 100 plus 700 for a rubber won in two straight games make 920.
  EXPECT_EQ(v.cumulative[0], "920");
}

TEST(ScoreViews, ChicagoSheetNamesTheGameBonus) {
  ChicagoSheet sheet;
  ScoreChicagoDeal(sheet, Result(3, kNotrump, kEast, 9));
  const SheetView v = ChicagoSheetView(sheet);
  EXPECT_EQ(v.title, "Chicago Rubber Score");
  EXPECT_EQ(v.totalLabel, "Chicago Rubber Score:");
  // East declared, so the bonus stands in the East-West column; 300 is the bonus for a game made
  // when not vulnerable.
  EXPECT_EQ(v.above[0][1], (SheetCell{"300", "Game bonus"}));
  EXPECT_EQ(v.games.size(), 4u);
  EXPECT_EQ(v.games[0].size(), 4u);
}

TEST(ScoreViews, DuplicateBoardShowsTheWinnersDifferenceAndImps) {
  DuplicateBoard board;
  ScoreDuplicateDeal(board, Result(3, kNotrump, kSouth, 9), kTableOne);
  ScoreDuplicateDeal(board, Result(3, kNotrump, kSouth, 8), kTableTwo);
  const DuplicateView v = MakeDuplicateView(board, kTableTwo, false, true);
  EXPECT_EQ(v.headings[0], "Your Score");
  EXPECT_EQ(v.tables[0].contract, "3NT by South");
  EXPECT_EQ(v.tables[0].trickScore, "100");
  EXPECT_EQ(v.tables[0].bonus, "300");
  EXPECT_EQ(v.tables[1].underOver, "-50");
  EXPECT_EQ(v.tables[1].northSouthScore, "-50");
  // North-South's 400 at table one against -50 at table two differ by 450, which is worth 10 on
  // the IMP scale. Only the winners' cell is filled.
  EXPECT_EQ(v.difference[0], "450");
  EXPECT_EQ(v.imps[0], "10");
  EXPECT_TRUE(v.imps[1].empty());
  EXPECT_EQ(v.totals[0], "10");
  EXPECT_EQ(v.totalsLabel, "1 Board Total");
  EXPECT_TRUE(v.clearEnabled);
  EXPECT_FALSE(v.skipReplayEnabled);  // at table 2
}

TEST(ScoreViews, ATiedBoardShowsNoughtOnBothSides) {
  DuplicateBoard board;
  ScoreDuplicateDeal(board, Result(3, kNotrump, kSouth, 9), kTableOne);
  ScoreDuplicateDeal(board, Result(3, kNotrump, kSouth, 9), kTableTwo);
  const DuplicateView v = MakeDuplicateView(board, kTableTwo, false, true);
  // With no winner both cells carry a zero, unlike a won board, where the losers' cell stays
  // empty.
  EXPECT_EQ(v.difference, (std::array<std::string, 2>{"0", "0"}));
  EXPECT_EQ(v.imps, (std::array<std::string, 2>{"0", "0"}));
  EXPECT_EQ(v.totals, (std::array<std::string, 2>{"0", "0"}));
}

TEST(ScoreViews, UnplayedTableShowsNothingAndOffersNoButtons) {
  DuplicateBoard board;
  ResetBoard(board);
  const DuplicateView v = MakeDuplicateView(board, kTableOne, false, false);
  EXPECT_EQ(v.headings[1], "NS Table 2");
  EXPECT_TRUE(v.tables[0].contract.empty());
  EXPECT_EQ(v.totalsLabel, "Totals");
  EXPECT_FALSE(v.clearEnabled);
  EXPECT_FALSE(v.skipReplayEnabled);
}

TEST(ScoreViews, ChicagoDuplicateDisablesClearAndSkip) {
  DuplicateBoard board;
  ScoreDuplicateDeal(board, Result(2, kSpades, kWest, 8, true), kTableOne);
  const DuplicateView v = MakeDuplicateView(board, kTableOne, true, true);
  EXPECT_EQ(v.caption, "Chicago Duplicate Scoring");
  EXPECT_EQ(v.tables[0].contract, "2S* by West");
  // Table one has a result, yet the Chicago form of the view keeps both buttons off.
  EXPECT_FALSE(v.clearEnabled);
  EXPECT_FALSE(v.skipReplayEnabled);
}

}  // namespace
}  // namespace vexor::shell
