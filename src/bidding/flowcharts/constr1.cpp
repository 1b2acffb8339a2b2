// Bidding when partner has bid: the general chart of the constructive auction once both
// partners have called, choosing between a fit, a new suit, notrump and the minors. Hands it
// does not settle go on to its second part; slam hands to SLAM.

#include "bidding/flowcharts/constructive_nodes.hpp"
#include "bidding/flowcharts/flowcharts.hpp"
#include "bidding/registry.hpp"

namespace vexor {

namespace {

constexpr FlowchartId kChart = kConstr1Chart;

constexpr auto kNodes =
    NumberNodeTexts(constructive::PartOneNodes<kChart>(&kConstr2Flowchart, &kSlamFlowchart));

}  // namespace

constexpr Flowchart kConstr1Flowchart{
    kFlowchartSpecs[kChart].title,
    static_cast<std::uint16_t>(kFlowchartSpecs[kChart].introIndex),
    &constructive::PreparePartOne<kChart>,
    &constructive::PartOneApplies,
    &constructive::ReadFreeCall,
    kNodes,
    kFlowchartSpecs[kChart].fileName,
    static_cast<std::uint16_t>(kFlowchartSpecs[kChart].boxCount)};

}  // namespace vexor
