/*
 * Translates deals to and from fixed-size binary records, checks them against the rules of bridge,
 * and reads or changes library files made of a header and such records. Reading goes from the raw
 * bytes through the header test, decoding and checking to the rebuilt trick leaders. Changing
 * loads the bytes, edits the records in memory and writes the file back whole. Nothing is cached
 * between calls, so an index refers to the file as it stands at that moment and shifts after a
 * deletion.
 */
#include "formats/ppl_file.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "formats/little_endian.hpp"
#include "formats/whole_file.hpp"
#include "model/auction.hpp"

namespace vexor {

namespace {

using namespace little_endian;

// Byte offsets of the record's fields.
constexpr std::size_t kNameAt = 0;
constexpr std::size_t kDescriptionAt = 10;
// Four seats of four suits, one 16-bit mask each, take 32 bytes and end where the dealer byte
// begins, at 78.
constexpr std::size_t kHandsAt = 46;
constexpr std::size_t kDealerAt = 78;
constexpr std::size_t kVulnerabilityAt = 79;
constexpr std::size_t kPartScoresAt = 80;
// One byte a call; the 32 bytes up to offset 114 bound how many calls a record can hold.
constexpr std::size_t kCallsAt = 82;
constexpr std::size_t kCallCountAt = 114;
constexpr std::size_t kContractAt = 115;
constexpr std::size_t kDoublingAt = 116;
constexpr std::size_t kDeclarerAt = 117;
// One byte a card, 13 tricks of 4, so 52 bytes up to offset 170.
constexpr std::size_t kPlayAt = 118;
constexpr std::size_t kCardsPlayedAt = 170;
constexpr std::size_t kLastCriticalTrickAt = 171;
constexpr std::size_t kFootnoteBidsAt = 172;
// The 57 bytes up to the commentary hold three footnotes of 19 bytes.
constexpr std::size_t kFootnotesAt = 175;
constexpr std::size_t kCommentaryAt = 232;

// The contract byte: strain in the low nibble, level in the high one; level nibble 15 means
// the record holds no contract.
constexpr int kNoContractNibble = 15;

// Zero-padded; a text as wide as its field has no terminator.
void PutText(std::string& bytes, std::size_t at, std::size_t width, std::string_view text) {
  // Copies at most the field's width and does not clear the rest, so the buffer must already be
  // zero there, as EncodePplRecord prepares it.
  const std::size_t n = std::min(width, text.size());
  std::copy_n(text.begin(), n, bytes.begin() + static_cast<std::ptrdiff_t>(at));
}
std::string Text(std::string_view bytes, std::size_t at, std::size_t width) {
  std::string_view field = bytes.substr(at, width);
  // Without a zero byte find returns npos, and the smaller of the two lengths is then the full
  // field. Trailing spaces are dropped next, so they do not survive writing and reading back.
  field = field.substr(0, std::min(field.size(), field.find('\0')));
  while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
  return std::string(field);
}

std::string Cut(std::string_view text, std::size_t width) {
  return std::string(text.substr(0, std::min(width, text.size())));
}

// ---------------------------------------------------------------------------------------------
// The checks of a record

std::string SeatText(int seat) { return std::string(SeatName(seat)); }

// Gathers the cards met so far in one set, suit by suit, to find a card held twice. Four hands of
// 13 without an overlap must then be the whole pack.
std::string CheckHands(const PplDeal& d) {
  CardSet seen{};
  for (Seat s = kNorth; s <= kWest; ++s) {
    int cards = 0;
    for (Suit suit = kClubs; suit <= kSpades; ++suit) {
      const int mask = d.hands[s].mask[suit];
      // Bits outside the thirteen ranks are refused before the mask is merged or counted.
      if ((mask & ~kFullSuit) != 0) return SeatText(s) + "'s hand holds a card that does not exist";
      if ((seen.mask[suit] & mask) != 0) return "a card is in two hands";
      seen.mask[suit] |= mask;
      cards += CountHolding(mask);
    }
    if (cards != kRankCount)
      return SeatText(s) + "'s hand has " + std::to_string(cards) + " cards, not 13";
  }
  return {};
}

std::string CheckAuction(const PplDeal& d) {
  // This bound comes first because the loop below indexes the calls by this count.
  if (d.callCount > kPplMaxCalls)
    return "the record says it holds " + std::to_string(d.callCount) + " calls";
  Auction auction;
  auction.reset(d.dealer);
  for (int i = 0; i < d.callCount; ++i) {
    const std::string number = "call " + std::to_string(i + 1);
    // The raw byte is checked before a Call is made of it, since the messages and the rules below
    // work on a Call.
    if (!IsValidCallValue(d.calls[static_cast<std::size_t>(i)])) return number + " is not a call";
    const Call call{d.calls[static_cast<std::size_t>(i)]};
    // Tested apart from legality so that the message can say the auction was already over. An
    // auction that stops before its end passes this check.
    if (auction.isComplete())
      return number + " (" + CallText(call) + ") follows the end of the auction";
    if (!auction.isLegal(call)) return number + " (" + CallText(call) + ") is not allowed there";
    auction.append(call);
  }
  return {};
}

bool HasContract(const PplDeal& d) { return d.level >= 1 && d.level <= 7; }

std::string CheckContract(const PplDeal& d) {
  // A missing contract and a passed-out deal are accepted before the range test, and their strain,
  // declarer and doubling are not looked at.
  if (d.level == kPplNoContract || d.level == 0) return {};
  if (d.level > 7) return "the contract's level is " + std::to_string(d.level);
  if (d.strain > kNotrump) return "the contract's strain is not a suit or notrump";
  if (!IsSeat(d.declarer)) return "the contract has no declarer";
  // Decoding a record yields just 0 or 1 here, so this test matters for deals built in memory.
  if (d.doubled > 1 || d.redoubled > 1) return "the contract's doubling is damaged";
  return {};
}

// Builds the sets from the masks alone; the suit counts stored in the deal are not consulted.
Hands HandsOf(const PplDeal& d) {
  Hands hands{};
  for (Seat s = kNorth; s <= kWest; ++s) {
    hands[s] = CardSet::FromMasks(
        {d.hands[s].mask[0], d.hands[s].mask[1], d.hands[s].mask[2], d.hands[s].mask[3]});
  }
  return hands;
}

// Replays the cards by the rules; stops at the first card that breaks them and says why.
std::string Replay(const PplDeal& d, PlayRecord& play) {
  // Starts from an empty record, so on failure the caller holds the cards accepted before the bad
  // one, or none.
  play = PlayRecord{};
  // Keeps i / 4 and i % 4 inside the play table in the loop below.
  if (d.cardsPlayed > kPplCardsInDeal)
    return "the record says " + std::to_string(d.cardsPlayed) + " cards were played";
  if (d.cardsPlayed == 0) return {};
  if (!HasContract(d)) return "cards were played without a contract";
  // A working copy, so replaying leaves the deal's own hands unchanged.
  Hands hands = HandsOf(d);
  play.start(d.declarer);
  for (int i = 0; i < d.cardsPlayed; ++i) {
    // Cards lie in the order played: card index 17 is trick 4, position 1, both counted from 0.
    const auto& slot = d.play[static_cast<std::size_t>(i / 4)][static_cast<std::size_t>(i % 4)];
    const Card card{slot.suit, slot.bit};
    const std::string number = "card " + std::to_string(i + 1);
    if (!card.isValid()) return number + " is not a card";
    // The record does not say who played a card; the seat follows from the declarer and the tricks
    // replayed so far, so one wrong card would upset the seats after it.
    const Seat seat = play.seatToPlay;
    if (!IsLegalPlay(play, hands[seat], card)) {
      return number + " (" + CardText(card) + " by " + SeatText(seat) +
             ") is not in that hand or does not follow suit";
    }
    RecordCard(play, hands[seat], card, d.strain, d.declarer, false);
    // A full trick is credited and then advanced before the loop goes on, because the next pass
    // asks the play record whose turn it is.
    if (play.isTrickComplete()) {
      CreditTrick(play);
      AdvanceTrick(play);
    }
  }
  return {};
}

// ---------------------------------------------------------------------------------------------
// Files

struct FileBytes {
  std::string bytes;
  bool exists = false;
  PplStatus status;
};

// A library of a hundred thousand deals; a larger file is not one.
constexpr std::size_t kMaxPplFileBytes = kPplHeaderSize + 100000 * kPplRecordSize;

FileBytes Slurp(const std::filesystem::path& path) {
  FileBytes file;
  FileRead read = ReadFileWhole(path, kMaxPplFileBytes);
  // Set before the error return, so a caller can tell a missing file from one that exists but
  // could not be read.
  file.exists = !read.missing;
  if (!read.ok()) {
    file.status = {kPplIoError, "cannot open " + path.string() + ": " + read.why};
    return file;
  }
  file.bytes = std::move(read.bytes);
  return file;
}

PplStatus NotLibrary(const std::filesystem::path& path) {
  return {kPplNotLibrary, path.filename().string() + " is not a personal play library"};
}

bool HeaderAccepted(std::string_view bytes) {
  // The length is tested first so that the header word can be read. Both header values are
  // accepted, though WithHeader writes just the current one.
  if (bytes.size() < kPplHeaderSize) return false;
  const std::uint16_t header = Word(bytes, 0);
  return header == kPplHeader || header == kPplOldHeader;
}

std::size_t RecordCount(std::string_view bytes) {
  // The bytes must already have passed HeaderAccepted, or the unsigned subtraction would wrap. The
  // division drops an unfinished record at the end, which reading therefore ignores.
  return (bytes.size() - kPplHeaderSize) / kPplRecordSize;
}

// The file as a library that may be written: a whole number of records behind a good header.
// A missing or empty file is a new library without records.
PplStatus WritableLibrary(const std::filesystem::path& path, std::string& bytes) {
  FileBytes file = Slurp(path);
  // Empty bytes with a good status tell the caller that this is a new library; an existing empty
  // file is treated like a missing one.
  if (!file.exists || (file.status.ok() && file.bytes.empty())) {
    bytes.clear();
    return {};
  }
  if (!file.status.ok()) return file.status;
  // Stricter than reading: a leftover part of a record is refused, since a record appended behind
  // it would start at the wrong offset.
  if (!HeaderAccepted(file.bytes) || (file.bytes.size() - kPplHeaderSize) % kPplRecordSize != 0) {
    return NotLibrary(path);
  }
  bytes = std::move(file.bytes);
  return {};
}

// Takes records without a header; the header bytes after the first word stay zero.
std::string WithHeader(std::string records) {
  std::string bytes(kPplHeaderSize, '\0');
  PutWord(bytes, 0, kPplHeader);
  return bytes + records;
}

PplStatus WriteWhole(const std::filesystem::path& path, std::string_view bytes) {
  std::string error;
  if (!WriteFileWhole(path, bytes, error)) return {kPplIoError, error};
  return {};
}

PplStatus OutOfRange(int index) {
  // Indexes count from 0 in the code and from 1 in the messages, so index 4 is reported as deal 5.
  return {kPplIoError, "there is no deal " + std::to_string(index + 1) + " in the library"};
}

std::size_t RecordAt(int index) {
  return kPplHeaderSize + kPplRecordSize * static_cast<std::size_t>(index);
}

std::string Padded(std::string text, std::size_t width) {
  // Resizing pads a short text and also cuts a long one, so the columns stay aligned.
  text.resize(width, ' ');
  return text;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The record

PplDeal ClearedPplDeal() { return PplDeal{}; }
void ClearPplDeal(PplDeal& deal) { deal = ClearedPplDeal(); }

// Texts are cut when they are set, so the deal in memory shows no more than the record can store;
// the width counts bytes.
void SetPplName(PplDeal& deal, std::string_view text) { deal.name = Cut(text, kPplNameWidth); }
void SetPplDescription(PplDeal& deal, std::string_view text) {
  deal.description = Cut(text, kPplDescriptionWidth);
}
void SetPplCommentary(PplDeal& deal, std::string_view text) {
  deal.commentary = Cut(text, kPplCommentaryWidth);
}
void SetPplFootnote(PplDeal& deal, int slot, std::uint8_t bidNumber, std::string_view text) {
  // A slot outside the three footnotes is ignored and the deal stays as it was.
  if (slot < 0 || slot >= kPplFootnoteCount) return;
  deal.footnoteBids[static_cast<std::size_t>(slot)] = bidNumber;
  deal.footnotes[static_cast<std::size_t>(slot)] = Cut(text, kPplFootnoteWidth);
}
void SetLastCriticalTrick(PplDeal& deal, int trick) {
  // Clamping to 1 through 13 keeps the value within what CheckPplDeal accepts: 0 becomes 1 and 20
  // becomes 13.
  deal.lastCriticalTrick = static_cast<std::uint8_t>(std::clamp(trick, 1, 13));
}

std::string EncodePplRecord(const PplDeal& d) {
  // The zero fill supplies the padding of the text fields and of any byte not written below. The
  // deal is encoded as it stands, without being checked.
  std::string bytes(kPplRecordSize, '\0');
  PutText(bytes, kNameAt, kPplNameWidth, d.name);
  PutText(bytes, kDescriptionAt, kPplDescriptionWidth, d.description);
  for (std::size_t s = 0; s < 4; ++s) {
    // A seat takes 8 bytes and a suit 2, so seat 2, suit 3 lies at 46 + 16 + 6 = 68.
    for (std::size_t suit = 0; suit < 4; ++suit)
      PutWord(bytes, kHandsAt + 8 * s + 2 * suit, d.hands[s].mask[suit]);
  }
  PutByte(bytes, kDealerAt, d.dealer);
  PutByte(bytes, kVulnerabilityAt, d.vulnerability);
  PutByte(bytes, kPartScoresAt, d.partScores[0]);
  PutByte(bytes, kPartScoresAt + 1, d.partScores[1]);
  for (std::size_t i = 0; i < d.calls.size(); ++i) PutByte(bytes, kCallsAt + i, d.calls[i]);
  PutByte(bytes, kCallCountAt, d.callCount);
  const int level = d.level == kPplNoContract ? kNoContractNibble : d.level;
  // Level 4 with strain 1 becomes 4 * 16 + 1 = 65. The masks stop an oversized value from spilling
  // into the other nibble.
  PutByte(bytes, kContractAt, ((level & 15) << 4) | (d.strain & 15));
  // Doubled gives 1 and both flags give 2, so a redoubled deal needs its doubled flag set too.
  PutByte(bytes, kDoublingAt, (d.doubled != 0 ? 1 : 0) + (d.redoubled != 0 ? 1 : 0));
  PutByte(bytes, kDeclarerAt, d.declarer);
  for (std::size_t t = 0; t < 13; ++t) {
    for (std::size_t p = 0; p < 4; ++p) {
      const Card card = d.playedCard(static_cast<int>(t), static_cast<int>(p));
      // Empty places are written as 0, which reads back as suit 0, bit 1; the count of cards
      // played decides which places matter.
      PutByte(bytes, kPlayAt + 4 * t + p, card.isValid() ? CardToCode(card) : 0);
    }
  }
  PutByte(bytes, kCardsPlayedAt, d.cardsPlayed);
  PutByte(bytes, kLastCriticalTrickAt, d.lastCriticalTrick);
  for (std::size_t i = 0; i < 3; ++i) {
    PutByte(bytes, kFootnoteBidsAt + i, d.footnoteBids[i]);
    PutText(bytes, kFootnotesAt + kPplFootnoteWidth * i, kPplFootnoteWidth, d.footnotes[i]);
  }
  PutText(bytes, kCommentaryAt, kPplCommentaryWidth, d.commentary);
  return bytes;
}

PplDeal DecodePplRecord(std::string_view bytes) {
  PplDeal d;
  // Bytes shorter than a record give a default deal and no error, so the caller must pass a full
  // record.
  if (bytes.size() < kPplRecordSize) return d;
  d.name = Text(bytes, kNameAt, kPplNameWidth);
  d.description = Text(bytes, kDescriptionAt, kPplDescriptionWidth);
  for (std::size_t s = 0; s < 4; ++s) {
    for (std::size_t suit = 0; suit < 4; ++suit) {
      const std::uint16_t mask = Word(bytes, kHandsAt + 8 * s + 2 * suit);
      d.hands[s].mask[suit] = mask;
      // The counts are not stored in the record and are worked out from the masks.
      d.hands[s].count[suit] = static_cast<std::uint8_t>(CountHolding(mask));
    }
  }
  d.dealer = Byte(bytes, kDealerAt);
  d.vulnerability = Byte(bytes, kVulnerabilityAt);
  d.partScores = {Byte(bytes, kPartScoresAt), Byte(bytes, kPartScoresAt + 1)};
  for (std::size_t i = 0; i < d.calls.size(); ++i) d.calls[i] = Byte(bytes, kCallsAt + i);
  d.callCount = Byte(bytes, kCallCountAt);
  const std::uint8_t contract = Byte(bytes, kContractAt);
  d.strain = contract & 15;
  // The byte 65 gives level 4 and strain 1, while a high nibble of 15 gives the no-contract mark.
  // Levels 8 to 14 are kept for CheckContract to refuse.
  d.level = (contract >> 4) == kNoContractNibble ? kPplNoContract
                                                 : static_cast<std::uint8_t>(contract >> 4);
  const std::uint8_t doubling = Byte(bytes, kDoublingAt);
  // A stored 2 sets both flags, matching the encoder; a larger value reads as redoubled.
  d.doubled = doubling > 0 ? 1 : 0;
  d.redoubled = doubling > 1 ? 1 : 0;
  d.declarer = Byte(bytes, kDeclarerAt);
  for (std::size_t t = 0; t < 13; ++t) {
    for (std::size_t p = 0; p < 4; ++p) {
      const std::uint8_t code = Byte(bytes, kPlayAt + 4 * t + p);
      // A code past the pack keeps an impossible suit, so the checks see the damage.
      d.play[t][p].suit = static_cast<std::uint8_t>(code / kRankCount);
      // Thirteen codes a suit: code 30 is suit 2 with bit 1 << 4 = 16, and code 52 gives suit 4,
      // which no card has.
      d.play[t][p].bit = static_cast<std::uint16_t>(1 << (code % kRankCount));
    }
  }
  d.cardsPlayed = Byte(bytes, kCardsPlayedAt);
  d.lastCriticalTrick = Byte(bytes, kLastCriticalTrickAt);
  for (std::size_t i = 0; i < 3; ++i) {
    d.footnoteBids[i] = Byte(bytes, kFootnoteBidsAt + i);
    d.footnotes[i] = Text(bytes, kFootnotesAt + kPplFootnoteWidth * i, kPplFootnoteWidth);
  }
  d.commentary = Text(bytes, kCommentaryAt, kPplCommentaryWidth);
  return d;
}

std::string CheckPplDeal(const PplDeal& d) {
  // The dealer is checked before anything else because CheckAuction starts the auction from that
  // seat.
  if (!IsSeat(d.dealer)) return "the dealer is not a seat";
  if (d.vulnerability > 3) return "the vulnerability is damaged";
  if (d.lastCriticalTrick < 1 || d.lastCriticalTrick > 13)
    return "the last critical trick is damaged";
  // The first problem found is the one reported. Hands and contract come before the replay, which
  // deals from those hands and takes its seats and strain from that contract.
  for (const auto& check : {CheckHands, CheckAuction, CheckContract}) {
    if (std::string problem = check(d); !problem.empty()) return problem;
  }
  PlayRecord play;
  return Replay(d, play);
}

PlayRecord ReplayPplPlay(const PplDeal& deal) {
  PlayRecord play;
  // The problem text is dropped: a deal that failed CheckPplDeal gives the play up to its first
  // bad card, and one without cards an unstarted record.
  Replay(deal, play);
  return play;
}

void RebuildPplLeaders(PplDeal& deal) {
  const PlayRecord play = ReplayPplPlay(deal);
  // The leaders are cleared first, so a deal without cards or contract keeps no old ones. They are
  // not part of the stored record and have to be rebuilt after decoding.
  deal.leaders = {};
  if (deal.cardsPlayed == 0 || !HasContract(deal)) return;
  // Tricks are numbered 0 to 12; the limit keeps the loop on those, and the entry at 13 is filled
  // separately once the play is complete.
  const int last = std::min(play.trick, 12);
  for (int t = 0; t <= last; ++t)
    deal.leaders[static_cast<std::size_t>(t)] =
        static_cast<std::uint8_t>(play.leaders[static_cast<std::size_t>(t)]);
  if (play.isComplete()) deal.leaders[13] = static_cast<std::uint8_t>(play.leaders[13]);
}

// ---------------------------------------------------------------------------------------------
// The file routines

PplLibrary ReadPplLibrary(const std::filesystem::path& path) {
  PplLibrary library;
  FileBytes file = Slurp(path);
  if (!file.status.ok()) {
    library.status = file.status;
    return library;
  }
  // A file too short for a header is refused here, even an empty one that the writing routines
  // would take as a new library.
  if (!HeaderAccepted(file.bytes)) {
    library.status = NotLibrary(path);
    return library;
  }
  const std::string_view bytes = file.bytes;
  const std::size_t count = RecordCount(bytes);
  library.entries.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    PplEntry entry;
    entry.deal = DecodePplRecord(bytes.substr(kPplHeaderSize + kPplRecordSize * i, kPplRecordSize));
    // A damaged deal stays in the list with its reason, so entry positions still match record
    // positions in the file.
    entry.problem = CheckPplDeal(entry.deal);
    if (entry.problem.empty()) RebuildPplLeaders(entry.deal);
    library.entries.push_back(std::move(entry));
  }
  return library;
}

int CountPplDeals(const std::filesystem::path& path) {
  const FileBytes file = Slurp(path);
  // Nothing is decoded, so damaged deals count too. A 0 may mean an empty library, a missing file
  // or one that is not a library.
  if (!file.status.ok() || !HeaderAccepted(file.bytes)) return 0;
  return static_cast<int>(RecordCount(file.bytes));
}

PplStatus ReadPplDeal(const std::filesystem::path& path, int index, PplDeal& deal) {
  const PplLibrary library = ReadPplLibrary(path);
  if (!library.status.ok()) return library.status;
  // The negative test must come before the cast, which would turn -1 into a huge unsigned number.
  if (index < 0 || static_cast<std::size_t>(index) >= library.entries.size())
    return OutOfRange(index);
  const PplEntry& entry = library.entries[static_cast<std::size_t>(index)];
  if (!entry.problem.empty()) {
    return {kPplDamagedRecord,
            "deal " + std::to_string(index + 1) + " of the library is damaged: " + entry.problem};
  }
  // Reached just for a sound deal; on any error the caller's deal is left unchanged.
  deal = entry.deal;
  return {};
}

PplStatus AppendPplDeal(const std::filesystem::path& path, const PplDeal& deal) {
  std::string bytes;
  if (PplStatus status = WritableLibrary(path, bytes); !status.ok()) return status;
  // The old header is taken off and WithHeader puts a new one on, so appending to a file with the
  // older header value also updates that header.
  const std::string records = bytes.empty() ? std::string() : bytes.substr(kPplHeaderSize);
  return WriteWhole(path, WithHeader(records + EncodePplRecord(deal)));
}

PplStatus ReplacePplDeal(const std::filesystem::path& path, int index, const PplDeal& deal) {
  std::string bytes;
  if (PplStatus status = WritableLibrary(path, bytes); !status.ok()) return status;
  // A new library has no header bytes, and RecordCount must not be asked about it.
  if (bytes.empty()) return OutOfRange(index);
  if (index < 0 || static_cast<std::size_t>(index) >= RecordCount(bytes)) return OutOfRange(index);
  // The new record has the same length as the old one, so the other deals keep their places; the
  // header stays as it was.
  bytes.replace(RecordAt(index), kPplRecordSize, EncodePplRecord(deal));
  return WriteWhole(path, bytes);
}

PplStatus DeletePplDeal(const std::filesystem::path& path, int index) {
  std::string bytes;
  if (PplStatus status = WritableLibrary(path, bytes); !status.ok()) return status;
  if (bytes.empty()) return OutOfRange(index);
  const std::size_t count = RecordCount(bytes);
  if (index < 0 || static_cast<std::size_t>(index) >= count) return OutOfRange(index);
  // Deleting the sole deal removes the file instead of leaving a bare header; a later append then
  // starts a new library.
  if (count < 2) {
    std::error_code code;
    // The call returns false without an error code when there was nothing to remove, so both
    // results are tested.
    if (!std::filesystem::remove(path, code) || code)
      return {kPplIoError, "cannot delete " + path.string()};
    return {};
  }
  // Later deals move up one place: with three deals, deleting index 1 makes the former index 2 the
  // new index 1.
  bytes.erase(RecordAt(index), kPplRecordSize);
  return WriteWhole(path, bytes);
}

std::string PplListLine(int index, const PplDeal& deal) {
  // The name starts at column 20 and the description at column 60, counted from 0; the description
  // comes last and is not padded.
  return Padded("   " + std::to_string(index + 1), 20) + Padded(deal.name, 40) + deal.description;
}

}  // namespace vexor
