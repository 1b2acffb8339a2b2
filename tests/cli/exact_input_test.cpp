// Command lines read exactly: a switch given a value, a doubled sign and a count running past
// the largest deal number are each refused or stopped with a message, never read loosely.

#include <gtest/gtest.h>

#include "cli/args.hpp"
#include "run_cli.hpp"

namespace vexor::cli {
namespace {

struct Refused {
  // The arguments as RunCli takes them, command name first; message need only occur somewhere in
  // standard error.
  std::vector<std::string> words;
  const char* message;
};

class ExactInput : public ::testing::TestWithParam<Refused> {};

TEST_P(ExactInput, IsRefusedWithItsReason) {
  const CliResult r = RunCli(GetParam().words);
  // Only success is ruled out, because the rows need not share one exit code: the deal count
  // running off the end is a kExitFailure, as the next test pins.
  EXPECT_NE(r.status, kExitOk);
  EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ExactInput,
    ::testing::Values(Refused{{"score", "4S", "10", "--vul=no"}, "--vul takes no value"},
                      Refused{{"score", "4S", "10", "--json=no"}, "--json takes no value"},
                      Refused{{"imps", "+-500"}, "+-500"},
                      Refused{{"deal", "2147483646", "--count", "4"},
                              "stopped at deal 2147483647, the largest deal number"}));

TEST(ExactInput, ACountStopsAtTheLargestDealAfterShowingEveryDealBeforeIt) {
  // Four deals from 2147483646 would need two numbers beyond the 32-bit signed maximum. The two
  // that exist are printed before the command fails, and the number must not wrap round to 1.
  const CliResult r = RunCli({"deal", "2147483646", "--count", "4"});
  EXPECT_EQ(r.status, kExitFailure);
  EXPECT_NE(r.out.find("Deal 2147483646 "), std::string::npos);
  EXPECT_NE(r.out.find("Deal 2147483647 "), std::string::npos);
  EXPECT_EQ(r.out.find("Deal 1 "), std::string::npos) << "counted round to deal 1";
}

TEST(ExactInput, PlayingPastTheLargestDealSaysSo) {
  const CliResult r = RunCli({"play", "2147483647", "--count", "3"});
  // The one deal that exists is still played and printed, so a caller gets both usable output and
  // a failing status.
  EXPECT_EQ(r.status, kExitFailure);
  EXPECT_NE(r.out.find("Deal 2147483647"), std::string::npos) << r.out;
  EXPECT_NE(r.err.find("stopped at deal 2147483647"), std::string::npos) << r.err;
}

struct IntegerCase {
  const char* text;
  // Empty means the text must be refused, which keeps a refusal distinct from a parsed zero.
  std::optional<std::int64_t> value;
};

class StrictIntegers : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(StrictIntegers, ReadOneSignAndDigitsOnly) {
  // The limits are the same for every row, so 10001 is refused for being one past the upper limit
  // although its digits are well formed. Spaces are not trimmed on either side.
  EXPECT_EQ(ParseInteger(GetParam().text, -10000, 10000), GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StrictIntegers,
    ::testing::Values(IntegerCase{"500", 500}, IntegerCase{"+500", 500}, IntegerCase{"-500", -500},
                      IntegerCase{"+-500", std::nullopt}, IntegerCase{"++5", std::nullopt},
                      IntegerCase{"+", std::nullopt}, IntegerCase{"-", std::nullopt},
                      IntegerCase{"", std::nullopt}, IntegerCase{" 5", std::nullopt},
                      IntegerCase{"5 ", std::nullopt}, IntegerCase{"10001", std::nullopt}));

TEST(ExactInput, ASwitchWithoutAValueStillWorks) {
  const CliResult r = RunCli({"score", "4S", "10", "--vul"});
  EXPECT_EQ(r.status, kExitOk) << r.err;
  // Four spades making ten tricks is 4 x 30 = 120 plus the vulnerable game bonus of 500, so 620
  // shows the bare switch took effect; not vulnerable it would be 420. The rfind from position 0
  // tests a prefix.
  EXPECT_EQ(r.out.rfind("620", 0), 0u) << r.out;
}

}  // namespace
}  // namespace vexor::cli
