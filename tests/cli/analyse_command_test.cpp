// vexor analyse: every played game of a file reviewed card by card, one JSON object a game with
// fixed keys or a line a game and a line a trick, ending with the tricks lost per board; games
// that cannot be reviewed are named on standard error and skipped.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "file_fixture.hpp"
#include "run_cli.hpp"

namespace vexor::cli {
namespace {

class AnalyseCommand : public FileFixture {};

const std::string kDeal =
    "[Deal \"E:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765\"]\n";

// A doubled notrump whose opening lead gives away three tricks, a board whose hands are not all
// given, and a board bid but never played.
const std::string kThreeGames =
    "[Board \"1\"]\n[Dealer \"N\"]\n[Vulnerable \"EW\"]\n" + kDeal +
    "[Declarer \"N\"]\n[Contract \"3NTX\"]\n[Result \"9\"]\n"
    "[Auction \"N\"]\n1NT Pass 3NT X\nAP\n[Play \"E\"]\nHT H5 H2 HA\n*\n\n"
    "[Board \"2\"]\n[Deal \"N:AKQJ.T98.765.432 - - -\"]\n\n"
    "[Board \"3\"]\n[Dealer \"S\"]\n" +
    kDeal +
    "[Declarer \"S\"]\n[Contract \"4S\"]\n[Result \"10\"]\n"
    "[Auction \"S\"]\n1S Pass 4S AP\n";

const std::string kSkipped =
    "vexor analyse: game 2 skipped: the file does not give East's hand\n"
    "vexor analyse: game 3 skipped: no play\n";

TEST_F(AnalyseCommand, JsonGivesOneObjectAPlayedGameWithEveryCardsCost) {
  const CliResult r = RunCli({"analyse", write("three.pbn", kThreeGames), "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "{\"game\": 1, \"contract\": \"3NTX\", \"declarer\": \"N\", \"dd_start\": 5, "
            "\"result\": 9, \"declarer_lost\": 0, \"defence_lost\": 3, \"cards\": [{\"card\": "
            "\"HT\", \"seat\": \"E\", \"cost\": 3}, {\"card\": \"H5\", \"seat\": \"S\", \"cost\": "
            "0}, {\"card\": \"H2\", \"seat\": \"W\", \"cost\": 0}, {\"card\": \"HA\", \"seat\": "
            "\"N\", \"cost\": 0}]}\n");
  EXPECT_EQ(r.err, kSkipped);
}

TEST_F(AnalyseCommand, TextGivesALineAGameAndTrickThenTheLossesPerBoard) {
  const CliResult r = RunCli({"analyse", write("three.pbn", kThreeGames)});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "game 1, board 1: 3NTX by N, double dummy 5, result 9, declarer lost 0, defence "
            "lost 3\n"
            "  trick 1: E HT 3, S H5 0, W H2 0, N HA 0\n"
            "games 1, declarer tricks lost per board 0.00, defence tricks lost per board 3.00\n");
  EXPECT_EQ(r.err, kSkipped);
}

TEST_F(AnalyseCommand, AFileWithoutPlayedGamesReportsNoGames) {
  const CliResult r = RunCli({"analyse", write("none.pbn", "[Board \"1\"]\n" + kDeal)});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "games 0, declarer tricks lost per board 0.00, defence tricks lost per board 0.00\n");
  EXPECT_EQ(r.err, "vexor analyse: game 1 skipped: no contract\n");
}

TEST_F(AnalyseCommand, RefusesWhatItCannotRead) {
  struct Case {
    std::vector<std::string> words;
    std::string err;
  };
  const std::string missing = (dir_ / "missing.pbn").string();
  const std::vector<Case> cases = {
      {{"analyse"}, "vexor analyse: usage: vexor analyse FILE [--json]\n"},
      {{"analyse", "a.pbn", "b.pbn"}, "vexor analyse: usage: vexor analyse FILE [--json]\n"},
      {{"analyse", "a.pbn", "--deep"}, "vexor analyse: unknown option --deep\n"},
  };
  for (const Case& c : cases) {
    const CliResult r = RunCli(c.words);
    EXPECT_EQ(r.status, 2) << c.words.size();
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
  }
  const CliResult r = RunCli({"analyse", missing});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("vexor analyse: " + missing + ": "), std::string::npos) << r.err;
}

}  // namespace
}  // namespace vexor::cli
