/*
 * Feeds finished deals from the fixture helpers into ScoreRubberDeal and checks what they leave on
 * a RubberSheet: trick points below the line, penalties and bonuses above it, totals and
 * vulnerability. The sheet is changed in place, so the order of deals matters: games already won
 * decide later penalties and the rubber bonus. A finished rubber stays on the sheet until
 * FinishRubberIfComplete or the next deal books it. Entries are compared whole, so points, kind,
 * age and trick count must agree together.
 */
#include "scoring/rubber.hpp"

#include <gtest/gtest.h>

#include "scoring_fixture.hpp"

namespace vexor {
namespace {

using testing::Making;
using testing::PassedOut;
using testing::Played;

constexpr int kNS = 0;
constexpr int kEW = 1;

TEST(RubberSheet, GameMadeWithAnOvertrickGoesBelowAndAboveWithoutGameBonus) {
  RubberSheet sheet;
  ScoreRubberDeal(sheet, Making(4, kSpades, kNorth, 1));
  const RubberSide& ns = sheet.sides[kNS];
  // Four spades are worth 4 x 30 = 120. The contract is packed as level x 16 + strain, here 64 + 3
  // = 67, and the last number is the entry's age.
  EXPECT_EQ(ns.games[0][0], (BelowLineEntry{120, 4 * 16 + kSpades, false, false, 0}));
  EXPECT_EQ(ns.above[0], (AboveLineEntry{30, kAboveOvertricks, 0, 1}));
  // The first game earns no entry of its own, so the second slot still equals a default one.
  EXPECT_EQ(ns.above[1], AboveLineEntry{});
  EXPECT_TRUE(ns.hasGame);
  EXPECT_FALSE(sheet.sides[kEW].hasGame);
  // The running part score goes back to zero once it has become a game.
  EXPECT_EQ(ns.belowLine, 0);
  EXPECT_EQ(sheet.gameIndex, 1);
  EXPECT_EQ(ns.rubberTotal, 150);
  EXPECT_EQ(RubberVulnerability(sheet), kVulNS);
  EXPECT_FALSE(sheet.rubberComplete);
}

// A rubber played deal by deal, North-South winning two games to none.
TEST(RubberSheet, TwoGamesToNoneEarnSevenHundred) {
  RubberSheet sheet;
  ScoreRubberDeal(sheet, Making(2, kHearts, kSouth));    // 60 below
  ScoreRubberDeal(sheet, Played(3, kSpades, kEast, 8));  // East-West one down, 50 to NS
  // 60 + 40 reaches the 100 needed, so two part scores make the game although neither does alone.
  ScoreRubberDeal(sheet, Making(2, kClubs, kNorth));     // 40: 100, first game
  EXPECT_TRUE(sheet.sides[kNS].hasGame);
  EXPECT_EQ(RubberVulnerability(sheet), kVulNS);
  // The fixture marks this deal as not vulnerable, yet the penalty is 100 and not 50:
  // vulnerability comes from the games on the sheet, not from the deal.
  ScoreRubberDeal(sheet, Played(4, kHearts, kSouth, 9));  // vulnerable one down: 100 to EW
  EXPECT_EQ(sheet.sides[kEW].above[0], (AboveLineEntry{100, kAboveUndertricks, 0, 1}));
  ScoreRubberDeal(sheet, Making(3, kNotrump, kNorth));  // second game
  ASSERT_TRUE(sheet.rubberComplete);
  const RubberSide& ns = sheet.sides[kNS];
  EXPECT_EQ(ns.above[1], (AboveLineEntry{700, kAboveGameBonus, 0, 0}));
  EXPECT_EQ(ns.rubberTotal, 60 + 50 + 40 + 100 + 700);
  EXPECT_EQ(sheet.sides[kEW].rubberTotal, 100);
  EXPECT_EQ(ns.games[0][0].points, 60);
  EXPECT_EQ(ns.games[0][1].points, 40);
  EXPECT_EQ(ns.games[1][0].points, 100);
  EXPECT_EQ(RubberVulnerability(sheet), kVulNone);  // the next deal opens a new rubber

  // Booked when the next deal starts: the margin joins North-South's cumulative total.
  FinishRubberIfComplete(sheet);
  EXPECT_EQ(sheet.rubbersCompleted, 1);
  // The margin is 950 - 100 = 850. The loser's cumulative total stays at zero instead of going
  // negative.
  EXPECT_EQ(sheet.sides[kNS].cumulativeTotal, 850);
  EXPECT_EQ(sheet.sides[kEW].cumulativeTotal, 0);
  // Comparing with a nearly default sheet proves that booking wipes games, entries and totals,
  // while the cumulative total, the rubber count and the last declarer survive.
  RubberSheet expected;
  expected.rubbersCompleted = 1;
  expected.lastDeclarer = kNorth;
  expected.sides[kNS].cumulativeTotal = 850;
  EXPECT_EQ(sheet, expected);
}

TEST(RubberSheet, TwoGamesToOneEarnFiveHundredAndStayInTheThirdGame) {
  RubberSheet sheet;
  ScoreRubberDeal(sheet, Making(4, kHearts, kSouth));
  ScoreRubberDeal(sheet, Making(5, kDiamonds, kWest));
  EXPECT_EQ(RubberVulnerability(sheet), kVulBoth);
  EXPECT_EQ(sheet.gameIndex, 2);
  ScoreRubberDeal(sheet, Making(4, kSpades, kNorth));
  ASSERT_TRUE(sheet.rubberComplete);
  EXPECT_EQ(sheet.sides[kNS].above[0], (AboveLineEntry{500, kAboveGameBonus, 0, 0}));
  EXPECT_EQ(sheet.sides[kNS].games[2][0].points, 120);
  // The index stops at the last game instead of moving on, so it remains a usable subscript for
  // games.
  EXPECT_EQ(sheet.gameIndex, kRubberGames - 1);
  EXPECT_TRUE(IsValidRubberSheet(sheet));
  EXPECT_EQ(sheet.sides[kNS].rubberTotal - sheet.sides[kEW].rubberTotal, 120 + 120 + 500 - 100);
}

TEST(RubberSheet, GameFromAPartScoreCompletesTheRubber) {
  for (bool eastWestHasGame : {false, true}) {
    RubberSheet sheet;
    sheet.sides[kNS].hasGame = true;
    sheet.sides[kEW].hasGame = eastWestHasGame;
    // The part score of 40 plus 60 for two hearts makes 100. The game index is left at 0, so
    // completion has to follow from the hasGame marks; the other side's mark picks 500 or 700.
    sheet.sides[kNS].belowLine = 40;
    ScoreRubberDeal(sheet, Making(2, kHearts, kNorth));
    EXPECT_TRUE(sheet.rubberComplete);
    EXPECT_EQ(sheet.sides[kNS].above[0].points, eastWestHasGame ? 500 : 700);
    EXPECT_EQ(sheet.sides[kNS].above[0].kind, kAboveGameBonus);
  }
}

TEST(RubberSheet, ADealReachingAnUnbookedCompleteRubberOpensTheNextOne) {
  RubberSheet sheet;
  ScoreRubberDeal(sheet, Making(4, kHearts, kSouth));
  ScoreRubberDeal(sheet, Making(5, kDiamonds, kWest));
  ScoreRubberDeal(sheet, Making(3, kNotrump, kEast));
  ASSERT_TRUE(sheet.rubberComplete);
  ASSERT_EQ(sheet.gameIndex, 2);
  // No new rubber event came in between: the game index never leaves the three games.
  ScoreRubberDeal(sheet, Making(6, kSpades, kNorth));
  EXPECT_EQ(sheet.rubbersCompleted, 1);
  EXPECT_EQ(sheet.gameIndex, 1);
  EXPECT_TRUE(sheet.sides[kNS].hasGame);
  // East-West took 200 in tricks and the 500 bonus, less North-South's 120, which books 580.
  EXPECT_EQ(sheet.sides[kEW].cumulativeTotal, 100 + 100 + 500 - 120);
  // North-South were vulnerable in the old rubber. The slam pays the not vulnerable 500, so the
  // old rubber must be cleared before the new deal is scored.
  EXPECT_EQ(sheet.sides[kNS].above[0], (AboveLineEntry{500, kAboveSlamBonus, 0, 0}));
}

TEST(RubberSheet, PassedOutDealEntersNothing) {
  RubberSheet sheet;
  ScoreRubberDeal(sheet, Making(1, kClubs, kNorth));
  // The copy holds an entry of age 0, so the comparison also shows that a passed out deal does not
  // age entries.
  const RubberSheet before = sheet;
  ScoreRubberDeal(sheet, PassedOut());
  EXPECT_EQ(sheet, before);
}

TEST(RubberSheet, EntriesAgeAndTheFifthAboveTheLinePushesTheOldestIntoOverflow) {
  RubberSheet sheet;
  for (int i = 0; i < 4; ++i) ScoreRubberDeal(sheet, Played(1, kClubs, kEast, 6));  // 50 each
  const RubberSide& ns = sheet.sides[kNS];
  EXPECT_EQ(ns.above[0].age, 3);
  EXPECT_EQ(ns.above[3].age, 0);
  EXPECT_EQ(ns.overflow, 0);
  ScoreRubberDeal(sheet, Played(2, kClubs, kEast, 6));  // two down: 100
  // The line has four slots. The oldest 50 moves to overflow, the others shift down one, and the
  // new 100 takes the last slot.
  EXPECT_EQ(ns.overflow, 50);
  EXPECT_EQ(ns.above[0].age, 3);
  EXPECT_EQ(ns.above[3], (AboveLineEntry{100, kAboveUndertricks, 0, 2}));
  // 4 x 50 + 100 = 300, so points in overflow still count in the total.
  EXPECT_EQ(ns.rubberTotal, 300);
  ScoreRubberDeal(sheet, Making(1, kClubs, kSouth));
  EXPECT_EQ(ns.games[0][0].age, 0);
  ScoreRubberDeal(sheet, Making(1, kDiamonds, kSouth));
  EXPECT_EQ(ns.games[0][0].age, 1);
  // Two deals have followed the 100 entry, so its age went from 0 to 2.
  EXPECT_EQ(ns.above[3].age, 2);
}

TEST(RubberSheet, HonoursGoAboveTheHoldersLineAndOrderFollowsTheSheet) {
  RubberSheet sheet;
  DealResult defended = Played(4, kHearts, kNorth, 9);
  defended.hands[kEast].mask[kHearts] = 0x1E00;  // AKQJ with a defender
  ScoreRubberDeal(sheet, defended);
  EXPECT_EQ(sheet.sides[kEW].above[0], (AboveLineEntry{50, kAboveUndertricks, 0, 1}));
  EXPECT_EQ(sheet.sides[kEW].above[1], (AboveLineEntry{100, kAboveHonours, 0, 0}));
  EXPECT_EQ(sheet.sides[kEW].rubberTotal, 150);

  RubberSheet made;
  DealResult slam = Making(6, kSpades, kSouth, 1, 1);
  // Dummy holds all five honours, ten to ace, for 150. The slam is doubled with one overtrick: 6 x
  // 30 x 2 = 360 below, then 100, 500, 50 and 150 fill the four slots above.
  slam.hands[kNorth].mask[kSpades] = 0x1F00;
  ScoreRubberDeal(made, slam);
  const AboveLine& above = made.sides[kNS].above;
  EXPECT_EQ(above[0], (AboveLineEntry{100, kAboveOvertricks, 0, 1}));
  EXPECT_EQ(above[1], (AboveLineEntry{500, kAboveSlamBonus, 0, 0}));
  EXPECT_EQ(above[2], (AboveLineEntry{50, kAboveDoubledBonus, 0, 0}));
  EXPECT_EQ(above[3], (AboveLineEntry{150, kAboveHonours, 0, 0}));
  EXPECT_EQ(made.sides[kNS].games[0][0], (BelowLineEntry{360, 6 * 16 + kSpades, true, false, 0}));
  EXPECT_EQ(made.sides[kNS].rubberTotal, 360 + 100 + 500 + 50 + 150);
}

TEST(RubberSheet, RedoubledMarkAloneIsEnteredAsRedoubled) {
  RubberSheet markOnly, both;
  DealResult d = Making(1, kClubs, kNorth, 1, 2);
  ScoreRubberDeal(both, d);
  // Clearing the doubled mark leaves redoubled standing alone. Scoring has to treat both forms
  // alike, in the points and in the marks it stores.
  d.contract.doubled = false;
  ScoreRubberDeal(markOnly, d);
  EXPECT_EQ(markOnly, both);
  EXPECT_TRUE(markOnly.sides[kNS].games[0][0].doubled);
  EXPECT_TRUE(markOnly.sides[kNS].games[0][0].redoubled);
  EXPECT_EQ(markOnly.sides[kNS].above[1], (AboveLineEntry{100, kAboveDoubledBonus, 0, 0}));

  RubberSheet downMarkOnly, downBoth;
  DealResult down = Played(3, kNotrump, kEast, 7, 2);
  ScoreRubberDeal(downBoth, down);
  down.contract.doubled = false;
  ScoreRubberDeal(downMarkOnly, down);
  EXPECT_EQ(downMarkOnly, downBoth);
  // Two down doubled is 100 + 200 = 300, and redoubling makes it 600.
  EXPECT_EQ(downMarkOnly.sides[kNS].above[0].points, 600);
}

TEST(RubberSheet, LoadedSheetsAreChecked) {
  RubberSheet sheet;
  EXPECT_TRUE(IsValidRubberSheet(sheet));
  sheet.gameIndex = 3;
  EXPECT_FALSE(IsValidRubberSheet(sheet));
  sheet.gameIndex = -1;
  EXPECT_FALSE(IsValidRubberSheet(sheet));
  // Each field is put back in range before the next is spoiled, so a refusal can be traced to one
  // cause.
  sheet.gameIndex = 2;
  sheet.sides[kEW].above[2].kind = 7;
  EXPECT_FALSE(IsValidRubberSheet(sheet));
  sheet.sides[kEW].above[2].kind = kAboveHonours;
  sheet.lastDeclarer = 9;
  EXPECT_FALSE(IsValidRubberSheet(sheet));
}

TEST(RubberSheet, AnOutOfRangeGameIndexIsHeldInsideTheSheet) {
  RubberSheet sheet;
  sheet.gameIndex = 200;  // as a damaged file could leave it
  ScoreRubberDeal(sheet, Making(2, kHearts, kNorth));
  // The index is pulled back to the last game before the entry is written; otherwise 200 would
  // address memory beyond the three games.
  EXPECT_EQ(sheet.gameIndex, 2);
  EXPECT_EQ(sheet.sides[kNS].games[2][0].points, 60);
}

TEST(RubberSheet, ClearEmptiesEverything) {
  RubberSheet sheet;
  ScoreRubberDeal(sheet, Making(4, kHearts, kSouth));
  ScoreRubberDeal(sheet, Making(4, kHearts, kSouth));
  FinishRubberIfComplete(sheet);
  // Two games of 120 finish a rubber, so the sheet has booked totals for the clear to remove.
  ASSERT_EQ(sheet.rubbersCompleted, 1);
  ClearRubberSheet(sheet);
  EXPECT_EQ(sheet, RubberSheet{});
  FinishRubberIfComplete(sheet);  // nothing complete: nothing booked
  EXPECT_EQ(sheet, RubberSheet{});
}

}  // namespace
}  // namespace vexor
