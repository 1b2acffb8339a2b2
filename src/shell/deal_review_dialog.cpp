/*
 * Shows a double-dummy review of one deal: the tricks for each declarer and strain, the par result
 * and, if cards were played, what each card cost its side. The constructor builds the window
 * without results, then starts a thread that runs ReviewDeal into review_ and posts ShowReview
 * back to the window's thread. ShowReview fills the window once, guarded by shown_, and chooses
 * between an error, the table with a status line, and the table with the play. For the play,
 * FillTricks fills the trick list and hands the same cards to TricksLine, which draws them as a
 * stepped line.
 */
#include "shell/deal_review_dialog.hpp"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTableWidget>
#include <QVBoxLayout>

#include "formats/imported_game.hpp"

namespace vexor::shell {

namespace {

constexpr int kTrickColumns = 7;  // trick, four cards, declarer's tricks, better cards
// These two follow the trick number in column 0 and the four cards in columns 1 to 4.
constexpr int kTricksColumn = 5;
constexpr int kBetterColumn = 6;
constexpr int kTricks = 13;
// A contract needs its level plus these six tricks: level 4 needs 10.
constexpr int kBookTricks = 6;
const QColor kCostColour(200, 0, 0);

const char* const kNotice =
    "Double-dummy results assume all four hands are seen: every player is taken to know where "
    "every card is. A card marked here as costing a trick may still have been a sound choice "
    "at the table, where the hidden hands are not seen.";

QString SuitSymbol(Suit s) {
  // Indexed by Suit, so the order must stay clubs, diamonds, hearts, spades. There is no entry for
  // notrump, which the table header spells out instead.
  static const char16_t kSymbols[] = {u'\u2663', u'\u2666', u'\u2665', u'\u2660'};
  return QString(QChar(kSymbols[s]));
}

QString CardLabel(Card c) {
  return SuitSymbol(c.suit) + QString::fromStdString(std::string(RankName(c.rankIndex())));
}

QString CardList(const std::vector<Card>& cards) {
  QStringList out;
  for (Card c : cards) out << CardLabel(c);
  return out.join(' ');
}

QString ContractLabel(const Contract& c) {
  return QString::fromStdString(ImportContractText(c)) + " by " +
         QString::fromStdString(std::string(SeatName(c.declarer)));
}

QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(Qt::AlignCenter);
  return item;
}

}  // namespace

// Declarer's double-dummy tricks before the lead and after every card, drawn down the side of
// the trick list: one band a trick, a step wherever a card gave a trick away, a marked line at
// the tricks the contract needs.
class TricksLine : public QWidget {
 public:
  explicit TricksLine(QWidget* parent) : QWidget(parent) { setMinimumSize(170, 260); }
  // Takes a copy of the cards, so the widget does not depend on the review staying alive, and asks
  // for a repaint.
  void setPlay(int start, const std::vector<CardReview>& cards, int needed) {
    start_ = start;
    cards_ = cards;
    needed_ = needed;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().base());
    // The left margin leaves room for the trick numbers and the top one for the scale of tricks.
    const QRectF area = QRectF(rect()).adjusted(26, 18, -10, -8);
    // x maps 0 to 13 tricks across the area and y maps 0 to 52 cards down it, so trick t, counted
    // from 0, fills the band from y(4t) to y(4t + 4).
    const auto x = [&](int tricks) { return area.left() + area.width() * tricks / kTricks; };
    const auto y = [&](int card) { return area.top() + area.height() * card / 52.0; };
    p.setPen(palette().color(QPalette::Mid));
    // Runs to 13 inclusive because 13 bands have 14 edges.
    for (int t = 0; t <= kTricks; ++t)
      p.drawLine(QPointF(area.left(), y(4 * t)), QPointF(area.right(), y(4 * t)));
    p.setPen(palette().color(QPalette::Text));
    for (int t = 0; t < kTricks; ++t)
      p.drawText(QRectF(0, y(4 * t), 22, y(4) - y(0)), Qt::AlignRight | Qt::AlignVCenter,
                 QString::number(t + 1));
    for (int k : {0, 7, 13}) p.drawText(QPointF(x(k) - 4, area.top() - 5), QString::number(k));
    // needed_ is 0 until setPlay has been called, and then only the empty grid is drawn.
    if (needed_ > 0) {
      p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DashLine));
      p.drawLine(QPointF(x(needed_), area.top()), QPointF(x(needed_), area.bottom()));
    }
    if (cards_.empty()) return;
    QPainterPath path(QPointF(x(start_), y(0)));
    for (std::size_t i = 0; i < cards_.size(); ++i) {
      const int card = static_cast<int>(i) + 1;
      // First straight down at the tricks held before this card, then sideways to the tricks after
      // it. If the fifth card drops declarer from 10 to 9, the line goes down at 10 to y(5) and
      // then left to 9; a card that changes nothing adds no step.
      path.lineTo(QPointF(x(i ? cards_[i - 1].declarerTricks : start_), y(card)));
      path.lineTo(QPointF(x(cards_[i].declarerTricks), y(card)));
    }
    p.setPen(QPen(palette().color(QPalette::Text), 2));
    p.drawPath(path);
    // Set only after drawPath, which would otherwise fill the path with this colour. Drawing the
    // dots last also puts them on top of the line.
    p.setBrush(kCostColour);
    p.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < cards_.size(); ++i) {
      if (cards_[i].cost > 0)
        p.drawEllipse(QPointF(x(cards_[i].declarerTricks), y(static_cast<int>(i) + 1)), 4, 4);
    }
  }

 private:
  int start_ = 0;
  int needed_ = 0;
  std::vector<CardReview> cards_;
};

DealReviewDialog::DealReviewDialog(DealToReview deal, QWidget* parent)
    : QDialog(parent), deal_(std::move(deal)) {
  setWindowTitle("Double-Dummy Analysis");
  auto* layout = new QVBoxLayout(this);
  auto* notice = new QLabel(kNotice, this);
  notice->setWordWrap(true);
  layout->addWidget(notice);
  // Stays visible until ShowReview replaces it with the outcome.
  status_ = new QLabel("Analysing the deal ...", this);
  status_->setWordWrap(true);
  layout->addWidget(status_);

  auto* top = new QHBoxLayout;
  table_ = new QTableWidget(4, 5, this);
  table_->setHorizontalHeaderLabels(
      {"NT", SuitSymbol(kSpades), SuitSymbol(kHearts), SuitSymbol(kDiamonds), SuitSymbol(kClubs)});
  table_->setVerticalHeaderLabels({"North", "South", "East", "West"});
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->setFocusPolicy(Qt::NoFocus);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setToolTip("Tricks each declarer takes in each strain with all four hands seen");
  top->addWidget(table_);
  par_ = new QLabel(this);
  par_->setWordWrap(true);
  top->addWidget(par_, 1);
  layout->addLayout(top);

  auto* bottom = new QHBoxLayout;
  // Starts without rows and stays so unless FillTricks runs.
  tricks_ = new QTableWidget(0, kTrickColumns, this);
  tricks_->setHorizontalHeaderLabels(
      {"Trick", "Lead", "2nd", "3rd", "4th", "Declarer takes", "Better cards"});
  tricks_->verticalHeader()->hide();
  tricks_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
  tricks_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tricks_->horizontalHeader()->setStretchLastSection(true);
  bottom->addWidget(tricks_, 1);
  line_ = new TricksLine(this);
  line_->setToolTip("Declarer's tricks with best play after every card");
  bottom->addWidget(line_);
  layout->addLayout(bottom, 1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(900, 600);

  // The worker writes only review_, and the window reads it only after the worker has posted
  // its answer or been joined; the destructor joins before anything is torn down.
  worker_ = std::thread([this] {
    // deal_ is read here and by the window's thread, so nothing may change it while the worker
    // runs.
    review_ = ReviewDeal(deal_);
    // Widgets may be touched only on the window's thread, so the call is queued there. With this
    // as its context, Qt discards it if the dialog is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { ShowReview(); }, Qt::QueuedConnection);
  });
}

// Destroying a thread that is still joinable would end the program. The join has no way to cancel
// ReviewDeal, so closing early can wait for the analysis to finish.
DealReviewDialog::~DealReviewDialog() {
  if (worker_.joinable()) worker_.join();
}

// To be called on the window's thread, as it fills the widgets directly. The call the worker
// queued still arrives later and finds shown_ set.
void DealReviewDialog::WaitForReview() {
  if (worker_.joinable()) worker_.join();
  ShowReview();
}

void DealReviewDialog::ShowReview() {
  // Reached both from the queued call and from WaitForReview; whichever comes second does nothing.
  if (shown_ || !review_) return;
  if (worker_.joinable()) worker_.join();
  shown_ = true;
  const DealReview& review = *review_;
  if (!review.error.empty()) {
    status_->setText("This deal cannot be analysed: " + QString::fromStdString(review.error) + ".");
    return;
  }
  // The table and par depend only on the cards dealt, so they are shown even when there is no
  // contract or the play cannot be analysed.
  FillTable(review);
  if (!deal_.contract) {
    status_->setText("The deal was not played.");
  } else if (!review.play) {
    status_->setText(ContractLabel(*deal_.contract) + ": no cards were played.");
  } else if (!review.play->ok) {
    status_->setText("The play cannot be analysed: " + QString::fromStdString(review.play->error) +
                     ".");
  } else {
    // The only way into FillTricks, which dereferences deal_.contract and so relies on the first
    // test above.
    FillTricks(*review.play);
  }
}

void DealReviewDialog::FillTable(const DealReview& review) {
  // Both orders must match the header labels set in the constructor, or the numbers would stand
  // under the wrong names. Partners are in neighbouring rows.
  constexpr Seat kRows[] = {kNorth, kSouth, kEast, kWest};
  constexpr Strain kColumns[] = {kNotrump, kSpades, kHearts, kDiamonds, kClubs};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 5; ++c)
      table_->setItem(r, c, Cell(QString::number(review.table.tricks[kRows[r]][kColumns[c]])));
  QStringList contracts;
  for (const std::string& c : review.par.contracts) contracts << QString::fromStdString(c);
  const int score = review.par.score;
  // The sign of the score chooses the side and is then dropped: 420 reads "NS +420" and -100 reads
  // "EW 100". A score of 0 counts as passed out only when no contract is listed.
  par_->setText(score == 0 && contracts.isEmpty() ? QString("Par: passed out")
                                                  : QString("Par: %1 %2%3\n%4")
                                                        .arg(score >= 0 ? "NS" : "EW")
                                                        .arg(score >= 0 ? "+" : "")
                                                        .arg(score >= 0 ? score : -score)
                                                        .arg(contracts.join("  ")));
}

void DealReviewDialog::FillTricks(const PlayAnalysis& play) {
  const Contract& contract = *deal_.contract;
  const auto& cards = play.cards;
  // After the last card nothing is left to estimate, so its figure is the tricks really made. The
  // text uses it only when all 52 cards were played.
  const int made = cards.empty() ? play.doubleDummyTricks : cards.back().declarerTricks;
  status_->setText(
      QString("%1: %2 tricks double dummy from the opening lead; declarer's side "
              "gave away %3, the defenders %4%5. A card in red cost its side "
              "tricks; the better cards are listed beside its trick.")
          .arg(ContractLabel(contract))
          .arg(play.doubleDummyTricks)
          .arg(play.declarerLost)
          .arg(play.defenceLost)
          .arg(cards.size() == 52 ? QString(", and %1 were made").arg(made) : QString()));
  // Rounds up so that an unfinished trick gets its own row: 5 cards give 2 rows.
  const int rows = static_cast<int>((cards.size() + 3) / 4);
  tricks_->setRowCount(rows);
  for (int t = 0; t < rows; ++t) {
    tricks_->setItem(t, 0, Cell(QString::number(t + 1)));
    QStringList better;
    for (int j = 0; j < 4; ++j) {
      const std::size_t i = static_cast<std::size_t>(4 * t + j);
      // Play may stop within a trick; the cells of the cards not played stay empty.
      if (i >= cards.size()) break;
      const CardReview& c = cards[i];
      QString text = QString(SeatLetter(c.seat)) + " " + CardLabel(c.card);
      auto* item = Cell(c.cost > 0 ? text + QString(" (-%1)").arg(c.cost) : text);
      if (c.cost > 0) {
        item->setForeground(kCostColour);
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
        item->setToolTip(QString("Cost %1 trick%2 double dummy; best: %3")
                             .arg(c.cost)
                             .arg(c.cost == 1 ? "" : "s")
                             .arg(CardList(c.best)));
        better << QString(SeatLetter(c.seat)) + ": " + CardList(c.best);
      }
      tricks_->setItem(t, 1 + j, item);
      // Written again for each card, so the row ends up with the figure after the last card of the
      // trick.
      tricks_->setItem(t, kTricksColumn, Cell(QString::number(c.declarerTricks)));
    }
    // Made without Cell, so this list keeps the default alignment instead of being centred. It is
    // empty when no card in the trick had a cost.
    tricks_->setItem(t, kBetterColumn, new QTableWidgetItem(better.join("; ")));
  }
  tricks_->resizeColumnsToContents();
  tricks_->horizontalHeader()->setStretchLastSection(true);
  // The line starts from the figure before the opening lead, and the dashed mark stands at the
  // tricks needed: level 3 gives 9.
  line_->setPlay(play.doubleDummyTricks, cards, contract.level + kBookTricks);
}

}  // namespace vexor::shell
