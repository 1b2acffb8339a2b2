/*
 * Counts the time used in a session as a stored sum plus the stretch now running, and turns limits
 * and times into text. pause folds the running stretch into usedBefore_, resume opens a new one,
 * and used adds the two; left and isTimeUp build on that. The times passed in must all come from
 * the same source.
 */
#include "modes/competition_clock.hpp"

#include <algorithm>
#include <cstdio>

namespace vexor {

std::string CheckCompetitionLimits(const CompetitionLimits& limits) {
  if (limits.boards < 0 || limits.boards > kMaxCompetitionBoards) {
    return "The number of boards must be from 0 to " + std::to_string(kMaxCompetitionBoards) + ".";
  }
  if (limits.minutes < 0 || limits.minutes > kMaxCompetitionMinutes) {
    return "The time must be from 0 to " + std::to_string(kMaxCompetitionMinutes) + " minutes.";
  }
  return "";
}

void CompetitionClock::start(std::int64_t now) {
  usedBefore_ = 0;
  boardsDone_ = 0;
  runningSince_ = now;
  running_ = true;
}

void CompetitionClock::pause(std::int64_t now) {
  if (!running_) return;
  // Must come before running_ is cleared, since used counts the current stretch only while the
  // clock runs.
  usedBefore_ = used(now);
  running_ = false;
}

void CompetitionClock::resume(std::int64_t now) {
  // Moving runningSince_ on a running clock would lose the stretch not yet stored.
  if (running_) return;
  runningSince_ = now;
  running_ = true;
}

void CompetitionClock::reset(std::int64_t now) {
  usedBefore_ = 0;
  runningSince_ = now;
}

std::int64_t CompetitionClock::used(std::int64_t now) const {
  // A time earlier than the start (a clock set back) counts as no time.
  const std::int64_t running = running_ ? std::max<std::int64_t>(0, now - runningSince_) : 0;
  return usedBefore_ + running;
}

std::int64_t CompetitionClock::left(std::int64_t now) const {
  const std::int64_t limit = limits_.minutes * kMillisecondsPerMinute;
  return std::max<std::int64_t>(0, limit - used(now));
}

bool CompetitionClock::isTimeUp(std::int64_t now) const {
  // With minutes at 0, left gives 0 from the start, so the first test keeps an untimed session
  // from ending at once.
  return limits_.minutes > 0 && left(now) == 0;
}

std::string ClockText(std::int64_t milliseconds) {
  // 725000 gives 725 seconds, shown as 12:05. Minutes are not split into hours, so a full day
  // reads 1440:00.
  const std::int64_t seconds = std::max<std::int64_t>(0, milliseconds) / 1000;
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(seconds / 60),
                static_cast<long long>(seconds % 60));
  return text;
}

std::string TimePauseText(const CompetitionClock& clock, std::int64_t now) {
  const CompetitionLimits& limits = clock.limits();
  std::string text(kClocksStoppedText);
  text += limits.minutes > 0 ? "\nTime left: " + ClockText(clock.left(now))
                             : "\nTime used: " + ClockText(clock.used(now));
  if (limits.boards > 0) {
    text += "\nBoards played: " + std::to_string(clock.boardsDone()) + " of " +
            std::to_string(limits.boards);
  }
  return text;
}

}  // namespace vexor
