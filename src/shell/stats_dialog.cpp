/*
 * Shows the statistics of one player from a book, with buttons to clear, delete and print them.
 * shown_ holds the index of that player, or -1 when the book is empty, and the other methods
 * depend on it. Show brings an index into range and calls Fill, which rebuilds the player list,
 * the title and the three grids. Clear and Delete change the book first and then refresh the same
 * way, so the widgets never need updating piece by piece.
 */
#include "shell/stats_dialog.hpp"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "shell/dialog_helpers.hpp"
#include "shell/print_job.hpp"

namespace vexor::shell {

namespace {

// The labels become children of the group box that owns the grid. The first column holds the row's
// name and keeps the default alignment; the figures after it line up on the right.
void AddRow(QGridLayout* grid, int row, const std::vector<std::string>& cells, bool heading) {
  for (std::size_t c = 0; c < cells.size(); ++c) {
    auto* label = new QLabel(Q(cells[c]), grid->parentWidget());
    if (heading) label->setStyleSheet("font-weight: bold");
    if (c > 0) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(label, row, static_cast<int>(c));
  }
}

// Constructing the grid with the box as parent installs it as the box's layout, which is why
// AddRow can find the box through parentWidget().
QGridLayout* Group(QVBoxLayout* layout, const char* title, QWidget* parent) {
  auto* box = new QGroupBox(title, parent);
  auto* grid = new QGridLayout(box);
  layout->addWidget(box);
  return grid;
}

// The deals list keeps its place in two columns of at most this many rows.
constexpr int kRecentRowsPerColumn = 13;

}  // namespace

PlayerStatsDialog::PlayerStatsDialog(PlayerStatsBook& book, Asker& ask, QWidget* parent)
    : QDialog(parent), book_(book), ask_(ask) {
  setWindowTitle(Q(kStatsDialogTitle));
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  title_ = new QLabel(this);
  title_->setStyleSheet("font-weight: bold");
  top->addWidget(title_, 1);
  players_ = new QComboBox(this);
  top->addWidget(players_);
  layout->addLayout(top);
  record_ = Group(layout, "Cumulative Record", this);
  recent_ = Group(layout, "Last 25 Deals", this);
  comparison_ = Group(layout, "Compared with the Estimated Contract", this);

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QDialogButtonBox::Ok);
  clear_ = buttons->addButton("Clear", QDialogButtonBox::ActionRole);
  delete_ = buttons->addButton("Delete", QDialogButtonBox::ActionRole);
  print_ = buttons->addButton("Print", QDialogButtonBox::ActionRole);
  // Reads view_ at the moment of the click, so it prints whatever Fill last put on screen.
  connect(print_, &QPushButton::clicked, this,
          [this] { PrintWithDialog(this, StatsPages(view_)); });
  connect(clear_, &QPushButton::clicked, this, &PlayerStatsDialog::Clear);
  connect(delete_, &QPushButton::clicked, this, &PlayerStatsDialog::Delete);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
  // activated fires only when the user picks an entry. An index-change signal would also fire
  // while Fill clears and refills the box, and call Show again from inside it.
  connect(players_, &QComboBox::activated, this, [this](int index) { Show(index); });

  const auto collected = CollectedPlayer(book_);
  // Without a collected player it starts at the first record; Show turns that 0 into -1 if the
  // book is empty.
  Show(collected ? *collected : 0);
}

void PlayerStatsDialog::Show(int index) {
  const int count = static_cast<int>(book_.records.size());
  // The empty book is handled apart because clamp needs a lower bound no greater than the upper,
  // and count - 1 would be -1.
  shown_ = count == 0 ? -1 : std::clamp(index, 0, count - 1);
  Fill();
}

void PlayerStatsDialog::Clear() {
  if (shown_ < 0) return;
  ClearPlayerStats(book_, shown_);
  // Fill does not clamp shown_, so calling it directly relies on the number of records staying the
  // same.
  Fill();
}

void PlayerStatsDialog::Delete() {
  if (shown_ < 0) return;
  // An empty result from CollectedPlayer compares unequal to any index, so with nobody collected
  // no player is refused here.
  if (CollectedPlayer(book_) == shown_) {
    ask_.Message(kStatsDialogTitle, kStatsPlayerInUse);
    return;
  }
  if (!ask_.Question(kStatsDialogTitle, kConfirmDeleteStats)) return;
  DeletePlayerStats(book_, shown_);
  // The same index now means the record that followed. After deleting the last of four, index 3,
  // Show clamps to 2; after deleting the only one, it becomes -1.
  Show(shown_);
}

QString PlayerStatsDialog::TitleText() const { return title_->text(); }

// Looks a button up by its visible text; OK is not among the candidates, so asking for it gives
// nullptr.
QPushButton* PlayerStatsDialog::Button(const QString& text) const {
  for (QPushButton* b : {clear_, delete_, print_}) {
    if (b->text() == text) return b;
  }
  return nullptr;
}

void PlayerStatsDialog::Fill() {
  players_->clear();
  for (const PlayerStats& stats : book_.records) players_->addItem(Q(stats.name));
  players_->setCurrentIndex(shown_);
  players_->setVisible(book_.records.size() > 1);
  clear_->setEnabled(shown_ >= 0);
  delete_->setEnabled(shown_ >= 0);
  print_->setEnabled(shown_ >= 0);
  // Cleared before the early return below, so that deleting the last player leaves no old rows
  // behind.
  ClearGrid(record_);
  ClearGrid(recent_);
  ClearGrid(comparison_);
  if (shown_ < 0) {
    // Reset together with the title, so view_ does not keep the figures of a player who is gone.
    view_ = StatsView{};
    title_->setText(
        "No player's statistics are kept yet: mark \"Keep Statistics\" for a "
        "player in Options, Players.");
    return;
  }
  view_ = MakeStatsView(book_.records[static_cast<std::size_t>(shown_)]);
  title_->setText(Q(view_.title));

  AddRow(record_, 0, {"", "Declared", "Made", "Contracts Made", "Defended", "Set", "Contracts Set"},
         true);
  int row = 1;
  for (const StatsRecordRow& r : view_.record) {
    AddRow(record_, row++,
           {r.label, r.declared, r.made, r.madePercent, r.defended, r.defeated, r.setPercent},
           r.label == "Total");
  }

  // Two blocks of four grid columns, starting at 0 and 4, each with its own headings in row 0.
  for (int column = 0; column < 2; ++column) {
    const int at = column * 4;
    const std::array<const char*, 4> headings{"Deal", "Contract", "Made", "Defended"};
    for (int c = 0; c < 4; ++c) {
      auto* label = new QLabel(headings[static_cast<std::size_t>(c)], this);
      label->setStyleSheet("font-weight: bold");
      recent_->addWidget(label, 0, at + c);
    }
  }
  for (std::size_t i = 0; i < view_.recent.size(); ++i) {
    const StatsRecentRow& r = view_.recent[i];
    const int place = static_cast<int>(i);
    const int at = (place / kRecentRowsPerColumn) * 4;
    const int line = place % kRecentRowsPerColumn + 1;
    const std::array<const std::string*, 4> cells{&r.number, &r.contractClass, &r.made,
                                                  &r.defended};
    for (int c = 0; c < 4; ++c) {
      recent_->addWidget(new QLabel(Q(*cells[static_cast<std::size_t>(c)]), this), line, at + c);
    }
  }

  AddRow(comparison_, 0, {"", "Declared", "Made"}, true);
  row = 1;
  for (const StatsComparisonRow& r : view_.comparison) {
    AddRow(comparison_, row++, {r.label, r.declared, r.made}, false);
  }
}

}  // namespace vexor::shell
