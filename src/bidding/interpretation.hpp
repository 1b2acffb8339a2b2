#pragma once
// The reading of the auction: every call's meaning and the ranges each seat has shown, stated
// by the same flowcharts that choose the calls, and the facts about the auction every
// flowchart reads (the bidding context).

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bidding/flowchart.hpp"
#include "bidding/state.hpp"

namespace vexor {

// The flowcharts the reading and the driver consult: the registry in its order, plus SLAM and
// FREAK, which the driver also walks by rules of its own. Tests substitute small tables.
struct FlowchartSet {
  std::span<const Flowchart* const> ordered;
  const Flowchart* slam = nullptr;
  const Flowchart* freak = nullptr;
};

// The 21 registered flowcharts.
FlowchartSet RegistryFlowcharts();

// Fills state.context for the seat to act from the auction and from what the calls made so
// far have shown (state.inference).
void PrepareBiddingContext(BiddingState& state);

// Rebuilds state.inference from the whole auction. Each call is read with the auction cut to
// the calls before it and its caller as the seat to act, on a working copy that holds no
// cards: what a call shows comes from the auction alone, never from the caller's hand. The
// state's auction, hand, evaluation and context are left as they were.
void InterpretAuction(BiddingState& state);
void InterpretAuction(BiddingState& state, const FlowchartSet& flowcharts);

// One call as the reading saw it, for explanations and the interpretation dialog.
struct InterpretedCall {
  Seat seat = kNoSeat;
  Call call{};
  const Flowchart* flowchart = nullptr;  // the flowchart that read it; none when none applied
  CallInfo info{};
  InferredHand shown{};      // what this call alone showed
  InferredHand handAfter{};  // the caller's record once this call was merged in
};
std::vector<InterpretedCall> InterpretAuctionSteps(const BiddingState& state);
std::vector<InterpretedCall> InterpretAuctionSteps(const BiddingState& state,
                                                   const FlowchartSet& flowcharts);

// The flowchart that reads the seat to act's calls now: SLAM once the seat has asked for aces,
// otherwise the first in order whose appliesNow holds; nullptr when none does.
const Flowchart* ReadingFlowchart(const BiddingState& state, const FlowchartSet& flowcharts);
// The first flowchart in order whose appliesNow holds; nullptr when none does.
const Flowchart* FirstApplyingFlowchart(const BiddingState& state, const FlowchartSet& flowcharts);
// Whether an earlier call of the seat to act asked for aces (meaning 14 or 16).
bool HasAskedForAces(const BiddingState& state);

// What `call` would show if the seat to act made it now, read by `flowchart`. Read on a copy
// without cards, like the interpretation, so it never depends on the hand.
struct CallReading {
  CallInfo info{};
  InferredHand shown{};
};
CallReading ReadCall(const BiddingState& state, const Flowchart& flowchart, Call call);

// The call k places before the seat to act (0 = the right-hand opponent's last call) and its
// meaning; "no call" before the first call, so look-backs never read outside the auction.
std::optional<Call> CallBack(const BiddingState& state, int k);
std::optional<CallInfo> CallInfoBack(const BiddingState& state, int k);
CallMeaning MeaningBack(const BiddingState& state, int k);  // kMeaningNone when there is none

// Folds what one call showed into the caller's record. `earlyPass` is a pass made with fewer
// than four calls before it, which caps the total points at 14.
void MergeShownHand(InferredHand& hand, const InferredHand& shown, bool earlyPass);

// The lines of the interpretation dialog for one seat ("12+ Total Points", "5 Hearts",
// "3 1/2-5 Playing Tricks"), at most six; {"No interpretation available", "for this seat"}
// when the seat has shown nothing.
std::vector<std::string> ShownRangeLines(const InferredHand& hand);
// The same lines when something is shown, otherwise empty.
std::vector<std::string> ShownRangeLinesOrNone(const InferredHand& hand);

// A short English name of a meaning code ("natural opening", "penalty double").
std::string MeaningName(CallMeaning meaning);

}  // namespace vexor
