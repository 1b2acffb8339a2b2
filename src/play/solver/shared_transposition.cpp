/*
 * Hashes a position's key to pick one shard, then runs the lookup or the store on that shard's
 * table under its lock, so calls with equal keys meet in the same table.
 */
#include "play/solver/shared_transposition.hpp"

#include <bit>
#include <mutex>

namespace vexor::solver {

SharedTranspositionTable::SharedTranspositionTable(std::size_t maxEntries)
    : shards_(std::make_unique<Shard[]>(kShards)) {
  for (std::size_t i = 0; i < kShards; ++i) {
    // The division drops the remainder: 2500 entries would give each of the 1024 shards 2.
    shards_[i].table = TranspositionTable(maxEntries / kShards);
  }
}

SharedTranspositionTable::Shard& SharedTranspositionTable::shardOf(const PositionKey& key) {
  // With 1000 shards, say, countr_zero would give 3 and only 8 shards would be used.
  static_assert(std::has_single_bit(kShards));
  // The top bits of a multiplicative hash: the shard's own table indexes by the low ones.
  const std::uint64_t h =
      (key.lengths ^ static_cast<std::uint64_t>(key.leader)) * 0xD6E8FEB86659FD93ull;
  // For 1024 shards the shift is 64 - 10 = 54, leaving an index from 0 to 1023.
  return shards_[static_cast<std::size_t>(h >> (64 - std::countr_zero(kShards)))];
}

TranspositionTable::Hit SharedTranspositionTable::probe(const PositionKey& key,
                                                        const RankPattern& pattern, int tricks) {
  Shard& shard = shardOf(key);
  // Held across both calls below, so no store can change the shard between finding the families
  // and probing them.
  const std::lock_guard guard(shard.lock);
  const TranspositionTable::Families families = shard.table.families(key);
  if (families.empty()) return {};
  return shard.table.probe(families, pattern, tricks);
}

void SharedTranspositionTable::store(const PositionKey& key, const RankPattern& pattern,
                                     std::uint64_t relevant, std::uint16_t topCounts, int lower,
                                     int upper) {
  Shard& shard = shardOf(key);
  const std::lock_guard guard(shard.lock);
  shard.table.store(key, pattern, relevant, topCounts, lower, upper);
}

}  // namespace vexor::solver
