#pragma once
// The deal generator: searches the numbered deals for those that meet the user's hand ranges
// and, optionally, the computer's first four rounds of bidding. A found deal is an ordinary
// numbered deal, so the list of numbers is the whole result. The search spreads the deal
// numbers over worker threads and still gives the list a single thread would give.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "model/auction.hpp"
#include "model/deal.hpp"

namespace vexor {

inline constexpr int kBoundNotGiven = -1;
inline constexpr int kMaxBoundValue = 40;  // a typed bound above this is not given
inline constexpr int kDefaultDealsToFind = 10;
inline constexpr int kMaxDealsToFind = 500;
inline constexpr std::int32_t kDefaultSeed = 1;
inline constexpr int kAuctionRounds = 4;
inline constexpr int kPatternCalls = kAuctionRounds * 4;  // the first 16 calls from the dealer
inline constexpr int kNoCallConstraint = 255;

// The six ranges of a seat, in the dialog's order.
enum HandRange : int {
  kRangeTotalPoints = 0,
  kRangeHighCardPoints = 1,
  kRangeClubs = 2,  // the four suit lengths follow in suit order
  kRangeDiamonds = 3,
  kRangeHearts = 4,
  kRangeSpades = 5,
};
inline constexpr int kHandRanges = 6;
constexpr int SuitLengthRange(Suit s) { return kRangeClubs + s; }

struct Bounds {
  int min = kBoundNotGiven;
  int max = kBoundNotGiven;
  bool anyGiven() const { return min != kBoundNotGiven || max != kBoundNotGiven; }
  // Only a range with both ends given constrains: one bound alone is ignored.
  bool constrains() const { return min != kBoundNotGiven && max != kBoundNotGiven; }
  bool admits(int value) const { return !constrains() || (value >= min && value <= max); }
  friend bool operator==(const Bounds&, const Bounds&) = default;
};

struct SeatSpec {
  std::array<Bounds, kHandRanges> ranges{};
  bool handSpecified = false;  // some bound of the seat is given
  // The seat's calls in rounds 1 to 4: a call code, or kNoCallConstraint.
  std::array<int, kAuctionRounds> calls{kNoCallConstraint, kNoCallConstraint, kNoCallConstraint,
                                        kNoCallConstraint};
  int constrainedCalls = 0;
  friend bool operator==(const SeatSpec&, const SeatSpec&) = default;
};

struct DealSpec {
  std::array<SeatSpec, 4> seats{};
  Seat dealer = kNoSeat;  // the dealer the auction pattern needs; none before one is read
  int dealsToFind = kDefaultDealsToFind;
  std::int32_t seed = kDefaultSeed;  // the first deal number tested
  friend bool operator==(const DealSpec&, const DealSpec&) = default;
};

// The dialog's fields as typed: per seat (North first) a min and a max text for each range,
// the dealer letter, and the bidding grid by round (row) and player from the dealer (column).
struct DealSpecFields {
  std::array<std::array<std::array<std::string, 2>, kHandRanges>, 4> bounds{};
  std::string dealer;
  std::array<std::array<std::string, 4>, kAuctionRounds> grid{};
  int dealsToFind = kDefaultDealsToFind;
  std::int32_t seed = kDefaultSeed;
};

// A bound text: empty, not a number, below 0 or above 40 is not given.
int ReadBoundField(const std::string& text);
// A grid cell: "P", "D", "R" or a level 1-7 with C D H S N (either case); anything else is
// no constraint.
int ReadCallField(const std::string& text);
// "E", "S" or "W" (either case) name that seat; anything else, or nothing, is North.
Seat ReadDealerField(const std::string& text);
DealSpec BuildDealSpec(const DealSpecFields& fields);
bool IsDealSpecEmpty(const DealSpec& conditions);
bool HasCallConstraints(const DealSpec& conditions);
// The number of deals the window's search looks for: at most 500. The search itself takes
// conditions.dealsToFind as it is, so batch work may ask for more.
int DealsToSearchFor(const DealSpec& conditions);

// The auction pattern as call codes by position from the dealer (round * 4 + turn).
std::array<int, kPatternCalls> PatternByPosition(const DealSpec& conditions);

// Whether the hands meet every seat's ranges.
bool HandsMeetSpec(const DealSpec& conditions, const Hands& hands);

// The computer's first calls on a numbered deal, bid as play would bid it: with the dealer,
// vulnerability and bidding settings the game will use. One bidder serves one thread.
class OpeningBidder {
 public:
  virtual ~OpeningBidder() = default;
  // The dealer play uses for deal n.
  virtual Seat DealerOf(std::int32_t n) = 0;
  // The calls from the dealer on, at most `limit` of them; fewer when the auction ended.
  virtual std::vector<Call> FirstCalls(std::int32_t n, int limit) = 0;
};
using BidderFactory = std::function<std::unique_ptr<OpeningBidder>()>;

// Tests one deal against every condition. A constrained call past the end of the
// auction fails the deal: that call was never made.
bool DealMeetsSpec(const DealSpec& conditions, std::int32_t n, OpeningBidder* bidder);

// The deal number tested after `tested` others from `seed`: steps through every deal number
// and wraps from the largest to 1.
std::int32_t DealNumberAfter(std::int32_t seed, std::int64_t tested);

struct GeneratorRun {
  std::int64_t tested = 0;
  std::vector<std::int32_t> found;  // in the order tested
};

// Tests deal number seed + tested (stepping past the largest number to 1), adds it to the
// found list when it qualifies and counts it as tested; whether it qualified.
bool TestNextDeal(const DealSpec& conditions, GeneratorRun& run, OpeningBidder* bidder);

// What a search in progress has settled so far, always a prefix of the final answer.
struct GeneratorProgress {
  std::int64_t tested = 0;
  std::vector<std::int32_t> found;
  bool finished = false;
};

// A search on worker threads. Deal numbers are handed out in blocks; blocks are merged in
// deal-number order, so the found list and the tested count are the same for any number of
// threads. Stop() takes effect between two deals. The destructor stops and joins.
class DealSearch {
 public:
  // Looks for conditions.dealsToFind deals. `threads` below 1 means one. A bidder is needed only
  // when the conditions constrains calls.
  DealSearch(const DealSpec& conditions, int threads, BidderFactory bidders);
  ~DealSearch();
  DealSearch(const DealSearch&) = delete;
  DealSearch& operator=(const DealSearch&) = delete;

  void Stop();
  // Blocks until the search has ended (found enough, stopped, or every deal number tested).
  GeneratorRun Wait();
  GeneratorProgress Progress() const;

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
  std::vector<std::jthread> workers_;
};

// Runs a whole search on `threads` threads and returns its result.
GeneratorRun GenerateDeals(const DealSpec& conditions, int threads, BidderFactory bidders);

}  // namespace vexor
