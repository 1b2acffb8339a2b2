#pragma once
// A bidding situation for the flowchart table tests: the hand of the seat to act as
// "S.H.D.C", the dealer, the vulnerability, the auction so far as "1H P 1NT", and the
// conventions and 1NT range both sides play. The state is read exactly as the driver reads it
// before a decision: the auction interpreted, the hand evaluated, the context built.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "bidding/driver.hpp"
#include "bidding/flowchart.hpp"
#include "bidding/interpretation.hpp"
#include "model/deal.hpp"

namespace vexor::charts {

struct Situation {
  std::string_view hand;
  std::string_view calls = "";
  std::initializer_list<Convention> conventions = {};
  Seat dealer = kNorth;
  Vulnerability vulnerability = kVulNone;
  int ntLimit = 16;
};

// An empty text is a hand without cards, for situations that only read the auction.
inline CardSet HandOf(std::string_view text) {
  if (text.empty()) return CardSet{};
  const PbnDealParse parse = ParsePbnHand(text);
  EXPECT_TRUE(parse.ok()) << parse.error << " in " << text;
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

inline BiddingSettings SettingsOf(const Situation& s) {
  SideBidding side;
  for (Convention c : s.conventions) side.flags.set(c, true);
  side.ntLimit = static_cast<std::int16_t>(s.ntLimit);
  BiddingSettings settings;
  settings.side = {side, side};
  return settings;
}

inline BiddingState StateOf(const Situation& s) {
  BiddingInput input;
  input.hand = HandOf(s.hand);
  input.auction = AuctionOf(s.dealer, s.calls);
  input.vulnerability = s.vulnerability;
  input.settings = SettingsOf(s);
  BiddingState state = MakeBiddingState(input);
  EvaluateHand(state, state.input.hand);  // interprets the auction first
  PrepareBiddingContext(state);
  return state;
}

// The call `chart` produces in the situation, as text ("1NT" is "1N").
inline std::string WalkText(const Flowchart& chart, const Situation& s) {
  BiddingState state = StateOf(s);
  return CallText(Call{WalkFlowchart(chart, state)});
}

// The call the driver chooses in the situation.
inline std::string ChosenText(const Situation& s) {
  BiddingState state = StateOf(s);
  return CallText(DecideCall(state).call);
}

// What the last call of `s.calls` showed, as the interpretation read it.
inline InterpretedCall LastReading(const Situation& s) {
  const BiddingState state = StateOf(s);
  const auto steps = InterpretAuctionSteps(state);
  EXPECT_FALSE(steps.empty());
  return steps.empty() ? InterpretedCall{} : steps.back();
}

}  // namespace vexor::charts
