// The match played board after board with a scripted asker: new matches from their options,
// saved ones loaded by a new player, the score after each board, the "Bridge Match" menu and
// its replays, saving with commentary, and the reviews.

#include "modes/match_flow.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "match_asker_fixture.hpp"
#include "match_board_fixture.hpp"
#include "modes/match_file.hpp"

namespace vexor {
namespace {

namespace fs = std::filesystem;
using testing::PlayedMatchBoard;
using testing::ScriptedMatchAsker;

// Runs a MatchFlow against the scripted asker in a folder of its own. The hooks read the fixture's
// members when they are called, so a test can change its answers between two calls.
class MatchFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("vexor_match_flow_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    hooks_.folder = dir_.string();
    // An empty firstDeal_ plays the part of a cancelled choice of deal.
    hooks_.chooseFirstDeal = [this](std::int32_t) { return firstDeal_; };
    // Copies the record, so it can be checked after the flow has moved on.
    hooks_.review = [this](const MatchBoardRecord& r, bool play) {
      reviewed_.emplace_back(r, play);
    };
  }
  void TearDown() override { fs::remove_all(dir_); }

  MatchOptions Selected(int boards, std::int32_t first) {
    MatchOptions o;
    o.name = "Ann";
    o.boards = boards;
    o.seed = MatchSeed::kSelected;
    // A selected seed makes the flow ask the chooseFirstDeal hook, so the number goes there and
    // not into the options.
    firstDeal_ = first;
    return o;
  }
  // Plays the current player's boards; the step after the last one.
  MatchStep PlayEveryBoard() {
    MatchStep step = MatchStep::kPlayBoard;
    // Each board is built from the deal the flow asks for next, and a deal of 0 means none is
    // left. If the flow goes straight on to a computer replay, the step stays kPlayBoard and this
    // loop plays those boards as well.
    while (step == MatchStep::kPlayBoard && flow_.NextDeal() != 0)
      step = flow_.BoardPlayed(ask_, PlayedMatchBoard(flow_.NextDeal()), hooks_);
    return step;
  }

  fs::path dir_;
  ScriptedMatchAsker ask_;
  MatchHooks hooks_;
  MatchFlow flow_;
  std::optional<std::int32_t> firstDeal_;
  std::vector<std::pair<MatchBoardRecord, bool>> reviewed_;
};

TEST_F(MatchFlowTest, ANewMatchTakesItsOptionsAndARandomFirstDealWithRoomForEveryBoard) {
  // Neither a name nor a seed is set, so the defaults apply: "Player 1" and a first deal drawn at
  // random.
  MatchOptions o;
  o.boards = 16;
  o.scoringMethod = kCompareBoardAMatch;
  ask_.options = o;
  ASSERT_EQ(flow_.Begin(ask_, kMaxDealNumber, hooks_), MatchStep::kPlayBoard);
  EXPECT_EQ(ask_.offered.front().name, "Player 1");
  const Match& m = flow_.match();
  EXPECT_EQ(m.boards, 16);
  EXPECT_EQ(m.players, 1);
  EXPECT_EQ(m.player[0].name, "Player 1");
  EXPECT_EQ(m.scoringMethod, kCompareBoardAMatch);
  EXPECT_GE(m.firstDeal, 1);
  // The last start for 16 boards leaves room for 15 more deals after the first.
  EXPECT_LE(m.firstDeal, LastMatchStart(16));
  EXPECT_EQ(flow_.NextDeal(), m.firstDeal);
  EXPECT_TRUE(flow_.FirstBoardOfPlayer());
  EXPECT_FALSE(flow_.ComputerPlaying());
}

// Backs out at each point in turn: the first menu, the options, the choice of the first deal and
// the file dialog. All of them have to end at the main menu.
TEST_F(MatchFlowTest, CancelledMenusReturnToTheMainMenu) {
  ask_.start = MatchStart::kReturn;
  EXPECT_EQ(flow_.Begin(ask_, 5, hooks_), MatchStep::kMainMenu);
  ask_.start = MatchStart::kNew;
  ask_.options.reset();
  EXPECT_EQ(flow_.Begin(ask_, 5, hooks_), MatchStep::kMainMenu);
  ask_.options = Selected(4, 0);
  // Has to follow Selected, which has just set firstDeal_ to 0; emptying it is what makes the
  // choice cancelled.
  firstDeal_.reset();
  EXPECT_EQ(flow_.Begin(ask_, 5, hooks_), MatchStep::kMainMenu);
  ask_.start = MatchStart::kLoad;
  ask_.file.reset();
  EXPECT_EQ(flow_.Begin(ask_, 5, hooks_), MatchStep::kMainMenu);
  // Only the load branch opened a file dialog, and it asked for a file to load, not to save.
  EXPECT_EQ(ask_.fileDialogs, std::vector<bool>{false});
}

// A number chosen by the player is moved to the nearest end of the range: -3 becomes 1, and the
// highest deal number becomes the last start for eight boards. A random draw is treated
// differently, see MatchStartFromDraw in the match tests.
TEST_F(MatchFlowTest, ASelectedFirstDealIsKeptWithinOneAndTheLastStart) {
  struct Case {
    std::int32_t selected;
    std::int32_t first;
  };
  for (const Case c :
       {Case{57, 57}, Case{0, 1}, Case{-3, 1}, Case{kMaxDealNumber, LastMatchStart(8)},
        Case{LastMatchStart(8), LastMatchStart(8)}}) {
    ask_.options = Selected(8, c.selected);
    ASSERT_EQ(flow_.Begin(ask_, 5, hooks_), MatchStep::kPlayBoard);
    EXPECT_EQ(flow_.match().firstDeal, c.first) << c.selected;
    // The eighth board is the first deal plus seven, so a match from 57 ends with deal 64.
    EXPECT_EQ(MatchDealNumber(flow_.match(), 7), c.first + 7) << c.selected;
  }
}

TEST_F(MatchFlowTest, AOneBoardMatchOpensTheBridgeMatchMenuAfterItsBoard) {
  ask_.options = Selected(1, 57);
  ASSERT_EQ(flow_.Begin(ask_, 5, hooks_), MatchStep::kPlayBoard);
  EXPECT_EQ(flow_.NextDeal(), 57);
  // No end choices are scripted, so the menu opens once and its default answer leaves for the main
  // menu.
  EXPECT_EQ(flow_.BoardPlayed(ask_, PlayedMatchBoard(57), hooks_), MatchStep::kMainMenu);
  ASSERT_EQ(ask_.scores.size(), 1u);
  EXPECT_EQ(PlayedDealsText(ask_.scores[0], 0), "You have played deals: 57 --- 57");
  EXPECT_EQ(ask_.endMenus.size(), 1u);
  // Leaving the menu does not start the match again: no deal is due.
  EXPECT_EQ(flow_.NextDeal(), 0);
}

TEST_F(MatchFlowTest, FourBoardsSavedWithCommentaryLoadedAndFinishedByTheNextPlayers) {
  ask_.options = Selected(4, 14);
  ASSERT_EQ(flow_.Begin(ask_, 5, hooks_), MatchStep::kPlayBoard);
  const fs::path path = dir_ / "Four.mtc";
  ask_.file = path.string();
  ask_.answers = {true};
  ask_.commentary = "Board 3 is the hard one.";
  // A save returns to the menu, so a second choice is needed to leave it.
  ask_.endChoices = {MatchEndChoice::kSave, MatchEndChoice::kMainMenu};
  EXPECT_EQ(PlayEveryBoard(), MatchStep::kMainMenu);
  EXPECT_EQ(ask_.scores.size(), 4u);
  EXPECT_EQ(ask_.questions.back(), kAddCommentaryQuestion);
  EXPECT_EQ(ask_.fileDialogs, std::vector<bool>{true});
  EXPECT_EQ(fs::file_size(path), kMatchHeaderSize + kMatchPlayerHeaderSize + 4 * kMatchRecordSize);

  // A second flow loads the file through the same asker, whose records carry on. The counts below
  // therefore include Ann's part unless a list's last entry is checked.
  MatchFlow again;
  ask_.start = MatchStart::kLoad;
  ask_.answers = {true};
  ask_.names = {"Bob"};
  ASSERT_EQ(again.Begin(ask_, 5, hooks_), MatchStep::kPlayBoard);
  EXPECT_EQ(ask_.questions.back(), kReadCommentaryQuestion);
  EXPECT_EQ(ask_.shownCommentary, std::vector<std::string>{"Board 3 is the hard one."});
  EXPECT_EQ(again.match().players, 2);
  EXPECT_EQ(again.match().player[1].name, "Bob");
  EXPECT_EQ(again.NextDeal(), 14);
  EXPECT_TRUE(again.FirstBoardOfPlayer());

  // Bob's boards, then the computer's, then a third person would be a fourth player.
  MatchStep step = MatchStep::kPlayBoard;
  // Bob's end menu starts the computer's replay. After the computer's last board the next two
  // choices find the match full and only bring the menu back, and the fourth leaves it.
  ask_.endChoices = {MatchEndChoice::kVexorReplay, MatchEndChoice::kHumanReplay,
                     MatchEndChoice::kVexorReplay, MatchEndChoice::kMainMenu};
  // Bob has boards 0 to 3 and the computer 4 to 7. The bound of eight stops the loop should the
  // flow keep asking for boards.
  for (int board = 0; step == MatchStep::kPlayBoard && board < 8; ++board) {
    EXPECT_EQ(again.ComputerPlaying(), board >= 4);
    step = again.BoardPlayed(ask_, PlayedMatchBoard(again.NextDeal()), hooks_);
  }
  EXPECT_EQ(step, MatchStep::kMainMenu);
  EXPECT_EQ(again.match().players, 3);
  EXPECT_EQ(again.match().player[2].name, kComputerMatchPlayer);
  // With three players the replays do nothing: no name is asked for.
  EXPECT_TRUE(ask_.messages.empty());
  // The one name asked for was Bob's; the computer's replay needs none.
  EXPECT_EQ(ask_.nameDialogs, 1);
  EXPECT_EQ(ask_.endMenus.size(), 6u);  // two of them Ann's
  const MatchComparison c = CompareMatchPlayers(again.match(), 1, 2);
  EXPECT_EQ(c.boardsCompared, 4);
  EXPECT_EQ(c.totals[0], 0);  // the same play gives nothing to either
}

TEST_F(MatchFlowTest, TheOptionsBatchReplayShowsTheScoreOnlyAfterTheComputersLastBoard) {
  MatchOptions o = Selected(4, 100);
  o.vexorReplay = true;
  o.batchReplay = true;
  ask_.options = o;
  ASSERT_EQ(flow_.Begin(ask_, 5, hooks_), MatchStep::kPlayBoard);
  // Played in a plain loop because PlayEveryBoard would run on into the computer's boards: with
  // the replay chosen in the options, Ann's last board also returns kPlayBoard and opens no menu.
  for (int board = 0; board < 4; ++board)
    EXPECT_EQ(flow_.BoardPlayed(ask_, PlayedMatchBoard(flow_.NextDeal()), hooks_),
              MatchStep::kPlayBoard);
  EXPECT_EQ(ask_.scores.size(), 4u);
  EXPECT_TRUE(ask_.endMenus.empty());
  EXPECT_TRUE(flow_.ComputerPlaying() && flow_.BatchReplay());
  // The replay begins again at the match's first deal.
  EXPECT_EQ(flow_.NextDeal(), 100);
  EXPECT_EQ(PlayEveryBoard(), MatchStep::kMainMenu);
  // Four scores came from Ann's boards, so the computer's four added just one.
  EXPECT_EQ(ask_.scores.size(), 5u);
  EXPECT_EQ(ask_.scores.back().player[1].boardsPlayed, 4);
  EXPECT_EQ(ask_.endMenus.size(), 1u);
}

TEST_F(MatchFlowTest, TheReviewShowsTheChosenPlayersBoardAndNothingElse) {
  ask_.options = Selected(2, 30);
  flow_.Begin(ask_, 5, hooks_);
  ask_.endChoices = {MatchEndChoice::kReviewBidding, MatchEndChoice::kReviewPlay,
                     MatchEndChoice::kReviewPlay, MatchEndChoice::kMainMenu};
  // The first number is the board counted from 0 and the second the player, so this is Ann's board
  // on deal 31.
  ask_.pick = MatchReviewPick{1, 0};
  int conventions = 0;
  hooks_.conventions = [&] { ++conventions; };
  // The picks change as the menu comes back: board 2, then a board past the player's last.
  bool first = true;
  hooks_.review = [&](const MatchBoardRecord& r, bool play) {
    reviewed_.emplace_back(r, play);
    // The first review leaves the pick alone, so the second shows the same board. After that the
    // pick points to board index 2, which a two-board match does not have.
    if (!first) ask_.pick = MatchReviewPick{2, 0};
    first = false;
  };
  PlayEveryBoard();
  EXPECT_EQ(ask_.reviewsAsked, (std::vector<bool>{false, true, true}));
  // Three reviews were asked for but only two shown: the pick past the last board never reached
  // the hook.
  ASSERT_EQ(reviewed_.size(), 2u);
  EXPECT_EQ(reviewed_[0].first.deal.hands[0].mask, PlayedMatchBoard(31).deal.hands[0].mask);
  EXPECT_FALSE(reviewed_[0].second);
  EXPECT_TRUE(reviewed_[1].second);
}

TEST_F(MatchFlowTest, SavesThatAreCancelledOrFailLeaveTheMatchAsItWas) {
  ask_.options = Selected(1, 9);
  flow_.Begin(ask_, 5, hooks_);
  ask_.endChoices = {MatchEndChoice::kSave, MatchEndChoice::kSave, MatchEndChoice::kMainMenu};
  // Both saves agree to add commentary, so each gets as far as writing it.
  ask_.answers = {true, true};
  ask_.commentary.reset();    // the first: the commentary cancelled, no file asked for
  ask_.file = dir_.string();  // the second: a folder cannot be written over
  hooks_.aggressiveness = [] {};
  // Runs from the second menu on, so the first save still finds the commentary cancelled and the
  // second one has a text.
  ask_.onEndMenu = [this] { ask_.commentary = "Kept only when saved."; };
  PlayEveryBoard();
  EXPECT_EQ(ask_.fileDialogs, std::vector<bool>{true});
  ASSERT_EQ(ask_.messages.size(), 1u);
  EXPECT_NE(ask_.messages[0].find("could not be saved"), std::string::npos);
  // The text written for the second save must not stay in the match when the file could not be
  // written.
  EXPECT_TRUE(flow_.match().commentary.empty());
  EXPECT_TRUE(fs::is_directory(dir_));
}

TEST_F(MatchFlowTest, DamagedOrFullMatchFilesGoNoFurther) {
  const fs::path path = dir_ / "m.mtc";
  Match full;
  full.boards = 1;
  full.firstDeal = 3;
  // Three players are the most a match takes, so a fourth cannot join after loading.
  for (const char* name : {"A", "B", "C"}) {
    AddMatchPlayer(full, name);
    RecordMatchBoard(full, PlayedMatchBoard(3));
  }
  ASSERT_TRUE(SaveMatch(path, full).ok());
  ask_.start = MatchStart::kLoad;
  ask_.file = path.string();
  ask_.names = {"D"};
  EXPECT_EQ(flow_.Begin(ask_, 5, hooks_), MatchStep::kMainMenu);
  EXPECT_EQ(ask_.messages.back(), kMatchFullMessage);
  // The full match is noticed before the name dialog, so "D" is never used.
  EXPECT_EQ(ask_.nameDialogs, 0);

  std::string bytes = EncodeMatch(full);
  // Changes only the board count in the header, a damage the match file tests also expect to be
  // refused.
  bytes[0] = 3;  // three boards
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  EXPECT_EQ(flow_.Begin(ask_, 5, hooks_), MatchStep::kMainMenu);
  EXPECT_NE(ask_.messages.back().find("could not be loaded"), std::string::npos);
  EXPECT_EQ(ask_.nameDialogs, 0);
  EXPECT_TRUE(ask_.shownCommentary.empty());
}

}  // namespace
}  // namespace vexor
