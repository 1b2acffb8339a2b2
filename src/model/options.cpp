/*
 * Resets an options block to its member defaults, and makes a copy of a block with its numbers
 * forced into range, leaving the input untouched.
 */
#include "model/options.hpp"

#include <algorithm>

namespace vexor {

void InitEngineOptions(EngineOptions& block) { block = EngineOptions{}; }

EngineOptions DefaultEngineOptions() { return EngineOptions{}; }

namespace {
std::int16_t Clamp16(int v, int lo, int hi) {
  return static_cast<std::int16_t>(std::clamp(v, lo, hi));
}
}  // namespace

EngineOptions ClampedOptions(const EngineOptions& block) {
  EngineOptions out = block;
  // Out-of-range limits move to the nearest end: 20 becomes 16 and 5 becomes 12.
  for (auto& side : out.conventions) side.ntLimit = Clamp16(side.ntLimit, kMinNtLimit, kMaxNtLimit);
  for (auto& a : out.aggressiveness) a = Clamp16(a, kMinAggressiveness, kMaxAggressiveness);
  out.dealerOption = Clamp16(out.dealerOption, 0, 4);
  out.bestHandOption = Clamp16(out.bestHandOption, 0, 6);
  // Any value other than the computer's counts as human.
  for (auto& t : out.playerType) t = t != kComputerPlayer ? kHumanPlayer : kComputerPlayer;
  out.playingLevel = Clamp16(out.playingLevel, 1, kMaxPlayingLevel);
  out.doubleDummy = out.doubleDummy != 0 ? 1 : 0;
  return out;
}

}  // namespace vexor
