// Responder's rebid after partner opened: the same decisions as the general chart of the
// constructive auction, on its own working values, going on to its own second part.

#include "bidding/flowcharts/constructive_nodes.hpp"
#include "bidding/flowcharts/flowcharts.hpp"
#include "bidding/registry.hpp"

namespace vexor {

namespace {

constexpr FlowchartId kChart = kRespRebid1Chart;

// Partner opened six calls back and the seat has responded since.
bool ResponderRebids(const BiddingState& s) {
  return CallsMade(s) > 5 && MeaningBefore(s, 5) == kMeaningNaturalOpening &&
         constructive::PartOneApplies(s);
}

constexpr auto kNodes =
    NumberNodeTexts(constructive::PartOneNodes<kChart>(&kRespRebid2Flowchart, &kSlamFlowchart));

}  // namespace

constexpr Flowchart kRespRebid1Flowchart{
    kFlowchartSpecs[kChart].title,
    static_cast<std::uint16_t>(kFlowchartSpecs[kChart].introIndex),
    &constructive::PreparePartOne<kChart>,
    &ResponderRebids,
    &constructive::ReadFreeCall,
    kNodes,
    kFlowchartSpecs[kChart].fileName,
    static_cast<std::uint16_t>(kFlowchartSpecs[kChart].boxCount)};

}  // namespace vexor
