#pragma once
// The dialogs of games played deal after deal: the score sheets, the hands entered by the
// user, the generated-deals file, the gameplay options and the players. Like the Asker, the
// windows answer with real dialogs (game_dialogs.hpp) and tests from a script.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "modes/hand_entry.hpp"
#include "scoring/player_stats.hpp"
#include "session/asker.hpp"
#include "session/score_views.hpp"
#include "settings/settings.hpp"

namespace vexor {

// The file dialog of "Save Current Score" and "Load Score" for one kind of score file.
struct ScoreFileChoice {
  std::string_view filter;        // "Rubber Scores (*.rbr)"
  std::string_view extension;     // added to a name typed without one
  std::string_view proposedName;  // offered when saving
};

class GameAsker {
 public:
  virtual ~GameAsker() = default;
  // "Rubber Score": `view` gives the sheet as it is now; `clear` (when given) empties it, after
  // which the dialog shows `view` again.
  virtual void RubberScore(const std::function<SheetView()>& view,
                           const std::function<void()>& clear) = 0;
  virtual void ChicagoScore(const SheetView& view) = 0;
  // "Duplicate Score": true when "Skip Replay" or "Clear" marked the next deal as a new board.
  virtual bool DuplicateScore(const std::function<DuplicateView()>& view,
                              const std::function<void()>& clear) = 0;
  // "Enter Hand": the cards entered (perhaps fewer than 52 once the user agreed to deal the
  // rest at random), or nothing when cancelled. Its questions go through `ask`.
  virtual std::optional<HandEntry> EnterHand(Asker& ask) = 0;
  virtual std::optional<std::string> OpenGeneratedDeals(std::string_view directory) = 0;
  // The "Gameplay" property sheet and the "Players" dialog: the edited settings, or nothing on
  // Cancel.
  virtual std::optional<settings::Settings> Gameplay(const settings::Settings& current,
                                                     bool online) = 0;
  virtual std::optional<settings::Settings> Players(const settings::Settings& current) = 0;
  // The "Bidding" property sheet: the edited settings, or nothing on Cancel.
  virtual std::optional<settings::Settings> Bidding(const settings::Settings& current) = 0;
  // "Player Statistics" over every player's record: "Clear" and "Delete" edit the book, and
  // their questions go through `ask`.
  virtual void PlayerStatistics(PlayerStatsBook& book, Asker& ask) {
    static_cast<void>(book);
    static_cast<void>(ask);
  }
  // The score file to write (asking before an existing one is overwritten) or to read, or
  // nothing when cancelled.
  virtual std::optional<std::string> ScoreFile(const ScoreFileChoice& choice, bool save,
                                               std::string_view directory) {
    static_cast<void>(choice);
    static_cast<void>(save);
    static_cast<void>(directory);
    return std::nullopt;
  }
};

}  // namespace vexor
