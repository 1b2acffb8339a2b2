// Bidding when partner has bid, second part: four-card suits, the fourth suit, preference and
// the choice of game, and doubles when the opponents compete. Reached only from the first
// part, whose working values it reads.

#include "bidding/flowcharts/constructive_nodes.hpp"
#include "bidding/flowcharts/flowcharts.hpp"
#include "bidding/registry.hpp"

namespace vexor {

namespace {

constexpr auto kNodes = NumberNodeTexts(constructive::PartTwoNodes<kConstr1Chart>());

}  // namespace

constexpr Flowchart kConstr2Flowchart =
    constructive::PartTwoFlowchart<kConstr2Chart, kConstr1Chart>(kNodes);

}  // namespace vexor
