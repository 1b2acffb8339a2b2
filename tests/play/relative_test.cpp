#include <gtest/gtest.h>

#include "play/clock.hpp"
#include "play/level.hpp"
#include "play/relative.hpp"
#include "play/scoped_value.hpp"
#include "play_fixture.hpp"

namespace vexor {
namespace {

TEST(Relative, PlayedCardsTakeNoPosition) {
  // Ace and queen gone: the king is the master, the jack the second card out.
  const int played = 0x1000 | 0x400;
  EXPECT_EQ(ToRelative(0x800, played), 0x1000);
  EXPECT_EQ(ToRelative(0x200, played), 0x800);
  EXPECT_EQ(ToRelative(0x800 | 0x200, played), 0x1800);  // now touching: equivalent
  // A held card keeps its place even when it is among the played ones.
  EXPECT_EQ(ToRelative(0x400, played), 0x800);
  EXPECT_EQ(ToRelative(0x1FFF, 0), 0x1FFF);
  EXPECT_EQ(ToRelative(0x1, 0x1FFE), 0x1000);
}

TEST(Relative, RealCardSitsWhereTheRelativeOneDoes) {
  const int real = 0x800 | 0x200 | 0x4;  // K J 4 with the ace and queen played
  const int relative = ToRelative(real, 0x1000 | 0x400);
  EXPECT_EQ(RealCardAt(relative, real, HighestBit(relative)), 0x800);
  EXPECT_EQ(RealCardAt(relative, real, LowestBit(relative)), 0x4);
  EXPECT_EQ(RealCardAt(relative, real, 0x2), 0);  // not held: no card, never a loop
}

TEST(Relative, HoldingUtilities) {
  const int h = 0x1000 | 0x800 | 0x100 | 0x8 | 0x1;  // A K T 5 2
  EXPECT_EQ(TopSequenceLength(h), 2);
  EXPECT_EQ(TopSequenceLength(0), 0);
  EXPECT_EQ(RankFromTop(h, 4), 0x8);
  EXPECT_EQ(RankFromTop(h, 9), 0x1);
  EXPECT_EQ(RankFromBottom(h, 2), 0x8);
  EXPECT_EQ(CheapestAbove(h, 0x10), 0x100);
  EXPECT_EQ(CheapestAbove(h, 0x1000), 0);
  EXPECT_EQ(HighestBelow(h, 0x800), 0x100);
  const CardRun run = RunContaining(h, 0x800);
  EXPECT_EQ(run.lowest, 0x800);
  EXPECT_EQ(run.length, 2);
  EXPECT_EQ(RunContaining(h, 0x400).length, 0);
}

TEST(PlayLevel, LevelsBeyondTheTablePlayAsTheHighestRow) {
  EXPECT_EQ(ClampPlayingLevel(0), 1);
  EXPECT_EQ(ClampPlayingLevel(3), 3);
  EXPECT_EQ(ClampPlayingLevel(5), 4);
  EXPECT_EQ(ClampPlayingLevel(7), 4);
  EXPECT_EQ(PlayLevel(7).searchBudgetMs, 6000);
  EXPECT_EQ(PlayLevel(-3).modelFromTrick, 13);
  EXPECT_FALSE(ModelAndSearchApply(1, 12));
  EXPECT_FALSE(ModelAndSearchApply(2, 8));
  EXPECT_TRUE(ModelAndSearchApply(2, 9));
  EXPECT_FALSE(ModelAndSearchApply(3, 6));
  EXPECT_TRUE(ModelAndSearchApply(3, 7));
  EXPECT_TRUE(ModelAndSearchApply(4, 0));
  EXPECT_TRUE(ModelAndSearchApply(6, 0));
}

TEST(TimeBudget, FollowsTheTestsClock) {
  testing::ManualClock clock;
  TimeBudget budget(clock.clock(), 1000);
  EXPECT_FALSE(budget.expired());
  EXPECT_EQ(budget.remaining(), 1000u);
  clock.advance(400);
  EXPECT_EQ(budget.elapsed(), 400u);
  EXPECT_EQ(budget.remaining(), 600u);
  clock.advance(600);
  EXPECT_TRUE(budget.expired());
  EXPECT_EQ(budget.remaining(), 0u);
  // Without a clock nothing may run: the budget counts as spent.
  EXPECT_TRUE(TimeBudget(PlayClock{}, 1000).expired());
}

TEST(ScopedValue, PutsTheOldValueBackOnEveryWayOut) {
  int dummy = kNoSeat;
  auto choose = [&dummy](bool leaveEarly) {
    ScopedValue<int> guard(dummy, kNorth);
    if (leaveEarly) return dummy;
    return dummy + 10;
  };
  EXPECT_EQ(choose(true), kNorth);
  EXPECT_EQ(dummy, kNoSeat);
  EXPECT_EQ(choose(false), kNorth + 10);
  EXPECT_EQ(dummy, kNoSeat);
}

}  // namespace
}  // namespace vexor
