/*
 * Runs the same deals and positions through ParallelSolver and through one DoubleDummySolver,
 * whose answers are taken as the truth, and requires equal results in input order. The thread
 * count, the batching and the table reservation may change only the speed. Random input comes from
 * generators with fixed seeds, each local to its function, so a failing position comes back on the
 * next run. The remaining checks cover deadlines, with clocks that return a constant, and hands
 * that cannot be solved.
 */
#include "play/solver/parallel_solver.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "solver_fixture.hpp"

namespace vexor::testing {
namespace {

// Whole deals, and deals of fewer cards a hand as met in the middle of play.
std::vector<Hands> SomeDeals() {
  std::vector<Hands> deals = {
      HandsFromPbn("N:AT93.J2.Q732.J86 J82.A87.JT8.7432 KQ6.KT63.AK.AKT5 754.Q954.9654.Q9"),
      HandsFromPbn("N:92.KQJT5.KQ75.65 T76543.7.8642.AJ KQJ8.A862.A93.97 A.943.JT.KQT8432"),
  };
  std::mt19937 rng(4711);
  // Only the hands are kept, so the notrump and North passed here have no effect; zero cards
  // played leaves each hand at its full n cards.
  for (int n = 4; n <= 9; ++n) deals.push_back(RandomPosition(rng, n, kNotrump, kNorth, 0).hands);
  return deals;
}

TEST(ParallelSolver, EveryThreadCountGivesTheOneThreadTables) {
  const std::vector<Hands> deals = SomeDeals();
  DoubleDummySolver single;
  std::vector<DoubleDummyTable> expected;
  for (const Hands& h : deals) expected.push_back(single.table(h));
  // The counts go from one thread to more than the 8 deals, and 24 also exceeds the 20 entries (4
  // declarers by 5 strains) of a single table.
  for (const int threads : {1, 2, 3, 7, 16, 24}) {
    ParallelSolver pool(threads);
    EXPECT_EQ(pool.threads(), threads);
    EXPECT_EQ(pool.tables(deals), expected) << threads << " threads";
    // One deal at a time splits its strains among the threads, and with more threads than
    // strains each strain's leaders, the threads on one strain sharing one table.
    for (std::size_t d = 0; d < deals.size(); ++d) {
      EXPECT_EQ(pool.table(deals[d]), expected[d]) << threads << " threads, deal " << d;
    }
  }
}

TEST(ParallelSolver, PositionsAnswerInOrderAsOneSolverDoes) {
  std::mt19937 rng(815);
  std::vector<DoubleDummyPosition> positions;
  for (int i = 0; i < 40; ++i) {
    positions.push_back(RandomPosition(rng, 1 + i % 8, static_cast<Strain>(i % 5),
                                       static_cast<Seat>(i % 4), i % 3));
  }
  positions.push_back(DoubleDummyPosition{});  // no cards: refused
  DoubleDummySolver single;
  ParallelSolver pool(4);
  const std::vector<DoubleDummyResult> results = pool.solve(positions);
  ASSERT_EQ(results.size(), positions.size());
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const DoubleDummyResult one = single.solve(positions[i]);
    EXPECT_EQ(results[i].tricks, one.tricks) << PbnDealText(positions[i].hands);
    EXPECT_EQ(results[i].invalid, one.invalid) << i;
  }
  EXPECT_TRUE(results.back().invalid);
  // Tables taken at their full size at once answer the same.
  ParallelSolver reserved(2);
  reserved.reserveTables();
  const std::vector<DoubleDummyResult> again = reserved.solve(positions);
  for (std::size_t i = 0; i < positions.size(); ++i) EXPECT_EQ(again[i].tricks, results[i].tricks);
}

TEST(ParallelSolver, GroupsAnswerInOrderAndAPassedDeadlineStopsEverySolve) {
  std::mt19937 rng(2024);
  std::vector<std::vector<DoubleDummyPosition>> groups(5);
  for (int i = 0; i < 20; ++i) {
    // The index i % 5 picks both group and strain, so each group has one trump; group 0 gets i =
    // 0, 5, 10, 15, with leaders 0, 1, 2, 3.
    groups[static_cast<std::size_t>(i % 5)].push_back(RandomPosition(
        rng, 2 + i % 6, static_cast<Strain>(i % 5), static_cast<Seat>(i % 4), i % 3));
  }
  DoubleDummySolver single;
  ParallelSolver pool(3);
  // A clock that stands still before the deadline: no limit is reached.
  SolveLimits open{[] { return std::int64_t{0}; }, 1000};
  const auto results = pool.solveGroups(groups, open);
  ASSERT_EQ(results.size(), groups.size());
  for (std::size_t g = 0; g < groups.size(); ++g) {
    ASSERT_EQ(results[g].size(), groups[g].size());
    for (std::size_t i = 0; i < groups[g].size(); ++i) {
      EXPECT_EQ(results[g][i].tricks, single.solve(groups[g][i]).tricks) << g << " " << i;
      EXPECT_FALSE(results[g][i].outOfTime);
    }
  }
  SolveLimits passed{[] { return std::int64_t{5000}; }, 1000};
  for (const auto& group : pool.solveGroups(groups, passed)) {
    for (const DoubleDummyResult& r : group) EXPECT_TRUE(r.outOfTime);
  }
  for (const DoubleDummyResult& r : pool.solve(groups[0], passed)) EXPECT_TRUE(r.outOfTime);
}

TEST(ParallelSolver, RefusedHandsGiveAnEmptyTableAndNoThreadsMeansOne) {
  ParallelSolver pool(0);
  EXPECT_EQ(pool.threads(), 1);
  // West holds one card against two in the other hands, and the second deal has no cards at all.
  // Both still fill their slot in the result.
  const Hands uneven = HandsFromPbn("N:AQ... .32.. 32... K...");
  const std::vector<DoubleDummyTable> tables = pool.tables({uneven, Hands{}});
  EXPECT_EQ(tables, std::vector<DoubleDummyTable>(2));
  EXPECT_TRUE(pool.tables({}).empty());
  EXPECT_GE(MachineThreads(), 1);
}

}  // namespace
}  // namespace vexor::testing
