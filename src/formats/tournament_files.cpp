/*
 * Reads and writes the line-based text files of a tournament: the index, a session's results and a
 * player's progress through it. The Parse functions work on text alone, splitting it into lines
 * and checking each number against its range; the Read functions load the file first and put its
 * name before any parse error. Index and progress files are refused at the first fault. A results
 * file is strict only in its header: a bad line among the boards becomes a warning and reading
 * goes on.
 */
#include "formats/tournament_files.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "formats/whole_file.hpp"

namespace vexor {

namespace {

// Index and results files are small; anything larger is not one of them.
constexpr std::size_t kMaxTextFileBytes = 4u * 1024u * 1024u;

// Blank lines are kept, so an index into the result plus one is the line number in the file. A
// final newline adds no line: "a\nb\n" gives two, and empty text gives none. A byte-order mark is
// dropped because it would spoil the number on the first line.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::size_t pos = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(pos, end - pos));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    pos = end + 1;
  }
  return lines;
}

// The result is a view into the argument, so the text behind it must outlive it.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::optional<int> ParseInt(std::string_view s) {
  s = Trim(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return value;
}

// Both bounds are allowed values. Text that is not a number and a number out of range give the
// same empty result.
std::optional<int> ParseCount(std::string_view s, int low, int high) {
  const auto value = ParseInt(s);
  if (!value || *value < low || *value > high) return std::nullopt;
  return value;
}

std::string LineRef(std::size_t index) { return "line " + std::to_string(index + 1); }

// The text of a file, or an error naming it.
std::optional<std::string> ReadText(const std::filesystem::path& path, std::string& error) {
  FileRead file = ReadFileWhole(path, kMaxTextFileBytes);
  if (file.missing) {
    error = "\"" + path.filename().string() + "\" was not found";
    return std::nullopt;
  }
  if (!file.ok()) {
    error = "\"" + path.filename().string() + "\" could not be read: " + file.why;
    return std::nullopt;
  }
  return std::move(file.bytes);
}

bool IsPlainComponent(std::string_view part) {
  if (part.empty() || part == "." || part == "..") return false;
  // The cast matters where char is signed: bytes from 0x80 up would be negative there, count as
  // less than a space, and so get every non-ASCII name refused.
  return std::none_of(part.begin(), part.end(), [](char c) {
    return c == '\\' || c == ':' || static_cast<unsigned char>(c) < ' ';
  });
}

// Reads the header's pair lists (type, count, that many pairs, one more line); returns the line
// after them, or sets error.
std::size_t SkipPairLists(const std::vector<std::string>& lines, std::size_t at, int lists,
                          int pairs, std::string& error) {
  // Each pass consumes the count plus three lines. With a list at index 4 and a count of 2, the
  // type is at 4, the count at 5, the pairs at 6 and 7 and the closing line at 8, so the next list
  // or the first board starts at 9.
  for (int l = 0; l < lists; ++l) {
    if (at + 1 >= lines.size() || !ParseCount(lines[at], 0, 2)) {
      error = LineRef(at) + ": a pair list's type (0, 1 or 2) was expected";
      return at;
    }
    const auto count = ParseCount(lines[at + 1], 0, pairs);
    if (!count) {
      error = LineRef(at + 1) + ": a pair list's count of at most " + std::to_string(pairs) +
              " was expected";
      return at;
    }
    at += 2;
    for (int i = 0; i < *count; ++i, ++at) {
      if (at >= lines.size() || !ParseCount(lines[at], 1, pairs)) {
        error =
            LineRef(at) + ": a pair number from 1 to " + std::to_string(pairs) + " was expected";
        return at;
      }
    }
    if (at >= lines.size()) {
      error = "the file ends inside a pair list";
      return at;
    }
    ++at;
  }
  return at;
}

// Fields are found by column, not by separators, and each length test comes before the substr it
// protects, which would throw past the end. A North-South score above 0 decides the line and the
// East-West field is not looked at. With North-South blank, an East-West 50 gives -50, and a line
// that stops before that field is refused.
std::optional<FieldResult> ParseResultLine(std::string_view line, int pairs) {
  if (line.size() <= kResultNsColumn) return std::nullopt;
  const auto pair = ParseCount(line.substr(0, 2), 1, pairs);
  if (!pair) return std::nullopt;
  const std::string_view nsField = Trim(line.substr(kResultNsColumn, kResultScoreWidth));
  if (nsField == "PASS") return FieldResult{*pair, 0};
  int ns = 0;
  if (!nsField.empty()) {
    const auto value = ParseCount(nsField, 0, kMaxResultScore);
    if (!value) return std::nullopt;
    ns = *value;
  }
  if (ns != 0) return FieldResult{*pair, ns};
  if (line.size() <= kResultEwColumn) {
    if (nsField.empty()) return std::nullopt;
    return FieldResult{*pair, 0};
  }
  const auto ew = ParseCount(line.substr(kResultEwColumn, kResultScoreWidth), 0, kMaxResultScore);
  if (!ew) return std::nullopt;
  return FieldResult{*pair, -*ew};
}

std::string PadTo(std::string s, std::size_t width) {
  if (s.size() < width) s.insert(0, width - s.size(), ' ');
  return s;
}

}  // namespace

// Each part between slashes must pass on its own, so "a/b.txt" is accepted while "a//b", "a/" and
// "a/../b" are not: a doubled or trailing slash leaves an empty part.
bool IsPlainRelativeName(std::string_view name) {
  if (name.empty() || name.front() == '/') return false;
  std::size_t pos = 0;
  while (true) {
    const std::size_t slash = name.find('/', pos);
    const std::string_view part =
        name.substr(pos, slash == std::string_view::npos ? std::string_view::npos : slash - pos);
    if (!IsPlainComponent(part)) return false;
    if (slash == std::string_view::npos) return true;
    pos = slash + 1;
  }
}

IndexFile ParseIndexText(std::string_view text, int groupLines) {
  IndexFile file;
  const auto lines = SplitLines(text);
  const auto count = lines.empty() ? std::nullopt : ParseCount(lines[0], 0, kMaxIndexEntries);
  if (!count) {
    file.error =
        "the first line must be the number of entries, at most " + std::to_string(kMaxIndexEntries);
    return file;
  }
  // An entry is its name line plus groupLines - 1 file lines, so groupLines must be at least 1; it
  // is also a divisor below. With 3 lines an entry and a count of 4, 13 lines are needed; 10 lines
  // are reported as holding (10 - 1) / 3 = 3 entries. Lines beyond the needed ones are ignored.
  const std::size_t needed = 1 + static_cast<std::size_t>(*count * groupLines);
  if (lines.size() < needed) {
    file.error = "the file names " + std::to_string(*count) + " entries but holds only " +
                 std::to_string((lines.size() - 1) / static_cast<std::size_t>(groupLines));
    return file;
  }
  for (int e = 0; e < *count; ++e) {
    const std::size_t at = 1 + static_cast<std::size_t>(e * groupLines);
    IndexEntry entry{std::string(Trim(lines[at])), {}};
    for (int f = 1; f < groupLines; ++f) {
      const std::string name(Trim(lines[at + static_cast<std::size_t>(f)]));
      if (!IsPlainRelativeName(name)) {
        file.error = LineRef(at + static_cast<std::size_t>(f)) + ": \"" + name +
                     "\" is not a file name inside the data folder";
        file.entries.clear();
        return file;
      }
      entry.files.push_back(name);
    }
    file.entries.push_back(std::move(entry));
  }
  return file;
}

IndexFile ReadIndexFile(const std::filesystem::path& path, int groupLines) {
  std::string error;
  const auto text = ReadText(path, error);
  if (!text) {
    const auto name = path.filename().string();
    IndexFile missing;
    // For these two names the fixed message replaces the detailed one, whether the file was absent
    // or could not be read.
    missing.error = (name == kTournamentIndexFile || name == kChallengeIndexFile)
                        ? std::string(kMissingIndexMessage)
                        : error;
    return missing;
  }
  IndexFile file = ParseIndexText(*text, groupLines);
  if (!file.ok()) file.error = path.filename().string() + ", " + file.error;
  return file;
}

// Nothing in the text marks where an entry ends, so it reads back through ParseIndexText only if
// every entry has exactly groupLines - 1 files.
std::string IndexText(const std::vector<IndexEntry>& entries) {
  std::string text = std::to_string(entries.size()) + "\n";
  for (const auto& e : entries) {
    text += e.name + "\n";
    for (const auto& f : e.files) text += f + "\n";
  }
  return text;
}

// The word is case-sensitive and needs a space or tab after it: "Board 7" gives 7, while "Board7"
// and "Boards 7" give nothing. The size test also guarantees a character for front() to look at.
std::optional<int> BoardHeadingNumber(std::string_view line) {
  line = Trim(line);
  constexpr std::string_view kWord = "Board";
  if (line.size() <= kWord.size() || line.substr(0, kWord.size()) != kWord) return std::nullopt;
  line.remove_prefix(kWord.size());
  if (line.front() != ' ' && line.front() != '\t') return std::nullopt;
  return ParseCount(line, 1, kMaxSessionBoards);
}

// The pointer goes into boardResults, so adding a board may invalidate it.
const BoardResults* SessionResults::find(int board) const {
  for (const auto& b : boardResults) {
    if (b.board == board) return &b;
  }
  return nullptr;
}

SessionResults ParseSessionResults(std::string_view text) {
  SessionResults r;
  const auto lines = SplitLines(text);
  if (lines.size() < 4) {
    r.error = "the results file is too short for its header";
    return r;
  }
  const auto boards = ParseCount(lines[0], 1, kMaxSessionBoards);
  const auto pairs = ParseCount(lines[1], 1, kMaxFieldPairs);
  const auto extra = ParseInt(lines[2]);
  if (!boards || !pairs || !extra) {
    r.error = !boards ? "line 1: the number of boards, 1 to " + std::to_string(kMaxSessionBoards) +
                            ", was expected"
              : !pairs ? "line 2: the number of pairs, 1 to " + std::to_string(kMaxFieldPairs) +
                             ", was expected"
                       : "line 3: a number was expected";
    return r;
  }
  r.boards = *boards;
  r.pairs = *pairs;
  r.extra = *extra;
  std::size_t at = 4;
  const std::string_view word = Trim(lines[3]);
  // A word starting with b means that the boards follow at once, at index 4. Anything else must be
  // a count of pair lists, which are checked and stepped over but not stored.
  if (word.empty() || (word.front() != 'b' && word.front() != 'B')) {
    const auto lists = ParseCount(word, 0, kMaxIndexEntries);
    if (!lists) {
      r.error = "line 4: a count of pair lists, or a word beginning with \"b\", was expected";
      return r;
    }
    at = SkipPairLists(lines, at, *lists, r.pairs, r.error);
    if (!r.error.empty()) return r;
  }
  while (at < lines.size()) {
    const auto board = BoardHeadingNumber(lines[at]);
    if (!board) {
      if (!Trim(lines[at]).empty()) {
        r.warnings.push_back(LineRef(at) + ": \"" + lines[at] + "\" is not a board heading");
      }
      ++at;
      continue;
    }
    BoardResults b{*board, at + 1 < lines.size() ? lines[at + 1] : "", {}};
    at += 2;
    for (; at < lines.size() && !Trim(lines[at]).empty(); ++at) {
      // A heading also ends the block when the blank line is missing. The index stays on it, so
      // the outer loop reads it as the next board.
      if (BoardHeadingNumber(lines[at])) break;
      const auto result = ParseResultLine(lines[at], r.pairs);
      if (!result) {
        r.warnings.push_back(LineRef(at) + ": \"" + lines[at] + "\" is not a result line");
        continue;
      }
      b.results.push_back(*result);
    }
    // The block is judged only after all its lines are consumed; otherwise the results of a
    // refused board would each be reported as a bad heading.
    if (b.board > r.boards) {
      r.warnings.push_back("board " + std::to_string(b.board) + " is beyond the session's " +
                           std::to_string(r.boards) + " boards");
    } else if (r.find(b.board)) {
      r.warnings.push_back("board " + std::to_string(b.board) +
                           " is given twice; the first is kept");
    } else {
      r.boardResults.push_back(std::move(b));
    }
  }
  for (int n = 1; n <= r.boards; ++n) {
    if (!r.find(n)) {
      r.warnings.push_back("board " + std::to_string(n) + " has no heading in the results file");
    }
  }
  return r;
}

SessionResults ReadSessionResults(const std::filesystem::path& path) {
  SessionResults r;
  const auto text = ReadText(path, r.error);
  if (!text) return r;
  r = ParseSessionResults(*text);
  if (!r.ok()) r.error = path.filename().string() + ", " + r.error;
  return r;
}

// Follows the layout that ParseResultLine reads: the sign is not written but shown by the column,
// so -50 leaves the North-South field blank and puts 50 in the East-West one.
std::string ResultLine(const FieldResult& result) {
  std::string line = PadTo(std::to_string(result.pair), 2) + " ";
  if (result.nsScore > 0) return line + PadTo(std::to_string(result.nsScore), kResultScoreWidth);
  if (result.nsScore == 0) return line + "PASS";
  return line + std::string(kResultScoreWidth, ' ') + " " +
         PadTo(std::to_string(-result.nsScore), kResultScoreWidth);
}

// The word "boards" on the fourth line tells ParseSessionResults that no pair lists follow, and
// the blank line after each board closes its block.
std::string SessionResultsText(const SessionResults& results) {
  std::string text = std::to_string(results.boards) + "\n" + std::to_string(results.pairs) + "\n" +
                     std::to_string(results.extra) + "\nboards\n";
  for (const auto& b : results.boardResults) {
    text += "Board " + std::to_string(b.board) + "\n" + b.heading + "\n";
    for (const auto& result : b.results) text += ResultLine(result) + "\n";
    text += "\n";
  }
  return text;
}

std::filesystem::path ProgressPathFor(const std::filesystem::path& resultsPath) {
  std::filesystem::path p = resultsPath;
  p.replace_extension(kProgressExtension);
  return p;
}

std::string SessionProgressText(const SessionProgress& progress) {
  std::vector<int> order(progress.halfPoints.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  // Highest score first; the stable sort leaves ties in order of pair number. Half-points of 10,
  // 14 and 10 are written as pairs 2, 1, 3.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return progress.halfPoints[static_cast<std::size_t>(a)] >
           progress.halfPoints[static_cast<std::size_t>(b)];
  });
  std::string text = std::to_string(progress.boardsDone) + "\n";
  for (const int i : order) {
    text += std::to_string(i + 1) + "\n" +
            std::to_string(progress.halfPoints[static_cast<std::size_t>(i)]) + "\n";
  }
  return text + progress.userName.substr(0, kMaxUserNameLength) + "\n";
}

ProgressRead ParseSessionProgress(std::string_view text, int pairs, int boards) {
  ProgressRead read;
  const auto lines = SplitLines(text);
  const std::size_t entries = static_cast<std::size_t>(pairs + 1);
  if (lines.size() < 1 + 2 * entries) {
    read.error = "the progress file is shorter than its " + std::to_string(entries) + " pairs";
    return read;
  }
  SessionProgress p;
  const auto done = ParseCount(lines[0], 0, boards);
  if (!done) {
    read.error = "line 1: the boards done, 0 to " + std::to_string(boards) + ", was expected";
    return read;
  }
  p.boardsDone = *done;
  p.halfPoints.assign(entries, 0);
  std::vector<bool> seen(entries, false);
  // Two half-points a board against each other result: the most a pair can hold.
  const int most = 2 * (pairs + 1) * boards;
  for (std::size_t i = 0; i < entries; ++i) {
    const std::size_t at = 1 + 2 * i;
    const auto pair = ParseCount(lines[at], 1, pairs + 1);
    const auto points = ParseCount(lines[at + 1], 0, most);
    // The pair is checked before it is used as an index into seen. As there are exactly as many
    // entries as valid numbers, refusing repeats also ensures that no pair is left out. The
    // message points to the pair's line, or to the next one when only the points are bad.
    if (!pair || !points || seen[static_cast<std::size_t>(*pair - 1)]) {
      read.error =
          LineRef(!pair || seen[static_cast<std::size_t>(pair.value_or(1) - 1)] ? at : at + 1) +
          ": a pair and its matchpoints were expected";
      return read;
    }
    seen[static_cast<std::size_t>(*pair - 1)] = true;
    p.halfPoints[static_cast<std::size_t>(*pair - 1)] = *points;
  }
  const std::size_t nameLine = 1 + 2 * entries;
  if (nameLine < lines.size()) p.userName = lines[nameLine].substr(0, kMaxUserNameLength);
  read.progress = std::move(p);
  return read;
}

ProgressRead ReadSessionProgress(const std::filesystem::path& path, int pairs, int boards) {
  std::error_code ec;
  // No file yet is not an error: the result comes back empty before ReadText could complain. The
  // error_code form does not throw, and a failed check counts as no file.
  if (!std::filesystem::exists(path, ec)) return {};
  ProgressRead read;
  const auto text = ReadText(path, read.error);
  if (!text) return read;
  read = ParseSessionProgress(*text, pairs, boards);
  if (!read.ok()) read.error = path.filename().string() + ", " + read.error;
  return read;
}

bool WriteSessionProgress(const std::filesystem::path& path, const SessionProgress& progress,
                          std::string& error) {
  return WriteFileWhole(path, SessionProgressText(progress), error);
}

}  // namespace vexor
