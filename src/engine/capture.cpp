/*
 * Copies the engine's state into a PplDeal, narrowing the values to the record's small fields.
 * CaptureDeal undoes the hand rotation on its own copy of the state, so the live engine is
 * untouched, and then fills in hands, auction, contract and play. StoredAuctionStart decides where
 * a long auction is cut, and the call loop shifts the kept calls to the front of the record.
 */
#include "engine/capture.hpp"

#include "engine/shell_support.hpp"

namespace vexor {

namespace {

constexpr int kRound = 4;
// The calls kept once the start is moved on to a round boundary can never pass the limit.
constexpr int kKeptBeforeRounding = kPplMaxCalls - 3;

bool IsRoundWithoutBid(const Auction& a, int from) {
  for (int i = from; i < from + kRound; ++i) {
    if (a.calls[static_cast<std::size_t>(i)].isBid()) return false;
  }
  return true;
}

std::uint8_t LowByte(int v) { return static_cast<std::uint8_t>(v & 0xFF); }

}  // namespace

int StoredAuctionStart(const Auction& a) {
  if (a.count <= kPplMaxCalls) return 0;
  // Integer division rounds down to a whole round. One call over the limit gives 4 / 4 * 4 = 4;
  // four over gives 7 / 4 * 4 = 4 and fills the record exactly; five over gives 8.
  int start = (a.count - kKeptBeforeRounding) / kRound * kRound;
  while (start + kRound <= a.count && IsRoundWithoutBid(a, start)) start += kRound;
  return start;
}

PplDeal CaptureDeal(const EngineState& engine, int handsRotated) {
  EngineState e = engine;
  UndoHandRotation(e, handsRotated);
  PplDeal d;
  for (Seat s = kNorth; s <= kWest; ++s) {
    for (Suit suit = kClubs; suit <= kSpades; ++suit) {
      d.hands[s].mask[suit] = static_cast<std::uint16_t>(e.dealt[s].mask[suit]);
      d.hands[s].count[suit] = static_cast<std::uint8_t>(e.dealt[s].count[suit]);
    }
  }
  d.dealer = static_cast<std::uint8_t>(e.dealer);
  d.vulnerability = static_cast<std::uint8_t>(e.vulnerability);
  if (e.gameType == kGameRubber) {
    d.partScores = {LowByte(GetPointsBelowLine(e, 0)), LowByte(GetPointsBelowLine(e, 1))};
  }

  const Auction& a = e.auction;
  const int start = StoredAuctionStart(a);
  bool bidSeen = false;
  for (int i = start; i < a.count; ++i) {
    const Call call = a.calls[static_cast<std::size_t>(i)];
    // Once set, this stays set. A double kept from before the first kept bid refers to a bid that
    // was cut, and would be refused when the calls are replayed by the rules, so it is stored as
    // 0.
    bidSeen = bidSeen || call.isBid();
    d.calls[static_cast<std::size_t>(i - start)] =
        static_cast<std::uint8_t>(bidSeen ? call.value : 0);
  }
  d.callCount = static_cast<std::uint8_t>(a.count - start);

  // A contract is known once the auction is over, or when it was set without one.
  const Contract& c = a.contract;
  // While an auction is still running, the record's contract fields keep their defaults.
  const bool known = a.isComplete() || (a.count == 0 && c.level > 0);
  if (known) {
    d.level = static_cast<std::uint8_t>(c.level);
    d.strain = static_cast<std::uint8_t>(c.strain);
    // A redoubled contract is stored with both flags set, so readers must test redoubled first.
    d.doubled = c.doubled || c.redoubled ? 1 : 0;
    d.redoubled = c.redoubled ? 1 : 0;
    d.declarer = static_cast<std::uint8_t>(IsSeat(c.declarer) ? c.declarer : kSouth);
  }

  const PlayRecord& p = e.play;
  // Without a contract no cards are copied, whatever the play record holds. Otherwise card 13,
  // counted from 0, goes to trick 3, place 1.
  const int played = c.level > 0 ? p.cardsPlayed() : 0;
  for (int i = 0; i < played; ++i) {
    const Card card = p.played[static_cast<std::size_t>(i / 4)][static_cast<std::size_t>(i % 4)];
    d.play[static_cast<std::size_t>(i / 4)][static_cast<std::size_t>(i % 4)] = {
        static_cast<std::uint8_t>(card.suit), static_cast<std::uint16_t>(card.bit)};
  }
  d.cardsPlayed = static_cast<std::uint8_t>(played);
  for (std::size_t t = 0; t < d.leaders.size(); ++t) {
    // A trick without a leader yet is stored as 0, which is also a real seat, so cardsPlayed must
    // tell which entries count.
    d.leaders[t] = static_cast<std::uint8_t>(IsSeat(p.leaders[t]) ? p.leaders[t] : 0);
  }
  return d;
}

}  // namespace vexor
