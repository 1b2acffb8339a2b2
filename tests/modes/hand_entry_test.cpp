// Entering a deal card by card: 13 cards a hand, a card in one hand only, moving a card between
// hands, and dealing the rest at random around the cards given.

#include "modes/hand_entry.hpp"

#include <gtest/gtest.h>

namespace vexor {
namespace {

Card Spade(int rank) { return MakeCard(kSpades, rank); }

// ASSERT_EQ needs a function returning void, and a failure leaves only this helper, not the test
// that called it.
void GiveNorthAllSpades(HandEntry& entry) {
  for (int r = 0; r < 13; ++r)
    ASSERT_EQ(entry.Place(kNorth, Spade(r)), HandEntry::Placing::kPlaced);
}

TEST(HandEntry, OpensEmpty) {
  HandEntry entry;
  for (const auto& seat : entry.cardSlots())
    for (int code : seat) EXPECT_EQ(code, kNoSlotCard);
  EXPECT_FALSE(entry.IsComplete());
}

// The slots keep the order of entry and are not sorted. Removing a card leaves a gap where it was,
// the others stay put, and the next card placed fills that gap.
TEST(HandEntry, CardsGoIntoTheFirstEmptySlot) {
  HandEntry entry;
  entry.Place(kSouth, Spade(12));
  entry.Place(kSouth, Spade(0));
  EXPECT_EQ(entry.cardSlots()[kSouth][0], CardToCode(Spade(12)));
  EXPECT_EQ(entry.cardSlots()[kSouth][1], CardToCode(Spade(0)));
  entry.Remove(Spade(12));
  EXPECT_EQ(entry.cardSlots()[kSouth][0], kNoSlotCard);
  entry.Place(kSouth, Spade(5));
  EXPECT_EQ(entry.cardSlots()[kSouth][0], CardToCode(Spade(5)));
  EXPECT_EQ(entry.Count(kSouth), 2);
}

// The two of hearts is in no hand, so the refusal comes from the 13 cards North already has, and
// the hand stays as it was.
TEST(HandEntry, AFullHandTakesNoFourteenthCard) {
  HandEntry entry;
  GiveNorthAllSpades(entry);
  EXPECT_EQ(entry.Place(kNorth, MakeCard(kHearts, 0)), HandEntry::Placing::kHandFull);
  EXPECT_EQ(entry.Count(kNorth), 13);
}

// Place reports the conflict and leaves the card with West. Move takes it from there, so it is
// never in two hands.
TEST(HandEntry, ACardHeldElsewhereMovesOnlyWhenAsked) {
  HandEntry entry;
  entry.Place(kWest, Spade(3));
  EXPECT_EQ(entry.Place(kEast, Spade(3)), HandEntry::Placing::kHeldElsewhere);
  EXPECT_EQ(entry.Holder(Spade(3)), kWest);
  EXPECT_TRUE(entry.Move(kEast, Spade(3)));
  EXPECT_EQ(entry.Holder(Spade(3)), kEast);
  EXPECT_EQ(entry.Count(kWest), 0);
}

// Fourteen cards are placed by hand, so DealRest has 38 to deal. It must not disturb the slots
// already filled: East's ace of hearts stays in the first one.
TEST(HandEntry, DealRestCompletesOnlyTheMissingCards) {
  HandEntry entry;
  GiveNorthAllSpades(entry);
  entry.Place(kEast, MakeCard(kHearts, 12));
  entry.DealRest(4242);
  ASSERT_TRUE(entry.IsComplete());
  const Hands hands = entry.ToHands();
  EXPECT_EQ(hands[kNorth].count[kSpades], 13);
  EXPECT_TRUE(hands[kEast].holds(MakeCard(kHearts, 12)));
  EXPECT_EQ(entry.cardSlots()[kEast][0], CardToCode(MakeCard(kHearts, 12)));
  int total = 0;
  for (const auto& h : hands) total += h.length();
  EXPECT_EQ(total, 52);
}

// The slots are compared and not just the hands, so the order within each hand must repeat as
// well.
TEST(HandEntry, DealRestIsRepeatableForOneSeed) {
  HandEntry a;
  HandEntry b;
  a.DealRest(7);
  b.DealRest(7);
  EXPECT_EQ(a.cardSlots(), b.cardSlots());
}

TEST(HandEntry, ClearEmptiesEveryHand) {
  HandEntry entry;
  entry.DealRest(1);
  entry.Clear();
  for (Seat s = 0; s < 4; ++s) EXPECT_EQ(entry.Count(s), 0);
}

}  // namespace
}  // namespace vexor
