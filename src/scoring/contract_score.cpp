/*
 * Recorded contracts are checked for shape and declarer before the overload that takes their
 * separate values scores them; others give an empty score. Honours are found from the dealt hands
 * alone, whatever the play.
 */
#include "scoring/contract_score.hpp"

namespace vexor {

namespace {

constexpr int kTrumpHonours = 0x1F00;  // ace, king, queen, jack and ten

int ValueOfHonoursIn(const CardSet& hand, Strain strain) {
  if (strain == kNotrump) {
    for (Suit s = 0; s < 4; ++s) {
      if ((hand.mask[s] & kAceBit) == 0) return 0;
    }
    return 150;
  }
  switch (CountHolding(hand.mask[strain] & kTrumpHonours)) {
    case 5:
      return 150;
    case 4:
      return 100;
    default:
      return 0;
  }
}

}  // namespace

bool IsPlayedContract(const Contract& c) {
  return IsContractShape(c.level, c.strain) && IsSeat(c.declarer);
}

ContractScore ScoreContract(const Contract& c, int declarerTricks, bool vulnerable) {
  if (!IsPlayedContract(c)) return ContractScore{};
  return ScoreContract(c.level, c.strain, c.doubled, c.redoubled,
                       OverUnder(c.level, declarerTricks), vulnerable);
}

int HonoursBonus(const Hands& hands, Strain strain, int declaringSide) {
  if (strain < kClubs || strain > kNotrump) return 0;
  for (Seat seat = kNorth; seat <= kWest; ++seat) {
    const int value = ValueOfHonoursIn(hands[seat], strain);
    // The search can stop at the first hand with a value, because two hands cannot both hold four
    // aces or four of the five trump honours.
    if (value != 0) return SideOf(seat) == declaringSide ? value : -value;
  }
  return 0;
}

}  // namespace vexor
