// Responder's rebid after partner opened: the same decisions as the general chart of the
// constructive auction, on its own working values, going on to its own second part.

#include "bidding/flowcharts/constructive_nodes.hpp"
#include "bidding/flowcharts/flowcharts.hpp"
#include "bidding/registry.hpp"

namespace vexor {

namespace {

constexpr FlowchartId kChart = kRespRebid1Chart;

void PrepareResponderRebid(BiddingState& s) {
  constructive::PrepareConstructive(s, s.work[kChart], constructive::TrumpRule::kWithOwnLongSuit);
}

// Partner opened six calls back and the seat has responded since.
bool ResponderRebids(const BiddingState& s) {
  return CallsMade(s) > 5 && MeaningBefore(s, 5) == kMeaningNaturalOpening &&
         constructive::PartOneApplies(s);
}

void InterpretResponderRebid(BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  constructive::ReadConstructiveCall(s, call, shown, info, constructive::Caller::kFree);
}

constexpr auto kNodes = constructive::PartOneNodes<kChart>(&kRespRebid2Flowchart, &kSlamFlowchart);

}  // namespace

constexpr Flowchart kRespRebid1Flowchart{
    kFlowchartSpecs[kChart].title,
    static_cast<std::uint16_t>(kFlowchartSpecs[kChart].introIndex),
    &PrepareResponderRebid,
    &ResponderRebids,
    &InterpretResponderRebid,
    kNodes,
    kFlowchartSpecs[kChart].fileName,
    static_cast<std::uint16_t>(kFlowchartSpecs[kChart].boxCount)};

}  // namespace vexor
