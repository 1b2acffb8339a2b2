// The holdings defenders lead from and the card each leads. Card reading uses the table to
// judge a holding from the card led; the lead rules themselves do not read it.

#include <array>
#include <string_view>

#include "play/card_play.hpp"
#include "play/relative.hpp"

namespace vexor {

namespace {

struct LeadPattern {
  std::string_view pattern;
  int leadMask;  // bit i: the (i + 1)-th highest card is a right lead
};

constexpr std::array<LeadPattern, 16> kSuitLeads{{
    {"Hx", 1},
    {"Hxx", 4},
    {"Hxxx", 8},
    {"Hxxxx", 8},
    {"AKx", 2},
    {"KQx", 1},
    {"QJx", 1},
    {"JTx", 1},
    {"T9x", 1},
    {"KJTx", 2},
    {"KT9x", 8},
    {"QT9x", 8},
    {"xx", 1},
    {"xxx", 2},
    {"xxxx", 2},
    {"xxxxx", 8},
}};

constexpr std::array<LeadPattern, 32> kNotrumpLeads{{
    {"Hx", 1},   {"Hxx", 4},  {"Hxxx", 8}, {"Hxxxx", 8},  {"AKJx", 2},  {"AQJx", 2},  {"AJT9", 8},
    {"AT98", 8}, {"KQJx", 1}, {"KQT9", 1}, {"KJT9", 2},   {"KT98", 8},  {"QJTx", 1},  {"QT98", 8},
    {"JT9x", 1}, {"T98x", 1}, {"AKx", 2},  {"KQx", 1},    {"QJx", 1},   {"JTx", 1},   {"AKxx", 10},
    {"KQxx", 9}, {"QJxx", 9}, {"JTxx", 9}, {"AKxxx", 10}, {"KQxxx", 9}, {"QJxxx", 9}, {"JTxxx", 9},
    {"xx", 1},   {"xxx", 2},  {"xxxx", 2}, {"xxxxx", 8},
}};

constexpr int kHonours = 0x1E00;  // ace, king, queen, jack

int SymbolCard(char symbol) {
  switch (symbol) {
    case 'A':
      return 0x1000;
    case 'K':
      return 0x800;
    case 'Q':
      return 0x400;
    case 'J':
      return 0x200;
    case 'T':
      return 0x100;
    case '9':
      return 0x80;
    case '8':
      return 0x40;
    default:
      return 0;
  }
}

// The value of a pattern against a holding, or -1 when it does not match.
int MatchValue(std::string_view pattern, int holding) {
  int rest = holding;
  int value = 0;
  const int fromTen = holding & 0x1F00;
  int smallHonour = 0;
  if (fromTen == 0xA00 || fromTen == 0x1200) smallHonour = 0x200;
  if (fromTen == 0x1400) smallHonour = 0x400;
  for (char symbol : pattern) {
    if (symbol == 'H') {
      if (CountHolding(rest & kHonours) != 1) return -1;
      rest &= ~kHonours;
      value += 1;
    } else if (symbol == 'x') {
      if (smallHonour != 0 && (rest & smallHonour) != 0) {
        if (HighestBit(rest) != smallHonour) return -1;
        rest &= ~smallHonour;
      } else {
        if ((rest & kHonours) != 0 || rest == 0) return -1;
        rest &= ~LowestBit(rest);
      }
    } else {
      const int card = SymbolCard(symbol);
      if (card == 0 || HighestBit(rest) != card) return -1;
      rest &= ~card;
      value += 10;
    }
  }
  if ((rest & kHonours) != 0) return -1;
  return value - CountHolding(rest);
}

}  // namespace

int LeadConventionCheck(int holding, int card, bool notrump) {
  if (card == 0x1000 && (holding & 0x800) == 0) return 0x1001;
  const LeadPattern* best = nullptr;
  int bestValue = -1;
  auto scan = [&](const auto& table) {
    for (const LeadPattern& row : table) {
      const int value = MatchValue(row.pattern, holding);
      if (value > bestValue) {
        bestValue = value;
        best = &row;
      }
    }
  };
  if (notrump) {
    scan(kNotrumpLeads);
  } else {
    scan(kSuitLeads);
  }
  if (best == nullptr) return 1;
  const int position = CountHolding(holding & ~((card << 1) - 1) & ~card) + 1;
  return ((best->leadMask >> (position - 1)) & 1) != 0 ? 1 : 0;
}

}  // namespace vexor
