#pragma once
// The cards of a deal entered by the user, card by card: 13 slots a seat, each a card code or
// -1 for empty. The "Enter Hand" dialog is a view over this; the rules (13 cards a hand, a card
// in one hand only, dealing the rest at random) live here.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/deal.hpp"

namespace vexor {

inline constexpr std::string_view kEnterHandTitle = "Enter Hand";
inline constexpr std::string_view kHandFullText = "Each hand can only have 13 cards.";
inline constexpr std::string_view kMoveCardText =
    "This card is already in another hand. Do you want to move it to this hand?";
inline constexpr std::string_view kIncompleteHandsText =
    "Each hand must have 13 cards. Do you want to randomly deal the remaining cards?";

inline constexpr int kNoSlotCard = -1;

class HandEntry {
 public:
  using Slots = std::array<std::array<int, 13>, 4>;

  enum class Placing { kPlaced, kHandFull, kHeldElsewhere };
  // Checking a card's box for `seat`: placed in the seat's first empty slot, or refused because
  // the hand is full or another seat holds the card (the caller may then Move it).
  Placing Place(Seat seat, Card card);
  // Moves a card another seat holds to `seat` (a full hand refuses it).
  bool Move(Seat seat, Card card);
  void Remove(Card card);
  void Clear();
  // Deals the cards not placed yet at random to the hands that lack cards.
  void DealRest(std::uint32_t seed);

  std::optional<Seat> Holder(Card card) const;
  int Count(Seat seat) const;
  bool IsComplete() const;
  // The hands seat by seat in slot order, the missing cards left out.
  Hands ToHands() const;
  const Slots& cardSlots() const { return slots_; }

 private:
  bool AddToSeat(Seat seat, Card card);
  Slots slots_ = EmptySlots();
  static Slots EmptySlots();
};

}  // namespace vexor
