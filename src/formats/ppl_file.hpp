#pragma once
// Personal play library files (".ppl"): a 2-byte header, then one 772-byte record a deal, every
// number little-endian. Records are written field by field, never by dumping a struct, and each
// file operation writes the whole file anew (a temporary beside it, then a rename), so a failed
// save never damages the library that was there.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/play.hpp"
#include "model/ppl_deal.hpp"

namespace vexor {

inline constexpr std::string_view kPplExtension = "ppl";
inline constexpr std::uint16_t kPplHeader = 1025;
// Files of the oldest libraries start with a zero header; they read the same.
inline constexpr std::uint16_t kPplOldHeader = 0;
inline constexpr std::size_t kPplHeaderSize = 2;
inline constexpr std::size_t kPplRecordSize = 772;

// Field widths of a record.
inline constexpr std::size_t kPplNameWidth = 10;
inline constexpr std::size_t kPplDescriptionWidth = 35;
inline constexpr std::size_t kPplFootnoteWidth = 19;
inline constexpr std::size_t kPplCommentaryWidth = 540;
inline constexpr int kPplFootnoteCount = 3;
inline constexpr std::uint8_t kPplNoFootnote = 255;
inline constexpr int kPplCardsInDeal = 52;

// The file routines' codes: 0 done, 1 not a library (wrong header or size), 3007 a failed open,
// read or write, 3009 a record whose fields do not make a deal.
inline constexpr int kPplOk = 0;
inline constexpr int kPplNotLibrary = 1;
inline constexpr int kPplIoError = 3007;
inline constexpr int kPplDamagedRecord = 3009;

struct PplStatus {
  int code = kPplOk;
  std::string message;  // what went wrong, for the user; empty when done
  bool ok() const { return code == kPplOk; }
};

// A cleared record: no texts, no cards, dealer North, neither side vulnerable, no calls, no
// contract, nothing played, no footnotes, last critical trick 13.
PplDeal ClearedPplDeal();
void ClearPplDeal(PplDeal& deal);

// The setters cut each text to its field's width.
void SetPplName(PplDeal& deal, std::string_view text);
void SetPplDescription(PplDeal& deal, std::string_view text);
void SetPplCommentary(PplDeal& deal, std::string_view text);
// Slots 0 to 2; any other slot is ignored.
void SetPplFootnote(PplDeal& deal, int slot, std::uint8_t bidNumber, std::string_view text);
void SetLastCriticalTrick(PplDeal& deal, int trick);

// One record's 772 bytes, and back. Decoding copies the fields as they are; CheckPplDeal says
// whether they describe a deal.
std::string EncodePplRecord(const PplDeal& deal);
PplDeal DecodePplRecord(std::string_view bytes);

// Why the record is not a deal a player can load (empty when it is): 13 different cards a hand,
// a legal auction of known calls, a contract of a real level and strain, and cards played that
// the hands held and that follow suit.
std::string CheckPplDeal(const PplDeal& deal);
// The play of a checked record replayed by the rules: leaders, winners and tricks of each side
// follow from the cards, whatever the record says about them.
PlayRecord ReplayPplPlay(const PplDeal& deal);
// The record with its trick leaders rebuilt from the cards played.
void RebuildPplLeaders(PplDeal& deal);

// One record of a library as read: the fields, and why it cannot be played (empty when it can).
struct PplEntry {
  PplDeal deal;
  std::string problem;
};

struct PplLibrary {
  std::vector<PplEntry> entries;
  PplStatus status;
};

// Every record of the file, each checked; the file is refused whole (status) when it is not a
// library. A short piece after the last whole record is ignored.
PplLibrary ReadPplLibrary(const std::filesystem::path& path);
// The libraries' file routines. Count is 0 for a file that is not a library.
int CountPplDeals(const std::filesystem::path& path);
// A damaged record fails with kPplDamagedRecord and its reason; its trick leaders are rebuilt.
PplStatus ReadPplDeal(const std::filesystem::path& path, int index, PplDeal& deal);
// Append, replace and delete write only into a missing or empty file or a whole library: its
// header 1025 (or 0) and its size 2 + 772 × records. Anything else is refused unchanged.
PplStatus AppendPplDeal(const std::filesystem::path& path, const PplDeal& deal);
PplStatus ReplacePplDeal(const std::filesystem::path& path, int index, const PplDeal& deal);
// Removes the record; the file itself goes with its last record.
PplStatus DeletePplDeal(const std::filesystem::path& path, int index);

// The line of the "Deals List": three blanks and the 1-based number padded to 20 characters,
// the name padded to 40, then the description.
std::string PplListLine(int index, const PplDeal& deal);

}  // namespace vexor
