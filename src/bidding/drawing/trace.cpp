/*
 * Replays, for display, the walk a decision makes through one chart, recording the nodes visited,
 * the answers and the final call. PrepareForDecision must run first: the choice of chart reads the
 * evaluation it stores in the state, and the final check of the call reads the context. nextNode
 * then follows the recorded answers without asking any question again.
 */
#include "bidding/drawing/trace.hpp"

#include "bidding/evaluation.hpp"
#include "bidding/interpretation.hpp"
#include "bidding/registry.hpp"

namespace vexor {

namespace {

// Eleven playing tricks, in the half tricks the evaluation counts.
constexpr int kFreakPlayingHalves = 21;

}  // namespace

void PrepareForDecision(BiddingState& state) {
  InterpretAuction(state);
  const EvaluationFacts facts{state.seatToAct(), &state.input.auction, &state.inference,
                              state.ownSettings().aggressiveness};
  state.evaluation = EvaluateHandWith(state.input.hand, facts);
  PrepareBiddingContext(state);
}

const Flowchart* GoverningFlowchart(const BiddingState& state) {
  const FlowchartSet charts = RegistryFlowcharts();
  if (state.input.auction.isComplete()) return nullptr;
  if (HasAskedForAces(state)) return charts.slam;
  // The count is in halves: 22 halves are eleven tricks and pass this test, 21 do not.
  if (state.evaluation.playingTricksTotal > kFreakPlayingHalves) return charts.freak;
  return FirstApplyingFlowchart(state, charts);
}

bool FlowchartTrace::isVisited(int node) const {
  return node >= 0 && static_cast<std::size_t>(node) < visited.size() &&
         visited[static_cast<std::size_t>(node)] != 0;
}

int FlowchartTrace::nextNode(const Flowchart& chart, int node) const {
  // The end node is visited but leads nowhere, so it is ruled out before its branches are read; a
  // fixed call keeps its call in `yes`, not a node index.
  if (!isVisited(node) || node == endNode) return -1;
  const FlowchartNode& n = chart.nodes[static_cast<std::size_t>(node)];
  if (n.kind != kNodeTest) return -1;
  return answer[static_cast<std::size_t>(node)] > 0 ? n.yes : n.no;
}

FlowchartTrace TraceFlowchart(const Flowchart& chart, BiddingState& state, bool continuing) {
  FlowchartTrace trace;
  if (chart.nodes.empty()) return trace;
  if (!continuing && GoverningFlowchart(state) != &chart) return trace;
  trace.visited.assign(chart.nodes.size(), 0);
  trace.answer.assign(chart.nodes.size(), -1);
  if (chart.prepare) chart.prepare(state);
  std::size_t node = 0;
  // The tables hold no cycle, so a walk visits each node at most once.
  for (std::size_t steps = 0; steps < chart.nodes.size() && node < chart.nodes.size(); ++steps) {
    const FlowchartNode& n = chart.nodes[node];
    trace.visited[node] = 1;
    if (n.kind != kNodeTest || !n.function) {
      trace.endNode = static_cast<int>(node);
      if (n.kind == kNodeFixedCall) trace.call = n.yes;
      if (n.kind == kNodeComputedCall && n.function) trace.call = n.function(state);
      if (trace.call)
        trace.call = ValidateFlowchartResult(*trace.call, state.context.lowestLegalBid);
      return trace;
    }
    const bool yes = n.function(state) != 0;
    trace.answer[node] = yes ? 1 : 0;
    // A branch outside the table stops the loop with endNode still -1, so empty() is true although
    // nodes are marked.
    node = yes ? n.yes : n.no;
  }
  return trace;
}

}  // namespace vexor
