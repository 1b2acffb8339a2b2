/*
 * Converts the players' statistics between a book in memory and the bytes of their file, and loads
 * and saves that file. Saving checks the number of records, encodes the header and each record at
 * fixed offsets, and writes the result whole. Loading goes the other way: the header's count must
 * agree with the file's length before the records are decoded one by one. Decoding fills
 * temporaries, so a refusal leaves the caller's book or record alone.
 */
#include "formats/stats_file.hpp"

#include <fstream>
#include <iterator>
#include <system_error>

#include "formats/little_endian.hpp"
#include "formats/whole_file.hpp"

namespace vexor {

namespace {

using namespace little_endian;

// The file's header.
constexpr std::size_t kOnAt = 0;
constexpr std::size_t kPlayerAt = 1;
constexpr std::size_t kCountAt = 2;

// Byte offsets inside a record.
constexpr std::size_t kNameAt = 0;
constexpr std::size_t kNameWidth = kStatsNameLength + 1;  // with its terminating zero
constexpr std::size_t kMadeAt = 14;
constexpr std::size_t kDeclaredAt = 20;
constexpr std::size_t kDefeatedAt = 26;
constexpr std::size_t kDefendedAt = 32;
// Twenty-five entries of 4 bytes run from 38 up to 138, where their count stands. Moving one
// offset means moving those after it, up to the record's 164 bytes.
constexpr std::size_t kRecentAt = 38;
constexpr std::size_t kRecentEntrySize = 4;
constexpr std::size_t kRecentCountAt = 138;
constexpr std::size_t kByParAt = 140;
constexpr std::size_t kMadeByParAt = 152;

template <std::size_t N>
void PutWords(std::string& bytes, std::size_t at, const std::array<std::uint16_t, N>& words) {
  for (std::size_t i = 0; i < N; ++i) PutWord(bytes, at + 2 * i, words[i]);
}
template <std::size_t N>
void ReadWords(std::string_view bytes, std::size_t at, std::array<std::uint16_t, N>& words) {
  for (std::size_t i = 0; i < N; ++i) words[i] = Word(bytes, at + 2 * i);
}

// The name field holds one byte a character (Latin-1); in memory names are UTF-8. A character
// Latin-1 cannot write becomes '?'.
std::string ToLatin1(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      ++i;
      continue;
    }
    // A stray continuation byte counts as one byte and becomes '?'; a longer sequence is stepped
    // over whole and gives a single '?'.
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // Lead bytes up to 0xC3 reach no further than U+00FF. For 0xC3 0xA9 the lead gives 0xC0 and
    // the second byte 0x29, together 0xE9.
    if (length == 2 && i + 1 < utf8.size() && lead <= 0xC3) {
      out += static_cast<char>(((lead & 0x03) << 6) |
                               (static_cast<unsigned char>(utf8[i + 1]) & 0x3F));
    } else {
      out += '?';
    }
    i += length;
  }
  return out;
}

std::string FromLatin1(std::string_view latin1) {
  std::string out;
  for (char c : latin1) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out += c;
    } else {
      // The reverse of ToLatin1: 0xE9 splits into 0xC3 and 0xA9.
      out += static_cast<char>(0xC0 | (byte >> 6));
      out += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return out;
}

StatsStatus Failed(std::string message) { return StatsStatus{kStatsIoError, std::move(message)}; }

}  // namespace

std::string EncodePlayerStats(const PlayerStats& stats) {
  // Starting from zeros gives the name its terminator and padding, and fills the bytes that no
  // line below writes, such as the fourth of each recent deal.
  std::string bytes(kStatsRecordSize, '\0');
  // Cut after the conversion, when one character is one byte; cutting the UTF-8 could split a
  // character. The limit leaves the field's last byte zero, and decoding refuses a name without a
  // zero.
  const std::string name = ToLatin1(StatsName(stats.name)).substr(0, kStatsNameLength);
  bytes.replace(kNameAt, name.size(), name);
  PutWords(bytes, kMadeAt, stats.made);
  PutWords(bytes, kDeclaredAt, stats.declared);
  PutWords(bytes, kDefeatedAt, stats.defeated);
  PutWords(bytes, kDefendedAt, stats.defended);
  for (std::size_t i = 0; i < stats.recent.size(); ++i) {
    const std::size_t at = kRecentAt + kRecentEntrySize * i;
    PutByte(bytes, at, stats.recent[i].contractClass);
    PutByte(bytes, at + 1, stats.recent[i].declared ? 1 : 0);
    PutByte(bytes, at + 2, stats.recent[i].made ? 1 : 0);
  }
  PutByte(bytes, kRecentCountAt, stats.recentCount);
  PutWords(bytes, kByParAt, stats.byPar);
  PutWords(bytes, kMadeByParAt, stats.madeByPar);
  return bytes;
}

bool DecodePlayerStats(std::string_view bytes, PlayerStats& stats, std::string& problem) {
  if (bytes.size() != kStatsRecordSize) {
    problem = "a record is cut short";
    return false;
  }
  const std::string_view nameField = bytes.substr(kNameAt, kNameWidth);
  const std::size_t end = nameField.find('\0');
  if (end == std::string_view::npos) {
    problem = "a player's name has no end";
    return false;
  }
  PlayerStats read;
  read.name = FromLatin1(nameField.substr(0, end));
  ReadWords(bytes, kMadeAt, read.made);
  ReadWords(bytes, kDeclaredAt, read.declared);
  ReadWords(bytes, kDefeatedAt, read.defeated);
  ReadWords(bytes, kDefendedAt, read.defended);
  read.recentCount = Byte(bytes, kRecentCountAt);
  if (read.recentCount > kRecentDealCapacity) {
    problem = "the statistics of " + read.name + " list more than 25 deals";
    return false;
  }
  // The slots past recentCount are checked as well, so an unknown kind in an unused slot refuses
  // the record too.
  for (std::size_t i = 0; i < read.recent.size(); ++i) {
    const std::size_t at = kRecentAt + kRecentEntrySize * i;
    const int contractClass = Byte(bytes, at);
    if (contractClass >= kContractClassCount) {
      problem = "the statistics of " + read.name + " list a deal of an unknown kind";
      return false;
    }
    read.recent[i] = RecentDeal{contractClass, Byte(bytes, at + 1) != 0, Byte(bytes, at + 2) != 0};
  }
  ReadWords(bytes, kByParAt, read.byPar);
  ReadWords(bytes, kMadeByParAt, read.madeByPar);
  stats = std::move(read);
  return true;
}

std::string EncodeStatsFile(const PlayerStatsBook& book) {
  std::string bytes(kStatsHeaderSize, '\0');
  PutByte(bytes, kOnAt, book.on ? 1 : 0);
  PutByte(bytes, kPlayerAt, book.player);
  // The count has a single byte here, so SaveStats limits the number of records before it encodes.
  PutByte(bytes, kCountAt, static_cast<int>(book.records.size()));
  for (const PlayerStats& stats : book.records) bytes += EncodePlayerStats(stats);
  return bytes;
}

StatsStatus DecodeStatsFile(std::string_view bytes, PlayerStatsBook& book) {
  if (bytes.size() < kStatsHeaderSize) return Failed("the file is too short to hold statistics");
  const std::size_t count = Byte(bytes, kCountAt);
  // The length must match exactly: 2 records need 3 + 2 * 164 = 331 bytes. This also makes sure
  // that each substr below gets a full record.
  if (bytes.size() != kStatsHeaderSize + count * kStatsRecordSize) {
    return Failed("the file's length does not match its " + std::to_string(count) + " records");
  }
  PlayerStatsBook read;
  read.on = Byte(bytes, kOnAt) != 0;
  read.player = Byte(bytes, kPlayerAt);
  read.records.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    std::string problem;
    const auto record = bytes.substr(kStatsHeaderSize + i * kStatsRecordSize, kStatsRecordSize);
    if (!DecodePlayerStats(record, read.records[i], problem)) {
      return Failed("record " + std::to_string(i + 1) + " is damaged: " + problem);
    }
  }
  book = std::move(read);
  return {};
}

StatsStatus LoadStats(const std::filesystem::path& path, PlayerStatsBook& book, bool* found) {
  std::error_code code;
  const bool exists = std::filesystem::exists(path, code);
  // Set before the reading, so a file that exists but is damaged still reports true.
  if (found != nullptr) *found = exists;
  if (!exists) {
    book = PlayerStatsBook{};
    return {};
  }
  // The limit is the size of the largest file SaveStats would write.
  const FileRead file = ReadFileWhole(path, kStatsHeaderSize + kMaxStatsRecords * kStatsRecordSize);
  if (!file.ok()) return Failed("cannot read " + path.string() + ": " + file.why);
  StatsStatus status = DecodeStatsFile(file.bytes, book);
  if (!status.ok()) status.message = path.string() + ": " + status.message;
  return status;
}

StatsStatus SaveStats(const std::filesystem::path& path, const PlayerStatsBook& book) {
  // Refused before any write, so the file on disk stays as it is.
  if (book.records.size() > kMaxStatsRecords) {
    return Failed("more than " + std::to_string(kMaxStatsRecords) + " players' statistics");
  }
  std::string error;
  if (!WriteFileWhole(path, EncodeStatsFile(book), error)) return Failed(error);
  return {};
}

}  // namespace vexor
