/*
 * Checks the text form of the settings and the files that hold it. Settings are turned into lines
 * by OptionSetText and read back by ParseOptionSet, which yields either a complete new Settings or
 * nothing. Damaged structure is refused, while numbers outside their range are accepted and moved
 * to the nearest allowed value. The names of the players are written but not taken over on
 * loading. The file tests work in a folder of their own under the temporary directory and remove
 * it at the end.
 */
#include "settings/option_set.hpp"

#include <unistd.h>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace vexor::settings {
namespace {

// The values must stay inside the ranges the loader allows; otherwise they would come back altered
// and the round trip would not compare equal.
Settings EveryValueChanged() {
  Settings s;
  s.tableColor = 0x102030;
  s.tableTextColor = 0xFFFFFF;
  s.cardColor = 0x0000FF;
  s.highlightColor = 0x00FF00;
  s.sound = 0;
  s.hintDisplay = 3;
  s.pauseAfterTrick = 0;
  s.flowchartNumber = 1;
  s.dealSource = 2;
  s.gameType = 4;
  s.alwaysBid = 1;
  s.doNotRotateHands = 1;
  s.doNotDisplayArrow = 1;
  s.alwaysReplayQuick = 1;
  s.autoPlaySingletons = 0;
  s.alwaysUseZavarev = 1;
  s.onlinePracticeMode = 1;
  s.onlineSelectDealNumber = 1;
  s.stats = {1, 0, 1, 1};
  s.dealerType = 4;
  s.bestHand = 5;
  s.playingLevel = 7;
  s.doubleDummy = 1;
  s.playerType = {1, 1, 0, 1};
  s.aggressive = {-2, 2};
  // The two sides get different patterns, 0 1 0 1 for the first and 0 0 1 0 0 1 for the second, so
  // swapped or shifted switches would show up.
  for (int c = 0; c < kConventionCount; ++c) {
    s.conventions[0][c] = c % 2;
    s.conventions[1][c] = (c + 1) % 3 == 0 ? 1 : 0;
  }
  s.ntLimit = {12, 13};
  s.system = {3, 4};
  s.names = {"A", "B", "C", "D"};
  return s;
}

TEST(OptionSet, RoundTripRestoresEveryValueButTheNames) {
  const Settings saved = EveryValueChanged();
  const Settings current;  // the names here must survive the load
  const auto loaded = ParseOptionSet(OptionSetText(saved), current);
  ASSERT_TRUE(loaded);
  Settings expected = saved;
  expected.names = current.names;
  EXPECT_EQ(*loaded, expected);
}

TEST(OptionSet, LayoutIsTheDocumentedOne) {
  const std::string text = OptionSetText(Settings{});
  EXPECT_EQ(text.substr(0, 6), "1010\r\n");
  EXPECT_EQ(text.substr(6, 7), "32768\r\n");
  // 1 id + 4 colours + 6 + 8 + 4 + 4 + 4 + 2 numbers, then 16 switch bytes and a limit per
  // side, the two systems and the four names.
  std::size_t lines = 0;
  // Counts CR LF pairs, which gives 33 + 34 + 2 + 4 = 73 lines for the defaults.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) lines += text[i] == '\r' && text[i + 1] == '\n';
  EXPECT_EQ(lines, 33u + 2 * 17 + 2 + 4);
  // A switch that is off is stored as a raw zero byte on its own line. The length 5 must be given,
  // because a C string would end at that byte.
  const std::size_t firstSwitch = text.find("\r\n\0\r\n", 0, 5);
  ASSERT_NE(firstSwitch, std::string::npos);
  EXPECT_TRUE(text.ends_with("West Player\r\n"));
}

TEST(OptionSet, AcceptsBareLineFeeds) {
  std::string text = OptionSetText(EveryValueChanged());
  std::string lf;
  for (char c : text) {
    // Only the carriage returns are dropped; the zero bytes of the switches stay in the text.
    if (c != '\r') lf += c;
  }
  EXPECT_TRUE(ParseOptionSet(lf, Settings{}));
}

struct BadFile {
  const char* what;
  std::string text;
};

class RefusedOptionSet : public ::testing::TestWithParam<BadFile> {};

// The label is printed with a failure, since the cases themselves are only numbered.
TEST_P(RefusedOptionSet, ChangesNothing) {
  EXPECT_FALSE(ParseOptionSet(GetParam().text, Settings{})) << GetParam().what;
}

std::string Truncated() {
  const std::string full = OptionSetText(EveryValueChanged());
  return full.substr(0, full.size() / 2);
}

std::string WithBadSwitch() {
  std::string text = OptionSetText(Settings{});
  // The offset 2 steps over the CR LF to the switch byte. Just that byte changes, so the number of
  // lines is still right and the value alone causes the refusal.
  text[text.find(std::string("\r\n\0\r\n", 5)) + 2] = 'x';
  return text;
}

std::string WithTrailing(const std::string& junk) { return OptionSetText(Settings{}) + junk; }

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedOptionSet,
    ::testing::Values(BadFile{"empty", ""}, BadFile{"wrong id", "1009\r\n0\r\n"},
                      BadFile{"text", "hello\r\n"}, BadFile{"truncated", Truncated()},
                      BadFile{"bad switch", WithBadSwitch()},
                      BadFile{"junk after the names", WithTrailing(std::string(60000, 'j'))},
                      BadFile{"a fifth name", WithTrailing("Fifth\r\n")},
                      BadFile{"a name too long for one", OptionSetText([] {
                                Settings s;
                                // Everything else in this text is a default, so the 300 letters of
                                // the name are the only reason to refuse it.
                                s.names[0] = std::string(300, 'n');
                                return s;
                              }())}));

TEST(OptionSet, TrailingLineBreaksAfterTheNamesAreTaken) {
  // Empty lines at the end are tolerated, whereas a further line with text, as in the fifth name
  // case, is refused.
  EXPECT_TRUE(ParseOptionSet(OptionSetText(Settings{}) + "\r\n\r\n", Settings{}));
}

TEST(OptionSet, AFolderOrAPipeIsNoOptionSet) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("vexor_option_set_kinds_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "folder.opt");
  ::mkfifo((dir / "pipe.opt").c_str(), 0644);
  EXPECT_FALSE(ReadOptionSetFile(dir / "folder.opt", Settings{}));
  // Opening a pipe for reading normally waits for a writer, and there is none here, so a reader
  // that did so would hang the test instead of failing it.
  EXPECT_FALSE(ReadOptionSetFile(dir / "pipe.opt", Settings{}));
  std::filesystem::remove_all(dir);
}

TEST(OptionSet, ValuesOutOfRangeAreBroughtBack) {
  Settings wild = EveryValueChanged();
  wild.dealSource = 17;
  wild.playingLevel = -3;
  wild.ntLimit = {99, 1};
  const auto loaded = ParseOptionSet(OptionSetText(wild), Settings{});
  ASSERT_TRUE(loaded);
  // Each value goes to the nearer end of its range: 17 comes down to 4, -3 goes up to 1, and the
  // limits 99 and 1 become 16 and 12.
  EXPECT_EQ(loaded->dealSource, 4);
  EXPECT_EQ(loaded->playingLevel, 1);
  EXPECT_EQ(loaded->ntLimit, (std::array<int, 2>{16, 12}));
}

TEST(OptionSet, FileIsWrittenWholeAndReadBack) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("vexor_option_set_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto path = dir / "mine.opt";
  ASSERT_TRUE(WriteOptionSetFile(path, EveryValueChanged()));
  // No temporary file may stay beside the finished one.
  EXPECT_FALSE(std::filesystem::exists(dir / "mine.opt.tmp"));
  const auto loaded = ReadOptionSetFile(path, Settings{});
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->tableColor, 0x102030);
  EXPECT_FALSE(ReadOptionSetFile(dir / "missing.opt", Settings{}));
  // Writing does not create a missing folder but reports failure.
  EXPECT_FALSE(WriteOptionSetFile(dir / "no_such_dir" / "x.opt", Settings{}));
  EXPECT_EQ(InvalidOptionSetMessage("/tmp/x.opt"),
            "The file: /tmp/x.opt is an invalid Vexor 10 Options File!");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vexor::settings
