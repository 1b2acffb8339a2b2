/*
 * Turns scoring state into the strings the score dialogs show and leaves that state unchanged. The
 * rubber and Chicago sheets share the same row builders and differ in their sizes, their labels
 * and the total they read. The duplicate view formats each table first, then uses those texts to
 * tell a tie from a board still in progress. Contract codes are split the same way throughout, as
 * level times 16 plus strain: 67 is level 4, strain 3, so four spades.
 */
#include "session/score_views.hpp"

#include <cstdio>

namespace vexor {

namespace {

// The three strain tables are indexed by the low part of a contract code, 0 for clubs up to 4 for
// notrump, so their order must follow that code.
constexpr std::array<const char*, 5> kStrainSingular{"Club", "Diamond", "Heart", "Spade",
                                                     "Notrump"};
constexpr std::array<const char*, 5> kStrainPlural{"Clubs", "Diamonds", "Hearts", "Spades",
                                                   "Notrump"};
constexpr std::array<const char*, 5> kStrainShort{"C", "D", "H", "S", "NT"};

// Zero takes the plural, as in "0 Overtricks".
std::string Counted(int count, const char* one, const char* many) {
  return count == 1 ? std::string("1 ") + one : std::to_string(count) + " " + many;
}

SheetCell AboveCell(const AboveLineEntry& entry, bool chicago) {
  // Zero points mark an unused slot, which stays blank instead of showing "0".
  if (entry.points == 0) return {};
  // Age 0 is the deal just scored; older entries keep their points but lose the label.
  return {std::to_string(entry.points), entry.age == 0 ? AboveLineLabel(entry, chicago) : ""};
}

// Unlike the cells above the line, older entries keep their label here; age only decides the "
// made" ending.
SheetCell BelowCell(const BelowLineEntry& entry) {
  if (entry.points == 0) return {};
  return {std::to_string(entry.points), BelowLineLabel(entry)};
}

// Above the line: the four slots upward from the line, and the overflow in the top row.
template <typename Side>
std::vector<SheetRow> AboveRows(const std::array<Side, 2>& sides, bool chicago) {
  std::vector<SheetRow> rows(kAboveLineRows);
  for (int side = 0; side < 2; ++side) {
    for (int slot = 0; slot < kAboveLineSlots; ++slot)
      rows[slot][side] = AboveCell(sides[side].above[slot], chicago);
    // The last row is kept for the overflow. This holds while kAboveLineSlots is smaller than
    // kAboveLineRows; otherwise the overflow would replace a slot's cell.
    if (sides[side].overflow != 0)
      rows[kAboveLineRows - 1][side] = {std::to_string(sides[side].overflow), "Overflow"};
  }
  return rows;
}

// Callers must name Games and Entries, since only Side can be deduced from the argument. The
// result is indexed by game, then entry, then side.
template <std::size_t Games, std::size_t Entries, typename Side>
std::vector<std::vector<SheetRow>> GameRows(const std::array<Side, 2>& sides) {
  std::vector<std::vector<SheetRow>> games(Games, std::vector<SheetRow>(Entries));
  for (std::size_t g = 0; g < Games; ++g) {
    for (std::size_t i = 0; i < Entries; ++i) {
      for (int side = 0; side < 2; ++side) games[g][i][side] = BelowCell(sides[side].games[g][i]);
    }
  }
  return games;
}

DuplicateTableView TableView(const TableResult& r) {
  DuplicateTableView v;
  // An unplayed table keeps its texts empty, and MakeDuplicateView relies on that to recognise it.
  if (r.northSouthScore == kUnplayedScore) return v;
  // Code 0 has to be caught here: ShortContractText returns nothing for level 0, which would leave
  // a bare " by" and a seat.
  v.contract = r.contractCode == 0 ? std::string("Passed out")
                                   : ShortContractText(r.contractCode, r.doubled, r.redoubled) +
                                         " by " + std::string(SeatName(r.declarer));
  v.trickScore = std::to_string(r.score.trickScore);
  // One column serves both results: a penalty of 100 shows as "-100", and a contract made exactly
  // shows "0".
  v.underOver = std::to_string(r.score.overtrickScore != 0 ? r.score.overtrickScore
                                                           : -r.score.undertrickPenalty);
  v.bonus = std::to_string(r.score.bonuses());
  v.northSouthScore = std::to_string(r.northSouthScore);
  return v;
}

}  // namespace

std::string AboveLineLabel(const AboveLineEntry& entry, bool chicago) {
  switch (entry.kind) {
    case kAboveOvertricks:
      return Counted(entry.count, "Overtrick", "Overtricks");
    case kAboveSlamBonus:
      return "Slam bonus";
    case kAboveDoubledBonus:
      return "Doubled bonus";
    case kAboveHonours:
      return "Honors";
    case kAboveUndertricks:
      return Counted(entry.count, "Undertrick", "Undertricks");
    case kAboveGameBonus:
      // One entry kind carries both bonuses; only the wording depends on the form of scoring.
      return chicago ? "Game bonus" : "Rubber bonus";
    default:
      return {};
  }
}

std::string BelowLineLabel(const BelowLineEntry& entry) {
  const int level = entry.contractCode / 16;
  const int strain = entry.contractCode % 16;
  // This check also guards the table lookups below, which have five entries each.
  if (level < 1 || level > 7 || strain > 4) return {};
  // Code 19 gives "1 Spade" and code 67 gives "4 Spades".
  std::string text =
      std::to_string(level) + " " + (level == 1 ? kStrainSingular[strain] : kStrainPlural[strain]);
  if (entry.redoubled) {
    text += "**";
  } else if (entry.doubled) {
    text += "*";
  }
  if (entry.age == 0) text += " made";
  return text;
}

SheetView RubberSheetView(const RubberSheet& sheet) {
  SheetView v;
  v.title = "Rubber Score";
  v.above = AboveRows(sheet.sides, false);
  v.games = GameRows<kRubberGames, kRubberGameEntries>(sheet.sides);
  v.totalLabel = "Rubber Score";
  for (int side = 0; side < 2; ++side)
    v.totals[side] = std::to_string(sheet.sides[side].rubberTotal);
  // Before the first completed rubber the label and both cumulative totals stay empty.
  if (sheet.rubbersCompleted > 0) {
    v.cumulativeLabel = Counted(sheet.rubbersCompleted, "Rubber Total", "Rubber Totals");
    for (int side = 0; side < 2; ++side)
      v.cumulative[side] = std::to_string(sheet.sides[side].cumulativeTotal);
  }
  return v;
}

SheetView ChicagoSheetView(const ChicagoSheet& sheet) {
  SheetView v;
  v.title = "Chicago Rubber Score";
  v.above = AboveRows(sheet.sides, true);
  v.games = GameRows<kChicagoGames, kChicagoGameEntries>(sheet.sides);
  v.totalLabel = "Chicago Rubber Score:";
  for (int side = 0; side < 2; ++side)
    v.totals[side] = std::to_string(sheet.sides[side].chicagoTotal);
  return v;
}

std::string ShortContractText(int contractCode, bool doubled, bool redoubled) {
  const int level = contractCode / 16;
  const int strain = contractCode % 16;
  // Code 52 is level 3, strain 4, so redoubled it reads "3NT**"; a code that is no contract gives
  // an empty text.
  if (level < 1 || level > 7 || strain > 4) return {};
  std::string text = std::to_string(level) + kStrainShort[strain];
  if (redoubled) {
    text += "**";
  } else if (doubled) {
    text += "*";
  }
  return text;
}

DuplicateView MakeDuplicateView(const DuplicateBoard& board, int table, bool chicago,
                                bool userSitsNorthSouthAlone) {
  DuplicateView v;
  v.caption = chicago ? "Chicago Duplicate Scoring" : "Duplicate Score";
  v.headings = userSitsNorthSouthAlone ? std::array<std::string, 2>{"Your Score", "Vexor Score"}
                                       : std::array<std::string, 2>{"NS Table 1", "NS Table 2"};
  for (int t = 0; t < 2; ++t) {
    v.tables[t] = TableView(board.tables[t]);
    v.totals[t] = std::to_string(board.tables[t].impTotal);
  }
  // The winner is a table index, 0 or 1, and only that column is filled. Any other value means no
  // winner, which counts as a tie only once both tables have a score.
  if (board.winner == 0 || board.winner == 1) {
    v.difference[board.winner] = std::to_string(board.difference);
    v.imps[board.winner] = std::to_string(board.imps);
  } else if (!v.tables[0].northSouthScore.empty() && !v.tables[1].northSouthScore.empty()) {
    // A tie is a result too: nothing to either side, shown as such rather than left blank.
    v.difference = {"0", "0"};
    v.imps = {"0", "0"};
  }
  v.totalsLabel = board.boardsCompleted == 0
                      ? std::string("Totals")
                      : Counted(board.boardsCompleted, "Board Total", "Board Totals");
  // Here the table number counts from 1, unlike the index t above.
  const bool unplayed = IsTableUnplayed(board, table);
  v.clearEnabled = !chicago && !unplayed;
  v.skipReplayEnabled = !chicago && !unplayed && table == kTableOne;
  return v;
}

std::string ImpsTableHeading() { return "IMPs             Difference in points"; }

std::vector<std::string> ImpsTableLines() {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < kImpThresholds.size(); ++i) {
    char line[64];
    // A line ends 10 below the next threshold because duplicate scores are multiples of 10:
    // neighbours 20 and 50 give "20 - 40". The last threshold has no neighbour and stays
    // open-ended.
    if (i + 1 < kImpThresholds.size()) {
      std::snprintf(line, sizeof line, "%-17zu%d - %d", i, kImpThresholds[i],
                    kImpThresholds[i + 1] - 10);
    } else {
      std::snprintf(line, sizeof line, "%-17zu%d +", i, kImpThresholds[i]);
    }
    lines.emplace_back(line);
  }
  return lines;
}

}  // namespace vexor
