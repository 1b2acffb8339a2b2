/*
 * Converts library deals to PBN games and writes them to one file. ExportPplLibrary reads the
 * library, sets damaged entries aside with their reason, maps the others through
 * PbnGameFromPplDeal and hands the list to the PBN writer. A failure to read, an empty list or a
 * failed write ends in the error text, with the written count left at 0.
 */
#include "formats/ppl_export.hpp"

#include "formats/ppl_file.hpp"

namespace vexor {

namespace {

// PBN tag values are quoted; the deal's own name must not end the value early.
std::string TagSafe(const std::string& text) {
  // Quotes and backslashes become apostrophes one for one, so the length stays the same; an empty
  // name becomes "?".
  std::string safe;
  for (char c : text) safe += c == '"' || c == '\\' ? '\'' : c;
  return safe.empty() ? "?" : safe;
}

}  // namespace

PbnGame PbnGameFromPplDeal(const PplDeal& d, int board) {
  PbnGame game;
  game.event = TagSafe(d.name);
  game.board = std::to_string(board);
  for (Seat s = kNorth; s <= kWest; ++s) {
    game.hands[s] = CardSet::FromMasks(
        {d.hands[s].mask[0], d.hands[s].mask[1], d.hands[s].mask[2], d.hands[s].mask[3]});
  }
  game.dealer = d.dealer;
  game.vulnerability = d.vulnerability;
  game.auction.reset(d.dealer);
  for (int i = 0; i < d.callCount && i < kPplMaxCalls; ++i)
    game.auction.append(Call{d.calls[static_cast<std::size_t>(i)]});
  game.contractKnown = d.level != kPplNoContract;
  if (d.level >= 1 && d.level <= 7) {
    game.contract.level = d.level;
    game.contract.strain = d.strain;
    // A redoubled deal is marked doubled as well, whatever its doubled flag says.
    game.contract.doubled = d.doubled != 0 || d.redoubled != 0;
    game.contract.redoubled = d.redoubled != 0;
    game.contract.declarer = d.declarer;
    // The play is replayed from the record, which needs the level and declarer of a real contract.
    game.play = ReplayPplPlay(d);
  }
  return game;
}

PplExport ExportPplLibrary(const std::filesystem::path& from, const std::filesystem::path& to) {
  PplExport result;
  const PplLibrary library = ReadPplLibrary(from);
  if (!library.status.ok()) {
    result.error = library.status.message;
    return result;
  }
  std::vector<PbnGame> games;
  for (std::size_t i = 0; i < library.entries.size(); ++i) {
    const PplEntry& entry = library.entries[i];
    // Numbers follow the place in the library, so when deal 2 is damaged the boards written are 1
    // and 3.
    const int number = static_cast<int>(i) + 1;
    if (!entry.problem.empty()) {
      result.skipped.push_back("deal " + std::to_string(number) + " left out: " + entry.problem);
      continue;
    }
    games.push_back(PbnGameFromPplDeal(entry.deal, number));
  }
  // Returning before the write leaves a file already at the target untouched.
  if (games.empty()) {
    result.error = from.filename().string() + " holds no deal that can be exported";
    return result;
  }
  if (!WritePbnGamesFile(to, games, result.error)) return result;
  result.written = static_cast<int>(games.size());
  return result;
}

}  // namespace vexor
