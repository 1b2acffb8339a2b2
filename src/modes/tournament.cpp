/*
 * Lets the user pick a tournament session through three lists, then plays its boards in order and
 * matchpoints each against the field. RunTournamentReplay drives it: ChooseSessionType finds the
 * index entry, TournamentSession::Open loads deals, results and saved progress, and the loop runs
 * nextBoard, playBoard, recordBoard and showScores. The shared state is TournamentStandings, where
 * boardsDone is both the count of finished boards and the cursor to the next.
 */
#include "modes/tournament.hpp"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace vexor {

// One slot more than the field holds the user's total: with 12 field pairs the vector has 13
// entries, and userPair() returns 13.
TournamentStandings NewStandings(int fieldPairs, std::string_view userName) {
  TournamentStandings s;
  s.halfPoints.assign(static_cast<std::size_t>(fieldPairs + 1), 0);
  s.userName = std::string(userName.substr(0, kMaxUserNameLength));
  return s;
}

TournamentStandings StandingsFromProgress(const SessionProgress& progress) {
  TournamentStandings s;
  s.boardsDone = progress.boardsDone;
  s.halfPoints = progress.halfPoints;
  s.userName = progress.userName;
  return s;
}

SessionProgress ProgressOf(const TournamentStandings& standings) {
  return {standings.boardsDone, standings.halfPoints, standings.userName};
}

// Compares each result with the whole list, itself included. For scores 420, 420 and 170, a 420
// collects 1 + 1 + 2 = 4 halves and ends with 3, while 170 ends with 0.
std::vector<ScoredResult> MatchpointBoard(const std::vector<FieldResult>& results) {
  std::vector<ScoredResult> scored;
  for (const FieldResult& r : results) {
    int halves = 0;
    for (const FieldResult& other : results) {
      if (other.nsScore < r.nsScore) halves += kHalvesPerWin;
      if (other.nsScore == r.nsScore) halves += kHalvesPerTie;
    }
    // The result was counted as tying with itself.
    scored.push_back({r.pair, r.nsScore, halves - kHalvesPerTie});
  }
  // ScoreTournamentBoard picks its median by position, so this order is more than display. The
  // user's result comes in last and so stands below field pairs with the same score.
  std::stable_sort(scored.begin(), scored.end(), [](const ScoredResult& a, const ScoredResult& b) {
    return a.halfPoints > b.halfPoints;
  });
  return scored;
}

void ScoreTournamentBoard(TournamentStandings& standings, const BoardResults& board,
                          int userNsScore) {
  std::vector<FieldResult> results;
  const int userPair = standings.userPair();
  for (const FieldResult& r : board.results) {
    // The user's pair number is the user's alone; a stray field line under it is not scored.
    if (r.pair >= 1 && r.pair < userPair) results.push_back(r);
  }
  // Adding the user's result means the list is never empty, so `size() - 1` below cannot wrap
  // around.
  results.push_back({userPair, userNsScore});
  standings.board = MatchpointBoard(results);
  // With an even count this takes the better of the two middle results: index 1 for 4 results,
  // index 2 for 5.
  const int median = standings.board[(standings.board.size() - 1) / 2].halfPoints;
  std::vector<bool> played(standings.halfPoints.size(), false);
  for (const ScoredResult& r : standings.board) {
    const auto i = static_cast<std::size_t>(r.pair - 1);
    // A pair listed twice on a board keeps its first result only.
    if (played[i]) continue;
    played[i] = true;
    standings.halfPoints[i] += r.halfPoints;
  }
  // The user's slot was marked above, so the median goes to field pairs alone.
  for (std::size_t i = 0; i < played.size(); ++i) {
    if (!played[i]) standings.halfPoints[i] += median;
  }
  ++standings.boardsDone;
}

// Equal totals keep the lower pair number first, which puts the user's pair behind field pairs
// level with it: totals 10, 14, 10 give the order 2, 1, 3.
std::vector<int> RankingOrder(const TournamentStandings& standings) {
  std::vector<int> pairs(standings.halfPoints.size());
  std::iota(pairs.begin(), pairs.end(), 1);
  std::stable_sort(pairs.begin(), pairs.end(), [&](int a, int b) {
    return standings.halfPoints[static_cast<std::size_t>(a - 1)] >
           standings.halfPoints[static_cast<std::size_t>(b - 1)];
  });
  return pairs;
}

std::string MatchpointText(int halfPoints) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", halfPoints * 0.5);
  return text;
}

std::optional<TournamentSession> TournamentSession::Open(const std::filesystem::path& dataDir,
                                                         const std::filesystem::path& progressDir,
                                                         const IndexEntry& sessionType,
                                                         std::string& error) {
  // files[0] names the deals and files[1] the results, and both are indexed below without another
  // check.
  if (sessionType.files.size() != 2) {
    error = "The session type \"" + sessionType.name + "\" does not name its deals and results.";
    return std::nullopt;
  }
  TournamentSession session;
  const auto resultsPath = dataDir / sessionType.files[1];
  session.results_ = ReadSessionResults(resultsPath);
  if (!session.results_.ok()) {
    error = "The session's results cannot be read: " + session.results_.error + ".";
    return std::nullopt;
  }
  const PplLibrary library = ReadPplLibrary(dataDir / sessionType.files[0]);
  if (!library.status.ok()) {
    error = "The session's deals cannot be read: " + library.status.message;
    return std::nullopt;
  }
  if (static_cast<int>(library.entries.size()) < session.results_.boards) {
    error = "The session has " + std::to_string(session.results_.boards) +
            " boards but its deals file holds only " + std::to_string(library.entries.size()) + ".";
    return std::nullopt;
  }
  // One unplayable deal refuses the session, so `deals_` ends up with exactly one deal a board,
  // board 1 at index 0, as deal() expects.
  for (int b = 0; b < session.results_.boards; ++b) {
    const PplEntry& entry = library.entries[static_cast<std::size_t>(b)];
    if (!entry.problem.empty()) {
      error =
          "Deal " + std::to_string(b + 1) + " of the session cannot be played: " + entry.problem;
      return std::nullopt;
    }
    session.deals_.push_back(entry.deal);
  }
  session.progressPath_ = ProgressPathFor(progressDir / sessionType.files[1]);
  std::error_code ec;
  std::filesystem::create_directories(session.progressPath_.parent_path(), ec);
  const ProgressRead progress =
      ReadSessionProgress(session.progressPath_, session.results_.pairs, session.results_.boards);
  if (!progress.ok()) {
    error =
        "The session's saved progress is damaged and was left as it is: " + progress.error + ".";
    return std::nullopt;
  }
  session.standings_ = progress.progress ? StandingsFromProgress(*progress.progress)
                                         : NewStandings(session.results_.pairs, "");
  return session;
}

// Changes the name in memory; it reaches the progress file with the next save, from recordBoard or
// from a board skipped in nextBoard.
void TournamentSession::setUserName(std::string_view name) {
  standings_.userName = std::string(name.substr(0, kMaxUserNameLength));
}

// Asking again without recordBoard in between returns the same board, since boardsDone moves here
// only past boards without results.
std::optional<int> TournamentSession::nextBoard(std::vector<std::string>& reports) {
  while (!isOver()) {
    const int board = standings_.boardsDone + 1;
    if (results_.find(board)) return board;
    reports.push_back("Board " + std::to_string(board) +
                      " has no results in the session's results file; it is skipped.");
    // Nobody's total changes for a skipped board, not even by a median. The count moves before the
    // save, so a failed write is reported and the loop still advances.
    ++standings_.boardsDone;
    std::string error;
    if (!WriteSessionProgress(progressPath_, ProgressOf(standings_), error)) {
      reports.push_back(error);
    }
  }
  return std::nullopt;
}

const PplDeal& TournamentSession::deal(int board) const {
  return deals_[static_cast<std::size_t>(std::clamp(board, 1, results_.boards) - 1)];
}

bool TournamentSession::recordBoard(int board, int userNsScore, std::string& error) {
  const BoardResults* results = results_.find(board);
  // Boards are scored in order and once: after board 3 is recorded, a second call for 3 is refused
  // because 4 is due. This false leaves the standings untouched, unlike a failed save.
  if (!results || board != standings_.boardsDone + 1) {
    error = "Board " + std::to_string(board) + " is not the board to score.";
    return false;
  }
  ScoreTournamentBoard(standings_, *results, userNsScore);
  return WriteSessionProgress(progressPath_, ProgressOf(standings_), error);
}

std::optional<ChosenSessionType> ChooseSessionType(const std::filesystem::path& dataDir,
                                                   ListChooser& chooser) {
  const auto tournament = ChooseFromIndex(dataDir / kTournamentIndexFile, kNameFileGroup,
                                          kTournamentsTitle, kTournamentsPrompt, chooser);
  if (!tournament) return std::nullopt;
  // The entry chosen in one list names, in files[0], the index file of the next list. The last
  // list's entry is returned whole, for Open to read its two files.
  const auto session = ChooseFromIndex(dataDir / tournament->files[0], kNameFileGroup,
                                       kSessionsTitle, kSessionsPrompt, chooser);
  if (!session) return std::nullopt;
  const auto type = ChooseFromIndex(dataDir / session->files[0], kSessionTypeGroup,
                                    kSessionTypeTitle, kSessionTypePrompt, chooser);
  if (!type) return std::nullopt;
  return ChosenSessionType{{tournament->name, session->name, type->name}, *type};
}

void RunTournamentReplay(const std::filesystem::path& dataDir,
                         const std::filesystem::path& progressDir, TournamentAsker& asker) {
  const auto chosen = ChooseSessionType(dataDir, asker);
  if (!chosen) return;
  std::string error;
  auto session = TournamentSession::Open(dataDir, progressDir, chosen->type, error);
  if (!session) {
    asker.tell(error);
    return;
  }
  const auto name = asker.askName(session->savedName());
  if (!name) return;
  session->setUserName(*name);
  if (session->isOver()) {
    asker.tell(kSessionDoneText);
    asker.showScores(*session, true);
    return;
  }
  while (true) {
    std::vector<std::string> reports;
    const auto board = session->nextBoard(reports);
    for (const auto& r : reports) asker.tell(r);
    // Reached when the boards left over had no results and were skipped; a scored last board
    // leaves through `last` below.
    if (!board) {
      asker.tell(kLastBoardText);
      return;
    }
    const auto score = asker.playBoard(*board, session->deal(*board));
    if (!score) return;
    if (!session->recordBoard(*board, *score, error)) asker.tell(error);
    const bool last = session->isOver();
    if (!asker.showScores(*session, last)) return;
    if (last) {
      asker.tell(kLastBoardText);
      return;
    }
  }
}

}  // namespace vexor
