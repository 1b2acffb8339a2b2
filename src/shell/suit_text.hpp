#pragma once
// Calls, cards and tricks as a player reads them: suit symbols rather than letters ("1♠",
// "♥Q"), for the table's contract panel and the review of the bidding and the play.

#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace vexor::shell {

// "♣" "♦" "♥" "♠" for the suits, "NT" for notrump.
std::string StrainSymbol(Strain strain);
// "1♣", "3NT", "Pass", "Dbl", "Rdbl".
std::string CallSymbolText(Call call);
// "♠K", "♥10".
std::string CardSymbolText(Card card);
// "4♠ by South", with " Doubled" or " Redoubled"; empty without a contract.
std::string ContractSymbolText(const Contract& contract);
// Whether a text names a red suit: hearts or diamonds.
bool HasRedSuit(const std::string& text);

// The review of the auction: one row per round, in the columns West, North, East, South.
struct ReviewTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
};
ReviewTable AuctionReview(const EngineState& e, Seat dealerOnTable);
// The review of the play: the trick number, the leader, the four cards in seat columns and the
// winner of each complete trick.
ReviewTable PlayReview(const EngineState& e);

}  // namespace vexor::shell
