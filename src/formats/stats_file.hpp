#pragma once
// The player statistics file ("stats.dat"): the statistics-on mark, the index of the player
// collected and the number of records (one byte each), then that many 164-byte records, every
// number little-endian. The file is read whole into a temporary book and refused whole when
// any part of it is damaged; it is always written whole (a temporary beside it, then a rename).

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "scoring/player_stats.hpp"

namespace vexor {

inline constexpr std::string_view kStatsFileName = "stats.dat";
inline constexpr std::size_t kStatsHeaderSize = 3;
inline constexpr std::size_t kStatsRecordSize = 164;

// 0 done, 3007 a failed open, read or write, or a file that is not a statistics file.
inline constexpr int kStatsOk = 0;
inline constexpr int kStatsIoError = 3007;

struct StatsStatus {
  int code = kStatsOk;
  std::string message;  // what went wrong, for the user; empty when done
  bool ok() const { return code == kStatsOk; }
};

// One record's 164 bytes, and back. Decoding refuses a name without its terminating zero, a
// list longer than 25 deals and a deal of an unknown contract class (the reason in `problem`).
std::string EncodePlayerStats(const PlayerStats& stats);
bool DecodePlayerStats(std::string_view bytes, PlayerStats& stats, std::string& problem);

// The whole file's bytes, and back; the book is left as it was when the bytes are refused.
std::string EncodeStatsFile(const PlayerStatsBook& book);
StatsStatus DecodeStatsFile(std::string_view bytes, PlayerStatsBook& book);

// A missing file reads as an empty book (no one has statistics yet) and sets `found` false.
StatsStatus LoadStats(const std::filesystem::path& path, PlayerStatsBook& book,
                      bool* found = nullptr);
StatsStatus SaveStats(const std::filesystem::path& path, const PlayerStatsBook& book);

}  // namespace vexor
