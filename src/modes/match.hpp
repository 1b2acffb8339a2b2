#pragma once
// A bridge match: a fixed set of boards that up to three players play in turn (the user first,
// then the computer or another person replays the same boards); the results are compared board
// by board in IMPs, board-a-match or total points.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/deal.hpp"
#include "model/ppl_deal.hpp"

namespace vexor {

inline constexpr int kMatchMaxBoards = 16;
inline constexpr int kMatchMaxPlayers = 3;
inline constexpr std::size_t kMatchNameLength = 12;
inline constexpr std::size_t kMatchCommentaryLength = 540;
inline constexpr std::array<int, 5> kMatchBoardCounts = {1, 2, 4, 8, 16};
inline constexpr std::string_view kComputerMatchPlayer = "Vexor 10";

constexpr bool IsMatchBoardCount(int boards) {
  for (int n : kMatchBoardCounts) {
    if (n == boards) return true;
  }
  return false;
}

// One player's result of one board, as the comparison needs it.
struct MatchBoardResult {
  int contractCode = 0;  // level * 16 + strain; level 0 passed out
  int doubling = 0;      // 0, 1 doubled, 2 redoubled
  Seat declarer = kNorth;
  int tricks = 0;  // won by the declaring side
  friend bool operator==(const MatchBoardResult&, const MatchBoardResult&) = default;
};

// The whole deal as one player played it, with the tricks each side took (a claim gives
// tricks for cards never played).
struct MatchBoardRecord {
  PplDeal deal{};
  int nsTricks = 0;
  int ewTricks = 0;
};

struct MatchPlayer {
  std::string name;  // at most kMatchNameLength characters
  int boardsPlayed = 0;
  std::array<MatchBoardResult, kMatchMaxBoards> results{};
  std::array<MatchBoardRecord, kMatchMaxBoards> records{};
};

struct Match {
  int boards = 0;
  int players = 0;
  std::int32_t firstDeal = 0;
  int scoringMethod = 0;  // ComparisonMethod
  std::string commentary;
  std::array<MatchPlayer, kMatchMaxPlayers> player{};
};

void ClearMatch(Match& match);

// The number of boards, and a first deal number drawn from the current one so that every board
// of the match is a deal number: 1 to kMaxDealNumber - boards + 1.
void ChooseMatchStart(Match& match, int boards, std::int32_t currentDeal);
// The largest first deal number a match of `boards` boards can have.
std::int32_t LastMatchStart(int boards);
// The first deal a draw gives: the draw itself when every board fits after it; a draw of 0,
// or one so large that the last boards would pass the largest deal number, folded into range.
std::int32_t MatchStartFromDraw(std::int32_t drawn, int boards);

// Adds the next player with at most 12 characters of `name`; false (nothing changes) once
// three are playing.
bool AddMatchPlayer(Match& match, std::string_view name);

// The player now playing (the last added), or -1 before any.
int CurrentMatchPlayer(const Match& match);
bool HasPlayedEveryBoard(const Match& match, int player);
// Board i (0-based) is deal first + i with the duplicate vulnerability of that number.
std::int32_t MatchDealNumber(const Match& match, int board);
Vulnerability MatchBoardVulnerability(const Match& match, int board);

// The result a finished deal gives: its contract, doubling, declarer and the declaring side's
// tricks.
MatchBoardResult ResultOfBoard(const MatchBoardRecord& record);
// Stores the current player's next board: its result and the deal as played. False when no
// player is playing or every board is already played.
bool RecordMatchBoard(Match& match, const MatchBoardRecord& record);

// The North-South score of a player's board: 0 when passed out.
int MatchBoardScore(const Match& match, int player, int board);

// Two players compared over the boards both have played.
struct MatchComparison {
  std::array<std::array<int, kMatchMaxBoards>, 2> marks{};  // each column's mark per board
  std::array<int, 2> totals{};
  int boardsCompared = 0;
};
MatchComparison CompareMatchPlayers(const Match& match, int first, int second);

// "  4H* by South", "Passed Out".
std::string MatchContractText(const MatchBoardResult& result);
// "You have played deals: 57 --- 60" for the player's boards.
std::string PlayedDealsText(const Match& match, int player);

// The deal number the current player meets next, or 0 when that player has played every board
// (the "Bridge Match" menu is due) or no one is playing yet.
std::int32_t NextMatchDeal(const Match& match);

// The lines the table shows during a match: "Board 2 of 4", "Scoring: IMPs", "Player: Ann".
std::vector<std::string> MatchTableLines(const Match& match);

// "Bridge Match - Score": two players side by side, a row a board of the match.
struct MatchScoreCell {
  std::string contract;  // empty for a board the player has not played
  std::string score;
  std::string tricks;
  std::string mark;  // empty unless both played the board and this column gained
};
struct MatchScoreView {
  std::array<std::string, 2> names;
  std::string markHeading;                          // "IMPs", "MPs" or "TPs"
  std::vector<std::array<MatchScoreCell, 2>> rows;  // one a board; labels "1." on
  std::array<std::string, 2> totals;
  std::string playedDeals;
  bool canSwitchPlayers = false;  // three players: either column may show the third
};
// Columns `first` and `second` (players); a column naming no player stays empty.
MatchScoreView MakeMatchScoreView(const Match& match, int first, int second);
// The player a column switches to: the one shown in neither column.
int OtherMatchPlayer(const Match& match, int shownHere, int shownThere);

}  // namespace vexor
