#pragma once
// Tournament replay: the user's pair plays a session's prepared boards and after each board is
// matchpointed against the North-South results of the pairs who really played it. The standings
// are saved after every board, so leaving a session and choosing it again goes on where it
// stopped.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/ppl_file.hpp"
#include "formats/tournament_files.hpp"
#include "model/ppl_deal.hpp"
#include "modes/index_choice.hpp"

namespace vexor {

inline constexpr std::string_view kTournamentsTitle = "ACBL Tournaments";
inline constexpr std::string_view kTournamentsPrompt = "Select Tournament: ";
inline constexpr std::string_view kSessionsTitle = "Tournament Sessions";
inline constexpr std::string_view kSessionsPrompt = "Select Session: ";
inline constexpr std::string_view kSessionTypeTitle = "Session Type";
inline constexpr std::string_view kSessionTypePrompt = "Select Session Type: ";
inline constexpr std::string_view kPlayerNameTitle = "Player Name";
inline constexpr std::string_view kPlayerNamePrompt = "Enter a name for yourself";
inline constexpr std::string_view kLastBoardText = "This was the last board of the session!";
inline constexpr std::string_view kSessionDoneText =
    "Every board of this session has been played. Its final standings are shown.";

// Matchpoints are counted in halves: 2 for each result beaten, 1 for each tie.
inline constexpr int kHalvesPerWin = 2;
inline constexpr int kHalvesPerTie = 1;

struct ScoredResult {
  int pair = 0;
  int nsScore = 0;
  int halfPoints = 0;
};

struct TournamentStandings {
  int boardsDone = 0;
  std::vector<int> halfPoints;  // cumulative, index pair - 1; the user's pair last
  std::string userName;
  std::vector<ScoredResult> board;  // the last board scored, best first

  int userPair() const { return static_cast<int>(halfPoints.size()); }
};

TournamentStandings NewStandings(int fieldPairs, std::string_view userName);
TournamentStandings StandingsFromProgress(const SessionProgress& progress);
SessionProgress ProgressOf(const TournamentStandings& standings);

// The board's results matchpointed in halves, best first (ties keep the order given).
std::vector<ScoredResult> MatchpointBoard(const std::vector<FieldResult>& results);

// Adds the user's North-South score to the board's results, matchpoints them, credits every
// pair (a pair without a result gets the middle result's matchpoints) and counts the board done.
void ScoreTournamentBoard(TournamentStandings& standings, const BoardResults& board,
                          int userNsScore);

// Pair numbers from the highest cumulative total down.
std::vector<int> RankingOrder(const TournamentStandings& standings);

// "4.50": half-matchpoints shown as matchpoints.
std::string MatchpointText(int halfPoints);

// One chosen session type, opened: its deals, the field's results and the saved standings.
class TournamentSession {
 public:
  // Refuses (error) a missing or damaged deals, results or progress file, and a deals file
  // with fewer deals than the session has boards. The progress is kept under `progressDir`
  // (the user's folder; the data folder may be read-only) by the results file's name.
  static std::optional<TournamentSession> Open(const std::filesystem::path& dataDir,
                                               const std::filesystem::path& progressDir,
                                               const IndexEntry& sessionType, std::string& error);

  // The user's name from the saved progress ("" when the session is new).
  const std::string& savedName() const { return standings_.userName; }
  void setUserName(std::string_view name);

  // The next board that can be scored (1-based), or none when the session is over. A board
  // the results file has no heading for cannot be scored: it is counted done, the progress
  // saved and a line added to `reports`, so it is never offered again.
  std::optional<int> nextBoard(std::vector<std::string>& reports);
  const PplDeal& deal(int board) const;
  bool isOver() const { return standings_.boardsDone >= results_.boards; }

  // Scores the board just played and saves the progress; false with `error` when the progress
  // could not be written (the standings in memory are then still the scored ones).
  bool recordBoard(int board, int userNsScore, std::string& error);

  const TournamentStandings& standings() const { return standings_; }
  const SessionResults& results() const { return results_; }
  const std::filesystem::path& progressPath() const { return progressPath_; }

 private:
  SessionResults results_;
  std::vector<PplDeal> deals_;
  TournamentStandings standings_;
  std::filesystem::path progressPath_;
};

// The session type reached through the three lists, with the names chosen on the way
// (tournament, session, session type).
struct ChosenSessionType {
  std::vector<std::string> names;
  IndexEntry type;
};

// "ACBL Tournaments", then the tournament's "Tournament Sessions", then the session's "Session
// Type"; none when a list cannot be read (told) or the user cancels at any step.
std::optional<ChosenSessionType> ChooseSessionType(const std::filesystem::path& dataDir,
                                                   ListChooser& chooser);

// What the replay asks the user, through the window or a test's script.
class TournamentAsker : public ListChooser {
 public:
  virtual std::optional<std::string> askName(std::string_view suggested) = 0;
  // Plays the board; the user's North-South score, or none when the user leaves.
  virtual std::optional<int> playBoard(int board, const PplDeal& deal) = 0;
  // The board's scores and the standings; false when the user chooses to leave (Exit).
  virtual bool showScores(const TournamentSession& session, bool lastBoard) = 0;
};

// The whole replay from the tournament list on: returns when the user cancels, leaves or the
// session is over. Every problem is told through the asker.
void RunTournamentReplay(const std::filesystem::path& dataDir,
                         const std::filesystem::path& progressDir, TournamentAsker& asker);

}  // namespace vexor
