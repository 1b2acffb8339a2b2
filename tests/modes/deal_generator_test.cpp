/*
 * Tests the search for deals that fit given hands and opening calls. Dialog text is turned into a
 * DealSpec by BuildDealSpec, and GenerateDeals walks the deal numbers from the seed, over one or
 * more threads, until enough deals fit. The expected lists are recomputed here, from the cards of
 * each deal or by testing deals one after another. Auctions come from a scripted bidder, so the
 * tests on calls do not depend on real bidding.
 */
#include "modes/deal_generator.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "bidding/evaluation.hpp"

namespace vexor {
namespace {

int HighCardPoints(const CardSet& hand) {
  int points = 0;
  for (Suit s = kClubs; s <= kSpades; ++s) points += HighCardPointsInSuit(hand.mask[s]);
  return points;
}

// A fresh RandomState on each call keeps one deal from depending on those asked for before it.
Hands DealOf(std::int32_t n) {
  RandomState random;
  return DealFromNumber(random, n);
}

// A bidder whose auctions are scripted by deal number; every other deal is passed out. The
// dealer rotates with the deal number unless one is fixed.
class ScriptedBidder final : public OpeningBidder {
 public:
  // The counter behind bids is optional and belongs to the caller, so it must outlive the bidder.
  explicit ScriptedBidder(std::map<std::int32_t, std::vector<Call>> auctions,
                          Seat fixedDealer = kNoSeat, int* bids = nullptr)
      : auctions_(std::move(auctions)), fixedDealer_(fixedDealer), bids_(bids) {}
  Seat DealerOf(std::int32_t n) override {
    // Deal 1 is North's, deal 2 East's, and the turn comes round every four deals, so deal 6 is
    // East's again.
    return IsSeat(fixedDealer_) ? fixedDealer_ : static_cast<Seat>((n - 1) % 4);
  }
  std::vector<Call> FirstCalls(std::int32_t n, int limit) override {
    if (bids_) ++*bids_;
    const auto it = auctions_.find(n);
    // A deal without a script gets four default calls, which are passes.
    std::vector<Call> calls = it != auctions_.end() ? it->second : std::vector<Call>(4);
    // The caller never gets more calls than it asked for, but may get fewer when the auction ends
    // early.
    if (static_cast<int>(calls.size()) > limit) calls.resize(static_cast<std::size_t>(limit));
    return calls;
  }

 private:
  std::map<std::int32_t, std::vector<Call>> auctions_;
  Seat fixedDealer_;
  int* bids_;
};

constexpr Call k1N = Call::Bid(1, kNotrump);
constexpr Call k2C = Call::Bid(2, kClubs);
constexpr Call kP = Call::Pass();

// The bounds stay text, as typed in the dialog, so tests using this go through the field readers
// too.
DealSpecFields SouthHighCards(const std::string& min, const std::string& max) {
  DealSpecFields fields;
  fields.bounds[kSouth][kRangeHighCardPoints] = {min, max};
  return fields;
}

TEST(DealGeneratorFields, BoundsCallsAndDealerReadAsTheDialogTypesThem) {
  // A bound is one or two digits with a value from 0 to 40. Everything else, a leading blank
  // included, reads as -1, meaning no bound.
  const std::vector<std::pair<std::string, int>> bounds = {
      {"", -1},  {"0", 0},   {"7", 7},   {"40", 40},  {"41", -1}, {"99", -1},
      {"x", -1}, {"1x", -1}, {"-1", -1}, {"123", -1}, {" 5", -1}};
  for (const auto& [text, value] : bounds) EXPECT_EQ(ReadBoundField(text), value) << text;

  // P, D and R read as 0, 1 and 2, and a bid as 16 times its level plus its strain: "3h" is 48 + 2
  // = 50 and "7N" is 112 + 4 = 116. Text that is no call gives 255.
  const std::vector<std::pair<std::string, int>> calls = {
      {"", 255},   {"P", 0},    {"p", 0},    {"D", 1},    {"d", 1},     {"R", 2},
      {"r", 2},    {"X", 255},  {"1C", 16},  {"1n", 20},  {"7N", 116},  {"3h", 50},
      {"8C", 255}, {"0S", 255}, {"1Z", 255}, {"NT", 255}, {"1NT", 255}, {"PP", 255}};
  for (const auto& [text, value] : calls) EXPECT_EQ(ReadCallField(text), value) << text;

  // Text that is not exactly one seat letter falls back to North.
  const std::vector<std::pair<std::string, Seat>> dealers = {
      {"", kNorth}, {"N", kNorth}, {"e", kEast},  {"S", kSouth},
      {"w", kWest}, {"Q", kNorth}, {"EE", kNorth}};
  for (const auto& [text, seat] : dealers) EXPECT_EQ(ReadDealerField(text), seat) << text;
}

// The grid is indexed by round and then by player counted from the dealer, while the spec stores
// calls by seat. With East dealing, player 4 is three seats on, which is North.
TEST(DealGeneratorFields, TheGridRunsFromTheDealerAndFlagsFollowTheBounds) {
  DealSpecFields fields;
  fields.dealer = "e";
  fields.grid[0][0] = "1n";  // player 1 is the dealer, East
  fields.grid[1][3] = "P";   // player 4 is North
  fields.grid[2][1] = "xx";  // not a call: no constraint
  fields.bounds[kWest][kRangeSpades] = {"", "4"};
  const DealSpec conditions = BuildDealSpec(fields);
  EXPECT_EQ(conditions.dealer, kEast);
  EXPECT_EQ(conditions.seats[kEast].calls[0], k1N.value);
  EXPECT_EQ(conditions.seats[kEast].constrainedCalls, 1);
  EXPECT_EQ(conditions.seats[kNorth].calls[1], kP.value);
  EXPECT_EQ(conditions.seats[kNorth].constrainedCalls, 1);
  EXPECT_EQ(conditions.seats[kSouth].constrainedCalls, 0);
  EXPECT_TRUE(conditions.seats[kWest].handSpecified) << "one bound sets the flag";
  EXPECT_FALSE(conditions.seats[kSouth].handSpecified);
  // The pattern lists the calls in auction order, four to a round, so North's call in the second
  // round stands at 4 + 3 = 7. The other 14 of the 16 places carry no constraint.
  const auto pattern = PatternByPosition(conditions);
  EXPECT_EQ(pattern[0], k1N.value);
  EXPECT_EQ(pattern[7], kP.value);
  EXPECT_EQ(std::count(pattern.begin(), pattern.end(), kNoCallConstraint), 14);
}

TEST(DealGeneratorFields, AFreshSpecAndIgnoredBoundsAreEmpty) {
  const DealSpec fresh;
  EXPECT_EQ(fresh.dealer, kNoSeat);
  EXPECT_EQ(fresh.dealsToFind, 10);
  EXPECT_EQ(fresh.seed, 1);
  for (const SeatSpec& seat : fresh.seats)
    for (const Bounds& b : seat.ranges) EXPECT_EQ(b, (Bounds{-1, -1}));
  EXPECT_TRUE(IsDealSpecEmpty(fresh));
  // "41" is out of range and "x" is no number, so both bounds read as -1 and the spec counts as
  // empty.
  EXPECT_TRUE(IsDealSpecEmpty(BuildDealSpec(SouthHighCards("41", "x"))));
  // One bound alone makes the spec non-empty, even though the search does not filter on such a
  // range.
  EXPECT_FALSE(IsDealSpecEmpty(BuildDealSpec(SouthHighCards("20", ""))));
  DealSpecFields call;
  call.grid[3][3] = "7n";
  EXPECT_FALSE(IsDealSpecEmpty(BuildDealSpec(call)));
}

// The limit of 500 comes from DealsToSearchFor. GenerateDeals itself goes by dealsToFind and can
// return more.
TEST(DealGeneratorFields, TheWindowSearchesForAtMost500) {
  for (const auto& [asked, searched] :
       std::vector<std::pair<int, int>>{{600, 500}, {500, 500}, {10, 10}, {1, 1}}) {
    DealSpec conditions;
    conditions.dealsToFind = asked;
    EXPECT_EQ(DealsToSearchFor(conditions), searched) << asked;
  }
}

// No calls are constrained, so the search needs no bidder and passes nullptr. All four dealers
// must turn up, because a condition on South's hand says nothing about who deals.
TEST(DealGenerator, HighCardsForSouthOnlyLeaveTheDealerFree) {
  DealSpec conditions = BuildDealSpec(SouthHighCards("20", "22"));
  conditions.dealsToFind = 40;
  const GeneratorRun run = GenerateDeals(conditions, 4, nullptr);
  ASSERT_EQ(run.found.size(), 40u);
  std::set<int> dealers;
  std::int32_t previous = 0;
  for (const std::int32_t n : run.found) {
    const int points = HighCardPoints(DealOf(n)[kSouth]);
    EXPECT_GE(points, 20) << n;
    EXPECT_LE(points, 22) << n;
    EXPECT_GT(n, previous) << "in deal-number order";
    previous = n;
    dealers.insert((n - 1) % 4);
  }
  EXPECT_EQ(dealers.size(), 4u);
  EXPECT_EQ(run.tested, run.found.back()) << "the search ends at the last deal found";
  // Nothing in between was passed over.
  int between = 0;
  // Recounts every deal up to the last one found. The search started at deal 1, so exactly the 40
  // listed deals should fit.
  for (std::int32_t n = 1; n <= run.found.back(); ++n) {
    const int points = HighCardPoints(DealOf(n)[kSouth]);
    between += points >= 20 && points <= 22;
  }
  EXPECT_EQ(between, 40);
}

// Each kind of range is tried on West alone, and every deal up to the last one found is judged
// both ways: it must be listed if it fits and absent if it does not. A range compared with the
// wrong figure would show up as a mismatch.
TEST(DealGenerator, EveryRangeKindTestsItsOwnFigure) {
  struct Case {
    int range;
    int min, max;
  };
  for (const Case& c : std::vector<Case>{{kRangeClubs, 6, 8},
                                         {kRangeDiamonds, 0, 0},
                                         {kRangeHearts, 5, 13},
                                         {kRangeSpades, 2, 3},
                                         {kRangeHighCardPoints, 0, 5},
                                         {kRangeTotalPoints, 22, 40}}) {
    DealSpec conditions;
    conditions.seats[kWest].ranges[static_cast<std::size_t>(c.range)] = {c.min, c.max};
    // BuildDealSpec sets this flag from the fields; here the range is written straight into the
    // spec, so the flag has to be set by hand.
    conditions.seats[kWest].handSpecified = true;
    conditions.dealsToFind = 15;
    const GeneratorRun run = GenerateDeals(conditions, 2, nullptr);
    ASSERT_EQ(run.found.size(), 15u) << c.range;
    for (std::int32_t n = 1; n <= run.found.back(); ++n) {
      const CardSet west = DealOf(n)[kWest];
      // The figure is worked out afresh from West's cards. The suit lengths rely on the suit
      // ranges following kRangeClubs in suit order.
      const int value = c.range == kRangeTotalPoints ? EvaluateStandaloneHand(west).totalPoints
                        : c.range == kRangeHighCardPoints
                            ? HighCardPoints(west)
                            : west.count[static_cast<std::size_t>(c.range - kRangeClubs)];
      const bool meets = value >= c.min && value <= c.max;
      const bool found = std::find(run.found.begin(), run.found.end(), n) != run.found.end();
      EXPECT_EQ(found, meets) << "range " << c.range << " deal " << n;
    }
  }
}

// Hands of 30 points are very rare, so getting the first five deals in a row shows that the lone
// minimum was ignored.
TEST(DealGenerator, ARangeWithOneBoundDoesNotConstrain) {
  DealSpec conditions = BuildDealSpec(SouthHighCards("30", ""));
  conditions.dealsToFind = 5;
  const GeneratorRun run = GenerateDeals(conditions, 2, nullptr);
  EXPECT_EQ(run.found, (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(run.tested, 5);
}

// Deal numbers form a ring from 1 to kMaxDealNumber, with no zero. Three steps from one below the
// largest go through the largest and 1 to reach 2.
TEST(DealGenerator, DealNumbersStepPastTheLargestToOne) {
  EXPECT_EQ(DealNumberAfter(kMaxDealNumber, 0), kMaxDealNumber);
  EXPECT_EQ(DealNumberAfter(kMaxDealNumber, 1), 1);
  EXPECT_EQ(DealNumberAfter(kMaxDealNumber - 1, 3), 2);
  std::int32_t stepped = kMaxDealNumber - 5;
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(DealNumberAfter(kMaxDealNumber - 5, i), stepped);
    // Widening before the addition keeps the step past the largest number from overflowing 32
    // bits; NextDealNumber then brings it back into the ring.
    stepped = NextDealNumber(std::int64_t{stepped} + 1);
  }
  // A maximum without a minimum filters nothing, so every deal fits and the list shows the bare
  // order of the search.
  DealSpec conditions = BuildDealSpec(SouthHighCards("", "3"));
  conditions.seed = kMaxDealNumber - 2;
  conditions.dealsToFind = 5;
  // The list must follow search order, not numeric order, across the wrap, also when several
  // threads share the work.
  for (int threads : {1, 3}) {
    const GeneratorRun run = GenerateDeals(conditions, threads, nullptr);
    EXPECT_EQ(run.found, (std::vector<std::int32_t>{kMaxDealNumber - 2, kMaxDealNumber - 1,
                                                    kMaxDealNumber, 1, 2}));
  }
}

// Again only one bound is given, so each deal from 1 onwards fits and the 3000th found is deal
// 3000.
TEST(DealGenerator, TheFoundListHasNoSmallCapacity) {
  DealSpec conditions = BuildDealSpec(SouthHighCards("", "9"));
  conditions.dealsToFind = 3000;
  const GeneratorRun run = GenerateDeals(conditions, 3, nullptr);
  EXPECT_EQ(run.found.size(), 3000u);
  EXPECT_EQ(run.found.back(), 3000);
}

// The dealer is compared before the bidder is asked for calls, so a deal with the wrong dealer
// costs no bidding. After that each constrained position must hold its call; an auction of four
// calls cannot satisfy a fifth and fails.
TEST(DealGenerator, TheAuctionPatternNeedsItsDealerAndEveryConstrainedCall) {
  DealSpecFields fields;
  fields.dealer = "E";
  fields.grid[0][0] = "1N";
  fields.grid[1][0] = "2C";  // East's second call: the fifth of the auction
  const DealSpec conditions = BuildDealSpec(fields);
  struct Case {
    std::int32_t n;
    std::vector<Call> calls;
    bool meets;
    const char* why;
  };
  const std::vector<Case> cases = {
      {2, {k1N, kP, kP, kP, k2C}, true, "both calls made"},
      {6, {k1N, kP, k2C, kP, kP}, false, "the second call differs"},
      {10, {k1N, kP, kP, kP}, false, "the auction ended before the fifth call"},
      {14, {kP, kP, kP, kP}, false, "passed out"},
      {3, {k1N, kP, kP, kP, k2C}, false, "South deals deal 3"},
  };
  for (const Case& c : cases) {
    int bids = 0;
    ScriptedBidder bidder({{c.n, c.calls}}, kNoSeat, &bids);
    EXPECT_EQ(DealMeetsSpec(conditions, c.n, &bidder), c.meets) << c.why;
    // East deals the numbers that leave 2 when divided by 4, so of these cases only deal 3 goes
    // unbid.
    EXPECT_EQ(bids, c.n % 4 == 2 ? 1 : 0) << "only deals East deals are bid: " << c.why;
  }
}

// The same deal 1 fails with the rotating bidder, where North deals, and fits when the bidder has
// South deal. The search must therefore ask the bidder for the dealer and not work it out from the
// number.
TEST(DealGenerator, TheDealerIsTheOneTheBidderPlaysWith) {
  DealSpecFields fields;
  fields.dealer = "S";
  fields.grid[0][0] = "P";
  const DealSpec conditions = BuildDealSpec(fields);
  ScriptedBidder rotating({});
  ScriptedBidder southDeals({}, kSouth);
  EXPECT_FALSE(DealMeetsSpec(conditions, 1, &rotating));
  EXPECT_TRUE(DealMeetsSpec(conditions, 1, &southDeals));
  EXPECT_TRUE(DealMeetsSpec(conditions, 3, &rotating));
}

// The list a single caller gets testing one deal after another.
GeneratorRun OneByOne(const DealSpec& conditions, OpeningBidder* bidder) {
  GeneratorRun run;
  // The run carries the progress from one call to the next. Nothing else ends this loop, so the
  // conditions must be ones that enough deals can meet.
  while (static_cast<int>(run.found.size()) < conditions.dealsToFind)
    TestNextDeal(conditions, run, bidder);
  return run;
}

TEST(DealGenerator, TheSameListWhateverTheThreadCount) {
  std::map<std::int32_t, std::vector<Call>> auctions;
  // Steps of 12 from deal 2 stay on deals East deals, so each scripted notrump opening counts for
  // the pattern below; the 40th is deal 2 + 39 * 12 = 470.
  for (std::int32_t n = 2; n < 4000; n += 12) auctions[n] = {k1N, kP, kP, kP};
  // Each call of the factory makes a separate bidder with its own copy of the auctions, so threads
  // need not share one.
  const BidderFactory bidders = [auctions] { return std::make_unique<ScriptedBidder>(auctions); };
  DealSpecFields balanced;
  for (Suit s = kClubs; s <= kSpades; ++s) balanced.bounds[kSouth][SuitLengthRange(s)] = {"2", "5"};
  balanced.bounds[kSouth][kRangeHighCardPoints] = {"15", "17"};
  balanced.seed = 777;
  balanced.dealsToFind = 300;
  DealSpecFields opening;
  opening.dealer = "E";
  opening.grid[0][0] = "1N";
  opening.dealsToFind = 40;
  for (const DealSpecFields& fields : {balanced, opening}) {
    const DealSpec conditions = BuildDealSpec(fields);
    auto reference = bidders();
    const GeneratorRun expected = OneByOne(conditions, reference.get());
    ASSERT_EQ(expected.found.size(), static_cast<std::size_t>(fields.dealsToFind));
    // The tested count has to agree as well as the list, so deals a thread tried beyond the last
    // one needed must not be counted.
    for (int threads : {1, 2, 5, 16}) {
      const GeneratorRun run = GenerateDeals(conditions, threads, bidders);
      EXPECT_EQ(run.found, expected.found) << threads << " threads";
      EXPECT_EQ(run.tested, expected.tested) << threads << " threads";
    }
  }
}

// Thirteen cards hold at most 37 points, four aces, kings and queens with one jack, so only Stop
// can end this search early. Once Wait returns, Progress must report the search as finished with
// the same tested count as the run.
TEST(DealGenerator, StopEndsASearchThatFindsNothing) {
  DealSpec conditions = BuildDealSpec(SouthHighCards("40", "40"));  // no hand holds 40 points
  for (int threads : {1, 4}) {
    DealSearch search(conditions, threads, nullptr);
    search.Stop();
    const GeneratorRun run = search.Wait();
    EXPECT_TRUE(run.found.empty());
    const GeneratorProgress progress = search.Progress();
    EXPECT_TRUE(progress.finished);
    EXPECT_EQ(progress.tested, run.tested);
  }
  // Dropping a search mid-run stops and joins its workers.
  { DealSearch dropped(conditions, 2, nullptr); }
}

}  // namespace
}  // namespace vexor
