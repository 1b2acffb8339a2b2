/*
 * Drives a competition clock through its limits, pauses and texts with made-up millisecond times.
 * Each call is handed the current time as an argument, so no test has to wait. The order is start,
 * then pause and resume, with boards counted separately from time.
 */
#include "modes/competition_clock.hpp"

#include <gtest/gtest.h>

namespace vexor {
namespace {

constexpr std::int64_t kMinute = kMillisecondsPerMinute;

TEST(CompetitionClock, CountsOnlyTheTimeItRuns) {
  CompetitionClock clock({2, 10});
  clock.start(1000);
  EXPECT_EQ(clock.left(1000 + 3 * kMinute), 7 * kMinute);
  clock.pause(1000 + 3 * kMinute);
  EXPECT_TRUE(clock.isPaused());
  // A pause of an hour uses nothing.
  EXPECT_EQ(clock.left(1000 + 63 * kMinute), 7 * kMinute);
  // Three minutes were used before the pause, so the ten run out seven minutes after this, at
  // minute 70.
  clock.resume(1000 + 63 * kMinute);
  EXPECT_FALSE(clock.isTimeUp(1000 + 69 * kMinute));
  EXPECT_TRUE(clock.isTimeUp(1000 + 70 * kMinute));
  EXPECT_EQ(clock.left(1000 + 90 * kMinute), 0);
  // A reset also sets the clock running: one minute later nine of the ten are left.
  clock.reset(1000 + 90 * kMinute);
  EXPECT_EQ(clock.left(1000 + 91 * kMinute), 9 * kMinute);
}

TEST(CompetitionClock, BoardsAndNoLimits) {
  // Zero minutes means no time limit, while the board limit of two still holds.
  CompetitionClock clock({2, 0});
  clock.start(0);
  EXPECT_FALSE(clock.isTimeUp(1000 * kMinute));
  clock.boardDone();
  EXPECT_FALSE(clock.areBoardsDone());
  clock.boardDone();
  EXPECT_TRUE(clock.areBoardsDone());
  CompetitionClock unlimited;
  unlimited.start(0);
  unlimited.boardDone();
  EXPECT_FALSE(unlimited.areBoardsDone());
  // A clock set back never gives time back.
  EXPECT_EQ(unlimited.used(-5000), 0);
}

TEST(CompetitionClock, LimitsAndText) {
  const struct {
    CompetitionLimits limits;
    bool ok;
  } cases[] = {{{0, 0}, true},     {{99, 1440}, true}, {{-1, 10}, false},
               {{100, 10}, false}, {{4, -1}, false},   {{4, 1441}, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(CheckCompetitionLimits(c.limits).empty(), c.ok)
        << c.limits.boards << " " << c.limits.minutes;
  }
  // Seconds are cut, not rounded: 5999 ms shows as 05.
  EXPECT_EQ(ClockText(12 * kMinute + 5999), "12:05");
  EXPECT_EQ(ClockText(-3), "0:00");
}

TEST(CompetitionClock, TimePauseTellsWhatIsLeft) {
  CompetitionClock timed({4, 10});
  timed.start(0);
  timed.boardDone();
  EXPECT_EQ(TimePauseText(timed, 3 * kMinute),
            "The competition clocks are stopped.\nTime left: 7:00\nBoards played: 1 of 4");
  CompetitionClock untimed;
  untimed.start(0);
  EXPECT_EQ(TimePauseText(untimed, 90'000), "The competition clocks are stopped.\nTime used: 1:30");
}

}  // namespace
}  // namespace vexor
