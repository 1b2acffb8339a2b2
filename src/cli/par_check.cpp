/*
 * ScoreAgainstPar turns one board into a ParBoard: it looks up declarer's tricks in the table,
 * scores them from North-South's side and converts the gap to par into IMPs. ParTally::add folds
 * boards into running sums, in whatever order they come, and line() works out the averages from
 * those sums when asked.
 */
#include "cli/par_check.hpp"

#include <algorithm>
#include <cstdio>

#include "scoring/contract_score.hpp"
#include "scoring/duplicate.hpp"

namespace vexor::cli {

namespace {

constexpr int kSlamLevel = 6;

// The lowest game level of each strain, clubs first.
constexpr std::array<int, 5> kGameLevel = {5, 5, 4, 4, 3};

// ScoreContract's total belongs to declarer's side, so an East-West contract worth 420 comes back
// as -420 and one that costs them 50 as 50. A passed-out board returns 0 before its declarer is
// used.
int NorthSouthScore(const Contract& contract, int tricks, Vulnerability vulnerability) {
  if (contract.level < 1) return 0;
  const int score =
      ScoreContract(contract, tricks, IsSeatVulnerable(vulnerability, contract.declarer)).total();
  return SideOf(contract.declarer) == 0 ? score : -score;
}

std::string Fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

}  // namespace

// The strain is an index here, so it must be 0 to 4 even when the level is 0. Four spades passes
// (4 >= 4), four clubs does not (4 >= 5).
bool IsGameContract(const Contract& contract) {
  return contract.level >= kGameLevel[static_cast<std::size_t>(contract.strain)] &&
         contract.level < kSlamLevel;
}

bool IsSlamContract(const Contract& contract) { return contract.level >= kSlamLevel; }

ParBoard ScoreAgainstPar(const Contract& contract, const DoubleDummyTable& table, Seat dealer,
                         Vulnerability vulnerability, bool lastBidForcing) {
  ParBoard board;
  board.contract = contract;
  if (contract.level >= 1) {
    board.tricks = table.tricks[static_cast<std::size_t>(contract.declarer)]
                               [static_cast<std::size_t>(contract.strain)];
  }
  board.score = NorthSouthScore(contract, board.tricks, vulnerability);
  board.par = CalcPar(table, dealer, vulnerability);
  // The subtraction is done in 64 bits: a score of 420 against a par of -100 passes on 520.
  board.imps = ImpsForDifference(std::int64_t{board.score} - board.par.score);
  board.forcingPassed = lastBidForcing;
  return board;
}

void ParTally::add(const ParBoard& board) {
  ++boards_;
  // Added without sign, so a gain cannot cancel a loss: boards of 5 and -5 IMPs add 10, not 0.
  imps_ += board.imps < 0 ? -board.imps : board.imps;
  if (board.score == board.par.score) ++atPar_;
  if (IsGameContract(board.contract)) ++games_;
  if (IsSlamContract(board.contract)) ++slams_;
  if (board.forcingPassed) ++forcingPassed_;
}

std::string ParTally::line() const {
  // With no boards added both averages are 0, which avoids dividing by zero.
  const double perBoard = boards_ ? static_cast<double>(imps_) / static_cast<double>(boards_) : 0;
  const double atPar =
      boards_ ? 100.0 * static_cast<double>(atPar_) / static_cast<double>(boards_) : 0;
  return "boards " + std::to_string(boards_) + ", IMPs from par per board " + Fixed(perBoard, 2) +
         ", at par " + Fixed(atPar, 1) + "%, games bid " + std::to_string(games_) + ", slams bid " +
         std::to_string(slams_) + ", forcing calls passed " + std::to_string(forcingPassed_);
}

}  // namespace vexor::cli
