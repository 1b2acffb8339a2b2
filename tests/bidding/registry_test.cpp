/*
 * Checks the flowchart registry by reading it by index, by name and by object address, and
 * comparing the answers with kFlowchartSpecs and kFlowchartJumps. The index is the shared key:
 * entry i of the specs must describe FlowchartAt(i), and a jump's from and to are such indexes
 * too. Later tests compare the node tables with these lists, then try a flowchart that has no
 * table.
 */
#include <gtest/gtest.h>

#include <set>

#include "bidding/registry.hpp"

namespace vexor {
namespace {

TEST(FlowchartRegistry, HoldsTheTwentyOneInTheirOrder) {
  ASSERT_EQ(FlowchartCount(), 21);
  EXPECT_EQ(FlowchartAt(-1), nullptr);
  EXPECT_EQ(FlowchartAt(21), nullptr);
  std::set<std::string_view> names;
  for (int i = 0; i < FlowchartCount(); ++i) {
    const Flowchart* f = FlowchartAt(i);
    ASSERT_NE(f, nullptr);
    const FlowchartSpec& entry = kFlowchartSpecs[static_cast<std::size_t>(i)];
    EXPECT_EQ(f->fileName, entry.fileName);
    EXPECT_EQ(f->title, entry.title);
    EXPECT_EQ(f->introIndex, entry.introIndex);
    EXPECT_EQ(f->boxCount, entry.boxCount);
    // The table test below relies on this sum to notice a node of an unknown kind.
    EXPECT_EQ(entry.nodes, entry.fixedCalls + entry.computedCalls + entry.tests + entry.jumps) << i;
    EXPECT_TRUE(f->prepare && f->appliesNow && f->interpretCall) << i;
    EXPECT_EQ(FlowchartIndexOf(*f), i);
    EXPECT_EQ(FlowchartIndexByName(FlowchartName(*f)), i);
    names.insert(FlowchartName(*f));
  }
  // The set drops duplicates, so 21 names means no two flowcharts share one and a lookup by name
  // is unambiguous.
  EXPECT_EQ(names.size(), 21u);
  EXPECT_EQ(FlowchartAt(kOpeningChart)->title, "Deciding on an Opening Bid");
  EXPECT_EQ(FlowchartAt(kStaymanChart)->title, "Rebidding After a Response to Stayman 2\x05");
  EXPECT_EQ(FlowchartName(*FlowchartAt(kCappellettiChart)), "CAPPELLE");
}

TEST(FlowchartRegistry, NamesAreFoundInAnyCaseWithOrWithoutTheSuffix) {
  EXPECT_EQ(FlowchartIndexByName("OPENING"), 0);
  EXPECT_EQ(FlowchartIndexByName("opening.fcd"), 0);
  EXPECT_EQ(FlowchartIndexByName("Freak"), 20);
  // At most one suffix is removed: this leaves OPENING.FCD, which names no flowchart.
  EXPECT_EQ(FlowchartIndexByName("OPENING.FCD.FCD"), -1);
  EXPECT_EQ(FlowchartIndexByName(""), -1);
  EXPECT_EQ(FlowchartIndexByName(".FCD"), -1);
  const Flowchart stranger = UnbuiltFlowchart<kOpeningChart>();
  EXPECT_EQ(FlowchartIndexOf(stranger), -1);  // found by identity, not by name
}

TEST(FlowchartRegistry, JumpTableAgreesWithTheJumpCounts) {
  // The braces zero the counts, so a flowchart with no listed jump compares as 0.
  std::array<int, kFlowchartCount> jumps{};
  for (const FlowchartJump& j : kFlowchartJumps) {
    ++jumps[static_cast<std::size_t>(j.from)];
    EXPECT_LT(j.node, kFlowchartSpecs[static_cast<std::size_t>(j.from)].nodes);
  }
  for (int i = 0; i < kFlowchartCount; ++i)
    EXPECT_EQ(jumps[static_cast<std::size_t>(i)],
              kFlowchartSpecs[static_cast<std::size_t>(i)].jumps)
        << i;
}

// Every table is built, with the registered size and kinds, sound branches, and the jumps the
// registry lists, at the nodes it lists.
TEST(FlowchartRegistry, EveryTableIsBuiltAndMatchesTheRegistry) {
  for (int i = 0; i < FlowchartCount(); ++i) {
    const Flowchart& f = *FlowchartAt(i);
    const FlowchartSpec& entry = kFlowchartSpecs[static_cast<std::size_t>(i)];
    SCOPED_TRACE(entry.fileName);
    ASSERT_TRUE(f.isBuilt());
    // ASSERT stops the test here on a wrong size, before j.node is used as an index into f.nodes.
    ASSERT_EQ(static_cast<int>(f.nodes.size()), entry.nodes);
    std::array<int, 4> kinds{};
    for (const FlowchartNode& node : f.nodes) {
      // A kind outside 0 to 3 is counted nowhere, so the four counts fall short of entry.nodes and
      // the comparison below fails.
      if (node.kind >= 0 && node.kind < 4) ++kinds[static_cast<std::size_t>(node.kind)];
    }
    EXPECT_EQ(kinds, (std::array<int, 4>{entry.fixedCalls, entry.computedCalls, entry.tests,
                                         entry.jumps}));
    EXPECT_EQ(FlowchartTableProblems(f), std::vector<std::string>{});
    for (const FlowchartJump& j : kFlowchartJumps) {
      if (j.from != i) continue;
      const FlowchartNode& node = f.nodes[static_cast<std::size_t>(j.node)];
      EXPECT_EQ(node.kind, kNodeJump) << "node " << j.node;
      // Compares addresses: the target must be the registry's own object, not an equal copy.
      EXPECT_EQ(node.target, FlowchartAt(j.to)) << "node " << j.node;
    }
  }
}

// A flowchart without a table is never chosen and states nothing.
TEST(FlowchartRegistry, AFlowchartWithoutATableNeverApplies) {
  const Flowchart stub = UnbuiltFlowchart<kSlamChart>();
  std::vector<BiddingState> states(3);
  states[0].input.auction.reset(kNorth);
  states[1].input.auction.reset(kEast);
  states[1].input.auction.append(Call::Bid(1, kHearts));
  states[2].input.auction.reset(kSouth);
  for (Call c : {Call::Bid(1, kNotrump), Call::Pass(), Call::Pass()})
    states[2].input.auction.append(c);
  for (const BiddingState& s : states) EXPECT_FALSE(stub.appliesNow(s));
  BiddingState s = states[1];
  EXPECT_EQ(WalkFlowchart(stub, s), 0);
  // An empty table reports no problems, which is why the test above asserts isBuilt() first.
  EXPECT_EQ(FlowchartTableProblems(stub), std::vector<std::string>{});
}

}  // namespace
}  // namespace vexor
