// The main frame's settings: read at start and saved at exit, the window's placement, the
// colours of the table, factory settings and option-set files.

#include <QSettings>
#include <filesystem>

#include "settings/option_set.hpp"
#include "shell/main_frame.hpp"
#include "shell/qt_settings.hpp"
#include "shell/qt_text.hpp"

namespace vexor::shell {

namespace {

constexpr std::string_view kTitle = "Bridge Vexor";

QColor ToQColor(settings::ColorRef c) {
  return QColor(settings::RedOf(c), settings::GreenOf(c), settings::BlueOf(c));
}

}  // namespace

void CMainFrame::LoadStoredSettings() {
  QSettings qs(kOrganization, kApplication);
  QtSettingsBackend store(qs);
  settings_ = settings::LoadSettings(store);
  // This goes straight into the store and not through settings_, so it has to come while the store
  // is open.
  settings::RecordProgramDirectory(store, UserDataFolder().toStdString());
  state().faceUp = settings::FaceUpFromPlayerTypes(settings_);
  session_->options() = settings::BuildEngineOptions(settings_);
  // The saved options start as a copy of the options just built, so this line must follow the one
  // that builds them.
  session_->savedOptions() = session_->options();
}

void CMainFrame::SaveStoredSettings(bool tellFailure) {
  // The settings are written once in a run: the flag is set before the write, and a later call
  // returns here without touching the store.
  if (saved_) return;
  saved_ = true;
  QSettings qs(kOrganization, kApplication);
  QtSettingsBackend store(qs);
  settings::SaveSettings(store, settings_);
  // QSettings may hold its writes back. The sync forces them out now, so that the failure asked
  // for next is that of this save.
  qs.sync();
  const QString failure = SettingsSaveFailure(qs);
  if (tellFailure && !failure.isEmpty()) ask().Message("Bridge Vexor", failure.toStdString());
}

void CMainFrame::StorePlacement() {
  // The normal geometry is the window's place when it is not maximized, so a window closed while
  // maximized still keeps the size it goes back to.
  const QRect r = normalGeometry();
  if (r.isValid()) {
    settings_.windowLeft = r.left();
    settings_.windowTop = r.top();
    // QRect's right and bottom are the last pixels inside, so one is added to store the edge just
    // past them. A window at left 100 and 800 wide has right() 899 and stores 900, and 900 - 100
    // gives the width 800 again at the next start.
    settings_.windowRight = r.right() + 1;
    settings_.windowBottom = r.bottom() + 1;
  }
  settings_.windowShowCmd = isMaximized() ? settings::kShowMaximized : settings::kShowNormal;
}

void CMainFrame::ShowWithStoredPlacement() {
  if (settings::HasStoredPlacement(settings_)) {
    // The geometry is set before the window is shown, so that a window shown maximized has the
    // stored rectangle to return to.
    setGeometry(settings_.windowLeft, settings_.windowTop,
                settings_.windowRight - settings_.windowLeft,
                settings_.windowBottom - settings_.windowTop);
  }
  if (settings_.windowShowCmd == settings::kShowMaximized) {
    showMaximized();
  } else {
    showNormal();
  }
}

TableColors CMainFrame::Colors() const {
  return TableColors{ToQColor(settings_.tableColor), ToQColor(settings_.tableTextColor),
                     ToQColor(settings_.highlightColor), ToQColor(settings_.cardColor)};
}

void CMainFrame::PickColor(int id) {
  // The target points into settings_, so the choice is stored in place. An id other than the three
  // tested means the highlight colour, and the title below must be picked by the same tests.
  settings::ColorRef* target = id == kCmdCardBacks   ? &settings_.cardColor
                               : id == kCmdTableTop  ? &settings_.tableColor
                               : id == kCmdTableText ? &settings_.tableTextColor
                                                     : &settings_.highlightColor;
  const char* title = id == kCmdCardBacks   ? "Card Backs"
                      : id == kCmdTableTop  ? "Table Top"
                      : id == kCmdTableText ? "Table Text"
                                            : "Card Highlighting";
  if (const auto chosen = ask().ChooseColor(title, *target))
    *target = *chosen & settings::kColorMask;
  RefreshToolbarIcons();  // the colour commands' pictures show the colour now chosen
}

void CMainFrame::ResetFactorySettings() {
  settings_ = settings::FactorySettings(settings_);
  // The statistics flags and names are part of the settings just replaced, so the player collected
  // has to be looked up again.
  ChooseStatisticsPlayer();
  InitEngineOptions(session_->options());
  // Both option blocks must match after a reset, or the saved one would still hold the values from
  // before it.
  session_->savedOptions() = session_->options();
  state().faceUp = {false, false, true, false};
  RefreshToolbarIcons();
}

void CMainFrame::SaveOptionSet() {
  const auto name = ask().SaveFileName(UserDataFolder().toStdString());
  if (!name) return;
  if (!settings::WriteOptionSetFile(std::filesystem::path(*name), settings_)) {
    ask().Message(kTitle, "The option set could not be saved to " + *name + ".");
  }
}

void CMainFrame::LoadOptionSet() {
  const auto name = ask().OpenFileName(UserDataFolder().toStdString());
  if (!name) return;
  // The file is read into a separate value, so a bad file leaves settings_ as it was.
  const auto loaded = settings::ReadOptionSetFile(std::filesystem::path(*name), settings_);
  if (!loaded) {
    ask().Message(settings::kInvalidOptionSetTitle,
                  settings::InvalidOptionSetMessage(std::filesystem::path(*name)));
    return;
  }
  // Nothing else is derived here: face-up flags and the options block follow at the next deal.
  settings_ = *loaded;
  // The loaded set brings its own names and statistics flags, which decide whose results are
  // collected.
  ChooseStatisticsPlayer();
  RefreshToolbarIcons();
}

}  // namespace vexor::shell
