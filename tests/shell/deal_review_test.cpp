// The double-dummy review in the window: the table and par, the tricks with the costly cards
// marked and their better cards, the deals list's "Ana&lyse" button and the "Deal Complete"
// button that opens it.

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "dialog_fixture.hpp"
#include "model/deal.hpp"
#include "play/play_out.hpp"
#include "shell/deal_review_dialog.hpp"
#include "shell/dialogs.hpp"
#include "shell/library_dialogs.hpp"

using namespace vexor;
using namespace vexor::shell;
using namespace vexor::shell::testing;

namespace {

// Tests the double-dummy review dialog and the two dialogs that offer it. PlayedDeal makes the
// input by playing a numbered deal out with the card-play engine; the tests hand it to a
// DealReviewDialog, wait for the result and compare the widgets with the data from review(), so
// the expected trick counts are not written down here. Widgets are found by label text and by
// column count. The tests of modal dialogs queue their clicks with WhenOpen before the call that
// blocks.
bool AnyLabelContains(QWidget* dialog, const QString& text) {
  for (auto* l : dialog->findChildren<QLabel*>()) {
    if (l->text().contains(text)) return true;
  }
  return false;
}

// A deal played out by the card-play engine, as the window would have it after the last trick.
DealToReview PlayedDeal(std::int32_t number, const Contract& contract) {
  RandomState random;
  PlayOutInput in;
  in.hands = DealFromNumber(random, number);
  in.contract = contract;
  const PlayOutResult played = PlayOutDeal(in);
  DealToReview deal;
  deal.hands = in.hands;
  deal.contract = contract;
  // The engine keeps the cards as tricks of four, so card i is at place i % 4 of trick i / 4: card
  // 6 is played[1][2]. Flattening them this way keeps the order of play, which the review test
  // counts on when it turns i back into a row and a column.
  for (int i = 0; i < played.play.cardsPlayed(); ++i) {
    deal.cards.push_back(
        played.play.played[static_cast<std::size_t>(i / 4)][static_cast<std::size_t>(i % 4)]);
  }
  return deal;
}

// Tells the dialog's two tables apart by width: 5 columns for the tricks in the five
// denominations, 7 for the list of tricks. Gives the first match or null, so a column added to
// either table breaks the lookup.
QTableWidget* TableWithColumns(QWidget* dialog, int columns) {
  for (auto* t : dialog->findChildren<QTableWidget*>()) {
    if (t->columnCount() == columns) return t;
  }
  return nullptr;
}

}  // namespace

class DealReviewTest : public QObject {
  Q_OBJECT

 private slots:
  void thePlayedDealIsReviewedTrickByTrick() {
    const DealToReview deal = PlayedDeal(1, Contract{4, kSpades, false, false, kSouth});
    DealReviewDialog dialog(deal, nullptr);
    QVERIFY(AnyLabelContains(&dialog, "assume all four hands are seen"));
    // review() is dereferenced below, so the wait and the check that the review is shown have to
    // come first.
    dialog.WaitForReview();
    QVERIFY(dialog.reviewShown());
    const DealReview& review = *dialog.review();
    QVERIFY(review.play && review.play->ok);

    // The table: rows North South East West, columns notrump down to clubs.
    QTableWidget* table = TableWithColumns(&dialog, 5);
    QVERIFY(table != nullptr);
    // The three cells lie in different rows and columns, so swapped axes or a wrong seat order
    // would read other figures.
    QCOMPARE(table->item(1, 1)->text().toInt(), review.table.tricks[kSouth][kSpades]);
    QCOMPARE(table->item(3, 0)->text().toInt(), review.table.tricks[kWest][kNotrump]);
    QCOMPARE(table->item(2, 4)->text().toInt(), review.table.tricks[kEast][kClubs]);
    QVERIFY(AnyLabelContains(&dialog, "Par: "));

    QTableWidget* tricks = TableWithColumns(&dialog, 7);
    QVERIFY(tricks != nullptr);
    QCOMPARE(tricks->rowCount(), 13);
    int marked = 0;
    for (std::size_t i = 0; i < review.play->cards.size(); ++i) {
      const CardReview& c = review.play->cards[i];
      // Cards start in column 1: card 6 is in row 1, column 3. Column 5 holds the declarer's
      // tricks and column 6 the better cards.
      const QString cell =
          tricks->item(static_cast<int>(i / 4), static_cast<int>(1 + i % 4))->text();
      // The mark must be there exactly when the card cost something, so a mark on a free card
      // fails as well as a missing one.
      QCOMPARE(cell.contains("(-"), c.cost > 0);
      if (c.cost > 0) {
        ++marked;
        QVERIFY(!c.best.empty());
        QVERIFY(tricks->item(static_cast<int>(i / 4), 6)->text().contains(SeatLetter(c.seat)));
      }
      // The running count is compared after the fourth card, when the trick has a winner.
      if (i % 4 == 3) {
        QCOMPARE(tricks->item(static_cast<int>(i / 4), 5)->text().toInt(), c.declarerTricks);
      }
    }
    // Ties the marks to the totals: with nothing lost on either side no card may be marked.
    QCOMPARE(marked > 0, review.play->declarerLost + review.play->defenceLost > 0);
  }

  void aDealWithoutPlayShowsItsTableAlone() {
    struct Case {
      std::optional<Contract> contract;
      bool withCards;
      QString status;
    };
    const Case cases[] = {
        {std::nullopt, false, "The deal was not played."},
        {Contract{3, kNotrump, false, false, kNorth}, false, "no cards were played"},
    };
    for (const Case& c : cases) {
      // Both cases start from the same played deal; its contract and cards are then taken away, so
      // the hands stay valid for the table.
      DealToReview deal = PlayedDeal(2, Contract{3, kNotrump, false, false, kNorth});
      deal.contract = c.contract;
      if (!c.withCards) deal.cards.clear();
      DealReviewDialog dialog(deal, nullptr);
      dialog.WaitForReview();
      QVERIFY(AnyLabelContains(&dialog, c.status));
      QVERIFY(TableWithColumns(&dialog, 5)->item(0, 0) != nullptr);
      QCOMPARE(TableWithColumns(&dialog, 7)->rowCount(), 0);
    }
  }

  void theDealsListAnalysesTheHighlightedDealAndStaysOpen() {
    LibraryDialogs dialogs(nullptr);
    std::vector<int> analysed;
    // ChooseDealToAnalyse blocks until its dialog closes. The clicks are queued first and run
    // inside the dialog's own event loop; queued after the call they would come too late.
    WhenOpen([](QWidget* d) {
      auto* list = d->findChild<QListWidget*>();
      QVERIFY(list != nullptr);
      list->setCurrentRow(1);
      QPushButton* analyse = Button(d, "Ana&lyse");
      QVERIFY(analyse != nullptr);
      analyse->click();
      QVERIFY(d->isVisible());
      d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    const auto chosen =
        dialogs.ChooseDealToAnalyse({"1 one", "2 two"}, [&](int i) { analysed.push_back(i); });
    // Callback and result both carry the zero-based row: row 1 is the text "2 two".
    QCOMPARE(analysed, std::vector<int>{1});
    QCOMPARE(chosen, std::optional<int>(1));
  }

  void dealCompleteOffersAnalyseWithoutClosing() {
    DialogAsker asker(nullptr);
    int analysed = 0;
    DealCompleteOffer offer;
    offer.onAnalyse = [&] { ++analysed; };
    WhenOpen([](QWidget* d) {
      QPushButton* analyse = Button(d, "Ana&lyse");
      QVERIFY(analyse != nullptr);
      analyse->click();
      QVERIFY(d->isVisible());
      // Closes the dialog, without which DealComplete would not return.
      Button(d, "Go to &Next Deal")->click();
    });
    QCOMPARE(asker.DealComplete(offer), DealCompleteChoice::kNextDeal);
    QCOMPARE(analysed, 1);
  }
};

QTEST_MAIN(DealReviewTest)
#include "deal_review_test.moc"
