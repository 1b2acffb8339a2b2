#pragma once
// The path the computer's own decision takes through a flowchart, for the viewer: which nodes
// its walk visits and which branch each question takes. The walk is the node tables' own, so the
// viewer shows what the computer really does whatever the drawing file holds.

#include <cstdint>
#include <optional>
#include <vector>

#include "bidding/flowchart.hpp"
#include "bidding/state.hpp"

namespace vexor {

// The state as a decision finds it: the auction's interpretation, the hand's evaluation and the
// context, for the seat to act.
void PrepareForDecision(BiddingState& state);

// The flowchart that governs the seat to act on a prepared state: SLAM after the seat's own ace
// ask, FREAK for eleven playing tricks or more, else the first that applies; nullptr when none.
const Flowchart* GoverningFlowchart(const BiddingState& state);

struct FlowchartTrace {
  std::vector<std::uint8_t> visited;  // per node
  std::vector<std::int8_t> answer;    // per node: 1 yes, 0 no, -1 no question asked
  int endNode = -1;                   // the call or jump node the walk ends on
  std::optional<int> call;            // the end node's call, checked against the auction
  bool empty() const { return endNode < 0; }
  bool isVisited(int node) const;
  // The node the walk goes on to from `node`; -1 at the end or off the path.
  int nextNode(const Flowchart& chart, int node) const;
};

// The walk of `chart` from its node 0 for the seat to act of a prepared state. Unless
// `continuing` (after a jump), the trace stays empty when `chart` does not govern the call.
FlowchartTrace TraceFlowchart(const Flowchart& chart, BiddingState& state, bool continuing);

}  // namespace vexor
