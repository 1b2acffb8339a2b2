/*
 * Checks CalcPar against small tables of double dummy tricks written by hand, without running a
 * solver. TableOf turns rows of numbers into a table, and each case pairs one with a dealer, a
 * vulnerability and the expected score and contracts. Scores are from North-South's side, so a
 * result for East-West is negative.
 */
#include <gtest/gtest.h>

#include "play/solver/solver.hpp"

namespace vexor {
namespace {

DoubleDummyTable TableOf(const std::array<std::array<int, 5>, 4>& rows) {
  DoubleDummyTable t;
  t.tricks = rows;
  return t;
}

struct ParCase {
  const char* what;
  DoubleDummyTable table;
  Seat dealer;
  Vulnerability vulnerability;
  int score;
  // Compared as an ordered list, so the order of the seats matters too; empty when the deal is
  // passed out.
  std::vector<std::string> contracts;
};

TEST(CalcPar, ScoresAndContracts) {
  // Rows N E S W, columns C D H S NT.
  const DoubleDummyTable oneSuitEach =
      TableOf({{{0, 13, 0, 13, 0}, {13, 0, 13, 0, 0}, {0, 13, 0, 13, 0}, {13, 0, 13, 0, 0}}});
  const DoubleDummyTable bothNotrump =
      TableOf({{{6, 6, 6, 6, 7}, {6, 6, 6, 6, 7}, {6, 6, 6, 6, 6}, {6, 6, 6, 6, 6}}});
  const DoubleDummyTable nothing =
      TableOf({{{6, 6, 6, 6, 6}, {6, 6, 6, 6, 6}, {6, 6, 6, 6, 6}, {6, 6, 6, 6, 6}}});
  // North-South can make 2S and East-West ten tricks in diamonds. Not vulnerable, 3S doubled down
  // one costs 100, less than 130, so East-West must go on to 4D. Vulnerable it costs 200, so 3D
  // with an overtrick is enough.
  const DoubleDummyTable competitive =
      TableOf({{{8, 3, 5, 8, 7}, {5, 10, 7, 5, 6}, {8, 3, 5, 8, 7}, {4, 10, 7, 5, 6}}});
  // The grand slam scores are 210 + 300 + 1000 = 1510 and, vulnerable, 210 + 500 + 1500 = 2210.
  const ParCase cases[] = {
      {"grand slams both ways: spades outrank hearts",
       oneSuitEach,
       kEast,
       kVulNone,
       1510,
       {"7S-N", "7S-S"}},
      {"the same vulnerable", oneSuitEach, kNorth, kVulBoth, 2210, {"7S-N", "7S-S"}},
      {"both sides make 1NT: the dealer's side bids it first",
       bothNotrump,
       kNorth,
       kVulNone,
       90,
       {"1NT-N"}},
      {"East deals and gets there first", bothNotrump, kEast, kVulNone, -90, {"1NT-E"}},
      {"South deals but cannot make it: North still bids before East",
       bothNotrump,
       kSouth,
       kVulNone,
       90,
       {"1NT-N"}},
      {"nobody makes anything: passed out", nothing, kNorth, kVulBoth, 0, {}},
      {"a cheap sacrifice pushes them to game",
       competitive,
       kNorth,
       kVulNone,
       -130,
       {"4D-E", "4D-W"}},
      {"vulnerable, the sacrifice costs too much",
       competitive,
       kNorth,
       kVulNS,
       -130,
       {"3D-E+1", "3D-W+1"}},
  };
  for (const auto& c : cases) {
    const ParResult r = CalcPar(c.table, c.dealer, c.vulnerability);
    EXPECT_EQ(r.score, c.score) << c.what;
    EXPECT_EQ(r.contracts, c.contracts) << c.what;
  }
}

TEST(CalcPar, SacrificesAreShownDoubledWithTheirUndertricks) {
  // North-South make 4S; East-West go three down in 5D, which pays only when they are not
  // vulnerable.
  const DoubleDummyTable t =
      TableOf({{{6, 6, 6, 10, 6}, {6, 8, 6, 3, 6}, {6, 6, 6, 10, 6}, {6, 8, 6, 3, 6}}});
  // Three down doubled costs 100 + 200 + 200 = 500, less than the 620 for a vulnerable 4S.
  const ParResult nonVulnerable = CalcPar(t, kNorth, kVulNS);
  EXPECT_EQ(nonVulnerable.score, 500);
  EXPECT_EQ(nonVulnerable.contracts, (std::vector<std::string>{"5DX-E-3", "5DX-W-3"}));
  // Now the same three down would cost 200 + 300 + 300 = 800, so 4S is left to play.
  const ParResult vulnerable = CalcPar(t, kNorth, kVulBoth);
  EXPECT_EQ(vulnerable.score, 620);
  EXPECT_EQ(vulnerable.contracts, (std::vector<std::string>{"4S-N", "4S-S"}));
}

TEST(CalcPar, BadDealerGivesNothing) {
  // Seats run from 0 to 3; a dealer outside them gives the default result.
  EXPECT_EQ(CalcPar(DoubleDummyTable{}, 9, kVulNone), ParResult{});
}

}  // namespace
}  // namespace vexor
