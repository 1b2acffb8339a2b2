/*
 * Writes calls, cards and contracts with suit symbols, and builds the auction and play tables of
 * the review from the engine's state. Both tables put a seat in its column by the same rule, and
 * their cells come from the same text functions as single calls and cards.
 */
#include "shell/suit_text.hpp"

#include <array>

namespace vexor::shell {

namespace {

// The review's columns run West, North, East, South.
constexpr std::size_t ColumnOf(Seat seat) { return static_cast<std::size_t>((seat + 1) & 3); }

}  // namespace

std::string StrainSymbol(Strain strain) {
  static const std::array<std::string, 5> kSymbols{"\u2663", "\u2666", "\u2665", "\u2660", "NT"};
  return kSymbols[static_cast<std::size_t>(strain) % kSymbols.size()];
}

std::string CallSymbolText(Call call) {
  // Pass, double and redouble are sorted out first, so level and strain are read only for a bid.
  if (call.isPass()) return "Pass";
  if (call.isDouble()) return "Dbl";
  if (call.isRedouble()) return "Rdbl";
  return std::to_string(call.level()) + StrainSymbol(call.strain());
}

std::string CardSymbolText(Card card) {
  return StrainSymbol(card.suit) + std::string(RankName(card.rankIndex()));
}

std::string ContractSymbolText(const Contract& contract) {
  if (contract.level == 0) return {};
  std::string text = std::to_string(contract.level) + StrainSymbol(contract.strain) + " by " +
                     std::string(SeatName(contract.declarer));
  // Redoubled is tested first, so a contract with both flags set reads "Redoubled" alone.
  if (contract.redoubled) {
    text += " Redoubled";
  } else if (contract.doubled) {
    text += " Doubled";
  }
  return text;
}

bool HasRedSuit(const std::string& text) {
  return text.find(StrainSymbol(kHearts)) != std::string::npos ||
         text.find(StrainSymbol(kDiamonds)) != std::string::npos;
}

ReviewTable AuctionReview(const EngineState& e, Seat dealerOnTable) {
  ReviewTable table;
  table.header = {"West", "North", "East", "South"};
  std::vector<std::string> row(4);
  // Seats before the dealer stay blank in the first row. With South as dealer the first call lands
  // in column 3 and closes that row at once.
  std::size_t column = ColumnOf(dealerOnTable);
  for (int i = 0; i < GetCallCount(e); ++i) {
    row[column] = CallSymbolText(GetCall(e, i));
    if (++column == 4) {
      table.rows.push_back(row);
      row.assign(4, "");
      column = 0;
    }
  }
  if (column != 0) table.rows.push_back(row);
  return table;
}

ReviewTable PlayReview(const EngineState& e) {
  ReviewTable table;
  table.header = {"Trick", "Led by", "West", "North", "East", "South", "Won by"};
  const int last = GetTrickNumber(e);
  for (int t = 0; t <= last; ++t) {
    // Tricks before the current one are complete; the current one may hold none to four cards, and
    // an empty one gets no row.
    const int cards = t < last ? 4 : GetCardsInTrick(e);
    if (cards == 0) continue;
    std::vector<std::string> row(7);
    const Seat leader = GetTrickLeader(e, t);
    row[0] = std::to_string(t + 1);
    row[1] = std::string(SeatName(leader));
    for (int p = 0; p < cards; ++p) {
      // Play goes round from the leader: seat 2 leading gives seats 2, 3, 0, 1.
      const Seat seat = (leader + p) & 3;
      row[ColumnOf(seat) + 2] = CardSymbolText(GetPlayedCard(e, t, p));
    }
    // A closed trick's winner leads the next; the trick on the table has its winner so far.
    if (t < last) {
      row[6] = std::string(SeatName(GetTrickLeader(e, t + 1)));
    } else if (cards == 4) {
      row[6] = std::string(SeatName(GetTrickWinner(e)));
    }
    table.rows.push_back(row);
  }
  return table;
}

}  // namespace vexor::shell
