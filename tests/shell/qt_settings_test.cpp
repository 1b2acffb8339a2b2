// The QSettings backend keeps the store's promises: names without regard to case, values that
// survive a restart.
#include <QStandardPaths>
#include <QTest>

#include "shell/qt_settings.hpp"

using namespace vexor::shell;

// Both tests use one application-wide store that outlives the QSettings objects, so init empties
// it each time.
class QtSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QStandardPaths::setTestModeEnabled(true);
    QSettings(kOrganization, kApplication).clear();
  }

  void namesMatchWithoutRegardToCase() {
    QSettings qs(kOrganization, kApplication);
    // The key is stored in a different case from the one the backend uses, and must still be found
    // when the settings are loaded.
    qs.setValue("bidding/NS reverseDrury", "1");
    qs.sync();
    QtSettingsBackend store(qs);
    QCOMPARE(vexor::settings::LoadSettings(store).conventions[0][vexor::settings::kReverseDrury],
             1);
    store.Write("Bidding", "NS ReverseDrury", "0");
    qs.beginGroup("bidding");
    // Writing replaces the old key instead of adding a second spelling beside it. One key is left,
    // in the new spelling, and its group is still reached as "bidding".
    QCOMPARE(qs.childKeys(), QStringList{"NS ReverseDrury"});
    qs.endGroup();
    QCOMPARE(vexor::settings::LoadSettings(store).conventions[0][vexor::settings::kReverseDrury],
             0);
  }

  void settingsSurviveARestart() {
    vexor::settings::Settings s;
    s.tableColor = 0x204060;
    s.names[1] = "Erin";
    s.hintDisplay = vexor::settings::kHintDisplayIfDifferent;
    s.windowLeft = 40;
    s.windowTop = 50;
    s.windowRight = 900;
    s.windowBottom = 700;
    {
      // The inner block ends this object's life, which writes its values out. The second object
      // then reads as a restarted program would.
      QSettings qs(kOrganization, kApplication);
      QtSettingsBackend store(qs);
      vexor::settings::SaveSettings(store, s);
    }
    QSettings again(kOrganization, kApplication);
    QtSettingsBackend store(again);
    QCOMPARE(vexor::settings::LoadSettings(store) == s, true);
  }
};

QTEST_GUILESS_MAIN(QtSettingsTest)
#include "qt_settings_test.moc"
