#pragma once
// Bounds on positions at the start of a trick, shared by every search with the same trump.
//
// A stored position stands for a whole family of positions: the exact suit lengths of every
// hand and the leader, plus who holds each of the top k relative ranks of every suit, where k
// covers the cards whose ranks the proof of the bound needed. Any position that agrees on those
// has the same bound, whatever the lower cards are and whichever cards were played before.

#include <array>
#include <cstdint>
#include <vector>

namespace vexor::solver {

// Who holds each relative rank of the remaining cards, suits packed one after another (each
// suit as long as its remaining card count, lowest rank first): bit plane 0 marks East and
// West, plane 1 marks South and West, so the two planes name the holder of every card.
struct RankPattern {
  std::uint64_t eastWest = 0;
  std::uint64_t southWest = 0;
};

// The suit lengths of all hands, four bits each, kept up to date as cards are played.
constexpr std::uint64_t LengthBit(int seat, int suit) {
  return std::uint64_t{1} << (16 * seat + 4 * suit);
}

struct PositionKey {
  std::uint64_t lengths = 0;  // four bits per hand and suit
  int leader = 0;
};

class TranspositionTable {
 public:
  struct Hit {
    bool found = false;
    bool atLeast = false;         // the leader's side takes at least the asked number
    std::uint16_t topCounts = 0;  // per suit (four bits each) how many top ranks mattered
  };

  // Where the families of one distribution and leader are kept; none when `head` is kNone.
  static constexpr std::uint32_t kNone = 0xFFFFFFFF;
  struct Families {
    std::uint32_t head = kNone;  // the newest block
    std::uint32_t used = 0;      // entries filled in it
    bool empty() const { return head == kNone; }
  };

  explicit TranspositionTable(std::size_t maxEntries = kDefaultEntries);

  // Forgets everything; cheap, so a new trump costs nothing.
  void clear();

  // Takes the whole slot array and room for every block now, so that no later store makes the
  // table grow. A grow copies and pages in megabytes at once: inside a timed search on a loaded
  // machine it took longer than a short budget.
  void reserveAll();

  // The families stored for this distribution and leader, so that a probe can skip building
  // the rank pattern of a position never seen.
  Families families(const PositionKey& key) const;

  // Looks among `families`, newest first, for one that settles "does the leader's side take
  // at least `tricks` of the remaining tricks?".
  Hit probe(const Families& families, const RankPattern& pattern, int tricks) const;

  // Records that the leader's side takes at least `lower` and at most `upper` tricks for every
  // position agreeing with `pattern` on the bits of `relevant` (topCounts as in Hit).
  void store(const PositionKey& key, const RankPattern& pattern, std::uint64_t relevant,
             std::uint16_t topCounts, int lower, int upper);

  // At most this many entries (about 28 bytes each) are kept before the table starts afresh.
  static constexpr std::size_t kDefaultEntries = std::size_t{1} << 20;

 private:
  struct Slot {
    std::uint64_t lengths = 0;
    std::uint32_t head = kNone;
    std::uint32_t generation = 0;
    std::uint8_t leader = 0;
    std::uint8_t used = 0;    // entries in the head block
    std::uint8_t blocks = 0;  // blocks in its chain
  };
  // A distribution's entries sit in blocks of four cache lines, so a probe reads them in order
  // from memory instead of hopping from one stray entry to the next. The bounds of all of a
  // block's entries share its first line: most entries settle nothing for the number asked,
  // and are passed over without reading their ranks.
  static constexpr int kBlockEntries = 9;
  struct Ranks {
    std::uint64_t eastWest;
    std::uint64_t southWest;
    std::uint64_t relevant;
  };
  struct alignas(64) Block {
    // Left unfilled: a new block is written entry by entry, and zeroing its four lines first
    // costs as much as the rest of a store.
    Block() {}  // NOLINT(modernize-use-equals-default): `= default` would zero it
    std::uint32_t next;
    std::array<std::int8_t, kBlockEntries> lower;
    std::array<std::int8_t, kBlockEntries> upper;
    std::array<std::uint16_t, kBlockEntries> topCounts;
    std::array<Ranks, kBlockEntries> ranks;
  };
  // A bound on the families of one distribution, the oldest going first. Generous: a family
  // kept saves far more searching than probing past it costs (measured: 11 blocks searched
  // 10% more nodes and took 15% longer than 200).
  static constexpr int kMaxBlocksPerSlot = 200;
  // The slot array starts small (a one-off solve should not pay for clearing megabytes, nor a
  // shared table for a thousand shards at full size) and doubles as positions arrive.
  static constexpr std::size_t kFirstSlots = 4096;

  std::size_t slotIndex(const PositionKey& key) const;
  const Slot* findSlot(const PositionKey& key) const;
  void grow();

  std::vector<Slot> slots_;
  std::vector<Block> blocks_;
  std::size_t maxBlocks_;
  std::size_t maxSlots_;
  std::size_t usedSlots_ = 0;
  std::uint32_t generation_ = 1;
};

}  // namespace vexor::solver
