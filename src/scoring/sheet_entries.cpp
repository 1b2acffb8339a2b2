/*
 * Splits a finished deal into the parts a sheet enters, adds them up for each side, and maintains
 * the short list of above-the-line entries, in which zero points mark a free slot.
 */
#include "scoring/sheet_entries.hpp"

#include <algorithm>

namespace vexor {

void AddAboveLine(AboveLine& slots, std::int32_t& overflow, int points, int kind, int count) {
  if (points == 0) return;
  const AboveLineEntry entry{points, kind, 0, count};
  for (auto& slot : slots) {
    if (slot.points == 0) {
      slot = entry;
      return;
    }
  }
  // Slots fill from the front, so the front one is the oldest: 30, 50, 100, 500 and a new 150
  // become 50, 100, 500, 150, with 30 added to overflow.
  overflow += slots.front().points;
  std::shift_left(slots.begin(), slots.end(), 1);
  slots.back() = entry;
}

void AgeEntries(AboveLine& slots) {
  for (auto& slot : slots) {
    if (slot.points != 0) ++slot.age;
  }
}

SheetDealScore ScoreForSheet(const DealResult& deal, bool vulnerable) {
  const Contract& c = deal.contract;
  SheetDealScore d;
  d.side = SideOf(c.declarer);
  d.score = ScoreContract(c, deal.declarerTricks, vulnerable);
  // A level 4 contract needs ten tricks, so its result is held between -10 and 3.
  d.overUnder = std::clamp(OverUnder(c.level, deal.declarerTricks), -(c.level + 6), 7 - c.level);
  d.honours = HonoursBonus(deal.hands, c.strain, d.side);
  return d;
}

DealTotals TotalsOfDeal(const SheetDealScore& d, int declarerBonus, int defenderBonus) {
  const ContractScore& s = d.score;
  DealTotals totals;
  totals.declaring = s.trickScore + s.overtrickScore + s.slamBonus + s.doubledBonus +
                     s.redoubledBonus + declarerBonus + std::max(d.honours, 0);
  // Honours are signed: -100 gives the defenders 100 and the declaring side nothing.
  totals.defending = s.undertrickPenalty + defenderBonus + std::max(-d.honours, 0);
  return totals;
}

bool HasKnownKinds(const AboveLine& slots) {
  return std::all_of(slots.begin(), slots.end(), [](const AboveLineEntry& e) {
    return e.kind >= 0 && e.kind < kAboveLineKindCount;
  });
}

}  // namespace vexor
