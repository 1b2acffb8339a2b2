#include "play/solver/transposition.hpp"

#include <algorithm>

namespace vexor::solver {

namespace {
std::size_t SlotCountFor(std::size_t maxEntries) {
  std::size_t n = 4096;
  while (n < maxEntries / 2) n <<= 1;
  return n;
}
}  // namespace

TranspositionTable::TranspositionTable(std::size_t maxEntries)
    : slots_(kFirstSlots), maxEntries_(maxEntries), maxSlots_(SlotCountFor(maxEntries)) {}

void TranspositionTable::grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  for (const Slot& s : old) {
    if (s.generation != generation_) continue;
    std::size_t i = slotIndex(PositionKey{s.lengths, s.leader});
    while (slots_[i].generation == generation_) i = (i + 1) & (slots_.size() - 1);
    slots_[i] = s;
  }
}

void TranspositionTable::clear() {
  entries_.clear();
  usedSlots_ = 0;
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
    if (s.generation != generation_) return nullptr;
    if (s.lengths == key.lengths && s.leader == key.leader) return &s;
  }
}

std::uint32_t TranspositionTable::families(const PositionKey& key) const {
  const Slot* slot = findSlot(key);
  return slot == nullptr ? kNone : slot->head;
}

TranspositionTable::Hit TranspositionTable::probe(std::uint32_t families,
                                                  const RankPattern& pattern, int tricks) const {
  for (std::uint32_t i = families; i != kNone;) {
    const Entry& e = entries_[i];
    if (((pattern.eastWest & e.relevant) == e.eastWest) &&
        ((pattern.southWest & e.relevant) == e.southWest)) {
      if (e.lower >= tricks) return {true, true, e.topCounts};
      if (e.upper < tricks) return {true, false, e.topCounts};
    }
    i = e.next;
  }
  return {};
}

void TranspositionTable::store(const PositionKey& key, const RankPattern& pattern,
                               std::uint64_t relevant, std::uint16_t topCounts, int lower,
                               int upper) {
  if (usedSlots_ * 2 >= slots_.size() && slots_.size() < maxSlots_) grow();
  if (entries_.size() >= maxEntries_ || usedSlots_ * 4 >= slots_.size() * 3) clear();
  std::size_t i = slotIndex(key);
  while (slots_[i].generation == generation_ &&
         !(slots_[i].lengths == key.lengths && slots_[i].leader == key.leader)) {
    i = (i + 1) & (slots_.size() - 1);
  }
  Slot& slot = slots_[i];
  if (slot.generation != generation_) {
    slot = Slot{key.lengths, kNone, generation_, static_cast<std::uint8_t>(key.leader), 0};
    ++usedSlots_;
  }
  const std::uint64_t ew = pattern.eastWest & relevant;
  const std::uint64_t sw = pattern.southWest & relevant;
  int seen = 0;
  for (std::uint32_t j = slot.head; j != kNone; j = entries_[j].next) {
    Entry& e = entries_[j];
    if (e.relevant == relevant && e.eastWest == ew && e.southWest == sw) {
      e.lower = static_cast<std::int8_t>(std::max<int>(e.lower, lower));
      e.upper = static_cast<std::int8_t>(std::min<int>(e.upper, upper));
      return;
    }
    if (++seen == kMaxPerSlot - 1) {
      // Keep the families of one distribution few, so that probing stays quick: the oldest go.
      e.next = kNone;
      slot.count = static_cast<std::uint8_t>(seen);
      break;
    }
  }
  entries_.push_back(Entry{ew, sw, relevant, slot.head, topCounts, static_cast<std::int8_t>(lower),
                           static_cast<std::int8_t>(upper)});
  slot.head = static_cast<std::uint32_t>(entries_.size() - 1);
  if (slot.count < 255) ++slot.count;
}

}  // namespace vexor::solver
