// Bidding when partner has bid, second part: four-card suits, the fourth suit, preference and
// the choice of game, and doubles when the opponents compete. Reached only from the first
// part, whose working values it reads.

#include "bidding/flowcharts/constructive_nodes.hpp"
#include "bidding/flowcharts/flowcharts.hpp"
#include "bidding/registry.hpp"

namespace vexor {

namespace {

constexpr FlowchartId kChart = kConstr2Chart;
constexpr FlowchartId kPartOne = kConstr1Chart;

void PreparePartOne(BiddingState& s) { FlowchartAt(kPartOne)->prepare(s); }

constexpr auto kNodes = constructive::PartTwoNodes<kPartOne>();

}  // namespace

constexpr Flowchart kConstr2Flowchart{
    kFlowchartSpecs[kChart].title,
    static_cast<std::uint16_t>(kFlowchartSpecs[kChart].introIndex),
    &PreparePartOne,
    &NeverApplies,
    &InterpretNothing,
    kNodes,
    kFlowchartSpecs[kChart].fileName,
    static_cast<std::uint16_t>(kFlowchartSpecs[kChart].boxCount)};

}  // namespace vexor
