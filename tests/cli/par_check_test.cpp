/*
 * Checks how a bid contract is measured against double-dummy par, first through the functions and
 * then through bid --par. ScoreAgainstPar takes the tricks from a table, scores the contract from
 * North-South's side and turns the difference from par into IMPs; ParTally gathers such boards
 * into one summary line. The command tests compare only the shape of the output, as the figures
 * depend on the bidding.
 */
#include "cli/par_check.hpp"

#include <gtest/gtest.h>

#include <cctype>

#include "model/cards.hpp"
#include "run_cli.hpp"

namespace vexor::cli {
namespace {

// Leaves the doubling flags at their defaults, so the expected scores below are for undoubled
// contracts.
Contract MakeContract(int level, Strain strain, Seat declarer) {
  Contract c;
  c.level = level;
  c.strain = strain;
  c.declarer = declarer;
  return c;
}

TEST(ParCheck, GamesAndSlamsByTheContractBid) {
  struct Case {
    int level;
    Strain strain;
    bool game;
    bool slam;
  };
  // The line falls at 100 trick points: four hearts is 120, but four diamonds is 80 and three
  // spades 90. A slam is not also a game, and level 0, meaning no contract, is neither.
  const Case cases[] = {
      {2, kNotrump, false, false}, {3, kNotrump, true, false},   {3, kSpades, false, false},
      {4, kHearts, true, false},   {4, kDiamonds, false, false}, {5, kClubs, true, false},
      {5, kSpades, true, false},   {6, kClubs, false, true},     {7, kNotrump, false, true},
      {0, kClubs, false, false},
  };
  for (const Case& c : cases) {
    const Contract contract = MakeContract(c.level, c.strain, kNorth);
    EXPECT_EQ(IsGameContract(contract), c.game) << c.level << StrainLetter(c.strain);
    EXPECT_EQ(IsSlamContract(contract), c.slam) << c.level << StrainLetter(c.strain);
  }
}

// North-South take ten tricks in spades and East-West three; six or seven elsewhere. Par is
// four spades by North-South, +420 at love all.
DoubleDummyTable SpadeGameTable() {
  DoubleDummyTable table;
  for (Seat seat = kNorth; seat <= kWest; ++seat) {
    const bool ns = SideOf(seat) == 0;
    for (Strain s = kClubs; s <= kNotrump; ++s) table.tricks[seat][s] = ns ? 6 : 7;
    // Has to follow the inner loop, which also fills spades with the general value.
    table.tricks[seat][kSpades] = ns ? 10 : 3;
  }
  return table;
}

TEST(ParCheck, ContractsAreScoredWithTheTableAgainstPar) {
  struct Case {
    Contract contract;
    bool forcing;
    int tricks;
    int score;
    int imps;
  };
  // Three spades making ten is 90 + 30 + 50 = 170, which is 250 short of par and so 6 IMPs lost.
  // Six spades is two down for -100, 520 short or 11 IMPs. Passing out loses 420, or 9 IMPs.
  // East's two spades is five down, giving North-South 250, still 170 short or 5 IMPs.
  const Case cases[] = {
      {MakeContract(4, kSpades, kNorth), false, 10, 420, 0},
      {MakeContract(3, kSpades, kSouth), true, 10, 170, -6},
      {MakeContract(6, kSpades, kSouth), false, 10, -100, -11},
      {Contract{}, false, 0, 0, -9},
      {MakeContract(2, kSpades, kEast), true, 3, 250, -5},
  };
  ParTally tally;
  for (const Case& c : cases) {
    const ParBoard board =
        ScoreAgainstPar(c.contract, SpadeGameTable(), kNorth, kVulNone, c.forcing);
    EXPECT_EQ(board.par.score, 420);
    EXPECT_EQ(board.tricks, c.tricks) << ContractText(c.contract);
    EXPECT_EQ(board.score, c.score) << ContractText(c.contract);
    EXPECT_EQ(board.imps, c.imps) << ContractText(c.contract);
    tally.add(board);
  }
  // The average uses the size of the swings: 0 + 6 + 11 + 9 + 5 = 31 over five boards is 6.20. One
  // board in five is at par, and six spades counts as a slam but not as a game.
  EXPECT_EQ(tally.line(),
            "boards 5, IMPs from par per board 6.20, at par 20.0%, games bid 1, slams bid 1, "
            "forcing calls passed 2");
}

TEST(ParCheck, AnEmptyTallyReadsZero) {
  // With no boards the averages must print as zero and not as the result of dividing by zero.
  EXPECT_EQ(ParTally{}.line(),
            "boards 0, IMPs from par per board 0.00, at par 0.0%, games bid 0, slams bid 0, "
            "forcing calls passed 0");
}

// Each run of digits as one "#", so lines can be compared by their shape.
std::string DigitsAsHash(const std::string& line) {
  std::string out;
  for (const char c : line) {
    // The cast is needed because isdigit is undefined for a negative char.
    const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
    if (!digit) {
      out += c;
    } else if (out.empty() || out.back() != '#') {
      // Added only for the first digit of a run, as later ones find the mark already there: "6.20"
      // becomes "#.#".
      out += '#';
    }
  }
  return out;
}

TEST(BidCommandPar, OneLineADealThenTheSummary) {
  const CliResult r = RunCli({"bid", "1", "--count", "2", "--par", "--threads", "2"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::istringstream lines(r.out);
  std::vector<std::string> all;
  for (std::string line; std::getline(lines, line);) all.push_back(line);
  // Two deals and the summary; with two threads the output must still be whole lines, the summary
  // last.
  ASSERT_EQ(all.size(), 3u) << r.out;
  for (const std::size_t d : {0u, 1u}) {
    const std::string shape = DigitsAsHash(all[d]);
    EXPECT_EQ(shape.rfind("Deal #: ", 0), 0u) << all[d];
    EXPECT_NE(shape.find(", NS "), std::string::npos) << all[d];
    EXPECT_NE(shape.find("; par NS "), std::string::npos) << all[d];
    EXPECT_NE(shape.find(" from par"), std::string::npos) << all[d];
  }
  EXPECT_EQ(DigitsAsHash(all[2]),
            "boards #, IMPs from par per board #.#, at par #.#%, games bid #, slams bid #, "
            "forcing calls passed #");
}

TEST(BidCommandPar, RefusesWhatDoesNotGoWithIt) {
  // --par has its own line format, so it excludes --json and --explain. --threads is accepted only
  // together with --par and must be at least 1.
  for (const auto& words :
       std::vector<std::vector<std::string>>{{"bid", "1", "--par", "--json"},
                                             {"bid", "1", "--par", "--explain"},
                                             {"bid", "1", "--threads", "2"},
                                             {"bid", "1", "--par", "--threads", "0"}}) {
    const CliResult r = RunCli(words);
    EXPECT_EQ(r.status, 2) << words.back();
    EXPECT_TRUE(r.out.empty());
  }
}

}  // namespace
}  // namespace vexor::cli
