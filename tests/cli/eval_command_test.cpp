/*
 * Runs the eval command through RunCli and checks its three faces: the text table, the JSON line
 * and the refusals. Hands are written spades first with dots between suits, while the table
 * columns and JSON arrays run clubs first. Success is status 0 with the report on standard output;
 * bad input is status 2 with one line on standard error.
 */
#include <gtest/gtest.h>

#include "run_cli.hpp"

namespace vexor::cli {
namespace {

TEST(EvalCommand, ShowsTheDialogsRowsAndHalfTricks) {
  const CliResult r = RunCli({"eval", "AKQ2.KJ3.Q54.876"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Clubs  Diamonds    Hearts    Spades     Total\n"), std::string::npos);
  // AKQ2 is worth 9, KJ3 4, Q54 2 and 876 0, so the row reads 0 2 4 9 from clubs up to spades and
  // sums to 15. The spacing is matched too.
  EXPECT_NE(r.out.find("High Card Points             0         2         4         9        15\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("Quick Tricks                 0         0       1/2         3     3 1/2\n"),
            std::string::npos)
      << r.out;
  for (const char* row :
       {"Distribution Points", "Bidding Points", "Total Points", "Playing Tricks"})
    EXPECT_NE(r.out.find(row), std::string::npos) << row;
}

TEST(EvalCommand, JsonKeysAreTheRecordsFields) {
  const CliResult r = RunCli({"eval", "A.K.QJ.T98765432", "--json", "--aggressiveness", "2"});
  ASSERT_EQ(r.status, 0) << r.err;
  // Suits are numbered 0 for clubs to 3 for spades. Hearts and spades both hold one card, so
  // shortestSuit and longerMajor being 3 pin that a tie goes to spades.
  for (const char* part :
       {"\"hcp\":[0,3,3,4]", "\"hcpTotal\":12", "\"distribution\":[0,1,1,2]", "\"totalPoints\":16",
        "\"quickTricks\":[0,0,0,2]", "\"quickTricksTotal\":2", "\"longestSuit\":0",
        "\"longestLength\":9", "\"shortestSuit\":3", "\"longerMajor\":3", "\"stopper\":[1,1,0,1]"})
    EXPECT_NE(r.out.find(part), std::string::npos) << part << "\n" << r.out;
}

struct HandRefusal {
  const char* hand;
  const char* message;
};

class EvalRefuses : public ::testing::TestWithParam<HandRefusal> {};

TEST_P(EvalRefuses, AHandThatIsNotThirteenCardsSayingWhy) {
  const CliResult r = RunCli({"eval", GetParam().hand});
  EXPECT_EQ(r.status, 2);  // bad input
  EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
  // A hand of the wrong size must be reported as such, not blamed on a repeated card.
  EXPECT_EQ(r.err.find("given twice"), std::string::npos) << r.err;
  // The first line break must be the last character, so a break typed inside the hand has to
  // appear escaped as a backslash and n.
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "a line break echoed raw: " << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Hands, EvalRefuses,
    ::testing::Values(HandRefusal{"A...", "has 1 cards; a hand has 13"},
                      HandRefusal{"AQ7.A76.KQ54.53", "has 12 cards; a hand has 13"},
                      HandRefusal{"AQ7.A76.KQ54532", "needs four suits separated by '.'"},
                      HandRefusal{"AQ7.A76\n.KQ54.532", "\\n"}));

TEST(EvalCommand, BadInputFailsCleanly) {
  // The third hand has 4+3+3+4 = 14 cards, one too many, where the suite above covers hands that
  // are short.
  for (const auto& bad :
       std::vector<std::vector<std::string>>{{"eval"},
                                             {"eval", "AKQ"},
                                             {"eval", "AKQ2.KJ3.Q54.8765"},
                                             {"eval", "AA.K.Q.J"},
                                             {"eval", "A.K.Q.J", "--aggressiveness", "3"},
                                             {"eval", "A.K.Q.J", "--bogus"},
                                             {"eval", "A.K.Q.J", "K.Q.J.T"}}) {
    const CliResult r = RunCli(bad);
    EXPECT_EQ(r.status, 2) << bad.back();
    EXPECT_TRUE(r.out.empty());
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

}  // namespace
}  // namespace vexor::cli
