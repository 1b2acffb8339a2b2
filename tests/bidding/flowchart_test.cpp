/*
 * Walks small hand-made flowcharts to pin how nodes are followed, how a result is checked and how
 * faulty tables are handled. A walk starts at node 0, follows test branches and jumps between
 * charts, and ends at a fixed or computed call. Callbacks share data through the state's working
 * values: slot 0 holds the event log, slot 1 a flag from the second chart's prepare step, slot 2
 * the result to compute. FlowchartTableProblems examines the same tables without walking them and
 * names their faults.
 */
#include <gtest/gtest.h>

#include "bidding/flowchart.hpp"

namespace vexor {
namespace {

// The walk's events, logged into the first flowchart's working values: value[0] counts them.
void Log(BiddingState& s, int event) {
  auto& v = s.work[0].value;
  // The count is raised first, so events fill positions 1, 2, 3 and so on, and position 0 stays
  // the counter. There is no bounds check; the longest walk here logs four events.
  v[static_cast<std::size_t>(++v[0])] = event;
}
std::vector<int> Events(const BiddingState& s) {
  const auto& v = s.work[0].value;
  return {v.begin() + 1, v.begin() + 1 + v[0]};
}

enum Event { kFirstPrepared = 1, kFirstTested, kSecondPrepared, kSecondTested };

void PrepareFirst(BiddingState& s) { Log(s, kFirstPrepared); }
void PrepareSecond(BiddingState& s) {
  Log(s, kSecondPrepared);
  // Without this step SecondTest would read 0 and the walk would end at node 1 with a pass, so the
  // final call also proves that prepare ran.
  s.work[1].value[0] = 1;  // a working value the second chart's test reads
}
std::int16_t FirstTest(BiddingState& s) {
  Log(s, kFirstTested);
  return 1;
}
std::int16_t SecondTest(BiddingState& s) {
  Log(s, kSecondTested);
  return static_cast<std::int16_t>(s.work[1].value[0]);
}

// A nonzero test result takes the first index, zero the second. Here 1 leads to node 2, one heart,
// and 0 to node 1, a pass.
constexpr FlowchartNode kSecondNodes[] = {
    TestNode(&SecondTest, 2, 1),
    FixedCallNode(0),
    FixedCallNode(Call::Bid(1, kHearts).value),
};
constexpr Flowchart kSecond{
    "second", 0, &PrepareSecond, &NeverApplies, &InterpretNothing, kSecondNodes, "SECOND.FCD", 3};

// Node 1 of the first chart is its jump; after the jump, the indices are the second chart's.
constexpr FlowchartNode kFirstNodes[] = {
    TestNode(&FirstTest, 1, 2),
    JumpNode(&kSecond),
    FixedCallNode(Call::Bid(2, kClubs).value),
};
constexpr Flowchart kFirst{"first",           0,           &PrepareFirst, &NeverApplies,
                           &InterpretNothing, kFirstNodes, "FIRST.FCD",   3};

// Builds a fresh state with North as dealer, the calls going round from there. Each walk needs its
// own, because callbacks write into the working values.
BiddingState StateAfter(std::initializer_list<Call> calls) {
  BiddingInput input;
  input.auction.reset(kNorth);
  for (Call c : calls) input.auction.append(c);
  return MakeBiddingState(input);
}

TEST(WalkFlowchart, JumpRunsTheTargetsPrepareBeforeItsFirstNode) {
  BiddingState state = StateAfter({});
  // FirstTest returns 1, which leads to the jump at node 1. The walk then restarts at node 0 of
  // the second chart, where SecondTest picks node 2.
  EXPECT_EQ(WalkFlowchart(kFirst, state), Call::Bid(1, kHearts).value);
  EXPECT_EQ(Events(state),
            (std::vector<int>{kFirstPrepared, kFirstTested, kSecondPrepared, kSecondTested}));
}

// The computed node returns what the test put in a working value.
std::int16_t Computed(BiddingState& s) { return static_cast<std::int16_t>(s.work[2].value[0]); }
constexpr FlowchartNode kComputedNodes[] = {ComputedCallNode(&Computed)};
// The null prepare is allowed: the walk goes straight to the first node.
constexpr Flowchart kComputed{
    "computed", 0, nullptr, &NeverApplies, &InterpretNothing, kComputedNodes, "COMPUTED.FCD", 1};

struct ResultCase {
  int computed;
  int expected;
};

// Bids are numbered 16 times the level plus the strain, clubs being 0 and notrump 4: one spade is
// 19, one notrump 20 and seven notrump 116. So 31 is level one with strain 15, which does not
// exist. Values 1 and 2 skip the comparison with the lowest legal bid; the driver's LegalOrPass is
// where an illegal double becomes a pass.
TEST(WalkFlowchart, ResultIsCheckedAgainstTheAuction) {
  // After one spade the lowest legal bid is one notrump.
  const ResultCase cases[] = {
      {0, 0},   {1, 1},     {2, 2},       // passed through even when illegal
      {3, 0},   {15, 0},    {-1, 0},      // not calls
      {19, 0},  {18, 0},                  // insufficient
      {20, 20}, {116, 116},               // one notrump, seven notrump
      {117, 0}, {31, 0},    {0x7FFF, 0},  // beyond seven notrump, or no strain
  };
  for (const ResultCase& c : cases) {
    BiddingState state = StateAfter({Call::Bid(1, kSpades)});
    state.work[2].value[0] = c.computed;
    EXPECT_EQ(WalkFlowchart(kComputed, state), c.expected) << c.computed;
  }
  // When no higher bid is left, even seven notrump turns into a pass.
  EXPECT_EQ(ValidateFlowchartResult(116, kNoBidPossible), 0);
}

std::int16_t Always(BiddingState&) { return 1; }
// Each node's branches lead to the other, so no call is ever reached and the walk has to stop by
// itself.
constexpr FlowchartNode kLoopNodes[] = {TestNode(&Always, 1, 1), TestNode(&Always, 0, 0)};
constexpr FlowchartNode kOutsideNodes[] = {TestNode(&Always, 5, 0)};
constexpr FlowchartNode kUnknownKindNodes[] = {{7, 0, 0, 0, 16, 0, nullptr, nullptr}};
constexpr FlowchartNode kUnreachableNodes[] = {FixedCallNode(16), FixedCallNode(17)};
constexpr FlowchartNode kBrokenJumpNodes[] = {JumpNode(nullptr)};
// Declared ahead of its definition because the node table and the chart each need the other's
// address.
extern const Flowchart kJumpsToItself;
constexpr FlowchartNode kSelfJumpNodes[] = {JumpNode(&kJumpsToItself)};
constexpr Flowchart kJumpsToItself{
    "self", 0, nullptr, &NeverApplies, &InterpretNothing, kSelfJumpNodes, "SELF.FCD", 1};

// The chart only views the nodes, so the array passed in must outlive it; the tables above are
// static.
constexpr Flowchart Table(std::span<const FlowchartNode> nodes) {
  return Flowchart{"t", 0, nullptr, &NeverApplies, &InterpretNothing, nodes, "T.FCD", 0};
}

TEST(WalkFlowchart, FaultyTablesEndWithPass) {
  // The unreachable table is left out, since its walk simply ends at node 0 with a bid. The
  // self-jump loops through a chart change rather than a branch, and Table({}) has no node 0 to
  // start from.
  for (const Flowchart& f : {Table(kLoopNodes), Table(kOutsideNodes), Table(kUnknownKindNodes),
                             Table(kBrokenJumpNodes), kJumpsToItself, Table({})}) {
    BiddingState state = StateAfter({});
    EXPECT_EQ(WalkFlowchart(f, state), 0);
  }
}

TEST(FlowchartTableProblems, SoundTablesHaveNone) {
  EXPECT_TRUE(FlowchartTableProblems(kFirst).empty());
  EXPECT_TRUE(FlowchartTableProblems(kSecond).empty());
  EXPECT_TRUE(FlowchartTableProblems(kComputed).empty());
}

TEST(FlowchartTableProblems, EachFaultIsNamed) {
  // Returns an empty string when nothing was found, so a missed fault shows up as a failed
  // comparison instead of front() being called on an empty list.
  const auto first = [](const Flowchart& f) {
    const auto problems = FlowchartTableProblems(f);
    return problems.empty() ? std::string{} : problems.front();
  };
  // The cycle is reported at the node whose branch closes it, node 1, not at node 0 where the loop
  // begins.
  EXPECT_EQ(first(Table(kLoopNodes)), "node 1: cycle back to node 0");
  EXPECT_EQ(first(Table(kOutsideNodes)), "node 0: branch outside the table");
  EXPECT_EQ(first(Table(kUnknownKindNodes)), "node 0: unknown kind 7");
  EXPECT_EQ(first(Table(kUnreachableNodes)), "node 1: unreachable from node 0");
  EXPECT_EQ(first(Table(kBrokenJumpNodes)), "node 0: jump to no built flowchart");
}

}  // namespace
}  // namespace vexor
