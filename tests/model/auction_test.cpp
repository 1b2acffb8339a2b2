/*
 * Checks which calls are legal, when an auction ends and what contract it leaves. Most tests build
 * an Auction through Bid, which plays a string of calls from a given dealer, and then read the
 * state kept for the next player, such as doubleLegal and the lowest bids. The contract is read
 * after finish(), which returns true for a passed-out auction and false when there is a contract.
 * The last tests cover call values and their text without an auction.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "model/auction.hpp"

namespace vexor {
namespace {

// Calls are split at white space and checked for legality just before they are appended, as
// legality depends on the calls so far. An empty string gives an auction with only its dealer set.
Auction Bid(Seat dealer, const std::string& calls) {
  Auction a;
  a.reset(dealer);
  std::istringstream in(calls);
  std::string word;
  while (in >> word) {
    const auto call = ParseCall(word);
    EXPECT_TRUE(call) << word;
    EXPECT_TRUE(a.isLegal(*call)) << word;
    a.append(*call);
  }
  return a;
}

TEST(Auction, PassedOut) {
  Auction a = Bid(kNorth, "P P P");
  // With no bid made, three passes are not the end: the dealer's partner's side still has a player
  // to call, so a fourth is needed.
  EXPECT_FALSE(a.isComplete());
  a.append(Call::Pass());
  EXPECT_TRUE(a.isComplete());
  EXPECT_TRUE(a.finish());
  EXPECT_EQ(a.contract.level, 0);
  EXPECT_FALSE(a.append(Call::Pass()));  // nothing follows a complete auction
}

struct ContractCase {
  Seat dealer;
  const char* calls;
  int level;
  Strain strain;
  int doubling;
  Seat declarer;
};

class ContractCases : public ::testing::TestWithParam<ContractCase> {};

// In "P 1S P 4S P P P" from North, East bids 1S and West 4S; the contract is West's bid, but East
// declares, having named spades first.
TEST_P(ContractCases, DeclarerIsFirstOfTheSideToNameTheStrain) {
  const ContractCase& c = GetParam();
  Auction a = Bid(c.dealer, c.calls);
  ASSERT_TRUE(a.isComplete());
  EXPECT_FALSE(a.finish());
  EXPECT_EQ(a.contract.level, c.level);
  EXPECT_EQ(a.contract.strain, c.strain);
  EXPECT_EQ(a.contract.doubling(), c.doubling);
  EXPECT_EQ(a.contract.declarer, c.declarer);
}

// doubling counts 0, 1 or 2 and belongs to the last bid: in "1S X 2S" the new bid removes the
// double.
INSTANTIATE_TEST_SUITE_P(
    Auctions, ContractCases,
    ::testing::Values(ContractCase{kNorth, "1C P P P", 1, kClubs, 0, kNorth},
                      ContractCase{kNorth, "P 1S P 4S P P P", 4, kSpades, 0, kEast},
                      ContractCase{kNorth, "1H X XX P P P", 1, kHearts, 2, kNorth},
                      ContractCase{kEast, "1H P 2C P 2H X P P P", 2, kHearts, 1, kEast},
                      // A double is never taken for a bid of the strain.
                      ContractCase{kNorth, "1S X 2S P P P", 2, kSpades, 0, kNorth},
                      ContractCase{kWest, "1N P 3N P P P", 3, kNotrump, 0, kWest}));

// The flags describe the player about to call: East may double 1N, South may redouble, and after
// South's pass West may do neither to a partner's double.
TEST(Auction, DoubleAndRedoubleLegality) {
  Auction a = Bid(kNorth, "1N");
  EXPECT_TRUE(a.doubleLegal);
  EXPECT_FALSE(a.redoubleLegal);
  a.append(Call::Double());
  EXPECT_FALSE(a.doubleLegal);
  EXPECT_TRUE(a.redoubleLegal);
  a.append(Call::Pass());  // West, same side as the doubler
  EXPECT_FALSE(a.redoubleLegal);
  EXPECT_FALSE(a.doubleLegal);
  EXPECT_FALSE(Bid(kNorth, "").doubleLegal);
  EXPECT_FALSE(Bid(kNorth, "1H P").doubleLegal);  // partner's bid
}

TEST(Auction, LowestLegalBids) {
  Auction none = Bid(kNorth, "");
  EXPECT_EQ(none.lowestLegalBid, 16);
  // A bid's value is 16 times the level plus the strain, clubs 0 to notrump 4. After 2H (34)
  // spades and notrump stay at the two level, 35 and 36, while the others need level three, 48 to
  // 50.
  EXPECT_EQ(none.lowestLegalPerStrain, (std::array<int, 5>{16, 17, 18, 19, 20}));
  Auction twoHearts = Bid(kNorth, "2H");
  EXPECT_EQ(twoHearts.lowestLegalBid, 35);
  EXPECT_EQ(twoHearts.lowestLegalPerStrain, (std::array<int, 5>{48, 49, 50, 35, 36}));
  Auction sevenNt = Bid(kNorth, "7N");
  EXPECT_EQ(sevenNt.lowestLegalBid, kNoBidPossible);
  EXPECT_EQ(sevenNt.lowestLegalPerStrain, (std::array<int, 5>{0, 0, 0, 0, 0}));
  EXPECT_FALSE(sevenNt.isLegal(Call{116}));
  // The values 21 to 31 are no bids, so the step from 1N (20) goes to 2C (32).
  EXPECT_EQ(Bid(kNorth, "1N").lowestLegalBid, 32);
}

// Counts back from the latest call, which is 0; with two calls made, index 2 and negative ones
// give nothing.
TEST(Auction, CallBackNeverReadsBeforeTheFirstCall) {
  Auction a = Bid(kNorth, "1H P");
  EXPECT_EQ(a.callBack(0), Call::Pass());
  EXPECT_EQ(a.callBack(1), Call::Bid(1, kHearts));
  EXPECT_FALSE(a.callBack(2));
  EXPECT_FALSE(a.callBack(-1));
}

TEST(Call, BidOutOfRangeIsPassNeverADouble) {
  // Unchecked, the formula would give 16 * 0 + 3 = 3 here, which is no valid call.
  EXPECT_EQ(Call::Bid(0, kSpades), Call::Pass());
  EXPECT_EQ(Call::Bid(8, kClubs), Call::Pass());
  EXPECT_EQ(Call::Bid(7, kNotrump).value, 116);
  EXPECT_FALSE(IsValidCallValue(3));
  EXPECT_FALSE(IsValidCallValue(21));
  EXPECT_FALSE(IsValidCallValue(117));
}

TEST(CallText, RoundTrips) {
  for (int v = 0; v <= 116; ++v) {
    if (!IsValidCallValue(v)) continue;
    EXPECT_EQ(ParseCall(CallText(Call{v})), Call{v});
  }
  EXPECT_EQ(ParseCall("3NT"), Call::Bid(3, kNotrump));
  EXPECT_EQ(ParseCall("pass"), Call::Pass());
  EXPECT_FALSE(ParseCall("8C"));
  EXPECT_FALSE(ParseCall("1Z"));
  EXPECT_EQ(ContractText(Contract{4, kHearts, true, true, kNorth}), "4HXX");
  // A redoubled mark alone is still redoubled.
  EXPECT_EQ((Contract{4, kHearts, false, true, kNorth}).doubling(), 2);
}

}  // namespace
}  // namespace vexor
