// The player statistics in the window: the file read at start and written back at exit, the
// player collected, and the "Player Statistics" dialog.

#include <filesystem>

#include "formats/stats_file.hpp"
#include "shell/main_frame.hpp"
#include "shell/qt_settings.hpp"

namespace vexor::shell {

namespace {

constexpr std::string_view kTitle = "Bridge Vexor";

std::filesystem::path StatsPath() {
  return std::filesystem::path(UserDataFolder().toStdString()) / kStatsFileName;
}

}  // namespace

void CMainFrame::LoadStatistics() {
  if (!features_.statistics) return;
  PlayerStatsBook& book = engine().stats;
  const StatsStatus status = LoadStats(StatsPath(), book);
  if (!status.ok()) {
    // A file that cannot be read is never written over: what it holds may still be put right.
    statsReadable_ = false;
    book = PlayerStatsBook{};
    ask().Message(kTitle, "The player statistics could not be read (" + status.message +
                              "). The file is left as it is, and no statistics are kept until "
                              "the program is started again with a good file.");
    return;
  }
  ChooseStatisticsPlayer();
}

void CMainFrame::SaveStatistics(bool report) {
  if (!features_.statistics || !statsReadable_ || statsSaved_) return;
  statsSaved_ = true;
  const StatsStatus status = SaveStats(StatsPath(), engine().stats);
  if (!status.ok() && report) {
    ask().Message(kTitle, "The player statistics could not be saved: " + status.message);
  }
}

void CMainFrame::ChooseStatisticsPlayer() {
  PlayerStatsBook& book = engine().stats;
  book.on = false;
  if (!features_.statistics || !statsReadable_) return;
  for (std::size_t seat = 0; seat < settings_.stats.size(); ++seat) {
    if (settings_.stats[seat] == 0) continue;
    const auto index = FindOrAddPlayerStats(book, settings_.names[seat]);
    if (!index) {
      ask().Message(kTitle,
                    "No more players' statistics can be kept: delete a player's "
                    "statistics first.");
      return;
    }
    book.player = *index;
    book.on = true;
    return;
  }
}

void CMainFrame::ShowPlayerStatistics() {
  ModalScope scope(*this);
  gameAsker_->PlayerStatistics(engine().stats, ask());
}

}  // namespace vexor::shell
