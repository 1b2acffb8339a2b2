/*
 * Checks matchpoint scoring on hand-built boards, then drives the whole tournament replay from a
 * scripted user. The scoring tests work in half points, so ties stay whole numbers until they are
 * turned into text. The replay tests build a small data folder on disk and queue up the user's
 * answers. RunTournamentReplay pulls those answers through the asker's callbacks, and the tests
 * then look at which boards were played and what was told. Progress passes from one run to the
 * next only through files in that folder, so runs that must resume share it and a fresh start has
 * to wipe it.
 */
#include "modes/tournament.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>

#include "formats/pbn_reader.hpp"

namespace vexor {
namespace {

TEST(Matchpoints, AreCountedInHalvesAndSortedBestFirst) {
  // Five results and the user's 450 (pair 6).
  const std::vector<FieldResult> field = {{1, 420}, {2, 420}, {3, 450},
                                          {4, -50}, {5, 400}, {6, 450}};
  // A pair earns 2 halves for each result it beats and 1 for each it ties. Here 450 beats four
  // results and ties one, 4 * 2 + 1 = 9, and 420 beats two and ties one, 2 * 2 + 1 = 5.
  const auto scored = MatchpointBoard(field);
  const struct {
    int pair;
    int halves;
  } expected[] = {{3, 9}, {6, 9}, {1, 5}, {2, 5}, {5, 2}, {4, 0}};
  ASSERT_EQ(scored.size(), std::size(expected));
  for (std::size_t i = 0; i < scored.size(); ++i) {
    EXPECT_EQ(scored[i].pair, expected[i].pair) << i;
    EXPECT_EQ(scored[i].halfPoints, expected[i].halves) << i;
  }
  EXPECT_EQ(MatchpointText(9), "4.50");
  EXPECT_EQ(MatchpointText(5), "2.50");
  EXPECT_EQ(MatchpointText(2), "1.00");
  EXPECT_EQ(MatchpointText(0), "0.00");
}

TEST(Matchpoints, APairAbsentFromABoardGetsTheMiddleResult) {
  TournamentStandings s = NewStandings(6, "Ann");
  const BoardResults board{1, "", {{1, 420}, {2, 420}, {3, 450}, {4, -50}, {5, 400}}};
  // Pair 6 has no result on this board. The user's 450 goes in the slot after the six pairs, so
  // halfPoints has seven entries while the board lists only the six results that exist.
  ScoreTournamentBoard(s, board, 450);
  // Sorted 9 9 5 5 2 0: the middle of six is the third, 5 halves.
  EXPECT_EQ(s.halfPoints, (std::vector<int>{5, 5, 9, 0, 2, 5, 9}));
  EXPECT_EQ(s.boardsDone, 1);
  // Pair 3 and the user tie at 9 halves, and the lower number comes first.
  EXPECT_EQ(RankingOrder(s).front(), 3);
  EXPECT_EQ(s.board.size(), 6u);
}

// A data folder with one tournament, one session of three boards and one session type.
class TournamentFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("vexor_tournament_test_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A test may call SetUp again to get a fresh folder. Without the wipe, saved progress would
    // survive and AppendPplDeal would add three more deals to the old file.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "t");
    Write("acbl.lis", "1\nSpring Pairs\nt/spring.lis\n");
    Write("t/spring.lis", "1\nAfternoon\nt/afternoon.lis\n");
    Write("t/afternoon.lis", "1\nMatchpoints\nt/afternoon.ppl\nt/afternoon.res\n");
    std::string pbn;
    // All three boards hold the same cards, since the scores come from the script and not from
    // play.
    for (int b = 1; b <= 3; ++b) {
      pbn += "[Board \"" + std::to_string(b) +
             "\"]\n[Dealer \"N\"]\n[Vulnerable \"None\"]\n"
             "[Deal \"N:AKQJ.AKQ.AKQ.AKQ T987.JT9.JT9.JT9 6543.876.876.876 2.5432.5432.5432\"]"
             "\n\n";
    }
    const PbnRead read = ReadPbnText(pbn);
    ASSERT_TRUE(read.error.empty());
    for (const auto& g : read.games) {
      ASSERT_TRUE(AppendPplDeal(dir_ / "t/afternoon.ppl", PbnGameToPplDeal(g)).ok());
    }
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  // Without board 2 the header still announces three boards, so the gap is a missing heading and
  // not a shorter session.
  void WriteResults(bool withBoard2) {
    std::string text = "3\n2\n0\nboards\nBoard 1\nh\n 1  420\n 2  450\n\n";
    if (withBoard2) text += "Board 2\nh\n 1  100\n 2 PASS\n\n";
    text += "Board 3\nh\n 1      50\n 2  110\n\n";
    Write("t/afternoon.res", text);
  }
  std::filesystem::path dir_;
};

class ScriptedAsker : public TournamentAsker {
 public:
  std::deque<std::optional<int>> picks;
  std::optional<std::string> name = "Ann";
  std::deque<std::optional<int>> scores;  // none: the user leaves
  std::vector<int> boardsPlayed;
  std::vector<std::string> told;
  std::string suggestedName;
  int scoreShows = 0;

  std::optional<int> choose(std::string_view, std::string_view,
                            const std::vector<std::string>&) override {
    // A script that runs out cancels, so a test that asks for more lists than expected ends
    // instead of hanging.
    if (picks.empty()) return std::nullopt;
    const auto p = picks.front();
    picks.pop_front();
    return p;
  }
  std::optional<std::string> askName(std::string_view suggested) override {
    suggestedName = std::string(suggested);
    return name;
  }
  void tell(std::string_view message) override { told.emplace_back(message); }
  std::optional<int> playBoard(int board, const PplDeal&) override {
    // Recorded before the score is looked up, so a board the user leaves unfinished is listed too.
    boardsPlayed.push_back(board);
    if (scores.empty()) return std::nullopt;
    const auto s = scores.front();
    scores.pop_front();
    return s;
  }
  bool showScores(const TournamentSession&, bool) override {
    ++scoreShows;
    return true;
  }
};

TEST_F(TournamentFolder, ASessionLeftAfterTwoBoardsResumesAtTheThird) {
  WriteResults(true);
  ScriptedAsker first;
  first.picks = {0, 0, 0};
  // Board 3 is offered but left without a score, so only two score tables are shown and the next
  // run must offer board 3 again.
  first.scores = {420, 100, std::nullopt};
  RunTournamentReplay(dir_, dir_, first);
  EXPECT_EQ(first.boardsPlayed, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(first.scoreShows, 2);

  ScriptedAsker second;
  second.picks = {0, 0, 0};
  second.name = "Ann";
  second.scores = {110};
  RunTournamentReplay(dir_, dir_, second);
  EXPECT_EQ(second.suggestedName, "Ann");
  EXPECT_EQ(second.boardsPlayed, (std::vector<int>{3}));
  ASSERT_FALSE(second.told.empty());
  EXPECT_EQ(second.told.back(), kLastBoardText);

  std::string error;
  // Opened afresh from disk, so the totals checked below are the saved ones.
  const auto session = TournamentSession::Open(
      dir_, dir_, {"Matchpoints", {"t/afternoon.ppl", "t/afternoon.res"}}, error);
  ASSERT_TRUE(session) << error;
  EXPECT_TRUE(session->isOver());
  // Board 1: 420 ties pair 1 and loses to 450: 1; board 2: 100 ties pair 1, beats pass: 3;
  // board 3: 110 ties pair 2 and beats -50: 3.
  EXPECT_EQ(session->standings().halfPoints.back(), 1 + 3 + 3);
}

TEST_F(TournamentFolder, ABoardWithoutItsHeadingIsReportedOnceAndNeverOffered) {
  WriteResults(false);
  ScriptedAsker first;
  first.picks = {0, 0, 0};
  first.scores = {420, std::nullopt};
  RunTournamentReplay(dir_, dir_, first);
  EXPECT_EQ(first.boardsPlayed, (std::vector<int>{1, 3}));
  ASSERT_EQ(first.told.size(), 1u);
  EXPECT_NE(first.told[0].find("Board 2"), std::string::npos);

  ScriptedAsker second;
  second.picks = {0, 0, 0};
  second.scores = {110};
  RunTournamentReplay(dir_, dir_, second);
  EXPECT_EQ(second.boardsPlayed, (std::vector<int>{3}));
  // The last-board message alone shows that the missing board 2 is not reported again on resuming.
  EXPECT_EQ(second.told, std::vector<std::string>{std::string(kLastBoardText)});
}

TEST_F(TournamentFolder, MissingAndDamagedFilesAreToldAndNothingIsPlayed) {
  WriteResults(true);
  const struct {
    const char* file;
    const char* text;  // null: the file is removed
    const char* told;
  } cases[] = {
      {"acbl.lis", nullptr, "Main Bridge Challenges File Not Found!"},
      {"t/spring.lis", nullptr, "spring.lis"},
      {"t/afternoon.lis", "1\nMatchpoints\n../x.ppl\nt/afternoon.res\n", "../x.ppl"},
      {"t/afternoon.res", "9\n", "results"},
      {"t/afternoon.res", "5\n2\n0\nb\n", "only 3"},
      {"t/afternoon.sav", "7\n", "progress"},
  };
  for (const auto& c : cases) {
    // Each case damages one file, so the folder is rebuilt to keep the previous case's damage out.
    SetUp();
    WriteResults(true);
    if (c.text) {
      Write(c.file, c.text);
    } else {
      std::filesystem::remove(dir_ / c.file);
    }
    ScriptedAsker asker;
    asker.picks = {0, 0, 0};
    asker.scores = {420};
    RunTournamentReplay(dir_, dir_, asker);
    EXPECT_TRUE(asker.boardsPlayed.empty()) << c.file;
    ASSERT_EQ(asker.told.size(), 1u) << c.file;
    EXPECT_NE(asker.told[0].find(c.told), std::string::npos) << asker.told[0];
  }
}

TEST_F(TournamentFolder, CancelAtAnyStepPlaysNothing) {
  WriteResults(true);
  for (int step = 0; step <= 3; ++step) {
    ScriptedAsker asker;
    for (int i = 0; i < step; ++i) asker.picks.push_back(0);
    // At step 3 the three lists use up the zeros and this entry stays unread; the refused name is
    // what cancels.
    asker.picks.push_back(std::nullopt);
    if (step == 3) asker.name = std::nullopt;
    RunTournamentReplay(dir_, dir_, asker);
    EXPECT_TRUE(asker.boardsPlayed.empty()) << step;
  }
  // The four runs share one folder, so this single check covers them all: no progress file appears
  // before a name is given.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "t/afternoon.sav"));
}

TEST_F(TournamentFolder, TheListsGiveTheChosenNamesAndRefuseAnAnswerOffTheList) {
  ScriptedAsker asker;
  asker.picks = {0, 0, 0};
  // No results file has been written here; choosing only reads the lists and returns the file
  // names.
  const auto chosen = ChooseSessionType(dir_, asker);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->names, (std::vector<std::string>{"Spring Pairs", "Afternoon", "Matchpoints"}));
  EXPECT_EQ(chosen->type.files, (std::vector<std::string>{"t/afternoon.ppl", "t/afternoon.res"}));
  // Each list has one entry, so 0 is the only valid answer and these two lie just outside on
  // either side.
  for (const int answer : {-1, 1}) {
    ScriptedAsker off;
    off.picks = {0, answer};
    EXPECT_FALSE(ChooseSessionType(dir_, off).has_value()) << answer;
    EXPECT_TRUE(off.picks.empty()) << answer;  // the third list is never asked
    EXPECT_TRUE(off.told.empty()) << answer;
  }
}

}  // namespace
}  // namespace vexor
