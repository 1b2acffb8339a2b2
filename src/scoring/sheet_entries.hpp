#pragma once
// The entries the rubber and Chicago sheets share: points above the line with their kind, and
// the contracts scored below the line, game by game.

#include <array>
#include <cstdint>

#include "scoring/contract_score.hpp"

namespace vexor {

// What an above-the-line entry is for. The values are kept in score files.
enum AboveLineKind : int {
  kAboveEmpty = 0,
  kAboveOvertricks = 1,
  kAboveSlamBonus = 2,
  kAboveDoubledBonus = 3,  // 50 for a doubled, 100 for a redoubled contract made
  kAboveHonours = 4,
  kAboveUndertricks = 5,  // credited to the defenders
  kAboveGameBonus = 6,    // the rubber bonus on a rubber sheet; game or part-score bonus in Chicago
};
inline constexpr int kAboveLineKindCount = 7;

struct AboveLineEntry {
  int points = 0;  // 0: an empty slot
  int kind = kAboveEmpty;
  int age = 0;    // deals entered since this one; 0 for the deal just scored
  int count = 0;  // overtricks made or undertricks, else 0
  friend constexpr bool operator==(const AboveLineEntry&, const AboveLineEntry&) = default;
};

struct BelowLineEntry {
  int points = 0;  // 0: an empty slot
  int contractCode = 0;
  bool doubled = false;
  bool redoubled = false;
  int age = 0;
  friend constexpr bool operator==(const BelowLineEntry&, const BelowLineEntry&) = default;
};

inline constexpr int kAboveLineSlots = 4;
using AboveLine = std::array<AboveLineEntry, kAboveLineSlots>;

// Adds an entry (points 0 adds nothing) in the first empty slot. With every slot taken the
// oldest slot's points move into `overflow` and the others move up to make room at the end.
void AddAboveLine(AboveLine& slots, std::int32_t& overflow, int points, int kind, int count = 0);

// One more deal has been entered: every entry already on the sheet grows a deal older.
void AgeEntries(AboveLine& slots);
template <std::size_t N>
void AgeEntries(std::array<BelowLineEntry, N>& game) {
  for (auto& entry : game) {
    if (entry.points != 0) ++entry.age;
  }
}

// Puts a contract's trick score in the first empty slot of a game; a full game (which the
// trick values make impossible on a real sheet) keeps its entries.
template <std::size_t N>
void AddBelowLine(std::array<BelowLineEntry, N>& game, int points, const Contract& contract) {
  for (auto& entry : game) {
    if (entry.points != 0) continue;
    const int doubling = DoublingOf(contract.doubled, contract.redoubled);
    entry = BelowLineEntry{points, ContractCode(contract), doubling >= 1, doubling >= 2, 0};
    return;
  }
}

// The parts of one deal as the rubber-style sheets enter them, before the sheet's own bonuses.
struct SheetDealScore {
  int side = 0;  // the declaring side
  ContractScore score{};
  int overUnder = 0;
  int honours = 0;  // HonoursBonus: positive for the declaring side
};
SheetDealScore ScoreForSheet(const DealResult& deal, bool vulnerable);

// Above-the-line entries common to both sheets, in their order: the declaring side's
// overtricks, slam bonus, doubled bonus and honours; then `declarerBonus` (kind 6); then the
// defenders' undertricks and honours; then `defenderBonus` (kind 6).
template <typename Side>
void EnterAboveLine(Side& declaring, Side& defending, const SheetDealScore& d, int declarerBonus,
                    int defenderBonus) {
  const ContractScore& s = d.score;
  const int overtricks = d.overUnder > 0 ? d.overUnder : 0;
  AddAboveLine(declaring.above, declaring.overflow, s.overtrickScore, kAboveOvertricks, overtricks);
  AddAboveLine(declaring.above, declaring.overflow, s.slamBonus, kAboveSlamBonus);
  AddAboveLine(declaring.above, declaring.overflow, s.doubledBonus + s.redoubledBonus,
               kAboveDoubledBonus);
  if (d.honours > 0) AddAboveLine(declaring.above, declaring.overflow, d.honours, kAboveHonours);
  AddAboveLine(declaring.above, declaring.overflow, declarerBonus, kAboveGameBonus);
  const int undertricks = d.overUnder < 0 ? -d.overUnder : 0;
  AddAboveLine(defending.above, defending.overflow, s.undertrickPenalty, kAboveUndertricks,
               undertricks);
  if (d.honours < 0) AddAboveLine(defending.above, defending.overflow, -d.honours, kAboveHonours);
  AddAboveLine(defending.above, defending.overflow, defenderBonus, kAboveGameBonus);
}

// The points one deal adds to each side's running total of the rubber or the Chicago set: the
// declaring side's trick score, overtricks, bonuses and honours, the defenders' undertricks and
// honours, each side's sheet bonus added.
struct DealTotals {
  std::int32_t declaring = 0;
  std::int32_t defending = 0;
};
DealTotals TotalsOfDeal(const SheetDealScore& d, int declarerBonus, int defenderBonus);

// A finished rubber or Chicago set starts a fresh sheet: each side keeps its cumulative total
// and the winner's grows by its margin, the difference of the two running totals.
template <typename Side>
void CarryMarginOver(const std::array<Side, 2>& finished, std::int32_t Side::*runningTotal,
                     std::array<Side, 2>& fresh) {
  const std::int32_t margin = finished[0].*runningTotal - finished[1].*runningTotal;
  for (int side = 0; side < 2; ++side) fresh[side].cumulativeTotal = finished[side].cumulativeTotal;
  if (margin > 0) fresh[0].cumulativeTotal += margin;
  if (margin < 0) fresh[1].cumulativeTotal -= margin;
}

// Checks for a sheet read from outside: every kind is one the sheets know.
bool HasKnownKinds(const AboveLine& slots);

}  // namespace vexor
