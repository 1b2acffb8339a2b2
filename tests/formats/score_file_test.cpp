// The rubber and duplicate score files: fields at their offsets, sheets read back as they
// were written (a finished rubber included), and damaged, cut or missing files refused with
// the score in memory left as it was.

#include "formats/score_file.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "../scoring/scoring_fixture.hpp"
#include "file_size_limit.hpp"

namespace vexor {
namespace {

namespace fs = std::filesystem;
using testing::Making;
using testing::Played;

// Two part-scores, a doubled and a redoubled contract, undertricks and overtricks enough to
// push above-the-line entries into the overflow: North-South have a game, East-West are on
// the second game's part-score.
RubberSheet RubberInProgress() {
  RubberSheet sheet;
  // 2H with an overtrick: 60 below the line for North-South, and the overtrick above it.
  ScoreRubberDeal(sheet, Making(2, kHearts, kSouth, 1));
  ScoreRubberDeal(sheet, Played(3, kSpades, kEast, 7, 1));
  // Redoubled, 1NT counts 40 x 4 = 160 below the line. With the 60 from the first deal that makes
  // North-South's game, so the sheet moves on to its second game.
  ScoreRubberDeal(sheet, Making(1, kNotrump, kNorth, 2, 2));
  ScoreRubberDeal(sheet, Played(4, kDiamonds, kWest, 8));
  // Scored after the game was won, these 40 points land in the second game's entries.
  ScoreRubberDeal(sheet, Making(2, kClubs, kEast, 1));
  return sheet;
}

// Gives a rubber won by North-South two games to none or two to one. It is complete but not yet
// booked, since no FinishRubberIfComplete has run on it.
RubberSheet FinishedRubber(bool twoGamesToOne) {
  RubberSheet sheet;
  ScoreRubberDeal(sheet, Making(4, kSpades, kNorth));
  if (twoGamesToOne) ScoreRubberDeal(sheet, Making(3, kNotrump, kEast));
  ScoreRubberDeal(sheet, Making(5, kClubs, kSouth));
  return sheet;
}

// Binary mode keeps every byte as it is on disk. A file that cannot be opened reads as an empty
// string.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
// Opening for writing empties an existing file first, and the unnamed stream is closed at the end
// of the statement, so the bytes are in the file when this returns.
void WriteAll(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Gives each test a folder of its own, named after the process and the test, so that test programs
// running side by side do not meet in the same files. Tests may count the files in it, as nothing
// else writes there.
class ScoreFileDir : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("vexor_score_" + std::to_string(::getpid()) + "_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that was broken off may have left a folder under the same process number.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST(RubberScoreBytes, FieldsLieAtTheirOffsetsLittleEndian) {
  RubberSheet sheet = RubberInProgress();
  // Numbers whose bytes all differ show the byte order: 0x0102 must be stored as 02 01. With equal
  // bytes a swapped order would go unseen.
  sheet.rubbersCompleted = 0x0102;
  sheet.sides[1].cumulativeTotal = 0x01020304;
  const std::string bytes = EncodeRubberScore(sheet);
  ASSERT_EQ(bytes.size(), kRubberScoreFileSize);
  // The step through unsigned char keeps bytes from 0x80 up positive where plain char is signed.
  const auto at = [&](std::size_t i) {
    return static_cast<int>(static_cast<unsigned char>(bytes[i]));
  };
  struct Field {
    const char* what;
    std::size_t offset;
    int expected;
  };
  // A side's block takes 288 bytes, North-South's from 4 and East-West's from 292. Its entries
  // start 4 bytes in, 16 bytes each and five to a game, so the second game's first entry for
  // East-West is at 292 + 4 + 5 x 16 = 376. A contract is stored as level x 16 + strain. The first
  // entry's age is 4 because four more deals were scored after it.
  const Field fields[] = {
      {"rubbers, low byte", 0, 0x02},
      {"rubbers, high byte", 1, 0x01},
      {"game index", 2, 1},
      {"last declarer East", 3, kEast},
      {"North-South has game", 4, 1},
      {"North-South below the line", 6, 0},
      {"first entry's points 2H", 8, 60},
      {"first entry's contract", 12, 2 * 16 + kHearts},
      {"first entry not doubled", 16, 0},
      {"first entry's age", 20, 4},
      {"second entry 1NT redoubled: points", 24, 160},
      {"second entry doubled mark", 32, 1},
      {"second entry redoubled mark", 33, 1},
      {"East-West has no game", 292, 0},
      {"East-West below the line", 294, 40},
      {"East-West second game's entry", 296 + 5 * 16, 40},
      {"East-West second game's contract", 296 + 5 * 16 + 4, 2 * 16 + kClubs},
      {"East-West cumulative, lowest byte", 292 + 284, 0x04},
      {"East-West cumulative, highest byte", 292 + 287, 0x01},
  };
  for (const Field& f : fields) EXPECT_EQ(at(f.offset), f.expected) << f.what;
}

TEST(RubberScoreBytes, SheetsReadBackAsWritten) {
  const RubberSheet sheets[] = {RubberSheet{}, RubberInProgress(), FinishedRubber(false),
                                FinishedRubber(true)};
  for (const RubberSheet& sheet : sheets) {
    RubberSheet read;
    ASSERT_TRUE(DecodeRubberScore(EncodeRubberScore(sheet), read).ok());
    EXPECT_EQ(read, sheet);
  }
}

// The complete mark is not written, yet a finished rubber reads as finished, so the next deal
// books it exactly as it would have without the file.
TEST(RubberScoreBytes, FinishedRubberIsBookedAfterReading) {
  for (bool twoGamesToOne : {false, true}) {
    RubberSheet original = FinishedRubber(twoGamesToOne);
    ASSERT_TRUE(original.rubberComplete);
    RubberSheet read;
    ASSERT_TRUE(DecodeRubberScore(EncodeRubberScore(original), read).ok());
    EXPECT_TRUE(read.rubberComplete);
    // The winners still have their games on the sheet, but a complete rubber already gives the
    // next deal no vulnerability.
    EXPECT_EQ(RubberVulnerability(read), kVulNone);
    // Both sheets are booked the same way and compared afterwards, so whatever the file does not
    // hold must make no difference to the booking.
    FinishRubberIfComplete(original);
    FinishRubberIfComplete(read);
    EXPECT_EQ(read, original);
    EXPECT_EQ(read.rubbersCompleted, 1);
  }
}

TEST(RubberScoreBytes, DamagedFieldsAreRefusedAndTheSheetKept) {
  const std::string good = EncodeRubberScore(RubberInProgress());
  struct Damage {
    const char* what;
    std::size_t offset;
    int value;
  };
  // Each row changes one byte of a good file. 0x80 in the highest byte of a number sets its sign
  // bit. Clearing North-South's game mark leaves game index 1 with no game won, and 100 below the
  // line would already have been a game. The contract at offset 13 becomes larger than 255, and
  // the offset 4 + 4 + 4 x 16 + 4 is the contract of the first game's fifth entry, which has no
  // points.
  const Damage damages[] = {
      {"negative number of rubbers", 1, 0x80},
      {"game index past the third game", 2, 3},
      {"last declarer not a seat", 3, 4},
      {"game mark neither 0 nor 1", 4, 2},
      {"game marks no longer fit the index", 4, 0},
      {"below the line past a game", 294, 100},
      {"negative points below the line", 295, 0x80},
      {"contract of level 8", 12, 8 * 16 + kHearts},
      {"contract of strain 5", 12, 2 * 16 + 5},
      {"contract code beyond a byte", 13, 1},
      {"doubled mark 2", 16, 2},
      {"redoubled without doubled", 17, 1},
      {"contract in an empty slot", 4 + 4 + 4 * 16 + 4, 0x11},
      {"above-the-line kind 7", 4 + 244 + 2, 7},
      {"above-the-line kind negative", 4 + 244 + 3, 0x80},
      {"kind in an empty above-the-line slot", 292 + 244 + 3 * 8 + 2, 1},
      {"negative count", 4 + 244 + 7, 0x80},
      {"negative rubber total", 4 + 283, 0x80},
  };
  for (const Damage& d : damages) {
    std::string bad = good;
    bad[d.offset] = static_cast<char>(d.value);
    // The sheet starts out different from the one in the file, so a decoder that filled in some
    // fields before refusing would be caught.
    RubberSheet sheet = FinishedRubber(true);
    const RubberSheet before = sheet;
    const ScoreFileStatus status = DecodeRubberScore(bad, sheet);
    EXPECT_EQ(status.code, kScoreFileIoError) << d.what;
    EXPECT_FALSE(status.message.empty()) << d.what;
    EXPECT_EQ(sheet, before) << d.what;
  }
}

// Not every flipped bit can be told from a real score, but none may leave a sheet the program
// cannot use, and a refused one leaves the sheet alone.
TEST(RubberScoreBytes, EveryFlippedBitIsRefusedOrReadsAsAUsableSheet) {
  const std::string good = EncodeRubberScore(RubberInProgress());
  int refused = 0;
  for (std::size_t i = 0; i < good.size() * 8; ++i) {
    std::string bad = good;
    // Bit i is bit i % 8 of byte i / 8: for i = 10 that is bit 2 of byte 1.
    bad[i / 8] = static_cast<char>(bad[i / 8] ^ (1 << (i % 8)));
    RubberSheet sheet = FinishedRubber(false);
    const RubberSheet before = sheet;
    if (DecodeRubberScore(bad, sheet).ok()) {
      EXPECT_TRUE(IsValidRubberSheet(sheet)) << "bit " << i;
    } else {
      ++refused;
      EXPECT_EQ(sheet, before) << "bit " << i;
    }
  }
  // Guards against a decoder that takes everything, which would pass the loop as long as the
  // sheets stayed usable.
  EXPECT_GT(refused, 0);
}

TEST(RubberScoreBytes, EveryShorterOrLongerFileIsRefused) {
  const std::string good = EncodeRubberScore(RubberInProgress());
  for (std::size_t length = 0; length <= good.size() + 1; ++length) {
    if (length == good.size()) continue;
    std::string bytes = good.substr(0, length);
    // substr never gives more than the whole text, so this changes only the last round, where it
    // adds one zero byte to make the file too long.
    bytes.resize(length, '\0');
    RubberSheet sheet = FinishedRubber(true);
    const RubberSheet before = sheet;
    EXPECT_FALSE(DecodeRubberScore(bytes, sheet).ok()) << length;
    EXPECT_EQ(sheet, before) << length;
  }
}

TEST(DuplicateScoreBytes, ThreeSignedNumbersAndTheBoardsResultsKept) {
  DuplicateBoard board;
  board.boardsCompleted = 0x0203;
  board.tables[0].impTotal = 300;
  board.tables[1].impTotal = 7;
  const std::string bytes = EncodeDuplicateScore(board);
  // 0x0203 is stored as 03 02, 300 is 0x012C and so 2C 01, and 7 is 07 00. The length has to be
  // given because the text contains a zero byte, where a plain string would end.
  EXPECT_EQ(bytes, std::string("\x03\x02\x2C\x01\x07\x00", 6));

  // This board holds table results that the six bytes say nothing about; reading may replace only
  // the count and the two IMP totals.
  DuplicateBoard other;
  other.tables[0].northSouthScore = 420;
  other.tables[1].contractCode = 4 * 16 + kSpades;
  ASSERT_TRUE(DecodeDuplicateScore(bytes, other).ok());
  EXPECT_EQ(other.boardsCompleted, 0x0203);
  EXPECT_EQ(other.tables[0].impTotal, 300);
  EXPECT_EQ(other.tables[1].impTotal, 7);
  EXPECT_EQ(other.tables[0].northSouthScore, 420);
  EXPECT_EQ(other.tables[1].contractCode, 4 * 16 + kSpades);
}

TEST(DuplicateScoreBytes, NegativeCutAndLongFilesAreRefused) {
  // The first three have the sign bit set in one of the three numbers (FF FF is -1). The rest are
  // one byte short, empty and one byte too long.
  const std::string cases[] = {std::string("\x00\x80\x00\x00\x00\x00", 6),
                               std::string("\x01\x00\xFF\xFF\x00\x00", 6),
                               std::string("\x01\x00\x00\x00\x00\x80", 6),
                               std::string("\x01\x00\x02\x00\x03", 5),
                               std::string(),
                               std::string("\x01\x00\x02\x00\x03\x00\x00", 7)};
  for (const std::string& bytes : cases) {
    DuplicateBoard board;
    board.boardsCompleted = 5;
    board.tables[1].impTotal = 12;
    const DuplicateBoard before = board;
    EXPECT_FALSE(DecodeDuplicateScore(bytes, board).ok()) << bytes.size();
    EXPECT_EQ(board, before);
  }
}

TEST_F(ScoreFileDir, SavedFilesHaveTheirSizesAndNoTrailOfALongerFile) {
  const fs::path rubber = dir_ / "RubberScore.rbr";
  const fs::path duplicate = dir_ / "DuplicateScore.dup";
  // The old files are longer than the new ones. A save that only wrote over the beginning would
  // keep their tails, and the sizes below would be wrong.
  WriteAll(rubber, std::string(1000, 'x'));
  WriteAll(duplicate, std::string(50, 'x'));
  ASSERT_TRUE(SaveRubberScore(rubber, RubberInProgress()).ok());
  DuplicateBoard board;
  board.boardsCompleted = 3;
  ASSERT_TRUE(SaveDuplicateScore(duplicate, board).ok());
  EXPECT_EQ(fs::file_size(rubber), kRubberScoreFileSize);
  EXPECT_EQ(fs::file_size(duplicate), kDuplicateScoreFileSize);
  EXPECT_EQ(ReadAll(rubber), EncodeRubberScore(RubberInProgress()));
  EXPECT_EQ(ReadAll(duplicate), EncodeDuplicateScore(board));
}

// Saves write a new file and rename it over the old one: a save that fails on the way (here the
// file-size limit stops the write) leaves the score saved before.
TEST_F(ScoreFileDir, AFailedSaveKeepsTheScoreSavedBefore) {
  const fs::path rubber = dir_ / "RubberScore.rbr";
  const fs::path duplicate = dir_ / "DuplicateScore.dup";
  WriteAll(rubber, "old rubber");
  WriteAll(duplicate, "old");
  DuplicateBoard board;
  board.boardsCompleted = 3;
  {
    // Two bytes are fewer than either score needs, so both writes must fail. The inner block ends
    // the limit before the checks, so it cannot stop later writes by the test program.
    const FileSizeLimit limit(2);
    EXPECT_EQ(SaveRubberScore(rubber, RubberInProgress()).code, kScoreFileIoError);
    EXPECT_EQ(SaveDuplicateScore(duplicate, board).code, kScoreFileIoError);
  }
  EXPECT_EQ(ReadAll(rubber), "old rubber");
  EXPECT_EQ(ReadAll(duplicate), "old");
  // Only the two old files may be in the folder: a failed save must not leave its half-written new
  // file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator{}), 2);
}

TEST_F(ScoreFileDir, LoadingReplacesACompleteRubberWithTheFile) {
  const fs::path path = dir_ / "RubberScore.rbr";
  ASSERT_TRUE(SaveRubberScore(path, RubberInProgress()).ok());
  // A complete rubber is on the sheet before loading, so a complete mark left over from it would
  // be noticed.
  RubberSheet sheet = FinishedRubber(true);
  ASSERT_TRUE(LoadRubberScore(path, sheet).ok());
  EXPECT_EQ(sheet, RubberInProgress());
  EXPECT_FALSE(sheet.rubberComplete);
}

TEST_F(ScoreFileDir, MissingCutAndFlippedFilesChangeNothing) {
  const fs::path path = dir_ / "RubberScore.rbr";
  const std::string good = EncodeRubberScore(RubberInProgress());
  std::string flipped = good;
  // Byte 2 is the game index. Flipping this bit turns 1 into 5, which is past the third game.
  flipped[2] = static_cast<char>(flipped[2] ^ 0x04);
  const std::string contents[] = {good.substr(0, good.size() - 1), flipped, std::string()};
  RubberSheet sheet = FinishedRubber(true);
  const RubberSheet before = sheet;
  EXPECT_EQ(LoadRubberScore(dir_ / "absent.rbr", sheet).code, kScoreFileIoError);
  EXPECT_EQ(sheet, before);
  for (const std::string& bytes : contents) {
    WriteAll(path, bytes);
    const ScoreFileStatus status = LoadRubberScore(path, sheet);
    EXPECT_EQ(status.code, kScoreFileIoError);
    // The message has to name the file, so that the user can tell which one was refused.
    EXPECT_NE(status.message.find(path.string()), std::string::npos) << status.message;
    EXPECT_EQ(sheet, before);
  }
  DuplicateBoard board;
  board.boardsCompleted = 2;
  const DuplicateBoard boardBefore = board;
  WriteAll(path, "\x01\x00\x02");
  EXPECT_FALSE(LoadDuplicateScore(path, board).ok());
  EXPECT_FALSE(LoadDuplicateScore(dir_ / "absent.dup", board).ok());
  EXPECT_EQ(board, boardBefore);
}

TEST_F(ScoreFileDir, AFolderIsRefusedAndChangesNothing) {
  // On Linux a folder can be opened for reading and fails only when it is read, so this takes
  // another path than a missing file.
  const fs::path folder = dir_ / "folder.rbr";
  fs::create_directories(folder);
  RubberSheet sheet = FinishedRubber(true);
  const RubberSheet before = sheet;
  EXPECT_EQ(LoadRubberScore(folder, sheet).code, kScoreFileIoError);
  EXPECT_EQ(sheet, before);
  DuplicateBoard board;
  board.boardsCompleted = 2;
  const DuplicateBoard boardBefore = board;
  EXPECT_EQ(LoadDuplicateScore(folder, board).code, kScoreFileIoError);
  EXPECT_EQ(board, boardBefore);
}

}  // namespace
}  // namespace vexor
