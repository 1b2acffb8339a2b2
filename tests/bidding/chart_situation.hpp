#pragma once
// A bidding situation for the flowchart table tests: the hand of the seat to act as
// "S.H.D.C", the dealer, the vulnerability, the auction so far as "1H P 1NT", and the
// conventions and 1NT range both sides play. The state is read exactly as the driver reads it
// before a decision: the auction interpreted, the hand evaluated, the context built.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "bidding/driver.hpp"
#include "bidding/flowchart.hpp"
#include "bidding/interpretation.hpp"
#include "model/deal.hpp"

namespace vexor::charts {

struct Situation {
  std::string_view hand;
  std::string_view calls = "";
  std::vector<Convention> conventions = {};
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

// The branches a walk of one flowchart takes (jumps end it): for every node reached, bit 0 set
// when it was left by its yes branch (or is a call), bit 1 when by its no branch.
struct BranchTrace {
  std::vector<int> taken;

  void add(const BranchTrace& other) {
    for (std::size_t i = 0; i < taken.size() && i < other.taken.size(); ++i)
      taken[i] |= other.taken[i];
  }
  // The nodes or branches no walk took: "12" for a node never reached, "12 yes", "12 no".
  std::vector<std::string> missing(const Flowchart& chart) const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < chart.nodes.size(); ++i) {
      const std::string node = std::to_string(i);
      if (taken[i] == 0) {
        out.push_back(node);
      } else if (chart.nodes[i].kind == kNodeTest) {
        if ((taken[i] & 1) == 0) out.push_back(node + " yes");
        if ((taken[i] & 2) == 0) out.push_back(node + " no");
      }
    }
    return out;
  }
};

inline BranchTrace TraceWalkFrom(const Flowchart& chart, BiddingState state) {
  BranchTrace trace{std::vector<int>(chart.nodes.size(), 0)};
  chart.prepare(state);
  std::size_t index = 0;
  for (std::size_t steps = 0; steps < chart.nodes.size() && index < chart.nodes.size(); ++steps) {
    const FlowchartNode& node = chart.nodes[index];
    if (node.kind != kNodeTest) {
      trace.taken[index] |= 1;
      break;
    }
    const bool yes = node.function(state) != 0;
    trace.taken[index] |= yes ? 1 : 2;
    index = yes ? node.yes : node.no;
  }
  return trace;
}

inline BranchTrace TraceWalk(const Flowchart& chart, const Situation& s) {
  return TraceWalkFrom(chart, StateOf(s));
}

}  // namespace vexor::charts
