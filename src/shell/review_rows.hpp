#pragma once
// The review tables of a stored record (a library deal, a match board), laid out as the table's
// own reviews: the auction in columns West, North, East, South; the play a row a trick, its
// number first.

#include <string>
#include <vector>

#include "model/ppl_deal.hpp"

namespace vexor::shell {

std::vector<std::vector<std::string>> StoredAuctionRows(const PplDeal& d);
// Only for a checked record: the seats come from replaying its cards.
std::vector<std::vector<std::string>> StoredPlayRows(const PplDeal& d);

}  // namespace vexor::shell
