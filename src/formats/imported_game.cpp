/*
 * Decides whether a game taken from a hand-record file can be played, by replaying it under the
 * rules, and turns it into a library record. CheckImportedGame tests the deal, the auction and the
 * play in that order and stops at the first fault, whose text becomes the reason. On the way it
 * writes back what the replay proves: contract, trick leaders, tricks. ImportedGameToPplDeal
 * copies those fields without checking them again, so the check has to run first.
 */
#include "formats/imported_game.hpp"

#include "formats/ppl_file.hpp"

#include <algorithm>
#include <cctype>

namespace vexor {

namespace {

constexpr int kCardsInDeal = 52;
constexpr int kHandSize = 13;

std::string SeatText(Seat s) { return std::string(SeatName(s)); }

// Empty when the four hands are a whole deal; otherwise why not.
std::string DealProblem(const ImportedGame& g) {
  // The count separates a file with no deal at all from one that lacks some hands; in the second
  // case the first missing seat is named.
  const auto known = std::count(g.handKnown.begin(), g.handKnown.end(), true);
  if (known == 0) return "the file gives no deal";
  for (Seat s = 0; s < 4; ++s) {
    if (!g.handKnown[s]) return "the file does not give " + SeatText(s) + "'s hand";
  }
  for (Seat s = 0; s < 4; ++s) {
    const int n = g.hands[s].length();
    if (n != kHandSize) return SeatText(s) + " holds " + std::to_string(n) + " cards, not 13";
  }
  return {};
}

// Replays the calls; empty when every call keeps the rules.
std::string CheckAuction(ImportedGame& g, Auction& a) {
  a.reset(g.dealer);
  for (std::size_t i = 0; i < g.calls.size(); ++i) {
    const Call call = g.calls[i];
    if (!a.isLegal(call)) {
      // Built before the call is appended, while seatToAct and highestBid still describe the
      // position the call was made in.
      return CallPlace(static_cast<int>(i), a.seatToAct) + ": " + ImportCallText(call) +
             " breaks the rules, " + IllegalCallReason(a, call, ImportCallText(a.highestBid));
    }
    a.append(call);
  }
  // An auction that stops early also ends here without a reason; the caller asks isComplete()
  // itself.
  return {};
}

// Meant for a card IsLegalPlay has just refused: if the hand does hold it, failing to follow suit
// is the explanation left.
std::string IllegalCardReason(const PlayRecord& p, const CardSet& hand, Card card) {
  const std::string who = SeatText(p.seatToPlay);
  if (!hand.holds(card)) return who + " does not hold it";
  return who + " must follow " + std::string(StrainPlural(p.suitLed));
}

// Replays the cards from the opening lead; empty when every card keeps the rules.
std::string CheckPlay(ImportedGame& g) {
  // The caller must have made sure there is a contract, since the replay starts from its declarer.
  const Contract& c = *g.contract;
  PlayRecord p;
  p.start(c.declarer);
  // The replay works on a copy, because g.hands must stay as dealt for the library record.
  Hands remaining = g.hands;
  if (g.cards.size() > kCardsInDeal) {
    return "the play gives " + std::to_string(g.cards.size()) + " cards, more than 52";
  }
  for (std::size_t i = 0; i < g.cards.size(); ++i) {
    const Card card = g.cards[i];
    const Seat seat = p.seatToPlay;
    if (!IsLegalPlay(p, remaining[seat], card)) {
      return CardPlace(static_cast<int>(i), p.trick, seat) + ": " + CardText(card) +
             " breaks the rules, " + IllegalCardReason(p, remaining[seat], card);
    }
    RecordCard(p, remaining[seat], card, c.strain, c.declarer, false);
    if (p.isTrickComplete()) {
      CreditTrick(p);
      AdvanceTrick(p);
    }
  }
  for (int t = 0; t <= std::min(p.trick, 12); ++t) g.leaders[t] = p.leaders[t];
  const int won = SideOf(c.declarer) == 0 ? p.nsTricks : p.ewTricks;
  // Whole division counts finished tricks only, so a trick in progress is still to play. After 22
  // cards, 5 tricks are finished and 8 are left; a declarer with 4 tricks may then claim a total
  // of 4 to 12.
  const int left = kHandSize - static_cast<int>(g.cards.size()) / 4;
  if (g.claimed && g.tricks && (*g.tricks < won || *g.tricks > won + left)) {
    return "the claim gives declarer " + std::to_string(*g.tricks) + " tricks, but declarer has " +
           std::to_string(won) + " with " + std::to_string(left) + " to play";
  }
  // With all 52 cards played the counted tricks replace any number the file gave, and the last of
  // the fourteen leader slots is filled, which the loop above never reaches.
  if (g.cards.size() == kCardsInDeal) {
    g.leaders[13] = p.leaders[13];
    g.tricks = SideOf(c.declarer) == 0 ? p.nsTricks : p.ewTricks;
  }
  return {};
}

}  // namespace

// The index counts from 0 and the text from 1, so 4 gives "call 5".
std::string CallPlace(int index, Seat seat) {
  return "call " + std::to_string(index + 1) + " (" + SeatText(seat) + ")";
}

std::string CardPlace(int index, int trick, Seat seat) {
  return "card " + std::to_string(index + 1) + " (trick " + std::to_string(trick + 1) + ", " +
         SeatText(seat) + ")";
}

std::string ImportCallText(Call call) {
  if (call.isBid() && call.strain() == kNotrump) return std::to_string(call.level()) + "NT";
  return CallText(call);
}

std::string ImportContractText(const Contract& contract) {
  std::string text = std::to_string(contract.level) + std::string(StrainShort(contract.strain));
  if (contract.doubling() == 1) text += "X";
  if (contract.doubling() == 2) text += "XX";
  return text;
}

std::optional<Contract> ParseContractText(std::string_view text, Seat declarer) {
  // Requiring two characters guarantees that tail[0] below exists.
  if (!IsSeat(declarer) || text.size() < 2 || text[0] < '1' || text[0] > '7') return std::nullopt;
  std::string rest;
  for (char ch : text.substr(1))
    rest += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  Contract c;
  c.level = text[0] - '0';
  c.declarer = declarer;
  std::string_view tail = rest;
  // "3ntx" is upper-cased to "NTX" after its level; taking off "NT" leaves "X", a doubled
  // contract. A lone "N" is refused, as is anything left over other than "X" or "XX".
  if (tail.starts_with("NT")) {
    c.strain = kNotrump;
    tail.remove_prefix(2);
  } else if (const auto suit = ParseSuitLetter(tail[0]); suit && tail[0] != 'N') {
    c.strain = *suit;
    tail.remove_prefix(1);
  } else {
    return std::nullopt;
  }
  if (tail == "X") {
    c.setDoubling(1);
  } else if (tail == "XX") {
    c.setDoubling(2);
  } else if (!tail.empty()) {
    return std::nullopt;
  }
  return c;
}

std::string FitText(std::string text, std::size_t characters) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a character and are not counted, so the cut falls on the
    // first byte of the next character. "aéb" cut to 2 characters keeps 3 bytes, "aé".
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (count++ == characters) return text.substr(0, i);
  }
  return text;
}

void CheckImportedGame(ImportedGame& g) {
  // Cleared first, so that every early return leaves the game unplayable.
  g.playable = false;
  g.reason = g.problem;
  if (!g.reason.empty()) return;
  g.reason = DealProblem(g);
  if (!g.reason.empty()) return;

  Auction a;
  g.reason = CheckAuction(g, a);
  if (!g.reason.empty()) return;
  // A complete auction overrides the contract the reader found; an unfinished one leaves the
  // reader's contract and passedOut standing.
  if (a.isComplete()) {
    g.passedOut = a.finish();
    g.contract = g.passedOut ? std::nullopt : std::optional<Contract>(a.contract);
    if (g.passedOut) g.tricks.reset();
  }
  if (g.passedOut && !g.cards.empty()) {
    g.reason = "the deal was passed out, yet the file gives cards played";
    return;
  }
  g.reason = g.playProblem;
  if (!g.reason.empty()) return;
  // Without a contract the cards are not replayed, and the library record then takes neither
  // contract nor cards.
  if (g.contract) {
    g.reason = CheckPlay(g);
    if (!g.reason.empty()) return;
  }
  // An impossible trick count is dropped rather than held against the game.
  if (g.tricks && (*g.tricks < 0 || *g.tricks > kHandSize)) g.tricks.reset();
  g.playable = true;
}

PplDeal ImportedGameToPplDeal(const ImportedGame& g) {
  PplDeal r;
  for (Seat s = 0; s < 4; ++s) {
    for (Suit suit = 0; suit < 4; ++suit) {
      r.hands[s].mask[suit] = static_cast<std::uint16_t>(g.hands[s].mask[suit]);
      r.hands[s].count[suit] = static_cast<std::uint8_t>(g.hands[s].count[suit]);
    }
  }
  r.dealer = static_cast<std::uint8_t>(g.dealer);
  r.vulnerability = static_cast<std::uint8_t>(g.vulnerability);
  Auction a;
  a.reset(g.dealer);
  for (Call c : g.calls) a.append(c);
  // An auction that is unfinished or too long is left out whole, together with its footnotes,
  // which refer to calls by number.
  if (a.isComplete() && g.calls.size() <= kPplMaxCalls) {
    r.callCount = static_cast<std::uint8_t>(g.calls.size());
    for (std::size_t i = 0; i < g.calls.size(); ++i) {
      r.calls[i] = static_cast<std::uint8_t>(g.calls[i].value);
    }
    const std::size_t notes = std::min<std::size_t>(g.callNotes.size(), kPplFootnoteCount);
    for (std::size_t i = 0; i < notes; ++i) {
      r.footnoteBids[i] = static_cast<std::uint8_t>(g.callNotes[i].call);
      r.footnotes[i] = FitText(g.callNotes[i].text, kPplFootnoteWidth);
    }
  }
  if (g.passedOut) {
    r.level = 0;
  } else if (g.contract) {
    r.level = static_cast<std::uint8_t>(g.contract->level);
    r.strain = static_cast<std::uint8_t>(g.contract->strain);
    // A redoubled contract sets both flags, a doubled one only the first.
    r.doubled = g.contract->doubling() >= 1 ? 1 : 0;
    r.redoubled = g.contract->doubling() == 2 ? 1 : 0;
    r.declarer = static_cast<std::uint8_t>(g.contract->declarer);
    const std::size_t n = std::min<std::size_t>(g.cards.size(), kCardsInDeal);
    for (std::size_t i = 0; i < n; ++i) {
      // Cards are stored by trick and by order within the trick, not by seat: the seventh card, i
      // = 6, goes to play[1][2].
      r.play[i / 4][i % 4] = {static_cast<std::uint8_t>(g.cards[i].suit),
                              static_cast<std::uint16_t>(g.cards[i].bit)};
    }
    for (std::size_t t = 0; t < r.leaders.size(); ++t) {
      r.leaders[t] = static_cast<std::uint8_t>(g.leaders[t]);
    }
    r.cardsPlayed = static_cast<std::uint8_t>(n);
  }
  return r;
}

}  // namespace vexor
