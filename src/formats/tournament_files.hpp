#pragma once
// The prepared-deal files of tournament replays and bridge challenges, all plain text beside
// the program's other data: index files (".lis") naming tournaments, sessions, session types
// and challenge sets; a session type's results file, the field's North-South score on every
// board; and the progress file written after every board so a session can be resumed.
// Every count and number read from these files is checked before it is used.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexor {

inline constexpr std::string_view kTournamentIndexFile = "acbl.lis";
inline constexpr std::string_view kChallengeIndexFile = "chldgs.lis";
inline constexpr std::string_view kMissingIndexMessage = "Main Bridge Challenges File Not Found!";
inline constexpr std::string_view kProgressExtension = ".sav";

// Lines of a group: name and file in the tournament, session and challenge indexes; name,
// deals file and results file in a session-type index.
inline constexpr int kNameFileGroup = 2;
inline constexpr int kSessionTypeGroup = 3;
// Beyond these, a count in a file is taken for damage rather than data.
inline constexpr int kMaxIndexEntries = 1000;
inline constexpr int kMaxSessionBoards = 99;
// A pair number is written in two characters; the user's pair is one above the field's.
inline constexpr int kMaxFieldPairs = 98;
inline constexpr int kMaxUserNameLength = 11;
// A result line: pair in columns 1-2, North-South score from column 4, East-West score from
// column 9, each in four characters.
inline constexpr std::size_t kResultNsColumn = 3;
inline constexpr std::size_t kResultEwColumn = 8;
inline constexpr std::size_t kResultScoreWidth = 4;
inline constexpr int kMaxResultScore = 9999;

struct IndexEntry {
  std::string name;                // shown in the list
  std::vector<std::string> files;  // one, or two for a session type (deals, results)
};

struct IndexFile {
  std::vector<IndexEntry> entries;
  std::string error;  // the file refused, with the reason; empty when read
  bool ok() const { return error.empty(); }
};

// A file named in an index: relative, made of plain names (no "..", no root, no drive, no
// backslash), so an index never reaches outside the data folder.
bool IsPlainRelativeName(std::string_view name);

IndexFile ParseIndexText(std::string_view text, int groupLines);
// A missing file is refused with kMissingIndexMessage for the two main indexes and with the
// file's name for the others.
IndexFile ReadIndexFile(const std::filesystem::path& path, int groupLines);
std::string IndexText(const std::vector<IndexEntry>& entries);

// One pair's North-South score on a board; a passed-out board scores 0.
struct FieldResult {
  int pair = 0;
  int nsScore = 0;
};

struct BoardResults {
  int board = 0;
  std::string heading;  // the line after "Board n", shown above the results
  std::vector<FieldResult> results;
};

struct SessionResults {
  int boards = 0;  // boards of the session
  int pairs = 0;   // the field's pairs, numbered 1 to pairs
  int extra = 0;   // the header's third number, kept as read
  std::vector<BoardResults> boardResults;
  // Problems met that did not refuse the file: a board without its heading, a board given
  // twice; each one line for the user.
  std::vector<std::string> warnings;
  std::string error;
  bool ok() const { return error.empty(); }

  // The results of board n; none when the file has no heading for it.
  const BoardResults* find(int board) const;
};

SessionResults ParseSessionResults(std::string_view text);
SessionResults ReadSessionResults(const std::filesystem::path& path);
// The results file for a session: header without pair lists, then each board.
std::string SessionResultsText(const SessionResults& results);
// "12  420     ", "12      450", "12 PASS"
std::string ResultLine(const FieldResult& result);
// The board number of a heading line: "Board" and a number, any spacing; none otherwise.
std::optional<int> BoardHeadingNumber(std::string_view line);

// The saved progress of a session: boards done, cumulative half-matchpoints of each pair
// (pair 1 to pairs + 1, the last the user's), the user's name.
struct SessionProgress {
  int boardsDone = 0;
  std::vector<int> halfPoints;  // index pair - 1
  std::string userName;
};

struct ProgressRead {
  std::optional<SessionProgress> progress;  // none when there is no progress file
  std::string error;                        // a damaged file, refused
  bool ok() const { return error.empty(); }
};

std::filesystem::path ProgressPathFor(const std::filesystem::path& resultsPath);
std::string SessionProgressText(const SessionProgress& progress);
ProgressRead ParseSessionProgress(std::string_view text, int pairs, int boards);
ProgressRead ReadSessionProgress(const std::filesystem::path& path, int pairs, int boards);
bool WriteSessionProgress(const std::filesystem::path& path, const SessionProgress& progress,
                          std::string& error);

}  // namespace vexor
