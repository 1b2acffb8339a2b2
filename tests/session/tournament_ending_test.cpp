// The end of a tournament sitting after a board: the last board, the player's choice, the time
// and the boards of the competition, with the clock given its time.

#include "session/tournament_ending.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "modes/tournament.hpp"

namespace vexor {
namespace {

constexpr std::int64_t kStart = 1'000;
constexpr std::int64_t kAfterTwoMinutes = kStart + 2 * kMillisecondsPerMinute;

// One row of the table below. The limits are boards and then minutes, and a zero sets no limit;
// clockReads is how often the time may be asked for.
struct StopCase {
  const char* name;
  bool over;
  bool goOn;
  CompetitionLimits limits;
  int boardsDone;
  bool stops;
  std::string_view message;
  int clockReads;
};

// The rows fix the order of the checks: last board, player's choice, time, boards. With {1, 1},
// one board and two minutes use up both limits, and the time message wins. With {3, 5}, two boards
// and two minutes stay below both.
const StopCase kStopCases[] = {
    {"NextBoardFollows", false, true, {0, 0}, 1, false, "", 1},
    {"LastBoardEndsTheSitting", true, true, {0, 0}, 1, true, kLastBoardText, 0},
    {"LastBoardEvenWhenThePlayerStops", true, false, {0, 0}, 1, true, kLastBoardText, 0},
    {"PlayerStopsWithoutAMessage", false, false, {0, 1}, 1, true, "", 0},
    {"TimeUpEndsTheSitting", false, true, {5, 1}, 1, true, kTimeUpText, 1},
    {"BoardsPlayedEndTheSitting", false, true, {2, 0}, 2, true, kBoardsDoneText, 1},
    {"TimeUpIsToldBeforeTheBoards", false, true, {1, 1}, 1, true, kTimeUpText, 1},
    {"TimeAndBoardsLeftGoOn", false, true, {3, 5}, 2, false, "", 1},
};

class TournamentStops : public ::testing::TestWithParam<StopCase> {};

TEST_P(TournamentStops, AfterTheBoard) {
  const StopCase& c = GetParam();
  CompetitionClock clock(c.limits);
  clock.start(kStart);
  for (int i = 0; i < c.boardsDone; ++i) clock.boardDone();
  int reads = 0;
  // The time is passed as a function so that the test can count its use: a stop decided by the
  // last board or by the player must not read the clock at all.
  const auto stop = TournamentBoardStop(c.over, c.goOn, clock, [&reads] {
    ++reads;
    return kAfterTwoMinutes;
  });
  ASSERT_EQ(stop.has_value(), c.stops);
  if (stop) {
    EXPECT_EQ(stop->message, c.message);
  }
  EXPECT_EQ(reads, c.clockReads);
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Session, TournamentStops, ::testing::ValuesIn(kStopCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vexor
