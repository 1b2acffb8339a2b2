// The "Deal Generator" dialog on the offscreen platform: Run, Stop, the counts and the found
// list, Clear All, Play handing the list over, and the start screen's tile playing the deal
// chosen. The searches wait for their end through the dialog, never by the clock.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "frame_fixture.hpp"
#include "game_fixture.hpp"
#include "shell/bidding_box.hpp"
#include "shell/deal_generator_dialog.hpp"

using namespace vexor;
using namespace vexor::shell;
using namespace vexor::shell::testing;

namespace {

// Runs searches through DealGeneratorDialog and checks the found deals against the same search
// made directly by GenerateDeals. Hooks stand in for the message box, the hand-over to play and
// the clock, and record what they receive in members that init() resets before each test. A test
// fills in fields, clicks Run, calls RunToEnd and only then reads the list and the counts. The
// last two tests go through CMainFrame, where the dialog is modal, so a queued timer operates it
// from inside the dialog's own event loop.
class QuietBiddingAsker : public BiddingAsker {
 public:
  bool ContractRebid(const QString&, bool) override { return false; }
  // Returns at once without showing anything, so a bidding dialog cannot hold up a test that has
  // started play.
  void ShowDialog(QDialog&) override {}
};

// Keeps the order of the rows, so comparing with a search result checks the order of the deals as
// well as their numbers.
std::vector<std::int32_t> ListNumbers(const QListWidget* list) {
  std::vector<std::int32_t> numbers;
  for (int i = 0; i < list->count(); ++i) numbers.push_back(list->item(i)->text().toInt());
  return numbers;
}

// Takes text and not numbers so that a test can also type input the dialog should ignore, such as
// "x".
void SetSouthHighCards(DealGeneratorDialog& dialog, const QString& min, const QString& max) {
  dialog.boundField(kSouth, kRangeHighCardPoints, 0)->setText(min);
  dialog.boundField(kSouth, kRangeHighCardPoints, 1)->setText(max);
}

// The search the dialog should have run, on one thread.
std::vector<std::int32_t> SouthHighCardDeals(int min, int max, int count, std::int32_t seed) {
  DealSpec conditions;
  conditions.seats[kSouth].ranges[kRangeHighCardPoints] = {min, max};
  conditions.seats[kSouth].handSpecified = true;
  conditions.dealsToFind = count;
  conditions.seed = seed;
  // One thread here against four in the dialog: equal lists show that the result does not depend
  // on how the work was divided.
  return GenerateDeals(conditions, 1, nullptr).found;
}

}  // namespace

class DealGeneratorTest : public QObject {
  Q_OBJECT

 private:
  std::vector<std::string> messages_;
  // Stays empty until the play hook is called, so a test can tell "not played" from "played from
  // index 0".
  std::optional<std::pair<std::vector<std::int32_t>, std::size_t>> played_;
  int milliseconds_ = 0;
  // When set, the time every reading after the next one gives: the run's start reads the
  // present time and its end this one, however soon the search ends.
  int afterNextReading_ = -1;

  DealGeneratorHooks Hooks() {
    DealGeneratorHooks hooks;
    hooks.message = [this](std::string_view text) { messages_.emplace_back(text); };
    hooks.play = [this](std::vector<std::int32_t> numbers, std::size_t first) {
      played_.emplace(std::move(numbers), first);
    };
    hooks.threads = 4;
    hooks.clock = [this] {
      // The present time is saved before the clock moves on. With 0 now and afterNextReading_ at
      // 2500, the first reading gives 0 and the following ones 2500.
      const int now = milliseconds_;
      if (afterNextReading_ >= 0) milliseconds_ = afterNextReading_;
      return std::int64_t{now};
    };
    return hooks;
  }

  // Waiting alone is not enough: the refresh brings the finished search's results into the dialog,
  // so the labels and the list are read only after both calls.
  static void RunToEnd(DealGeneratorDialog& dialog) {
    dialog.WaitForSearch();
    dialog.RefreshFromSearch();
  }

 private slots:
  // Qt Test calls init() before every test function, so recorded messages, a recorded play and the
  // fake time do not leak from one test into the next.
  void init() {
    FreshSettings();
    messages_.clear();
    played_.reset();
    milliseconds_ = 0;
    afterNextReading_ = -1;
  }

  void runFillsTheListAndTheCounts() {
    DealGeneratorDialog dialog(Hooks());
    SetSouthHighCards(dialog, "20", "22");
    dialog.dealsToFindField()->setText("5");
    dialog.seedField()->setText("1000");
    // Must be set before Run is clicked, because the start of the run takes the first reading. The
    // run then lasts 2500 ms, which the timer label shows as 2 whole seconds.
    afterNextReading_ = 2500;
    QTest::mouseClick(dialog.runButton(), Qt::LeftButton);
    RunToEnd(dialog);
    const auto expected = SouthHighCardDeals(20, 22, 5, 1000);
    QCOMPARE(ListNumbers(dialog.foundList()), expected);
    QCOMPARE(dialog.validLabel()->text(), QString("5"));
    // Deals are tested in number order from the seed, so the count is last - 1000 + 1. If the
    // fifth match were deal 1200, 201 deals would have been tested.
    QCOMPARE(dialog.testedLabel()->text(), QString::number(expected.back() - 999));
    QCOMPARE(dialog.timerLabel()->text(), QString("2"));
    QCOMPARE(dialog.runButton()->text(), QString("&Run"));
    QVERIFY(dialog.saveButton()->isEnabled());
    QVERIFY(dialog.playButton()->isEnabled());
    QVERIFY(dialog.exitButton()->isEnabled());
  }

  void stopEndsASearchAndPutsTheButtonsBack() {
    DealGeneratorDialog dialog(Hooks());
    // The most a hand can hold is 37: four aces, kings and queens make 36, and the thirteenth card
    // can be a jack. With no match possible, the search is still running when the test looks.
    SetSouthHighCards(dialog, "40", "40");  // no hand holds 40 points
    QTest::mouseClick(dialog.runButton(), Qt::LeftButton);
    QVERIFY(dialog.IsRunning());
    QCOMPARE(dialog.runButton()->text(), QString("Stop"));
    for (QPushButton* b :
         {dialog.clearButton(), dialog.saveButton(), dialog.playButton(), dialog.exitButton()})
      QVERIFY(!b->isEnabled());
    QApplication::processEvents();  // the window keeps working while the search runs
    // The same button stops the search, and the checks follow without any wait: the search must
    // have ended by the time the click returns.
    QTest::mouseClick(dialog.runButton(), Qt::LeftButton);
    QVERIFY(!dialog.IsRunning());
    QCOMPARE(dialog.runButton()->text(), QString("&Run"));
    QCOMPARE(dialog.foundList()->count(), 0);
    // Save and Play stay disabled because nothing was found, whereas Exit and Clear All come back
    // regardless.
    QVERIFY(!dialog.saveButton()->isEnabled());
    QVERIFY(!dialog.playButton()->isEnabled());
    QVERIFY(dialog.exitButton()->isEnabled());
    QVERIFY(dialog.clearButton()->isEnabled());
  }

  void closingTheDialogStopsTheSearch() {
    DealGeneratorDialog dialog(Hooks());
    SetSouthHighCards(dialog, "40", "40");
    dialog.show();
    QTest::mouseClick(dialog.runButton(), Qt::LeftButton);
    QVERIFY(dialog.IsRunning());
    dialog.close();
    QVERIFY(!dialog.IsRunning());
  }

  void emptyOrIgnoredConditionsAreRefused() {
    DealGeneratorDialog dialog(Hooks());
    QTest::mouseClick(dialog.runButton(), Qt::LeftButton);
    SetSouthHighCards(dialog, "41", "x");  // neither bound counts
    QTest::mouseClick(dialog.runButton(), Qt::LeftButton);
    // One message for the empty form and one for the form with ignored bounds, both with the same
    // text.
    QCOMPARE(messages_,
             (std::vector<std::string>(2, "The deal specifications are empty! Try again!")));
    QVERIFY(!dialog.IsRunning());
    SetSouthHighCards(dialog, "10", "12");
    // The bounds are valid now, so the third refusal comes from the seed of 0.
    dialog.seedField()->setText("0");
    QTest::mouseClick(dialog.runButton(), Qt::LeftButton);
    QCOMPARE(messages_.size(), std::size_t{3});
    QVERIFY(!dialog.IsRunning());
  }

  void sixHundredToFindFindsFiveHundred() {
    DealGeneratorDialog dialog(Hooks());
    dialog.boundField(kNorth, kRangeClubs, 0)->setText("0");  // one bound: every deal qualifies
    dialog.dealsToFindField()->setText("600");
    QTest::mouseClick(dialog.runButton(), Qt::LeftButton);
    RunToEnd(dialog);
    QCOMPARE(dialog.foundList()->count(), 500);
    // The seed field is left at its default of 1 and every deal qualifies, so row 499 holds deal
    // 500.
    QCOMPARE(dialog.foundList()->item(499)->text(), QString("500"));
  }

  void clearAllEmptiesEveryField() {
    DealGeneratorDialog dialog(Hooks());
    SetSouthHighCards(dialog, "20", "22");
    dialog.dealsToFindField()->setText("3");
    dialog.seedField()->setText("77");
    QTest::mouseClick(dialog.runButton(), Qt::LeftButton);
    RunToEnd(dialog);
    // The call and the dealer are typed after the search has ended, so they did not narrow it and
    // are there only to be cleared.
    dialog.callField(2, 3)->setText("1N");
    dialog.dealerField()->setText("W");
    QTest::mouseClick(dialog.clearButton(), Qt::LeftButton);
    QVERIFY(dialog.boundField(kSouth, kRangeHighCardPoints, 0)->text().isEmpty());
    QVERIFY(dialog.callField(2, 3)->text().isEmpty());
    QVERIFY(dialog.dealerField()->text().isEmpty());
    // Two fields go back to a default and not to empty: 10 deals to find and seed 1.
    QCOMPARE(dialog.dealsToFindField()->text(), QString("10"));
    QCOMPARE(dialog.seedField()->text(), QString("1"));
    QCOMPARE(dialog.testedLabel()->text(), QString("0"));
    QCOMPARE(dialog.validLabel()->text(), QString("0"));
    QCOMPARE(dialog.timerLabel()->text(), QString("0"));
    QCOMPARE(dialog.foundList()->count(), 0);
    QVERIFY(!dialog.playButton()->isEnabled());
  }

  void playHandsOverTheListFromTheSelectedDeal() {
    DealGeneratorDialog dialog(Hooks());
    SetSouthHighCards(dialog, "15", "17");
    dialog.dealsToFindField()->setText("4");
    QTest::mouseClick(dialog.runButton(), Qt::LeftButton);
    RunToEnd(dialog);
    dialog.foundList()->setCurrentRow(2);
    QTest::mouseClick(dialog.playButton(), Qt::LeftButton);
    QVERIFY(played_);
    // The whole list is handed over, not just the part from the selected row; the row travels
    // separately as the starting index.
    QCOMPARE(played_->first, SouthHighCardDeals(15, 17, 4, 1));
    QCOMPARE(played_->second, std::size_t{2});
    QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
  }

  void theStartScreenTilePlaysTheChosenDeal() {
    ScriptedAsker asker;
    ScriptedComputer computer;
    ScriptedGameAsker games;
    QuietBiddingAsker bidding;
    FrameSetup setup = ScriptedSetup(asker, &computer);
    setup.gameAsker = &games;
    setup.biddingAsker = &bidding;
    setup.features.generatedDeals = true;
    setup.features.dealGenerator = true;
    CMainFrame frame(setup);
    frame.show();
    QVERIFY(frame.IsCommandEnabled(kCmdDealGenerator));
    bool operated = false;
    // Queued before the command because ExecuteCommand does not return until the modal dialog
    // closes. The timer fires once that dialog's event loop is running.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<DealGeneratorDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      SetSouthHighCards(*dialog, "20", "22");
      dialog->dealsToFindField()->setText("3");
      QTest::mouseClick(dialog->runButton(), Qt::LeftButton);
      RunToEnd(*dialog);
      dialog->foundList()->setCurrentRow(1);
      QTest::mouseClick(dialog->playButton(), Qt::LeftButton);
      operated = true;
    });
    frame.ExecuteCommand(kCmdDealGenerator);
    // The lambda gives up quietly when no generator dialog is active, so this check keeps the test
    // from going on without one.
    QVERIFY(operated);
    const auto found = SouthHighCardDeals(20, 22, 3, 1);
    QCOMPARE(frame.generatedDeals().numbers, found);
    QCOMPARE(frame.settings().dealSource, static_cast<int>(kSourceGenerated));
    // Row 1 was selected, so play starts with the second deal found and not the first.
    QCOMPARE(GetDealNumber(frame.engine()), found[1]);
    QVERIFY(frame.state().phase != kPhaseStart);
  }

  void theBiddingGridBidsWithTheDealerPlayWillUse() {
    ScriptedAsker asker;
    ScriptedComputer computer;
    ScriptedGameAsker games;
    QuietBiddingAsker bidding;
    FrameSetup setup = ScriptedSetup(asker, &computer);
    setup.gameAsker = &games;
    setup.biddingAsker = &bidding;
    setup.features.dealGenerator = true;
    CMainFrame frame(setup);
    frame.settings().dealerType = 1 + kEast;  // East deals every deal
    std::vector<std::int32_t> found;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<DealGeneratorDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      dialog->dealerField()->setText("E");
      // With East as dealer, the first cell of the grid is East's opening call.
      dialog->callField(0, 0)->setText("1N");
      dialog->dealsToFindField()->setText("6");
      QTest::mouseClick(dialog->runButton(), Qt::LeftButton);
      RunToEnd(*dialog);
      found = ListNumbers(dialog->foundList());
      QTest::mouseClick(dialog->exitButton(), Qt::LeftButton);
    });
    frame.ExecuteCommand(kCmdDealGenerator);
    QCOMPARE(found.size(), std::size_t{6});
    // In the usual rotation East deals 2, 6, 10 and so on, where (n - 1) % 4 is 1. At least one
    // found number must lie outside that series, or the test would pass even if the dealer setting
    // were ignored.
    QVERIFY(
        std::any_of(found.begin(), found.end(), [](std::int32_t n) { return (n - 1) % 4 != 1; }));
    EngineState e;
    // The options go in before any deal is made, so that the fixed dealer and the bidding settings
    // apply to it. Each found deal is then bid afresh, outside the dialog, and must open 1NT from
    // East.
    ApplyOptions(e, vexor::settings::BuildEngineOptions(frame.settings()));
    for (const std::int32_t n : found) {
      MakeNumberedDeal(e, n);
      QCOMPARE(GetDealer(e), kEast);
      QCOMPARE(ChooseComputerCall(e), Call::Bid(1, kNotrump));
    }
    // The dialog was left through Exit, so the frame is still on its start screen.
    QCOMPARE(frame.state().phase, static_cast<int>(kPhaseStart));
  }
};

QTEST_MAIN(DealGeneratorTest)
#include "deal_generator_test.moc"
