/*
 * Bounds sit in an open-addressed array of slots, one per distribution and leader, each heading a
 * chain of blocks from newest to oldest. A store finds or claims the slot and writes into its
 * newest block; a lookup takes the head from the slot and walks the chain. Links are indices, so
 * blocks_ may move as it grows. A slot is live only while its generation equals generation_.
 */
#include "play/solver/transposition.hpp"

#include <algorithm>

namespace vexor::solver {

namespace {
std::size_t SlotCountFor(std::size_t maxEntries) {
  // The count must be a power of two, because probing wraps with a mask of size minus one.
  std::size_t n = 256;
  while (n < maxEntries / 2) n <<= 1;
  return n;
}
}  // namespace

TranspositionTable::TranspositionTable(std::size_t maxEntries)
    : slots_(std::min(kFirstSlots, SlotCountFor(maxEntries) / 4)),
      maxBlocks_(maxEntries / kBlockEntries),
      maxSlots_(SlotCountFor(maxEntries)) {
  static_assert(sizeof(Block) == 256, "a block is four cache lines");
}

void TranspositionTable::reserveAll() {
  while (slots_.size() < maxSlots_) grow();
  blocks_.reserve(maxBlocks_);
}

void TranspositionTable::grow() {
  std::vector<Slot> old(slots_.size() * 2);
  // The swap comes first because slotIndex masks with the current size. Stale slots are then
  // dropped, and live ones need no key comparison since their keys differ.
  old.swap(slots_);
  for (const Slot& s : old) {
    if (s.generation != generation_) continue;
    std::size_t i = slotIndex(PositionKey{s.lengths, s.leader});
    while (slots_[i].generation == generation_) i = (i + 1) & (slots_.size() - 1);
    slots_[i] = s;
  }
}

void TranspositionTable::clear() {
  blocks_.clear();
  usedSlots_ = 0;
  // Raising the generation empties the slots without touching them; 0 is skipped because unused
  // slots carry it.
  if (++generation_ == 0) {
    // After four billion clears the old marks could look fresh again: wipe them for real.
    for (auto& s : slots_) s.generation = 0;
    generation_ = 1;
  }
}

std::size_t TranspositionTable::slotIndex(const PositionKey& key) const {
  std::uint64_t h =
      (key.lengths ^ (static_cast<std::uint64_t>(key.leader) << 62)) * 0x9E3779B97F4A7C15ull;
  h ^= h >> 29;
  return static_cast<std::size_t>(h) & (slots_.size() - 1);
}

const TranspositionTable::Slot* TranspositionTable::findSlot(const PositionKey& key) const {
  for (std::size_t i = slotIndex(key);; i = (i + 1) & (slots_.size() - 1)) {
    const Slot& s = slots_[i];
    // Slots are not freed singly, so the first stale one proves the key absent. A store clears at
    // three quarters full, so the loop meets one.
    if (s.generation != generation_) return nullptr;
    if (s.lengths == key.lengths && s.leader == key.leader) return &s;
  }
}

TranspositionTable::Families TranspositionTable::families(const PositionKey& key) const {
  const Slot* slot = findSlot(key);
  // The result is a snapshot: after a clear its head index may name no block, or one of another
  // distribution.
  return slot == nullptr ? Families{} : Families{slot->head, slot->used};
}

TranspositionTable::Hit TranspositionTable::probe(const Families& families,
                                                  const RankPattern& pattern, int tricks) const {
  std::uint32_t used = families.used;
  for (std::uint32_t b = families.head; b != kNone;) {
    const Block& block = blocks_[b];
    if (block.next != kNone) __builtin_prefetch(&blocks_[block.next]);
    for (std::uint32_t i = used; i-- > 0;) {
      // Asked about 5 tricks, bounds of 5 to 8 answer yes, 2 to 4 answer no, and 3 to 6 are passed
      // over.
      const bool atLeast = block.lower[i] >= tricks;
      if (!atLeast && block.upper[i] >= tricks) continue;  // settles nothing here
      const Ranks& r = block.ranks[i];
      if (((pattern.eastWest & r.relevant) == r.eastWest) &&
          ((pattern.southWest & r.relevant) == r.southWest)) {
        return {true, atLeast, block.topCounts[i]};
      }
    }
    b = block.next;
    // Only the newest block can be part full, as another is started only once it has filled.
    used = kBlockEntries;
  }
  return {};
}

void TranspositionTable::store(const PositionKey& key, const RankPattern& pattern,
                               std::uint64_t relevant, std::uint16_t topCounts, int lower,
                               int upper) {
  if (usedSlots_ * 2 >= slots_.size() && slots_.size() < maxSlots_) grow();
  // Growing and clearing must precede the slot lookup: one changes the index, the other discards
  // the blocks that slots refer to.
  if (blocks_.size() >= maxBlocks_ || usedSlots_ * 4 >= slots_.size() * 3) clear();
  std::size_t i = slotIndex(key);
  while (slots_[i].generation == generation_ &&
         !(slots_[i].lengths == key.lengths && slots_[i].leader == key.leader)) {
    i = (i + 1) & (slots_.size() - 1);
  }
  Slot& slot = slots_[i];
  if (slot.generation != generation_) {
    slot = Slot{key.lengths, kNone, generation_, static_cast<std::uint8_t>(key.leader), 0, 0};
    ++usedSlots_;
  }
  const Ranks ranks{pattern.eastWest & relevant, pattern.southWest & relevant, relevant};
  // The same family comes back mostly while its block is still the newest: only there is it
  // looked for (a copy further down does no harm, each bound holds by itself).
  if (slot.head != kNone) {
    Block& block = blocks_[slot.head];
    for (std::uint32_t j = slot.used; j-- > 0;) {
      const Ranks& r = block.ranks[j];
      if (r.relevant == relevant && r.eastWest == ranks.eastWest &&
          r.southWest == ranks.southWest) {
        // Both pairs of bounds hold, so the tighter ends are kept: 3 to 7 met by 4 to 9 becomes 4
        // to 7.
        block.lower[j] = static_cast<std::int8_t>(std::max<int>(block.lower[j], lower));
        block.upper[j] = static_cast<std::int8_t>(std::min<int>(block.upper[j], upper));
        return;
      }
    }
  }
  if (slot.head == kNone || slot.used == kBlockEntries) {
    if (slot.blocks == kMaxBlocksPerSlot) {
      // The oldest block goes; its memory returns at the next clear.
      std::uint32_t b = slot.head;
      // From a chain of 200, 198 steps reach the 199th block, which becomes the tail; the new head
      // then restores the count.
      for (int kept = 2; kept < kMaxBlocksPerSlot; ++kept) b = blocks_[b].next;
      blocks_[b].next = kNone;
      --slot.blocks;
    }
    blocks_.emplace_back();
    blocks_.back().next = slot.head;
    slot.head = static_cast<std::uint32_t>(blocks_.size() - 1);
    slot.used = 0;
    ++slot.blocks;
  }
  Block& block = blocks_[slot.head];
  const std::uint32_t j = slot.used++;
  block.lower[j] = static_cast<std::int8_t>(lower);
  block.upper[j] = static_cast<std::int8_t>(upper);
  block.topCounts[j] = topCounts;
  block.ranks[j] = ranks;
}

}  // namespace vexor::solver
