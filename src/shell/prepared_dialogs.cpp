#include "shell/prepared_dialogs.hpp"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "formats/tournament_files.hpp"
#include "modes/tournament.hpp"
#include "shell/dialog_helpers.hpp"

namespace vexor::shell {

namespace {

QDialogButtonBox* OkCancel(QDialog& dialog) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return buttons;
}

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
    const QStringList cells =
        board
            ? QStringList{QString::number(row.rank), QString::number(row.pair), Q(row.contract),
                          Q(row.score), Q(row.matchpoints)}
            : QStringList{QString::number(row.rank), QString::number(row.pair), Q(row.matchpoints)};
    for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      if (row.user) item->setForeground(Qt::red);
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
  if (!names.empty()) list->setCurrentRow(0);
  layout->addWidget(list);
  auto* buttons = OkCancel(dialog);
  buttons->button(QDialogButtonBox::Ok)->setEnabled(!names.empty());
  layout->addWidget(buttons);
  QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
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
  layout->addWidget(OkCancel(dialog));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return edit->text().trimmed().toStdString();
}

bool PreparedDialogs::ShowScores(const ScoreSheet& sheet) {
  QDialog dialog(parent_);
  dialog.setWindowTitle("ACBL Score");
  auto* layout = new QVBoxLayout(&dialog);
  auto* heading = new QLabel(Q(sheet.boardHeading), &dialog);
  layout->addWidget(heading);
  auto* pages = new QStackedWidget(&dialog);
  pages->addWidget(ScoreTable(sheet.board, true, &dialog));
  pages->addWidget(ScoreTable(sheet.cumulative, false, &dialog));
  layout->addWidget(pages);
  auto* note = new QLabel(Q(sheet.userNote), &dialog);
  note->setStyleSheet("color: red");
  layout->addWidget(note);
  auto* buttons = new QDialogButtonBox(&dialog);
  auto* ok = buttons->addButton("&OK", QDialogButtonBox::AcceptRole);
  auto* cumulative = buttons->addButton("Cumulative", QDialogButtonBox::ActionRole);
  auto* exit = buttons->addButton("E&xit", QDialogButtonBox::RejectRole);
  ok->setEnabled(!sheet.lastBoard);
  // "Cumulative" goes back and forth between the board and the standings.
  QObject::connect(cumulative, &QPushButton::clicked, &dialog, [&] {
    const bool toStandings = pages->currentIndex() == 0;
    pages->setCurrentIndex(toStandings ? 1 : 0);
    heading->setText(Q(toStandings ? sheet.cumulativeHeading : sheet.boardHeading));
  });
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(exit, &QPushButton::clicked, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  return dialog.exec() == QDialog::Accepted && !sheet.lastBoard;
}

}  // namespace vexor::shell
