#include "play/solver/parallel_solver.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "play/solver/shared_transposition.hpp"
#include "play/solver/table_work.hpp"

namespace vexor {

namespace {

// A piece of table work: one strain of one deal, its four leaders solved in turn since they
// share most of their searching; or, when the deals are too few to keep every thread busy that
// way, one leader of one strain, the threads on a strain sharing one table.
struct TableJob {
  std::size_t deal = 0;
  Strain strain = kNotrump;
  int leader = -1;  // all four when -1
};

std::vector<TableJob> TableJobs(std::size_t dealCount, bool byLeader) {
  std::vector<TableJob> jobs;
  jobs.reserve(dealCount * (byLeader ? 20 : 5));
  for (std::size_t d = 0; d < dealCount; ++d) {
    // Notrump first: it takes longest, and a long job started last would leave threads idle.
    for (Strain strain = kNotrump; strain >= kClubs; --strain) {
      if (!byLeader) {
        jobs.push_back(TableJob{d, strain});
        continue;
      }
      for (const Seat leader : solver::kTableLeaders) jobs.push_back(TableJob{d, strain, leader});
    }
  }
  return jobs;
}

}  // namespace

int MachineThreads() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

// Worker 0 is the caller's own thread; workers 1 and up wait in the pool for a batch of jobs
// and take them one at a time until none are left.
struct ParallelSolver::Impl {
  using Work = std::function<void(solver::SearchEngine&, std::size_t job)>;

  explicit Impl(int threads) : engines(static_cast<std::size_t>(std::max(1, threads))) {
    for (std::size_t w = 1; w < engines.size(); ++w) {
      pool.emplace_back([this, w] { serve(engines[w]); });
    }
  }
  ~Impl() {
    {
      const std::lock_guard lock(mutex);
      stopping = true;
    }
    wake.notify_all();
    for (auto& t : pool) t.join();
  }

  void run(std::size_t jobCount, Work job) {
    {
      const std::lock_guard lock(mutex);
      work = std::move(job);
      count = jobCount;
      next = 0;
      busy = pool.size();
      ++batch;
    }
    wake.notify_all();
    drain(engines[0]);
    std::unique_lock lock(mutex);
    finished.wait(lock, [&] { return busy == 0; });
    work = nullptr;
  }

  void drain(solver::SearchEngine& engine) {
    for (std::size_t j = next.fetch_add(1); j < count; j = next.fetch_add(1)) work(engine, j);
  }

  void serve(solver::SearchEngine& engine) {
    std::uint64_t seen = 0;
    for (;;) {
      {
        std::unique_lock lock(mutex);
        wake.wait(lock, [&] { return stopping || batch != seen; });
        if (stopping) return;
        seen = batch;
      }
      drain(engine);
      const std::lock_guard lock(mutex);
      if (--busy == 0) finished.notify_one();
    }
  }

  // One table per trump for the threads splitting a strain by leader, made when first needed.
  solver::SharedTranspositionTable& sharedTable(Strain strain) {
    auto& table = shared[static_cast<std::size_t>(strain)];
    if (!table) table = std::make_unique<solver::SharedTranspositionTable>();
    return *table;
  }

  std::vector<solver::SearchEngine> engines;
  std::array<std::unique_ptr<solver::SharedTranspositionTable>, 5> shared;
  std::vector<std::thread> pool;
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable finished;
  Work work;
  std::size_t count = 0;
  std::atomic<std::size_t> next = 0;
  std::size_t busy = 0;
  std::uint64_t batch = 0;
  bool stopping = false;
};

ParallelSolver::ParallelSolver(int threads) : impl_(std::make_unique<Impl>(threads)) {}
ParallelSolver::~ParallelSolver() = default;

int ParallelSolver::threads() const { return static_cast<int>(impl_->engines.size()); }

void ParallelSolver::reserveTables() {
  for (solver::SearchEngine& engine : impl_->engines) engine.reserveTable();
}

DoubleDummyTable ParallelSolver::table(const Hands& hands) { return tables({hands}).front(); }

std::vector<DoubleDummyTable> ParallelSolver::tables(const std::vector<Hands>& deals) {
  std::vector<DoubleDummyTable> out(deals.size());
  std::vector<bool> usable(deals.size());
  for (std::size_t d = 0; d < deals.size(); ++d) usable[d] = CheckTableHands(deals[d]).empty();
  // Strains alone would leave threads idle: split them by leader.
  const bool byLeader = deals.size() * 5 < impl_->engines.size();
  const std::vector<TableJob> jobs = TableJobs(deals.size(), byLeader);
  std::array<solver::SharedTranspositionTable*, 5> shared{};
  if (byLeader) {
    for (Strain strain = kClubs; strain <= kNotrump; ++strain) {
      shared[static_cast<std::size_t>(strain)] = &impl_->sharedTable(strain);
    }
  }
  // Jobs of one deal write different entries of its table, so they never touch the same int.
  impl_->run(jobs.size(), [&](solver::SearchEngine& engine, std::size_t j) {
    const TableJob& job = jobs[j];
    if (!usable[job.deal]) return;
    if (job.leader < 0) {
      solver::SolveTableLeaders(engine, deals[job.deal], job.strain, solver::kTableLeaders,
                                out[job.deal]);
      return;
    }
    const std::array<Seat, 1> leader = {job.leader};
    engine.shareTable(shared[static_cast<std::size_t>(job.strain)]);
    solver::SolveTableLeaders(engine, deals[job.deal], job.strain, leader, out[job.deal]);
    engine.shareTable(nullptr);
  });
  return out;
}

std::vector<DoubleDummyResult> ParallelSolver::solve(
    const std::vector<DoubleDummyPosition>& positions) {
  std::vector<DoubleDummyResult> out(positions.size());
  impl_->run(positions.size(), [&](solver::SearchEngine& engine, std::size_t j) {
    out[j] = solver::SolvePosition(engine, positions[j], {}, -1);
  });
  return out;
}

std::vector<DoubleDummyResult> ParallelSolver::solve(
    const std::vector<DoubleDummyPosition>& positions, const SolveLimits& limits) {
  std::vector<DoubleDummyResult> out(positions.size());
  impl_->run(positions.size(), [&](solver::SearchEngine& engine, std::size_t j) {
    out[j] = solver::SolvePosition(engine, positions[j], limits, -1);
  });
  return out;
}

std::vector<std::vector<DoubleDummyResult>> ParallelSolver::solveGroups(
    const std::vector<std::vector<DoubleDummyPosition>>& groups, const SolveLimits& limits) {
  std::vector<std::vector<DoubleDummyResult>> out(groups.size());
  impl_->run(groups.size(), [&](solver::SearchEngine& engine, std::size_t g) {
    out[g].reserve(groups[g].size());
    for (const DoubleDummyPosition& position : groups[g]) {
      out[g].push_back(solver::SolvePosition(engine, position, limits, -1));
    }
  });
  return out;
}

}  // namespace vexor
