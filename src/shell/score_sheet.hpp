#pragma once
// The "ACBL Score" dialog's contents after a tournament board, built from the standings: the
// board's results best first with their matchpoints, and the pairs' cumulative ranking.

#include <string_view>

#include "modes/tournament.hpp"
#include "session/prepared_asker.hpp"

namespace vexor::shell {

// The sheet after the board just scored; `userContract` is shown on the user's row.
ScoreSheet BuildScoreSheet(const TournamentStandings& standings, bool lastBoard,
                           std::string_view userContract);

}  // namespace vexor::shell
