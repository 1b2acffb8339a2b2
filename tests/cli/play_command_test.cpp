/*
 * Plays deals through the play command and checks the printed record, the JSON, the file written
 * by --out, the figures of a run and the refusals. Many checks set one output against another: a
 * deal within a run against the same deal alone, and the closing sums against the deal lines they
 * come from. That works only while a deal played again gives the same cards, which is also tested
 * by itself.
 */
#include <unistd.h>
#include <string>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "run_cli.hpp"

namespace vexor::cli {
namespace {

// The search moves on by one character after a match, so overlapping matches are counted too.
int CountOf(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(PlayCommand, AGivenContractIsPlayedToTheEnd) {
  const CliResult r = RunCli({"play", "7", "--contract", "4S", "--declarer", "N"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Contract: 4S by North"), std::string::npos);
  EXPECT_NE(r.out.find("13.  "), std::string::npos);
  // The count holds only while the output uses the asterisk for nothing but the winning card.
  EXPECT_EQ(CountOf(r.out, "*"), 13);  // one winner a trick
  EXPECT_NE(r.out.find("Tricks: North-South "), std::string::npos);
  EXPECT_NE(r.out.find("Result: 4S by North "), std::string::npos);
  EXPECT_NE(r.out.find("Score: North-South "), std::string::npos);
}

TEST(PlayCommand, TheComputerBidsWhenNoContractIsGiven) {
  const CliResult r = RunCli({"play", "3"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("West   North  East   South"), std::string::npos);
  EXPECT_NE(r.out.find("Contract: "), std::string::npos);
}

TEST(PlayCommand, TheSameDealPlaysTheSameWay) {
  // With no time to search the model still reads the cards, and the same deal plays the same.
  const std::vector<std::string> words = {"play", "12", "--level", "2", "--think-ms", "0"};
  EXPECT_EQ(RunCli(words).out, RunCli(words).out);
}

TEST(PlayCommand, JsonListsTricksAndScore) {
  const CliResult r = RunCli({"play", "--pbn",
                              "N:K52.2.K3.9876543 9876.KJT98.QJT2. AQ43.A54.987.KQJ "
                              "JT.Q763.A654.AT2",
                              "--contract", "3N", "--declarer", "S", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  // A deal given by --pbn has no number and is reported as deal 0.
  EXPECT_EQ(r.out.rfind("{\"deal\": 0", 0), 0u);
  EXPECT_EQ(CountOf(r.out, "\"leader\""), 13);
  EXPECT_NE(r.out.find("\"contract\": \"3N\""), std::string::npos);
  EXPECT_NE(r.out.find("\"score\": "), std::string::npos);
}

TEST(PlayCommand, OutWritesThePlayedDealAsPbn) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("vexor_play_command_test_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "deal.pbn").string();
  const CliResult r = RunCli({"play", "5", "--out", path});
  ASSERT_EQ(r.status, 0) << r.err;
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("[Board \"5\"]"), std::string::npos);
  EXPECT_NE(text.str().find("[Auction "), std::string::npos);
  // The folder "no" is never made, so the file cannot be written. That is a failure with status 1,
  // while words that are refused give 2.
  const CliResult missing = RunCli({"play", "5", "--out", (dir / "no" / "x.pbn").string()});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("vexor play: "), std::string::npos);
  std::filesystem::remove_all(dir);
}

TEST(PlayCommand, CountPlaysARunOfDealsOneLineEach) {
  const CliResult r = RunCli({"play", "20", "--count", "3"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("Deal 20: ", 0), 0u);
  EXPECT_EQ(CountOf(r.out, "\n"), 3);
  EXPECT_NE(r.out.find("\nDeal 22: "), std::string::npos);
  // Each deal of the run plays as it does alone.
  const CliResult alone = RunCli({"play", "21", "--json"});
  const CliResult run = RunCli({"play", "20", "--count", "2", "--json"});
  // The output of deal 21 alone must appear unchanged within the run, so nothing may carry over
  // from deal 20.
  EXPECT_NE(run.out.find(alone.out), std::string::npos);
}

TEST(PlayCommand, CountWithDoubleDummyEndsWithTheLossPerBoard) {
  const CliResult r = RunCli({"play", "30", "--count", "4", "--dd"});
  ASSERT_EQ(r.status, 0) << r.err;
  // The last line is the sum of the deals' own figures over the four boards.
  int declarerLost = 0, defenceLost = 0;
  std::istringstream lines(r.out);
  std::string line, last;
  while (std::getline(lines, line)) {
    last = line;
    int a = 0, b = 0;
    // The closing line says "declarer tricks lost", so this search passes over it and the totals
    // are not added to themselves. A deal line without figures is passed over as well.
    const auto at = line.find("declarer lost ");
    if (at == std::string::npos) continue;
    ASSERT_EQ(std::sscanf(line.c_str() + at, "declarer lost %d, defence lost %d", &a, &b), 2);
    declarerLost += a;
    defenceLost += b;
  }
  char expected[120];
  // The divisor is all four boards, including a deal that gave no figures; three tricks lost print
  // as 0.75.
  std::snprintf(expected, sizeof expected,
                "deals 4, declarer tricks lost per board %.2f, defence tricks lost per board %.2f",
                declarerLost / 4.0, defenceLost / 4.0);
  EXPECT_EQ(last, expected);
  // The same deals give the same figures however they are shared out.
  EXPECT_EQ(RunCli({"play", "30", "--count", "4", "--dd"}).out, r.out);
  // With --dd even a run of one deal ends with the summary, and without it a run of two has none.
  // The lower-case "deals " cannot match the "Deal 33" that opens a deal's line.
  const std::string one = RunCli({"play", "33", "--count", "1", "--dd"}).out;
  EXPECT_NE(one.find("\ndeals 1, declarer tricks lost per board "), std::string::npos);
  EXPECT_EQ(RunCli({"play", "33", "--count", "2"}).out.find("deals "), std::string::npos);
}

// Runs the same deals with and without --rules and reconciles three sets of figures: the rule
// lines, the deal lines and the closing line.
TEST(PlayCommand, RulesTallyTheLossesOfEveryCardByTheRuleThatChoseIt) {
  const CliResult plain = RunCli({"play", "30", "--count", "4", "--dd"});
  const CliResult r = RunCli({"play", "30", "--count", "4", "--dd", "--rules"});
  ASSERT_EQ(r.status, 0) << r.err;
  // The same deals and the same last line, with the rules' lines just before it.
  std::istringstream lines(r.out);
  std::string line;
  std::string dealLines, last;
  int uses = 0, lost = 0;
  while (std::getline(lines, line)) {
    if (line.rfind("Deal ", 0) == 0) dealLines += line + "\n";
    if (line.rfind("rule ", 0) == 0) {
      int u = 0, l = 0;
      // The last ": uses " on the line is taken, so the same text inside a rule's name would not
      // mislead the reading.
      const auto at = line.rfind(": uses ");
      ASSERT_NE(at, std::string::npos) << line;
      ASSERT_EQ(std::sscanf(line.c_str() + at, ": uses %d, tricks lost %d", &u, &l), 2) << line;
      uses += u;
      lost += l;
    }
    last = line;
  }
  // The plain output is rebuilt from the deal lines and the closing line, which shows that --rules
  // adds its own lines and changes no other.
  EXPECT_EQ(plain.out, dealLines + last + "\n");
  // Every card of the four deals is counted once, and so is every trick lost.
  int passedOut = 0, declarerLost = 0, defenceLost = 0;
  std::istringstream deals(dealLines);
  while (std::getline(deals, line)) {
    int a = 0, b = 0;
    const auto at = line.find("declarer lost ");
    // A deal line without figures is taken as passed out: no card was played, so it must add no
    // uses.
    if (at == std::string::npos) {
      ++passedOut;
      continue;
    }
    ASSERT_EQ(std::sscanf(line.c_str() + at, "declarer lost %d, defence lost %d", &a, &b), 2);
    declarerLost += a;
    defenceLost += b;
  }
  // Each deal played has 52 cards, so with one of the four passed out the uses must add up to 156.
  EXPECT_EQ(uses, 52 * (4 - passedOut));
  EXPECT_EQ(lost, declarerLost + defenceLost);
  EXPECT_NE(r.out.find("rule defence opening lead: "), std::string::npos);
}

TEST(PlayCommand, BadInputIsRefusedWithAMessage) {
  // A contract and its declarer must come together, so each is tried alone. --count asks for the
  // deal numbers that follow, which a deal given by --pbn does not have.
  for (const auto& words : std::vector<std::vector<std::string>>{
           {"play"},
           {"play", "7", "--contract", "8S", "--declarer", "N"},
           {"play", "7", "--contract", "4S"},
           {"play", "7", "--declarer", "N"},
           {"play", "7", "--level", "9"},
           {"play", "7", "--count", "0"},
           {"play", "7", "--level", "4", "--think-ms", "-1"},
           {"play", "7", "--think-ms", "soon"},
           {"play", "--pbn",
            "N:K52.2.K3.9876543 9876.KJT98.QJT2. AQ43.A54.987.KQJ JT.Q763.A654.AT2", "--count",
            "2"},
           {"play", "7", "--loud"}}) {
    const CliResult r = RunCli(words);
    // The last word labels a failure, since it is usually the one that differs from a valid line.
    EXPECT_EQ(r.status, 2) << words.back();
    EXPECT_EQ(r.err.rfind("vexor play: ", 0), 0u) << r.err;
    EXPECT_TRUE(r.out.empty());
  }
}

}  // namespace
}  // namespace vexor::cli
