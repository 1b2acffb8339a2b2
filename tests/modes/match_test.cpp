// A bridge match's bookkeeping: the boards' deal numbers and vulnerability, the first deal
// kept inside the deal numbers, players added up to three, results scored and compared.

#include "modes/match.hpp"

#include <gtest/gtest.h>

#include "match_board_fixture.hpp"
#include "scoring/duplicate.hpp"

namespace vexor {
namespace {

using testing::PlayedMatchBoard;

// Builds a record with just the contract and the tricks, without hands, calls or vulnerability.
// The tricks go to the declarer's side and the rest of the 13 to the other: nine tricks by East
// give East-West 9 and North-South 4. A doubling of 2 sets both marks, since a redoubled contract
// is also doubled.
MatchBoardRecord Contract(int level, Strain strain, Seat declarer, int tricks, int doubling = 0) {
  MatchBoardRecord record;
  record.deal.level = static_cast<std::uint8_t>(level);
  record.deal.strain = static_cast<std::uint8_t>(strain);
  record.deal.declarer = static_cast<std::uint8_t>(declarer);
  record.deal.doubled = doubling >= 1 ? 1 : 0;
  record.deal.redoubled = doubling >= 2 ? 1 : 0;
  (SideOf(declarer) == 0 ? record.nsTricks : record.ewTricks) = tricks;
  (SideOf(declarer) == 0 ? record.ewTricks : record.nsTricks) = 13 - tricks;
  return record;
}

// Sets the first deal directly instead of through ChooseMatchStart, so the tests know every deal
// number. No player is added yet.
Match MatchFrom(std::int32_t first, int boards, int method = kCompareImps) {
  Match match;
  match.boards = boards;
  match.firstDeal = first;
  match.scoringMethod = method;
  return match;
}

TEST(Match, BoardThreeOfAMatchFromFourteenIsDealSixteenEastWestVulnerable) {
  Match match = MatchFrom(14, 4);
  EXPECT_EQ(MatchDealNumber(match, 2), 16);
  EXPECT_EQ(MatchBoardVulnerability(match, 2), kVulEW);
  struct Case {
    MatchBoardRecord record;
    int northSouth;
  };
  // Scores are from North-South's side. Contract sets no vulnerability, so it comes from the
  // board's place in the match: 4H by East is a vulnerable game, -620, while 4H by South counts
  // 420. 1C redoubled by West makes 80 for the tricks, 50 for the part score and 100 for the
  // redouble, thus -230.
  const Case cases[] = {
      {Contract(4, kHearts, kSouth, 10), 420},  {Contract(4, kHearts, kEast, 10), -620},
      {Contract(4, kHearts, kEast, 9), 100},    {Contract(3, kNotrump, kNorth, 8, 1), -100},
      {Contract(1, kClubs, kWest, 7, 2), -230}, {MatchBoardRecord{}, 0},
  };
  for (const Case& c : cases) {
    Match m = match;
    AddMatchPlayer(m, "Ann");
    // Pretends two boards are done, so that the record lands at index 2, the board whose
    // vulnerability is being tested.
    m.player[0].boardsPlayed = 2;
    RecordMatchBoard(m, c.record);
    EXPECT_EQ(MatchBoardScore(m, 0, 2), c.northSouth) << MatchContractText(m.player[0].results[2]);
  }
}

TEST(Match, ContractTexts) {
  struct Case {
    MatchBoardRecord record;
    const char* text;
  };
  // One star marks a double and two a redouble. A default record, with no contract set, reads as
  // passed out.
  const Case cases[] = {{Contract(4, kHearts, kSouth, 10), "  4H by South"},
                        {Contract(3, kNotrump, kNorth, 8, 1), "  3NT* by North"},
                        {Contract(1, kClubs, kWest, 7, 2), "  1C** by West"},
                        {MatchBoardRecord{}, "Passed Out"}};
  for (const Case& c : cases) EXPECT_EQ(MatchContractText(ResultOfBoard(c.record)), c.text);
}

TEST(Match, FirstDealLeavesRoomForEveryBoardAndIsNeverZero) {
  for (int boards : kMatchBoardCounts) {
    // Takes current deals from both ends of the range, where a start could fall below 1 or leave
    // too few deals for the later boards.
    for (std::int32_t current : {1, 2, 57, 123456, 2147483000, kMaxDealNumber}) {
      Match match;
      ChooseMatchStart(match, boards, current);
      EXPECT_EQ(match.boards, boards);
      EXPECT_GE(match.firstDeal, 1);
      EXPECT_LE(match.firstDeal, kMaxDealNumber - boards + 1);
      EXPECT_EQ(MatchDealNumber(match, boards - 1), match.firstDeal + boards - 1);
    }
  }
  Match again;
  Match once;
  ChooseMatchStart(once, 4, 99);
  // A fresh RandomState repeats the draw made inside ChooseMatchStart, so the start depends only
  // on the current deal and the number of boards.
  RandomState random;
  EXPECT_EQ(once.firstDeal, MatchStartFromDraw(PickFirstDealNumber(random, 99), 4));
  ChooseMatchStart(again, 4, 99);
  EXPECT_EQ(once.firstDeal, again.firstDeal);
}

// A draw that leaves room for every board is the first deal as drawn; only 0 and the last few
// numbers are folded back.
TEST(Match, ADrawIsTheFirstDealWheneverEveryBoardFits) {
  struct Case {
    std::int32_t drawn;
    int boards;
    std::int32_t first;
  };
  // Sixteen boards from here end exactly on the highest deal number.
  constexpr std::int32_t kLast16 = kMaxDealNumber - 15;
  const Case cases[] = {
      {0, 1, 1},
      {0, 16, 1},
      {57, 4, 57},
      {kMaxDealNumber, 1, kMaxDealNumber},
      {kLast16, 16, kLast16},
      {kLast16 + 1, 16, 2},
      {kMaxDealNumber - 1, 16, 15},
      {-5, 2, 6},
  };
  // The folded values equal the remainder of the draw's size by the last start, plus one. kLast16
  // + 1 leaves 1 and gives 2, kMaxDealNumber - 1 leaves 14 and gives 15, and -5 gives 6.
  for (const Case& c : cases) EXPECT_EQ(MatchStartFromDraw(c.drawn, c.boards), c.first) << c.drawn;
}

TEST(Match, AtMostThreePlayersWithTwelveCharacterNames) {
  Match match = MatchFrom(1, 2);
  EXPECT_EQ(CurrentMatchPlayer(match), -1);
  // Without a player there is nobody to credit the board to, so it is refused.
  EXPECT_FALSE(RecordMatchBoard(match, Contract(1, kClubs, kNorth, 7)));
  EXPECT_TRUE(AddMatchPlayer(match, "A name longer than twelve"));
  EXPECT_EQ(match.player[0].name, "A name longe");
  EXPECT_TRUE(AddMatchPlayer(match, kComputerMatchPlayer));
  EXPECT_TRUE(AddMatchPlayer(match, "Cleo"));
  EXPECT_FALSE(AddMatchPlayer(match, "Dora"));
  EXPECT_EQ(match.players, 3);
  // The current player is the one added last.
  EXPECT_EQ(CurrentMatchPlayer(match), 2);
}

TEST(Match, AOneBoardMatchIsOverAfterItsBoard) {
  Match match = MatchFrom(57, 1);
  AddMatchPlayer(match, "Ann");
  EXPECT_FALSE(HasPlayedEveryBoard(match, 0));
  EXPECT_TRUE(RecordMatchBoard(match, PlayedMatchBoard(57)));
  EXPECT_TRUE(HasPlayedEveryBoard(match, 0));
  // A board beyond the match's length is refused, so a player's results cannot run past the
  // boards.
  EXPECT_FALSE(RecordMatchBoard(match, PlayedMatchBoard(57)));
  EXPECT_EQ(PlayedDealsText(match, 0), "You have played deals: 57 --- 57");
}

TEST(Match, ComparisonCountsOnlyBoardsBothPlayedAndEqualScoresGiveNothing) {
  Match match = MatchFrom(14, 4);
  AddMatchPlayer(match, "Ann");
  for (const auto& r : {Contract(4, kHearts, kSouth, 10), Contract(2, kSpades, kNorth, 8),
                        Contract(3, kNotrump, kEast, 9)})
    RecordMatchBoard(match, r);
  AddMatchPlayer(match, kComputerMatchPlayer);
  for (const auto& r : {Contract(4, kHearts, kSouth, 9), Contract(2, kSpades, kNorth, 8)})
    RecordMatchBoard(match, r);
  // Ann has three boards and the computer two, so her third is left out of the comparison.
  const MatchComparison c = CompareMatchPlayers(match, 0, 1);
  EXPECT_EQ(c.boardsCompared, 2);
  // Board 1 (deal 14, neither vulnerable): 420 against -50 is 470, 10 IMPs.
  EXPECT_EQ(c.marks[0][0], ImpsForDifference(470));
  // Only the side that did better on a board gets a mark; the other stays at 0.
  EXPECT_EQ(c.marks[1][0], 0);
  EXPECT_EQ(c.marks[0][1], 0);
  EXPECT_EQ(c.marks[1][1], 0);
  EXPECT_EQ(c.totals[0], 10);
  EXPECT_EQ(c.totals[1], 0);
}

TEST(MatchScreens, TableLinesFollowTheCurrentPlayer) {
  Match match = MatchFrom(57, 2, kCompareBoardAMatch);
  EXPECT_TRUE(MatchTableLines(match).empty());
  // A deal of 0 stands for nothing to play, both before the first player is added and after a
  // player's last board.
  EXPECT_EQ(NextMatchDeal(match), 0);
  AddMatchPlayer(match, "Ann");
  EXPECT_EQ(MatchTableLines(match),
            (std::vector<std::string>{"Board 1 of 2", "Scoring: Board-a-Match", "Player: Ann"}));
  EXPECT_EQ(NextMatchDeal(match), 57);
  RecordMatchBoard(match, PlayedMatchBoard(57));
  EXPECT_EQ(MatchTableLines(match)[0], "Board 2 of 2");
  EXPECT_EQ(NextMatchDeal(match), 58);
  RecordMatchBoard(match, PlayedMatchBoard(58));
  EXPECT_EQ(NextMatchDeal(match), 0);  // the "Bridge Match" menu is due
  // A method outside the known ones gives an error text in the scoring line.
  match.scoringMethod = 7;
  EXPECT_EQ(MatchTableLines(match)[1], "Scoring: ERROR!");
}

TEST(MatchScreens, ScoreViewShowsBothColumnsAndMarksOnlyBoardsBothPlayed) {
  Match match = MatchFrom(14, 4, kCompareTotalPoints);
  AddMatchPlayer(match, "Ann");
  RecordMatchBoard(match, Contract(4, kHearts, kSouth, 10));
  RecordMatchBoard(match, Contract(2, kSpades, kNorth, 8));
  AddMatchPlayer(match, kComputerMatchPlayer);
  RecordMatchBoard(match, Contract(4, kHearts, kSouth, 9));
  const MatchScoreView v = MakeMatchScoreView(match, 0, 1);
  EXPECT_EQ(v.names, (std::array<std::string, 2>{"Ann", "Vexor 10"}));
  EXPECT_EQ(v.markHeading, "TPs");
  // There is a row for every board of the match, played or not.
  ASSERT_EQ(v.rows.size(), 4u);
  EXPECT_EQ(v.rows[0][0].contract, "  4H by South");
  EXPECT_EQ(v.rows[0][0].score, "420");
  EXPECT_EQ(v.rows[0][0].tricks, "10");
  // With total points the mark is the plain difference, 420 - (-50).
  EXPECT_EQ(v.rows[0][0].mark, "470");
  EXPECT_EQ(v.rows[0][1].score, "-50");
  // The side that gains nothing shows an empty mark here, yet its total below reads "0".
  EXPECT_EQ(v.rows[0][1].mark, "");
  EXPECT_EQ(v.rows[1][0].score, "110");
  EXPECT_EQ(v.rows[1][0].mark, "");  // not yet played by the second column
  EXPECT_EQ(v.rows[1][1].contract, "");
  EXPECT_EQ(v.totals, (std::array<std::string, 2>{"470", "0"}));
  // Ann has also played deal 15, but the text stops at 14, the computer's last.
  EXPECT_EQ(v.playedDeals, "You have played deals: 14 --- 14");
  EXPECT_FALSE(v.canSwitchPlayers);
  AddMatchPlayer(match, "Cleo");
  EXPECT_TRUE(MakeMatchScoreView(match, 0, 1).canSwitchPlayers);
  // Gives the player that neither argument names: 0 and 1 leave 2, and 2 and 1 leave 0.
  EXPECT_EQ(OtherMatchPlayer(match, 0, 1), 2);
  EXPECT_EQ(OtherMatchPlayer(match, 2, 1), 0);
}

}  // namespace
}  // namespace vexor
