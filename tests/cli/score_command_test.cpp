/*
 * Checks the score and imps commands against known bridge results: the total on the first line,
 * the breakdown beneath it, and the IMP scale in both directions. Totals are seen from the
 * declaring side, so a contract that fails is negative. Bad arguments must give status 2, nothing
 * on the output stream and exactly one line of error.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "run_cli.hpp"

namespace vexor::cli {
namespace {

TEST(ScoreCommand, PrintsTheTotalThenEveryPart) {
  const CliResult r = RunCli({"score", "4HX", "10", "--vul"});
  ASSERT_EQ(r.status, 0) << r.err;
  // Four hearts doubled score 4 x 30 x 2 = 240, the vulnerable game adds 500 and making a doubled
  // contract 50, together 790. Parts that are zero are printed too.
  EXPECT_EQ(r.out,
            "790\n"
            "trick score: 240\n"
            "overtrick score: 0\n"
            "undertrick penalty: 0\n"
            "part-score bonus: 0\n"
            "game bonus: 500\n"
            "slam bonus: 0\n"
            "doubled bonus: 50\n"
            "redoubled bonus: 0\n");
  EXPECT_TRUE(r.err.empty());
}

TEST(ScoreCommand, TotalsForTheDeclaringSide) {
  struct Case {
    std::vector<std::string> words;
    const char* first;
  };
  // Two of these by hand: 7NXX made is 220 x 4 = 880, plus 500 for game, 1500 for the slam and 100
  // for the redouble, 2980. With no tricks it is thirteen down: (200 + 12 x 300) x 2 = 7600.
  const Case cases[] = {
      {{"score", "3N", "9"}, "400\n"},
      {{"score", "3nt", "9", "--vul"}, "600\n"},
      {{"score", "7NXX", "13", "--vul"}, "2980\n"},
      {{"score", "1C", "7"}, "70\n"},
      {{"score", "4S", "9"}, "-50\n"},
      {{"score", "6DX", "9", "--vul"}, "-800\n"},
      {{"score", "7NXX", "0", "--vul"}, "-7600\n"},
  };
  for (const Case& c : cases) {
    const CliResult r = RunCli(c.words);
    ASSERT_EQ(r.status, 0) << c.words[1] << r.err;
    // Takes the first line with its newline. With no newline, npos + 1 wraps to 0 and the empty
    // string fails the comparison.
    EXPECT_EQ(r.out.substr(0, r.out.find('\n') + 1), c.first) << c.words[1];
  }
  const CliResult down = RunCli({"score", "4S", "9"});
  // The breakdown shows the penalty as a positive amount, although the total is -50.
  EXPECT_NE(down.out.find("\nundertrick penalty: 50\n"), std::string::npos);
}

TEST(ImpsCommand, ScaleWithSign) {
  // A negative difference must be read as a number and not as an option. The scale stops at 24, so
  // 4000 and 7000 give the same.
  const std::pair<const char*, const char*> cases[] = {
      {"500", "11\n"}, {"-500", "-11\n"}, {"0", "0\n"},     {"10", "0\n"},
      {"20", "1\n"},   {"4000", "24\n"},  {"7000", "24\n"}, {"+450", "10\n"},
  };
  for (const auto& [diff, imps] : cases) {
    const CliResult r = RunCli({"imps", diff});
    ASSERT_EQ(r.status, 0) << diff << r.err;
    EXPECT_EQ(r.out, imps) << diff;
  }
}

TEST(ScoreAndImpsCommands, BadInputFailsWithOneLine) {
  // "5OO" is written with letters, the twenty nines exceed a 64-bit integer, and fourteen tricks
  // are more than a deal has.
  const std::vector<std::vector<std::string>> bad = {
      {"score"},
      {"score", "4H"},
      {"score", "4H", "10", "11"},
      {"score", "8H", "10"},
      {"score", "0N", "7"},
      {"score", "4Z", "10"},
      {"score", "4HXXX", "10"},
      {"score", "H4", "10"},
      {"score", "4H", "14"},
      {"score", "4H", "-1"},
      {"score", "4H", "ten"},
      {"score", "4H", "10", "--vulnerable"},
      {"imps"},
      {"imps", "5OO"},
      {"imps", "500", "600"},
      {"imps", "99999999999999999999"},
      {"imps", "500", "--json"},
  };
  for (const auto& words : bad) {
    const CliResult r = RunCli(words);
    EXPECT_EQ(r.status, 2) << words.size();
    EXPECT_TRUE(r.out.empty());
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

}  // namespace
}  // namespace vexor::cli
