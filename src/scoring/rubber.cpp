/*
 * Keeps a rubber sheet up to date deal by deal and books each rubber once it is decided.
 * ScoreRubberDeal first books a rubber that an earlier deal completed, then scores the new deal
 * against the sheet as it stands, and only then enters the points. A won rubber therefore stays on
 * the sheet, marked complete, until FinishRubberIfComplete runs.
 */
#include "scoring/rubber.hpp"

#include <algorithm>

namespace vexor {

namespace {

constexpr int kGamePoints = 100;

void AgeSheet(RubberSheet& sheet) {
  for (auto& side : sheet.sides) {
    AgeEntries(side.above);
    for (auto& game : side.games) AgeEntries(game);
  }
}

// Rubber bonus for the side that makes its second game: 700 two games to none, 500 two to one.
int RubberBonus(const RubberSheet& sheet, const SheetDealScore& d) {
  const RubberSide& us = sheet.sides[d.side];
  // This runs before the deal reaches belowLine, so the trick score is added here: 60 below the
  // line plus 90 makes 150, a game.
  if (!us.hasGame || us.belowLine + d.score.trickScore < kGamePoints) return 0;
  return sheet.sides[d.side ^ 1].hasGame ? 500 : 700;
}

void WinGame(RubberSheet& sheet, int side) {
  for (auto& s : sheet.sides) s.belowLine = 0;
  if (sheet.sides[side].hasGame) {
    sheet.rubberComplete = true;
  } else {
    sheet.sides[side].hasGame = true;
  }
  // The third game is the last a rubber can have: the index stays on it once the rubber ends.
  sheet.gameIndex = std::min(sheet.gameIndex + 1, kRubberGames - 1);
}

}  // namespace

void ScoreRubberDeal(RubberSheet& sheet, const DealResult& deal) {
  const Contract& c = deal.contract;
  if (!IsPlayedContract(c)) return;
  FinishRubberIfComplete(sheet);
  sheet.gameIndex = std::clamp(sheet.gameIndex, 0, kRubberGames - 1);

  const int side = SideOf(c.declarer);
  RubberSide& us = sheet.sides[side];
  RubberSide& them = sheet.sides[side ^ 1];
  const SheetDealScore d = ScoreForSheet(deal, us.hasGame);
  const ContractScore& s = d.score;
  const int rubberBonus = RubberBonus(sheet, d);

  // Older entries age before the deal's own go in, so the new ones start at age 0.
  AgeSheet(sheet);
  sheet.lastDeclarer = c.declarer;
  if (s.trickScore != 0) {
    us.belowLine += s.trickScore;
    // This must precede WinGame, which moves gameIndex on and would put the contract in the next
    // game.
    AddBelowLine(us.games[sheet.gameIndex], s.trickScore, c);
    if (us.belowLine >= kGamePoints) WinGame(sheet, side);
  }
  EnterAboveLine(us, them, d, rubberBonus, 0);

  const DealTotals totals = TotalsOfDeal(d, rubberBonus, 0);
  us.rubberTotal += totals.declaring;
  them.rubberTotal += totals.defending;
}

void FinishRubberIfComplete(RubberSheet& sheet) {
  if (!sheet.rubberComplete) return;
  RubberSheet next;
  next.rubbersCompleted = sheet.rubbersCompleted + 1;
  next.lastDeclarer = sheet.lastDeclarer;
  // Running totals of 900 and 200 add 700 to the first side's cumulative total; equal totals add
  // nothing.
  CarryMarginOver(sheet.sides, &RubberSide::rubberTotal, next.sides);
  sheet = next;
}

void ClearRubberSheet(RubberSheet& sheet) { sheet = RubberSheet{}; }

Vulnerability RubberVulnerability(const RubberSheet& sheet) {
  // The hasGame flags stay set until the rubber is booked, so they cannot be read here.
  if (sheet.rubberComplete) return kVulNone;
  return (sheet.sides[0].hasGame ? kVulNS : kVulNone) |
         (sheet.sides[1].hasGame ? kVulEW : kVulNone);
}

bool IsValidRubberSheet(const RubberSheet& sheet) {
  if (sheet.gameIndex < 0 || sheet.gameIndex >= kRubberGames) return false;
  if (sheet.rubbersCompleted < 0 || !IsSeat(sheet.lastDeclarer)) return false;
  return std::all_of(sheet.sides.begin(), sheet.sides.end(), [](const RubberSide& side) {
    return side.belowLine >= 0 && HasKnownKinds(side.above);
  });
}

}  // namespace vexor
