// Flowchart drawing files: the first byte picks the flowchart, the rest is the file.
#include <span>

#include "bidding/drawing/drawing.hpp"
#include "bidding/registry.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const vexor::Flowchart* chart = vexor::FlowchartAt(data[0] % vexor::FlowchartCount());
  if (chart == nullptr) return 0;
  (void)vexor::ReadFlowchartDrawing(std::span<const std::uint8_t>(data + 1, size - 1), *chart);
  return 0;
}
