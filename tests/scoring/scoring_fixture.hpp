#pragma once
// Finished deals for the scoring tests, written the way a score sheet reads them.

#include "scoring/contract_score.hpp"

namespace vexor::testing {

// A played contract; doubling 0, 1 or 2 sets the marks the way the auction does.
inline DealResult Played(int level, Strain strain, Seat declarer, int tricks, int doubling = 0,
                         Vulnerability vulnerability = kVulNone) {
  DealResult d;
  d.contract.level = level;
  d.contract.strain = strain;
  d.contract.setDoubling(doubling);
  d.contract.declarer = declarer;
  d.declarerTricks = tricks;
  d.vulnerability = vulnerability;
  return d;
}

// Making exactly, or with `over` overtricks (negative: down).
inline DealResult Making(int level, Strain strain, Seat declarer, int over = 0, int doubling = 0,
                         Vulnerability vulnerability = kVulNone) {
  return Played(level, strain, declarer, level + 6 + over, doubling, vulnerability);
}

inline DealResult PassedOut(Vulnerability vulnerability = kVulNone) {
  DealResult d;
  d.vulnerability = vulnerability;
  return d;
}

}  // namespace vexor::testing
