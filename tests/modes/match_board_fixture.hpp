#pragma once
// Boards of a match played the way the scripted players play: the dealer opens 1NT, everyone
// passes, and every seat plays its lowest legal card (or the play stops at a claim).

#include "model/play.hpp"
#include "modes/match.hpp"

namespace vexor::testing {

inline MatchBoardRecord PlayedMatchBoard(std::int32_t dealNumber, int cardsBeforeClaim = 52) {
  MatchBoardRecord record;
  PplDeal& d = record.deal;
  RandomState random;
  Hands hands = DealFromNumber(random, dealNumber);
  for (std::size_t s = 0; s < 4; ++s) {
    for (std::size_t suit = 0; suit < 4; ++suit) {
      d.hands[s].mask[suit] = static_cast<std::uint16_t>(hands[s].mask[suit]);
      d.hands[s].count[suit] = static_cast<std::uint8_t>(CountHolding(hands[s].mask[suit]));
    }
  }
  d.dealer = static_cast<std::uint8_t>(DealerForDealNumber(dealNumber, 0));
  d.vulnerability = static_cast<std::uint8_t>(VulnerabilityForDealNumber(dealNumber));
  d.calls[0] = static_cast<std::uint8_t>(Call::Bid(1, kNotrump).value);
  d.callCount = 4;
  d.level = 1;
  d.strain = kNotrump;
  d.declarer = d.dealer;
  PlayRecord play;
  play.start(d.declarer);
  for (int i = 0; i < cardsBeforeClaim; ++i) {
    const Seat seat = play.seatToPlay;
    for (int code = 0; code < 52; ++code) {
      const Card card = CodeToCard(code);
      if (!IsLegalPlay(play, hands[static_cast<std::size_t>(seat)], card)) continue;
      d.play[static_cast<std::size_t>(i / 4)][static_cast<std::size_t>(i % 4)] = {
          static_cast<std::uint8_t>(card.suit), static_cast<std::uint16_t>(card.bit)};
      RecordCard(play, hands[static_cast<std::size_t>(seat)], card, kNotrump, d.declarer, false);
      break;
    }
    if (play.isTrickComplete()) {
      CreditTrick(play);
      AdvanceTrick(play);
    }
  }
  d.cardsPlayed = static_cast<std::uint8_t>(cardsBeforeClaim);
  const int last = std::min(play.trick, 12);
  for (int t = 0; t <= last; ++t)
    d.leaders[static_cast<std::size_t>(t)] =
        static_cast<std::uint8_t>(play.leaders[static_cast<std::size_t>(t)]);
  if (play.isComplete()) d.leaders[13] = static_cast<std::uint8_t>(play.leaders[13]);
  record.nsTricks = play.nsTricks;
  record.ewTricks = play.ewTricks;
  // A claim gives the declaring side every trick still to play.
  const int left = 13 - play.nsTricks - play.ewTricks;
  (SideOf(d.declarer) == 0 ? record.nsTricks : record.ewTricks) += left;
  return record;
}

}  // namespace vexor::testing
