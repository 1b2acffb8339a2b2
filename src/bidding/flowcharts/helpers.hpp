#pragma once
// Small pieces every flowchart table shares: making bids from levels, reading the cheapest legal
// bid of a strain, and the plain questions about the hand, the seat and the auction that many
// node tests ask.

#include <cstdint>

#include "bidding/state.hpp"
#include "model/auction.hpp"
#include "model/cards.hpp"
#include "model/inference.hpp"

namespace vexor {

// The call code of a bid. A level below 1 or above 7 gives pass, so level arithmetic such as
// "the cheapest bid plus two levels" can never turn into a double or a redouble code.
constexpr int BidCode(int level, Strain strain) { return Call::Bid(level, strain).value; }

// What a node function returns.
constexpr std::int16_t NodeCall(int code) { return static_cast<std::int16_t>(code); }
constexpr std::int16_t NodeTest(bool yes) { return yes ? 1 : 0; }

// The cheapest legal bid in `strain`: 0 when no bid in it is possible any more.
constexpr int CheapestBid(const BiddingContext& context, Strain strain) {
  return strain >= 0 && strain <= 4 ? context.cheapestBid[static_cast<std::size_t>(strain)] : 0;
}
// Its level, 0 when no bid is possible.
constexpr int CheapestLevel(const BiddingContext& context, Strain strain) {
  return CheapestBid(context, strain) >> 4;
}
// True when a bid in `strain` is still possible and the cheapest one is below `limit`. "No bid
// possible" is stored as 0, which must never count as below anything.
constexpr bool CheapestIsBelow(const BiddingContext& context, Strain strain, int limit) {
  const int cheapest = CheapestBid(context, strain);
  return cheapest != 0 && cheapest < limit;
}
// The cheapest bid in `strain` raised by `extraLevels`; pass when no bid in it is possible or
// the raise goes beyond seven.
constexpr int CheapestPlusLevels(const BiddingContext& context, Strain strain, int extraLevels) {
  const int level = CheapestLevel(context, strain);
  return level == 0 ? 0 : BidCode(level + extraLevels, strain);
}

// A real bid, one club to seven notrump, at or above the lowest the auction allows.
constexpr bool IsBidAllowed(const BiddingContext& context, int bid) {
  return bid >= BidCode(1, kClubs) && bid <= BidCode(7, kNotrump) && bid >= context.lowestLegalBid;
}

constexpr bool IsMajor(Strain s) { return s == kHearts || s == kSpades; }
constexpr bool IsMinor(Strain s) { return s == kClubs || s == kDiamonds; }
constexpr bool IsSuit(Strain s) { return s >= kClubs && s <= kSpades; }
constexpr bool IsSuitBid(Call call) { return call.isBid() && IsSuit(call.strain()); }

// The acting side's switches and 1NT range.
inline bool Plays(const BiddingState& state, Convention convention) {
  return state.ownSettings().flags.has(convention);
}
inline int OwnNtLimit(const BiddingState& state) { return state.ownSettings().ntLimit; }

// Calls made so far, and the call k places before the last one (0 = the last); a pass when
// the auction is shorter.
inline int CallsMade(const BiddingState& state) { return state.input.auction.count; }
inline Call CallBefore(const BiddingState& state, int k) {
  return state.input.auction.callBack(k).value_or(Call::Pass());
}
// The meaning the auction interpretation gave the call k places before the last one; 0 when
// there is no such call.
inline CallMeaning MeaningBefore(const BiddingState& state, int k) {
  const int index = CallsMade(state) - 1 - k;
  if (k < 0 || index < 0 || index >= kMaxCalls) return kMeaningNone;
  return state.inference.calls[static_cast<std::size_t>(index)].meaning;
}
// Partner's last call: two places before the seat to act.
inline Call PartnerLastCall(const BiddingState& state) { return CallBefore(state, 1); }

// Vulnerability seen from the seat to act.
inline bool OnlyWeVulnerable(const BiddingState& state) {
  return state.context.weVulnerable != 0 && state.context.theyVulnerable == 0;
}
inline bool OnlyTheyVulnerable(const BiddingState& state) {
  return state.context.weVulnerable == 0 && state.context.theyVulnerable != 0;
}

// The hand's shape.
inline bool EverySuitBetween(const CardSet& hand, int low, int high) {
  for (Suit s = kClubs; s <= kSpades; ++s) {
    if (hand.count[s] < low || hand.count[s] > high) return false;
  }
  return true;
}
inline bool HasShortSuit(const HandEvaluation& evaluation) {
  return evaluation.shortestLength <= 1;
}
inline int SuitsWithStopperRating(const HandEvaluation& evaluation, int rating) {
  int n = 0;
  for (int r : evaluation.stopper) n += r == rating ? 1 : 0;
  return n;
}

// Partner's shown minimum length in `suit`.
inline int PartnerShownMin(const BiddingState& state, Suit suit) {
  const Seat partner = PartnerOf(state.seatToAct());
  return state.inference.hands[static_cast<std::size_t>(partner)].suitMin[suit];
}

// The first suit from `from` upward (clubs first when from is 0) whose length satisfies
// `wanted`; -1 when none.
template <typename Wanted>
int FirstSuitFrom(const CardSet& hand, Suit from, Wanted wanted) {
  for (Suit s = from; s <= kSpades; ++s) {
    if (wanted(hand.count[s])) return s;
  }
  return -1;
}

// Ranges a call shows, written into the scratch record the interpretation hands a flowchart.
inline void ShowEverySuit(InferredHand& shown, int low, int high) {
  for (Suit s = kClubs; s <= kSpades; ++s) {
    shown.suitMin[s] = low;
    shown.suitMax[s] = high;
  }
}
// Both flag bytes: partner must not pass, and the partnership must reach game.
inline void MarkGameForcing(CallInfo& info) {
  info.forcing = 1;
  info.gameForcing = 1;
}

// Shared by both opening flowcharts.
// Seat positions before anyone has opened: third seat is the dealer's partner, fourth seat
// follows three passes.
inline bool IsThirdSeat(const BiddingState& state) {
  return state.seatToAct() == PartnerOf(state.input.auction.dealer);
}
inline bool IsFourthSeat(const BiddingState& state) { return CallsMade(state) == 3; }
// Enough to open at the one level, by points, quick tricks and seat.
inline bool HasOpeningValues(const BiddingState& state) {
  const HandEvaluation& ev = state.evaluation;
  const CardSet& hand = state.input.hand;
  const int tp = ev.totalPoints;
  const int hcp = ev.hcpTotal;
  const int qt = ev.quickTricksTotal;
  if (tp >= 14) return true;
  if (qt >= 4 && (tp >= 13 || hcp >= 12)) return true;
  if (hcp >= 10 && hand.count[kHearts] >= 5 && hand.count[kSpades] >= 5) return true;
  if (IsThirdSeat(state) && hcp >= 10 && (qt >= 4 || ev.longerMajorLength >= 5)) return true;
  return IsFourthSeat(state) && hand.count[kSpades] >= 5 && hand.count[kSpades] + hcp >= 15;
}
// Fourth seat with a long suit: the longest suit at the level its playing tricks reach (the
// whole tricks less six), pass below nine tricks.
inline int FourthSeatLongSuitCall(const HandEvaluation& evaluation) {
  if (evaluation.playingTricksTotal < 18) return Call::Pass().value;
  return BidCode(evaluation.playingTricksTotal / 2 - 6, evaluation.longestSuit);
}

// The suit the side has agreed, for slam bidding and the answers to its asks: a major in which
// the two hands have shown eight cards (hearts when they have shown more hearts than spades),
// else such a minor (clubs when more clubs than diamonds); failing a fit, the side's last suit
// bid before its first four notrump, stepping back over its notrump bids; notrump when there
// is none.
inline Strain SideAgreedSuit(const BiddingState& state) {
  const Seat seat = state.seatToAct();
  const InferredHand& own = state.inference.hands[static_cast<std::size_t>(seat)];
  const InferredHand& partner = state.inference.hands[static_cast<std::size_t>(PartnerOf(seat))];
  const auto shown = [&](Suit s) { return own.suitMin[s] + partner.suitMin[s]; };
  constexpr int kFit = 8;
  if (shown(kHearts) >= kFit && shown(kHearts) > shown(kSpades)) return kHearts;
  if (shown(kSpades) >= kFit) return kSpades;
  if (shown(kClubs) >= kFit && shown(kClubs) > shown(kDiamonds)) return kClubs;
  if (shown(kDiamonds) >= kFit) return kDiamonds;
  const Auction& auction = state.input.auction;
  const int count = auction.count < kMaxCalls ? auction.count : kMaxCalls;
  const auto ours = [&](int i) { return ArePartners(auction.seatOfPosition(i), seat); };
  int end = count;
  for (int i = 0; i < count; ++i) {
    if (ours(i) && auction.calls[i] == Call::Bid(4, kNotrump)) {
      end = i;
      break;
    }
  }
  for (int i = end - 1; i >= 0; --i) {
    if (ours(i) && IsSuitBid(auction.calls[i])) return auction.calls[i].strain();
  }
  return kNotrump;
}

}  // namespace vexor
