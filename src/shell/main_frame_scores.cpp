// The main frame's "Save Current Score" and "Load Score": the running score of a rubber or a
// duplicate game kept in a file so that a series can go on in another run.

#include <filesystem>

#include "formats/score_file.hpp"
#include "shell/main_frame.hpp"
#include "shell/qt_settings.hpp"

namespace vexor::shell {

namespace {

constexpr std::string_view kTitle = "Bridge Vexor";
constexpr ScoreFileChoice kRubberScoreFile{"Rubber Scores (*.rbr)", "rbr", "RubberScore"};
constexpr ScoreFileChoice kDuplicateScoreFile{"Duplicate Scores (*.dup)", "dup", "DuplicateScore"};

}  // namespace

void CMainFrame::SaveCurrentScore() {
  const bool rubber = GameType() == kTypeRubber;
  const auto name = gameAsker_->ScoreFile(rubber ? kRubberScoreFile : kDuplicateScoreFile, true,
                                          UserDataFolder().toStdString());
  if (!name) return;
  const std::filesystem::path path(*name);
  const ScoreFileStatus status = rubber ? SaveRubberScore(path, engine().rubber)
                                        : SaveDuplicateScore(path, engine().duplicate);
  if (!status.ok()) ask().Message(kTitle, "The score could not be saved.\n" + status.message);
}

void CMainFrame::LoadScore() {
  const bool rubber = GameType() == kTypeRubber;
  const auto name = gameAsker_->ScoreFile(rubber ? kRubberScoreFile : kDuplicateScoreFile, false,
                                          UserDataFolder().toStdString());
  if (!name) return;
  const std::filesystem::path path(*name);
  EngineState& e = engine();
  const ScoreFileStatus status =
      rubber ? LoadRubberScore(path, e.rubber) : LoadDuplicateScore(path, e.duplicate);
  if (!status.ok()) {
    ask().Message(kTitle, "The score could not be loaded.\n" + status.message);
    return;
  }
  if (rubber) {
    // The deal on the table belongs to the loaded rubber: its vulnerability follows the games
    // won there, and taking back the last deal cannot bring back the sheet the file replaced.
    e.rubberBeforeLastDeal = e.rubber;
    ApplyGameTypeVulnerability(e);
  }
  RefreshStatus();
  Repaint();
}

}  // namespace vexor::shell
