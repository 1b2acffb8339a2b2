#pragma once
// A toy bidding system for the tests of the interpretation and the driver: a few flowcharts
// small enough to read at a glance, so each rule of the reading and of the driver can be
// checked without the real tables.
//
// Reading: with no bid yet, "Opening" governs: a one-level suit bid is a natural opening
// (12-21, five cards, three in a minor), a three-level suit bid a natural pre-empt (seven
// cards), one notrump 15-17. Once a bid is made, the chart of the set under test governs; the
// toy readers share these rules: a suit bid is natural (four cards), a raise of partner's
// suit a raise; four notrump asks for aces; a double is for take-out; a pass over an opening
// on the right shows at most 18 high-card points.

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string_view>

#include "bidding/driver.hpp"
#include "bidding/interpretation.hpp"
#include "model/deal.hpp"

namespace vexor::toy {

// A hand as spades.hearts.diamonds.clubs.
inline CardSet Hand(std::string_view text) {
  const PbnDealParse parse = ParsePbnHand(text);
  EXPECT_TRUE(parse.ok()) << parse.error;
  return parse.hands[0];
}

inline Auction AuctionOf(Seat dealer, std::string_view calls) {
  Auction auction;
  auction.reset(dealer);
  std::size_t start = 0;
  while (start < calls.size()) {
    const std::size_t end = std::min(calls.find(' ', start), calls.size());
    if (end > start) {
      const auto call = ParseCall(calls.substr(start, end - start));
      EXPECT_TRUE(call) << calls;
      if (call) auction.append(*call);
    }
    start = end + 1;
  }
  return auction;
}

inline BiddingState StateFor(std::string_view hand, Seat dealer, std::string_view calls) {
  BiddingInput input;
  input.hand = Hand(hand);
  input.auction = AuctionOf(dealer, calls);
  return MakeBiddingState(input);
}

inline bool NoBidYet(const BiddingState& s) { return s.input.auction.highestBid.value == 0; }
inline bool BidMade(const BiddingState& s) { return !NoBidYet(s); }
inline bool Always(const BiddingState&) { return true; }

inline void ReadOpening(BiddingState&, Call call, InferredHand& shown, CallInfo& info) {
  if (!call.isBid()) return;
  info.suit = call.strain();
  if (call == Call::Bid(1, kNotrump)) {
    info.meaning = kMeaningNotrump;
    shown.tpMin = 15;
    shown.tpMax = 17;
    return;
  }
  if (call.strain() == kNotrump) return;
  info.meaning = kMeaningNaturalOpening;
  const auto s = static_cast<std::size_t>(call.strain());
  if (call.level() == 1) {
    shown.tpMin = 12;
    shown.tpMax = 21;
    shown.suitMin[s] = call.strain() >= kHearts ? 5 : 3;
  } else if (call.level() == 3) {
    shown.suitMin[s] = 7;
  }
}

// The toy readers after the opening; `naturalFrom` is the lowest level read as natural, lower
// suit bids are read as cue bids; with `readsBids` false no bid gets a meaning.
template <int naturalFrom, bool readsBids>
void ReadLater(BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  const BiddingContext& c = s.context;
  if (call.isPass()) {
    if (c.openerSeat == c.rho && c.lastBid == c.openingBid) shown.hcpMax = 18;
    return;
  }
  if (call.isDouble()) {
    info.meaning = kMeaningTakeoutDouble;
    return;
  }
  if (!call.isBid() || !readsBids) return;
  info.suit = call.strain();
  if (call == Call::Bid(4, kNotrump)) {
    info.meaning = kMeaningBlackwood;
    return;
  }
  if (call.strain() == kNotrump) {
    info.meaning = kMeaningNotrump;
    return;
  }
  const auto suit = static_cast<std::size_t>(call.strain());
  if (call.level() < naturalFrom) {
    info.meaning = kMeaningCueBid;
    return;
  }
  info.meaning = c.partnerSuits[suit] != 0 ? kMeaningRaise : kMeaningNatural;
  shown.suitMin[suit] = 4;
}

inline constexpr FlowchartNode kPassNodes[] = {FixedCallNode(0)};
inline constexpr FlowchartNode kDoubleNodes[] = {FixedCallNode(1)};
inline constexpr FlowchartNode kSixHeartsNodes[] = {FixedCallNode(Call::Bid(6, kHearts).value)};
inline constexpr FlowchartNode kTwoClubsNodes[] = {FixedCallNode(Call::Bid(2, kClubs).value)};

constexpr Flowchart Chart(std::string_view name, AppliesFn applies, InterpretFn reads,
                          std::span<const FlowchartNode> nodes) {
  return Flowchart{name, 0, &BindHand<0>, applies, reads, nodes, name, 1};
}

inline constexpr Flowchart kOpening = Chart("OPENING", &NoBidYet, &ReadOpening, kPassNodes);
// Pass, reading every later suit bid as natural.
inline constexpr Flowchart kPassing = Chart("PASSING", &BidMade, &ReadLater<1, true>, kPassNodes);
// Pass, reading suit bids below the three level as cue bids.
inline constexpr Flowchart kPassingNaturalFromThree =
    Chart("PASS3", &BidMade, &ReadLater<3, true>, kPassNodes);
// Pass, giving no bid a meaning.
inline constexpr Flowchart kPassingSilent =
    Chart("SILENT", &BidMade, &ReadLater<1, false>, kPassNodes);
// Doubles whatever happens.
inline constexpr Flowchart kDoubling =
    Chart("DOUBLING", &BidMade, &ReadLater<1, true>, kDoubleNodes);
inline constexpr Flowchart kSlam = Chart("SLAM", &Always, &ReadLater<1, true>, kSixHeartsNodes);
inline constexpr Flowchart kFreak = Chart("FREAK", &Always, &ReadLater<1, true>, kTwoClubsNodes);

// The opening chart followed by `later`, with the toy SLAM and FREAK. The order lives in
// static storage, so a set may be kept in a variable.
template <const Flowchart& later>
inline constexpr std::array<const Flowchart*, 2> kOrderedWith = {&kOpening, &later};
template <const Flowchart& later>
FlowchartSet With() {
  return FlowchartSet{kOrderedWith<later>, &kSlam, &kFreak};
}

// The state ready for a decision's steps: interpretation, evaluation and context as the
// driver prepares them.
inline BiddingState Prepared(BiddingState state, const FlowchartSet& set) {
  InterpretAuction(state, set);
  const EvaluationFacts facts{state.seatToAct(), &state.input.auction, &state.inference,
                              state.ownSettings().aggressiveness};
  state.evaluation = EvaluateHandWith(state.input.hand, facts);
  PrepareBiddingContext(state);
  return state;
}

}  // namespace vexor::toy
