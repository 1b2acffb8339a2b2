/*
 * Builds a stored deal record by hand, turns it into a deal to review and checks both that
 * conversion and the review made from it. The conversion test damages a fresh copy of the record
 * in one way per case and checks how much survives: the whole deal, the hands without contract or
 * play, or nothing but an error text. The review test sends the undamaged record through the same
 * conversion, then compares the table, par and play results with one another and with direct
 * solver calls.
 */
#include "play/deal_review.hpp"

#include <gtest/gtest.h>

#include "model/deal.hpp"

namespace vexor {
namespace {

// Each hand holds A-K-Q-J of one suit and three small cards in each other suit, so tricks can be
// counted by hand.
const char* kDeal = "E:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765";

PplDeal RecordOf(const char* pbn) {
  PplDeal record;
  const Hands hands = ParsePbnDeal(pbn).hands;
  for (Seat s = kNorth; s <= kWest; ++s) {
    for (Suit suit = kClubs; suit <= kSpades; ++suit) {
      record.hands[s].mask[suit] = static_cast<std::uint16_t>(hands[s].mask[suit]);
      record.hands[s].count[suit] = static_cast<std::uint8_t>(hands[s].count[suit]);
    }
  }
  record.dealer = kSouth;
  record.level = 3;
  record.strain = kNotrump;
  record.declarer = kNorth;
  // East, on declarer's left, leads and South follows, so both cards must be in those hands of
  // kDeal.
  const Card lead[] = {*ParseCard("HT"), *ParseCard("H5")};
  for (int i = 0; i < 2; ++i) {
    record.play[0][i] = {static_cast<std::uint8_t>(lead[i].suit),
                         static_cast<std::uint16_t>(lead[i].bit)};
  }
  record.cardsPlayed = 2;
  return record;
}

TEST(DealReview, AStoredRecordBecomesTheDealToReview) {
  struct Case {
    const char* what;
    std::function<void(PplDeal&)> change;
    bool accepted;
    bool contract;
    std::size_t cards;
  };
  // Without a usable contract the stored cards are dropped too, hence 0 cards. Bit value 3 sets
  // two ranks at once, so the play stops after the first card. Bit 12 is the ace, which East
  // already holds in spades.
  const Case cases[] = {
      {"as stored", [](PplDeal&) {}, true, true, 2},
      {"no contract", [](PplDeal& r) { r.level = kPplNoContract; }, true, false, 0},
      {"a strain out of range", [](PplDeal& r) { r.strain = 9; }, true, false, 0},
      {"a damaged card ends the play", [](PplDeal& r) { r.play[0][1].bit = 3; }, true, true, 1},
      {"more cards counted than the record holds", [](PplDeal& r) { r.cardsPlayed = 200; }, true,
       true, 2},
      {"a card held twice", [](PplDeal& r) { r.hands[kNorth].mask[kSpades] |= 1u << 12; }, false,
       false, 0},
      {"no cards at all", [](PplDeal& r) { r.hands = {}; }, false, false, 0},
  };
  for (const Case& c : cases) {
    PplDeal record = RecordOf(kDeal);
    c.change(record);
    std::string error;
    const auto deal = DealToReviewFromRecord(record, error);
    EXPECT_EQ(deal.has_value(), c.accepted) << c.what;
    EXPECT_EQ(error.empty(), c.accepted) << c.what;
    if (!deal) continue;
    EXPECT_EQ(deal->contract.has_value(), c.contract) << c.what;
    EXPECT_EQ(deal->cards.size(), c.cards) << c.what;
    EXPECT_EQ(deal->dealer, kSouth) << c.what;
  }
}

TEST(DealReview, TheTableParAndPlayOfADeal) {
  std::string error;
  const auto deal = DealToReviewFromRecord(RecordOf(kDeal), error);
  ASSERT_TRUE(deal) << error;
  const DealReview review = ReviewDeal(*deal);
  EXPECT_EQ(review.error, "");
  EXPECT_EQ(review.table, SolveDealTable(deal->hands));
  EXPECT_EQ(review.par, CalcPar(review.table, kSouth, kVulNone));
  ASSERT_TRUE(review.play);
  ASSERT_TRUE(review.play->ok) << review.play->error;
  EXPECT_EQ(review.play->doubleDummyTricks, review.table.tricks[kNorth][kNotrump]);
  EXPECT_EQ(review.play->cards.size(), 2u);
  // East and West can cash four spades and four diamonds, leaving declarer 5 tricks. The heart
  // lead lets declarer take four hearts and four clubs first, 8 tricks, so it costs 8 - 5 = 3.
  EXPECT_EQ(review.play->cards[0].cost, 3);
  EXPECT_FALSE(review.play->cards[0].best.empty());  // best cards are asked for here
}

}  // namespace
}  // namespace vexor
