// Whole deals bid by the computer at all four seats under every system, with every convention
// on and with none: each auction legal and complete, and each flowchart whose table is built
// taking part in some of the calls. A short run by default; set VEXOR_BID_DEALS (for example to
// 100000) for the long one: that many deals for each system and convention choice.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "bidding/driver.hpp"
#include "bidding/evaluation.hpp"
#include "bidding/interpretation.hpp"
#include "bidding/registry.hpp"
#include "model/deal.hpp"

namespace vexor {
namespace {

std::int32_t DealsPerChoice() {
  if (const char* text = std::getenv("VEXOR_BID_DEALS")) {
    const long n = std::strtol(text, nullptr, 10);
    if (n > 0) return static_cast<std::int32_t>(n);
  }
  return 500;
}

// The systems as the settings sheet offers them, with the 1NT range choosing one sets.
struct SystemChoice {
  const char* name;
  bool twoOverOne;
  bool acol;
  int ntLimit;
};
constexpr std::array<SystemChoice, 5> kSystems = {{
    {"Std. Amer.", false, false, 16},
    {"2/1", true, false, 16},
    {"ACOL", false, true, 12},
    {"Moscito", false, false, 16},
    {"Precision", false, false, 16},
}};

// The sixteen switches of the sheet.
constexpr std::array<Convention, 16> kSwitches = {
    kConvWeakTwo,        kConvWeakJump,  kConvForceNT,     kConvNegativeDouble,
    kConvJacobyTransfer, kConvUnusualNT, kConvLimitRaises, kConvCappelletti,
    kConvMichaels,       kConvTexas,     kConvFlannery,    kConvDrury,
    kConvReverseDrury,   kConvRkc,       kConvWjs,         kConvSplinters};

BiddingSettings SettingsFor(const SystemChoice& system, bool conventionsOn) {
  SideBidding side;
  side.ntLimit = static_cast<std::int16_t>(system.ntLimit);
  for (const Convention c : kSwitches) side.flags.set(c, conventionsOn);
  side.flags.set(kConvSystem1, system.twoOverOne);
  side.flags.set(kConvSystem2, system.acol);
  BiddingSettings settings;
  settings.side = {side, side};
  return settings;
}

// The flowcharts a walk from `start` enters, following its jumps as the walk does.
std::vector<const Flowchart*> ChartsWalked(const Flowchart& start, BiddingState state) {
  std::vector<const Flowchart*> walked = {&start};
  const Flowchart* chart = &start;
  chart->prepare(state);
  std::size_t index = 0;
  for (int steps = 0; steps < 1000 && index < chart->nodes.size(); ++steps) {
    const FlowchartNode& node = chart->nodes[index];
    if (node.kind == kNodeTest) {
      index = node.function(state) != 0 ? node.yes : node.no;
    } else if (node.kind == kNodeJump && node.target && node.target->isBuilt()) {
      chart = node.target;
      walked.push_back(chart);
      chart->prepare(state);
      index = 0;
    } else {
      break;
    }
  }
  return walked;
}

// Every call's decision, with the flowcharts that took part in it counted by registry index.
struct Sweep {
  std::array<std::int64_t, kFlowchartCount> taking{};

  void count(const Flowchart* chart) {
    const int index = chart ? FlowchartIndexOf(*chart) : -1;
    if (index >= 0) ++taking[static_cast<std::size_t>(index)];
  }

  Call decide(const BiddingInput& input) {
    BiddingState state = MakeBiddingState(input);
    BiddingState before = state;
    const CallDecision decision = DecideCall(state);
    EvaluateHand(before, before.input.hand);
    PrepareBiddingContext(before);
    if (decision.source == CallSource::kSlam) count(FlowchartAt(kSlamChart));
    if (decision.source == CallSource::kFreak) count(FlowchartAt(kFreakChart));
    if (decision.governing && decision.governing->isBuilt()) {
      for (const Flowchart* chart : ChartsWalked(*decision.governing, before)) count(chart);
    }
    return decision.call;
  }
};

std::string AuctionText(const Auction& auction) {
  std::string text;
  for (int i = 0; i < auction.count; ++i)
    text += (i ? " " : "") + CallText(auction.calls[static_cast<std::size_t>(i)]);
  return text;
}

TEST(SystemSweep, EveryAuctionLegalAndCompleteAndEveryBuiltFlowchartTakesPart) {
  const std::int32_t deals = DealsPerChoice();
  Sweep sweep;
  std::int32_t first = 1;
  for (const SystemChoice& system : kSystems) {
    for (const bool on : {false, true}) {
      const BiddingSettings settings = SettingsFor(system, on);
      const std::string choice =
          std::string(system.name) + (on ? ", every convention" : ", no conventions");
      RandomState random;
      // Each choice bids deals of its own, so the run as a whole meets more hands.
      for (std::int32_t n = first; n < first + deals; ++n) {
        const Hands hands = DealFromNumber(random, NextDealNumber(n));
        BiddingInput input;
        input.settings = settings;
        input.vulnerability = VulnerabilityForDealNumber(n);
        input.auction.reset(DealerForDealNumber(n, 0));
        while (!input.auction.isComplete() && input.auction.count < kMaxCalls) {
          input.hand = hands[input.auction.seatToAct];
          const Call call = sweep.decide(input);
          ASSERT_TRUE(input.auction.isLegal(call))
              << choice << ", deal " << n << ": " << CallText(call) << " after "
              << AuctionText(input.auction);
          input.auction.append(call);
        }
        ASSERT_TRUE(input.auction.isComplete())
            << choice << ", deal " << n << ": " << AuctionText(input.auction);
      }
      first += deals;
    }
  }
  for (int i = 0; i < FlowchartCount(); ++i) {
    const Flowchart* chart = FlowchartAt(i);
    if (!chart->isBuilt()) continue;
    EXPECT_GT(sweep.taking[static_cast<std::size_t>(i)], 0)
        << FlowchartName(*chart) << " made none of the calls";
  }
}

}  // namespace
}  // namespace vexor
