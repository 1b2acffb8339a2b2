// Generated-deals files: the count line is not trusted for the length, every number is checked
// against the deal-number range, and a list written out reads back the same.

#include "formats/generated_deals.hpp"

#include <sys/stat.h>
#include <unistd.h>
#include <string>

#include <gtest/gtest.h>

#include "file_size_limit.hpp"

#include <fstream>

#include "model/deal.hpp"

namespace vexor {
namespace {

using Numbers = std::vector<std::int32_t>;

// Checks the text form of a list of deal numbers in both directions, from strings in memory and
// through real files. Two parameterised suites feed the parser, one with texts that must give
// exact numbers and one with texts that must give none. The file tests then save and load under
// the temporary folder and cover folders, pipes, oversized files and a save that is cut off. The
// format is a count line followed by one number per line, each ended by CR LF.
TEST(GeneratedDeals, ThreeDealsAreTheCountAndThreeLines) {
  EXPECT_EQ(GeneratedDealsText({12, 40, 97}), "3\r\n12\r\n40\r\n97\r\n");
}

// The name becomes part of the test's name in GoogleTest, so it may hold only letters, digits and
// underscores.
struct ReadCase {
  const char* name;
  std::string_view text;
  Numbers numbers;
};

class ReadsTheNumbersPresent : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadsTheNumbersPresent, WhateverTheCountSays) {
  const GeneratedDealsRead read = ParseGeneratedDeals(GetParam().text);
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(read.numbers, GetParam().numbers);
}

// The numbers found decide the result: a count of 1 before three numbers gives three, and 100
// before two gives two. The last line needs no line end. The byte order mark is a literal of its
// own because a hex escape takes in all hex digits after it, and would swallow the "2".
INSTANTIATE_TEST_SUITE_P(Files, ReadsTheNumbersPresent,
                         ::testing::Values(ReadCase{"plain", "3\n12\n40\n97\n", {12, 40, 97}},
                                           ReadCase{"crlf_and_bom",
                                                    "\xEF\xBB\xBF"
                                                    "2\r\n5\r\n6\r\n",
                                                    {5, 6}},
                                           ReadCase{"count_too_small", "1\n7\n8\n9", {7, 8, 9}},
                                           ReadCase{"count_too_large", "100\n7\n8", {7, 8}},
                                           ReadCase{"blank_lines", "2\n\n  11 \n\n22\n", {11, 22}},
                                           ReadCase{
                                               "largest", "1\n2147483647\n", {kMaxDealNumber}}),
                         [](const auto& param) { return std::string(param.param.name); });

class RefusesTheFile : public ::testing::TestWithParam<std::string_view> {};

TEST_P(RefusesTheFile, WithAMessage) {
  const GeneratedDealsRead read = ParseGeneratedDeals(GetParam());
  EXPECT_FALSE(read.ok());
  // Nothing read before the fault may come back: in "2\n5\n-7\n" the 5 is good, yet the list must
  // be empty.
  EXPECT_TRUE(read.numbers.empty());
}

// Covers a missing count, a count without numbers, counts that are no number or negative, and
// entries of zero, below zero or with letters behind them. 2147483648 is one past the largest deal
// number, and the last entry is too long for a 64-bit integer.
INSTANTIATE_TEST_SUITE_P(Files, RefusesTheFile,
                         ::testing::Values("", "3\n", "x\n1\n", "-1\n4\n", "2\n0\n5\n",
                                           "2\n5\n-7\n", "2\n5\n2147483648\n", "2\n5\n12ab\n",
                                           "1\n99999999999999999999999\n"));

TEST(GeneratedDeals, SavedListReadsBack) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("vexor_generated_deals_test_" + std::to_string(::getpid()) + ".dgf");
  std::string error;
  // Includes both ends of the accepted range.
  const Numbers numbers{1, 500, kMaxDealNumber};
  ASSERT_TRUE(SaveGeneratedDeals(path, numbers, error)) << error;
  const GeneratedDealsRead read = LoadGeneratedDeals(path);
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(read.numbers, numbers);
  std::filesystem::remove(path);
}

TEST(GeneratedDeals, MissingFileIsRefused) {
  const GeneratedDealsRead read =
      LoadGeneratedDeals(std::filesystem::temp_directory_path() / "vexor_no_such_file.dgf");
  EXPECT_FALSE(read.ok());
}

// On POSIX systems a folder can be opened for reading and fails only when read, so a successful
// open proves nothing.
TEST(GeneratedDeals, AFolderIsRefused) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("vexor_dgf_folder_" + std::to_string(::getpid()) + ".dgf");
  std::filesystem::create_directories(dir);
  const GeneratedDealsRead read = LoadGeneratedDeals(dir);
  std::filesystem::remove_all(dir);
  EXPECT_FALSE(read.ok());
}

TEST(GeneratedDeals, AFailedSaveIsReportedAndLeavesTheOldFile) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("vexor_dgf_failed_save_" + std::to_string(::getpid()) + ".dgf");
  std::string error;
  ASSERT_TRUE(SaveGeneratedDeals(path, {5, 6}, error)) << error;
  // As text this is "1000" and a thousand lines of "7", about 3000 bytes, far over the limit of 16
  // set below.
  std::vector<std::int32_t> many(1000, 7);
  {
    // The limit holds for the whole process, so the inner block lifts it before anything else is
    // written. With SIGXFSZ ignored, the write returns an error instead of ending the test run.
    const FileSizeLimit limit(16);
    EXPECT_FALSE(SaveGeneratedDeals(path, many, error));
  }
  EXPECT_NE(error.find(path.string()), std::string::npos) << error;
  const GeneratedDealsRead read = LoadGeneratedDeals(path);
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(read.numbers, (std::vector<std::int32_t>{5, 6}));
  std::filesystem::remove(path);
}

struct NotADealsFile {
  const char* name;
  void (*make)(const std::filesystem::path& path);
};

// Opening a pipe for reading normally waits for a writer, so the loader has to refuse it without
// such a wait. The large file starts as a well-formed list and is stretched to one byte over the
// size allowed.
const NotADealsFile kNotDealsFiles[] = {
    {"folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
    {"pipe", [](const std::filesystem::path& p) { ::mkfifo(p.c_str(), 0644); }},
    {"too_large",
     [](const std::filesystem::path& p) {
       std::ofstream(p) << "1\r\n1\r\n";
       std::filesystem::resize_file(p, kMaxGeneratedDealsFileBytes + 1);
     }},
};

class GeneratedDealsPaths : public ::testing::TestWithParam<NotADealsFile> {};

TEST_P(GeneratedDealsPaths, WhatIsNoDealsFileIsRefusedWithoutBlocking) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("vexor_dgf_" + std::to_string(::getpid()) + "_" + GetParam().name + ".dgf");
  // Clears what a stopped run may have left, since mkfifo fails on a path that exists.
  std::filesystem::remove_all(path);
  GetParam().make(path);
  const GeneratedDealsRead read = LoadGeneratedDeals(path);
  EXPECT_FALSE(read.ok());
  EXPECT_NE(read.error.find(path.string()), std::string::npos) << read.error;
  std::filesystem::remove_all(path);
}

INSTANTIATE_TEST_SUITE_P(Kinds, GeneratedDealsPaths, ::testing::ValuesIn(kNotDealsFiles),
                         [](const ::testing::TestParamInfo<NotADealsFile>& case_info) {
                           return std::string(case_info.param.name);
                         });

TEST(GeneratedDeals, ASaveIntoAMissingFolderIsRefused) {
  // Neither the folder nor its parent exists, and saving must not create them; the system's own
  // error text has to reach the message.
  const auto dir = std::filesystem::temp_directory_path() /
                   ("vexor_dgf_no_dir_" + std::to_string(::getpid())) / "sub";
  std::string error;
  EXPECT_FALSE(SaveGeneratedDeals(dir / "x.dgf", {1}, error));
  EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
}

}  // namespace
}  // namespace vexor
