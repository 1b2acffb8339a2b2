/*
 * Turns a file of hand records into a list of games, and a game into a library record.
 * ImportDealFile checks the path and the size and reads the bytes; ImportDealBytes decodes them,
 * settles the format and calls that format's reader. A refusal at any stage leaves an error and no
 * games. ImportedGameToLibraryDeal is a separate, later step for one game, and needs the format
 * because the texts it stores depend on it.
 */
#include "formats/import.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <iterator>
#include <system_error>

#include "formats/acbl_reader.hpp"
#include "formats/lin_reader.hpp"
#include "formats/pbn_reader.hpp"
#include "formats/ppl_file.hpp"
#include "formats/text_decoding.hpp"
#include "formats/whole_file.hpp"

namespace vexor {

namespace {

std::string LowerExtension(std::string_view fileName) {
  std::string ext = std::filesystem::path(std::string(fileName)).extension().string();
  for (char& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return ext;
}

// A PBN file shows itself by a tag pair, a "%" line or a comment before anything else.
bool LooksLikePbn(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t end = std::min(text.find('\n', pos), text.size());
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t' || line.front() == '\r')) {
      line.remove_prefix(1);
    }
    if (line.empty()) continue;
    const char first = line.front();
    // These lines are passed over without deciding: the first other line must open a tag. A text
    // of nothing but such lines returns false, which leaves the choice to the later tests.
    if (first == '%' || first == ';' || first == '{') continue;
    return first == '[';
  }
  return false;
}

bool IsBlankText(std::string_view text) {
  // all_of is true for no characters, so a text of zero length counts as blank.
  return std::all_of(text.begin(), text.end(),
                     [](char ch) { return std::isspace(static_cast<unsigned char>(ch)) != 0; });
}

}  // namespace

ImportFormat DetectImportFormat(std::string_view text, std::string_view fileName) {
  // The order counts: the first content test that succeeds wins, and the extension is looked at
  // only when all three fail. A LIN text named "x.pbn" is thus read as LIN.
  if (LooksLikeLin(text)) return ImportFormat::kLin;
  if (LooksLikePbn(text)) return ImportFormat::kPbn;
  if (LooksLikeAcbl(text)) return ImportFormat::kAcbl;
  const std::string ext = LowerExtension(fileName);
  if (ext == ".pbn") return ImportFormat::kPbn;
  if (ext == ".lin") return ImportFormat::kLin;
  if (ext == ".dat") return ImportFormat::kAcbl;
  return ImportFormat::kUnknown;
}

ImportResult ImportDealBytes(std::string_view bytes, std::string_view fileName) {
  ImportResult result;
  const std::string text = DecodeHandRecordText(bytes);
  if (IsBlankText(text)) {
    result.error = "the file is empty";
    return result;
  }
  result.format = DetectImportFormat(text, fileName);
  switch (result.format) {
    case ImportFormat::kPbn: {
      PbnRead read = ReadPbnText(text);
      result.games = std::move(read.games);
      result.error = std::move(read.error);
      if (result.ok() && result.games.empty()) result.error = "the file holds no PBN game";
      break;
    }
    case ImportFormat::kLin: {
      LinRead read = ReadLinText(text);
      result.games = std::move(read.games);
      result.error = std::move(read.error);
      break;
    }
    case ImportFormat::kAcbl: {
      AcblRead read = ReadAcblText(text, fileName);
      result.games = std::move(read.games);
      result.error = std::move(read.error);
      break;
    }
    case ImportFormat::kUnknown:
      result.error = "the file is not a hand record in PBN, LIN or ACBL notation";
      break;
  }
  // A reader may return games along with its error; they are dropped so that a refused file has
  // none.
  if (!result.ok()) result.games.clear();
  return result;
}

ImportResult ImportDealFile(const std::filesystem::path& path) {
  ImportResult result;
  std::error_code ec;
  // With `ec` these calls report a failure instead of throwing. A folder exists but is not a
  // regular file, so it gets the first message.
  if (!std::filesystem::is_regular_file(path, ec)) {
    result.error = std::filesystem::exists(path, ec) ? "it is not a file" : "there is no such file";
    return result;
  }
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    result.error = "the file cannot be read";
    return result;
  }
  // Tested before the read, so an oversized file is refused with its own message and is not
  // loaded.
  if (size > kMaxImportFileBytes) {
    result.error = "the file is too large for a hand record";
    return result;
  }
  const FileRead file = ReadFileWhole(path, kMaxImportFileBytes);
  if (!file.ok()) {
    result.error = "the file cannot be read: " + file.why;
    return result;
  }
  return ImportDealBytes(file.bytes, path.string());
}

namespace {

// What an online record tells beyond the cards: the event, the board, the players and the
// result, in the words a PBN game's commentary uses.
std::string OnlineCommentary(const ImportedGame& g) {
  std::string text = "Event: " + g.event + "; Board: " + g.board;
  constexpr std::array<std::string_view, 4> kSeats = {"North", "East", "South", "West"};
  for (Seat s = kNorth; s <= kWest; ++s) {
    text += "; " + std::string(kSeats[static_cast<std::size_t>(s)]) + " Player: " + g.players[s];
  }
  // A passed-out game has no contract, so it is told apart first; with neither, the text ends
  // after the players.
  if (g.passedOut) {
    text += "; Contract: pass";
  } else if (g.contract) {
    text += "; Contract: " + ImportContractText(*g.contract) + " by " +
            std::string(SeatName(g.contract->declarer));
    if (g.tricks) text += "; Tricks made by declarer: " + std::to_string(*g.tricks);
  }
  return text;
}

}  // namespace

PplDeal ImportedGameToLibraryDeal(const ImportedGame& game, ImportFormat format) {
  if (format == ImportFormat::kPbn) return PbnGameToPplDeal(game);
  PplDeal r = ImportedGameToPplDeal(game);
  // For an ACBL game the board is the deal's number and the reader sets no event, so the
  // description is empty and no commentary is added.
  r.name = FitText(game.board, kPplNameWidth);
  r.description = FitText(game.event, kPplDescriptionWidth);
  if (format == ImportFormat::kLin)
    r.commentary = FitText(OnlineCommentary(game), kPplCommentaryWidth);
  return r;
}

}  // namespace vexor
