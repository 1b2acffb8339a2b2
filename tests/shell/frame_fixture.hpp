#pragma once
// Test doubles for the window tests: the scripted answers of the session tests, and settings
// kept in Qt's test folders.

#include <QSettings>
#include <QStandardPaths>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "../session/scripted_answers.hpp"
#include "shell/main_frame.hpp"
#include "shell/qt_settings.hpp"

namespace vexor::shell::testing {

using vexor::testing::LowestLegalCard;
using vexor::testing::ScriptedAsker;
using vexor::testing::ScriptedComputer;

// Settings in Qt's test folders, empty at the start of each test.
inline void FreshSettings() {
  QStandardPaths::setTestModeEnabled(true);
  QSettings(kOrganization, kApplication).clear();
}

}  // namespace vexor::shell::testing
