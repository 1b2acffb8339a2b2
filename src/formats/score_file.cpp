/*
 * Turns the running score of a rubber or duplicate game into a byte string of fixed length and
 * back, and moves that string to and from disk. Encoding fills a zeroed buffer at the offsets
 * named below, and decoding reads the same offsets, so both directions must change together. A
 * save encodes and then writes; a load reads, checks the length and then decodes. Rubber decoding
 * tests single fields first, then whether they agree with each other, working on a local sheet
 * that reaches the caller only after the last test. Failures travel up as a status with a message,
 * not as exceptions thrown here.
 */
#include "formats/score_file.hpp"

#include <fstream>
#include <iterator>
#include <numeric>

#include "formats/whole_file.hpp"

namespace vexor {

namespace {

// The rubber file: a header, then the North-South side and the East-West side.
constexpr std::size_t kRubbersAt = 0;
constexpr std::size_t kGameIndexAt = 2;
constexpr std::size_t kDeclarerAt = 3;
// The header takes 2 + 1 + 1 bytes, so the sides start at 4 and 4 + 288 = 292, and the second ends
// at 580, the size of the whole file.
constexpr std::size_t kFirstSideAt = 4;
constexpr std::size_t kSideSize = 288;

// Inside a side.
constexpr std::size_t kHasGameAt = 0;
constexpr std::size_t kBelowLineAt = 2;
constexpr std::size_t kBelowEntriesAt = 4;
constexpr std::size_t kBelowEntrySize = 16;
// The entries below the line fill 4 to 244, which is 240 bytes or 15 slots of 16. Those above fill
// 244 to 276, room for 4 slots of 8. A change in the number of slots would move every offset after
// them and break saved files.
constexpr std::size_t kAboveEntriesAt = 244;
constexpr std::size_t kAboveEntrySize = 8;
constexpr std::size_t kOverflowAt = 276;
constexpr std::size_t kRubberTotalAt = 280;
constexpr std::size_t kCumulativeAt = 284;

// Inside a below-the-line entry; the bytes between are reserved.
constexpr std::size_t kEntryPointsAt = 0;
constexpr std::size_t kEntryContractAt = 4;
constexpr std::size_t kEntryDoubledAt = 8;
constexpr std::size_t kEntryRedoubledAt = 9;
constexpr std::size_t kEntryAgeAt = 12;

// Inside an above-the-line entry.
constexpr std::size_t kAbovePointsAt = 0;
constexpr std::size_t kAboveKindAt = 2;
constexpr std::size_t kAboveAgeAt = 4;
constexpr std::size_t kAboveCountAt = 6;

// The duplicate file.
constexpr std::size_t kBoardsAt = 0;
constexpr std::size_t kTableOneImpsAt = 2;
constexpr std::size_t kTableTwoImpsAt = 4;

// A side that reaches this below the line has won the game and starts the next one at 0.
constexpr int kGamePoints = 100;
// Games are counted from 0, so the third game has index 2.
constexpr int kLastGame = kRubberGames - 1;
constexpr int kStrainCodeMask = 15;
constexpr int kLevelCodeShift = 4;
constexpr int kHighestLevel = 7;

// The cast to unsigned matters where char is signed: a byte of 0xFF must read as 255, not -1, or
// the shifts and ORs built on it would smear its sign over the other bits.
std::uint8_t Byte(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint8_t>(bytes[at]);
}
// Joins the low byte and the high byte, then reads the 16 bits as signed: 2C 01 gives 300, FF FF
// gives -1. The decoders' tests for negative values depend on that sign. The caller makes sure
// that both bytes exist.
int Short(std::string_view bytes, std::size_t at) {
  return static_cast<std::int16_t>(
      static_cast<std::uint16_t>(Byte(bytes, at) | (Byte(bytes, at + 1) << 8)));
}
std::int32_t Long(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  // Each byte is widened to unsigned before the shift, so a top byte of 128 or more does not
  // overflow a signed int.
  for (std::size_t i = 0; i < 4; ++i)
    value |= static_cast<std::uint32_t>(Byte(bytes, at + i)) << (8 * i);
  return static_cast<std::int32_t>(value);
}
void PutByte(std::string& bytes, std::size_t at, int value) {
  bytes[at] = static_cast<char>(static_cast<std::uint8_t>(value & 0xFF));
}
// Keeps the low 16 bits only, so a value comes back unchanged through Short when it lies between
// -32768 and 32767.
void PutShort(std::string& bytes, std::size_t at, int value) {
  PutByte(bytes, at, value);
  PutByte(bytes, at + 1, value >> 8);
}
void PutLong(std::string& bytes, std::size_t at, std::int32_t value) {
  // Shifting the unsigned form brings in zeros from the left whatever the sign; PutByte then masks
  // each piece to 8 bits.
  const auto bits = static_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < 4; ++i) PutByte(bytes, at + i, static_cast<int>(bits >> (8 * i)));
}

// A mark is written as 0 or 1; anything else is damage.
bool ReadMark(std::string_view bytes, std::size_t at, bool& mark) {
  const std::uint8_t value = Byte(bytes, at);
  // A byte of 2 leaves the mark false and returns false, so a caller must test the result and not
  // the mark alone.
  mark = value == 1;
  return value <= 1;
}

// The level sits above the low four bits and the strain within them: code 52 is 3 × 16 + 4, level
// 3 and strain 4. A code of 128 would be level 8 and is refused, as is any code below 16, whose
// level is 0.
bool IsContractCode(int code) {
  const int level = code >> kLevelCodeShift;
  const int strain = code & kStrainCodeMask;
  return level >= 1 && level <= kHighestLevel && strain <= kNotrump;
}

// Slots run game by game, with all entries of one game side by side. For the side at 292, game 0
// and entry 2 give 292 + 4 + 2 × 16 = 328.
std::size_t BelowEntryAt(std::size_t sideAt, std::size_t game, std::size_t entry) {
  return sideAt + kBelowEntriesAt + (game * kRubberGameEntries + entry) * kBelowEntrySize;
}

// Writes every slot, empty ones too, so each entry keeps its place. The reserved bytes are not
// touched and stay as the buffer was made, zero.
void EncodeSide(std::string& bytes, std::size_t at, const RubberSide& side) {
  PutByte(bytes, at + kHasGameAt, side.hasGame ? 1 : 0);
  PutShort(bytes, at + kBelowLineAt, side.belowLine);
  for (std::size_t g = 0; g < side.games.size(); ++g) {
    for (std::size_t i = 0; i < side.games[g].size(); ++i) {
      const BelowLineEntry& entry = side.games[g][i];
      const std::size_t e = BelowEntryAt(at, g, i);
      PutShort(bytes, e + kEntryPointsAt, entry.points);
      PutLong(bytes, e + kEntryContractAt, entry.contractCode);
      PutByte(bytes, e + kEntryDoubledAt, entry.doubled ? 1 : 0);
      PutByte(bytes, e + kEntryRedoubledAt, entry.redoubled ? 1 : 0);
      PutShort(bytes, e + kEntryAgeAt, entry.age);
    }
  }
  for (std::size_t i = 0; i < side.above.size(); ++i) {
    const AboveLineEntry& entry = side.above[i];
    const std::size_t e = at + kAboveEntriesAt + i * kAboveEntrySize;
    PutShort(bytes, e + kAbovePointsAt, entry.points);
    PutShort(bytes, e + kAboveKindAt, entry.kind);
    PutShort(bytes, e + kAboveAgeAt, entry.age);
    PutShort(bytes, e + kAboveCountAt, entry.count);
  }
  PutLong(bytes, at + kOverflowAt, side.overflow);
  PutLong(bytes, at + kRubberTotalAt, side.rubberTotal);
  PutLong(bytes, at + kCumulativeAt, side.cumulativeTotal);
}

// An empty slot is all zero; a filled one names a contract and has positive points.
bool DecodeBelowEntry(std::string_view bytes, std::size_t at, BelowLineEntry& entry,
                      std::string& problem) {
  entry.points = Short(bytes, at + kEntryPointsAt);
  entry.contractCode = static_cast<int>(Long(bytes, at + kEntryContractAt));
  entry.age = Short(bytes, at + kEntryAgeAt);
  // A redouble stands only on top of a double, so the redoubled mark without the doubled one is
  // refused.
  if (!ReadMark(bytes, at + kEntryDoubledAt, entry.doubled) ||
      !ReadMark(bytes, at + kEntryRedoubledAt, entry.redoubled) ||
      (entry.redoubled && !entry.doubled)) {
    problem = "a contract below the line has a damaged doubling mark";
    return false;
  }
  // Points decide which rule applies. With 0 points the rest must also equal a default entry, so a
  // slot with 0 points but a leftover contract or age is damage, not an empty slot.
  const bool empty = entry.points == 0;
  const bool valid = empty
                         ? entry == BelowLineEntry{}
                         : entry.points > 0 && IsContractCode(entry.contractCode) && entry.age >= 0;
  if (!valid) problem = "an entry below the line is damaged";
  return valid;
}

bool DecodeAboveEntry(std::string_view bytes, std::size_t at, AboveLineEntry& entry,
                      std::string& problem) {
  entry.points = Short(bytes, at + kAbovePointsAt);
  entry.kind = Short(bytes, at + kAboveKindAt);
  entry.age = Short(bytes, at + kAboveAgeAt);
  entry.count = Short(bytes, at + kAboveCountAt);
  // The kind is tested before anything else, so that an unknown one gets its own message even in a
  // slot without points.
  if (entry.kind < 0 || entry.kind >= kAboveLineKindCount) {
    problem = "an entry above the line is of an unknown kind";
    return false;
  }
  const bool empty = entry.points == 0;
  const bool valid =
      empty ? entry == AboveLineEntry{}
            : entry.points > 0 && entry.kind != kAboveEmpty && entry.age >= 0 && entry.count >= 0;
  if (!valid) problem = "an entry above the line is damaged";
  return valid;
}

// Stops at the first fault and leaves the side partly filled, so the caller must drop it on false.
// The problem text names the fault but not the side, which the caller adds.
bool DecodeSide(std::string_view bytes, std::size_t at, RubberSide& side, std::string& problem) {
  if (!ReadMark(bytes, at + kHasGameAt, side.hasGame)) {
    problem = "a side's game mark is damaged";
    return false;
  }
  side.belowLine = Short(bytes, at + kBelowLineAt);
  // A side at 100 has won the game and restarts at 0, so a stored value runs from 0 to 99.
  if (side.belowLine < 0 || side.belowLine >= kGamePoints) {
    problem = "a side's points below the line are out of range";
    return false;
  }
  for (std::size_t g = 0; g < side.games.size(); ++g) {
    for (std::size_t i = 0; i < side.games[g].size(); ++i) {
      if (!DecodeBelowEntry(bytes, BelowEntryAt(at, g, i), side.games[g][i], problem)) return false;
    }
  }
  for (std::size_t i = 0; i < side.above.size(); ++i) {
    if (!DecodeAboveEntry(bytes, at + kAboveEntriesAt + i * kAboveEntrySize, side.above[i],
                          problem)) {
      return false;
    }
  }
  side.overflow = Long(bytes, at + kOverflowAt);
  side.rubberTotal = Long(bytes, at + kRubberTotalAt);
  side.cumulativeTotal = Long(bytes, at + kCumulativeAt);
  if (side.overflow < 0 || side.rubberTotal < 0 || side.cumulativeTotal < 0) {
    problem = "a side's totals are negative";
    return false;
  }
  return true;
}

// Counts the sides that have won a game, not the games: a 2-0 rubber gives 1, a 1-1 rubber gives
// 2.
int GamesWon(const RubberSheet& sheet) {
  return (sheet.sides[0].hasGame ? 1 : 0) + (sheet.sides[1].hasGame ? 1 : 0);
}

// Adds up all slots of one game; empty ones add 0. Entries of 40 and 60 make 100, which is a game.
int PointsInGame(const RubberSide& side, int game) {
  const auto& entries = side.games[static_cast<std::size_t>(game)];
  return std::accumulate(entries.begin(), entries.end(), 0,
                         [](int sum, const BelowLineEntry& e) { return sum + e.points; });
}

// The sheet keeps its game index on the third game once the rubber is over, so a finished
// rubber shows there as a side with two games: a 2-0 rubber leaves one game mark only, a 2-1
// rubber a third game already worth a game to someone.
bool IsFinishedRubber(const RubberSheet& sheet) {
  if (sheet.gameIndex != kLastGame) return false;
  // At index 2, one mark means that the same side won both games, so the rubber is over at 2-0.
  // With two marks the third game decides: 60 points leave it open, 100 finish it.
  return GamesWon(sheet) == 1 || PointsInGame(sheet.sides[0], kLastGame) >= kGamePoints ||
         PointsInGame(sheet.sides[1], kLastGame) >= kGamePoints;
}

// Each game won moves the index on by one, so the marks and the index agree: none in the
// first game, one in the second, one or two in the third.
bool GameMarksFitIndex(const RubberSheet& sheet) {
  const int won = GamesWon(sheet);
  // The third game accepts one mark as well as two because a 2-0 rubber also rests at this index.
  // Elsewhere the match is exact: two marks at index 1 are refused, since 1-1 belongs to index 2.
  if (sheet.gameIndex == kLastGame) return won >= 1;
  return won == sheet.gameIndex;
}

// Refused contents and failed file operations share one code, so only the message tells them
// apart.
ScoreFileStatus Failed(std::string message) {
  return ScoreFileStatus{kScoreFileIoError, std::move(message)};
}

// The whole file, or a message. A file of the wrong length is refused before it is read.
ScoreFileStatus ReadWhole(const std::filesystem::path& path, std::size_t size, std::string& bytes) {
  FileRead file = ReadFileWhole(path, size + 1);  // one byte over shows a file too long
  if (!file.ok()) return Failed("Cannot open " + path.string() + ": " + file.why + ".");
  bytes = std::move(file.bytes);
  // By now the caller's string already holds what was read, even if the length is wrong, so it may
  // be used only after an ok status.
  if (bytes.size() != size) {
    return Failed(path.string() + " is not a score file: it should be " + std::to_string(size) +
                  " bytes long.");
  }
  return {};
}

ScoreFileStatus WriteWhole(const std::filesystem::path& path, const std::string& bytes) {
  std::string error;
  if (!WriteFileWhole(path, bytes, error)) return Failed(error);
  return {};
}

// Puts the path before a failure message and passes a success through unchanged. The decoders know
// nothing of paths, so their messages get one here.
ScoreFileStatus Named(const std::filesystem::path& path, ScoreFileStatus status) {
  if (!status.ok()) status.message = path.string() + ": " + status.message;
  return status;
}

}  // namespace

// The rubberComplete flag has no place in the file; decoding works it out again from the game
// index, the marks and the third game's points.
std::string EncodeRubberScore(const RubberSheet& sheet) {
  std::string bytes(kRubberScoreFileSize, '\0');
  PutShort(bytes, kRubbersAt, sheet.rubbersCompleted);
  PutByte(bytes, kGameIndexAt, sheet.gameIndex);
  PutByte(bytes, kDeclarerAt, sheet.lastDeclarer);
  for (std::size_t s = 0; s < sheet.sides.size(); ++s) {
    EncodeSide(bytes, kFirstSideAt + s * kSideSize, sheet.sides[s]);
  }
  return bytes;
}

ScoreFileStatus DecodeRubberScore(std::string_view bytes, RubberSheet& sheet) {
  // Every offset read below lies within this length, so the test must come before the first read.
  if (bytes.size() != kRubberScoreFileSize) {
    return Failed("a rubber score file is " + std::to_string(kRubberScoreFileSize) +
                  " bytes long, not " + std::to_string(bytes.size()));
  }
  RubberSheet read;
  read.rubbersCompleted = Short(bytes, kRubbersAt);
  read.gameIndex = Byte(bytes, kGameIndexAt);
  read.lastDeclarer = Byte(bytes, kDeclarerAt);
  if (read.rubbersCompleted < 0) return Failed("the number of rubbers is negative");
  if (read.gameIndex > kLastGame) return Failed("the game of the rubber is out of range");
  if (!IsSeat(read.lastDeclarer)) return Failed("the last declarer is not a seat");
  for (std::size_t s = 0; s < read.sides.size(); ++s) {
    std::string problem;
    if (!DecodeSide(bytes, kFirstSideAt + s * kSideSize, read.sides[s], problem)) {
      return Failed((s == 0 ? "North-South: " : "East-West: ") + problem);
    }
  }
  // This must precede IsFinishedRubber, which takes a single mark at index 2 as a 2-0 rubber and
  // relies on at least one mark being there.
  if (!GameMarksFitIndex(read)) return Failed("the games won do not fit the game of the rubber");
  read.rubberComplete = IsFinishedRubber(read);
  // Runs after rubberComplete is set, so the sheet is judged with all its fields in place.
  if (!IsValidRubberSheet(read)) return Failed("the sheet is damaged");
  sheet = read;
  return {};
}

// Stores three 16-bit numbers, at 0, 2 and 4, which make up the 6 bytes; nothing else of the board
// is kept.
std::string EncodeDuplicateScore(const DuplicateBoard& board) {
  std::string bytes(kDuplicateScoreFileSize, '\0');
  PutShort(bytes, kBoardsAt, board.boardsCompleted);
  PutShort(bytes, kTableOneImpsAt, board.tables[0].impTotal);
  PutShort(bytes, kTableTwoImpsAt, board.tables[1].impTotal);
  return bytes;
}

ScoreFileStatus DecodeDuplicateScore(std::string_view bytes, DuplicateBoard& board) {
  if (bytes.size() != kDuplicateScoreFileSize) {
    return Failed("a duplicate score file is " + std::to_string(kDuplicateScoreFileSize) +
                  " bytes long, not " + std::to_string(bytes.size()));
  }
  const int boards = Short(bytes, kBoardsAt);
  const int tableOne = Short(bytes, kTableOneImpsAt);
  const int tableTwo = Short(bytes, kTableTwoImpsAt);
  // Only the winner of a board gains IMPs, so neither total is negative.
  if (boards < 0 || tableOne < 0 || tableTwo < 0) {
    return Failed("the boards or IMP totals are negative");
  }
  // All three values have passed by now, so the board never ends up with some old and some new
  // numbers. Assigning field by field leaves the rest of the board alone.
  board.boardsCompleted = boards;
  board.tables[0].impTotal = tableOne;
  board.tables[1].impTotal = tableTwo;
  return {};
}

ScoreFileStatus SaveRubberScore(const std::filesystem::path& path, const RubberSheet& sheet) {
  return Named(path, WriteWhole(path, EncodeRubberScore(sheet)));
}

ScoreFileStatus LoadRubberScore(const std::filesystem::path& path, RubberSheet& sheet) {
  std::string bytes;
  if (ScoreFileStatus status = ReadWhole(path, kRubberScoreFileSize, bytes); !status.ok()) {
    // Returned without Named because ReadWhole has already put the path in its message.
    return status;
  }
  return Named(path, DecodeRubberScore(bytes, sheet));
}

ScoreFileStatus SaveDuplicateScore(const std::filesystem::path& path, const DuplicateBoard& board) {
  return Named(path, WriteWhole(path, EncodeDuplicateScore(board)));
}

// Works like the rubber load: the length is settled first, then the decoder changes the board only
// if the numbers pass.
ScoreFileStatus LoadDuplicateScore(const std::filesystem::path& path, DuplicateBoard& board) {
  std::string bytes;
  if (ScoreFileStatus status = ReadWhole(path, kDuplicateScoreFileSize, bytes); !status.ok()) {
    return status;
  }
  return Named(path, DecodeDuplicateScore(bytes, board));
}

}  // namespace vexor
