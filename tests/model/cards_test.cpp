/*
 * Checks seats, card codes, hands and card text. A hand is held as one rank mask per suit beside a
 * stored count, so its tests compare the two after changes. Codes and text are converted to cards,
 * and input that names no card must come back as invalid or empty.
 */
#include <gtest/gtest.h>

#include "model/cards.hpp"

namespace vexor {
namespace {

TEST(Seats, PartnersSidesAndRotation) {
  EXPECT_EQ(PartnerOf(kWest), kEast);
  // Seats run clockwise from North, and the step after West wraps to the start.
  EXPECT_EQ(NextSeat(kWest), kNorth);
  EXPECT_EQ(PreviousSeat(kNorth), kWest);
  EXPECT_EQ(SideOf(kWest), 1);
  EXPECT_EQ(SideOf(kSouth), 0);
  EXPECT_TRUE(ArePartners(kNorth, kSouth));
  EXPECT_FALSE(ArePartners(kNorth, kEast));
}

TEST(CardCodes, RoundTripAndNoCard) {
  // A code is suit times 13 plus rank, from clubs 0 and the two as 0: the spade ace is 3 * 13 + 12
  // = 51.
  EXPECT_EQ(CardToCode(MakeCard(kSpades, 12)), 51);
  EXPECT_EQ(CardToCode(MakeCard(kClubs, 0)), 0);
  EXPECT_EQ(CodeToCard(13), MakeCard(kDiamonds, 0));
  for (int code = 0; code < 52; ++code) EXPECT_EQ(CardToCode(CodeToCard(code)), code);
  // 255, -1 and anything past 51 are "no card", never a suit index.
  for (int code : {255, -1, 52, 200, 1000}) {
    EXPECT_FALSE(CodeToCard(code).isValid()) << code;
    EXPECT_EQ(CardToCode(CodeToCard(code)), kNoCardCode);
  }
}

TEST(CardSet, AddRemoveKeepsCountsInStep) {
  CardSet hand;
  for (int r = 0; r < 13; ++r) AddCard(hand, MakeCard(kHearts, r));
  EXPECT_EQ(hand.mask[kHearts], kFullSuit);
  EXPECT_EQ(SuitLength(hand, kHearts), 13);
  EXPECT_EQ(hand.mask[kClubs] + hand.count[kClubs] + hand.count[kSpades], 0);
  EXPECT_EQ(CountCards(hand), 13);
  RemoveCard(hand, MakeCard(kHearts, 12));
  EXPECT_FALSE(HoldsCard(hand, MakeCard(kHearts, 12)));
  EXPECT_EQ(hand.count[kHearts], CountHolding(hand.mask[kHearts]));
}

TEST(CardSet, FromMasksDropsBitsAboveTheAce) {
  // 0xFFFF has 16 bits, of which the 13 ranks remain; 0x1001 is the ace and the two.
  const CardSet hand = CardSet::FromMasks({0xFFFF, 0, 0x1001, 0});
  EXPECT_EQ(hand.mask[kClubs], kFullSuit);
  EXPECT_EQ(hand.count[kClubs], 13);
  EXPECT_EQ(hand.count[kHearts], 2);
}

TEST(CardText, ParsesBothOrdersAndTheTen) {
  EXPECT_EQ(ParseCard("HA"), MakeCard(kHearts, 12));
  EXPECT_EQ(ParseCard("AH"), MakeCard(kHearts, 12));
  EXPECT_EQ(ParseCard("s10"), MakeCard(kSpades, 8));
  EXPECT_EQ(ParseCard("DT"), MakeCard(kDiamonds, 8));
  EXPECT_FALSE(ParseCard("X2"));
  EXPECT_FALSE(ParseCard("H"));
  EXPECT_FALSE(ParseCard("H1"));
  EXPECT_EQ(CardText(MakeCard(kClubs, 0)), "C2");
  // Bits 12, 11, 8 and 0 are ace, king, ten and two, written from the highest down.
  EXPECT_EQ(HoldingText(0x1000 | 0x800 | 0x100 | 0x1), "AKT2");
}

}  // namespace
}  // namespace vexor
