/*
 * Runs a match in which players take the same run of numbered deals in turn, and compares their
 * results board by board. The player added last is the current one: RecordMatchBoard files each
 * result under that player, whose boardsPlayed is both the count so far and the index of the next
 * board. Contracts are stored as one code, from which scores and texts are worked out on demand.
 * The comparison and the score view stop at the last recorded board.
 */
#include "modes/match.hpp"

#include <algorithm>
#include <cstdlib>

#include "scoring/contract_score.hpp"
#include "scoring/duplicate.hpp"

namespace vexor {

namespace {

// These unpack the code built in ResultOfBoard, level * 16 + strain: four spades is 4 * 16 + 3 =
// 67, and 67 >> 4 gives 4 while 67 & 15 gives 3.
constexpr int kLevelShift = 4;
constexpr int kStrainMask = 15;
constexpr int kBookTricks = 6;

bool IsPlayer(const Match& match, int player) { return player >= 0 && player < match.players; }
bool IsBoard(const Match& match, int board) { return board >= 0 && board < match.boards; }

}  // namespace

void ClearMatch(Match& match) { match = Match{}; }

// The highest first deal that leaves room for the whole match: with 16 boards the last one then
// falls exactly on kMaxDealNumber.
std::int32_t LastMatchStart(int boards) {
  return kMaxDealNumber - std::clamp(boards, 1, kMatchMaxBoards) + 1;
}

void ChooseMatchStart(Match& match, int boards, std::int32_t currentDeal) {
  match.boards = boards;
  RandomState random;
  const std::int32_t drawn = PickFirstDealNumber(random, static_cast<std::uint32_t>(currentDeal));
  match.firstDeal = MatchStartFromDraw(drawn, boards);
}

std::int32_t MatchStartFromDraw(std::int32_t drawn, int boards) {
  const std::int32_t last = LastMatchStart(boards);
  if (drawn >= 1 && drawn <= last) return drawn;
  // The remainder lies between -(last - 1) and last - 1, so the result stays within 1 to last; a
  // draw of last + 5 becomes 6. Taking the remainder before abs also keeps the most negative
  // integer away from abs, which cannot represent its positive.
  return std::abs(drawn % last) + 1;
}

// The new player becomes the current one at once, so boards an earlier player has not finished can
// no longer be recorded. A name longer than kMatchNameLength is cut, and a full match is left
// unchanged.
bool AddMatchPlayer(Match& match, std::string_view name) {
  if (match.players >= kMatchMaxPlayers) return false;
  MatchPlayer& next = match.player[static_cast<std::size_t>(match.players)];
  next = MatchPlayer{};
  next.name = std::string(name.substr(0, kMatchNameLength));
  ++match.players;
  return true;
}

// Gives -1 while the match has no players; callers test for a negative value before indexing.
int CurrentMatchPlayer(const Match& match) { return match.players - 1; }

bool HasPlayedEveryBoard(const Match& match, int player) {
  return IsPlayer(match, player) &&
         match.player[static_cast<std::size_t>(player)].boardsPlayed >= match.boards;
}

std::int32_t MatchDealNumber(const Match& match, int board) {
  // The sum is widened to 64 bits so that a start near the top of the range cannot overflow.
  return NextDealNumber(static_cast<std::int64_t>(match.firstDeal) + board);
}

Vulnerability MatchBoardVulnerability(const Match& match, int board) {
  return VulnerabilityForDealNumber(MatchDealNumber(match, board));
}

MatchBoardResult ResultOfBoard(const MatchBoardRecord& record) {
  const PplDeal& deal = record.deal;
  MatchBoardResult result;
  // Without a real contract and declarer the result keeps its default values.
  if (deal.level < 1 || deal.level > 7 || !IsSeat(deal.declarer)) return result;
  result.contractCode = deal.level * 16 + deal.strain;
  // Redoubled is tested first, so a record with both flags set counts as 2.
  result.doubling = deal.redoubled != 0 ? 2 : deal.doubled != 0 ? 1 : 0;
  result.declarer = deal.declarer;
  result.tricks = SideOf(deal.declarer) == 0 ? record.nsTricks : record.ewTricks;
  return result;
}

bool RecordMatchBoard(Match& match, const MatchBoardRecord& record) {
  const int current = CurrentMatchPlayer(match);
  // Refuses the board when nobody has joined or the current player is through; the match is then
  // unchanged.
  if (current < 0 || HasPlayedEveryBoard(match, current)) return false;
  MatchPlayer& p = match.player[static_cast<std::size_t>(current)];
  const auto board = static_cast<std::size_t>(p.boardsPlayed);
  p.results[board] = ResultOfBoard(record);
  p.records[board] = record;
  ++p.boardsPlayed;
  return true;
}

// Gives the score from North-South's side whoever declared, so two players' scores on a board can
// be compared directly. A passed-out board and an unknown player or board both give 0. It does not
// test whether the board has been played; the callers here stay below boardsPlayed.
int MatchBoardScore(const Match& match, int player, int board) {
  if (!IsPlayer(match, player) || !IsBoard(match, board)) return 0;
  const MatchBoardResult& r =
      match.player[static_cast<std::size_t>(player)].results[static_cast<std::size_t>(board)];
  const int level = r.contractCode >> kLevelShift;
  if (level == 0) return 0;
  const bool vulnerable = IsSeatVulnerable(MatchBoardVulnerability(match, board), r.declarer);
  const ContractScore score =
      ScoreContract(level, r.contractCode & kStrainMask, r.doubling > 0, r.doubling > 1,
                    r.tricks - level - kBookTricks, vulnerable);
  return NorthSouthScore(score, r.declarer);
}

MatchComparison CompareMatchPlayers(const Match& match, int first, int second) {
  MatchComparison out;
  if (!IsPlayer(match, first) || !IsPlayer(match, second)) return out;
  // Only boards both players have finished count: after 6 and 4 boards, the first 4 are compared.
  // An unknown player leaves the comparison empty.
  const int both =
      std::min({match.player[static_cast<std::size_t>(first)].boardsPlayed,
                match.player[static_cast<std::size_t>(second)].boardsPlayed, match.boards});
  for (int b = 0; b < both; ++b) {
    const Comparison c = CompareResults(match.scoringMethod, MatchBoardScore(match, first, b),
                                        MatchBoardScore(match, second, b));
    out.marks[0][static_cast<std::size_t>(b)] = c.firstMark;
    out.marks[1][static_cast<std::size_t>(b)] = c.secondMark;
    out.totals[0] += c.firstGain;
    out.totals[1] += c.secondGain;
  }
  out.boardsCompared = both;
  return out;
}

// Code 67, doubled and declared by South, becomes "4S* by South" after two leading spaces. A
// strain above notrump or an invalid declarer is simply left out of the text.
std::string MatchContractText(const MatchBoardResult& result) {
  constexpr std::array<std::string_view, 5> kStrains = {"C", "D", "H", "S", "NT"};
  constexpr std::array<std::string_view, 4> kBy = {" by North", " by East", " by South",
                                                   " by West"};
  const int level = result.contractCode >> kLevelShift;
  const int strain = result.contractCode & kStrainMask;
  if (level == 0) return "Passed Out";
  std::string text = "  " + std::to_string(level);
  if (strain <= kNotrump) text += kStrains[static_cast<std::size_t>(strain)];
  text += result.doubling >= 2 ? "**" : result.doubling == 1 ? "*" : "";
  if (IsSeat(result.declarer)) text += kBy[static_cast<std::size_t>(result.declarer)];
  return text;
}

std::string PlayedDealsText(const Match& match, int player) {
  const int played =
      IsPlayer(match, player) ? match.player[static_cast<std::size_t>(player)].boardsPlayed : 0;
  return "You have played deals: " + std::to_string(match.firstDeal) + " --- " +
         std::to_string(static_cast<std::int64_t>(match.firstDeal) + played - 1);
}

std::int32_t NextMatchDeal(const Match& match) {
  const int current = CurrentMatchPlayer(match);
  // 0 stands for no deal left to play; it cannot be mistaken for a match deal, as drawn starts are
  // at least 1.
  if (current < 0 || HasPlayedEveryBoard(match, current)) return 0;
  return MatchDealNumber(match, match.player[static_cast<std::size_t>(current)].boardsPlayed);
}

std::vector<std::string> MatchTableLines(const Match& match) {
  const int current = CurrentMatchPlayer(match);
  if (current < 0) return {};
  const MatchPlayer& p = match.player[static_cast<std::size_t>(current)];
  // Once the last board is recorded the count stays at the last one, so a 16-board match never
  // shows board 17.
  const int board = std::min(p.boardsPlayed + 1, match.boards);
  return {"Board " + std::to_string(board) + " of " + std::to_string(match.boards),
          "Scoring: " + std::string(ComparisonMethodName(match.scoringMethod)),
          "Player: " + p.name};
}

namespace {

std::string_view MarkHeading(int method) {
  switch (method) {
    case kCompareBoardAMatch:
      return "MPs";
    case kCompareTotalPoints:
      return "TPs";
    default:
      return "IMPs";
  }
}

}  // namespace

// Builds the two-column score table as text. A column without a valid player keeps its name, cells
// and total blank, and the other column still shows its contracts and scores, with a total of 0
// since nothing was compared.
MatchScoreView MakeMatchScoreView(const Match& match, int first, int second) {
  MatchScoreView view;
  view.markHeading = MarkHeading(match.scoringMethod);
  view.rows.resize(static_cast<std::size_t>(std::clamp(match.boards, 0, kMatchMaxBoards)));
  const std::array<int, 2> columns = {first, second};
  const MatchComparison c = CompareMatchPlayers(match, first, second);
  for (std::size_t col = 0; col < 2; ++col) {
    if (!IsPlayer(match, columns[col])) continue;
    const MatchPlayer& p = match.player[static_cast<std::size_t>(columns[col])];
    view.names[col] = p.name;
    for (int b = 0; b < p.boardsPlayed && b < match.boards; ++b) {
      const auto row = static_cast<std::size_t>(b);
      MatchScoreCell& cell = view.rows[row][col];
      cell.contract = MatchContractText(p.results[row]);
      cell.score = std::to_string(MatchBoardScore(match, columns[col], b));
      cell.tricks = std::to_string(p.results[row].tricks);
      const int mark = c.marks[col][row];
      // The mark stays blank when it is zero or the other player has not reached the board.
      if (b < c.boardsCompared && mark != 0) cell.mark = std::to_string(mark);
    }
    view.totals[col] = std::to_string(c.totals[col]);
  }
  // This line follows the current player, who need not be in either column.
  view.playedDeals = PlayedDealsText(match, CurrentMatchPlayer(match));
  view.canSwitchPlayers = match.players == kMatchMaxPlayers;
  return view;
}

// Picks the lowest-numbered player in neither column: with three players and 0 and 1 shown, it
// gives 2. If everyone is already shown, the column keeps its player.
int OtherMatchPlayer(const Match& match, int shownHere, int shownThere) {
  for (int p = 0; p < match.players; ++p) {
    if (p != shownHere && p != shownThere) return p;
  }
  return shownHere;
}

}  // namespace vexor
