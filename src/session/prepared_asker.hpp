#pragma once
// The dialogs of the prepared-deal modes (tournament replays and bridge challenges): the lists
// of tournaments, sessions, session types and challenge sets, the player's name, and the
// "ACBL Score" dialog after each board. The windows answer with real dialogs
// (prepared_dialogs.hpp); tests answer from a script.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modes/competition_clock.hpp"

namespace vexor {

// One row of the "ACBL Score" dialog, in both of its views.
struct ScoreSheetRow {
  int rank = 0;
  int pair = 0;
  std::string contract;  // the board view only; the field's results carry no contract
  std::string score;     // the board view only
  std::string matchpoints;
  bool user = false;  // drawn in red
};

// What the "ACBL Score" dialog shows: the board just scored and the standings after it.
struct ScoreSheet {
  std::string boardHeading;       // "Scores For Board: 3" or "LAST BOARD SCORES:"
  std::string cumulativeHeading;  // "Cumulative After Board: 3" or "FINAL CUMULATIVE SCORES:"
  std::vector<ScoreSheetRow> board;
  std::vector<ScoreSheetRow> cumulative;
  std::string userNote;    // "Ann's scores are displayed in red."
  bool lastBoard = false;  // "&OK" is disabled
};

class PreparedAsker {
 public:
  virtual ~PreparedAsker() = default;
  // An entry of an index's list, or nothing on Cancel.
  virtual std::optional<int> ChooseEntry(std::string_view title, std::string_view prompt,
                                         const std::vector<std::string>& names) = 0;
  // "Player Name": the name entered, or nothing on Cancel.
  virtual std::optional<std::string> AskPlayerName(std::string_view suggested) = 0;
  // "ACBL Score": true for "&OK" (the next board), false for "E&xit" and after the last board.
  virtual bool ShowScores(const ScoreSheet& sheet) = 0;
  // "Competition Settings": the boards and minutes entered, or nothing on Cancel.
  virtual std::optional<CompetitionLimits> AskCompetitionLimits(
      const CompetitionLimits& current) = 0;
  // "Time Pause": shows `text` and returns when the user goes on; the clocks stand still meanwhile.
  virtual void ShowTimePause(std::string_view text) = 0;
};

}  // namespace vexor
