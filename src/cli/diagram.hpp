#pragma once
// Plain-text renderings shared by the subcommands.

#include <string>

#include "model/auction.hpp"
#include "model/deal.hpp"

namespace vexor::cli {

// The usual four-hand diagram: North on top, West and East side by side, South below.
std::string HandDiagram(const Hands& hands);

// The three PBN tag lines of a deal: Deal (from North), Dealer, Vulnerable.
std::string PbnDealTags(const Hands& hands, Seat dealer, Vulnerability vulnerability);

// The auction in four columns from West, as bridge players read it, one row a round (rows
// carry no trailing blanks).
std::string AuctionTable(const Auction& auction);

}  // namespace vexor::cli
