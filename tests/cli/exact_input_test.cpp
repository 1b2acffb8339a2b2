// Command lines read exactly: a switch given a value, a doubled sign and a count running past
// the largest deal number are each refused or stopped with a message, never read loosely.

#include <gtest/gtest.h>

#include "cli/args.hpp"
#include "run_cli.hpp"

namespace vexor::cli {
namespace {

// `message` is a part that the error must contain, so a row can name just the refused word.
struct Refused {
  std::vector<std::string> words;
  const char* message;
};

class ExactInput : public ::testing::TestWithParam<Refused> {};

// The status need only differ from kExitOk, because the rows mix words refused at once with a run
// that shows some deals and then stops.
TEST_P(ExactInput, IsRefusedWithItsReason) {
  const CliResult r = RunCli(GetParam().words);
  EXPECT_NE(r.status, kExitOk);
  EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
}

// In the expected texts \\n is a backslash and an n, two plain characters, while the \n in the
// words is a real line break.
INSTANTIATE_TEST_SUITE_P(
    Lines, ExactInput,
    ::testing::Values(Refused{{"score", "4S", "10", "--vul=no"}, "--vul takes no value"},
                      Refused{{"score", "4S", "10", "--json=no"}, "--json takes no value"},
                      Refused{{"imps", "+-500"}, "+-500"},
                      Refused{{"deal", "2147483646", "--count", "4"},
                              "stopped at deal 2147483647, the largest deal number"},
                      // A line break typed into a refused word is shown escaped, so the
                      // message stays one line.
                      Refused{{"deal", "12\n3"}, "\"12\\n3\" is not a deal number"},
                      Refused{{"play", "--pbn", "N:AK\r.Q"}, "\"AK\\r.Q\""},
                      Refused{{"replay", "1", "--calls", "1S P\x07"}, "\"P\\x07\" is not a call"},
                      Refused{{"score", "4S\n", "10"}, "\"4S\\n\" is not a contract"},
                      Refused{{"flowcharts", "--nodes", "X\n"}, "no flowchart is named \"X\\n\""},
                      Refused{{"call", "--hand", "AKQJ.T98.765.432", "--auction", "1S P\x07"},
                              "\"P\\x07\" is not a call"}));

TEST(ExactInput, RefusalsKeepToOneLine) {
  // The first element names its type because the loop has to deduce the list's element type from
  // it; the bare braces after it convert to that type.
  for (const std::vector<std::string>& words : {std::vector<std::string>{"deal", "1\n2"},
                                                {"imps", "5\n"},
                                                {"bogus\ncommand"},
                                                {"bid", "1", "--conventions", "Stayman\nX"}}) {
    const CliResult r = RunCli(words);
    EXPECT_NE(r.status, kExitOk);
    // The one line break allowed is the last character, so those inside the refused words cannot
    // have been printed as they are.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
  }
}

// Four deals are asked for from one below the top of a signed 32-bit integer. Two are shown, and
// then the run ends with a failure instead of counting on.
TEST(ExactInput, ACountStopsAtTheLargestDealAfterShowingEveryDealBeforeIt) {
  const CliResult r = RunCli({"deal", "2147483646", "--count", "4"});
  EXPECT_EQ(r.status, kExitFailure);
  EXPECT_NE(r.out.find("Deal 2147483646 "), std::string::npos);
  EXPECT_NE(r.out.find("Deal 2147483647 "), std::string::npos);
  EXPECT_EQ(r.out.find("Deal 1 "), std::string::npos) << "counted round to deal 1";
}

// The start is the largest number itself, so one deal of the three is played. Its output must
// still be there beside the error.
TEST(ExactInput, PlayingPastTheLargestDealSaysSo) {
  const CliResult r = RunCli({"play", "2147483647", "--count", "3"});
  EXPECT_EQ(r.status, kExitFailure);
  EXPECT_NE(r.out.find("Deal 2147483647"), std::string::npos) << r.out;
  EXPECT_NE(r.err.find("stopped at deal 2147483647"), std::string::npos) << r.err;
}

// `value` is nullopt where the text must be refused.
struct IntegerCase {
  const char* text;
  std::optional<std::int64_t> value;
};

class StrictIntegers : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(StrictIntegers, ReadOneSignAndDigitsOnly) {
  EXPECT_EQ(ParseInteger(GetParam().text, -10000, 10000), GetParam().value) << GetParam().text;
}

// 10001 is well formed and refused for its size alone, being one above the upper bound of 10000
// that the test passes. The other refused texts fail on their form: two signs, a sign without
// digits, nothing at all, or a space on either side.
INSTANTIATE_TEST_SUITE_P(
    Texts, StrictIntegers,
    ::testing::Values(IntegerCase{"500", 500}, IntegerCase{"+500", 500}, IntegerCase{"-500", -500},
                      IntegerCase{"+-500", std::nullopt}, IntegerCase{"++5", std::nullopt},
                      IntegerCase{"+", std::nullopt}, IntegerCase{"-", std::nullopt},
                      IntegerCase{"", std::nullopt}, IntegerCase{" 5", std::nullopt},
                      IntegerCase{"5 ", std::nullopt}, IntegerCase{"10001", std::nullopt}));

// The score proves that the switch was heeded: 4S making ten tricks is 120 for the tricks plus a
// game bonus of 500 when vulnerable, so 620, against 420 when not.
TEST(ExactInput, ASwitchWithoutAValueStillWorks) {
  const CliResult r = RunCli({"score", "4S", "10", "--vul"});
  EXPECT_EQ(r.status, kExitOk) << r.err;
  EXPECT_EQ(r.out.rfind("620", 0), 0u) << r.out;
}

}  // namespace
}  // namespace vexor::cli
