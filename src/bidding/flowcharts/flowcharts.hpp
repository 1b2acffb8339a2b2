#pragma once
// The 21 flowchart tables, one source file each in this folder. Tables refer to each other
// through these names for their jumps.

#include "bidding/flowchart.hpp"

namespace vexor {

extern const Flowchart kOpeningFlowchart;
extern const Flowchart kAcolOpeningFlowchart;
extern const Flowchart kOvercallFlowchart;
extern const Flowchart kRespSuitFlowchart;
extern const Flowchart kRespNtFlowchart;
extern const Flowchart kDblRespFlowchart;
extern const Flowchart kOpenRebidFlowchart;
extern const Flowchart kDblRebidFlowchart;
extern const Flowchart kBalanceFlowchart;
extern const Flowchart kForcing1NtFlowchart;
extern const Flowchart kForcedFlowchart;
extern const Flowchart kRespRebid1Flowchart;
extern const Flowchart kRespRebid2Flowchart;
extern const Flowchart kConstr1Flowchart;
extern const Flowchart kConstr2Flowchart;
extern const Flowchart kConvRespFlowchart;
extern const Flowchart kStaymanFlowchart;
extern const Flowchart kSlamFlowchart;
extern const Flowchart kSoloFlowchart;
extern const Flowchart kCappellettiFlowchart;
extern const Flowchart kFreakFlowchart;

}  // namespace vexor
