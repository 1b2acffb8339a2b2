/*
 * Builds the score sheet from the standings in two passes, first the results of the board just
 * scored, then the running totals of the pairs. Both passes rank their values with the same
 * helper, which relies on the lists being sorted best first, and both mark the row of the user's
 * pair.
 */
#include "shell/score_sheet.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace vexor::shell {

namespace {

std::string ScoreText(int nsScore) { return nsScore == 0 ? "PASS" : std::to_string(nsScore); }

// Ranks down a list sorted best first: equal values share the rank of the first of them.
std::vector<int> SharedRanks(const std::vector<int>& values) {
  std::vector<int> ranks(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Only neighbours are compared, so equal values must stand together. Values 12, 9, 9, 4 get
    // ranks 1, 2, 2, 4: the rank after a tie skips ahead.
    ranks[i] = i > 0 && values[i] == values[i - 1] ? ranks[i - 1] : static_cast<int>(i) + 1;
  }
  return ranks;
}

}  // namespace

ScoreSheet BuildScoreSheet(const TournamentStandings& s, bool lastBoard,
                           std::string_view userContract) {
  ScoreSheet sheet;
  sheet.lastBoard = lastBoard;
  const std::string board = std::to_string(s.boardsDone);
  sheet.boardHeading = lastBoard ? "LAST BOARD SCORES:" : "Scores For Board: " + board;
  sheet.cumulativeHeading =
      lastBoard ? "FINAL CUMULATIVE SCORES:" : "Cumulative After Board: " + board;

  std::vector<int> boardPoints;
  for (const ScoredResult& r : s.board) boardPoints.push_back(r.halfPoints);
  const std::vector<int> boardRanks = SharedRanks(boardPoints);
  for (std::size_t i = 0; i < s.board.size(); ++i) {
    const ScoredResult& r = s.board[i];
    const bool user = r.pair == s.userPair();
    sheet.board.push_back({boardRanks[i], r.pair, user ? std::string(userContract) : "",
                           ScoreText(r.nsScore), MatchpointText(r.halfPoints), user});
  }

  const std::vector<int> order = RankingOrder(s);
  std::vector<int> totals;
  // Pair numbers start at 1 and the totals are indexed from 0. The totals are taken in ranking
  // order, so ranks[i] belongs to order[i].
  for (const int pair : order) totals.push_back(s.halfPoints[static_cast<std::size_t>(pair - 1)]);
  const std::vector<int> ranks = SharedRanks(totals);
  for (std::size_t i = 0; i < order.size(); ++i) {
    sheet.cumulative.push_back(
        {ranks[i], order[i], "", "", MatchpointText(totals[i]), order[i] == s.userPair()});
  }
  sheet.userNote = s.userName + "'s scores are displayed in red.";
  return sheet;
}

}  // namespace vexor::shell
