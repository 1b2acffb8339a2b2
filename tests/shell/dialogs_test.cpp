// The dialogs that need no person to test: the Deal Number dialog's stepping and its range rule,
// and the one-running-copy lock.

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "dialog_fixture.hpp"
#include "model/deal.hpp"
#include "shell/dialogs.hpp"
#include "shell/single_instance.hpp"

using namespace vexor;
using namespace vexor::shell;
using vexor::shell::testing::Button;

// Checks the range rule and the stepping of the Deal Number dialog, and the lock that admits one
// running copy. Typed text goes through DealNumberInRange, which gives a usable number and reports
// separately whether the text was out of range. The lock tests work in a temporary folder, so a
// copy running on the same machine does not disturb them.
class DialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void typedNumbersAreBroughtIntoRange_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("outside");
    QTest::newRow("plain") << "42" << 42 << false;
    // The sign is dropped, not clamped: -42 becomes 42, while 0 becomes 1. Both are reported as
    // outside.
    QTest::newRow("negative") << "-42" << 42 << true;
    QTest::newRow("zero") << "0" << 1 << true;
    // Too big for 32 bits, yet it must end at the limit and not wrap or be refused as text.
    QTest::newRow("too large") << "99999999999" << static_cast<int>(kMaxDealNumber) << true;
    QTest::newRow("largest") << "2147483647" << static_cast<int>(kMaxDealNumber) << false;
  }
  void typedNumbersAreBroughtIntoRange() {
    QFETCH(QString, typed);
    QFETCH(int, number);
    QFETCH(bool, outside);
    bool wasOutside = false;
    const auto n = DealNumberInRange(typed, &wasOutside);
    QVERIFY(n.has_value());
    QCOMPARE(*n, number);
    QCOMPARE(wasOutside, outside);
  }

  void textThatIsNoNumberIsRefused() {
    bool wasOutside = true;
    QVERIFY(!DealNumberInRange("twelve", &wasOutside));
  }

  void stepsBrowseTheDeals() {
    std::vector<std::int32_t> dealt;
    DealNumberDialog dialog(
        nullptr, kMaxDealNumber, [&](std::int32_t n) { dealt.push_back(n); }, [] {});
    QPushButton* plus = Button(dialog, "+");
    QPushButton* minus = Button(dialog, "-");
    QVERIFY(plus && minus);
    QTest::mouseClick(plus, Qt::LeftButton);  // past the largest number comes 1
    QCOMPARE(dialog.number(), 1);
    QTest::mouseClick(minus, Qt::LeftButton);
    QCOMPARE(dialog.number(), kMaxDealNumber);
    // The callback runs once per click, with the number after wrapping.
    QCOMPARE(dealt, (std::vector<std::int32_t>{1, kMaxDealNumber}));
  }

  void aSecondCopyFindsTheLockTaken() {
    QTemporaryDir dir;
    SingleInstance first;
    SingleInstance second;
    QVERIFY(first.Acquire(dir.path()));
    // first is still in scope and holds the lock.
    QVERIFY(!second.Acquire(dir.path()));
    QCOMPARE(second.Refusal(), QString(kAlreadyRunningText));
  }

  void aLockFolderThatCannotBeMadeSaysSoAndNotAlreadyRunning() {
    QTemporaryDir dir;
    QFile blocker(dir.filePath("not-a-folder"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SingleInstance instance;
    // A plain file stands where the parent folder would be, so the folder cannot be made whatever
    // rights the user has.
    QVERIFY(!instance.Acquire(dir.filePath("not-a-folder/locks")));
    QVERIFY2(instance.Refusal().contains("cannot start"), qPrintable(instance.Refusal()));
    QVERIFY(instance.Refusal().contains("not-a-folder"));
    QVERIFY(instance.Refusal() != QString(kAlreadyRunningText));
  }
};

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
