/*
 * Puts the questions of the deal cycle to the user as modal Qt dialogs and turns the state of the
 * widgets into plain values. A typical method builds a dialog on the stack, blocks in exec() while
 * the button handlers write to the method's locals, and returns those locals, or an empty optional
 * when the user backs out. Combo boxes list their entries in the order of the numeric codes, or in
 * reverse for the opening lead, so an index converts directly to a value. The deal number box is a
 * class of its own, because it reports moves through a callback while it is still open.
 */
#include "shell/dialogs.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "model/deal.hpp"
#include "options/dialog_buttons.hpp"
#include "settings/option_set.hpp"
#include "shell/card_art.hpp"
#include "shell/deal_review_dialog.hpp"
#include "shell/qt_text.hpp"
#include "shell/suit_text.hpp"

namespace vexor::shell {

namespace {

// The parent owns the box. An index outside the list leaves nothing chosen and currentIndex() at
// -1, which callers would read back as a value, so `current` must fit the items.
QComboBox* Combo(QWidget* parent, const QStringList& items, int current) {
  auto* box = new QComboBox(parent);
  box->addItems(items);
  box->setCurrentIndex(current);
  return box;
}

// The order is the seat numbering itself: a combo's index is stored as declarer or dealer without
// conversion, North 0 to West 3.
const QStringList kSeats{"North", "East", "South", "West"};

}  // namespace

// True only for a click on Yes; No and dismissing the box both count as a refusal.
bool DialogAsker::Question(std::string_view title, std::string_view text) {
  return QMessageBox::question(parent_, Q(title), Q(text), QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

void DialogAsker::Message(std::string_view title, std::string_view text) {
  QMessageBox::information(parent_, Q(title), Q(text));
}

// ---------------------------------------------------------------------------------------------
// Deal Number

std::optional<std::int32_t> DealNumberInRange(const QString& text, bool* wasOutside) {
  // Parsing in 64 bits lets numbers past the 32-bit range still be read and clamped, rather than
  // failing as if they were text.
  bool ok = false;
  const QString trimmed = text.trimmed();
  const qlonglong value = trimmed.toLongLong(&ok);
  *wasOutside = false;
  if (!ok) {
    // Too many digits for any integer: past the largest deal number either way.
    static const QRegularExpression kDigits("^-?[0-9]+$");
    // An empty field or "12a" ends here as no number. A run of digits too long for 64 bits goes on
    // and yields the largest deal number, even with a minus sign in front.
    if (!kDigits.match(trimmed).hasMatch()) return std::nullopt;
    *wasOutside = true;
    return kMaxDealNumber;
  }
  qlonglong fixed = value < 0 ? -value : value;
  // Deal numbers start at 1. A typed "0" becomes 1 and "-25" becomes 25; both differ from the
  // typed value, so they are reported as outside the range.
  if (fixed == 0) fixed = 1;
  if (fixed > kMaxDealNumber) fixed = kMaxDealNumber;
  *wasOutside = fixed != value;
  // The narrowing loses nothing, because the value has been held between 1 and kMaxDealNumber by
  // now.
  return static_cast<std::int32_t>(fixed);
}

// The table moves while the box is open: the step buttons and the typed text both end in Show,
// which calls `browse`. The number on view when the dialog opens is not reported, since the caller
// passed it in.
DealNumberDialog::DealNumberDialog(QWidget* parent, std::int32_t current,
                                   std::function<void(std::int32_t)> browse,
                                   std::function<void()> showAll,
                                   std::function<void(const QString&)> refuse)
    : QDialog(parent), number_(current), browse_(std::move(browse)), refuse_(std::move(refuse)) {
  setWindowTitle("Deal Number");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Enter a deal number:", this));
  auto* row = new QHBoxLayout;
  auto* minus = new QPushButton("-", this);
  edit_ = new QLineEdit(QString::number(current), this);
  auto* plus = new QPushButton("+", this);
  // Push buttons in a dialog are auto-default, so without this Enter could press a step button
  // instead of OK.
  minus->setAutoDefault(false);
  plus->setAutoDefault(false);
  row->addWidget(minus);
  row->addWidget(edit_, 1);
  row->addWidget(plus);
  layout->addLayout(row);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  auto* show = buttons->addButton("Show all hands", QDialogButtonBox::ActionRole);
  layout->addWidget(buttons);
  edit_->selectAll();
  connect(minus, &QPushButton::clicked, this, [this] { Step(-1); });
  connect(plus, &QPushButton::clicked, this, [this] { Step(1); });
  // Fires on Enter and when the field loses the focus, not on each keystroke, so a half-typed
  // number never moves the table.
  connect(edit_, &QLineEdit::editingFinished, this, &DealNumberDialog::Typed);
  // Captured by value, because the constructor's parameter is gone by the time the button is
  // clicked.
  connect(show, &QPushButton::clicked, this, [showAll] { showAll(); });
  // Typed runs first so that number() holds the field's final text when exec() returns. If
  // editingFinished has already taken the same text over, this second call finds nothing changed
  // and does not browse again.
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    Typed();
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// The one place where number_, the field and the table move together. Setting the text from code
// does not emit editingFinished, so this cannot loop back into Typed.
void DealNumberDialog::Show(std::int32_t n) {
  number_ = n;
  edit_->setText(QString::number(n));
  browse_(n);
}

// Counts from number_, not from the text in the field; a number just typed takes part once the
// field has lost the focus and Typed has run. The sum is made in 64 bits so that a step past the
// 32-bit limit cannot overflow before NextDealNumber settles it.
void DealNumberDialog::Step(int by) {
  Show(NextDealNumber(static_cast<std::int64_t>(number_) + by));
}

void DealNumberDialog::Typed() {
  bool outside = false;
  const auto n = DealNumberInRange(edit_->text(), &outside);
  // Text that is no number is dropped without a message, and the last accepted number returns to
  // the field.
  if (!n) {
    edit_->setText(QString::number(number_));
    return;
  }
  if (outside) {
    const QString message = QString("Deal number must be between 1 and %1").arg(kMaxDealNumber);
    if (refuse_) {
      refuse_(message);
    } else {
      QMessageBox::warning(this, "Deal Number", message);
    }
  }
  // An unchanged number is not browsed to again. `outside` forces the update all the same: with
  // deal 1 on view, a typed "0" is corrected to 1, which equals number_, yet the field still reads
  // "0" and has to be rewritten.
  if (*n != number_ || outside) Show(*n);
}

// `browse` may have moved the table several times before the user cancels. Nothing here takes that
// back, so a caller that gets no number has to restore its own deal.
std::optional<std::int32_t> DialogAsker::DealNumber(std::int32_t current,
                                                    const std::function<void(std::int32_t)>& browse,
                                                    const std::function<void()>& showAll) {
  DealNumberDialog dialog(parent_, current, browse, showAll);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.number();
}

// ---------------------------------------------------------------------------------------------
// Bidding choice, contract, rotation, dealer

BiddingChoice DialogAsker::ChooseBidding(bool biddingAvailable) {
  QDialog dialog(parent_);
  dialog.setWindowTitle("Bidding");
  auto* layout = new QVBoxLayout(&dialog);
  // Only a button handler changes this, so closing the box leaves kClosed and the result of exec()
  // need not be looked at.
  BiddingChoice choice = BiddingChoice::kClosed;
  const std::pair<const char*, BiddingChoice> buttons[] = {
      {"Bid for the Contract", BiddingChoice::kBid},
      {"Specify the Contract", BiddingChoice::kSpecify},
      {"Rotate the Hands", BiddingChoice::kRotate},
      {"Advance to the Next Deal", BiddingChoice::kNextDeal},
      {"Abandon the Game", BiddingChoice::kAbandon},
  };
  for (const auto& [text, value] : buttons) {
    auto* b = new QPushButton(text, &dialog);
    b->setEnabled(value != BiddingChoice::kBid || biddingAvailable);
    // Enter takes the first choice that can be used: bidding when it is available, otherwise
    // specifying the contract.
    if (value == (biddingAvailable ? BiddingChoice::kBid : BiddingChoice::kSpecify))
      b->setDefault(true);
    // A structured binding cannot be captured by a lambda before C++20, hence the named copy.
    const BiddingChoice v = value;
    QObject::connect(b, &QPushButton::clicked, &dialog, [&dialog, &choice, v] {
      choice = v;
      dialog.accept();
    });
    layout->addWidget(b);
  }
  dialog.exec();
  return choice;
}

std::optional<SpecifiedContract> DialogAsker::SpecifyContract(
    const SpecifiedContract& initial,
    const std::function<std::string(const SpecifiedContract&)>& check) {
  QDialog dialog(parent_);
  dialog.setWindowTitle("Specify Contract");
  auto* grid = new QGridLayout(&dialog);
  auto* level = Combo(&dialog, {"1", "2", "3", "4", "5", "6", "7"}, initial.level - 1);
  auto* suit = Combo(&dialog, {"Clubs", "Diamonds", "Hearts", "Spades", "Notrump"}, initial.strain);
  auto* declarer = Combo(&dialog, kSeats, initial.declarer);
  auto* doubling = Combo(&dialog, {"None", "Doubled", "Redoubled"}, initial.doubling);
  auto* leadOn = new QCheckBox("Opening lead", &dialog);
  auto* leadRank = Combo(
      &dialog, {"Ace", "King", "Queen", "Jack", "10", "9", "8", "7", "6", "5", "4", "3", "2"}, 0);
  auto* leadSuit = Combo(&dialog, {"Spades", "Hearts", "Diamonds", "Clubs"}, 0);
  if (initial.lead) {
    leadOn->setChecked(true);
    // Both lead lists run from high to low while the codes run from low to high, so each index is
    // mirrored. The queen of hearts has rank index 10 and suit 2, which selects entries 12 - 10 =
    // 2 and 3 - 2 = 1.
    leadRank->setCurrentIndex(12 - initial.lead->rankIndex());
    leadSuit->setCurrentIndex(3 - initial.lead->suit);
  }
  // The box was ticked before its toggled signal was connected, so the two lists need their first
  // enabled state set by hand.
  leadRank->setEnabled(leadOn->isChecked());
  leadSuit->setEnabled(leadOn->isChecked());
  QObject::connect(leadOn, &QCheckBox::toggled, leadRank, &QWidget::setEnabled);
  QObject::connect(leadOn, &QCheckBox::toggled, leadSuit, &QWidget::setEnabled);
  int row = 0;
  // The first entry spells out the pair type because the element type of the list is deduced from
  // it; the bare braces after it could not supply one.
  for (auto [label, widget] : {std::pair<const char*, QWidget*>{"Level:", level},
                               {"Suit:", suit},
                               {"Declarer:", declarer},
                               {"Doubling:", doubling}}) {
    grid->addWidget(new QLabel(label, &dialog), row, 0);
    grid->addWidget(widget, row++, 1, 1, 2);
  }
  grid->addWidget(leadOn, row, 0);
  grid->addWidget(leadRank, row, 1);
  grid->addWidget(leadSuit, row++, 2);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  grid->addWidget(buttons, row, 0, 1, 3);
  SpecifiedContract result;
  // Mirrors the way the widgets were filled: the level is the index plus one, strain, declarer and
  // doubling are the index itself, and the lead is set only while its box is ticked.
  const auto read = [&] {
    SpecifiedContract c;
    c.level = level->currentIndex() + 1;
    c.strain = suit->currentIndex();
    c.declarer = declarer->currentIndex();
    c.doubling = doubling->currentIndex();
    if (leadOn->isChecked())
      c.lead = MakeCard(3 - leadSuit->currentIndex(), 12 - leadRank->currentIndex());
    return c;
  };
  // `check` returns the reason for a refusal, or an empty string to let the contract through.
  // After a refusal the dialog stays open with the choices as they were; `result` already holds
  // them but is returned only on acceptance.
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
    result = read();
    const std::string refusal = check(result);
    if (!refusal.empty()) {
      QMessageBox::warning(&dialog, "Specify Contract", Q(refusal));
      return;
    }
    dialog.accept();
  });
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return result;
}

std::optional<int> DialogAsker::RotateHands() {
  QDialog dialog(parent_);
  dialog.setWindowTitle("Rotate Hands");
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel("Which hand should be rotated to South?", &dialog));
  // Declared after the dialog, so it is destroyed first and has left its parent before the dialog
  // deletes its children.
  QButtonGroup group(&dialog);
  // The button id is the rotation itself. With South as seat 2, a rotation of 1 brings seat 3,
  // West; 2 brings seat 4 - 4 = 0, North; 3 brings seat 5 - 4 = 1, East.
  int k = 1;
  for (const char* seat : {"West", "North", "East"}) {
    auto* b = new QRadioButton(seat, &dialog);
    group.addButton(b, k++);
    layout->addWidget(b);
  }
  // Having one button checked from the start means checkedId() cannot return -1, its value for no
  // choice.
  group.button(2)->setChecked(true);
  layout->addWidget(options::OkCancelButtons(dialog));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // West to South is RotateHands(1): seat s takes the hand of seat s + 1.
  return group.checkedId();
}

std::optional<DealSetting> DialogAsker::DealerAndVulnerability(const DealSetting& current) {
  QDialog dialog(parent_);
  dialog.setWindowTitle("Deal");
  auto* grid = new QGridLayout(&dialog);
  auto* dealer = Combo(&dialog, kSeats, current.dealer);
  auto* vul = Combo(&dialog, {"Neither", "N/S", "E/W", "Both"}, current.vulnerability);
  grid->addWidget(new QLabel("Dealer:", &dialog), 0, 0);
  grid->addWidget(dealer, 0, 1);
  grid->addWidget(new QLabel("Vulnerability:", &dialog), 1, 0);
  grid->addWidget(vul, 1, 1);
  grid->addWidget(options::OkCancelButtons(dialog), 2, 0, 1, 2);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return DealSetting{dealer->currentIndex(), vul->currentIndex()};
}

namespace {

// The choice made with the dialog's buttons; closing the box makes none.
DealCompleteChoice Run(QDialog& dialog, const DealCompleteChoice& choice) {
  // The title is shown whole, not cut to "De... te".
  dialog.setMinimumWidth(dialog.fontMetrics().horizontalAdvance(dialog.windowTitle()) + 160);
  // `choice` is a reference, read only after exec() has let the handlers write to it. It starts
  // out as kNextDeal, so a closed box must be told apart here or it would count as moving on to
  // the next deal.
  if (dialog.exec() != QDialog::Accepted) return DealCompleteChoice::kClosed;
  return choice;
}

}  // namespace

DealCompleteChoice DialogAsker::DealComplete(const DealCompleteOffer& offer) {
  QDialog dialog(parent_);
  dialog.setWindowTitle(offer.storedDeal ? "PPL Deal Complete" : "Deal Complete");
  auto* layout = new QVBoxLayout(&dialog);
  DealCompleteChoice choice = DealCompleteChoice::kNextDeal;
  // A button that ends the dialog with an answer. Capturing `choice` by reference is sound because
  // Run returns before the local goes out of scope.
  const auto closing = [&](const char* text, DealCompleteChoice value, bool present) {
    if (!present) return;
    auto* b = new QPushButton(text, &dialog);
    QObject::connect(b, &QPushButton::clicked, &dialog, [&dialog, &choice, value] {
      choice = value;
      dialog.accept();
    });
    layout->addWidget(b);
  };
  // A button that does its work while the dialog stays open, so the user can look at several
  // things before choosing how to go on. It is left out when the offer has no callback for it, as
  // calling an empty function would throw.
  const auto acting = [&](const char* text, const std::function<void()>& act, bool present) {
    if (!present || !act) return;
    auto* b = new QPushButton(text, &dialog);
    QObject::connect(b, &QPushButton::clicked, &dialog, [act] { act(); });
    layout->addWidget(b);
  };
  // A challenge deal gets its own shorter menu with no score, replay, analysis or saving, and
  // returns before the ordinary buttons are added.
  if (offer.challenge) {
    dialog.setWindowTitle("Ombrant Deal Complete");
    closing("Play &Another Deal", DealCompleteChoice::kNextDeal, true);
    acting("&Review Bidding", offer.onReviewBidding, offer.reviewBidding);
    acting("Review &Play", offer.onReviewPlay, offer.reviewPlay);
    acting("Read &Commentary", offer.onReadCommentary, true);
    acting("&Print this Deal", offer.onPrint, offer.print);
    closing("Return to &Main Menu", DealCompleteChoice::kMainMenu, true);
    return Run(dialog, choice);
  }
  closing("&Score this Deal", DealCompleteChoice::kScore, offer.score);
  closing("&Replay this Deal", DealCompleteChoice::kReplay, true);
  acting("Review &Bidding", offer.onReviewBidding, offer.reviewBidding);
  acting("Re&view Play", offer.onReviewPlay, offer.reviewPlay);
  acting("Read &Commentary", offer.onReadCommentary, offer.storedDeal);
  acting("Ana&lyse", offer.onAnalyse, true);
  acting("&Save Deal in PPL", offer.onSaveToLibrary, offer.saveToLibrary);
  acting("&Print this Deal", offer.onPrint, offer.print);
  closing(offer.storedDeal ? "Play &Another Deal" : "Go to &Next Deal",
          DealCompleteChoice::kNextDeal, true);
  closing("Return to &Main Menu", DealCompleteChoice::kMainMenu, true);
  return Run(dialog, choice);
}

// Shows any text table. Cells are matched to columns by position, and the winner's mark depends on
// the header names, so the caller's "Won by" entries must be spelled exactly like the column
// headers.
void DialogAsker::ShowReview(std::string_view title, const std::vector<std::string>& header,
                             const std::vector<std::vector<std::string>>& rows) {
  QDialog dialog(parent_);
  dialog.setWindowTitle(Q(title));
  auto* layout = new QVBoxLayout(&dialog);
  auto* table =
      new QTableWidget(static_cast<int>(rows.size()), static_cast<int>(header.size()), &dialog);
  table->setObjectName("reviewTable");
  QStringList labels;
  for (const auto& h : header) labels << Q(h);
  table->setHorizontalHeaderLabels(labels);
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  QFont cardFont = table->font();
  cardFont.setPointSizeF(cardFont.pointSizeF() * 1.15);
  // A trick's winner (the "Won by" column) has its card marked, bold on a light ground.
  const auto wonBy = std::find(header.begin(), header.end(), "Won by");
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // Empty when there is no "Won by" column or the row is too short to reach it, as an unfinished
    // trick's row may be.
    const std::string winner =
        wonBy != header.end() && static_cast<std::size_t>(wonBy - header.begin()) < rows[r].size()
            ? rows[r][static_cast<std::size_t>(wonBy - header.begin())]
            : std::string();
    // Rows may be shorter or longer than the header: missing cells stay blank and surplus ones are
    // dropped.
    for (std::size_t c = 0; c < rows[r].size() && c < header.size(); ++c) {
      auto* item = new QTableWidgetItem(Q(rows[r][c]));
      item->setTextAlignment(Qt::AlignCenter);
      item->setFont(cardFont);
      if (HasRedSuit(rows[r][c])) item->setForeground(kRedSuitInk);
      // If the row's "Won by" cell says "East", the cell under the header "East" is marked. The
      // empty test keeps a row without a winner from matching a column with a blank header.
      if (!winner.empty() && header[c] == winner) {
        QFont bold = cardFont;
        bold.setBold(true);
        item->setFont(bold);
        item->setBackground(QColor(255, 244, 190));
      }
      table->setItem(static_cast<int>(r), static_cast<int>(c), item);
    }
  }
  // The columns share the whole width, so a short auction is not squeezed into a corner.
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  layout->addWidget(table);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
  // Close has the reject role in a button box, so it arrives as rejected, not accepted.
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  dialog.resize(header.size() > 4 ? 560 : 420, 420);
  dialog.exec();
}

// ---------------------------------------------------------------------------------------------
// Files and colours

namespace {
const QString kFilter = "Vexor 10 Options (*.opt);;All Files (*.*)";
}

// Uses a dialog object instead of the static getSaveFileName because only an object can be given a
// default suffix, which is added to a name typed without one. The path is returned as UTF-8.
std::optional<std::string> DialogAsker::SaveFileName(std::string_view directory) {
  QFileDialog dialog(parent_, "Save Option Set", Q(directory), kFilter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(Q(settings::kOptionSetExtension));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front().toStdString();
}

std::optional<std::string> DialogAsker::OpenFileName(std::string_view directory) {
  const QString name =
      QFileDialog::getOpenFileName(parent_, "Load Option Set", Q(directory), kFilter);
  if (name.isEmpty()) return std::nullopt;
  return name.toStdString();
}

// A cancelled colour box hands back an invalid colour, which becomes an empty answer, so the
// caller can keep `current`. Only red, green and blue are carried over.
std::optional<settings::ColorRef> DialogAsker::ChooseColor(std::string_view title,
                                                           settings::ColorRef current) {
  const QColor chosen = QColorDialog::getColor(
      QColor(settings::RedOf(current), settings::GreenOf(current), settings::BlueOf(current)),
      parent_, Q(title));
  if (!chosen.isValid()) return std::nullopt;
  return settings::MakeColorRef(chosen.red(), chosen.green(), chosen.blue());
}

void DialogAsker::ShowDealReview(const DealToReview& deal) {
  DealReviewDialog dialog(deal, parent_);
  dialog.exec();
}

}  // namespace vexor::shell
