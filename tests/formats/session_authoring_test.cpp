/*
 * Builds small PBN texts in memory and checks what the authoring functions make of them: a session
 * of boards with scores from the North-South side, or a set of challenge deals. Session texts are
 * joined from games and narrowed by a first and last board number. Challenge texts start from one
 * complete game, and each refusal comes from spoiling a single part of it.
 */
#include "formats/session_authoring.hpp"

#include <gtest/gtest.h>

namespace vexor {
namespace {

// North holds thirteen top cards, 4 + 3 + 3 + 3, so its 7NT in the challenge test cannot fail.
constexpr const char* kDeal =
    "[Deal \"N:AKQJ.AKQ.AKQ.AKQ T987.JT9.JT9.JT9 6543.876.876.876 2.5432.5432.5432\"]\n";
constexpr const char* kTable =
    "[ScoreTable \"Table\\2R;PairId_NS\\3R;PairId_EW\\3R;Contract\\4L;Score_NS\\6R;Score_EW\\6R\"]"
    "\n";

std::string Game(int board, const std::string& rows) {
  // The rows end in a line break and one more follows, giving the blank line that separates PBN
  // games.
  return "[Event \"Club pairs\"]\n[Board \"" + std::to_string(board) +
         "\"]\n[Dealer \"N\"]\n[Vulnerable \"None\"]\n" + kDeal + kTable + rows + "\n";
}

TEST(AuthorSession, EachTableBecomesTheNorthSouthPairsScore) {
  const std::string pbn = Game(1,
                               "1 101 201 4S \"420\" -\n2 102 202 4S - \"50\"\n3 103 203 "
                               "Pass - -\n") +
                          Game(2, "1 103 202 3N \"400\" -\n2 101 201 3N - \"100\"\n") +
                          Game(3, "1 101 201 4S \"420\" -\n");
  // Boards 2 and 3 are taken and renumbered 1 and 2. The 100 in board 2 stands in the East-West
  // column and becomes -100. Board 1 gives no pair numbers either: counting it would make 101 the
  // first pair and bring the number of pairs to 3.
  const AuthoredSession s = AuthorSessionFromPbn(pbn, 2, 3);
  ASSERT_TRUE(s.ok()) << s.error;
  EXPECT_EQ(s.event, "Club pairs");
  EXPECT_EQ(s.sourceBoards, (std::vector<int>{2, 3}));
  ASSERT_EQ(s.results.boardResults.size(), 2u);
  const auto& first = s.results.boardResults[0];
  EXPECT_EQ(first.board, 1);
  ASSERT_EQ(first.results.size(), 2u);
  // Pairs are numbered by their first North-South table: 103 is pair 1, 101 pair 2.
  EXPECT_EQ(first.results[0].pair, 1);
  EXPECT_EQ(first.results[0].nsScore, 400);
  EXPECT_EQ(first.results[1].pair, 2);
  EXPECT_EQ(first.results[1].nsScore, -100);
  EXPECT_EQ(s.results.pairs, 2);
  EXPECT_EQ(s.deals.size(), 2u);
  // What is written reads back the same.
  const SessionResults again = ParseSessionResults(SessionResultsText(s.results));
  ASSERT_TRUE(again.ok()) << again.error;
  EXPECT_TRUE(again.warnings.empty());
  EXPECT_EQ(again.find(2)->results[0].nsScore, 420);
}

TEST(AuthorSession, GamesWithoutTheFieldAreLeftOutWithTheirReason) {
  const std::string noTable = "[Board \"1\"]\n" + std::string(kDeal) + "\n";
  const std::string noDeal = "[Board \"2\"]\n" + std::string(kTable) + "1 101 201 4S \"420\" -\n\n";
  const AuthoredSession s = AuthorSessionFromPbn(noTable + noDeal +
                                                     Game(3,
                                                          "1 101 201 4S - -\n"
                                                          "2 102 202 4S \"10\" -\n"),
                                                 1, 99);
  ASSERT_TRUE(s.ok()) << s.error;
  EXPECT_EQ(s.deals.size(), 1u);
  // Board 3 supplies the one deal, so the third entry comes from inside that game, whose first row
  // names a contract without a score for either side.
  EXPECT_EQ(s.skipped.size(), 3u);
  EXPECT_FALSE(AuthorSessionFromPbn(noTable, 1, 99).ok());
}

TEST(AuthorChallenges, NeedsAContractThePlayAndItsTexts) {
  const std::string good =
      "[Board \"1\"]\n[Title \"Cash\"]\n[Description \"Seven notrump\"]\n[Dealer \"N\"]\n"
      "[Vulnerable \"None\"]\n" +
      std::string(kDeal) +
      "[Declarer \"N\"]\n[Contract \"7NT\"]\n[Auction \"N\"]\n7NT =1= Pass Pass Pass\n"
      "[Note \"1:thirteen tricks\"]\n[CriticalTrick \"1\"]\n[Commentary \"Cash them.\"]\n"
      "[Play \"E\"]\nS7 S3 S2 SA\n\n";
  const AuthoredChallenges set = AuthorChallengesFromPbn(good);
  ASSERT_TRUE(set.ok()) << set.error;
  ASSERT_EQ(set.deals.size(), 1u);
  EXPECT_EQ(set.deals[0].name, "Cash");
  EXPECT_EQ(set.deals[0].commentary, "Cash them.");
  EXPECT_EQ(set.deals[0].lastCriticalTrick, 1);
  // The =1= after 7NT points at note 1, which is kept at index 0.
  EXPECT_EQ(set.deals[0].footnotes[0], "thirteen tricks");
  const struct {
    const char* from;
    const char* to;
  } damage[] = {
      {"[CriticalTrick \"1\"]", "[CriticalTrick \"14\"]"},
      {"[Commentary \"Cash them.\"]", "[Commentary \"\"]"},
      {"[Play \"E\"]\nS7 S3 S2 SA\n", ""},
      {"[Contract \"7NT\"]\n[Auction \"N\"]\n7NT =1= Pass Pass Pass\n", ""},
  };
  for (const auto& d : damage) {
    std::string bad = good;
    bad.replace(bad.find(d.from), std::string(d.from).size(), d.to);
    EXPECT_FALSE(AuthorChallengesFromPbn(bad).ok()) << d.from;
  }
  std::string tooLong = good;
  // Only the length differs here: the 10 characters of the commentary give way to 541.
  tooLong.replace(tooLong.find("Cash them."), 10, std::string(541, 'x'));
  EXPECT_FALSE(AuthorChallengesFromPbn(tooLong).ok());
}

}  // namespace
}  // namespace vexor
