/*
 * Checks how deals are made: numbered deals with their dealer and vulnerability, the random
 * generator beneath them, filters by strength, exchanges of hands, deals completed from the user's
 * cards, and PBN text. A RandomState is passed from call to call, but DealFromNumber seeds it
 * afresh, so the hands depend on the number alone. Functions that weigh hands take the counting
 * function as an argument, which lets tests pass CountPoints or a constant to force ties.
 */
#include <gtest/gtest.h>

#include <set>

#include "model/deal.hpp"

namespace vexor {
namespace {

TEST(DealNumbers, DealerAndVulnerabilityFollowTheSixteenBoardCycle) {
  constexpr std::array<Vulnerability, 16> kVul = {
      kVulNone, kVulNS,   kVulEW,   kVulBoth, kVulNS,   kVulEW,   kVulBoth, kVulNone,
      kVulEW,   kVulBoth, kVulNone, kVulNS,   kVulBoth, kVulNone, kVulNS,   kVulEW};
  // Two rounds of the cycle, so board 17 must repeat board 1.
  for (int n = 1; n <= 32; ++n) {
    EXPECT_EQ(DealerForDealNumber(n, 0), (n - 1) % 4) << n;
    EXPECT_EQ(VulnerabilityForDealNumber(n), kVul[(n - 1) % 16]) << n;
  }
  EXPECT_EQ(DealerForDealNumber(16, 0), kWest);
  EXPECT_EQ(VulnerabilityForDealNumber(16), kVulEW);
  // With 0 the dealer follows the number; 3 makes South deal whatever the number is.
  for (int n : {1, 2, 7, 100}) EXPECT_EQ(DealerForDealNumber(n, 3), kSouth);
  EXPECT_EQ(VulnerabilityForDealNumber(kMaxDealNumber), VulnerabilityForDealNumber(15));
}

TEST(DealNumbers, NextDealNumberWrapsBothWays) {
  EXPECT_EQ(NextDealNumber(5), 5);
  EXPECT_EQ(NextDealNumber(0), kMaxDealNumber);
  EXPECT_EQ(NextDealNumber(-7), kMaxDealNumber);
  // The cast comes before the addition, so the sum is formed in 64 bits and cannot overflow the
  // 32-bit deal number.
  EXPECT_EQ(NextDealNumber(static_cast<std::int64_t>(kMaxDealNumber) + 1), 1);
  EXPECT_EQ(NextDealNumber(kMaxDealNumber), kMaxDealNumber);
}

TEST(Random, GeneratorArithmeticIsTheClassicLcg) {
  RandomState r;
  SeedRandom(r, 33);
  const std::uint32_t next = 33u * 214013u + 2531011u;
  // The result is bits 16 to 30 of the new state: 33 * 214013 + 2531011 = 9593440, which gives
  // 146. The whole 32-bit value stays as the state for the next draw.
  EXPECT_EQ(NextRandom(r), static_cast<int>((next >> 16) & 0x7FFF));
  EXPECT_EQ(r.state, next);
  // A limit of zero or less has no number below it to draw, and the answer is 0.
  EXPECT_EQ(RandomBelow(r, 0), 0);
  EXPECT_EQ(RandomBelow(r, -3), 0);
  for (int i = 0; i < 1000; ++i) {
    const int v = RandomBelow(r, 52);
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 52);
  }
}

TEST(Random, FirstDealNumberIsInRangeForExtremeSeeds) {
  for (std::uint32_t seed : {0u, 1u, 12345u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}) {
    RandomState r;
    const auto n = PickFirstDealNumber(r, seed);
    // Zero is allowed here although deals are numbered from 1; NextDealNumber turns it into
    // kMaxDealNumber.
    EXPECT_GE(n, 0);
    EXPECT_LT(n, kMaxDealNumber);
    // Reproducible from its seed alone.
    RandomState again;
    EXPECT_EQ(PickFirstDealNumber(again, seed), n);
  }
}

// Four hands of 13 make 52 cards, so 52 different codes prove that no card is dealt twice and none
// is missing. The stored counts must also agree with the masks.
bool IsCompleteDeal(const Hands& hands) {
  std::set<int> codes;
  for (const auto& h : hands) {
    if (h.length() != 13) return false;
    for (Suit s = 0; s < 4; ++s) {
      if (h.count[s] != CountHolding(h.mask[s])) return false;
      for (int r = 0; r < 13; ++r) {
        if (h.mask[s] & RankBit(r)) codes.insert(s * 13 + r);
      }
    }
  }
  return codes.size() == 52;
}

TEST(DealFromNumber, SameNumberSameHandsWhateverCameBefore) {
  RandomState r;
  const Hands first = DealFromNumber(r, 1);
  // Moves the generator on, so that the repeated deal 1 would differ if it depended on the state
  // left behind.
  for (int i = 0; i < 10; ++i) NextRandom(r);
  DealFromNumber(r, 99);
  EXPECT_EQ(DealFromNumber(r, 1), first);
  for (std::int32_t n : {1, 2, 16, 1000, 123456789, kMaxDealNumber}) {
    EXPECT_TRUE(IsCompleteDeal(DealFromNumber(r, n))) << n;
  }
  EXPECT_NE(DealFromNumber(r, 1), DealFromNumber(r, 2));
}

TEST(DealFromNumber, SeedsWithNumberPlus32) {
  // Deal 1 is the deal of seed 33: North's first card is the first draw below 52.
  RandomState r;
  const Hands deal = DealFromNumber(r, 1);
  // A second generator repeats the first draw, leaving the one used for the deal untouched.
  RandomState probe;
  SeedRandom(probe, 33);
  const int first = RandomBelow(probe, 52);
  const Card expected = CodeToCard(first);  // a full pack walked from clubs upwards
  EXPECT_TRUE(deal[kNorth].holds(expected));
}

int CountPoints(const CardSet& hand) {
  int points = 0;
  for (Suit s = 0; s < 4; ++s) {
    // Ranks 9 to 12 are jack to ace, so r - 8 gives the usual 1 to 4 points.
    for (int r = 9; r < 13; ++r) points += (hand.mask[s] & RankBit(r)) ? r - 8 : 0;
  }
  return points;
}

TEST(KindFilter, AcceptsOnlyDealsInRange) {
  EXPECT_TRUE(StrengthFitsKind(33, kDealSlam));
  EXPECT_FALSE(StrengthFitsKind(32, kDealSlam));
  EXPECT_TRUE(StrengthFitsKind(26, kDealGame));
  EXPECT_FALSE(StrengthFitsKind(26, kDealPartScore));
  EXPECT_TRUE(StrengthFitsKind(21, kDealPartScore));
  RandomState r;
  const FilteredDeal deal = DealWithKindFilter(r, 1, kDealSlam, &CountPoints);
  EXPECT_GE(CountPoints(deal.hands[kNorth]) + CountPoints(deal.hands[kSouth]), 33);
  // The number returned is that of the deal accepted, which may not be the 1 asked for; dealing it
  // again must give the same hands.
  EXPECT_EQ(DealFromNumber(r, deal.number), deal.hands);
  // The random kind accepts the first deal it tries, so the number stays 7.
  EXPECT_EQ(DealWithKindFilter(r, 7, kDealRandom, &CountPoints).number, 7);
}

TEST(BestHand, SeatOptionGivesTheStrongestHandFirstOnTies) {
  RandomState r;
  const Hands original = DealFromNumber(r, 42);
  Hands hands = original;
  ApplyBestHand(hands, 5, &CountPoints);  // South
  int best = 0;
  for (Seat s = 0; s < 4; ++s) best = std::max(best, CountPoints(original[s]));
  EXPECT_EQ(CountPoints(hands[kSouth]), best);
  Seat strongest = 0;
  for (Seat s = 0; s < 4; ++s) {
    // The strict comparison keeps the earliest seat on equal points, the same rule the function
    // follows.
    if (CountPoints(original[s]) > CountPoints(original[strongest])) strongest = s;
  }
  // It is an exchange, not a copy: the seat that gave up the best hand holds South's old one.
  EXPECT_EQ(hands[strongest], original[kSouth]);

  auto equal = [](const CardSet&) { return 10; };
  Hands tied = original;
  ApplyBestHand(tied, 5, equal);  // all equal: North's hand goes to South
  EXPECT_EQ(tied[kSouth], original[kNorth]);
}

// The constant makes both sides equal at 20. Option 1 still exchanges the sides on a tie, while
// option 2 leaves the deal as it was, so the two do not mirror each other.
TEST(BestHand, SideOptionExchangesOnEqualTotals) {
  RandomState r;
  const Hands original = DealFromNumber(r, 7);
  Hands hands = original;
  ApplyBestHand(hands, 1, [](const CardSet&) { return 10; });
  EXPECT_EQ(hands[kSouth], original[kEast]);
  EXPECT_EQ(hands[kNorth], original[kWest]);
  EXPECT_EQ(hands[kEast], original[kSouth]);
  Hands ew = original;
  ApplyBestHand(ew, 2, [](const CardSet&) { return 10; });
  EXPECT_EQ(ew, original);
}

TEST(UserDeal, OnlyNorthGivenFillsEastThenSouthThenWest) {
  RandomState r;
  Hands hands{};
  const Hands source = DealFromNumber(r, 5);
  hands[kNorth] = source[kNorth];
  CompleteUserDeal(hands, r, 1234);
  EXPECT_EQ(hands[kNorth], source[kNorth]);
  EXPECT_TRUE(IsCompleteDeal(hands));
  // A deal that is already complete must come through unchanged, whatever number is passed with
  // it.
  Hands full = hands;
  CompleteUserDeal(full, r, 99);
  EXPECT_EQ(full, hands);
}

TEST(UserDeal, PlacingRefusesDuplicatesAndFullHands) {
  Hands hands{};
  const Card ace = MakeCard(kSpades, 12);
  EXPECT_TRUE(CanPlaceCard(hands, kNorth, ace));
  hands[kNorth].add(ace);
  EXPECT_FALSE(CanPlaceCard(hands, kEast, ace));
  // Twelve hearts and the spade ace make 13, so North is full and even an unused card is refused.
  for (int r = 0; r < 12; ++r) hands[kNorth].add(MakeCard(kHearts, r));
  EXPECT_FALSE(CanPlaceCard(hands, kNorth, MakeCard(kClubs, 0)));
  // Seat 7 lies outside the four hands and must be refused too.
  EXPECT_FALSE(CanPlaceCard(hands, 7, MakeCard(kClubs, 0)));
}

TEST(PbnDeal, ParsesAndRejects) {
  // The letter before the colon names the seat of the first hand, the rest following clockwise.
  // Suits run from spades to clubs, and a dash stands for a hand not given, which stays empty.
  const auto ok = ParsePbnDeal("E:AKQJ.T98.765.432 - - -");
  ASSERT_TRUE(ok.ok()) << ok.error;
  EXPECT_EQ(ok.hands[kEast].count[kSpades], 4);
  EXPECT_EQ(ok.hands[kNorth].length(), 0);
  EXPECT_EQ(PbnHandText(ok.hands[kEast]), "AKQJ.T98.765.432");
  EXPECT_FALSE(ParsePbnDeal("N:AKQJ.T98.765 - - -").ok());
  EXPECT_FALSE(ParsePbnDeal("N:AA.... - - -").ok());
  // The spade ace is given to both North and East; each hand is well formed, but the deal is not.
  EXPECT_FALSE(ParsePbnDeal("N:A... A... - -").ok());
  EXPECT_FALSE(ParsePbnDeal("X:A... - - -").ok());
  EXPECT_FALSE(ParsePbnDeal("N:Z... - - -").ok());
}

}  // namespace
}  // namespace vexor

namespace vexor {
namespace {

TEST(DealFromNumber, FastPathEqualsTheLiteralSuitWalk) {
  // Each version has its own generator, so their final states can be compared as well as their
  // hands. Equal states mean that later draws do not depend on which version dealt.
  RandomState fast, literal;
  for (std::int32_t n :
       {1, 2, 3, 16, 17, 999, 65535, 1 << 24, kMaxDealNumber - 1, kMaxDealNumber}) {
    EXPECT_EQ(DealFromNumber(fast, n), DealFromNumberBySuitWalk(literal, n)) << n;
    EXPECT_EQ(fast.state, literal.state) << n;  // the generator ends in the same state
  }
  for (std::int32_t n = 1; n <= 2000; ++n) {
    // ASSERT ends the test at the first difference instead of reporting up to 2000 of them.
    ASSERT_EQ(DealFromNumber(fast, n), DealFromNumberBySuitWalk(literal, n)) << n;
  }
}

}  // namespace
}  // namespace vexor
