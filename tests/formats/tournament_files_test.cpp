/*
 * Checks the readers of the tournament files: index lists, board headings, session results and
 * saved progress. Most tests hand a text to a parser and look at the result, where ok() and error
 * tell of a refusal, while warnings report lines or boards passed over in results that are
 * otherwise kept. Results and progress are also written out and parsed again, so reader and writer
 * have to agree. Only the tests of ReadIndexFile touch the disk, under temporary paths that carry
 * the process number.
 */
#include "formats/tournament_files.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace vexor {
namespace {

TEST(IndexFile, ReadsGroupsOfTwoAndThreeLines) {
  // The last argument is the number of lines in a group: the name and then one file for 2, or two
  // files for 3. The first text ends its lines with CR LF and the second with LF alone; neither
  // may leave anything on the names.
  const IndexFile two = ParseIndexText("2\r\nSpring\r\nspring.lis\r\nAutumn\r\nautumn.lis\r\n", 2);
  ASSERT_TRUE(two.ok()) << two.error;
  ASSERT_EQ(two.entries.size(), 2u);
  EXPECT_EQ(two.entries[1].name, "Autumn");
  EXPECT_EQ(two.entries[1].files, std::vector<std::string>{"autumn.lis"});
  const IndexFile three = ParseIndexText("1\nPairs\ntournaments/a.ppl\ntournaments/a.res\n", 3);
  ASSERT_TRUE(three.ok()) << three.error;
  EXPECT_EQ(three.entries[0].files,
            (std::vector<std::string>{"tournaments/a.ppl", "tournaments/a.res"}));
}

TEST(IndexFile, RefusesBadCountsAndNamesOutsideTheDataFolder) {
  // The count must be a sensible number with all its entries present. A file name may not be
  // empty, absolute, start with a drive or a backslash, or climb out of the folder:
  // sub/../../x.lis goes one level down and two up, so it ends above the start.
  const struct {
    const char* text;
  } cases[] = {
      {""},
      {"x\nA\na.lis\n"},
      {"-1\n"},
      {"5000\n"},
      {"3\nA\na.lis\n"},  // fewer entries than counted
      {"1\nA\n/etc/passwd\n"},
      {"1\nA\n../secret.lis\n"},
      {"1\nA\nsub/../../x.lis\n"},
      {"1\nA\nC:\\x.lis\n"},
      {"1\nA\n\\acbl.lis\n"},
      {"1\nA\n\n"},
  };
  for (const auto& c : cases) {
    const IndexFile f = ParseIndexText(c.text, 2);
    EXPECT_FALSE(f.ok()) << c.text;
    // A refused index hands out no entries, not even those read before the bad line.
    EXPECT_TRUE(f.entries.empty()) << c.text;
  }
}

TEST(IndexFile, AMissingMainIndexGivesTheProgramsMessage) {
  // This folder is never created, so every read below finds no file. The two main indexes share
  // one fixed message, while any other list is named in its error.
  const auto dir =
      std::filesystem::temp_directory_path() / ("vexor_index_test_" + std::to_string(::getpid()));
  EXPECT_EQ(ReadIndexFile(dir / kChallengeIndexFile, 2).error, kMissingIndexMessage);
  EXPECT_EQ(ReadIndexFile(dir / kTournamentIndexFile, 2).error, kMissingIndexMessage);
  EXPECT_NE(ReadIndexFile(dir / "spring.lis", 2).error.find("spring.lis"), std::string::npos);
}

// A folder or a pipe where a session list should be is refused at once with the reason; a pipe
// with no writer must never hold the program.
TEST(IndexFile, AFolderOrAPipeInPlaceOfAListIsRefusedWithTheReason) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("vexor_index_kinds_test_" + std::to_string(::getpid()));
  // mkfifo fails if the name exists already, so what an earlier run left must go first.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "folder.lis");
  ASSERT_EQ(::mkfifo((dir / "pipe.lis").c_str(), 0600), 0);
  const IndexFile folder = ReadIndexFile(dir / "folder.lis", 2);
  EXPECT_NE(folder.error.find("folder.lis\" could not be read: it is a folder"), std::string::npos)
      << folder.error;
  // A plain open of a pipe for reading waits until someone opens it for writing. Nobody does here,
  // so a reader that opened it that way would hang the test.
  const IndexFile pipe = ReadIndexFile(dir / "pipe.lis", 2);
  EXPECT_NE(pipe.error.find("pipe.lis\" could not be read: it is not a regular file"),
            std::string::npos)
      << pipe.error;
  EXPECT_TRUE(folder.entries.empty() && pipe.entries.empty());
  std::filesystem::remove_all(dir);
}

TEST(BoardHeading, IsTheWordBoardAndANumber) {
  // Spaces around the word and the number are allowed, but the word must match in its letters'
  // case and nothing may follow the number. 0 and 100 lie just outside the accepted range.
  const struct {
    const char* line;
    std::optional<int> board;
  } cases[] = {
      {"Board 9", 9},   {"Board 10", 10},  {"Board 1", 1},  {"  Board  12 ", 12},
      {"Board 9x", {}}, {"Boards 9", {}},  {"Board", {}},   {"board 3", {}},
      {"Board 0", {}},  {"Board 100", {}}, {"1 Board", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(BoardHeadingNumber(c.line), c.board) << c.line;
}

// Three boards and five pairs, and no pair lists, since the line after the third number is not a
// count. Board 2 is left out on purpose. The column a score stands in decides its sign: the 420 is
// North-South's, while the 100 further right is East-West's and reads as -100.
constexpr const char* kResults =
    "3\n"
    "5\n"
    "0\n"
    "boards\n"
    "Board 1\n"
    "Pr  NS   EW\n"
    " 1  420\n"
    " 2      100\n"
    " 3 PASS\n"
    "\n"
    "Board 3\n"
    "Pr  NS   EW\n"
    " 4  110\n"
    "\n";

TEST(SessionResults, ReadsBoardsAndScoresBothWays) {
  const SessionResults r = ParseSessionResults(kResults);
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.boards, 3);
  EXPECT_EQ(r.pairs, 5);
  ASSERT_NE(r.find(1), nullptr);
  ASSERT_EQ(r.find(1)->results.size(), 3u);
  EXPECT_EQ(r.find(1)->results[0].nsScore, 420);
  EXPECT_EQ(r.find(1)->results[1].nsScore, -100);
  EXPECT_EQ(r.find(1)->results[2].nsScore, 0);
  EXPECT_EQ(r.find(2), nullptr);
  // The missing board does not make the results unusable; it costs one warning that names it.
  ASSERT_EQ(r.warnings.size(), 1u);
  EXPECT_NE(r.warnings[0].find("board 2"), std::string::npos);
}

TEST(SessionResults, WritesWhatItReads) {
  const SessionResults r = ParseSessionResults(kResults);
  const SessionResults again = ParseSessionResults(SessionResultsText(r));
  ASSERT_TRUE(again.ok());
  // The sizes are asserted before the loops, which index both results with the same numbers.
  // Comparing what was read, not the text, leaves the writer free in its spacing.
  ASSERT_EQ(again.boardResults.size(), r.boardResults.size());
  for (std::size_t b = 0; b < r.boardResults.size(); ++b) {
    ASSERT_EQ(again.boardResults[b].results.size(), r.boardResults[b].results.size());
    for (std::size_t i = 0; i < r.boardResults[b].results.size(); ++i) {
      EXPECT_EQ(again.boardResults[b].results[i].nsScore, r.boardResults[b].results[i].nsScore);
    }
  }
}

TEST(SessionResults, SkipsPairListsOfTheHeaderAndChecksTheirCounts) {
  // After 1 board, 3 pairs and the 7 comes the number of pair lists, 1. That list has type 0 and
  // length 2 and holds pairs 1 and 3. The reader must step over exactly these lines to find the
  // first board.
  const SessionResults lists =
      ParseSessionResults("1\n3\n7\n1\n0\n2\n1\n3\nend\nBoard 1\nh\n 1  100\n");
  ASSERT_TRUE(lists.ok()) << lists.error;
  ASSERT_NE(lists.find(1), nullptr);
  EXPECT_EQ(lists.find(1)->results.size(), 1u);
  // A wrong count in the header would make the reader take later lines for something else, so each
  // of these refuses the whole text instead of giving a warning.
  const char* bad[] = {
      "0\n3\n0\nb\n",              // no boards
      "1\n99\n0\nb\n",             // more pairs than two characters number beside the user's
      "1\n3\nx\nb\n",              // third line not a number
      "1\n3\n0\n2\n0\n1\n2\nx\n",  // second list missing
      "1\n3\n0\n1\n5\n1\n",        // bad list type
      "1\n3\n0\n1\n0\n9\n",        // list longer than the pairs
      "1\n3\n0\n1\n0\n1\n7\nx\n",  // pair number out of range
      "1\n3\n",
  };
  for (const char* text : bad) EXPECT_FALSE(ParseSessionResults(text).ok()) << text;
}

TEST(SessionResults, ReportsLinesItCannotReadAndKeepsTheRest) {
  // Three of the five lines are passed over with a warning each: pair 7 of only 3, a line that is
  // no result, and a score with a minus sign. The last 50 stands in the East-West column and so
  // becomes the second result, -50.
  const SessionResults r =
      ParseSessionResults("1\n3\n0\nb\nBoard 1\nh\n 1  100\n 7  200\nzz\n 2 -300\n 3      50\n");
  ASSERT_TRUE(r.ok());
  ASSERT_NE(r.find(1), nullptr);
  ASSERT_EQ(r.find(1)->results.size(), 2u);
  EXPECT_EQ(r.find(1)->results[1].nsScore, -50);
  EXPECT_EQ(r.warnings.size(), 3u);
}

TEST(SessionProgress, RoundTripsAndChecksEveryNumber) {
  const SessionProgress p{2, {3, 8, 5}, "Ann"};
  // Two boards done out of two is still accepted; only more than the session has is refused.
  const ProgressRead read = ParseSessionProgress(SessionProgressText(p), 2, 4);
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(read.progress->boardsDone, 2);
  EXPECT_EQ(read.progress->halfPoints, p.halfPoints);
  EXPECT_EQ(read.progress->userName, "Ann");
  // The text holds the boards done, then a pair number and its points for each pair, then the
  // name. Giving pair 1 twice would leave pair 2 without points.
  const char* bad[] = {
      "5\n1\n0\n2\n0\n3\n0\nAnn\n",   // more boards done than the session has
      "1\n1\n0\n1\n0\n3\n0\nAnn\n",   // pair given twice
      "1\n1\n0\n2\n0\n4\n0\nAnn\n",   // pair out of range
      "1\n1\n-4\n2\n0\n3\n0\nAnn\n",  // negative matchpoints
      "1\n1\n0\n2\n",                 // short
  };
  for (const char* text : bad) EXPECT_FALSE(ParseSessionProgress(text, 2, 4).ok()) << text;
}

TEST(SessionProgress, IsBesideTheResultsFile) {
  // Only the ending changes, so the progress is found from the results path alone.
  EXPECT_EQ(ProgressPathFor("data/tournaments/a.res"), "data/tournaments/a.sav");
}

}  // namespace
}  // namespace vexor
