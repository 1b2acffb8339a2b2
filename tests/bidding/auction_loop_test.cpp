/*
 * Checks that the computer's bidding stays legal and comes to an end: over a run of numbered deals
 * with four computer seats, from an auction already begun, and after random legal calls that the
 * computer might never make itself. Legality is judged by the Auction class, and failures in the
 * long runs name the deal number.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "bidding/driver.hpp"
#include "model/deal.hpp"

namespace vexor {
namespace {

// Consecutive deals bid by the computer in all four seats. A short run by default; set
// VEXOR_BID_DEALS (for example to 100000) for the long one.
std::int32_t DealsToBid() {
  if (const char* text = std::getenv("VEXOR_BID_DEALS")) {
    const long n = std::strtol(text, nullptr, 10);
    // Text that does not start with a number reads as 0, so it falls back to the default just as a
    // negative value does.
    if (n > 0) return static_cast<std::int32_t>(n);
  }
  return 2000;
}

// Replays `auction` call by call: every call must be legal where it was made.
std::string FirstIllegalCall(const Auction& auction) {
  Auction replay;
  replay.reset(auction.dealer);
  for (int i = 0; i < auction.count; ++i) {
    const Call call = auction.calls[static_cast<std::size_t>(i)];
    // Tested before the call is appended, because legality depends on the calls so far. The
    // position counts from 1, and an empty result means that no call was illegal.
    if (!replay.isLegal(call)) return "call " + std::to_string(i + 1) + " " + CallText(call);
    replay.append(call);
  }
  return {};
}

TEST(BidAllSeats, ConsecutiveDealsGiveLegalCompleteAuctions) {
  const std::int32_t deals = DealsToBid();
  RandomState random;
  for (std::int32_t n = 1; n <= deals; ++n) {
    BiddingInput table;
    table.vulnerability = VulnerabilityForDealNumber(n);
    table.auction.reset(DealerForDealNumber(n, 0));
    const Hands hands = DealFromNumber(random, n);
    const Auction auction = BidAllSeats(hands, table);
    ASSERT_TRUE(auction.isComplete()) << "deal " << n;
    ASSERT_LE(auction.count, kMaxCalls) << "deal " << n;
    ASSERT_EQ(FirstIllegalCall(auction), "") << "deal " << n;
  }
}

TEST(BidAllSeats, ContinuesAGivenAuction) {
  RandomState random;
  const Hands hands = DealFromNumber(random, 7);
  BiddingInput table;
  table.auction.reset(kEast);
  table.auction.append(Call::Bid(1, kSpades));
  const Auction auction = BidAllSeats(hands, table);
  ASSERT_TRUE(auction.isComplete());
  EXPECT_EQ(auction.calls[0], Call::Bid(1, kSpades));
  EXPECT_EQ(FirstIllegalCall(auction), "");
}

// A random legal call, mostly passes so that auctions run long, with doubles and redoubles
// whenever they are allowed.
Call RandomLegalCall(RandomState& random, const Auction& auction) {
  // Rolls 7 to 9 try a bid, 0 and 1 a double or redouble if allowed; everything else passes.
  const int roll = RandomBelow(random, 10);
  if (roll == 0 && auction.doubleLegal) return Call::Double();
  if (roll == 1 && auction.redoubleLegal) return Call::Redouble();
  if (roll >= 7 && auction.lowestLegalBid <= 116) {
    // The bid may be up to five steps above the lowest legal one; if that runs past the last valid
    // call, the result is a pass.
    const int bid = auction.lowestLegalBid + RandomBelow(random, 6);
    if (IsValidCallValue(bid)) return Call{bid};
  }
  return Call::Pass();
}

TEST(ChooseCall, AnyLegalAuctionGetsALegalCall) {
  RandomState random;
  SeedRandom(random, 12345);
  // Dealing has its own generator, so it does not disturb the sequence the random calls come from.
  RandomState dealing;
  for (std::int32_t n = 1; n <= 2000; ++n) {
    const Hands hands = DealFromNumber(dealing, n);
    BiddingInput input;
    input.vulnerability = VulnerabilityForDealNumber(n);
    input.gameType = n % 4;
    input.partScore = {RandomBelow(random, 120), RandomBelow(random, 120)};
    input.auction.reset(DealerForDealNumber(n, 0));
    const int length = RandomBelow(random, 14);
    for (int i = 0; i < length && !input.auction.isComplete(); ++i)
      input.auction.append(RandomLegalCall(random, input.auction));
    // The random calls may have ended the auction, which leaves no seat to choose for.
    if (input.auction.isComplete()) continue;
    input.hand = hands[input.auction.seatToAct];
    const Call call = ChooseCall(input);
    EXPECT_TRUE(input.auction.isLegal(call)) << "deal " << n << ": " << CallText(call);
  }
}

}  // namespace
}  // namespace vexor
