#include "bidding/flowcharts/flowcharts.hpp"
#include "bidding/registry.hpp"

namespace vexor {

// The table is not built yet; until it is, this flowchart never governs a call.
constexpr Flowchart kDblRespFlowchart = UnbuiltFlowchart<kDblRespChart>();

}  // namespace vexor
