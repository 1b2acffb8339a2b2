#pragma once
// What the window tests share: the scripted answers of the session tests; a fixed clock and
// empty settings kept in Qt's test folders at the start and none left at the end, the frame
// made and shown as the tests' positions assume, a scratch folder, and stepping the play to the
// user.

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../session/scripted_answers.hpp"
#include "engine/clock.hpp"
#include "shell/main_frame.hpp"
#include "shell/qt_settings.hpp"
#include "shell/vexor_view.hpp"

namespace vexor::shell::testing {

using vexor::testing::LowestLegalCard;
using vexor::testing::ScriptedAsker;
using vexor::testing::ScriptedComputer;

// Settings in Qt's test folders, empty at the start of each test.
inline void FreshSettings() {
  // Test mode has to be on before the QSettings object is made, because clear() empties whatever
  // store that object was opened on.
  QStandardPaths::setTestModeEnabled(true);
  QSettings(kOrganization, kApplication).clear();
}

// The first deal number comes from the tick count: fixed, so every run deals the same.
inline constexpr std::uint32_t kFixedTicks = 4242;

// The start of a window test: the fixed tick count and empty settings.
inline void StartWindowTest() {
  SetTickSource([]() -> std::uint32_t { return kFixedTicks; });
  FreshSettings();
}

// The end of a window test: the frame gone (it saves its settings and files as it closes), then
// the test's scratch files, the settings and the fixed clock.
inline void EndWindowTest(std::unique_ptr<CMainFrame>& frame,
                          const std::filesystem::path& scratch = {}) {
  frame.reset();
  if (!scratch.empty()) std::filesystem::remove_all(scratch);
  QSettings(kOrganization, kApplication).clear();
  SetTickSource(nullptr);
}

// A frame answering from the script, its timers stopped: the tests step them. Without a
// computer the real card-play engine plays.
inline FrameSetup ScriptedSetup(Asker& asker, ComputerPlayer* computer) {
  FrameSetup setup;
  setup.asker = &asker;
  setup.computer = computer;
  setup.startTimers = false;
  return setup;
}

// Shows the frame at the size the tests' click positions assume, and waits until it is up.
inline void ShowFrame(CMainFrame& frame) {
  frame.resize(1280, 800);
  frame.show();
  QVERIFY(QTest::qWaitForWindowExposed(&frame));
}

// An empty folder of this test program's own below the system's temporary folder.
inline std::filesystem::path FreshScratchFolder(std::string_view name) {
  namespace fs = std::filesystem;
  const fs::path folder =
      fs::temp_directory_path() /
      (std::string(name) + "_" + std::to_string(QCoreApplication::applicationPid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// Whether the play waits for a card of a human player's.
inline bool UserToPlay(const EngineState& e) {
  return GetCardsInTrick(e) < 4 && IsHumanToPlay(e, true);
}

// Lets the computer play, closing tricks, until a card of the user's is wanted or the play
// is over.
inline void AdvanceToUser(CMainFrame& frame) {
  CVexorView& view = *frame.view();
  for (int guard = 0;
       guard < 60 && !UserToPlay(frame.engine()) && frame.state().phase == kPhasePlay; ++guard) {
    if (view.IsWaitingForTrickClose()) {
      view.FinishTrick();
    } else {
      view.OnTimer(CVexorView::kComputerMoveTimer);
    }
  }
}

// Steps the autoplay timer until `done` says so, at most `steps` times.
inline void AutoplayUntil(CVexorView& view, int steps, const std::function<bool()>& done) {
  for (int step = 0; step < steps && !done(); ++step) view.OnTimer(CVexorView::kAutoplayTimer);
}

}  // namespace vexor::shell::testing
