/*
 * Runs flowchart tables and checks their structure. A walk prepares the chart, follows tests from
 * node 0, moves into another chart at a jump and ends at a node that yields a call value, which is
 * then checked against the auction. Whatever the walk cannot make sense of becomes a pass. The
 * table check is separate, reads the nodes without calling their functions, and looks at one table
 * at a time.
 */
#include "bidding/flowchart.hpp"

#include <cstddef>

namespace vexor {

namespace {

void Prepare(const Flowchart& flowchart, BiddingState& state) {
  if (flowchart.prepare) flowchart.prepare(state);
}

}  // namespace

bool NeverApplies(const BiddingState&) { return false; }

void InterpretNothing(BiddingState&, Call, InferredHand&, CallInfo&) {}

// An insufficient bid turns into a pass and is not raised to the next legal level. Codes 0, 1 and
// 2 skip the comparison because they are not bids.
int ValidateFlowchartResult(int result, int lowestLegalBid) {
  if (result == 0 || result == 1 || result == 2) return result;
  if (IsValidCallValue(result) && result >= lowestLegalBid) return result;
  return 0;
}

int WalkFlowchart(const Flowchart& flowchart, BiddingState& state) {
  const Flowchart* current = &flowchart;
  Prepare(*current, state);
  // A sound table ends within its node count and a chain of jumps never enters a flowchart
  // twice; the budgets turn a faulty table into a pass instead of a walk that never ends.
  std::size_t budget = current->nodes.size();
  int jumpsLeft = kFlowchartCount;
  std::size_t index = 0;
  int result = 0;
  for (;;) {
    // The index test also covers an empty table, reached directly or by a jump.
    if (budget == 0 || index >= current->nodes.size()) return 0;
    --budget;
    const FlowchartNode& node = current->nodes[index];
    if (node.kind == kNodeFixedCall) {
      result = node.yes;
      break;
    }
    if (node.kind == kNodeComputedCall) {
      if (!node.function) return 0;
      result = node.function(state);
      break;
    }
    if (node.kind == kNodeTest) {
      if (!node.function) return 0;
      index = node.function(state) != 0 ? node.yes : node.no;
      continue;
    }
    if (node.kind == kNodeJump) {
      if (!node.target || jumpsLeft-- == 0) return 0;
      current = node.target;
      // The new chart must be prepared before its first node runs, since its tests read working
      // values that its own prepare fills in.
      Prepare(*current, state);
      budget += current->nodes.size();
      index = 0;
      continue;
    }
    return 0;
  }
  return ValidateFlowchartResult(result, state.input.auction.lowestLegalBid);
}

std::vector<std::string> FlowchartTableProblems(const Flowchart& flowchart) {
  std::vector<std::string> problems;
  const auto nodes = flowchart.nodes;
  const std::size_t n = nodes.size();
  const auto where = [](std::size_t i) { return "node " + std::to_string(i); };
  for (std::size_t i = 0; i < n; ++i) {
    const FlowchartNode& node = nodes[i];
    switch (node.kind) {
      case kNodeFixedCall:
        if (!IsValidCallValue(node.yes)) problems.push_back(where(i) + ": not a call code");
        break;
      case kNodeComputedCall:
        if (!node.function) problems.push_back(where(i) + ": computed call without a function");
        break;
      case kNodeTest:
        if (!node.function) problems.push_back(where(i) + ": test without a function");
        if (node.yes >= n || node.no >= n)
          problems.push_back(where(i) + ": branch outside the table");
        break;
      case kNodeJump:
        if (!node.target || !node.target->isBuilt())
          problems.push_back(where(i) + ": jump to no built flowchart");
        break;
      default:
        problems.push_back(where(i) + ": unknown kind " + std::to_string(node.kind));
    }
  }
  // The search below uses branch targets as indices without checking them, so it may run only on a
  // table that passed the checks above.
  if (!problems.empty() || n == 0) return problems;

  // Depth-first from node 0: a node met again while still on the path closes a cycle.
  enum class Mark { kUnseen, kOnPath, kDone };
  std::vector<Mark> mark(n, Mark::kUnseen);
  std::vector<std::pair<std::size_t, int>> stack{{0, 0}};  // node, branches followed
  mark[0] = Mark::kOnPath;
  while (!stack.empty()) {
    auto& [i, followed] = stack.back();
    const FlowchartNode& node = nodes[i];
    // Anything but a test is a leaf here. A jump leaves the table, so a loop running through
    // several charts is not found by this search; the walk's jump budget ends it.
    if (node.kind != kNodeTest || followed == 2) {
      mark[i] = Mark::kDone;
      stack.pop_back();
      continue;
    }
    const std::size_t next = followed++ == 0 ? node.yes : node.no;
    if (mark[next] == Mark::kOnPath) {
      problems.push_back(where(i) + ": cycle back to node " + std::to_string(next));
    } else if (mark[next] == Mark::kUnseen) {
      mark[next] = Mark::kOnPath;
      // This may reallocate the stack and leave i and followed dangling, so nothing may use them
      // after it.
      stack.emplace_back(next, 0);
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (mark[i] == Mark::kUnseen) problems.push_back(where(i) + ": unreachable from node 0");
  }
  return problems;
}

}  // namespace vexor
