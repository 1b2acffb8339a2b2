// Responder's rebid, second part: the same decisions as the second part of the general chart,
// on the working values of responder's first part. Reached only from that part.

#include "bidding/flowcharts/constructive_nodes.hpp"
#include "bidding/flowcharts/flowcharts.hpp"
#include "bidding/registry.hpp"

namespace vexor {

namespace {

constexpr auto kNodes = NumberNodeTexts(constructive::PartTwoNodes<kRespRebid1Chart>());

}  // namespace

constexpr Flowchart kRespRebid2Flowchart =
    constructive::PartTwoFlowchart<kRespRebid2Chart, kRespRebid1Chart>(kNodes);

}  // namespace vexor
