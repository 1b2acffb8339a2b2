/*
 * Plays short runs of deals into a Chicago sheet and compares the running state with sums worked
 * out by hand. Each deal comes from the fixture, gets its vulnerability from AtPosition and goes
 * through ScoreChicagoDeal, which changes the sheet in place. Order therefore matters: part
 * scores, the game index and the count of deals carry over from one call to the next, and the
 * fourth deal settles the part-score bonuses.
 */
#include "scoring/chicago.hpp"

#include <gtest/gtest.h>

#include "scoring_fixture.hpp"

namespace vexor {
namespace {

using testing::Making;
using testing::PassedOut;
using testing::Played;

// These index sheet.sides, so a declarer's points and the defenders' penalties land under
// different numbers.
constexpr int kNS = 0;
constexpr int kEW = 1;

// The deal at position p of the four carries the vulnerability the four-deal cycle gives it.
DealResult AtPosition(DealResult d, int position) {
  // The deal is a copy, so the caller's own deal keeps its vulnerability.
  d.vulnerability = ChicagoVulnerability(position);
  return d;
}

TEST(ChicagoSheet, PositionsGiveDealerAndVulnerability) {
  EXPECT_EQ(ChicagoDealer(1), kNorth);
  EXPECT_EQ(ChicagoVulnerability(1), kVulNone);
  EXPECT_EQ(ChicagoDealer(2), kEast);
  EXPECT_EQ(ChicagoVulnerability(2), kVulNS);
  EXPECT_EQ(ChicagoDealer(3), kSouth);
  EXPECT_EQ(ChicagoVulnerability(3), kVulEW);
  EXPECT_EQ(ChicagoDealer(4), kWest);
  EXPECT_EQ(ChicagoVulnerability(4), kVulBoth);
}

TEST(ChicagoSheet, OneNotrumpOnTheFourthDealEarnsThePartScoreBonus) {
  ChicagoSheet sheet;
  for (int position = 1; position <= 3; ++position) {
    ScoreChicagoDeal(sheet, AtPosition(Played(2, kSpades, kEast, 7), position));  // one down
  }
  // Three failed contracts still use up three of the four deals, unlike a passed-out one.
  ASSERT_EQ(ChicagoPosition(sheet), 4);
  ScoreChicagoDeal(sheet, AtPosition(Making(1, kNotrump, kSouth), 4));
  EXPECT_TRUE(IsChicagoComplete(sheet));
  const ChicagoSide& ns = sheet.sides[kNS];
  EXPECT_EQ(ns.games[0][0], (BelowLineEntry{40, 16 + kNotrump, false, false, 0}));
  // The entry is the fourth above the line because the three undertrick penalties took slots 0 to
  // 2.
  EXPECT_EQ(ns.above[3], (AboveLineEntry{100, kAboveGameBonus, 0, 0}));
  EXPECT_EQ(ns.partScore, 40);
  // East-West were not vulnerable, vulnerable (position 3), so the undertricks were 50, 50, 100.
  EXPECT_EQ(ns.chicagoTotal, 50 + 50 + 100 + 40 + 100);
}

TEST(ChicagoSheet, PassedOutDealDoesNotUseUpOneOfTheFour) {
  ChicagoSheet sheet;
  ScoreChicagoDeal(sheet, AtPosition(Making(2, kHearts, kNorth), 1));
  const ChicagoSheet before = sheet;
  // The whole sheet is compared, so a pass may not leave even an empty entry behind.
  ScoreChicagoDeal(sheet, PassedOut(ChicagoVulnerability(2)));
  EXPECT_EQ(sheet, before);
  EXPECT_EQ(sheet.dealsScored, 1);
  EXPECT_EQ(ChicagoPosition(sheet), 2);
}

TEST(ChicagoSheet, TwoPartScoresMakeAGameWithTheGameBonus) {
  struct Case {
    int position;
    int bonus;
  };
  for (const Case c : {Case{1, 300}, Case{2, 500}}) {
    ChicagoSheet sheet;
    // Starting the count at position - 1 puts the sheet at the wanted position without scoring
    // earlier deals.
    sheet.dealsScored = c.position - 1;
    ScoreChicagoDeal(sheet, AtPosition(Making(2, kSpades, kNorth), c.position));
    EXPECT_EQ(sheet.sides[kNS].partScore, 60);
    EXPECT_EQ(sheet.sides[kNS].above[0], AboveLineEntry{});
    // The second deal repeats the first one's vulnerability although the sheet has moved on. In
    // the first case the sheet stands at position 2, where North-South would be vulnerable, yet
    // the bonus is 300: it follows the deal.
    ScoreChicagoDeal(sheet, AtPosition(Making(2, kDiamonds, kSouth), c.position));
    EXPECT_EQ(sheet.sides[kNS].partScore, 0);
    EXPECT_EQ(sheet.gameIndex, 1);
    EXPECT_EQ(sheet.sides[kNS].above[0], (AboveLineEntry{c.bonus, kAboveGameBonus, 0, 0}));
    EXPECT_EQ(sheet.sides[kNS].games[0][1].points, 40);
  }
}

TEST(ChicagoSheet, FourthDealCanGiveBothSidesTheirPartScoreBonus) {
  ChicagoSheet sheet;
  ScoreChicagoDeal(sheet, AtPosition(Making(2, kHearts, kNorth), 1));  // NS 60
  ScoreChicagoDeal(sheet, AtPosition(Played(3, kNotrump, kWest, 8), 2));
  ScoreChicagoDeal(sheet, AtPosition(Played(3, kNotrump, kWest, 8), 3));
  // No game has wiped out North-South's 60, so it still stands when East-West make their 40, and
  // each side gets 100.
  ScoreChicagoDeal(sheet, AtPosition(Making(1, kNotrump, kEast), 4));  // EW 40
  const AboveLine& ew = sheet.sides[kEW].above;
  const AboveLine& ns = sheet.sides[kNS].above;
  EXPECT_EQ(ew[0], (AboveLineEntry{100, kAboveGameBonus, 0, 0}));
  EXPECT_EQ(ns[2], (AboveLineEntry{100, kAboveGameBonus, 0, 0}));
  EXPECT_EQ(sheet.sides[kNS].chicagoTotal, 60 + 50 + 100 + 100);
  EXPECT_EQ(sheet.sides[kEW].chicagoTotal, 40 + 100);
}

TEST(ChicagoSheet, FourGamesKeepTheIndexOnTheLastSectionAndAFifthDealStartsAgain) {
  ChicagoSheet sheet;
  for (int position = 1; position <= 4; ++position) {
    ScoreChicagoDeal(sheet, AtPosition(Making(3, kNotrump, kNorth), position));
    EXPECT_LT(sheet.gameIndex, kChicagoGames);
    EXPECT_EQ(sheet.sides[kNS].games[position - 1][0].points, 100) << position;
  }
  // A fourth game would move the index to 4, past the last section, so it stays at 3 and the sheet
  // remains valid.
  EXPECT_EQ(sheet.gameIndex, kChicagoGames - 1);
  EXPECT_TRUE(IsValidChicagoSheet(sheet));
  const std::int32_t total = sheet.sides[kNS].chicagoTotal;
  EXPECT_EQ(total, 4 * 100 + 300 + 500 + 300 + 500);
  EXPECT_EQ(ChicagoPosition(sheet), 1);

  // Nothing cleared the finished sheet: the next deal opens a new four-deal game.
  ScoreChicagoDeal(sheet, AtPosition(Making(1, kClubs, kEast), 1));
  EXPECT_EQ(sheet.dealsScored, 1);
  EXPECT_EQ(sheet.gameIndex, 0);
  // The finished 2000 moves to the cumulative total before the new game's total restarts at 0.
  EXPECT_EQ(sheet.sides[kNS].cumulativeTotal, total);
  EXPECT_EQ(sheet.sides[kNS].chicagoTotal, 0);
  EXPECT_EQ(sheet.sides[kEW].partScore, 20);
}

TEST(ChicagoSheet, RedoubledMarkAloneIsEnteredAsRedoubled) {
  // Seven tricks are needed, so 6 covers the penalty and 8 the overtrick path.
  for (int tricks : {6, 8}) {
    ChicagoSheet markOnly, both;
    DealResult d = AtPosition(Played(1, kHearts, kWest, tricks, 2), 3);
    ScoreChicagoDeal(both, d);
    d.contract.doubled = false;
    ScoreChicagoDeal(markOnly, d);
    EXPECT_EQ(markOnly, both) << tricks;
  }
}

TEST(ChicagoSheet, SheetsFromOutsideAreCheckedAndClearEmptiesAll) {
  ChicagoSheet sheet;
  EXPECT_TRUE(IsValidChicagoSheet(sheet));
  sheet.gameIndex = 4;
  EXPECT_FALSE(IsValidChicagoSheet(sheet));
  // Each bad value is put right before the next is tried, so one fault alone explains each
  // refusal.
  sheet.gameIndex = 0;
  sheet.dealsScored = 5;
  EXPECT_FALSE(IsValidChicagoSheet(sheet));
  sheet.dealsScored = 2;
  sheet.sides[kNS].above[0].kind = -3;
  EXPECT_FALSE(IsValidChicagoSheet(sheet));
  sheet.sides[kNS].cumulativeTotal = 400;
  ClearChicagoSheet(sheet);
  EXPECT_EQ(sheet, ChicagoSheet{});
}

}  // namespace
}  // namespace vexor
