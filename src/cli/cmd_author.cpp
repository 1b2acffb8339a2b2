// vexor author-session FILE.pbn --data DIR --tournament NAME [--boards A-B] [--session NAME]:
// a tournament session made from published results, written into the data folder and listed
// in its indexes.

#include <cctype>
#include <fstream>
#include <ostream>
#include <set>
#include <sstream>

#include "cli/args.hpp"
#include "cli/commands.hpp"
#include "formats/import.hpp"
#include "formats/ppl_file.hpp"
#include "formats/session_authoring.hpp"
#include "formats/text_decoding.hpp"
#include "formats/whole_file.hpp"
#include "model/shown_text.hpp"

namespace vexor::cli {

namespace {

// These folder names also go into the paths stored in the index entries, which are therefore
// relative to the data folder.
constexpr std::string_view kTournamentFolder = "tournaments";
constexpr std::string_view kChallengeFolder = "challenges";
constexpr std::string_view kSessionTypeName = "Matchpoints against the North-South field";
// Bounds both ends of a typed range, and is the last board when --boards is absent.
constexpr int kLastPossibleBoard = 999;

// "Orebro 2011, Silver 1" -> "orebro_2011_silver_1": a file name from a shown name.
std::string Slug(std::string_view name) {
  std::string slug;
  for (const char c : name) {
    const auto u = static_cast<unsigned char>(c);
    // The test for u < 128 keeps the result ASCII whatever the locale. Each run of other bytes
    // becomes one underscore, and none is put at the start: "Malmö Open" in UTF-8 gives
    // "malm_open".
    if (std::isalnum(u) && u < 128) {
      slug += static_cast<char>(std::tolower(u));
    } else if (!slug.empty() && slug.back() != '_') {
      slug += '_';
    }
  }
  while (!slug.empty() && slug.back() == '_') slug.pop_back();
  // A name with no ASCII letter or digit leaves nothing to name a file by, so a fixed word is
  // used.
  return slug.empty() ? "tournament" : slug;
}

// Splits at the first dash: "1-14" gives 1 and 14, while "7", "-5" and "14-1" are refused. The
// outputs are written only on success, so the caller's defaults survive a refusal.
bool ParseBoardRange(const std::string& text, int& first, int& last) {
  const auto dash = text.find('-');
  if (dash == std::string::npos) return false;
  const auto a = ParseInteger(text.substr(0, dash), 1, kLastPossibleBoard);
  const auto b = ParseInteger(text.substr(dash + 1), 1, kLastPossibleBoard);
  if (!a || !b || *a > *b) return false;
  first = static_cast<int>(*a);
  last = static_cast<int>(*b);
  return true;
}

bool WriteDeals(const std::filesystem::path& path, const std::vector<PplDeal>& deals,
                std::string& error) {
  std::string bytes;
  // The header goes out low byte first by explicit shifts, so the file is the same whatever the
  // machine's byte order. The records follow in the order of `deals`.
  const std::uint16_t header = kPplHeader;
  bytes += static_cast<char>(header & 0xFF);
  bytes += static_cast<char>(header >> 8);
  for (const PplDeal& d : deals) bytes += EncodePplRecord(d);
  return WriteFileWhole(path, bytes, error);
}

}  // namespace

// Arguments are checked and the whole session is built in memory before the data folder is
// touched, so a bad range, an unreadable source or a refused session writes nothing. Wrong usage
// returns 2; failures in reading, authoring or writing return 1.
int RunAuthorSession(const std::vector<std::string>& words, Io io) {
  const std::set<std::string> valued = {"data", "tournament", "boards", "session"};
  Args args(words, valued);
  if (!args.checkKnown(valued)) {
    io.err << "vexor author-session: " << args.error() << "\n";
    return kExitUsage;
  }
  const auto data = args.value("data");
  const auto tournament = args.value("tournament");
  int first = 1;
  int last = kLastPossibleBoard;
  // The range is parsed inside this condition, and only when --boards was given; otherwise first
  // and last stay 1 and 999.
  if (args.positional().size() != 1 || !data || !tournament || tournament->empty() ||
      (args.value("boards") && !ParseBoardRange(*args.value("boards"), first, last))) {
    io.err << "vexor author-session: give a PBN file with ScoreTables, the data folder and the "
              "tournament's name, e.g. \"vexor author-session results.pbn --data data "
              "--tournament \\\"Spring Pairs\\\" --boards 1-14\"\n";
    return kExitUsage;
  }
  const std::filesystem::path source = args.positional()[0];
  const FileRead bytes = ReadFileWhole(source, kMaxImportFileBytes);
  if (!bytes.ok()) {
    io.err << "vexor author-session: " << QuotedText(source.string())
           << " cannot be read: " << bytes.why << "\n";
    return kExitFailure;
  }
  const AuthoredSession session =
      AuthorSessionFromPbn(DecodeHandRecordText(bytes.bytes), first, last);
  // Printed before the check below, so the reasons for skipped items are shown even when no
  // session comes out.
  for (const auto& line : session.skipped) io.err << "vexor author-session: " << line << "\n";
  if (!session.ok()) {
    io.err << "vexor author-session: " << session.error << "\n";
    return kExitFailure;
  }
  // The default name follows the boards the session was made from, not the range asked for: source
  // boards running from 3 to 12 give "Boards 3-12" even under --boards 1-14.
  const std::string sessionName =
      args.value("session").value_or("Boards " + std::to_string(session.sourceBoards.front()) +
                                     "-" + std::to_string(session.sourceBoards.back()));
  const std::string tournamentSlug = Slug(*tournament);
  // "Spring Pairs" with "Boards 1-14" gives the stem "spring_pairs_boards_1_14", shared by the
  // session's own three files. The list of sessions is named by the tournament's slug alone, so
  // all sessions of one tournament are entered in the same list.
  const std::string stem = tournamentSlug + "_" + Slug(sessionName);
  const std::string folder(kTournamentFolder);
  const std::filesystem::path dir = *data;
  std::error_code ec;
  // The error code is not examined; what decides the outcome is whether the writes below succeed.
  std::filesystem::create_directories(dir / folder, ec);
  std::string error;
  const std::string dealsFile = folder + "/" + stem + ".ppl";
  const std::string resultsFile = folder + "/" + stem + ".res";
  const std::string typesFile = folder + "/" + stem + ".lis";
  const std::string sessionsFile = folder + "/" + tournamentSlug + ".lis";
  // The entries form a chain: the tournament index names the sessions list, that names this
  // session's types list, and that names the deals and results files.
  const std::vector<IndexEntry> types = {
      IndexEntry{std::string(kSessionTypeName), {dealsFile, resultsFile}}};
  const IndexEntry sessionEntry{sessionName, {typesFile}};
  const IndexEntry tournamentEntry{*tournament, {sessionsFile}};
  // The order runs from the data up to the top index, and && stops at the first failure, so an
  // index gains its entry only after the files it leads to are written. Files already written stay
  // in place. The types list belongs to this session and is written whole, while the two upper
  // lists are merged into because they can hold other entries.
  const bool written =
      WriteDeals(dir / dealsFile, session.deals, error) &&
      WriteFileWhole(dir / resultsFile, SessionResultsText(session.results), error) &&
      WriteFileWhole(dir / typesFile, IndexText(types), error) &&
      MergeIndexEntry(dir / sessionsFile, kNameFileGroup, sessionEntry, error) &&
      MergeIndexEntry(dir / kTournamentIndexFile, kNameFileGroup, tournamentEntry, error);
  if (!written) {
    io.err << "vexor author-session: " << error << "\n";
    return kExitFailure;
  }
  io.out << "\"" << *tournament << "\", \"" << sessionName << "\": " << session.deals.size()
         << " boards, " << session.results.pairs << " North-South pairs, written as " << dealsFile
         << " and " << resultsFile << "\n";
  return kExitOk;
}

// Takes the same steps as RunAuthorSession with a single level of index: the set's entry names its
// deals file directly, and there are no results to write.
int RunAuthorChallenges(const std::vector<std::string>& words, Io io) {
  const std::set<std::string> valued = {"data", "set"};
  Args args(words, valued);
  if (!args.checkKnown(valued)) {
    io.err << "vexor author-challenges: " << args.error() << "\n";
    return kExitUsage;
  }
  const auto data = args.value("data");
  const auto setName = args.value("set");
  if (args.positional().size() != 1 || !data || !setName || setName->empty()) {
    io.err << "vexor author-challenges: give the set's PBN source, the data folder and the "
              "set's name, e.g. \"vexor author-challenges finesse.pbn --data data --set "
              "\\\"Finesses\\\"\"\n";
    return kExitUsage;
  }
  const FileRead bytes = ReadFileWhole(args.positional()[0], kMaxImportFileBytes);
  if (!bytes.ok()) {
    io.err << "vexor author-challenges: " << QuotedText(args.positional()[0])
           << " cannot be read: " << bytes.why << "\n";
    return kExitFailure;
  }
  const AuthoredChallenges set = AuthorChallengesFromPbn(DecodeHandRecordText(bytes.bytes));
  if (!set.ok()) {
    io.err << "vexor author-challenges: " << set.error << "\n";
    return kExitFailure;
  }
  const std::filesystem::path dir = *data;
  const std::string dealsFile = std::string(kChallengeFolder) + "/" + Slug(*setName) + ".ppl";
  std::error_code ec;
  std::filesystem::create_directories(dir / kChallengeFolder, ec);
  std::string error;
  // The index is merged only after the deals file has been written, so a failed write adds no
  // entry for it.
  if (!WriteDeals(dir / dealsFile, set.deals, error) ||
      !MergeIndexEntry(dir / kChallengeIndexFile, kNameFileGroup, {*setName, {dealsFile}}, error)) {
    io.err << "vexor author-challenges: " << error << "\n";
    return kExitFailure;
  }
  io.out << "\"" << *setName << "\": " << set.deals.size() << " challenges written as " << dealsFile
         << "\n";
  return kExitOk;
}

}  // namespace vexor::cli
