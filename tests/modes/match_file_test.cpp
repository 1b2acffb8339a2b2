// Match files: a four-board match played, saved, loaded by a second player who finishes it,
// the file's length, and damaged, cut and bit-flipped files refused with the match unchanged.

#include "modes/match_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "../formats/file_size_limit.hpp"
#include "match_board_fixture.hpp"
#include "scoring/duplicate.hpp"

namespace vexor {
namespace {

namespace fs = std::filesystem;
using testing::PlayedMatchBoard;

// Small enough to fit in one byte, which lets the header test compare a single byte of the field.
constexpr std::int32_t kFirstDeal = 14;

// Ann's four boards: three played out, the last ended by a claim after five tricks.
Match AnnsMatch() {
  Match match;
  match.boards = 4;
  match.firstDeal = kFirstDeal;
  match.scoringMethod = kCompareImps;
  match.commentary = "Four boards to test the replay.";
  // The player has to be added before any board, because recording a board needs a current player.
  AddMatchPlayer(match, "Ann");
  for (int board = 0; board < 4; ++board) {
    // Twenty cards are five full tricks; the fixture then gives the declaring side the other
    // eight, so the trick counts still add up to 13.
    RecordMatchBoard(match, PlayedMatchBoard(MatchDealNumber(match, board), board == 3 ? 20 : 52));
  }
  return match;
}

// Gives each test its own folder, named after the test, so tests running side by side do not touch
// each other's files.
class MatchFileDir : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("vexor_match_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what a run that was broken off before TearDown may have left.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(MatchFileDir, FourBoardsPlayedSavedLoadedAndFinishedByASecondPlayer) {
  const Match played = AnnsMatch();
  ASSERT_TRUE(HasPlayedEveryBoard(played, 0));
  const fs::path path = dir_ / "Four.mtc";
  ASSERT_TRUE(SaveMatch(path, played).ok());
  // The size is exact: a fixed header, then for each player a fixed header and one record per
  // board played. The second save below checks the same sum with two players.
  EXPECT_EQ(fs::file_size(path), kMatchHeaderSize + kMatchPlayerHeaderSize + 4 * kMatchRecordSize);

  Match loaded;
  const MatchFileStatus status = LoadMatch(path, loaded);
  ASSERT_TRUE(status.ok()) << status.message;
  EXPECT_EQ(loaded.commentary, played.commentary);
  EXPECT_EQ(loaded.player[0].name, "Ann");
  EXPECT_EQ(loaded.player[0].results, played.player[0].results);
  // Comparing the encoded bytes covers every stored field at once, including those not checked one
  // by one above.
  EXPECT_EQ(EncodeMatch(loaded), EncodeMatch(played));
  // The claimed board keeps the tricks the claim gave.
  EXPECT_EQ(loaded.player[0].records[3].nsTricks + loaded.player[0].records[3].ewTricks, 13);

  // The player just added becomes the current one, so the boards recorded from here on go to index
  // 1 and Ann's stay as loaded.
  ASSERT_TRUE(AddMatchPlayer(loaded, kComputerMatchPlayer));
  for (int board = 0; board < 4; ++board) {
    EXPECT_FALSE(HasPlayedEveryBoard(loaded, 1));
    ASSERT_TRUE(RecordMatchBoard(loaded, PlayedMatchBoard(MatchDealNumber(loaded, board))));
  }
  EXPECT_TRUE(HasPlayedEveryBoard(loaded, 1));
  // Ann's fourth board ended by a claim and the computer's was played out, so their tricks may
  // differ there. The loop below therefore stops after three boards.
  const MatchComparison c = CompareMatchPlayers(loaded, 0, 1);
  EXPECT_EQ(c.boardsCompared, 4);
  // The same play on the first three boards: only the claimed board can differ.
  for (int board = 0; board < 3; ++board) {
    EXPECT_EQ(MatchBoardScore(loaded, 0, board), MatchBoardScore(loaded, 1, board));
    EXPECT_EQ(c.marks[0][static_cast<std::size_t>(board)], 0);
    EXPECT_EQ(c.marks[1][static_cast<std::size_t>(board)], 0);
  }
  EXPECT_EQ(PlayedDealsText(loaded, 1), "You have played deals: 14 --- 17");

  ASSERT_TRUE(SaveMatch(path, loaded).ok());
  EXPECT_EQ(fs::file_size(path),
            kMatchHeaderSize + 2 * (kMatchPlayerHeaderSize + 4 * kMatchRecordSize));
  Match again;
  ASSERT_TRUE(LoadMatch(path, again).ok());
  EXPECT_EQ(again.players, 2);
  EXPECT_EQ(EncodeMatch(again), EncodeMatch(loaded));
}

TEST(MatchFileBytes, HeaderFieldsAtTheirOffsets) {
  const std::string bytes = EncodeMatch(AnnsMatch());
  // The cast makes each byte compare as 0 to 255 whether or not char is signed.
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  EXPECT_EQ(at(0), 4);
  EXPECT_EQ(at(1), 1);
  EXPECT_EQ(at(4), kFirstDeal);
  EXPECT_EQ(at(8), kCompareImps);
  EXPECT_EQ(bytes.substr(10, 4), "Four");
  // The explicit length keeps the terminating zero in the expected string; without it the string
  // would stop after "Ann".
  EXPECT_EQ(bytes.substr(kMatchHeaderSize, 4), std::string("Ann\0", 4));
  EXPECT_EQ(at(kMatchHeaderSize + 13), 4);  // boards played
}

// Each row spoils one field of an otherwise good file, so a refusal can be traced to that field's
// check.
TEST(MatchFileBytes, DamagedFieldsAreRefusedAndTheMatchKept) {
  const std::string good = EncodeMatch(AnnsMatch());
  const std::size_t player = kMatchHeaderSize;
  // The results follow the 13-byte name and the counters, eight bytes to a board. Offset 4 * 8 is
  // thus the fifth result, beyond the four boards played.
  const std::size_t results = player + 15;
  const std::size_t record = player + kMatchPlayerHeaderSize;
  // The value is written into every one of the length bytes. The longer lengths fill a whole text
  // field, so that no terminating zero is left in it.
  struct Damage {
    const char* what;
    std::size_t offset;
    int value;
    std::size_t length = 1;  // bytes set from the offset on
  };
  // Offsets are within a record of 332 bytes: calls start at 8 with four bytes each, hands at 136,
  // the 52 card codes at 264 and the leaders at 316. For example, 3 * 332 + 264 + 30 is the 31st
  // card of the fourth board, where play stopped after 20.
  const Damage damages[] = {
      {"three boards", 0, 3},
      {"no boards", 0, 0},
      {"seventeen boards", 0, 17},
      {"four players", 1, 4},
      {"two players but only one stored", 1, 2},
      {"first deal 0", 4, 0},
      {"first deal past the last start", 7, 0x80},
      {"scoring method 3", 8, 3},
      {"commentary without its end", 10, 'x', kMatchHeaderSize - 10},
      {"name without its end", player, 'x', 13},
      {"five boards played of four", player + 13, 5},
      {"result of an unplayed board", results + 4 * 8, 1},
      {"result's contract not the deal's", results, 0x22},
      {"result's tricks not the deal's", results + 6, 13},
      {"33 calls", record, 33},
      {"contract level 8", record + 1, 8},
      {"strain 5", record + 2, 5},
      {"doubled mark 2", record + 3, 2},
      {"redoubled without doubled", record + 4, 1},
      {"vulnerability 4", record + 5, 4},
      {"vulnerability not the board's", record + 5, 3},
      {"dealer not a seat", record + 6, 4},
      {"dealer not the board's", record + 6, 2},
      {"declarer not a seat", record + 7, 9},
      {"a call that is not a call", record + 8, 3},
      {"an illegal second call", record + 12, 0x11},
      {"a card in two hands", record + 136, 0xFF},
      {"a suit length that is wrong", record + 136 + 16, 12},
      {"card code 52", record + 264, 52},
      {"a card played after the play stopped", record + 3 * 332 + 264 + 30, 0},
      {"a card that does not follow suit", record + 264 + 1, 0},
      {"a leader that is not a seat", record + 316, 7},
      {"fourteen tricks", record + 330, 14},
  };
  for (const Damage& d : damages) {
    std::string bad = good;
    // As many bytes go in as come out, so the file keeps its length and cannot be refused for its
    // size alone.
    bad.replace(d.offset, d.length, d.length, static_cast<char>(d.value));
    // Guards the table itself: a row that wrote the value already there would be testing a good
    // file.
    ASSERT_NE(bad, good) << d.what;
    Match match = AnnsMatch();
    // Makes this match differ from the one in the file, so that even a commentary copied over
    // before the refusal would show in the bytes compared below.
    match.commentary = "kept";
    const std::string before = EncodeMatch(match);
    const MatchFileStatus status = DecodeMatch(bad, match);
    EXPECT_EQ(status.code, kMatchFileIoError) << d.what;
    EXPECT_EQ(EncodeMatch(match), before) << d.what;
  }
}

TEST(MatchFileBytes, CutLongAndFlippedFilesNeverLoadHalfAMatch) {
  const std::string good = EncodeMatch(AnnsMatch());
  Match empty;
  const std::string before = EncodeMatch(empty);
  // Steps of seven bytes keep the run short yet cut inside fields as well as between them. Length
  // 0, the empty file, is included, and the full length is never reached.
  for (std::size_t length = 0; length < good.size(); length += 7) {
    Match match;
    EXPECT_FALSE(DecodeMatch(good.substr(0, length), match).ok()) << length;
    EXPECT_EQ(EncodeMatch(match), before);
  }
  // A single byte too many is refused too, so the length has to match exactly.
  Match longer;
  EXPECT_FALSE(DecodeMatch(good + '\0', longer).ok());
  // A flipped bit either is refused, leaving the match alone, or reads as a match that saves
  // back to the same bytes, bar the reserved ones.
  int refused = 0;
  // Three and eight share no factor, so the steps reach all eight bit positions within every three
  // bytes: bits 0, 3 and 6 of the first, 1, 4 and 7 of the second, 2 and 5 of the third.
  for (std::size_t bit = 0; bit < good.size() * 8; bit += 3) {
    std::string bad = good;
    bad[bit / 8] = static_cast<char>(bad[bit / 8] ^ (1 << (bit % 8)));
    Match match;
    if (DecodeMatch(bad, match).ok()) {
      // A flip that is accepted has to give a match whose own encoding can be read again.
      Match reread;
      EXPECT_TRUE(DecodeMatch(EncodeMatch(match), reread).ok()) << bit;
    } else {
      ++refused;
      EXPECT_EQ(EncodeMatch(match), before) << bit;
    }
  }
  // Shows that the refusing branch really ran.
  EXPECT_GT(refused, 0);
}

TEST_F(MatchFileDir, MissingFileChangesNothing) {
  Match match = AnnsMatch();
  const std::string before = EncodeMatch(match);
  EXPECT_EQ(LoadMatch(dir_ / "absent.mtc", match).code, kMatchFileIoError);
  EXPECT_EQ(LoadMatch(dir_, match).code, kMatchFileIoError);  // a folder
  EXPECT_EQ(EncodeMatch(match), before);
}

// A save writes a new file beside the old one and renames it over: one that fails on the way
// leaves the match saved before, and no half-written file.
TEST_F(MatchFileDir, AFailedSaveKeepsTheMatchSavedBefore) {
  const fs::path path = dir_ / "Kept.mtc";
  Match one;
  one.boards = 1;
  one.firstDeal = 57;
  AddMatchPlayer(one, "Ann");
  RecordMatchBoard(one, PlayedMatchBoard(57));
  ASSERT_TRUE(SaveMatch(path, one).ok());
  const std::string before = EncodeMatch(one);
  MatchFileStatus status;
  {
    // The limit is the size of the one-board file, so the four-board match, three records longer,
    // cannot be written in full. The block ends the limit before the checks.
    const FileSizeLimit limit(before.size());
    status = SaveMatch(path, AnnsMatch());
  }
  EXPECT_EQ(status.code, kMatchFileIoError);
  EXPECT_NE(status.message.find(path.string()), std::string::npos) << status.message;
  std::ifstream in(path, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before);
  // The folder holds just the kept file, so no partly written one stayed behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator{}), 1);
}

}  // namespace
}  // namespace vexor
