#include "cli/diagram.hpp"

#include <array>
#include <sstream>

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

}  // namespace vexor::cli
