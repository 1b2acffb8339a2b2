/*
 * Lays out hands, deal tags and auctions as plain text and returns them as strings, keeping no
 * state between calls. Alignment comes from padding with spaces to fixed columns, so it holds only
 * in a fixed-width font.
 */
#include "cli/diagram.hpp"

#include <algorithm>
#include <array>
#include <sstream>
#include <vector>

namespace vexor::cli {

namespace {
std::array<std::string, 5> HandLines(const CardSet& hand, Seat seat) {
  std::array<std::string, 5> lines;
  lines[0] = std::string(SeatName(seat));
  for (Suit s = kSpades; s >= kClubs; --s) {
    const std::string holding = HoldingText(hand.mask[s]);
    lines[static_cast<std::size_t>(4 - s)] =
        std::string{SuitLetter(s), ' '} + (holding.empty() ? "-" : holding);
  }
  return lines;
}
}  // namespace

std::string HandDiagram(const Hands& hands) {
  constexpr std::size_t kColumn = 22;
  std::ostringstream out;
  const std::string indent(kColumn, ' ');
  for (const auto& line : HandLines(hands[kNorth], kNorth)) out << indent << line << "\n";
  const auto west = HandLines(hands[kWest], kWest);
  const auto east = HandLines(hands[kEast], kEast);
  for (std::size_t i = 0; i < 5; ++i) {
    std::string row = west[i];
    // Padding West's line to 44 characters starts East at twice the indent of North and South,
    // which centres those two between them.
    row.resize(2 * kColumn, ' ');
    out << row << east[i] << "\n";
  }
  for (const auto& line : HandLines(hands[kSouth], kSouth)) out << indent << line << "\n";
  return out.str();
}

std::string PbnDealTags(const Hands& hands, Seat dealer, Vulnerability vulnerability) {
  std::ostringstream out;
  out << "[Deal \"" << PbnDealText(hands, kNorth) << "\"]\n";
  out << "[Dealer \"" << SeatLetter(dealer) << "\"]\n";
  out << "[Vulnerable \"" << PbnVulnerabilityName(vulnerability) << "\"]\n";
  return out.str();
}

std::string AuctionTable(const Auction& auction) {
  constexpr std::size_t kColumnWidth = 7;
  constexpr std::array<Seat, 4> kColumns = {kWest, kNorth, kEast, kSouth};
  std::vector<std::string> cells;
  for (Seat s : kColumns) cells.emplace_back(SeatName(s));
  // Empty cells move the first call under the dealer: with East dealing, West and North stay
  // blank. The loop has no other end, so the dealer must be one of the four seats.
  for (std::size_t c = 0; kColumns[c] != auction.dealer; ++c) cells.emplace_back();
  for (int i = 0; i < auction.count; ++i) cells.push_back(CallText(auction.calls[i]));
  std::string table;
  // The headings are the first four cells, so one loop lays out headings and calls alike. The last
  // row may be short, hence the minimum below.
  for (std::size_t start = 0; start < cells.size(); start += 4) {
    std::string row;
    for (std::size_t i = start; i < std::min(start + 4, cells.size()); ++i) {
      // Pads up to the cell's column before adding it, so the third cell starts at 14 and no
      // padding follows the last.
      if (i > start) row.resize(kColumnWidth * (i - start), ' ');
      row += cells[i];
    }
    table += row + "\n";
  }
  return table;
}

}  // namespace vexor::cli
