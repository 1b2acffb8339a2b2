#pragma once
// One transposition table for all the threads solving positions with the same trump, so that
// what one thread proves saves the others its search. The table only ever holds proven bounds,
// so sharing it cannot change an answer, only how soon it comes.
//
// The table is split into shards by distribution and leader, each with its own lock: every
// family of a position lives in one shard, and threads rarely want the same shard at once.

#include <atomic>
#include <memory>
#include <thread>

#include "play/solver/transposition.hpp"

namespace vexor::solver {

class SharedTranspositionTable {
 public:
  explicit SharedTranspositionTable(std::size_t maxEntries = kDefaultEntries);

  // As TranspositionTable::families and probe together, under the shard's lock.
  TranspositionTable::Hit probe(const PositionKey& key, const RankPattern& pattern, int tricks);
  // As TranspositionTable::store, under the shard's lock.
  void store(const PositionKey& key, const RankPattern& pattern, std::uint64_t relevant,
             std::uint16_t topCounts, int lower, int upper);

  // Room for twice what one thread's table holds: several threads fill it at once.
  static constexpr std::size_t kDefaultEntries = 2 * TranspositionTable::kDefaultEntries;
  static constexpr std::size_t kShards = 1024;

 private:
  // A spin lock: a shard is held for a probe or a store, far shorter than a thread's sleep.
  class SpinLock {
   public:
    void lock() {
      while (held_.exchange(true, std::memory_order_acquire)) {
        // A holder that was preempted needs the core back; spinning on would starve it.
        for (int spins = 0; held_.load(std::memory_order_relaxed); ++spins) {
          if (spins < 64) {
            __builtin_ia32_pause();
          } else {
            std::this_thread::yield();
          }
        }
      }
    }
    void unlock() { held_.store(false, std::memory_order_release); }

   private:
    std::atomic<bool> held_ = false;
  };
  struct alignas(64) Shard {
    SpinLock lock;
    TranspositionTable table{0};  // sized when the shards are made
  };
  Shard& shardOf(const PositionKey& key);

  std::unique_ptr<Shard[]> shards_;
};

}  // namespace vexor::solver
