/*
 * Holds the fixed list of flowcharts and answers lookups over it by position, by address and by
 * name. Names are compared without regard to case and with the drawing suffix removed from both
 * sides, so "opening" and "OPENING.FCD" find the same entry. The searches are linear and return
 * the first match.
 */
#include "bidding/registry.hpp"

#include <algorithm>
#include <cctype>

#include "bidding/flowcharts/flowcharts.hpp"

namespace vexor {

namespace {

// The position must equal the FlowchartId value: kStaymanChart is 16, so its table is entry 16. An
// entry left out would leave a null pointer at the end, which the name search dereferences.
constexpr std::array<const Flowchart*, kFlowchartCount> kRegistry = {
    &kOpeningFlowchart,    &kAcolOpeningFlowchart, &kOvercallFlowchart,  &kRespSuitFlowchart,
    &kRespNtFlowchart,     &kDblRespFlowchart,     &kOpenRebidFlowchart, &kDblRebidFlowchart,
    &kBalanceFlowchart,    &kForcing1NtFlowchart,  &kForcedFlowchart,    &kRespRebid1Flowchart,
    &kRespRebid2Flowchart, &kConstr1Flowchart,     &kConstr2Flowchart,   &kConvRespFlowchart,
    &kStaymanFlowchart,    &kSlamFlowchart,        &kSoloFlowchart,      &kCappellettiFlowchart,
    &kFreakFlowchart,
};

constexpr std::string_view kDrawingSuffix = ".FCD";

bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) ==
                  std::toupper(static_cast<unsigned char>(y));
         });
}

std::string_view WithoutSuffix(std::string_view name) {
  // The longer-than test keeps the subtraction below from wrapping and leaves a bare ".FCD" whole.
  if (name.size() > kDrawingSuffix.size() &&
      SameLetters(name.substr(name.size() - kDrawingSuffix.size()), kDrawingSuffix))
    name.remove_suffix(kDrawingSuffix.size());
  return name;
}

}  // namespace

int FlowchartCount() { return kFlowchartCount; }

const Flowchart* FlowchartAt(int index) {
  if (index < 0 || index >= kFlowchartCount) return nullptr;
  return kRegistry[static_cast<std::size_t>(index)];
}

int FlowchartIndexOf(const Flowchart& flowchart) {
  for (int i = 0; i < kFlowchartCount; ++i) {
    // Compares addresses, so a copy of a registered flowchart yields -1.
    if (kRegistry[static_cast<std::size_t>(i)] == &flowchart) return i;
  }
  return -1;
}

std::string_view FlowchartName(const Flowchart& flowchart) {
  return WithoutSuffix(flowchart.fileName);
}

int FlowchartIndexByName(std::string_view name) {
  const std::string_view wanted = WithoutSuffix(name);
  for (int i = 0; i < kFlowchartCount; ++i) {
    if (SameLetters(FlowchartName(*kRegistry[static_cast<std::size_t>(i)]), wanted)) return i;
  }
  return -1;
}

}  // namespace vexor
