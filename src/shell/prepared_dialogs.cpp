/*
 * Runs the prepared-deal modes' questions as modal dialogs and turns each outcome into a plain
 * value. The asker methods build a dialog on the stack, block in exec() and copy the answer out
 * before the dialog and its child widgets are destroyed. Where a method returns an optional,
 * leaving without accepting gives nullopt. The score and competition dialogs are classes of their
 * own, whose widgets can be inspected without running them, and the asker wraps them in the same
 * way.
 */
#include "shell/prepared_dialogs.hpp"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "formats/tournament_files.hpp"
#include "modes/tournament.hpp"
#include "options/dialog_buttons.hpp"
#include "shell/dialog_helpers.hpp"

namespace vexor::shell {

namespace {

// The user's rows are the ones drawn in red.
QTableWidget* ScoreTable(const std::vector<ScoreSheetRow>& rows, bool board, QWidget* parent) {
  const QStringList heads = board ? QStringList{"Rank", "Pair", "Contract", "Score", "MPs"}
                                  : QStringList{"Rank", "Pair", "MPs"};
  auto* table =
      new QTableWidget(static_cast<int>(rows.size()), static_cast<int>(heads.size()), parent);
  table->setHorizontalHeaderLabels(heads);
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const ScoreSheetRow& row = rows[static_cast<std::size_t>(r)];
    // The cells follow the order and number of `heads`, five for a board and three for the
    // standings, so a column added to one list must be added to the other.
    const QStringList cells =
        board
            ? QStringList{QString::number(row.rank), QString::number(row.pair), Q(row.contract),
                          Q(row.score), Q(row.matchpoints)}
            : QStringList{QString::number(row.rank), QString::number(row.pair), Q(row.matchpoints)};
    for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      if (row.user) item->setForeground(Qt::red);
      // The table takes ownership of the item, so nothing here deletes it.
      table->setItem(r, c, item);
    }
  }
  return table;
}

}  // namespace

std::optional<int> PreparedDialogs::ChooseEntry(std::string_view title, std::string_view prompt,
                                                const std::vector<std::string>& names) {
  QDialog dialog(parent_);
  dialog.setWindowTitle(Q(title));
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel(Q(prompt), &dialog));
  auto* list = new QListWidget(&dialog);
  for (const std::string& name : names) list->addItem(Q(name));
  // The first row is preselected so that OK has an answer at once.
  if (!names.empty()) list->setCurrentRow(0);
  layout->addWidget(list);
  auto* buttons = options::OkCancelButtons(dialog);
  // With no names OK is disabled, which leaves cancelling, and so nullopt, as the way out.
  buttons->button(QDialogButtonBox::Ok)->setEnabled(!names.empty());
  layout->addWidget(buttons);
  QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
  // currentRow() is -1 when no row is current, so an accepted dialog without a selection also
  // counts as no answer. Otherwise the result is a zero-based index into `names`.
  if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0) return std::nullopt;
  return list->currentRow();
}

std::optional<std::string> PreparedDialogs::AskPlayerName(std::string_view suggested) {
  QDialog dialog(parent_);
  dialog.setWindowTitle(Q(kPlayerNameTitle));
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel(Q(kPlayerNamePrompt), &dialog));
  auto* edit = new QLineEdit(Q(suggested), &dialog);
  edit->setMaxLength(kMaxUserNameLength);
  layout->addWidget(edit);
  layout->addWidget(options::OkCancelButtons(dialog));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // Trimming comes after the length limit, so surrounding spaces count towards the limit while
  // typing. "  Ann " returns "Ann", and a name of spaces alone returns an empty string, which
  // differs from the nullopt of a cancel.
  return edit->text().trimmed().toStdString();
}

AcblScoreDialog::AcblScoreDialog(const ScoreSheet& sheet, QWidget* parent)
    : QDialog(parent), sheet_(sheet) {
  setWindowTitle("ACBL Score");
  auto* layout = new QVBoxLayout(this);
  heading_ = new QLabel(Q(sheet_.boardHeading), this);
  layout->addWidget(heading_);
  pages_ = new QStackedWidget(this);
  // The order of these two calls fixes the page indexes: 0 is the board and 1 the standings.
  // showsStandings() and TurnPage() depend on it.
  pages_->addWidget(ScoreTable(sheet_.board, true, this));
  pages_->addWidget(ScoreTable(sheet_.cumulative, false, this));
  layout->addWidget(pages_);
  auto* note = new QLabel(Q(sheet_.userNote), this);
  note->setStyleSheet("color: red");
  layout->addWidget(note);
  auto* buttons = new QDialogButtonBox(this);
  ok_ = buttons->addButton("&OK", QDialogButtonBox::AcceptRole);
  cumulative_ = buttons->addButton("Cumulative", QDialogButtonBox::ActionRole);
  exit_ = buttons->addButton("E&xit", QDialogButtonBox::RejectRole);
  // After the last board there is no next one to accept, so the dialog can be left by Exit or by
  // closing it.
  ok_->setEnabled(!sheet_.lastBoard);
  // An ActionRole button does not close the dialog, so this one flips the page and leaves exec()
  // running.
  QObject::connect(cumulative_, &QPushButton::clicked, this, [this] { TurnPage(); });
  QObject::connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  QObject::connect(exit_, &QPushButton::clicked, this, &QDialog::reject);
  layout->addWidget(buttons);
}

QString AcblScoreDialog::heading() const { return heading_->text(); }

bool AcblScoreDialog::showsStandings() const { return pages_->currentIndex() == 1; }

const QTableWidget* AcblScoreDialog::shownTable() const {
  return qobject_cast<const QTableWidget*>(pages_->currentWidget());
}

void AcblScoreDialog::TurnPage() {
  // The state is read once, before the page changes, so that page and heading are chosen from the
  // same flag and cannot disagree.
  const bool toStandings = !showsStandings();
  pages_->setCurrentIndex(toStandings ? 1 : 0);
  heading_->setText(Q(toStandings ? sheet_.cumulativeHeading : sheet_.boardHeading));
}

CompetitionSettingsDialog::CompetitionSettingsDialog(const CompetitionLimits& current,
                                                     QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(Q(kCompetitionSettingsTitle));
  auto* form = new QFormLayout(this);
  const auto spin = [this](int value, int most) {
    auto* box = new QSpinBox(this);
    // The range is set before the value because setValue() clamps to the current range. A spin box
    // starts at 0 to 99, so a value of 120 set first would become 99.
    box->setRange(0, most);
    // The special text replaces the number at the minimum, here 0. The box still holds 0, which
    // limits() returns as it is.
    box->setSpecialValueText("No limit");
    box->setValue(value);
    return box;
  };
  boards_ = spin(current.boards, kMaxCompetitionBoards);
  minutes_ = spin(current.minutes, kMaxCompetitionMinutes);
  form->addRow(Q(kCompetitionBoardsLabel), boards_);
  form->addRow(Q(kCompetitionMinutesLabel), minutes_);
  form->addRow(options::OkCancelButtons(*this));
}

CompetitionLimits CompetitionSettingsDialog::limits() const {
  // The values are given by position, boards first and then minutes.
  return {boards_->value(), minutes_->value()};
}

std::optional<CompetitionLimits> PreparedDialogs::AskCompetitionLimits(
    const CompetitionLimits& current) {
  CompetitionSettingsDialog dialog(current, parent_);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.limits();
}

void PreparedDialogs::ShowTimePause(std::string_view text) {
  QDialog dialog(parent_);
  dialog.setWindowTitle(Q(kTimePauseTitle));
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel(Q(text), &dialog));
  auto* buttons = new QDialogButtonBox(&dialog);
  auto* resume = buttons->addButton("&Resume", QDialogButtonBox::AcceptRole);
  resume->setDefault(true);
  QObject::connect(resume, &QPushButton::clicked, &dialog, &QDialog::accept);
  layout->addWidget(buttons);
  // The result is ignored: closing the window by other means resumes just as the button does.
  dialog.exec();
}

bool PreparedDialogs::ShowScores(const ScoreSheet& sheet) {
  AcblScoreDialog dialog(sheet, parent_);
  // True means going on to the next board. Exit, closing the window and the last board all give
  // false.
  return dialog.exec() == QDialog::Accepted && !sheet.lastBoard;
}

}  // namespace vexor::shell
