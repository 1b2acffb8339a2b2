/*
 * Decides what follows a scored board by testing the reasons to stop in a fixed order: a finished
 * tournament outranks the player's choice, and expired time outranks completed boards.
 */
#include "session/tournament_ending.hpp"

#include "modes/tournament.hpp"

namespace vexor {

std::optional<TournamentStop> TournamentBoardStop(bool tournamentOver, bool goOn,
                                                  const CompetitionClock& clock,
                                                  const std::function<std::int64_t()>& now) {
  if (tournamentOver) return TournamentStop{kLastBoardText};
  if (!goOn) return TournamentStop{};
  if (clock.isTimeUp(now())) return TournamentStop{kTimeUpText};
  if (clock.areBoardsDone()) return TournamentStop{kBoardsDoneText};
  return std::nullopt;
}

}  // namespace vexor
