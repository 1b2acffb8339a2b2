/*
 * Turns seats, strains, ranks, cards and holdings into text, and parses seat, suit and rank
 * letters and whole cards back. The tables follow the numeric encodings, so a letter's position in
 * its string is its value, and writing and parsing share the same strings. Reordering a table
 * would change what is parsed as well as what is shown. Out-of-range values give "?", and text
 * that cannot be parsed gives nullopt.
 */
#include "model/cards.hpp"

#include <cctype>

namespace vexor {

namespace {
constexpr std::array<std::string_view, 4> kSeatNames = {"North", "East", "South", "West"};
constexpr std::string_view kSeatLetters = "NESW";
constexpr std::array<std::string_view, 5> kPlural = {"Clubs", "Diamonds", "Hearts", "Spades",
                                                     "Notrump"};
constexpr std::array<std::string_view, 5> kSingular = {"Club", "Diamond", "Heart", "Spade",
                                                       "Notrump"};
constexpr std::array<std::string_view, 5> kShort = {"C", "D", "H", "S", "NT"};
constexpr std::string_view kStrainLetters = "CDHSN";
constexpr std::array<std::string_view, 13> kRankNames = {"2", "3",  "4", "5", "6", "7", "8",
                                                         "9", "10", "J", "Q", "K", "A"};
constexpr std::string_view kRankLetters = "23456789TJQKA";

// A plain char may be negative, which toupper does not accept, so it is cast to unsigned char
// first.
char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
}  // namespace

std::string_view SeatName(Seat s) { return IsSeat(s) ? kSeatNames[s] : "?"; }
char SeatLetter(Seat s) { return IsSeat(s) ? kSeatLetters[s] : '?'; }
std::string_view StrainPlural(Strain s) { return s >= 0 && s <= 4 ? kPlural[s] : "?"; }
std::string_view StrainSingular(Strain s) { return s >= 0 && s <= 4 ? kSingular[s] : "?"; }
std::string_view StrainShort(Strain s) { return s >= 0 && s <= 4 ? kShort[s] : "?"; }
char StrainLetter(Strain s) { return s >= 0 && s <= 4 ? kStrainLetters[s] : '?'; }
std::string_view RankName(int r) { return r >= 0 && r < 13 ? kRankNames[r] : "?"; }
char RankLetter(int r) { return r >= 0 && r < 13 ? kRankLetters[r] : '?'; }
char SuitLetter(Suit s) { return s >= 0 && s < 4 ? kStrainLetters[s] : '?'; }

std::optional<Seat> ParseSeatLetter(char c) {
  auto pos = kSeatLetters.find(Upper(c));
  if (pos == std::string_view::npos) return std::nullopt;
  return static_cast<Seat>(pos);
}

std::optional<Suit> ParseSuitLetter(char c) {
  // Cutting the string to four letters leaves out N, so notrump is not taken for a suit; ParseCall
  // tests for it separately.
  auto pos = kStrainLetters.substr(0, 4).find(Upper(c));
  if (pos == std::string_view::npos) return std::nullopt;
  return static_cast<Suit>(pos);
}

std::optional<int> ParseRankLetter(char c) {
  auto pos = kRankLetters.find(Upper(c));
  if (pos == std::string_view::npos) return std::nullopt;
  return static_cast<int>(pos);
}

std::string CardText(Card c) {
  if (!c.isValid()) return "--";
  return {SuitLetter(c.suit), RankLetter(c.rankIndex())};
}

std::optional<Card> ParseCard(std::string_view text) {
  auto rankOf = [](std::string_view r) -> std::optional<int> {
    // 8 is the position of T in kRankLetters, so "10" and "T" give the same rank.
    if (r == "10") return 8;
    if (r.size() != 1) return std::nullopt;
    return ParseRankLetter(r[0]);
  };
  if (text.size() < 2 || text.size() > 3) return std::nullopt;
  // No letter is both a suit and a rank, so the order of the two attempts cannot cause a
  // misreading. In "10H" the 1 is no suit, and the second attempt takes H and then "10".
  if (auto suit = ParseSuitLetter(text[0])) {
    if (auto rank = rankOf(text.substr(1))) return MakeCard(*suit, *rank);
  }
  if (auto suit = ParseSuitLetter(text.back())) {
    if (auto rank = rankOf(text.substr(0, text.size() - 1))) return MakeCard(*suit, *rank);
  }
  return std::nullopt;
}

std::string HoldingText(int mask) {
  std::string text;
  // Runs from the Ace down, so 0x1901 gives "AKT2"; bits above 12 are ignored.
  for (int r = 12; r >= 0; --r) {
    if (mask & RankBit(r)) text += RankLetter(r);
  }
  return text;
}

}  // namespace vexor
