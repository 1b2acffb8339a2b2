#pragma once
// Double-dummy work spread over a pool of threads: the twenty solves of a deal table, many
// tables, or many positions at once. Every thread has its own search engine, kept with its
// transposition table from one piece of work to the next; threads splitting one strain's leaders
// share one table for that trump instead. Answers are exact, so they are the same whatever the
// number of threads.

#include <memory>
#include <vector>

#include "play/solver/solver.hpp"

namespace vexor {

// The threads this machine runs at once (at least one): the pool's size unless told otherwise.
int MachineThreads();

class ParallelSolver {
 public:
  // With one thread all the work runs on the caller's thread; less than one means one.
  explicit ParallelSolver(int threads = MachineThreads());
  ~ParallelSolver();
  ParallelSolver(const ParallelSolver&) = delete;
  ParallelSolver& operator=(const ParallelSolver&) = delete;

  int threads() const;

  // Every thread's transposition table at its full size now (some 13 MB a thread), so that
  // later work never waits for a table to grow: for a pool that will do timed work. Call it
  // before giving the pool any work.
  void reserveTables();

  // As DoubleDummySolver::table, for one deal or for many at once.
  DoubleDummyTable table(const Hands& hands);
  std::vector<DoubleDummyTable> tables(const std::vector<Hands>& deals);

  // As DoubleDummySolver::solve without a time limit, one answer a position, in order.
  std::vector<DoubleDummyResult> solve(const std::vector<DoubleDummyPosition>& positions);
  // The same under one time limit for every position: a solve that reads a time at or past
  // the deadline gives up and says so. The clock is read from every thread at once.
  std::vector<DoubleDummyResult> solve(const std::vector<DoubleDummyPosition>& positions,
                                       const SolveLimits& limits);
  // Groups of related positions (say the cards one may play in one layout) under one time
  // limit: each group is solved in order by one thread, so its solves share what they learn.
  std::vector<std::vector<DoubleDummyResult>> solveGroups(
      const std::vector<std::vector<DoubleDummyPosition>>& groups, const SolveLimits& limits);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vexor
