#pragma once
// Match files (".mtc"): a 552-byte header (boards, players, first deal number, scoring method,
// commentary), then for each player its name, the boards it played, its 16 results and one
// 332-byte record a board played. Every number is little-endian. A file is read whole into a
// temporary match and refused whole when any field is out of place; saves write a new file
// and rename it over the old one.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "modes/match.hpp"

namespace vexor {

inline constexpr std::string_view kMatchExtension = "mtc";
inline constexpr std::size_t kMatchHeaderSize = 552;
inline constexpr std::size_t kMatchPlayerHeaderSize = 13 + 2 + 16 * 8;
inline constexpr std::size_t kMatchRecordSize = 332;

inline constexpr int kMatchFileOk = 0;
inline constexpr int kMatchFileIoError = 3007;

struct MatchFileStatus {
  int code = kMatchFileOk;
  std::string message;  // for the user; empty when done
  bool ok() const { return code == kMatchFileOk; }
};

// One board record's 332 bytes.
std::string EncodeMatchRecord(const MatchBoardRecord& record);
std::string EncodeMatch(const Match& match);
// Leaves `match` as it was when the bytes are refused.
MatchFileStatus DecodeMatch(std::string_view bytes, Match& match);

MatchFileStatus SaveMatch(const std::filesystem::path& path, const Match& match);
MatchFileStatus LoadMatch(const std::filesystem::path& path, Match& match);

}  // namespace vexor
