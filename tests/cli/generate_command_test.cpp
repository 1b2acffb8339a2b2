/*
 * Runs the deal generator from the command line and checks what it prints: the numbers of the
 * matching deals, one a line, then a summary with the count tested, the count found and the time.
 * With and Lines build the arguments and split the output, and Numbers drops the summary so that
 * runs can be compared without their timing. The results must not depend on the thread count, and
 * a list saved with --out must equal the printed one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "formats/generated_deals.hpp"
#include "run_cli.hpp"

namespace vexor::cli {
namespace {

// South holds 15 to 17 points with two to five cards in every suit. No count is given here, so
// tests add their own.
const std::vector<std::string> kBalancedSouth = {"generate", "--hcp",    "S=15-17", "--length",
                                                 "S:S=2-5",  "--length", "S:H=2-5", "--length",
                                                 "S:D=2-5",  "--length", "S:C=2-5"};

// Both lists are taken by value, so the shared constant is never changed.
std::vector<std::string> With(std::vector<std::string> words, std::vector<std::string> more) {
  words.insert(words.end(), more.begin(), more.end());
  return words;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The output without its last line, which carries the time taken.
std::string Numbers(const std::string& out) {
  const auto lines = Lines(out);
  std::string numbers;
  // Written as i + 1 < size because size - 1 would wrap to a huge number on empty output.
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) numbers += lines[i] + "\n";
  return numbers;
}

TEST(GenerateCommand, PrintsTheNumbersFoundAndTheSummaryLine) {
  const CliResult r = RunCli(With(kBalancedSouth, {"--count", "4", "--from", "100"}));
  ASSERT_EQ(r.status, 0) << r.err;
  const auto lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_GE(std::stoll(lines[0]), 100);
  const std::string last = lines.back();
  // Testing starts at 100 and ends with the last deal found, so that number less 99 is the count
  // tested: a fourth deal numbered 340 would mean 241 tested.
  const std::string tested = std::to_string(std::stoll(lines[3]) - 99);
  EXPECT_EQ(last.rfind("tested " + tested + ", found 4, in ", 0), 0u) << last;
  EXPECT_EQ(last.substr(last.size() - 2), " s");
  // The search starts before the space in the closing " s" and so finds the space ahead of the
  // number. For "0.12 s" the dot is at 1 and the length is 6, leaving the five characters ".12 s".
  const std::string seconds = last.substr(last.rfind(' ', last.size() - 3) + 1);
  EXPECT_EQ(seconds.size() - seconds.find('.'), 5u) << "two decimals: " << seconds;
}

TEST(GenerateCommand, OneThreadAndSixteenFindTheSameDeals) {
  const auto words = With(kBalancedSouth, {"--count", "200", "--from", "5000"});
  const CliResult one = RunCli(With(words, {"--threads", "1"}));
  const CliResult sixteen = RunCli(With(words, {"--threads", "16"}));
  ASSERT_EQ(one.status, 0) << one.err;
  EXPECT_EQ(Numbers(one.out), Numbers(sixteen.out));
  const auto a = Lines(one.out), b = Lines(sixteen.out);
  // Cut at " in ", which leaves the tested and found counts but not the time. Deals that extra
  // threads examine beyond the last one found must therefore stay out of the tested count.
  EXPECT_EQ(a.back().substr(0, a.back().find(" in ")), b.back().substr(0, b.back().find(" in ")));

  const auto bidding =
      std::vector<std::string>{"generate", "--calls", "- 1N", "--dealer", "W", "--count", "5"};
  const CliResult bidOne = RunCli(With(bidding, {"--threads", "1"}));
  const CliResult bidMany = RunCli(With(bidding, {"--threads", "16"}));
  ASSERT_EQ(bidOne.status, 0) << bidOne.err;
  EXPECT_EQ(Numbers(bidOne.out), Numbers(bidMany.out));
  for (const std::string& line : Lines(Numbers(bidOne.out)))
    EXPECT_EQ((std::stoll(line) - 1) % 4, 3) << "West deals " << line;
}

TEST(GenerateCommand, OutWritesTheFoundListAsAGeneratedDealsFile) {
  // Named by the process, since other test runs may share the folder.
  const auto path = std::filesystem::temp_directory_path() /
                    ("vexor_generate_test_" + std::to_string(getpid()) + ".dgf");
  // Without this a file left by an earlier run could be read back as if the command had written
  // it.
  std::filesystem::remove(path);
  const CliResult r = RunCli(With(kBalancedSouth, {"--count", "3", "--out", path.string()}));
  ASSERT_EQ(r.status, 0) << r.err;
  const GeneratedDealsRead read = LoadGeneratedDeals(path);
  ASSERT_TRUE(read.ok()) << read.error;
  std::string printed;
  // Rebuilds the printed form from the saved numbers, so order as well as content has to agree.
  for (const std::int32_t n : read.numbers) printed += std::to_string(n) + "\n";
  EXPECT_EQ(printed, Numbers(r.out));
  std::filesystem::remove(path);
}

TEST(GenerateCommand, BadInputFailsWithOneLineAndWritesNothing) {
  // The ranges fail at their edges: a lower bound above the upper one, more than the 40 points in
  // the pack, a suit longer than 13. Five passes are refused whether parted by spaces or slashes,
  // as four already end an auction.
  const std::vector<std::vector<std::string>> bad = {
      {"generate"},
      {"generate", "--count", "2"},
      {"generate", "--hcp", "41", "--count", "2"},
      {"generate", "--hcp", "S=17-15"},
      {"generate", "--hcp", "S=15-41"},
      {"generate", "--hcp", "Q=15-17"},
      {"generate", "--total", "N:12"},
      {"generate", "--length", "S=2-5"},
      {"generate", "--length", "S:X=2-5"},
      {"generate", "--length", "S:S=2-14"},
      {"generate", "--calls", "1N 1Z"},
      {"generate", "--calls", "P P P P P"},
      {"generate", "--calls", "P/P/P/P/P"},
      {"generate", "--calls", "1N", "--dealer", "X"},
      {"generate", "--hcp", "S=15-17", "--count", "0"},
      {"generate", "--hcp", "S=15-17", "--from", "0"},
      {"generate", "--hcp", "S=15-17", "--threads", "0"},
      {"generate", "--hcp", "S=15-17", "--bogus"},
      {"generate", "12", "--hcp", "S=15-17"},
  };
  for (const auto& words : bad) {
    const CliResult r = RunCli(words);
    EXPECT_EQ(r.status, 2) << words.back();
    // Input is judged before anything is printed, so a script never receives a partial list.
    EXPECT_TRUE(r.out.empty()) << words.back();
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
  EXPECT_NE(RunCli({"generate"}).err.find("The deal specifications are empty! Try again!"),
            std::string::npos);
}

}  // namespace
}  // namespace vexor::cli
