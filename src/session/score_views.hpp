#pragma once
// What the score dialogs show, as text: the rubber and Chicago sheets above and below the line,
// the duplicate board of both tables with its comparison, and the IMP scale. No Qt, so the
// texts are tested without a window.

#include <array>
#include <string>
#include <vector>

#include "scoring/chicago.hpp"
#include "scoring/duplicate.hpp"
#include "scoring/rubber.hpp"

namespace vexor {

// One side's cell of a sheet row: the points and, for the deal just scored, what they are for.
struct SheetCell {
  std::string points;
  std::string label;
  friend bool operator==(const SheetCell&, const SheetCell&) = default;
};
using SheetRow = std::array<SheetCell, 2>;  // North-South, East-West

inline constexpr int kAboveLineRows = 5;

struct SheetView {
  std::string title;                         // "Rubber Score", "Chicago Rubber Score"
  std::vector<SheetRow> above;               // nearest the line first
  std::vector<std::vector<SheetRow>> games;  // each game's rows, in slot order
  std::string totalLabel;                    // "Rubber Score", "Chicago Rubber Score:"
  std::array<std::string, 2> totals;
  std::string cumulativeLabel;  // empty while no rubber has been completed
  std::array<std::string, 2> cumulative;
};

SheetView RubberSheetView(const RubberSheet& sheet);
SheetView ChicagoSheetView(const ChicagoSheet& sheet);

// "1 Overtrick", "Slam bonus", "Rubber bonus" (or "Game bonus" with `chicago`) ...
std::string AboveLineLabel(const AboveLineEntry& entry, bool chicago);
// "4 Spades* made": the level and strain name (singular at level 1), the doubling marks, and
// " made" for the contract just scored.
std::string BelowLineLabel(const BelowLineEntry& entry);

struct DuplicateTableView {
  std::string contract;  // "4S* by North"; empty while the table has not played
  std::string trickScore;
  std::string underOver;
  std::string bonus;
  std::string northSouthScore;
};

struct DuplicateView {
  std::string caption;                  // "Duplicate Score" or "Chicago Duplicate Scoring"
  std::array<std::string, 2> headings;  // "Your Score", "Vexor Score" or "NS Table 1", "NS Table 2"
  std::array<DuplicateTableView, 2> tables;
  std::array<std::string, 2> difference;  // in the column of the table that won the board
  std::array<std::string, 2> imps;
  std::string totalsLabel;  // "Totals", "1 Board Total", "%d Board Totals"
  std::array<std::string, 2> totals;
  bool clearEnabled = false;
  bool skipReplayEnabled = false;
};

// `table` is the table now playing (1 or 2); `userSitsNorthSouthAlone` when exactly one human
// plays and sits North or South.
DuplicateView MakeDuplicateView(const DuplicateBoard& board, int table, bool chicago,
                                bool userSitsNorthSouthAlone);

// "4S*", "3NT**": the duplicate contract text without the declarer.
std::string ShortContractText(int contractCode, bool doubled, bool redoubled);

// The "IMPs Table": one line per IMP value, "24               4000 +" last.
std::vector<std::string> ImpsTableLines();
// The heading above the lines' two columns.
std::string ImpsTableHeading();

}  // namespace vexor
