#pragma once
// The clock of a competition session: a number of boards to play in a time limit. The clock
// runs only while it is not paused; the caller gives the time (milliseconds from any steady
// source), so the clock itself never reads the real time.

#include <cstdint>
#include <string>
#include <string_view>

namespace vexor {

inline constexpr std::string_view kCompetitionSettingsTitle = "Competition Settings";
inline constexpr std::string_view kCompetitionBoardsLabel = "Boards:";
inline constexpr std::string_view kCompetitionMinutesLabel = "Time in min:";
inline constexpr std::string_view kTimePauseTitle = "Time Pause";
inline constexpr std::string_view kClocksStoppedText = "The competition clocks are stopped.";
inline constexpr int kMaxCompetitionBoards = 99;
inline constexpr int kMaxCompetitionMinutes = 24 * 60;
inline constexpr std::int64_t kMillisecondsPerMinute = 60'000;

struct CompetitionLimits {
  int boards = 0;   // 0: no limit of boards
  int minutes = 0;  // 0: no time limit
};

// Why the settings cannot be used ("" when they can).
std::string CheckCompetitionLimits(const CompetitionLimits& limits);

class CompetitionClock {
 public:
  explicit CompetitionClock(CompetitionLimits limits = {}) : limits_(limits) {}

  void start(std::int64_t now);
  void pause(std::int64_t now);
  void resume(std::int64_t now);
  // "Reset Time Clocks": the time used goes back to nothing; a running clock keeps running.
  void reset(std::int64_t now);
  void boardDone() { ++boardsDone_; }

  std::int64_t used(std::int64_t now) const;
  // The time left, never below zero; the whole limit when there is none.
  std::int64_t left(std::int64_t now) const;
  bool isTimeUp(std::int64_t now) const;
  bool areBoardsDone() const { return limits_.boards > 0 && boardsDone_ >= limits_.boards; }
  bool isPaused() const { return !running_; }
  const CompetitionLimits& limits() const { return limits_; }
  int boardsDone() const { return boardsDone_; }

 private:
  CompetitionLimits limits_;
  std::int64_t usedBefore_ = 0;  // time used up to the last start or resume
  std::int64_t runningSince_ = 0;
  bool running_ = false;
  int boardsDone_ = 0;
};

// "12:05": minutes and seconds, rounded down.
std::string ClockText(std::int64_t milliseconds);

// What "Time Pause" says: the clocks stopped, the time left (or used, without a time limit) and
// the boards played against their number when there is one.
std::string TimePauseText(const CompetitionClock& clock, std::int64_t now);

}  // namespace vexor
