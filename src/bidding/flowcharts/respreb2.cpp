// Responder's rebid, second part: the same decisions as the second part of the general chart,
// on the working values of responder's first part. Reached only from that part.

#include "bidding/flowcharts/constructive_nodes.hpp"
#include "bidding/flowcharts/flowcharts.hpp"
#include "bidding/registry.hpp"

namespace vexor {

namespace {

constexpr FlowchartId kChart = kRespRebid2Chart;
constexpr FlowchartId kPartOne = kRespRebid1Chart;

void PreparePartOne(BiddingState& s) { FlowchartAt(kPartOne)->prepare(s); }

constexpr auto kNodes = constructive::PartTwoNodes<kPartOne>();

}  // namespace

constexpr Flowchart kRespRebid2Flowchart{
    kFlowchartSpecs[kChart].title,
    static_cast<std::uint16_t>(kFlowchartSpecs[kChart].introIndex),
    &PreparePartOne,
    &NeverApplies,
    &InterpretNothing,
    kNodes,
    kFlowchartSpecs[kChart].fileName,
    static_cast<std::uint16_t>(kFlowchartSpecs[kChart].boxCount)};

}  // namespace vexor
