/*
 * A deal is turned into below-line and above-line entries and added to both sides' running totals.
 * Scoring first closes a sheet that already holds four deals, then counts the deal, works out its
 * bonuses, and only then changes the part scores. Vulnerability is read from the deal, not derived
 * from the sheet's position.
 */
#include "scoring/chicago.hpp"

#include <algorithm>

namespace vexor {

namespace {

constexpr int kGamePoints = 100;
constexpr int kPartScoreBonus = 100;

void AgeSheet(ChicagoSheet& sheet) {
  for (auto& side : sheet.sides) {
    AgeEntries(side.above);
    for (auto& game : side.games) AgeEntries(game);
  }
}

constexpr bool IsUnfinishedPartScore(int points) { return points > 0 && points < kGamePoints; }

struct ChicagoBonuses {
  int declarer = 0;  // game bonus, or the fourth deal's part-score bonus
  int defender = 0;  // the fourth deal's part-score bonus
};

ChicagoBonuses BonusesFor(const ChicagoSheet& sheet, const SheetDealScore& d, bool vulnerable) {
  ChicagoBonuses b;
  // The stored part score must not yet include this deal, while dealsScored must already count it.
  // With 60 standing, a trick score of 40 reaches 100 and earns the game bonus.
  const int ours = sheet.sides[d.side].partScore + d.score.trickScore;
  if (d.score.trickScore > 0 && ours >= kGamePoints) b.declarer = vulnerable ? 500 : 300;
  if (sheet.dealsScored == kChicagoDeals) {
    // A game cannot be overwritten here, since it needs 100 or more. A part score from earlier
    // deals counts even if this deal adds nothing.
    if (IsUnfinishedPartScore(ours)) b.declarer = kPartScoreBonus;
    if (IsUnfinishedPartScore(sheet.sides[d.side ^ 1].partScore)) b.defender = kPartScoreBonus;
  }
  return b;
}

}  // namespace

void ScoreChicagoDeal(ChicagoSheet& sheet, const DealResult& deal) {
  const Contract& c = deal.contract;
  if (!IsPlayedContract(c)) return;
  FinishChicagoIfComplete(sheet);
  sheet.gameIndex = std::clamp(sheet.gameIndex, 0, kChicagoGames - 1);
  sheet.dealsScored = std::max(sheet.dealsScored, 0) + 1;

  const int side = SideOf(c.declarer);
  ChicagoSide& us = sheet.sides[side];
  ChicagoSide& them = sheet.sides[side ^ 1];
  const bool vulnerable = IsSideVulnerable(deal.vulnerability, side);
  const SheetDealScore d = ScoreForSheet(deal, vulnerable);
  const ContractScore& s = d.score;
  const ChicagoBonuses bonus = BonusesFor(sheet, d, vulnerable);

  // Older entries are aged before this deal's are added, so the new ones are not aged with them.
  AgeSheet(sheet);
  if (s.trickScore != 0) {
    us.partScore += s.trickScore;
    // The entry goes in before the index moves, so the contract that completes a game stays in
    // that game's section.
    AddBelowLine(us.games[sheet.gameIndex], s.trickScore, c);
    if (us.partScore >= kGamePoints) {
      for (auto& each : sheet.sides) each.partScore = 0;
      // Four deals make at most four games: the index stays on the last section.
      sheet.gameIndex = std::min(sheet.gameIndex + 1, kChicagoGames - 1);
    }
  }
  EnterAboveLine(us, them, d, bonus.declarer, bonus.defender);

  const DealTotals totals = TotalsOfDeal(d, bonus.declarer, bonus.defender);
  us.chicagoTotal += totals.declaring;
  them.chicagoTotal += totals.defending;
}

bool IsChicagoComplete(const ChicagoSheet& sheet) { return sheet.dealsScored >= kChicagoDeals; }

void FinishChicagoIfComplete(ChicagoSheet& sheet) {
  if (!IsChicagoComplete(sheet)) return;
  // Starting from an empty sheet resets whatever CarryMarginOver does not fill in, including part
  // scores and entries.
  ChicagoSheet next;
  CarryMarginOver(sheet.sides, &ChicagoSide::chicagoTotal, next.sides);
  sheet = next;
}

void ClearChicagoSheet(ChicagoSheet& sheet) { sheet = ChicagoSheet{}; }

int ChicagoPosition(const ChicagoSheet& sheet) {
  // A complete sheet gives 1 because the next deal will open a new game; three deals scored give
  // 4.
  if (IsChicagoComplete(sheet) || sheet.dealsScored < 0) return 1;
  return sheet.dealsScored + 1;
}

bool IsValidChicagoSheet(const ChicagoSheet& sheet) {
  if (sheet.gameIndex < 0 || sheet.gameIndex >= kChicagoGames) return false;
  // Four is allowed: a finished sheet stays as it is until it is closed or another deal arrives.
  if (sheet.dealsScored < 0 || sheet.dealsScored > kChicagoDeals) return false;
  return std::all_of(sheet.sides.begin(), sheet.sides.end(), [](const ChicagoSide& side) {
    return side.partScore >= 0 && HasKnownKinds(side.above);
  });
}

}  // namespace vexor
