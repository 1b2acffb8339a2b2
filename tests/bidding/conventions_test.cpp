/*
 * Checks how PackConventions turns the per-side switches and limits of an EngineOptions block into
 * BiddingSettings: one flag bit per switch, spread over two words, and numbers clamped to their
 * ranges. One test walks a table that pairs a switch with its bit; the others set a few fields by
 * hand and read them back by side index or, through of(), by seat. The tests build their own
 * blocks and share no mutable state.
 */
#include <gtest/gtest.h>

#include "bidding/conventions.hpp"

namespace vexor {
namespace {

struct SwitchCase {
  bool SideConventions::*field;
  Convention bit;
};

constexpr SwitchCase kSwitches[] = {
    {&SideConventions::weakTwo, kConvWeakTwo},
    {&SideConventions::weakJump, kConvWeakJump},
    {&SideConventions::forceNT, kConvForceNT},
    {&SideConventions::negativeDouble, kConvNegativeDouble},
    {&SideConventions::jacobyTransfer, kConvJacobyTransfer},
    {&SideConventions::unusualNT, kConvUnusualNT},
    {&SideConventions::limitRaises, kConvLimitRaises},
    {&SideConventions::cappelletti, kConvCappelletti},
    {&SideConventions::michaels, kConvMichaels},
    {&SideConventions::system1, kConvSystem1},
    {&SideConventions::system2, kConvSystem2},
    {&SideConventions::texas, kConvTexas},
    {&SideConventions::flannery, kConvFlannery},
    {&SideConventions::drury, kConvDrury},
    {&SideConventions::reverseDrury, kConvReverseDrury},
    {&SideConventions::rkc, kConvRkc},
    {&SideConventions::wjs, kConvWjs},
    {&SideConventions::splinters, kConvSplinters},
};

TEST(Conventions, EachSwitchSetsItsOwnBitOfItsOwnSide) {
  for (const SwitchCase& c : kSwitches) {
    EngineOptions block;
    // Parsed as (block.conventions[1]).*(c.field). Side 1 is switched so that a packer writing to
    // side 0 fails the empty-flags check below.
    block.conventions[1].*c.field = true;
    const BiddingSettings settings = PackConventions(block);
    EXPECT_EQ(settings.side[0].flags, ConventionFlags{}) << c.bit;
    const ConventionFlags& ew = settings.side[1].flags;
    EXPECT_TRUE(ew.has(c.bit));
    const int bit = static_cast<int>(c.bit);
    // Comparing whole words also catches a stray second bit. Bit 17, for instance, must give word0
    // == 0 and word1 == 1 << 1 == 2.
    EXPECT_EQ(ew.word0, bit < 16 ? (1 << bit) : 0) << bit;
    EXPECT_EQ(ew.word1, bit < 16 ? 0 : (1 << (bit - 16))) << bit;
  }
}

TEST(Conventions, SeatsReadTheirSidesSettings) {
  EngineOptions block;
  block.conventions[0].weakTwo = true;
  block.conventions[1].ntLimit = 12;
  block.aggressiveness = {1, -1};
  const BiddingSettings settings = PackConventions(block);
  EXPECT_TRUE(settings.of(kSouth).flags.has(kConvWeakTwo));
  EXPECT_FALSE(settings.of(kEast).flags.has(kConvWeakTwo));
  // North's side set no limit, so 16 is what a default block packs to.
  EXPECT_EQ(settings.of(kNorth).ntLimit, 16);
  EXPECT_EQ(settings.of(kWest).ntLimit, 12);
  EXPECT_EQ(settings.of(kNorth).aggressiveness, 1);
  EXPECT_EQ(settings.of(kEast).aggressiveness, -1);
}

TEST(Conventions, DamagedLimitsAreClampedIntoTheirRanges) {
  EngineOptions block;
  block.conventions[0].ntLimit = 40;
  block.conventions[1].ntLimit = -7;
  block.aggressiveness = {9, -300};
  const BiddingSettings settings = PackConventions(block);
  EXPECT_EQ(settings.side[0].ntLimit, 16);
  EXPECT_EQ(settings.side[1].ntLimit, 12);
  EXPECT_EQ(settings.side[0].aggressiveness, 2);
  EXPECT_EQ(settings.side[1].aggressiveness, -2);
}

}  // namespace
}  // namespace vexor
