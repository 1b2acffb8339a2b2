#pragma once
// The running score of a rubber game (".rbr", 580 bytes) or of a duplicate game (".dup",
// 6 bytes), saved so that a series can go on in another run. Every number is little-endian.
// A file is read whole into a temporary and refused whole when any field is out of place, so
// a damaged file changes nothing; files are always written whole.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "scoring/duplicate.hpp"
#include "scoring/rubber.hpp"

namespace vexor {

inline constexpr std::size_t kRubberScoreFileSize = 580;
inline constexpr std::size_t kDuplicateScoreFileSize = 6;

// 0 done; 3007 a failed open, read or write, or a file that is not a score file of its kind.
inline constexpr int kScoreFileOk = 0;
inline constexpr int kScoreFileIoError = 3007;

struct ScoreFileStatus {
  int code = kScoreFileOk;
  std::string message;  // for the user; empty when done
  bool ok() const { return code == kScoreFileOk; }
};

// The file's bytes and back. A rubber that was complete when saved (its mark is not kept)
// reads as complete again, so the next deal books it. Decoding leaves the sheet or board
// untouched when the bytes are refused.
std::string EncodeRubberScore(const RubberSheet& sheet);
ScoreFileStatus DecodeRubberScore(std::string_view bytes, RubberSheet& sheet);
std::string EncodeDuplicateScore(const DuplicateBoard& board);
// Only the boards completed and both IMP totals are read; the current board's results stay.
ScoreFileStatus DecodeDuplicateScore(std::string_view bytes, DuplicateBoard& board);

ScoreFileStatus SaveRubberScore(const std::filesystem::path& path, const RubberSheet& sheet);
// Every field of the sheet comes from the file, so a complete rubber in memory is replaced
// whole rather than booked; a refused file leaves it as it was.
ScoreFileStatus LoadRubberScore(const std::filesystem::path& path, RubberSheet& sheet);
ScoreFileStatus SaveDuplicateScore(const std::filesystem::path& path, const DuplicateBoard& board);
ScoreFileStatus LoadDuplicateScore(const std::filesystem::path& path, DuplicateBoard& board);

}  // namespace vexor
