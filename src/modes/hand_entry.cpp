/*
 * Holds a deal being entered as card codes in four rows of 13 slots, and answers every question by
 * scanning those rows, so there is no separate count or owner table to keep in step. Place accepts
 * only a card that no other seat holds, while Move first takes the card from its holder. DealRest
 * and ToHands convert between the slots and Hands.
 */
#include "modes/hand_entry.hpp"

#include <algorithm>

namespace vexor {

// The fill is needed because zero-initialised slots would count as occupied: only -1 marks an
// empty one.
HandEntry::Slots HandEntry::EmptySlots() {
  Slots slots{};
  for (auto& seat : slots) seat.fill(kNoSlotCard);
  return slots;
}

std::optional<Seat> HandEntry::Holder(Card card) const {
  const int code = CardToCode(card);
  for (Seat s = 0; s < 4; ++s) {
    if (std::find(slots_[s].begin(), slots_[s].end(), code) != slots_[s].end()) return s;
  }
  return std::nullopt;
}

int HandEntry::Count(Seat seat) const {
  if (!IsSeat(seat)) return 0;
  return static_cast<int>(std::count_if(slots_[seat].begin(), slots_[seat].end(),
                                        [](int code) { return code != kNoSlotCard; }));
}

bool HandEntry::IsComplete() const {
  return Count(kNorth) == 13 && Count(kEast) == 13 && Count(kSouth) == 13 && Count(kWest) == 13;
}

bool HandEntry::AddToSeat(Seat seat, Card card) {
  for (int& slot : slots_[seat]) {
    if (slot == kNoSlotCard) {
      slot = CardToCode(card);
      return true;
    }
  }
  return false;
}

HandEntry::Placing HandEntry::Place(Seat seat, Card card) {
  if (!IsSeat(seat) || !card.isValid()) return Placing::kHandFull;
  // The order of these checks matters. A card already in this hand counts as placed even when the
  // hand is full, and a full hand is reported before another holder, so the caller never offers a
  // move that Move would refuse.
  const auto holder = Holder(card);
  if (holder == seat) return Placing::kPlaced;
  if (Count(seat) >= 13) return Placing::kHandFull;
  if (holder) return Placing::kHeldElsewhere;
  AddToSeat(seat, card);
  return Placing::kPlaced;
}

bool HandEntry::Move(Seat seat, Card card) {
  // The full-hand test must come before Remove, or a refused move would leave the card in no hand.
  if (!IsSeat(seat) || !card.isValid() || Count(seat) >= 13) return false;
  Remove(card);
  return AddToSeat(seat, card);
}

void HandEntry::Remove(Card card) {
  const int code = CardToCode(card);
  // The other cards keep their positions, and AddToSeat later reuses the gap.
  for (auto& seat : slots_) std::replace(seat.begin(), seat.end(), code, kNoSlotCard);
}

void HandEntry::Clear() { slots_ = EmptySlots(); }

void HandEntry::DealRest(std::uint32_t seed) {
  const Hands before = ToHands();
  Hands after = before;
  RandomState r{};
  CompleteUserDeal(after, r, seed);
  // The cards already placed keep their slots; the new ones fill the empty slots in order.
  for (Seat s = 0; s < 4; ++s) {
    for (Suit suit = kClubs; suit <= kSpades; ++suit) {
      for (int rank = 12; rank >= 0; --rank) {
        const Card c = MakeCard(suit, rank);
        // Only the difference between the two deals is added, clubs first and each suit from rank
        // 12 down.
        if (after[s].holds(c) && !before[s].holds(c)) AddToSeat(s, c);
      }
    }
  }
}

Hands HandEntry::ToHands() const {
  Hands hands{};
  for (Seat s = 0; s < 4; ++s) {
    for (const int code : slots_[s]) {
      const Card c = CodeToCard(code);
      if (c.isValid()) hands[s].add(c);
    }
  }
  return hands;
}

}  // namespace vexor
