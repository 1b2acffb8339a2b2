#pragma once
// The 21 bidding flowcharts in their fixed order. The order decides which flowchart governs a
// call (the first that applies) and drawing files refer to flowcharts by their position, so
// neither the order nor the numbers may change.

#include <array>
#include <optional>
#include <string_view>

#include "bidding/flowchart.hpp"

namespace vexor {

enum FlowchartId : int {
  kOpeningChart = 0,
  kAcolOpeningChart = 1,
  kOvercallChart = 2,
  kRespSuitChart = 3,
  kRespNtChart = 4,
  kDblRespChart = 5,
  kOpenRebidChart = 6,
  kDblRebidChart = 7,
  kBalanceChart = 8,
  kForcing1NtChart = 9,
  kForcedChart = 10,
  kRespRebid1Chart = 11,
  kRespRebid2Chart = 12,
  kConstr1Chart = 13,
  kConstr2Chart = 14,
  kConvRespChart = 15,
  kStaymanChart = 16,
  kSlamChart = 17,
  kSoloChart = 18,
  kCappellettiChart = 19,
  kFreakChart = 20,
};

// What every table must match: its title, drawing file, and how many nodes of each kind.
struct FlowchartSpec {
  std::string_view fileName;
  std::string_view title;
  int nodes;
  int fixedCalls;
  int computedCalls;
  int tests;
  int jumps;
  int introIndex;
  int boxCount;
};

// The Stayman title ends in the byte 5, which the drawings show as the club symbol.
inline constexpr std::array<FlowchartSpec, kFlowchartCount> kFlowchartSpecs = {{
    {"OPENING.FCD", "Deciding on an Opening Bid", 31, 5, 10, 16, 0, 1, 31},
    {"AOPENING.FCD", "Deciding on an Opening Bid (Acol)", 17, 5, 4, 8, 0, 1, 17},
    {"OVERCALL.FCD", "Bidding or Doubling After an Opening Bid on Your Right", 54, 5, 10, 39, 0, 1,
     77},
    {"RESPSUIT.FCD", "Responding to an Opening Suit Bid", 106, 8, 32, 64, 2, 0, 165},
    {"RESPNT.FCD", "Responding to an Opening No Trump Bid", 99, 8, 26, 65, 0, 1, 141},
    {"DBLRESP.FCD", "Responding to a Take-Out Double", 33, 1, 11, 21, 0, 1, 37},
    {"OPENRBD.FCD", "Opener's Rebid", 52, 1, 17, 30, 4, 0, 61},
    {"DBLREBID.FCD", "Rebidding After a Take-Out Double", 20, 1, 7, 10, 2, 0, 20},
    {"BALANCE.FCD", "Balancing After an Opening Bid and Two Passes", 44, 5, 8, 31, 0, 1, 63},
    {"FORC1NT.FCD", "Response and Rebid After a Forcing 1NT", 16, 0, 7, 8, 1, 0, 17},
    {"FORCED.FCD", "Bidding After Partner Has Made a Forcing Bid", 51, 2, 16, 32, 1, 0, 68},
    {"RESPREB1.FCD", "Rebid by Responder (I)", 55, 1, 19, 33, 2, 0, 99},
    {"RESPREB2.FCD", "Rebid by Responder (II)", 34, 2, 11, 21, 0, 0, 65},
    {"CONSTR1.FCD", "Bidding When Partner Has Bid (I)", 55, 1, 19, 33, 2, 1, 98},
    {"CONSTR2.FCD", "Bidding When Partner Has Bid (II)", 34, 2, 11, 21, 0, 0, 65},
    {"CONVRESP.FCD", "Responding to, and Rebidding after, Conventions", 105, 8, 34, 62, 1, 1, 121},
    {"STAYMAN.FCD", "Rebidding After a Response to Stayman 2\x05", 11, 0, 5, 5, 1, 0, 11},
    {"SLAM.FCD", "Bidding When a Slam is Likely", 30, 5, 4, 21, 0, 0, 41},
    {"SOLO.FCD", "Bidding When Partner Has Passed Throughout", 25, 2, 6, 17, 0, 0, 32},
    {"CAPPELLE.FCD", "Response and Rebid After Cappelletti", 18, 3, 6, 9, 0, 0, 18},
    {"FREAK.FCD", "Bidding a Freak Hand (11 or more Playing Tricks)", 8, 0, 4, 4, 0, 0, 8},
}};

// The jumps between flowcharts; the walk continues at the target's node 0 and never returns.
struct FlowchartJump {
  int from;
  int node;
  int to;
};
inline constexpr std::array<FlowchartJump, 16> kFlowchartJumps = {{
    {kRespSuitChart, 19, kConstr1Chart},
    {kRespSuitChart, 83, kSlamChart},
    {kOpenRebidChart, 16, kConstr1Chart},
    {kOpenRebidChart, 17, kSoloChart},
    {kOpenRebidChart, 18, kForcedChart},
    {kOpenRebidChart, 19, kSlamChart},
    {kDblRebidChart, 2, kForcedChart},
    {kDblRebidChart, 3, kConstr1Chart},
    {kForcing1NtChart, 15, kConstr1Chart},
    {kForcedChart, 48, kSlamChart},
    {kRespRebid1Chart, 52, kRespRebid2Chart},
    {kRespRebid1Chart, 53, kSlamChart},
    {kConstr1Chart, 52, kConstr2Chart},
    {kConstr1Chart, 53, kSlamChart},
    {kConvRespChart, 29, kOpenRebidChart},
    {kStaymanChart, 10, kConstr1Chart},
}};

// A flowchart whose table is not built yet: the registered title, file and box count, the
// placeholder operations and no nodes.
template <FlowchartId id>
constexpr Flowchart UnbuiltFlowchart() {
  constexpr const FlowchartSpec& entry = kFlowchartSpecs[id];
  return Flowchart{entry.title,        static_cast<std::uint16_t>(entry.introIndex),
                   &BindHand<id>,     &NeverApplies,
                   &InterpretNothing, {},
                   entry.fileName,     static_cast<std::uint16_t>(entry.boxCount)};
}

int FlowchartCount();
// nullptr outside 0..FlowchartCount()-1.
const Flowchart* FlowchartAt(int index);
// The registry position of `flowchart`, found by searching the list; -1 when not registered.
int FlowchartIndexOf(const Flowchart& flowchart);

// The drawing file's name without ".FCD" ("OPENING"), the name the tools use.
std::string_view FlowchartName(const Flowchart& flowchart);
// By that name or the full file name, in any case; -1 when there is none.
int FlowchartIndexByName(std::string_view name);

}  // namespace vexor
