/*
 * Turns a deal number into four hands, and handles the dealer, vulnerability, strength filters and
 * PBN text that go with a deal. The generator is reseeded from the number, so the same number
 * gives the same hands as long as the order and count of draws stay put. DealFromNumber works on a
 * 52-bit pack while DealFromNumberBySuitWalk uses card sets, and both must consume draws
 * identically. CompleteUserDeal shares the suit walk, and DealWithKindFilter repeats the fast deal
 * over successive numbers. The PBN parsers report problems as error text and do not throw them.
 */
#include "model/deal.hpp"

#include <algorithm>

#include "model/shown_text.hpp"

namespace vexor {

Seat DealerForDealNumber(std::int32_t n, int dealerOption) {
  if (dealerOption >= 1 && dealerOption <= 4) return dealerOption - 1;
  // Widening to 64 bits before subtracting keeps the smallest n from overflowing. The mask gives
  // the place in a 16-deal cycle, so 1 and 17 both give 0.
  const auto b = static_cast<std::uint32_t>(n - 1LL) & 15u;
  return static_cast<Seat>(b % 4);
}

Vulnerability VulnerabilityForDealNumber(std::int32_t n) {
  const auto b = static_cast<std::uint32_t>(n - 1LL) & 15u;
  // Adding b / 4 shifts the pattern by one every four deals: deal 5 has b = 4 and gives 5 % 4 = 1,
  // deal 16 has b = 15 and gives 18 % 4 = 2.
  return static_cast<Vulnerability>((b + b / 4) % 4);
}

std::int32_t NextDealNumber(std::int64_t n) {
  if (n <= 0) return kMaxDealNumber;
  if (n > kMaxDealNumber) return 1;
  return static_cast<std::int32_t>(n);
}

void SeedRandom(RandomState& r, std::uint32_t seed) { r.state = seed; }

int NextRandom(RandomState& r) {
  // Unsigned arithmetic wraps modulo 2^32, which the sequence relies on. NextDraw repeats this
  // step and must stay identical.
  r.state = r.state * 214013u + 2531011u;
  return static_cast<int>((r.state >> 16) & 0x7FFFu);
}

int RandomBelow(RandomState& r, int n) {
  // The draw comes before the test of n, so the generator advances even when the result is 0.
  const auto draw = static_cast<std::int16_t>(NextRandom(r));
  if (n <= 0) return 0;
  return draw % n;
}

std::int32_t PickFirstDealNumber(RandomState& r, std::uint32_t seed) {
  SeedRandom(r, seed);
  const auto r1 = static_cast<std::uint32_t>(NextRandom(r));
  const auto r2 = static_cast<std::uint32_t>(NextRandom(r));
  const auto r3 = static_cast<std::uint32_t>(NextRandom(r));
  // Done in unsigned arithmetic so the shifted-out top bits wrap instead of overflowing; the
  // bit pattern is then read as the signed value the number depends on.
  const std::uint32_t bits = (((r1 << 15) ^ r2) << 15) ^ r3;
  const auto x = static_cast<std::int32_t>(bits);
  // Negating in unsigned form also copes with the smallest signed value, whose magnitude 2^31
  // leaves remainder 1. A result of 0 is possible; NextDealNumber turns it into the largest
  // number.
  const std::uint32_t magnitude = x < 0 ? 0u - bits : bits;
  return static_cast<std::int32_t>(magnitude % static_cast<std::uint32_t>(kMaxDealNumber));
}

namespace {

// The r-th bit of `mask`, counting from bit 0 upwards.
int NthSetBit(int mask, int r) {
  // Each round clears the lowest set bit. For mask 0b10110 and r = 1, the first round drops 0b10
  // and the second returns 0b100. Too large an r gives 0.
  for (int remaining = mask; remaining != 0; remaining &= remaining - 1) {
    if (r-- == 0) return LowestBit(remaining);
  }
  return 0;
}

// Draws one card of `pack` with the generator: a suit walk from clubs, then the r-th lowest.
Card DrawCard(RandomState& r, const CardSet& pack) {
  int index = RandomBelow(r, pack.length());
  Suit suit = kClubs;
  // Index 20 in a full pack passes the 13 clubs and becomes 7 in diamonds, the Nine. Stopping at
  // spades keeps the suit in range even for an empty pack.
  while (suit < kSpades && index >= pack.count[suit]) {
    index -= pack.count[suit];
    ++suit;
  }
  return Card{suit, NthSetBit(pack.mask[suit], index)};
}

// Dealing is on the hot path of the deal filters and the deal generator, so it runs on a
// 52-bit pack in card-code order: the card the suit walk reaches is simply the r-th set bit of
// the pack, and the remainder by the pack size is an exact multiply by a reciprocal.
constexpr int kReciprocalShift = 22;
constexpr std::array<std::uint64_t, 53> kReciprocals = [] {
  std::array<std::uint64_t, 53> table{};
  // Rounding up keeps exact multiples from falling one short. Entry 0 stays zero and must not be
  // used as a divisor.
  for (std::uint64_t n = 1; n <= 52; ++n) table[n] = (std::uint64_t{1} << kReciprocalShift) / n + 1;
  return table;
}();

// x mod n for 0 <= x < 32768 and 1 <= n <= 52: the reciprocal's error stays below 1/128 of a
// unit there, so the quotient is exact.
inline std::uint32_t SmallRemainder(std::uint32_t x, std::uint32_t n) {
  // The product needs 64 bits. For x = 100 and n = 52 the reciprocal is 80660, the quotient 1 and
  // the remainder 48.
  const auto quotient = static_cast<std::uint32_t>((x * kReciprocals[n]) >> kReciprocalShift);
  return x - quotient * n;
}

inline std::uint32_t NextDraw(std::uint32_t& state) {
  state = state * 214013u + 2531011u;
  return (state >> 16) & 0x7FFFu;
}

using PackBits = std::uint64_t;

// Each suit takes 13 bits, clubs lowest, so the holding is shifted down to be searched and the
// found bit shifted back up.
inline PackBits NthCardPortable(PackBits pack, std::uint32_t r) {
  for (int suit = 0; suit < 4; ++suit) {
    const auto holding = static_cast<int>((pack >> (13 * suit)) & kFullSuit);
    const auto count = static_cast<std::uint32_t>(CountHolding(holding));
    if (r < count) {
      return static_cast<PackBits>(NthSetBit(holding, static_cast<int>(r))) << (13 * suit);
    }
    r -= count;
  }
  return 0;
}

// The card picker is a template argument, so it can be inlined into the loop instead of called
// through a pointer 52 times.
template <PackBits (*NthCard)(PackBits, std::uint32_t)>
inline std::array<PackBits, 4> DealBits(std::uint32_t& generator) {
  std::uint32_t state = generator;  // kept in a register through the 52 draws
  std::array<PackBits, 4> hands{};
  PackBits pack = (PackBits{1} << 52) - 1;
  std::uint32_t left = 52;
  for (auto& hand : hands) {
    PackBits bits = 0;
    // `left` matches the number of bits in the pack and runs from 52 down to 1, so the remainder
    // always names a card that is there and the divisor is never 0.
    for (int k = 0; k < 13; ++k, --left) {
      const PackBits card = NthCard(pack, SmallRemainder(NextDraw(state), left));
      // The card is known to be in the pack, so the exclusive or removes it.
      pack ^= card;
      bits |= card;
    }
    hand = bits;
  }
  // Hands the advanced state back, leaving the generator where 52 single draws would.
  generator = state;
  return hands;
}

#if defined(__x86_64__) && defined(__GNUC__)
#define VEXOR_DEAL_WITH_PDEP 1
// The r-th set bit in one instruction. Written as assembly so the rest of the program needs no
// special compiler flags; it only runs where the processor reports the instruction.
inline PackBits NthCardPdep(PackBits pack, std::uint32_t r) {
  PackBits card;
  const PackBits one = 1;
  const PackBits shift = r;
  // shlx builds 1 << r and pdep moves that bit to the r-th set bit of the pack. The output is
  // written before the pack is read, so the early-clobber mark must stay to keep them in separate
  // registers.
  asm("shlx %2, %1, %0\n\tpdep %3, %0, %0" : "=&r"(card) : "r"(one), "r"(shift), "r"(pack));
  return card;
}
#endif

std::array<PackBits, 4> DealBitsFastest(std::uint32_t& state) {
#ifdef VEXOR_DEAL_WITH_PDEP
  // Asked once, on the first call. Both instructions belong to BMI2, and both pickers choose the
  // same card, so a deal does not depend on the processor.
  static const bool hasPdep = __builtin_cpu_supports("bmi2");
  if (hasPdep) return DealBits<NthCardPdep>(state);
#endif
  return DealBits<NthCardPortable>(state);
}

inline CardSet HandFromBits(PackBits bits) {
  std::array<int, 4> masks{};
  for (int suit = 0; suit < 4; ++suit) {
    masks[suit] = static_cast<int>((bits >> (13 * suit)) & kFullSuit);
  }
  return CardSet::FromMasks(masks);
}

}  // namespace

Hands DealFromNumber(RandomState& r, std::int32_t n) {
  // The addition is unsigned because the largest deal numbers plus 32 exceed the signed range.
  SeedRandom(r, static_cast<std::uint32_t>(n) + 32u);
  const auto bits = DealBitsFastest(r.state);
  return {HandFromBits(bits[0]), HandFromBits(bits[1]), HandFromBits(bits[2]),
          HandFromBits(bits[3])};
}

Hands DealFromNumberBySuitWalk(RandomState& r, std::int32_t n) {
  SeedRandom(r, static_cast<std::uint32_t>(n) + 32u);
  Hands hands{};
  CardSet pack = CardSet::FullPack();
  for (Seat seat = kNorth; seat <= kWest; ++seat) {
    // A seat is filled to 13 before the next one draws, the same order as DealBits.
    while (hands[seat].length() < 13 && !pack.isEmpty()) {
      const Card card = DrawCard(r, pack);
      pack.remove(card);
      hands[seat].add(card);
    }
  }
  return hands;
}

bool CanPlaceCard(const Hands& hands, Seat seat, Card card) {
  // The seat is checked before it is used as an index.
  if (!IsSeat(seat) || !card.isValid()) return false;
  if (hands[seat].length() >= 13) return false;
  return std::none_of(hands.begin(), hands.end(), [&](const CardSet& h) { return h.holds(card); });
}

int CountPlacedCards(const Hands& hands) {
  int n = 0;
  for (const auto& h : hands) n += h.length();
  return n;
}

void CompleteUserDeal(Hands& hands, RandomState& r, std::uint32_t seed) {
  SeedRandom(r, seed);
  CardSet unplaced = CardSet::FullPack();
  for (const auto& h : hands) {
    for (Suit s = 0; s < 4; ++s) {
      unplaced.mask[s] &= ~h.mask[s];
      // DrawCard walks the counts, so they must be brought back in line with the changed masks.
      unplaced.count[s] = CountHolding(unplaced.mask[s]);
    }
  }
  // Taken before the loop because the set shrinks with each draw. With no card placed twice and no
  // hand over 13, it equals the free places: 20 placed cards leave 32 of both.
  const int missing = unplaced.length();
  for (int i = 0; i < missing; ++i) {
    const Card card = DrawCard(r, unplaced);
    unplaced.remove(card);
    for (auto& h : hands) {
      if (h.length() < 13) {
        h.add(card);
        break;
      }
    }
  }
}

bool StrengthFitsKind(int northSouthStrength, int kind) {
  if (kind < 1 || kind > 3) return true;
  // The upper bound is exclusive: 25 is still a part score, 26 is a game and 33 a slam.
  return northSouthStrength >= kStrengthBounds[kind - 1] &&
         northSouthStrength < kStrengthBounds[kind];
}

FilteredDeal DealWithKindFilter(RandomState& r, std::int32_t start, int kind,
                                HandStrengthFn strength) {
  FilteredDeal deal{NextDealNumber(start), {}};
  for (std::int64_t step = 0;; ++step) {
    deal.hands = DealFromNumber(r, deal.number);
    // Other kinds return before `strength` is called.
    if (kind < 1 || kind > 3) return deal;
    const int ns = strength(deal.hands[kNorth]) + strength(deal.hands[kSouth]);
    if (StrengthFitsKind(ns, kind) || step >= kMaxDealNumber) return deal;
    // Widened before adding, so the largest number goes on to 1 instead of overflowing.
    deal.number = NextDealNumber(static_cast<std::int64_t>(deal.number) + 1);
  }
}

void ApplyBestHand(Hands& hands, int option, HandStrengthFn strength) {
  if (option <= 0 || option > 6) return;
  std::array<int, 4> s{};
  for (Seat seat = 0; seat < 4; ++seat) s[seat] = strength(hands[seat]);
  if (option >= 3) {
    Seat best = kNorth;
    for (Seat seat = 1; seat < 4; ++seat) {
      // The strict comparison lets the earliest seat from North win a tie. If the best hand
      // already sits at the wanted seat, the swap below changes nothing.
      if (s[seat] > s[best]) best = seat;
    }
    std::swap(hands[best], hands[option - 3]);
    return;
  }
  const int ns = s[kNorth] + s[kSouth];
  const int ew = s[kEast] + s[kWest];
  // On equal totals option 1 exchanges the hands and option 2 leaves them.
  const bool exchange = option == 1 ? ns <= ew : ns > ew;
  if (exchange) {
    // Whole partnerships trade places, so hands that were partners remain partners.
    std::swap(hands[kSouth], hands[kEast]);
    std::swap(hands[kNorth], hands[kWest]);
  }
}

std::string PbnHandText(const CardSet& hand) {
  std::string text;
  for (Suit s = kSpades; s >= kClubs; --s) {
    text += HoldingText(hand.mask[s]);
    // Three dots are written whatever the hand holds, as ParseHandInto demands.
    if (s != kClubs) text += '.';
  }
  return text;
}

std::string PbnDealText(const Hands& hands, Seat first) {
  // Braces make a two-character string; parentheses would select the count-and-character
  // constructor.
  std::string text{SeatLetter(first), ':'};
  for (int i = 0; i < 4; ++i) {
    if (i > 0) text += ' ';
    // The mask wraps past West: starting at seat 3 gives 3, 0, 1, 2.
    text += PbnHandText(hands[(first + i) & 3]);
  }
  return text;
}

std::string_view PbnVulnerabilityName(Vulnerability v) {
  constexpr std::array<std::string_view, 4> kNames = {"None", "NS", "EW", "All"};
  return v >= 0 && v < 4 ? kNames[v] : "?";
}

std::string_view VulnerabilityName(Vulnerability v) {
  constexpr std::array<std::string_view, 4> kNames = {"Neither", "N/S", "E/W", "Both"};
  return v >= 0 && v < 4 ? kNames[v] : "?";
}

}  // namespace vexor

namespace vexor {

namespace {

// Returns an empty string on success. On failure the cards read before the error stay in `hand`.
std::string ParseHandInto(std::string_view text, CardSet& hand, const Hands& others) {
  if (text == "-") return {};
  // The suits are counted first: a missing dot would otherwise show as a card given twice.
  const auto dots = std::count(text.begin(), text.end(), '.');
  if (dots > 3) return "too many suits in hand \"" + ShownText(text) + "\"";
  if (dots < 3) return "hand \"" + ShownText(text) + "\" needs four suits separated by '.'";
  int suitIndex = 0;  // 0 = spades, down to clubs
  for (char c : text) {
    if (c == '.') {
      ++suitIndex;
      continue;
    }
    const auto rank = ParseRankLetter(c);
    if (!rank)
      return "bad card '" + ShownText(std::string_view(&c, 1)) + "' in hand \"" + ShownText(text) +
             "\"";
    // Exactly three dots were counted above, so the suit cannot fall below clubs.
    const Card card = MakeCard(kSpades - suitIndex, *rank);
    if (hand.holds(card)) return "card " + CardText(card) + " given twice";
    // ParsePbnDeal passes all its hands here, including the one being filled; that does no harm,
    // as its own cards were just checked.
    for (const auto& other : others) {
      if (other.holds(card)) return "card " + CardText(card) + " given twice";
    }
    if (hand.length() >= 13) return "more than 13 cards in hand \"" + ShownText(text) + "\"";
    hand.add(card);
  }
  return {};
}
}  // namespace

PbnDealParse ParsePbnHand(std::string_view text) {
  PbnDealParse result;
  Hands none{};
  result.error = ParseHandInto(text, result.hands[0], none);
  return result;
}

PbnDealParse ParsePbnDeal(std::string_view text) {
  PbnDealParse result;
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  if (text.size() < 2 || text[1] != ':' || !ParseSeatLetter(text[0])) {
    result.error = "a PBN deal starts with the first seat and a colon, as in \"N:\"";
    return result;
  }
  Seat seat = *ParseSeatLetter(text[0]);
  text.remove_prefix(2);
  int handsRead = 0;
  while (!text.empty()) {
    const auto space = text.find_first_of(" \t");
    const std::string_view handText = text.substr(0, space);
    // Without the npos case, npos + 1 would wrap to 0 and the same text would be read forever.
    text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
    if (handText.empty()) continue;
    // Tested only for a non-empty piece, so blanks after the fourth hand are accepted.
    if (handsRead == 4) {
      result.error = "a PBN deal has four hands";
      return result;
    }
    if (auto err = ParseHandInto(handText, result.hands[seat], result.hands); !err.empty()) {
      result.error = err;
      return result;
    }
    seat = NextSeat(seat);
    ++handsRead;
  }
  // One to three hands are accepted, and the seats not reached stay empty.
  if (handsRead == 0) result.error = "the PBN deal has no hands";
  return result;
}

}  // namespace vexor
