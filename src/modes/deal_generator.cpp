/*
 * Turns typed conditions into a spec and searches the numbered deals for those that meet it. Each
 * deal is tested on its hands first and on its auction only if calls are constrained. Worker
 * threads claim blocks of consecutive deal numbers from an atomic counter and test them without
 * the lock. They then deliver the results under a mutex, where blocks are merged strictly in
 * order, so thread timing does not change the answer of a search that runs to its end. Callers
 * wait for the last worker or read the merged part while the search runs.
 */
#include "modes/deal_generator.hpp"

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string_view>

#include "bidding/evaluation.hpp"

namespace vexor {

namespace {

// Deal numbers handed to a worker at a time. A hand test takes well under a microsecond, so
// big blocks keep the workers off the shared lock; an auction test runs the bidding engine,
// so small blocks keep the live counts moving.
constexpr std::int64_t kHandTestBlock = 1 << 14;
constexpr std::int64_t kAuctionTestBlock = 64;

constexpr std::string_view kStrainLetters = "CDHSN";

// std::toupper is undefined for negative values, which a plain char may hold, hence the cast to
// unsigned char.
char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// High-card points of every 13-card holding, so a hand costs four lookups.
constexpr auto kHoldingPoints = [] {
  std::array<std::uint8_t, 1 << 13> points{};
  for (std::size_t mask = 0; mask < points.size(); ++mask) {
    // Bits 12 down to 9 count 4, 3, 2 and 1, so a holding with bits 12 and 10 set is worth 4 + 2 =
    // 6.
    points[mask] = static_cast<std::uint8_t>(((mask >> 12) & 1) * 4 + ((mask >> 11) & 1) * 3 +
                                             ((mask >> 10) & 1) * 2 + ((mask >> 9) & 1));
  }
  return points;
}();

int HighCardPoints(const CardSet& hand) {
  int points = 0;
  for (Suit s = kClubs; s <= kSpades; ++s)
    points += kHoldingPoints[static_cast<std::size_t>(hand.mask[s] & kFullSuit)];
  return points;
}

// The tests run from cheapest to dearest: stored suit lengths, then table lookups, then the full
// evaluation, so most of the cost is spent only on hands that passed the rest.
bool SeatMeetsRanges(const SeatSpec& seat, const CardSet& hand) {
  for (Suit s = kClubs; s <= kSpades; ++s) {
    if (!seat.ranges[SuitLengthRange(s)].admits(hand.count[s])) return false;
  }
  if (!seat.ranges[kRangeHighCardPoints].admits(HighCardPoints(hand))) return false;
  // The total needs the whole evaluation: only worked out when asked for.
  const Bounds& total = seat.ranges[kRangeTotalPoints];
  return !total.constrains() || total.admits(EvaluateStandaloneHand(hand).totalPoints);
}

// The dealer is compared first, since positions in the pattern mean nothing under another dealer
// and a mismatch saves the bidding. Only the calls up to the last constrained position are
// requested: if that is position 5, six calls are bid.
bool AuctionMeetsPattern(const DealSpec& conditions, std::int32_t n, OpeningBidder& bidder) {
  if (bidder.DealerOf(n) != conditions.dealer) return false;
  const std::array<int, kPatternCalls> pattern = PatternByPosition(conditions);
  int last = -1;
  for (int position = 0; position < kPatternCalls; ++position)
    if (pattern[static_cast<std::size_t>(position)] != kNoCallConstraint) last = position;
  const std::vector<Call> calls = bidder.FirstCalls(n, last + 1);
  for (int position = 0; position <= last; ++position) {
    const int wanted = pattern[static_cast<std::size_t>(position)];
    if (wanted == kNoCallConstraint) continue;
    // A call the auction never reached was not made.
    if (position >= static_cast<int>(calls.size())) return false;
    if (calls[static_cast<std::size_t>(position)].value != wanted) return false;
  }
  return true;
}

}  // namespace

// Two digits at most, so value cannot overflow. "40" gives 40, while "41", "-1" and "007" all
// count as not given.
int ReadBoundField(const std::string& text) {
  if (text.empty() || text.size() > 2) return kBoundNotGiven;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return kBoundNotGiven;
    value = value * 10 + (c - '0');
  }
  return value > kMaxBoundValue ? kBoundNotGiven : value;
}

int ReadCallField(const std::string& text) {
  if (text.size() == 1) {
    switch (Upper(text[0])) {
      case 'P':
        return Call::Pass().value;
      case 'D':
        return Call::Double().value;
      case 'R':
        return Call::Redouble().value;
      default:
        return kNoCallConstraint;
    }
  }
  if (text.size() != 2 || text[0] < '1' || text[0] > '7') return kNoCallConstraint;
  // The letter's place in kStrainLetters is cast straight to Strain, so the string must keep the
  // order of that enum. "3n" finds place 4.
  const auto strain = kStrainLetters.find(Upper(text[1]));
  if (strain == std::string_view::npos) return kNoCallConstraint;
  return Call::Bid(text[0] - '0', static_cast<Strain>(strain)).value;
}

Seat ReadDealerField(const std::string& text) {
  if (text.size() != 1) return kNorth;
  switch (Upper(text[0])) {
    case 'E':
      return kEast;
    case 'S':
      return kSouth;
    case 'W':
      return kWest;
    default:
      return kNorth;
  }
}

DealSpec BuildDealSpec(const DealSpecFields& fields) {
  DealSpec conditions;
  for (Seat s = kNorth; s <= kWest; ++s) {
    SeatSpec& seat = conditions.seats[s];
    for (int r = 0; r < kHandRanges; ++r) {
      const auto& texts = fields.bounds[s][static_cast<std::size_t>(r)];
      Bounds& bounds = seat.ranges[static_cast<std::size_t>(r)];
      bounds = {ReadBoundField(texts[0]), ReadBoundField(texts[1])};
      // One bound alone marks the seat as specified, although Bounds::admits then lets every value
      // through.
      seat.handSpecified = seat.handSpecified || bounds.anyGiven();
    }
  }
  // The dealer must be read before the grid, because it decides which seat each column belongs to.
  conditions.dealer = ReadDealerField(fields.dealer);
  // The grid's columns are the players in turn from the dealer.
  for (int round = 0; round < kAuctionRounds; ++round) {
    for (int column = 0; column < 4; ++column) {
      const int call = ReadCallField(
          fields.grid[static_cast<std::size_t>(round)][static_cast<std::size_t>(column)]);
      // With dealer 2, column 3 is seat (2 + 3) % 4 = 1.
      SeatSpec& seat = conditions.seats[static_cast<std::size_t>((conditions.dealer + column) % 4)];
      seat.calls[static_cast<std::size_t>(round)] = call;
      if (call != kNoCallConstraint) ++seat.constrainedCalls;
    }
  }
  conditions.dealsToFind = fields.dealsToFind;
  conditions.seed = fields.seed;
  return conditions;
}

bool HasCallConstraints(const DealSpec& conditions) {
  return std::any_of(conditions.seats.begin(), conditions.seats.end(),
                     [](const SeatSpec& s) { return s.constrainedCalls > 0; });
}

bool IsDealSpecEmpty(const DealSpec& conditions) {
  return !HasCallConstraints(conditions) &&
         std::none_of(conditions.seats.begin(), conditions.seats.end(),
                      [](const SeatSpec& s) { return s.handSpecified; });
}

int DealsToSearchFor(const DealSpec& conditions) {
  return std::min(conditions.dealsToFind, kMaxDealsToFind);
}

// Reverses the seat mapping of BuildDealSpec. Adding 4 keeps the remainder from going negative:
// seat 1 with dealer 2 has turn 3, so its call in round 1 (counted from 0) lands at position 7.
// Without a valid dealer the pattern stays unconstrained.
std::array<int, kPatternCalls> PatternByPosition(const DealSpec& conditions) {
  std::array<int, kPatternCalls> pattern{};
  pattern.fill(kNoCallConstraint);
  if (!IsSeat(conditions.dealer)) return pattern;
  for (Seat s = kNorth; s <= kWest; ++s) {
    const int turn = (s - conditions.dealer + 4) % 4;
    for (int round = 0; round < kAuctionRounds; ++round)
      pattern[static_cast<std::size_t>(round * 4 + turn)] =
          conditions.seats[s].calls[static_cast<std::size_t>(round)];
  }
  return pattern;
}

bool HandsMeetSpec(const DealSpec& conditions, const Hands& hands) {
  for (Seat s = kNorth; s <= kWest; ++s) {
    if (conditions.seats[s].handSpecified && !SeatMeetsRanges(conditions.seats[s], hands[s]))
      return false;
  }
  return true;
}

// The hands are dealt and tested first, so the bidding runs only for deals that already fit. A
// spec with call constraints fails every deal when bidder is null. RandomState is local, so
// workers do not share one.
bool DealMeetsSpec(const DealSpec& conditions, std::int32_t n, OpeningBidder* bidder) {
  RandomState random;
  if (!HandsMeetSpec(conditions, DealFromNumber(random, n))) return false;
  if (!HasCallConstraints(conditions)) return true;
  return bidder != nullptr && AuctionMeetsPattern(conditions, n, *bidder);
}

// Shifts to a zero-based number for the remainder and back again: from the largest number, one
// step gives kMaxDealNumber % kMaxDealNumber + 1 = 1. The 64-bit sum leaves room for large counts.
std::int32_t DealNumberAfter(std::int32_t seed, std::int64_t tested) {
  const std::int64_t first = NextDealNumber(seed);
  return static_cast<std::int32_t>((first - 1 + tested) % kMaxDealNumber + 1);
}

// The deal number is derived from run.tested, so repeated calls with the same run carry on where
// the last one stopped.
bool TestNextDeal(const DealSpec& conditions, GeneratorRun& run, OpeningBidder* bidder) {
  const std::int32_t n = DealNumberAfter(conditions.seed, run.tested);
  const bool found = DealMeetsSpec(conditions, n, bidder);
  if (found) run.found.push_back(n);
  ++run.tested;
  return found;
}

// One block of consecutive deal numbers as a worker left it.
struct SearchBlock {
  std::int64_t size = 0;
  std::int64_t tested = 0;
  std::vector<std::int64_t> foundAt;  // offsets from the first deal number of the deals found
  bool complete() const { return tested == size; }
};

// State held jointly by the search object and its workers. The two atomics are used without the
// lock; the mutex guards the waiting blocks, the merged result, settled and activeWorkers. The
// conditions, target and block size must be set before the first worker starts and stay fixed
// after that.
struct DealSearch::Shared {
  DealSpec conditions;
  int target = 0;
  std::int64_t blockSize = kHandTestBlock;
  std::atomic<std::int64_t> nextBlock{0};
  std::atomic<bool> stop{false};

  mutable std::mutex mutex;
  std::condition_variable idle;
  std::map<std::int64_t, SearchBlock> waiting;  // blocks finished ahead of the merged prefix
  std::int64_t mergedBlocks = 0;
  bool settled = false;  // the merged prefix is the answer: nothing after it counts
  GeneratorRun merged;
  int activeWorkers = 0;

  // Rounds up, so a shorter last block is counted too.
  std::int64_t BlockCount() const { return (kMaxDealNumber + blockSize - 1) / blockSize; }

  // Adds a block to the merged prefix, which grows only through consecutive blocks.
  void Deliver(std::int64_t index, SearchBlock block) {
    const std::scoped_lock lock(mutex);
    if (settled) return;
    waiting.emplace(index, std::move(block));
    // Block 2 arriving before block 1 waits in the map; once block 1 is merged, the loop takes
    // both in turn.
    for (auto it = waiting.find(mergedBlocks); it != waiting.end() && !settled;
         it = waiting.find(mergedBlocks)) {
      MergeBlock(it->second);
      waiting.erase(it);
      ++mergedBlocks;
    }
    if (settled) stop = true;
  }

  // Called with the mutex held. Reaching the target cuts the count just after the last deal found:
  // offset 130 gives 131 tested, whatever else the block covered. Later finds in the block are
  // dropped, as a single thread would never have reached them.
  void MergeBlock(const SearchBlock& block) {
    const std::int64_t start = mergedBlocks * blockSize;
    for (const std::int64_t offset : block.foundAt) {
      merged.found.push_back(DealNumberAfter(conditions.seed, offset));
      if (static_cast<int>(merged.found.size()) >= target) {
        merged.tested = offset + 1;
        settled = true;
        return;
      }
    }
    merged.tested = start + block.tested;
    // An incomplete block means the search was stopped inside it, so counting later blocks would
    // leave a gap in the prefix.
    settled = !block.complete() || mergedBlocks + 1 >= BlockCount();
  }

  void Work(const BidderFactory& bidders) {
    // Each worker makes its own bidder, because one bidder serves one thread.
    std::unique_ptr<OpeningBidder> bidder =
        HasCallConstraints(conditions) && bidders ? bidders() : nullptr;
    // Relaxed order is enough: the flag only ends the work early, and results pass through the
    // mutex.
    while (!stop.load(std::memory_order_relaxed)) {
      const std::int64_t index = nextBlock.fetch_add(1);
      const std::int64_t start = index * blockSize;
      if (start >= kMaxDealNumber) break;
      SearchBlock block;
      block.size = std::min(blockSize, std::int64_t{kMaxDealNumber} - start);
      std::int32_t n = DealNumberAfter(conditions.seed, start);
      for (; block.tested < block.size; ++block.tested) {
        if (stop.load(std::memory_order_relaxed)) break;
        if (DealMeetsSpec(conditions, n, bidder.get()))
          block.foundAt.push_back(start + block.tested);
        // Widened before adding, so the step past the largest number cannot overflow 32 bits.
        n = NextDealNumber(std::int64_t{n} + 1);
      }
      const bool complete = block.complete();
      // A block cut short is delivered as well, even with nothing tested, so each claimed block
      // reaches the merge.
      Deliver(index, std::move(block));
      if (!complete) break;
    }
    const std::scoped_lock lock(mutex);
    // The last worker to leave wakes the waiters; the count changes under the same mutex that
    // Wait() holds while checking it.
    if (--activeWorkers == 0) {
      settled = true;
      idle.notify_all();
    }
  }
};

DealSearch::DealSearch(const DealSpec& conditions, int threads, BidderFactory bidders)
    : shared_(std::make_shared<Shared>()) {
  shared_->conditions = conditions;
  shared_->target = conditions.dealsToFind;
  shared_->blockSize = HasCallConstraints(conditions) ? kAuctionTestBlock : kHandTestBlock;
  const int count = std::max(1, threads);
  // With nothing to find no worker starts, and activeWorkers stays 0, so Wait() returns at once
  // with an empty run.
  if (shared_->target <= 0) {
    shared_->settled = true;
    return;
  }
  // Set before any thread exists, since a quick worker could otherwise decrement the count too
  // early.
  shared_->activeWorkers = count;
  for (int i = 0; i < count; ++i) {
    workers_.emplace_back([shared = shared_, bidders] { shared->Work(bidders); });
  }
}

// Stopping comes first because the jthread members then join; without it the join would last until
// the search ended by itself.
DealSearch::~DealSearch() { Stop(); }

void DealSearch::Stop() { shared_->stop = true; }

GeneratorRun DealSearch::Wait() {
  std::unique_lock lock(shared_->mutex);
  shared_->idle.wait(lock, [this] { return shared_->activeWorkers == 0; });
  return shared_->merged;
}

// Copies count and list under one lock, so they describe the same prefix. Blocks finished out of
// order do not show until the gap before them closes.
GeneratorProgress DealSearch::Progress() const {
  const std::scoped_lock lock(shared_->mutex);
  return {shared_->merged.tested, shared_->merged.found, shared_->activeWorkers == 0};
}

GeneratorRun GenerateDeals(const DealSpec& conditions, int threads, BidderFactory bidders) {
  DealSearch search(conditions, threads, std::move(bidders));
  return search.Wait();
}

}  // namespace vexor
