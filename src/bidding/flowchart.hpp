#pragma once
// Bidding flowcharts: constant tables of nodes that either ask a yes/no question about the hand
// and the auction or produce a call, and the walk that turns a table into a call.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bidding/state.hpp"
#include "model/auction.hpp"
#include "model/inference.hpp"

namespace vexor {

struct Flowchart;

// The operations a flowchart carries. They read and write only the state they are given.
using PrepareFn = void (*)(BiddingState&);
using AppliesFn = bool (*)(const BiddingState&);
using InterpretFn = void (*)(BiddingState&, Call, InferredHand&, CallInfo&);
using NodeFn = std::int16_t (*)(BiddingState&);

enum NodeKind : std::int8_t {
  kNodeFixedCall = 0,
  kNodeComputedCall = 1,
  kNodeTest = 2,
  kNodeJump = 3,
};

struct FlowchartNode {
  std::int8_t kind = kNodeFixedCall;  // any other value ends the walk with a pass
  std::uint8_t reserved = 0;
  std::uint16_t textIndex = 0;        // drawing file line of the box text; 0 for fixed calls, jumps
  std::uint16_t commentIndex = 0;     // drawing file line of the commentary; 0 none
  std::uint8_t yes = 0;               // test: node when true; fixed call: the call code
  std::uint8_t no = 0;                // test: node when false
  NodeFn function = nullptr;          // test (non-zero = yes) or computed call
  const Flowchart* target = nullptr;  // jump: the flowchart to continue in, at its node 0
};

// Node builders, so tables read as one line a node.
constexpr FlowchartNode FixedCallNode(int call, int commentIndex = 0) {
  return {kNodeFixedCall,
          0,
          0,
          static_cast<std::uint16_t>(commentIndex),
          static_cast<std::uint8_t>(call),
          0,
          nullptr,
          nullptr};
}
constexpr FlowchartNode ComputedCallNode(NodeFn function, int textIndex = 0, int commentIndex = 0) {
  return {kNodeComputedCall,
          0,
          static_cast<std::uint16_t>(textIndex),
          static_cast<std::uint16_t>(commentIndex),
          0,
          0,
          function,
          nullptr};
}
constexpr FlowchartNode TestNode(NodeFn test, int yes, int no, int textIndex = 0,
                                 int commentIndex = 0) {
  return {kNodeTest,
          0,
          static_cast<std::uint16_t>(textIndex),
          static_cast<std::uint16_t>(commentIndex),
          static_cast<std::uint8_t>(yes),
          static_cast<std::uint8_t>(no),
          test,
          nullptr};
}
constexpr FlowchartNode JumpNode(const Flowchart* target, int commentIndex = 0) {
  return {kNodeJump, 0, 0, static_cast<std::uint16_t>(commentIndex), 0, 0, nullptr, target};
}

// Where a node's texts sit in its drawing file's line table: a fixed slot per node after the
// introduction, so the tables and the generated drawings agree without counting lines.
inline constexpr int kIntroFirstLine = 1;
inline constexpr int kIntroMaxLines = 30;
inline constexpr int kBoxTextMaxLines = 5;
inline constexpr int kCommentMaxLines = 14;
inline constexpr int kFirstNodeLine = kIntroFirstLine + kIntroMaxLines + 1;
inline constexpr int kNodeLineStride = kBoxTextMaxLines + 1 + kCommentMaxLines + 1;
constexpr int NodeTextLine(int node) { return kFirstNodeLine + node * kNodeLineStride; }
constexpr int NodeCommentLine(int node) { return NodeTextLine(node) + kBoxTextMaxLines + 1; }

// A table with every node's text and commentary indices set to its slot; fixed calls and
// jumps draw their own box text, so theirs stays 0.
template <std::size_t count>
constexpr std::array<FlowchartNode, count> NumberNodeTexts(std::array<FlowchartNode, count> nodes) {
  for (std::size_t i = 0; i < count; ++i) {
    const int node = static_cast<int>(i);
    const bool drawsOwnText = nodes[i].kind == kNodeFixedCall || nodes[i].kind == kNodeJump;
    nodes[i].textIndex = static_cast<std::uint16_t>(drawsOwnText ? 0 : NodeTextLine(node));
    nodes[i].commentIndex = static_cast<std::uint16_t>(NodeCommentLine(node));
  }
  return nodes;
}

struct Flowchart {
  std::string_view title;        // the viewer's caption
  std::uint16_t introIndex = 0;  // drawing file line where the introduction begins
  PrepareFn prepare = nullptr;
  AppliesFn appliesNow = nullptr;
  InterpretFn interpretCall = nullptr;
  std::span<const FlowchartNode> nodes;  // node 0 is the entry; empty until the table is built
  std::string_view fileName;             // "OPENING.FCD"
  std::uint16_t boxCount = 0;            // boxes of the drawing, not nodes

  constexpr bool isBuilt() const { return !nodes.empty(); }
};

// The least every prepare does: bind the seat to act's hand into the flowchart's working
// values (`index` is its registry position).
template <int index>
void BindHand(BiddingState& state) {
  static_assert(index >= 0 && index < kFlowchartCount);
  state.work[index].hand = state.input.hand;
}

// Operations of a flowchart whose table is not built yet: it never governs a call and states
// nothing.
bool NeverApplies(const BiddingState& state);
void InterpretNothing(BiddingState& state, Call call, InferredHand& shown, CallInfo& info);

// The call `flowchart` produces for the seat to act: pass, double and redouble as the table
// gives them (the driver checks their legality), a bid only when it is a real bid at or above
// the lowest legal one; anything else is pass.
int WalkFlowchart(const Flowchart& flowchart, BiddingState& state);

// The walk's last step on its own: a node's result checked against the lowest legal bid.
int ValidateFlowchartResult(int result, int lowestLegalBid);

// What is wrong with a table: a target outside it, a node unreachable from node 0, a cycle,
// a missing function or jump target. Empty for a sound table (and for an unbuilt one).
std::vector<std::string> FlowchartTableProblems(const Flowchart& flowchart);

}  // namespace vexor
