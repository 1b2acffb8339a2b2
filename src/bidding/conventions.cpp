/*
 * Turns an options block's per-side switches and numbers into the compact settings the bidding
 * engine reads, the switches as bits and the two numbers held to their ranges.
 */
#include "bidding/conventions.hpp"

#include <algorithm>

namespace vexor {

// Writes each bit whether it is on or off. Switches numbered 16 and up land in word1:
// kConvSplinters, 17, becomes 1 << (17 & 15), the value 2 there.
ConventionFlags PackConventionFlags(const SideConventions& side) {
  ConventionFlags flags;
  flags.set(kConvWeakTwo, side.weakTwo);
  flags.set(kConvWeakJump, side.weakJump);
  flags.set(kConvForceNT, side.forceNT);
  flags.set(kConvNegativeDouble, side.negativeDouble);
  flags.set(kConvJacobyTransfer, side.jacobyTransfer);
  flags.set(kConvUnusualNT, side.unusualNT);
  flags.set(kConvLimitRaises, side.limitRaises);
  flags.set(kConvCappelletti, side.cappelletti);
  flags.set(kConvMichaels, side.michaels);
  flags.set(kConvSystem1, side.system1);
  flags.set(kConvSystem2, side.system2);
  flags.set(kConvTexas, side.texas);
  flags.set(kConvFlannery, side.flannery);
  flags.set(kConvDrury, side.drury);
  flags.set(kConvReverseDrury, side.reverseDrury);
  flags.set(kConvRkc, side.rkc);
  flags.set(kConvWjs, side.wjs);
  flags.set(kConvSplinters, side.splinters);
  return flags;
}

BiddingSettings PackConventions(const EngineOptions& block) {
  BiddingSettings settings;
  for (int s = 0; s < 2; ++s) {
    SideBidding& side = settings.side[s];
    side.flags = PackConventionFlags(block.conventions[s]);
    // Clamped as int first and narrowed to 16 bits afterwards, so the narrowing cannot change the
    // value.
    side.ntLimit = static_cast<std::int16_t>(
        std::clamp<int>(block.conventions[s].ntLimit, kMinNtLimit, kMaxNtLimit));
    side.aggressiveness = static_cast<std::int16_t>(
        std::clamp<int>(block.aggressiveness[s], kMinAggressiveness, kMaxAggressiveness));
  }
  return settings;
}

}  // namespace vexor
