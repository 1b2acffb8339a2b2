// bridge-vexor: the program's window.
//
//   bridge-vexor                      the game
//   bridge-vexor --screenshot FILE    writes a PNG of the window in mid-play and exits
//                [--scale 2]          at 200% (or any factor)
//                [--size 1280x800]    window size in view pixels
//                [--start]            the start screen instead
//                [--all]              every hand face up

#include <QApplication>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>
#include <cstring>

#include "engine/engine.hpp"
#include "shell/main_frame.hpp"
#include "shell/qt_settings.hpp"
#include "shell/screenshot.hpp"
#include "shell/single_instance.hpp"

namespace {

const char* ArgumentAfter(int argc, char* argv[], const char* name) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], name) == 0) return argv[i + 1];
  }
  return nullptr;
}

int WriteScreenshot(const QString& file, const QString& sizeText, bool startScreen, bool allHands) {
  // The picture shows the factory settings, never the user's own.
  QStandardPaths::setTestModeEnabled(true);
  QSettings(vexor::shell::kOrganization, vexor::shell::kApplication).clear();
  QSize size(1280, 800);
  const QStringList parts = sizeText.split('x');
  if (parts.size() == 2 && parts[0].toInt() > 0 && parts[1].toInt() > 0)
    size = QSize(parts[0].toInt(), parts[1].toInt());
  vexor::shell::FrameSetup setup;
  setup.startTimers = false;
  vexor::shell::CMainFrame frame(setup);
  frame.resize(size);
  frame.show();
  if (!startScreen) {
    vexor::shell::SetUpMidPlayDeal(vexor::Engine());
    frame.ShowPlayInProgress();
    if (allHands) frame.ExecuteCommand(vexor::shell::kCmdShowAll);
  }
  QApplication::processEvents();
  const bool ok = frame.grab().save(file);
  frame.settings().saveOnExit = 0;
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  const char* screenshot = ArgumentAfter(argc, argv, "--screenshot");
  if (const char* scale = ArgumentAfter(argc, argv, "--scale")) qputenv("QT_SCALE_FACTOR", scale);
  QApplication app(argc, argv);
  QApplication::setOrganizationName(vexor::shell::kOrganization);
  QApplication::setApplicationName(vexor::shell::kApplication);
  if (screenshot != nullptr) {
    const char* size = ArgumentAfter(argc, argv, "--size");
    const auto flag = [argc, argv](const char* name) {
      return std::any_of(argv + 1, argv + argc,
                         [name](const char* a) { return std::strcmp(a, name) == 0; });
    };
    return WriteScreenshot(QString::fromLocal8Bit(screenshot),
                           size != nullptr ? QString::fromLatin1(size) : QString(), flag("--start"),
                           flag("--all"));
  }

  vexor::shell::SingleInstance instance;
  if (!instance.Acquire(vexor::shell::LockFolder())) {
    QMessageBox::warning(nullptr, "Bridge Vexor", vexor::shell::kAlreadyRunningText);
    return 1;
  }

  vexor::shell::CMainFrame frame;
  frame.ShowWithStoredPlacement();
  return app.exec();
}
