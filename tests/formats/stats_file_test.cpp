// The player statistics file: each record's 164 bytes field by field, the whole file read and
// written back byte for byte, and damaged files refused whole with the book left as it was.

#include "formats/stats_file.hpp"

#include <gtest/gtest.h>

#include "file_size_limit.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace vexor {
namespace {

namespace fs = std::filesystem;

// Neighbouring fields get different values, so a field written in another's place would show.
// 0x0106 and 0x0201 need both bytes and reveal their order, 0xFFFF is the most two bytes hold, and
// the recent deals run from the newest at index 0.
PlayerStats SampleStats() {
  PlayerStats s;
  s.name = "Ann";
  s.made = {1, 2, 3};
  s.declared = {4, 5, 0x0106};
  s.defeated = {7, 8, 9};
  s.defended = {10, 11, 0xFFFF};
  s.recent[0] = RecentDeal{kSlamClass, true, true};
  s.recent[1] = RecentDeal{kGameClass, false, true};
  s.recent[2] = RecentDeal{kPartScoreClass, true, false};
  s.recentCount = 3;
  s.byPar = {1, 2, 3, 4, 5, 6};
  s.madeByPar = {0, 1, 2, 3, 4, 0x0201};
  return s;
}

// Takes the bytes one by one so that zeros stay in; a string made from a plain literal would end
// at the first of them.
std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

TEST(StatsRecord, FieldsLieAtTheirOffsetsLittleEndian) {
  const std::string bytes = EncodePlayerStats(SampleStats());
  ASSERT_EQ(bytes.size(), kStatsRecordSize);
  struct Field {
    const char* what;
    std::size_t at;
    std::string expected;
  };
  // The offsets add up: 14 bytes of name and four groups of three 2-byte counters reach 38, then
  // 25 deals of 4 bytes reach 138, a count and a reserved byte reach 140, and two groups of six
  // counters end at 164. A deal starts with its class, 2 for a slam, 1 for a game and 0 for a
  // part-score.
  const Field fields[] = {
      {"name and its zeros", 0, Bytes({'A', 'n', 'n', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
      {"made", 14, Bytes({1, 0, 2, 0, 3, 0})},
      {"declared", 20, Bytes({4, 0, 5, 0, 6, 1})},
      {"defeated", 26, Bytes({7, 0, 8, 0, 9, 0})},
      {"defended", 32, Bytes({10, 0, 11, 0, 0xFF, 0xFF})},
      {"newest deal", 38, Bytes({2, 1, 1, 0})},
      {"second deal", 42, Bytes({1, 0, 1, 0})},
      {"third deal", 46, Bytes({0, 1, 0, 0})},
      {"an empty place", 50, Bytes({0, 0, 0, 0})},
      {"list count and reserved", 138, Bytes({3, 0})},
      {"by estimate", 140, Bytes({1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0})},
      {"made by estimate", 152, Bytes({0, 0, 1, 0, 2, 0, 3, 0, 4, 0, 1, 2})},
  };
  for (const Field& f : fields) {
    EXPECT_EQ(bytes.substr(f.at, f.expected.size()), f.expected) << f.what;
  }
}

TEST(StatsRecord, AFullRecordReadsBackAsWritten) {
  PlayerStats s = SampleStats();
  // Thirteen characters are the longest name that leaves the 14-byte field its closing zero at
  // index 13.
  s.name = "Thirteen Char";
  for (auto& deal : s.recent) deal = RecentDeal{kGameClass, true, false};
  s.recentCount = kRecentDealCapacity;
  const std::string bytes = EncodePlayerStats(s);
  EXPECT_EQ(bytes[13], '\0') << "a full name keeps its terminating zero";
  PlayerStats back;
  std::string problem;
  ASSERT_TRUE(DecodePlayerStats(bytes, back, problem)) << problem;
  EXPECT_EQ(back, s);
  EXPECT_EQ(EncodePlayerStats(back), bytes);
}

TEST(StatsRecord, NamesTravelAsOneByteACharacter) {
  PlayerStats s;
  s.name = "Zoë Åström";
  const std::string bytes = EncodePlayerStats(s);
  // The ten characters take thirteen bytes in UTF-8 but ten here, with EB, C5 and F6 as the
  // Latin-1 codes of the accented letters; the zero at index 10 ends the name.
  EXPECT_EQ(bytes.substr(0, 11), "Zo\xEB \xC5str\xF6m" + std::string(1, '\0'));
  PlayerStats back;
  std::string problem;
  ASSERT_TRUE(DecodePlayerStats(bytes, back, problem));
  EXPECT_EQ(back.name, "Zoë Åström");
}

TEST(StatsFile, TheWholeFileReadsBackByteForByte) {
  PlayerStatsBook book;
  book.on = true;
  book.player = 1;
  book.records = {SampleStats(), PlayerStats{}};
  book.records[1].name = "Bob";
  const std::string bytes = EncodeStatsFile(book);
  ASSERT_EQ(bytes.size(), kStatsHeaderSize + 2 * kStatsRecordSize);
  // The header gives the on mark, the index of the player and the number of records, one byte
  // each.
  EXPECT_EQ(bytes.substr(0, 3), Bytes({1, 1, 2}));
  PlayerStatsBook back;
  ASSERT_TRUE(DecodeStatsFile(bytes, back).ok());
  EXPECT_EQ(back, book);
  EXPECT_EQ(EncodeStatsFile(back), bytes);
}

// Overwrites as many bytes as it puts in, so the file keeps its length and is refused for the
// value alone.
std::string Replaced(std::string bytes, std::size_t at, std::string_view with) {
  bytes.replace(at, with.size(), with);
  return bytes;
}

TEST(StatsFile, DamagedFilesAreRefusedWhole) {
  PlayerStatsBook two;
  two.records = {SampleStats(), SampleStats()};
  const std::string good = EncodeStatsFile(two);
  // The damage goes into the second record, so a decoder that stored records as it read them would
  // already have changed the book with the first.
  const std::size_t second = kStatsHeaderSize + kStatsRecordSize;
  struct Case {
    const char* what;
    std::string bytes;
  };
  // The text Fourteen Chars fills the whole 14-byte name and leaves no zero. The byte 255 would
  // pass for -1 if the count were read as signed. The last row hits deal 24, the final place of
  // the list: the record counts only 3 deals, yet the class in an unused place is checked too.
  const Case cases[] = {
      {"empty", ""},
      {"header cut short", good.substr(0, 2)},
      {"record cut short", good.substr(0, good.size() - 1)},
      {"bytes after the last record", good + std::string(1, '\0')},
      {"more records counted than held", Replaced(good, 2, Bytes({3}))},
      {"name without its zero", Replaced(good, second, "Fourteen Chars")},
      {"26 deals listed", Replaced(good, second + 138, Bytes({26}))},
      {"255 deals listed", Replaced(good, second + 138, Bytes({255}))},
      {"a deal of no contract class", Replaced(good, second + 38 + 4 * 24, Bytes({3}))},
  };
  for (const Case& c : cases) {
    PlayerStatsBook book;
    AddPlayerStats(book, "Kept");
    const PlayerStatsBook before = book;
    const StatsStatus status = DecodeStatsFile(c.bytes, book);
    EXPECT_EQ(status.code, kStatsIoError) << c.what;
    EXPECT_FALSE(status.message.empty()) << c.what;
    EXPECT_EQ(book, before) << c.what;
  }
}

// Index 9 with one record is not damage: the file reads, the index is kept, and the collecting
// side answers with no player.
TEST(StatsFile, AnIndexBeyondTheRecordsIsReadAndCollectsNothing) {
  PlayerStatsBook book;
  book.on = true;
  book.player = 9;
  book.records = {SampleStats()};
  PlayerStatsBook back;
  ASSERT_TRUE(DecodeStatsFile(EncodeStatsFile(book), back).ok());
  EXPECT_EQ(back.player, 9);
  EXPECT_EQ(CollectedPlayer(back), std::nullopt);
}

class StatsFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("vexor_stats_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(StatsFileOnDisk, SavedAndLoadedBack) {
  PlayerStatsBook book;
  book.on = true;
  book.records = {SampleStats()};
  const fs::path path = dir_ / kStatsFileName;
  ASSERT_TRUE(SaveStats(path, book).ok());
  EXPECT_EQ(ReadBytes(path), EncodeStatsFile(book));
  EXPECT_FALSE(fs::exists(dir_ / "stats.dat.tmp"));
  PlayerStatsBook back;
  bool found = false;
  ASSERT_TRUE(LoadStats(path, back, &found).ok());
  EXPECT_TRUE(found);
  EXPECT_EQ(back, book);
}

// Unlike the score files, a missing file is no error: the load succeeds and empties a book that
// held Ann. found starts as true so that the change to false can be seen.
TEST_F(StatsFileOnDisk, AMissingFileIsAnEmptyBook) {
  PlayerStatsBook book;
  AddPlayerStats(book, "Ann");
  bool found = true;
  ASSERT_TRUE(LoadStats(dir_ / kStatsFileName, book, &found).ok());
  EXPECT_FALSE(found);
  EXPECT_TRUE(book.records.empty());
}

TEST_F(StatsFileOnDisk, ADamagedFileIsReportedAndLeftAsItWas) {
  const fs::path path = dir_ / kStatsFileName;
  // The header counts one record, but one byte less than a record follows.
  const std::string damaged = Bytes({1, 0, 1}) + std::string(kStatsRecordSize - 1, 'x');
  std::ofstream(path, std::ios::binary) << damaged;
  PlayerStatsBook book;
  const StatsStatus status = LoadStats(path, book);
  EXPECT_EQ(status.code, kStatsIoError);
  EXPECT_NE(status.message.find("stats.dat"), std::string::npos) << status.message;
  EXPECT_EQ(ReadBytes(path), damaged);
}

TEST_F(StatsFileOnDisk, AFailedSaveIsReportedAndLeavesTheOldFile) {
  const fs::path path = dir_ / kStatsFileName;
  PlayerStatsBook book;
  book.records = {SampleStats()};
  ASSERT_TRUE(SaveStats(path, book).ok());
  book.records.push_back(PlayerStats{});
  // Declared outside the block because the limit object lives only inside it; the checks and the
  // reload come after it has been destroyed.
  StatsStatus status;
  {
    const FileSizeLimit limit(kStatsRecordSize);  // the new file cannot be written whole
    status = SaveStats(path, book);
  }
  EXPECT_EQ(status.code, kStatsIoError);
  EXPECT_FALSE(status.message.empty());
  PlayerStatsBook back;
  ASSERT_TRUE(LoadStats(path, back).ok());
  EXPECT_EQ(back.records.size(), 1u);
}

TEST_F(StatsFileOnDisk, AFolderInTheFilesPlaceIsReported) {
  const fs::path folder = dir_ / kStatsFileName;
  fs::create_directories(folder);
  PlayerStatsBook book;
  const StatsStatus status = LoadStats(folder, book);
  EXPECT_EQ(status.code, kStatsIoError);
  EXPECT_NE(status.message.find("stats.dat"), std::string::npos) << status.message;
}

}  // namespace
}  // namespace vexor
