/*
 * Turns PBN text into a tournament session or a challenge set, and merges single entries into
 * index files. For a session, each game in the board range passes a chain of checks, its
 * ScoreTable rows become results, and its deal is stored without auction or play. One map of pair
 * numbers serves the whole run, so a pair keeps its number from board to board. A session leaves
 * out a game it cannot use and goes on, while a challenge set is refused at the first bad game.
 */
#include "formats/session_authoring.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

#include "formats/import.hpp"
#include "formats/imported_game.hpp"
#include "formats/pbn_reader.hpp"
#include "formats/ppl_file.hpp"
#include "formats/whole_file.hpp"

namespace vexor {

namespace {

// The size test keeps a lone quote, which is both first and last character, from being taken for a
// pair.
std::string Unquote(std::string token) {
  if (token.size() >= 2 && token.front() == '"' && token.back() == '"') {
    return token.substr(1, token.size() - 2);
  }
  return token;
}

// The whole string has to be a number that fits an int: "+12" gives 12, while "", "12a" and an
// overflowing number give nothing. from_chars takes no leading plus, so it is removed first.
std::optional<int> WholeNumber(std::string_view s) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return value;
}

// The column names of a table tag: "Section\3R;Table\2R;..." gives Section, Table, ...
std::vector<std::string> TableColumns(std::string_view value) {
  std::vector<std::string> columns;
  std::size_t pos = 0;
  // The test is <= so that a trailing semicolon still yields its empty last column: "A;B;" gives
  // three names. Even an empty value gives one, so the row width taken from this list is never
  // zero.
  while (pos <= value.size()) {
    std::size_t end = value.find(';', pos);
    if (end == std::string_view::npos) end = value.size();
    const std::string_view column = value.substr(pos, end - pos);
    columns.emplace_back(column.substr(0, column.find('\\')));
    pos = end + 1;
  }
  return columns;
}

int ColumnOf(const std::vector<std::string>& columns, std::string_view name) {
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (columns[i] == name) return static_cast<int>(i);
  }
  return -1;
}

// A score cell: a number, or "-" (or empty) when the other side scored.
std::optional<int> ScoreCell(const std::string& cell, bool& absent) {
  const std::string text = Unquote(cell);
  absent = text.empty() || text == "-";
  // Absence is reported through the flag with a score of 0, which leaves an empty optional to mean
  // a cell that is not a number.
  if (absent) return 0;
  return WholeNumber(text);
}

struct TableColumnsFound {
  int pair = -1;
  int ns = -1;
  int ew = -1;
  std::size_t width = 0;
};

// The section is a flat list of cells, so a cell lies at its row's start plus its column. Unusable
// rows are noted in skipped and passed over; a non-empty return means too many pairs and ends the
// whole session. The caller must have found all three columns.
std::string ReadRows(const PbnTagPair& table, const TableColumnsFound& at,
                     std::map<std::string, int>& pairNumbers, BoardResults& board,
                     std::vector<std::string>& skipped, int sourceBoard) {
  const auto& cells = table.section;
  for (std::size_t row = 0; row + at.width <= cells.size(); row += at.width) {
    const std::string pairId = Unquote(cells[row + static_cast<std::size_t>(at.pair)]);
    bool nsAbsent = false;
    bool ewAbsent = false;
    const auto ns = ScoreCell(cells[row + static_cast<std::size_t>(at.ns)], nsAbsent);
    const auto ew = ScoreCell(cells[row + static_cast<std::size_t>(at.ew)], ewAbsent);
    // The empty optionals are tested first, as the later parts dereference them. Doing this before
    // numbering means that a rejected row uses up no pair number.
    if (!ns || !ew || (nsAbsent && ewAbsent) || pairId.empty() || *ns < 0 || *ew < 0 ||
        *ns > kMaxResultScore || *ew > kMaxResultScore) {
      skipped.push_back("board " + std::to_string(sourceBoard) + ": a row without a score");
      continue;
    }
    // A pair seen before keeps its number; a new one gets the next, counted before the insertion,
    // so the first is 1.
    auto [it, added] = pairNumbers.try_emplace(pairId, static_cast<int>(pairNumbers.size()) + 1);
    if (it->second > kMaxFieldPairs) {
      return "the field has more than " + std::to_string(kMaxFieldPairs) +
             " North-South pairs; choose fewer boards";
    }
    // One signed score from the North-South side: 420 and "-" give 420, "-" and 50 give -50, and
    // two zeros give 0.
    board.results.push_back({it->second, *ns > 0 ? *ns : -*ew});
  }
  if (cells.size() % at.width != 0) {
    skipped.push_back("board " + std::to_string(sourceBoard) + ": a ScoreTable row is cut short");
  }
  return "";
}

}  // namespace

AuthoredSession AuthorSessionFromPbn(std::string_view text, int firstBoard, int lastBoard) {
  AuthoredSession session;
  const PbnTagFile file = ReadPbnTagGames(text);
  if (!file.ok()) {
    session.error = file.error;
    return session;
  }
  std::map<std::string, int> pairNumbers;
  for (std::size_t g = 0; g < file.games.size(); ++g) {
    const PbnTagGame& tags = file.games[g];
    const auto sourceBoard = WholeNumber(tags.value("Board"));
    if (!sourceBoard || *sourceBoard < firstBoard || *sourceBoard > lastBoard) continue;
    const std::string place = "board " + std::to_string(*sourceBoard);
    const ImportedGame game = PbnGameToImportedGame(tags, static_cast<int>(g) + 1);
    const PbnTagPair* table = tags.find("ScoreTable");
    if (!table) {
      session.skipped.push_back(place + ": no ScoreTable");
      continue;
    }
    const auto columns = TableColumns(table->value);
    const TableColumnsFound at{ColumnOf(columns, "PairId_NS"), ColumnOf(columns, "Score_NS"),
                               ColumnOf(columns, "Score_EW"), columns.size()};
    if (at.pair < 0 || at.ns < 0 || at.ew < 0) {
      session.skipped.push_back(place + ": the ScoreTable has no PairId_NS, Score_NS and Score_EW");
      continue;
    }
    // Only the hands need to be sound: the deal is bid and played afresh.
    if (!game.problem.empty() || !std::all_of(game.handKnown.begin(), game.handKnown.end(),
                                              [](bool known) { return known; })) {
      session.skipped.push_back(place + ": the deal is not complete");
      continue;
    }
    if (static_cast<int>(session.deals.size()) >= kMaxSessionBoards) {
      session.skipped.push_back(place + ": the session is full");
      continue;
    }
    // The number is provisional: if no row survives, the board is dropped and the next game takes
    // the same number, so session boards run from 1 without gaps.
    BoardResults board{static_cast<int>(session.deals.size()) + 1, " Pr  N-S  E-W", {}};
    session.error = ReadRows(*table, at, pairNumbers, board, session.skipped, *sourceBoard);
    if (!session.error.empty()) return session;
    if (board.results.empty()) {
      session.skipped.push_back(place + ": no scores in the ScoreTable");
      continue;
    }
    // Auction, contract and play are dropped from a copy, and playable is set because a fault in
    // those parts no longer counts once all hands are known.
    ImportedGame bare = game;
    bare.calls.clear();
    bare.contract.reset();
    bare.cards.clear();
    bare.playable = true;
    if (session.event.empty()) session.event = game.event;
    // These three lists grow together: index i in each belongs to session board i + 1.
    session.sourceBoards.push_back(*sourceBoard);
    session.deals.push_back(PbnGameToPplDeal(bare));
    session.results.boardResults.push_back(std::move(board));
  }
  if (session.deals.empty()) {
    session.error = "no game from board " + std::to_string(firstBoard) + " to " +
                    std::to_string(lastBoard) + " has a deal and a ScoreTable of the field";
    return session;
  }
  session.results.boards = static_cast<int>(session.deals.size());
  session.results.pairs = static_cast<int>(pairNumbers.size());
  return session;
}

bool MergeIndexEntry(const std::filesystem::path& path, int groupLines, const IndexEntry& entry,
                     std::string& error) {
  std::vector<IndexEntry> entries;
  const FileRead file = ReadFileWhole(path, kMaxImportFileBytes);
  // Only a missing file counts as an empty index. Going on after any other read failure would
  // overwrite the existing entries with just the new one.
  if (!file.ok() && !file.missing) {
    error = path.filename().string() + " could not be read: " + file.why;
    return false;
  }
  if (!file.missing) {
    IndexFile index = ParseIndexText(file.bytes, groupLines);
    if (!index.ok()) {
      error = path.filename().string() + ", " + index.error;
      return false;
    }
    entries = std::move(index.entries);
  }
  bool replaced = false;
  for (auto& e : entries) {
    if (e.name == entry.name) {
      e = entry;
      replaced = true;
    }
  }
  if (!replaced) entries.push_back(entry);
  return WriteFileWhole(path, IndexText(entries), error);
}

}  // namespace vexor

namespace vexor {

AuthoredChallenges AuthorChallengesFromPbn(std::string_view text) {
  AuthoredChallenges set;
  const PbnTagFile file = ReadPbnTagGames(text);
  if (!file.ok()) {
    set.error = file.error;
    return set;
  }
  for (std::size_t g = 0; g < file.games.size(); ++g) {
    const PbnTagGame& tags = file.games[g];
    const std::string place = "challenge " + std::to_string(g + 1);
    const ImportedGame game = PbnGameToImportedGame(tags, static_cast<int>(g) + 1);
    const std::string commentary = tags.value("Commentary");
    const auto critical = WholeNumber(tags.value("CriticalTrick"));
    std::string problem;
    // The first failing check gives the message. The commentary's length is counted in bytes.
    if (!game.playable)
      problem = game.reason;
    else if (!game.contract)
      problem = "no contract";
    else if (game.cards.empty())
      problem = "no play to ask for";
    else if (commentary.empty() || commentary.size() > kPplCommentaryWidth)
      problem = "a commentary of 1 to 540 characters is needed";
    else if (!critical || *critical < 1 || *critical > 13)
      problem = "a CriticalTrick from 1 to 13 is needed";
    if (!problem.empty()) {
      set.error = place + ": " + problem;
      // Deals already converted are dropped, so the caller gets the full set or none.
      set.deals.clear();
      return set;
    }
    PplDeal deal = ImportedGameToPplDeal(game);
    SetPplName(deal, tags.value("Title"));
    SetPplDescription(deal, tags.value("Description"));
    SetPplCommentary(deal, commentary);
    SetLastCriticalTrick(deal, *critical);
    set.deals.push_back(std::move(deal));
  }
  if (set.deals.empty()) set.error = "the file holds no challenge";
  return set;
}

}  // namespace vexor
