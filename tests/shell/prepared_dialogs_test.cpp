// The "ACBL Score" dialog itself: what it shows after a played board, the field's scores with
// their matchpoints counted in halves, and the standings behind "Cumulative".

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <algorithm>

#include "dialog_fixture.hpp"
#include "modes/tournament.hpp"
#include "shell/dialogs.hpp"
#include "shell/prepared_dialogs.hpp"
#include "shell/score_sheet.hpp"

using namespace vexor;
using namespace vexor::shell;
using namespace vexor::shell::testing;

namespace {

// Five of the six field pairs played the board; the user (pair 7) scored 450.
TournamentStandings OneBoardPlayed() {
  // Six field pairs are numbered 1 to 6, and the user, Ann, comes after them as pair 7.
  TournamentStandings s = NewStandings(6, "Ann");
  // Pair 6 is left out on purpose: the board's table must skip it, while the standings must still
  // give it a result.
  const BoardResults board{1, "", {{1, 420}, {2, 420}, {3, 450}, {4, -50}, {5, 400}}};
  ScoreTournamentBoard(s, board, 450);
  return s;
}

// Every cell needs an item, even a blank one, because item() returns null for a cell that was
// never filled.
QStringList Row(const QTableWidget& table, int row) {
  QStringList cells;
  for (int c = 0; c < table.columnCount(); ++c) cells << table.item(row, c)->text();
  return cells;
}

QStringList Headers(const QTableWidget& table) {
  QStringList heads;
  for (int c = 0; c < table.columnCount(); ++c) heads << table.horizontalHeaderItem(c)->text();
  return heads;
}

// Only the first cell's colour is read, and it stands for the whole row.
bool IsRed(const QTableWidget& table, int row) {
  return table.item(row, 0)->foreground().color() == QColor(Qt::red);
}

}  // namespace

// Most slots build a score sheet from the same one-board standings and read the dialog's tables
// and buttons directly. The two that go through an asker block until their dialog closes, so they
// arm WhenOpen first and do their checks on what it collected.
class PreparedDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void theBoardShowsTheFieldsScoresAndTheirMatchpoints() {
    // The false says that this is not the last board. The contract text belongs to the user alone,
    // so the field's rows keep an empty contract.
    AcblScoreDialog dialog(BuildScoreSheet(OneBoardPlayed(), false, "4S S"), nullptr);
    QCOMPARE(dialog.windowTitle(), QString("ACBL Score"));
    QCOMPARE(dialog.heading(), QString("Scores For Board: 1"));
    const QTableWidget& table = *dialog.shownTable();
    QCOMPARE(Headers(table), (QStringList{"Rank", "Pair", "Contract", "Score", "MPs"}));
    // 2 half-points for each result beaten, 1 for each tie: the 450s 9 (4.50), the 420s 5.
    const QStringList expected[] = {
        {"1", "3", "", "450", "4.50"}, {"1", "7", "4S S", "450", "4.50"},
        {"3", "1", "", "420", "2.50"}, {"3", "2", "", "420", "2.50"},
        {"5", "5", "", "400", "1.00"}, {"6", "4", "", "-50", "0.00"},
    };
    // Six rows for seven pairs, as pair 6 has no score. Equal scores share a rank and the next
    // rank is skipped: 1, 1, 3, 3, 5, 6.
    QCOMPARE(table.rowCount(), static_cast<int>(std::size(expected)));
    for (int r = 0; r < table.rowCount(); ++r) {
      QCOMPARE(Row(table, r), expected[r]);
      QCOMPARE(IsRed(table, r), r == 1);  // the user's row only
    }
    QVERIFY(dialog.okButton()->isEnabled());
    QCOMPARE(dialog.okButton()->text(), QString("&OK"));
    QCOMPARE(dialog.exitButton()->text(), QString("E&xit"));
  }

  void cumulativeShowsTheStandingsWithTheAbsentPairOnTheMiddleResult() {
    AcblScoreDialog dialog(BuildScoreSheet(OneBoardPlayed(), false, "4S S"), nullptr);
    QTest::mouseClick(dialog.cumulativeButton(), Qt::LeftButton);
    QVERIFY(dialog.showsStandings());
    QCOMPARE(dialog.heading(), QString("Cumulative After Board: 1"));
    // Fetched after the click, because the button changes which table is the shown one.
    const QTableWidget& table = *dialog.shownTable();
    QCOMPARE(Headers(table), (QStringList{"Rank", "Pair", "MPs"}));
    // Pair 6 had no result: it is credited with the third of six, 2.50.
    const QStringList expected[] = {{"1", "3", "4.50"}, {"1", "7", "4.50"}, {"3", "1", "2.50"},
                                    {"3", "2", "2.50"}, {"3", "6", "2.50"}, {"6", "5", "1.00"},
                                    {"7", "4", "0.00"}};
    // Seven rows now, with pair 6 included. Its 2.50 makes three pairs share rank 3, so pair 5
    // drops to rank 6.
    QCOMPARE(table.rowCount(), static_cast<int>(std::size(expected)));
    for (int r = 0; r < table.rowCount(); ++r) {
      QCOMPARE(Row(table, r), expected[r]);
      QCOMPARE(IsRed(table, r), r == 1);
    }
    // The same button leads back to the board's scores.
    QTest::mouseClick(dialog.cumulativeButton(), Qt::LeftButton);
    QVERIFY(!dialog.showsStandings());
    QCOMPARE(dialog.heading(), QString("Scores For Board: 1"));
  }

  void afterTheLastBoardOnlyExitLeaves() {
    // The true marks the last board: both headings change and OK is disabled, since there is no
    // next board to go on to.
    AcblScoreDialog dialog(BuildScoreSheet(OneBoardPlayed(), true, "4S S"), nullptr);
    QCOMPARE(dialog.heading(), QString("LAST BOARD SCORES:"));
    QVERIFY(!dialog.okButton()->isEnabled());
    QTest::mouseClick(dialog.cumulativeButton(), Qt::LeftButton);
    QCOMPARE(dialog.heading(), QString("FINAL CUMULATIVE SCORES:"));
    // The note has no accessor of its own, so it is looked for among all the dialog's labels.
    const auto note = dialog.findChildren<QLabel*>();
    QVERIFY(std::any_of(note.begin(), note.end(), [](const QLabel* l) {
      return l->text() == "Ann's scores are displayed in red.";
    }));
    dialog.show();
    QTest::mouseClick(dialog.exitButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), static_cast<int>(QDialog::Rejected));
  }

  void competitionSettingsAskBoardsAndMinutes() {
    // Boards first, then minutes.
    CompetitionSettingsDialog dialog({4, 30}, nullptr);
    QCOMPARE(dialog.windowTitle(), QString("Competition Settings"));
    QStringList labels;
    for (const QLabel* l : dialog.findChildren<QLabel*>()) labels << l->text();
    QVERIFY(labels.contains("Boards:"));
    QVERIFY(labels.contains("Time in min:"));
    QCOMPARE(dialog.boardsBox()->value(), 4);
    QCOMPARE(dialog.minutesBox()->value(), 30);
    // The boxes hold only what a session can use; 0 is no limit.
    QCOMPARE(dialog.boardsBox()->maximum(), kMaxCompetitionBoards);
    QCOMPARE(dialog.minutesBox()->maximum(), kMaxCompetitionMinutes);
    QCOMPARE(dialog.minutesBox()->minimum(), 0);
    dialog.boardsBox()->setValue(0);
    dialog.minutesBox()->setValue(45);
    // The limits are read from the boxes as they stand, without the dialog being accepted. Zero
    // boards comes back as 0 although the box shows words for it.
    QCOMPARE(dialog.limits().boards, 0);
    QCOMPARE(dialog.limits().minutes, 45);
    QCOMPARE(dialog.boardsBox()->text(), QString("No limit"));
  }

  void aChallengeEndsWithItsSixChoices() {
    DealCompleteOffer offer;
    offer.challenge = true;
    offer.storedDeal = true;
    offer.score = true;  // a challenge is not scored: the offer is not taken up
    // Saving to the library is offered and analysis has a callback, yet neither is among the six
    // expected buttons: a challenge leaves them out.
    offer.saveToLibrary = offer.print = offer.reviewBidding = offer.reviewPlay = true;
    int commentaries = 0;
    const auto none = [] {};
    offer.onReviewBidding = offer.onReviewPlay = offer.onPrint = offer.onSaveToLibrary = none;
    offer.onAnalyse = none;
    offer.onReadCommentary = [&] { ++commentaries; };
    QString title;
    QStringList texts;
    // Must be set up before DealComplete is called, because that call returns only after the
    // dialog has been answered. The lambda fills the locals above by reference.
    WhenOpen([&](QWidget* dialog) {
      title = dialog->windowTitle();
      QPushButton* another = nullptr;
      for (auto* b : dialog->findChildren<QPushButton*>()) {
        texts << b->text();
        if (b->text() == "Read &Commentary") b->click();  // acts without closing
        // Only remembered here and clicked after the loop, since the click closes the dialog while
        // its buttons are still being gone through.
        if (b->text() == "Play &Another Deal") another = b;
      }
      QVERIFY(another != nullptr);
      another->click();
    });
    QWidget parent;
    const DealCompleteChoice choice = DialogAsker(&parent).DealComplete(offer);
    QCOMPARE(title, QString("Ombrant Deal Complete"));
    // The order counts too: the texts are gathered in the order in which the dialog holds its
    // buttons.
    QCOMPARE(texts, (QStringList{"Play &Another Deal", "&Review Bidding", "Review &Play",
                                 "Read &Commentary", "&Print this Deal", "Return to &Main Menu"}));
    QCOMPARE(commentaries, 1);
    QVERIFY(choice == DealCompleteChoice::kNextDeal);
  }

  void timePauseShowsTheClockAndResumeCloses() {
    QString title;
    QStringList labels;
    // Armed first, as ShowTimePause does not return until the click on "&Resume" closes the
    // dialog.
    WhenOpen([&](QWidget* dialog) {
      title = dialog->windowTitle();
      for (const QLabel* l : dialog->findChildren<QLabel*>()) labels << l->text();
      QPushButton* resume = Button(dialog, "&Resume");
      QVERIFY(resume != nullptr);
      resume->click();
    });
    QWidget parent;
    PreparedDialogs(&parent).ShowTimePause("The competition clocks are stopped.\nTime left: 0:50");
    QCOMPARE(title, QString("Time Pause"));
    // The message is one label with its line break kept, and the dialog has no other label.
    QCOMPARE(labels, QStringList{"The competition clocks are stopped.\nTime left: 0:50"});
  }

  void okGoesOnToTheNextBoard() {
    AcblScoreDialog dialog(BuildScoreSheet(OneBoardPlayed(), false, "PASS"), nullptr);
    dialog.show();
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    // Accepted is how the dialog reports going on, in contrast to the Rejected that Exit gives.
    QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
  }
};

QTEST_MAIN(PreparedDialogsTest)
#include "prepared_dialogs_test.moc"
