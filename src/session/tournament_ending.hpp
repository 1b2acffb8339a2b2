#pragma once
// What follows a tournament board once its result is recorded and its scores were shown: the
// next board, or the end of the sitting with the message that says why.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "modes/competition_clock.hpp"

namespace vexor {

inline constexpr std::string_view kTimeUpText =
    "The competition's time is up. The session is saved after its last board played.";
inline constexpr std::string_view kBoardsDoneText =
    "The competition's boards have been played. The session is saved and can be resumed.";

// The message that ends the sitting, or an empty message when it ends because the player
// chose not to go on; nullopt when the next board follows. The clock is read only when the
// player chose to go on and the tournament is not over.
struct TournamentStop {
  std::string_view message;
};
std::optional<TournamentStop> TournamentBoardStop(bool tournamentOver, bool goOn,
                                                  const CompetitionClock& clock,
                                                  const std::function<std::int64_t()>& now);

}  // namespace vexor
