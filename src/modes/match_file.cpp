/*
 * Turns a match into bytes and back, and on the way back refuses bytes that contradict each other.
 * Encoding starts from zero-filled strings and puts values at fixed offsets, so what is not
 * written stays zero; decoding reads at the same offsets, so the two sides must change together.
 * DecodeMatch checks the header, then passes a Reader to PlayerProblem for one player after
 * another, which calls DecodeRecord for a board's bytes. These helpers report trouble as text,
 * empty meaning none, and their callers put the player or board number in front. SaveMatch and
 * LoadMatch add the disk access.
 */
#include "modes/match_file.hpp"

#include "formats/ppl_file.hpp"
#include "formats/whole_file.hpp"

namespace vexor {

namespace {

// The header.
constexpr std::size_t kBoardsAt = 0;
constexpr std::size_t kPlayersAt = 1;
// Bytes 2 and 3 stay zero when written and are not looked at when read.
constexpr std::size_t kFirstDealAt = 4;
constexpr std::size_t kMethodAt = 8;
constexpr std::size_t kCommentaryAt = 10;
// 542 bytes, two more than the longest commentary: EncodeMatch writes at most 540 characters, so
// at least two zeros follow them.
constexpr std::size_t kCommentaryWidth = kMatchHeaderSize - kCommentaryAt;

// A player's part.
constexpr std::size_t kNameWidth = kMatchNameLength + 1;
constexpr std::size_t kPlayedAt = kNameWidth;
// 13 bytes of name and 2 of count put the results at 15; 16 results of 8 bytes then end at 143,
// which is kMatchPlayerHeaderSize.
constexpr std::size_t kResultsAt = kPlayedAt + 2;
constexpr std::size_t kResultSize = 8;

// A board record.
constexpr std::size_t kCallCountAt = 0;
constexpr std::size_t kLevelAt = 1;
constexpr std::size_t kStrainAt = 2;
constexpr std::size_t kDoubledAt = 3;
constexpr std::size_t kRedoubledAt = 4;
constexpr std::size_t kVulnerabilityAt = 5;
constexpr std::size_t kDealerAt = 6;
constexpr std::size_t kDeclarerAt = 7;
constexpr std::size_t kCallsAt = 8;
constexpr std::size_t kHandsAt = 136;
// A seat has four 4-byte suit masks, then four 4-byte suit lengths: seat 2 has its masks at 136 +
// 2 * 32 = 200 and its lengths at 216.
constexpr std::size_t kHandSize = 32;
constexpr std::size_t kPlayedCardsAt = 264;
constexpr std::size_t kLeadersAt = 316;
constexpr std::size_t kEastWestTricksAt = 330;
constexpr std::size_t kNorthSouthTricksAt = 331;

constexpr int kTricks = 13;
constexpr int kMaxMethod = 2;

// A plain char may be signed; the cast keeps 0xFF at 255 rather than -1, which the shifts in Short
// and Long depend on. The offset is not checked here, so callers must first know that the bytes
// are there.
std::uint8_t Byte(std::string_view b, std::size_t at) { return static_cast<std::uint8_t>(b[at]); }
// The value is signed: FF FF reads as -1, not 65535, which is why the checks on the boards played
// and the scoring method also test below zero.
int Short(std::string_view b, std::size_t at) {
  return static_cast<std::int16_t>(
      static_cast<std::uint16_t>(Byte(b, at) | (Byte(b, at + 1) << 8)));
}
// Built up unsigned so that a high top byte can be shifted into place before the sign is applied.
// The bytes 39 00 00 00 give 57.
std::int32_t Long(std::string_view b, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(Byte(b, at + i)) << (8 * i);
  return static_cast<std::int32_t>(v);
}
void PutByte(std::string& b, std::size_t at, int v) {
  b[at] = static_cast<char>(static_cast<std::uint8_t>(v & 0xFF));
}
void PutShort(std::string& b, std::size_t at, int v) {
  PutByte(b, at, v);
  PutByte(b, at + 1, v >> 8);
}
void PutLong(std::string& b, std::size_t at, std::int32_t v) {
  const auto bits = static_cast<std::uint32_t>(v);
  for (std::size_t i = 0; i < 4; ++i) PutByte(b, at + i, static_cast<int>(bits >> (8 * i)));
}
// Keeps at most width - 1 characters and relies on the field being zero already, so the byte after
// the text ends it. Replacing as many bytes as are put in leaves the length of `b`, and so the
// later offsets, unchanged.
void PutText(std::string& b, std::size_t at, std::size_t width, std::string_view text) {
  const std::string_view kept = text.substr(0, width - 1);
  b.replace(at, kept.size(), kept);
}
// The text up to its terminating zero, which must lie inside the field.
bool ReadText(std::string_view b, std::size_t at, std::size_t width, std::string& text) {
  // Bytes after the first zero are ignored, so leftovers there do not make a field invalid.
  const std::string_view field = b.substr(at, width);
  const std::size_t end = field.find('\0');
  if (end == std::string_view::npos) return false;
  text = std::string(field.substr(0, end));
  return true;
}

// Disk errors and damaged contents share one code; only the message tells them apart.
MatchFileStatus Failed(std::string message) {
  return MatchFileStatus{kMatchFileIoError, std::move(message)};
}

bool HasContract(const PplDeal& d) { return d.level >= 1 && d.level <= 7; }

// Fills 7 of the 8 bytes and leaves the last one zero. Level 4 in strain 2 has contract code 4 *
// 16 + 2 = 66, stored as 42 00 00 00.
void EncodeResult(std::string& b, std::size_t at, const MatchBoardResult& r) {
  PutLong(b, at, r.contractCode);
  PutByte(b, at + 4, r.doubling);
  PutByte(b, at + 5, r.declarer);
  PutByte(b, at + 6, r.tricks);
}

MatchBoardResult DecodeResult(std::string_view b, std::size_t at) {
  return MatchBoardResult{static_cast<int>(Long(b, at)), Byte(b, at + 4), Byte(b, at + 5),
                          Byte(b, at + 6)};
}

// Reads the fields of a record and says what is out of place (empty when nothing is).
std::string DecodeRecord(std::string_view b, MatchBoardRecord& record) {
  PplDeal& d = record.deal;
  // Starting from a cleared deal keeps nothing of what the record held before; the fields are then
  // filled as they are read, so after a refusal the record is only partly filled and must not be
  // used.
  d = ClearedPplDeal();
  d.callCount = Byte(b, kCallCountAt);
  if (d.callCount > kPplMaxCalls) return "more than 32 calls";
  for (std::size_t i = 0; i < d.calls.size(); ++i) {
    const std::int32_t call = Long(b, kCallsAt + 4 * i);
    if (i < d.callCount && !IsValidCallValue(call)) return "a call that is not a call";
    // The slots after the last call must be zero, as EncodeMatchRecord leaves them.
    if (i >= d.callCount && call != 0) return "a call past the end of the auction";
    d.calls[i] = static_cast<std::uint8_t>(call);
  }
  const int level = Byte(b, kLevelAt);
  if (level > 7) return "a contract above seven";
  // The file writes "no contract" as level 0, while the deal in memory uses kPplNoContract;
  // EncodeMatchRecord makes the opposite change.
  d.level = level == 0 ? kPplNoContract : static_cast<std::uint8_t>(level);
  d.strain = Byte(b, kStrainAt);
  d.doubled = Byte(b, kDoubledAt);
  d.redoubled = Byte(b, kRedoubledAt);
  d.vulnerability = Byte(b, kVulnerabilityAt);
  d.dealer = Byte(b, kDealerAt);
  d.declarer = Byte(b, kDeclarerAt);
  if (d.strain > kNotrump) return "a strain that is not a suit or notrump";
  if (d.doubled > 1 || d.redoubled > 1 || (d.redoubled == 1 && d.doubled == 0))
    return "a damaged doubling mark";
  if (d.vulnerability > kVulBoth) return "an unknown vulnerability";
  if (!IsSeat(d.dealer) || !IsSeat(d.declarer)) return "a dealer or declarer that is not a seat";
  for (std::size_t s = 0; s < 4; ++s) {
    for (std::size_t suit = 0; suit < 4; ++suit) {
      const std::int32_t mask = Long(b, kHandsAt + kHandSize * s + 4 * suit);
      const std::int32_t length = Long(b, kHandsAt + kHandSize * s + 16 + 4 * suit);
      // Checked at full 32-bit width, because narrowing first could turn a bad value into a
      // plausible one: a mask of 65537 would become 1. The stored length must also equal the
      // number of cards in the mask.
      if (mask < 0 || mask > kFullSuit || length != CountHolding(mask))
        return "a hand whose suits are damaged";
      d.hands[s].mask[suit] = static_cast<std::uint16_t>(mask);
      d.hands[s].count[suit] = static_cast<std::uint8_t>(length);
    }
  }
  int played = 0;
  for (int i = 0; i < kPplCardsInDeal; ++i) {
    const int code = Byte(b, kPlayedCardsAt + static_cast<std::size_t>(i));
    if (code == kNoCardCode) continue;
    // Cards must fill the slots from the first without a gap. With cards in slots 0 and 1 and none
    // in slot 2, a card in slot 3 is refused because `played` is 2 and `i` is 3.
    if (played != i) return "a card played after the play stopped";
    const Card card = CodeToCard(code);
    if (!card.isValid()) return "a card code that is not a card";
    // Slots run trick by trick, four to a trick: slot 6 is trick 1, place 2, both counted from 0.
    d.play[static_cast<std::size_t>(i / 4)][static_cast<std::size_t>(i % 4)] = {
        static_cast<std::uint8_t>(card.suit), static_cast<std::uint16_t>(card.bit)};
    ++played;
  }
  d.cardsPlayed = static_cast<std::uint8_t>(played);
  for (std::size_t t = 0; t < d.leaders.size(); ++t) {
    d.leaders[t] = Byte(b, kLeadersAt + t);
    if (!IsSeat(d.leaders[t])) return "a trick led by no seat";
  }
  record.ewTricks = Byte(b, kEastWestTricksAt);
  record.nsTricks = Byte(b, kNorthSouthTricksAt);
  if (record.ewTricks + record.nsTricks > kTricks) return "more than thirteen tricks";
  // Thirteen tricks are demanded only when all 52 cards were played; a play that stopped earlier
  // may have any total up to thirteen.
  if (HasContract(d) && played == kPplCardsInDeal && record.ewTricks + record.nsTricks != kTricks)
    return "a finished play without thirteen tricks";
  if (!HasContract(d) && (played != 0 || record.ewTricks + record.nsTricks != 0))
    return "cards or tricks of a deal passed out";
  // Runs last, on a deal whose fields have passed the range checks above.
  const std::string problem = CheckPplDeal(d);
  if (!problem.empty()) return problem;
  return {};
}

// A cursor over the file's bytes. `at` must never pass the end, or the unsigned subtraction in
// Take would wrap to a huge size; DecodeMatch starts it after checking the length, and Take moves
// it only over bytes that exist.
struct Reader {
  std::string_view bytes;
  std::size_t at = 0;
  bool Take(std::size_t size, std::string_view& part) {
    if (bytes.size() - at < size) return false;
    part = bytes.substr(at, size);
    at += size;
    return true;
  }
};

// Reads one player's header and then a record for each board played, leaving the reader at the
// next player. The match's board count and first deal must be set and checked before the call.
std::string PlayerProblem(Reader& in, const Match& match, MatchPlayer& p) {
  std::string_view head;
  if (!in.Take(kMatchPlayerHeaderSize, head)) return "the file is cut short";
  if (!ReadText(head, 0, kNameWidth, p.name)) return "a name has no end";
  p.boardsPlayed = Short(head, kPlayedAt);
  // This bound also keeps the record loop inside the 16-element arrays, since a match has at most
  // 16 boards.
  if (p.boardsPlayed < 0 || p.boardsPlayed > match.boards)
    return "the boards played are out of range";
  for (int board = 0; board < kMatchMaxBoards; ++board) {
    const auto i = static_cast<std::size_t>(board);
    p.results[i] = DecodeResult(head, kResultsAt + kResultSize * i);
    // All 16 result slots are in the file whatever was played, so the unused ones must decode to
    // an empty result.
    if (board >= p.boardsPlayed && !(p.results[i] == MatchBoardResult{}))
      return "a result for a board not played";
  }
  for (int board = 0; board < p.boardsPlayed; ++board) {
    const auto i = static_cast<std::size_t>(board);
    std::string_view record;
    if (!in.Take(kMatchRecordSize, record)) return "the file is cut short";
    const std::string number = "board " + std::to_string(board + 1) + ": ";
    const std::string problem = DecodeRecord(record, p.records[i]);
    if (!problem.empty()) return number + problem;
    const PplDeal& d = p.records[i].deal;
    const std::int32_t deal = MatchDealNumber(match, board);
    // Dealer and vulnerability follow from the deal number, so a record moved to another board is
    // caught when they differ: with first deal 57, the third record must fit deal 59.
    if (d.vulnerability != VulnerabilityForDealNumber(deal) ||
        d.dealer != DealerForDealNumber(deal, 0))
      return number + "the dealer or vulnerability is not the board's";
    // The result is stored twice, in the player's header and implied by the record; a difference
    // means that one of them is damaged.
    if (!(p.results[i] == ResultOfBoard(p.records[i])))
      return number + "the result does not match the deal";
    RebuildPplLeaders(p.records[i].deal);
  }
  return {};
}

}  // namespace

std::string EncodeMatchRecord(const MatchBoardRecord& record) {
  const PplDeal& d = record.deal;
  std::string b(kMatchRecordSize, '\0');
  PutByte(b, kCallCountAt, d.callCount);
  PutByte(b, kLevelAt, HasContract(d) ? d.level : 0);
  PutByte(b, kStrainAt, d.strain);
  PutByte(b, kDoubledAt, d.doubled);
  PutByte(b, kRedoubledAt, d.redoubled);
  PutByte(b, kVulnerabilityAt, d.vulnerability);
  PutByte(b, kDealerAt, d.dealer);
  PutByte(b, kDeclarerAt, d.declarer);
  for (std::size_t i = 0; i < d.calls.size() && i < d.callCount; ++i)
    PutLong(b, kCallsAt + 4 * i, d.calls[i]);
  for (std::size_t s = 0; s < 4; ++s) {
    for (std::size_t suit = 0; suit < 4; ++suit) {
      PutLong(b, kHandsAt + kHandSize * s + 4 * suit, d.hands[s].mask[suit]);
      // The length is counted from the mask, not copied from the deal's own count, so the pair
      // agrees when DecodeRecord compares them.
      PutLong(b, kHandsAt + kHandSize * s + 16 + 4 * suit, CountHolding(d.hands[s].mask[suit]));
    }
  }
  for (int i = 0; i < kPplCardsInDeal; ++i) {
    // Slots after the last card played get kNoCardCode, since they need a mark that DecodeRecord
    // does not take for a card.
    const int code = i < d.cardsPlayed ? CardToCode(d.playedCard(i / 4, i % 4)) : kNoCardCode;
    PutByte(b, kPlayedCardsAt + static_cast<std::size_t>(i), code);
  }
  for (std::size_t t = 0; t < d.leaders.size(); ++t) PutByte(b, kLeadersAt + t, d.leaders[t]);
  PutByte(b, kEastWestTricksAt, record.ewTricks);
  PutByte(b, kNorthSouthTricksAt, record.nsTricks);
  return b;
}

std::string EncodeMatch(const Match& match) {
  std::string b(kMatchHeaderSize, '\0');
  PutByte(b, kBoardsAt, match.boards);
  PutByte(b, kPlayersAt, match.players);
  PutLong(b, kFirstDealAt, match.firstDeal);
  PutShort(b, kMethodAt, match.scoringMethod);
  PutText(b, kCommentaryAt, kMatchCommentaryLength + 1, match.commentary);
  for (int i = 0; i < match.players && i < kMatchMaxPlayers; ++i) {
    const MatchPlayer& p = match.player[static_cast<std::size_t>(i)];
    std::string head(kMatchPlayerHeaderSize, '\0');
    PutText(head, 0, kNameWidth, p.name);
    PutShort(head, kPlayedAt, p.boardsPlayed);
    for (std::size_t r = 0; r < p.results.size(); ++r) {
      // Results past the boards played stay zero, whatever the arrays hold.
      if (static_cast<int>(r) < p.boardsPlayed)
        EncodeResult(head, kResultsAt + kResultSize * r, p.results[r]);
    }
    b += head;
    for (int board = 0; board < p.boardsPlayed && board < kMatchMaxBoards; ++board)
      b += EncodeMatchRecord(p.records[static_cast<std::size_t>(board)]);
  }
  return b;
}

MatchFileStatus DecodeMatch(std::string_view bytes, Match& match) {
  if (bytes.size() < kMatchHeaderSize) return Failed("the file is too short to hold a match");
  // Everything is read into a local match, and the caller's is replaced only at the end, so an
  // early return leaves it alone.
  Match read;
  read.boards = Byte(bytes, kBoardsAt);
  read.players = Byte(bytes, kPlayersAt);
  read.firstDeal = Long(bytes, kFirstDealAt);
  read.scoringMethod = Short(bytes, kMethodAt);
  if (!IsMatchBoardCount(read.boards))
    return Failed("the number of boards is not 1, 2, 4, 8 or 16");
  if (read.players > kMatchMaxPlayers) return Failed("a match has at most three players");
  // Must come after the board count check, because the largest allowed start depends on that
  // count.
  if (read.firstDeal < 1 || read.firstDeal > LastMatchStart(read.boards))
    return Failed("the first deal number is out of range");
  if (read.scoringMethod < 0 || read.scoringMethod > kMaxMethod)
    return Failed("the scoring method is unknown");
  if (!ReadText(bytes, kCommentaryAt, kCommentaryWidth, read.commentary) ||
      read.commentary.size() > kMatchCommentaryLength)
    return Failed("the commentary has no end");
  Reader in{bytes, kMatchHeaderSize};
  for (int i = 0; i < read.players; ++i) {
    const std::string problem = PlayerProblem(in, read, read.player[static_cast<std::size_t>(i)]);
    if (!problem.empty()) return Failed("player " + std::to_string(i + 1) + ": " + problem);
  }
  // Leftover bytes mean that the player count or a count of boards played does not fit the file.
  if (in.at != bytes.size()) return Failed("the file goes on past the last player");
  match = std::move(read);
  return {};
}

MatchFileStatus SaveMatch(const std::filesystem::path& path, const Match& match) {
  std::string error;
  if (!WriteFileWhole(path, EncodeMatch(match), error)) return Failed(error);
  return {};
}

MatchFileStatus LoadMatch(const std::filesystem::path& path, Match& match) {
  // The longest match: three players who played sixteen boards each; one byte over shows a
  // file that goes on too long.
  constexpr std::size_t kLongestMatch =
      kMatchHeaderSize +
      kMatchMaxPlayers * (kMatchPlayerHeaderSize + kMatchMaxBoards * kMatchRecordSize);
  // The longest match takes 552 + 3 * (143 + 16 * 332) = 16917 bytes, so the limit passed is
  // 16918.
  FileRead file = ReadFileWhole(path, kLongestMatch + 1);
  if (!file.ok()) return Failed("Cannot open " + path.string() + ": " + file.why + ".");
  MatchFileStatus status = DecodeMatch(file.bytes, match);
  if (!status.ok()) status.message = path.string() + ": " + status.message;
  return status;
}

}  // namespace vexor
