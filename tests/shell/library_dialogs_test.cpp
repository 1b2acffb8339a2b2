// The library's own dialogs driven as a person would: the menu's buttons, the deals list with
// nothing to choose, and the deal's texts cut to their fields.

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "dialog_fixture.hpp"
#include "shell/library_dialogs.hpp"

using namespace vexor;
using namespace vexor::shell;
using namespace vexor::shell::testing;

namespace {}  // namespace

// Drives each dialog through a handler handed to WhenOpen before the call that shows it, since
// that call gives its result only once a button has been pressed. The handler does the clicking
// and typing, and the test then checks what the call returned. Every test builds its own
// LibraryDialogs with no parent.
class LibraryDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void theMenuReturnsTheButtonPressed() {
    LibraryDialogs dialogs(nullptr);
    const std::pair<const char*, LibraryChoice> cases[] = {
        {"Retrieve Deal &from Library File", LibraryChoice::kRetrieve},
        {"Enter Deals &into Library File", LibraryChoice::kEnter},
        {"&Delete Deal from Library File", LibraryChoice::kDelete},
        {"&Edit Deal from Library File", LibraryChoice::kEdit},
        {"&Return to Main Menu", LibraryChoice::kReturn},
    };
    for (const auto& [text, choice] : cases) {
      WhenOpen([text](QWidget* d) {
        QPushButton* b = Button(d, text);
        QVERIFY(b != nullptr);
        b->click();
      });
      QCOMPARE(dialogs.Menu(), choice);
    }
  }

  void anEmptyListOffersNothingToChoose() {
    LibraryDialogs dialogs(nullptr);
    // Starts true so that the check below fails if the handler never ran, rather than passing by
    // default.
    bool okEnabled = true;
    WhenOpen([&okEnabled](QWidget* d) {
      auto* box = d->findChild<QDialogButtonBox*>();
      okEnabled = box->button(QDialogButtonBox::Ok)->isEnabled();
      box->button(QDialogButtonBox::Cancel)->click();
    });
    QVERIFY(!dialogs.ChooseDeal({}));
    QVERIFY(!okEnabled);
    WhenOpen([](QWidget* d) {
      d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    // OK is pressed without selecting a row, so the first one must already be current. The result
    // is the row's position, 0, not the 1 in its text.
    QCOMPARE(dialogs.ChooseDeal({"   1   a", "   2   b"}), std::optional<int>(0));
  }

  void theDealsTextsAreCutToTheirFields() {
    LibraryDialogs dialogs(nullptr);
    LibraryTexts given;
    given.footnotes[0] = "Stayman";
    given.footnoteBids[0] = 2;
    given.lastCriticalTrick = 7;
    WhenOpen([](QWidget* d) {
      const auto edits = d->findChildren<QLineEdit*>();
      // The handler relies on the order of the fields: the name comes first, then the description.
      QCOMPARE(edits.size(), 2);
      QTest::keyClicks(edits[0], "A name much too long");
      QTest::keyClicks(edits[1], "Described");
      Button(d, "&Save")->click();
    });
    const auto texts = dialogs.EditDeal(given, {});
    QVERIFY(texts.has_value());
    // Of the 20 characters typed, the first 10 are kept, spaces included.
    QCOMPARE(texts->name, std::string("A name muc"));
    QCOMPARE(texts->description, std::string("Described"));
    // The handler never touches the footnotes or the critical trick, so these values must be
    // carried over from the given texts.
    QCOMPARE(texts->footnotes[0], std::string("Stayman"));
    QCOMPARE(texts->footnoteBids[0], 2);
    QCOMPARE(texts->lastCriticalTrick, 7);
  }
};

QTEST_MAIN(LibraryDialogsTest)
#include "library_dialogs_test.moc"
