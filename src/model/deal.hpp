#pragma once
// Deals, deal numbers and the one pseudo-random generator.

#include <cstdint>
#include <string>

#include "model/cards.hpp"

namespace vexor {

// 0 Neither, 1 North-South, 2 East-West, 3 Both: bit d set means side d is vulnerable.
using Vulnerability = int;
inline constexpr Vulnerability kVulNone = 0;
inline constexpr Vulnerability kVulNS = 1;
inline constexpr Vulnerability kVulEW = 2;
inline constexpr Vulnerability kVulBoth = 3;

constexpr bool IsSideVulnerable(Vulnerability v, int side) { return ((v >> side) & 1) != 0; }
constexpr bool IsSeatVulnerable(Vulnerability v, Seat s) { return IsSideVulnerable(v, SideOf(s)); }

struct Deal {
  Hands hands{};
  std::int32_t number = 0;
  Seat dealer = kNorth;
  Vulnerability vulnerability = kVulNone;
};

// Every positive signed 32-bit value is a deal number, so a number a user got from anywhere
// is always accepted, and each number seeds the generator differently (n + 32 modulo 2^32).
inline constexpr std::int32_t kMaxDealNumber = 2147483647;

// Dealer option 0 rotates with the deal number; 1 to 4 fixes the dealer at seat option - 1.
inline constexpr int kDealerRotates = 0;
Seat DealerForDealNumber(std::int32_t n, int dealerOption);
Vulnerability VulnerabilityForDealNumber(std::int32_t n);

// Maps any number back into 1..kMaxDealNumber: 0 or below gives the largest number, past the
// largest gives 1. Takes a wide value so "current + 1" never overflows.
std::int32_t NextDealNumber(std::int64_t n);

// The linear congruential generator whose exact arithmetic every deal number depends on.
struct RandomState {
  std::uint32_t state = 0;
};
void SeedRandom(RandomState& r, std::uint32_t seed);
int NextRandom(RandomState& r);          // 0..32767
int RandomBelow(RandomState& r, int n);  // remainder of a draw by n; 0 when n <= 0
std::int32_t PickFirstDealNumber(RandomState& r, std::uint32_t seed);  // 0..kMaxDealNumber-1

// Deals the four hands of deal number n (reseeds the generator with n + 32): for North, East,
// South and West in turn, 13 draws, each a RandomBelow of the cards left, walking the suits from
// clubs and taking the r-th remaining card from the Two up.
Hands DealFromNumber(RandomState& r, std::int32_t n);
// The same deal computed literally card by card: the reference the fast path is checked against.
Hands DealFromNumberBySuitWalk(RandomState& r, std::int32_t n);

// Cards placed so far by a user; refuses a card already placed or a hand that is full.
bool CanPlaceCard(const Hands& hands, Seat seat, Card card);
int CountPlacedCards(const Hands& hands);
// Deals the cards not yet placed, each to the first seat (N, E, S, W) with fewer than 13.
void CompleteUserDeal(Hands& hands, RandomState& r, std::uint32_t seed);

// Deal kinds (also the "Deal Source" setting numbering).
enum DealKind : int {
  kDealRandom = 0,
  kDealPartScore = 1,
  kDealGame = 2,
  kDealSlam = 3,
  kDealNumbered = 4,
  kDealUserEntered = 5,
  kDealStored = 6,
};

// North-South strength ranges of the part-score, game and slam filters: kind k accepts
// kStrengthBounds[k-1] <= S < kStrengthBounds[k].
inline constexpr std::array<int, 4> kStrengthBounds = {21, 26, 33, 1000};
bool StrengthFitsKind(int northSouthStrength, int kind);

// The strength of one hand as the filters and Best Hand read it.
using HandStrengthFn = int (*)(const CardSet&);

struct FilteredDeal {
  std::int32_t number = 0;
  Hands hands{};
};
// Deals from `start` on until the North-South strength fits `kind` (kinds 1 to 3; other
// kinds accept the first deal). Gives up after kMaxDealNumber steps and keeps the last deal.
FilteredDeal DealWithKindFilter(RandomState& r, std::int32_t start, int kind,
                                HandStrengthFn strength);

// Best Hand option 0..6: 0 anyone, 1 North-South, 2 East-West, 3..6 a seat (North..West).
void ApplyBestHand(Hands& hands, int option, HandStrengthFn strength);

// A hand as PBN writes it: spades.hearts.diamonds.clubs, ranks AKQJT98765432.
std::string PbnHandText(const CardSet& hand);
// The PBN deal text "N:<n> <e> <s> <w>" starting at `first`.
std::string PbnDealText(const Hands& hands, Seat first = kNorth);
std::string_view PbnVulnerabilityName(Vulnerability v);  // "None", "NS", "EW", "All"
std::string_view VulnerabilityName(Vulnerability v);     // "Neither", "N/S", "E/W", "Both"

}  // namespace vexor

namespace vexor {
// Reads a PBN deal text "N:<hand> <hand> <hand> <hand>" (first seat any of NESW, hands in
// clockwise order, "-" for an unknown hand). Fails with a message on malformed text or a card
// given twice; missing hands are left empty.
struct PbnDealParse {
  Hands hands{};
  std::string error;  // empty on success
  bool ok() const { return error.empty(); }
};
PbnDealParse ParsePbnDeal(std::string_view text);
PbnDealParse ParsePbnHand(std::string_view text);  // one hand "S.H.D.C" into hands[0]
}  // namespace vexor
