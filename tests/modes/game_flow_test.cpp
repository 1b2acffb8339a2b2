// Games deal after deal: the engine event of every step, the duplicate board going to the
// other table, the Chicago positions, the end of four-deal games and the generated-deal list.

#include "modes/game_flow.hpp"

#include <gtest/gtest.h>

namespace vexor {
namespace {

// One row of the table: a game type, the step asked for and the engine event number expected.
struct EventCase {
  int type;
  DealStep step;
  int event;
};

class EventOfEachStep : public ::testing::TestWithParam<EventCase> {};

// The game has just been started and no board has been scored, so no replay can be pending and the
// next deal of a duplicate game is a new board.
TEST_P(EventOfEachStep, FollowsTheGameType) {
  const GameProgress game = StartGame(GetParam().type, 4);
  const DealPlan plan = PlanDeal(game, GetParam().step, false);
  EXPECT_EQ(plan.event, GetParam().event);
  EXPECT_FALSE(plan.replay);
}

// Duplicate games use 6, 7 and 9 here. Event 8 is missing because it stands for the replay at the
// other table, which needs a scored board first.
INSTANTIATE_TEST_SUITE_P(Table, EventOfEachStep,
                         ::testing::Values(EventCase{kTypeDuplicate, DealStep::kNewGame, 6},
                                           EventCase{kTypeDuplicate, DealStep::kNextDeal, 7},
                                           EventCase{kTypeDuplicate, DealStep::kSameDeal, 9},
                                           EventCase{kTypeRubber, DealStep::kNewGame, 3},
                                           EventCase{kTypeRubber, DealStep::kNextDeal, 4},
                                           EventCase{kTypeRubber, DealStep::kSameDeal, 5},
                                           EventCase{kTypeChicagoDuplicate, DealStep::kNewGame, 6},
                                           EventCase{kTypeSingleDeal, DealStep::kNewGame, 0},
                                           EventCase{kTypeSingleDeal, DealStep::kNextDeal, 1},
                                           EventCase{kTypeSingleDeal, DealStep::kSameDeal, 2},
                                           EventCase{kTypeChicagoRubber, DealStep::kNewGame, 14},
                                           EventCase{kTypeChicagoRubber, DealStep::kNextDeal, 15},
                                           EventCase{kTypeChicagoRubber, DealStep::kSameDeal, 16}));

// The value 5 as second argument marks the deals as entered by the user and overrides the game
// type, so a Chicago game loses its position as well. With 4 the type is kept.
TEST(GameFlow, UserEnteredDealsArePlayedAsSingleDeals) {
  EXPECT_EQ(StartGame(kTypeRubber, 5).gameType, kTypeSingleDeal);
  EXPECT_EQ(StartGame(kTypeChicagoRubber, 5).chicagoPosition, 0);
  EXPECT_EQ(StartGame(kTypeRubber, 4).gameType, kTypeRubber);
}

TEST(GameFlow, AGameIsInProgressOnceStarted) {
  EXPECT_FALSE(GameProgress{}.inProgress);
  EXPECT_TRUE(StartGame(kTypeRubber, 0).inProgress);
}

// Positions count from 1 in both kinds of Chicago game, and 0 means the game has none.
TEST(GameFlow, ChicagoGamesStartAtTheFirstPosition) {
  EXPECT_EQ(StartGame(kTypeChicagoDuplicate, 0).chicagoPosition, 1);
  EXPECT_EQ(StartGame(kTypeChicagoRubber, 0).chicagoPosition, 1);
  EXPECT_EQ(StartGame(kTypeDuplicate, 0).chicagoPosition, 0);
}

// The second argument counts the tables that have scored the board. After the first, the next deal
// is planned as a replay, event 8, unless the caller asks for a new deal, event 7. After the
// second, a new board follows in either case.
TEST(GameFlow, ScoredBoardGoesToTheOtherTableUnlessTheNextDealWasAskedFor) {
  GameProgress game = StartGame(kTypeDuplicate, 0);
  EXPECT_EQ(DuplicateDealScored(game, 1, false), GameEnd::kContinues);
  const DealPlan replay = PlanDeal(game, DealStep::kNextDeal, false);
  EXPECT_EQ(replay.event, 8);
  EXPECT_TRUE(replay.replay);
  // Planning leaves the game as it is, so both answers can be asked for in turn. Only DealStarted
  // records which plan was carried out.
  EXPECT_EQ(PlanDeal(game, DealStep::kNextDeal, true).event, 7);
  DealStarted(game, replay);
  EXPECT_EQ(DuplicateDealScored(game, 2, false), GameEnd::kContinues);
  EXPECT_EQ(PlanDeal(game, DealStep::kNextDeal, false).event, 7);
}

// The replay is waived when the score is entered, so the later plan gives a new board even though
// it does not ask to skip.
TEST(GameFlow, SkippedReplayMakesTheNextDealANewBoard) {
  GameProgress game = StartGame(kTypeDuplicate, 0);
  DuplicateDealScored(game, 1, true);
  EXPECT_FALSE(PlanDeal(game, DealStep::kNextDeal, false).replay);
}

// The position moves on only after the second table has scored. Board 1 keeps position 1 through
// its replay and then becomes 2; board 4 ends the game when its replay is scored.
TEST(GameFlow, BothTablesOfAChicagoBoardShareItsPosition) {
  GameProgress game = StartGame(kTypeChicagoDuplicate, 0);
  for (int board = 1; board <= 4; ++board) {
    EXPECT_EQ(game.chicagoPosition, board);
    EXPECT_EQ(DuplicateDealScored(game, 1, false), GameEnd::kContinues);
    DealStarted(game, PlanDeal(game, DealStep::kNextDeal, false));
    EXPECT_EQ(game.chicagoPosition, board);  // the replay keeps the board's dealer
    const GameEnd end = DuplicateDealScored(game, 2, false);
    EXPECT_EQ(end, board < 4 ? GameEnd::kContinues : GameEnd::kFinished);
  }
}

// With every replay skipped a single score closes a board, so three scores take the position from
// 1 to 4 and the fourth ends the game. The position must not run on to 5.
TEST(GameFlow, ChicagoDuplicateEndsAfterTheFourthBoardAlsoWhenItsReplayIsSkipped) {
  GameProgress game = StartGame(kTypeChicagoDuplicate, 0);
  for (int board = 1; board <= 3; ++board) {
    EXPECT_EQ(DuplicateDealScored(game, 1, true), GameEnd::kContinues);
  }
  EXPECT_EQ(game.chicagoPosition, 4);
  EXPECT_EQ(DuplicateDealScored(game, 1, true), GameEnd::kFinished);
  EXPECT_LE(game.chicagoPosition, 4);
}

// Ten boards are well past the four that end a Chicago game; without a position there is nothing
// to count towards an end.
TEST(GameFlow, PlainDuplicateNeverEndsByItself) {
  GameProgress game = StartGame(kTypeDuplicate, 0);
  for (int board = 0; board < 10; ++board)
    EXPECT_EQ(DuplicateDealScored(game, 1, true), GameEnd::kContinues);
  EXPECT_EQ(game.chicagoPosition, 0);
}

// The second argument is the number of deals scored so far, and the position is that number plus
// one. A passed-out deal leaves the number at 1, so position 2 is dealt again; a jump to 3 gives
// position 4 at once, and 4 scored deals finish the game.
TEST(GameFlow, ChicagoRubberPositionFollowsTheDealsScored) {
  GameProgress game = StartGame(kTypeChicagoRubber, 0);
  EXPECT_EQ(ChicagoRubberDealScored(game, 1), GameEnd::kContinues);
  EXPECT_EQ(game.chicagoPosition, 2);
  EXPECT_EQ(ChicagoRubberDealScored(game, 1), GameEnd::kContinues);  // passed out
  EXPECT_EQ(game.chicagoPosition, 2);
  EXPECT_EQ(ChicagoRubberDealScored(game, 3), GameEnd::kContinues);
  EXPECT_EQ(game.chicagoPosition, 4);
  EXPECT_EQ(ChicagoRubberDealScored(game, 4), GameEnd::kFinished);
}

// The second member is the place in the list, starting at 0. Each new deal moves it on, and past
// the last number the result is nullopt, with no return to the start.
TEST(GeneratedDealList, RunsOutAfterItsNumbers) {
  GeneratedDealList list{{12, 40, 97}, 0};
  EXPECT_EQ(TakeGeneratedDeal(list, false), 12);
  EXPECT_EQ(TakeGeneratedDeal(list, false), 40);
  EXPECT_EQ(TakeGeneratedDeal(list, false), 97);
  EXPECT_EQ(TakeGeneratedDeal(list, false), std::nullopt);
}

// Asking again returns the number taken last and does not move on, so 40 still follows the
// repeated 12. It also works on the last number, after which the list is still used up.
TEST(GeneratedDealList, AReplayUsesTheSameNumberAgain) {
  GeneratedDealList list{{12, 40}, 0};
  EXPECT_EQ(TakeGeneratedDeal(list, false), 12);
  EXPECT_EQ(TakeGeneratedDeal(list, true), 12);
  EXPECT_EQ(TakeGeneratedDeal(list, false), 40);
  EXPECT_EQ(TakeGeneratedDeal(list, true), 40);
  EXPECT_EQ(TakeGeneratedDeal(list, false), std::nullopt);
}

// With nothing taken yet there is no earlier number to repeat, so the first one is given instead
// of stepping back before the start. An empty list has nothing to give in either mode.
TEST(GeneratedDealList, AgainAtTheStartTakesTheFirst) {
  GeneratedDealList list{{5}, 0};
  EXPECT_EQ(TakeGeneratedDeal(list, true), 5);
  GeneratedDealList empty;
  EXPECT_EQ(TakeGeneratedDeal(empty, true), std::nullopt);
}

}  // namespace
}  // namespace vexor
