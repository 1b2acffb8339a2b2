/*
 * Builds the windows through which a bridge match asks the user its questions, and turns the
 * answers into plain values for the match. The MatchDialogs methods at the end each open one
 * window over parent_, wait for it to close and read the answer while the dialog still exists;
 * where a question can be cancelled, an empty optional says so. The score sheet is a fixed grid of
 * labels made once, which Fill writes anew from match_ and the two players in columns_ whenever a
 * column changes. Player names and commentary pass through L on their way to the screen and FromL
 * on their way back.
 */
#include "shell/match_dialogs.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "modes/match_file.hpp"
#include "options/dialog_buttons.hpp"
#include "shell/dialog_helpers.hpp"
#include "shell/game_dialogs.hpp"

namespace vexor::shell {

namespace {

constexpr std::string_view kTitle = "Bridge Vexor";
constexpr int kScoreRows = kMatchMaxBoards + 2;  // the heading, the boards and the totals
// Each player's part of a score row is the contract, the score, the tricks and the mark, in that
// order. Fill and Cell both count fields by this number.
constexpr int kFieldsPerColumn = 4;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Menus

ButtonMenuDialog::ButtonMenuDialog(const QString& title, QWidget* parent) : QDialog(parent) {
  setWindowTitle(title);
  // A layout made with the dialog as its parent installs itself there and belongs to it. AddChoice
  // finds it again through layout(), so it must exist before the first button is added.
  new QVBoxLayout(this);
}

QPushButton* ButtonMenuDialog::AddChoice(const QString& text, int value) {
  auto* b = new QPushButton(text, this);
  // The value is stored before accept() ends the dialog, so the caller can read it as soon as
  // exec() returns. The value is captured by copy because the lambda outlives this call.
  connect(b, &QPushButton::clicked, this, [this, value] {
    chosen_ = value;
    accept();
  });
  layout()->addWidget(b);
  return b;
}

// The text must match exactly, with the & that marks the shortcut key: "&Save Match" finds its
// button and "Save Match" gives null.
QPushButton* ButtonMenuDialog::Button(const QString& text) const {
  for (QPushButton* b : findChildren<QPushButton*>()) {
    if (b->text() == text) return b;
  }
  return nullptr;
}

std::unique_ptr<ButtonMenuDialog> MakeMatchMenu(QWidget* parent) {
  // The menu's values are the enum's own, cast to int here and cast back by the method that runs
  // the menu.
  auto menu = std::make_unique<ButtonMenuDialog>("Match Menu", parent);
  menu->AddChoice("&Start a New Match", static_cast<int>(MatchStart::kNew));
  menu->AddChoice("&Load a Saved Match", static_cast<int>(MatchStart::kLoad));
  menu->AddChoice("&Return to Main Menu", static_cast<int>(MatchStart::kReturn));
  return menu;
}

std::unique_ptr<ButtonMenuDialog> MakeBridgeMatchMenu(const Match& match, QWidget* parent) {
  auto menu = std::make_unique<ButtonMenuDialog>("Bridge Match", parent);
  const auto add = [&menu](const char* text, MatchEndChoice c) {
    return menu->AddChoice(text, static_cast<int>(c));
  };
  // A replay adds a player to the match, so both replay choices are greyed out once the match has
  // its full number of players. They stay in the menu, so the other buttons keep their places.
  const bool room = match.players < kMatchMaxPlayers;
  add("&Human Player Replay", MatchEndChoice::kHumanReplay)->setEnabled(room);
  add("&Vexor Replay", MatchEndChoice::kVexorReplay)->setEnabled(room);
  add("&Save Match", MatchEndChoice::kSave);
  add("&Review Match Bidding", MatchEndChoice::kReviewBidding);
  add("Review Match &Play", MatchEndChoice::kReviewPlay);
  add("Bidding &Conventions", MatchEndChoice::kConventions);
  add("Bidding &Agressiveness", MatchEndChoice::kAggressiveness);
  add("Return to &Main Menu", MatchEndChoice::kMainMenu);
  return menu;
}

// ---------------------------------------------------------------------------------------------
// Match Options

MatchOptionsDialog::MatchOptionsDialog(const MatchOptions& initial, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle("Match Options");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Enter your name:", this));
  name_ = new QLineEdit(L(initial.name), this);
  // The limit also cuts a longer name already in the field, so what Edited returns is within it
  // either way.
  name_->setMaxLength(static_cast<int>(kMatchNameLength));
  layout->addWidget(name_);

  // Radio buttons under one parent exclude each other. Each question therefore gets a box of its
  // own, and its buttons must be made with that box as parent; under the dialog itself, choosing a
  // scoring method would clear the number of boards.
  const auto group = [this, layout](const char* title) {
    auto* box = new QGroupBox(title, this);
    auto* inside = new QHBoxLayout(box);
    layout->addWidget(box);
    return std::pair{box, inside};
  };
  auto [boardsBox, boardsRow] = group("&Number of Boards");
  for (std::size_t i = 0; i < kMatchBoardCounts.size(); ++i) {
    boards_[i] = new QRadioButton(QString::number(kMatchBoardCounts[i]), boardsBox);
    // The button whose count equals the initial one starts checked. A count that is not in
    // kMatchBoardCounts checks none, and Edited then keeps the default of MatchOptions.
    boards_[i]->setChecked(kMatchBoardCounts[i] == initial.boards);
    boardsRow->addWidget(boards_[i]);
  }
  auto [methodBox, methodRow] = group("&Scoring Method");
  // The position in this list is the scoring method's stored number: it is compared with the
  // initial method below and returned by Edited, so the order must not change.
  constexpr std::array<const char*, 3> kMethods{"IMPs", "Board-a-Match", "Total Points"};
  for (std::size_t i = 0; i < kMethods.size(); ++i) {
    methods_[i] = new QRadioButton(kMethods[i], methodBox);
    methods_[i]->setChecked(static_cast<int>(i) == initial.scoringMethod);
    methodRow->addWidget(methods_[i]);
  }
  auto [seedBox, seedRow] = group("&Match Seed");
  random_ = new QRadioButton("Random", seedBox);
  selected_ = new QRadioButton("Selected", seedBox);
  (initial.seed == MatchSeed::kSelected ? selected_ : random_)->setChecked(true);
  seedRow->addWidget(random_);
  seedRow->addWidget(selected_);

  vexorReplay_ = new QCheckBox("&Vexor Replay", this);
  vexorReplay_->setChecked(initial.vexorReplay);
  batchReplay_ = new QCheckBox("Batch Replay", this);
  batchReplay_->setChecked(initial.batchReplay);
  // A batch replay is a way of running the computer's replay.
  batchReplay_->setEnabled(initial.vexorReplay);
  // The signal only reports later changes, which is why the starting state is set by hand just
  // above. Turning the replay off greys the batch box but does not clear its tick.
  connect(vexorReplay_, &QCheckBox::toggled, batchReplay_, &QCheckBox::setEnabled);
  layout->addWidget(vexorReplay_);
  layout->addWidget(batchReplay_);
  layout->addWidget(options::OkCancelButtons(*this));
}

// Looks the button up by the number of boards and not by its position; a number that is not
// offered gives null.
QRadioButton* MatchOptionsDialog::BoardsButton(int boards) const {
  for (std::size_t i = 0; i < kMatchBoardCounts.size(); ++i) {
    if (kMatchBoardCounts[i] == boards) return boards_[i];
  }
  return nullptr;
}

MatchOptions MatchOptionsDialog::Edited() const {
  // Starts from the default options, so a group with no button checked keeps its default value.
  MatchOptions o;
  o.name = FromL(name_->text());
  for (std::size_t i = 0; i < boards_.size(); ++i) {
    if (boards_[i]->isChecked()) o.boards = kMatchBoardCounts[i];
  }
  for (std::size_t i = 0; i < methods_.size(); ++i) {
    if (methods_[i]->isChecked()) o.scoringMethod = static_cast<int>(i);
  }
  o.seed = selected_->isChecked() ? MatchSeed::kSelected : MatchSeed::kRandom;
  o.vexorReplay = vexorReplay_->isChecked();
  // The batch box can keep its tick while it is greyed out, so its answer counts only together
  // with the computer's replay.
  o.batchReplay = o.vexorReplay && batchReplay_->isChecked();
  return o;
}

// ---------------------------------------------------------------------------------------------
// The player's name and the commentary

PlayerNameDialog::PlayerNameDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Bridge Match");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Enter a name for yourself", this));
  name_ = new QLineEdit(this);
  name_->setMaxLength(static_cast<int>(kMatchNameLength));
  layout->addWidget(name_);
  QDialogButtonBox* buttons = options::OkCancelButtons(*this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  // The score dialog's columns are headed by the names: an empty one would head nothing.
  ok_->setEnabled(false);
  // Spaces alone do not count as a name, and OK is greyed again if the field is emptied.
  // PlayerName trims in the same way, so a name accepted here is not empty there.
  connect(name_, &QLineEdit::textChanged, ok_,
          [this](const QString& text) { ok_->setEnabled(!text.trimmed().isEmpty()); });
  layout->addWidget(buttons);
}

CommentaryDialog::CommentaryDialog(const QString& text, bool editable, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle("Commentary");
  auto* layout = new QVBoxLayout(this);
  text_ = new QPlainTextEdit(text, this);
  text_->setReadOnly(!editable);
  if (editable) {
    // The match file holds 540 characters of commentary: typing stops there.
    connect(text_, &QPlainTextEdit::textChanged, this, [this] {
      const QString t = text_->toPlainText();
      // Setting the text below raises this same signal again. The inner call finds the text within
      // the limit and returns here, which is what ends the recursion.
      if (t.size() <= static_cast<qsizetype>(kMatchCommentaryLength)) return;
      // The cut is made at the end of the whole text. Characters typed or pasted in the middle
      // stay, and the last ones drop off.
      text_->setPlainText(t.left(static_cast<qsizetype>(kMatchCommentaryLength)));
      // Replacing the text puts the cursor at the start, so without this the next key typed would
      // land before the first word.
      text_->moveCursor(QTextCursor::End);
    });
  }
  layout->addWidget(text_);
  if (editable) {
    layout->addWidget(options::OkCancelButtons(*this));
  } else {
    // A commentary that is only read has nothing to cancel, so it gets a single OK button.
    auto* ok = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(ok, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(ok);
  }
  resize(420, 300);
}

QString CommentaryDialog::Text() const { return text_->toPlainText(); }

// ---------------------------------------------------------------------------------------------
// Bridge Match - Score

MatchScoreDialog::MatchScoreDialog(const Match& match, QWidget* parent)
    : QDialog(parent), match_(match) {
  setWindowTitle("Bridge Match - Score");
  const int current = CurrentMatchPlayer(match);
  // The first player stays in the left column and the current one goes to the right. When the
  // current player is the first, the right column gets -1, for no player, so that the same one is
  // not shown twice.
  columns_ = {0, current > 0 ? current : -1};
  auto* layout = new QVBoxLayout(this);
  auto* sheet = new QWidget(this);
  grid_ = new QGridLayout(sheet);
  layout->addWidget(sheet);
  // One field for the board's number and four for each of the two columns make nine, numbered 0 to
  // 8.
  constexpr int kFields = 1 + 2 * kFieldsPerColumn;
  // The labels are kept by row and field, so that Fill can rewrite a cell without searching the
  // layout.
  cells_.assign(kScoreRows, std::vector<QLabel*>(kFields, nullptr));
  for (int row = 0; row < kScoreRows; ++row) {
    for (int field = 0; field < kFields; ++field) {
      auto* label = new QLabel(this);
      grid_->addWidget(label, row, field);
      cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(field)] = label;
    }
  }
  playedDeals_ = new QLabel(this);
  layout->addWidget(playedDeals_);

  auto* buttons = new QDialogButtonBox(this);
  std::vector<QPushButton*> switches;
  // The first pair serves the left column and the second the right. The shortcut letters differ, P
  // and N against r and e, so that both columns can be reached from the keyboard, and Button can
  // tell the equal words apart.
  for (const auto& [text, column] : {std::pair{"&Previous", 0}, std::pair{"&Next", 0},
                                     std::pair{"P&revious", 1}, std::pair{"N&ext", 1}}) {
    switches.push_back(buttons->addButton(text, QDialogButtonBox::ActionRole));
    // The lambda takes its own copy of the column, since the loop's binding is gone by the time
    // the button is clicked. Action buttons do not close the dialog.
    connect(switches.back(), &QPushButton::clicked, this, [this, c = column] { SwitchColumn(c); });
  }
  // The help role keeps the score open behind the table; only OK accepts the dialog.
  connect(buttons->addButton("&IMPs Table", QDialogButtonBox::HelpRole), &QPushButton::clicked,
          this, [this] { ImpsTableDialog(this).exec(); });
  buttons->addButton(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
  // With one or two players there is no one else to show; the box lays its buttons out again
  // as each is added, so they are hidden once all are there.
  for (QPushButton* b : switches) b->setVisible(match.players == kMatchMaxPlayers);
  // Filling comes last because it writes to the cells and to the line of played deals, which must
  // all exist by then.
  Fill();
}

void MatchScoreDialog::SwitchColumn(int column) {
  // Without a full match there is no player outside the two columns to change to. The column is
  // checked as well, because it is used as an index next.
  if (column < 0 || column > 1 || match_.players < kMatchMaxPlayers) return;
  const auto here = static_cast<std::size_t>(column);
  // The other column's player is passed along so that the change can avoid showing the same player
  // twice. For the right column, here is 1 and 1 - here is 0, the left one. Previous and Next both
  // come here with only their column, so the two do the same.
  columns_[here] = OtherMatchPlayer(match_, columns_[here], columns_[1 - here]);
  Fill();
}

void MatchScoreDialog::Fill() {
  const MatchScoreView v = MakeMatchScoreView(match_, columns_[0], columns_[1]);
  const auto set = [this](int row, int field, const QString& text) {
    cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(field)]->setText(text);
  };
  for (int col = 0; col < 2; ++col) {
    // Column 0 starts at field 1 and column 1 at field 5; field 0 is left for the board's number.
    const int at = 1 + col * kFieldsPerColumn;
    const auto c = static_cast<std::size_t>(col);
    set(0, at, L(v.names[c]));
    set(0, at + 1, "Score");
    set(0, at + 2, "Tricks");
    set(0, at + 3, Q(v.markHeading));
    for (int board = 0; board < kMatchMaxBoards; ++board) {
      // Row 0 is the heading, so the board with index 0 stands in row 1 and is labelled "1.".
      const int row = board + 1;
      const bool shown = board < static_cast<int>(v.rows.size());
      // A board beyond the view's rows gets an empty cell, which clears any text left from an
      // earlier filling.
      const MatchScoreCell cell =
          shown ? v.rows[static_cast<std::size_t>(board)][c] : MatchScoreCell{};
      set(row, 0, QString("%1.").arg(row));
      set(row, at, Q(cell.contract));
      set(row, at + 1, Q(cell.score));
      set(row, at + 2, Q(cell.tricks));
      set(row, at + 3, Q(cell.mark));
      // Boards not in the view are hidden and not removed, so the grid keeps its shape and the
      // totals stay in the last row.
      for (QLabel* label : cells_[static_cast<std::size_t>(row)]) label->setVisible(shown);
    }
    set(kScoreRows - 1, 0, "Total:");
    set(kScoreRows - 1, at + 3, Q(v.totals[c]));
  }
  playedDeals_->setText(Q(v.playedDeals));
}

QString MatchScoreDialog::Cell(int row, int field) const {
  // Fields run from 0 to 8, so the last one is itself allowed; a place outside the grid gives an
  // empty string.
  if (row < 0 || row >= kScoreRows || field < 0 || field > 2 * kFieldsPerColumn) return {};
  return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(field)]->text();
}

bool MatchScoreDialog::IsRowShown(int board) const {
  // Boards count from 1 here, as in the grid's rows, so 0, the heading, is refused. isHidden()
  // tells whether the row was hidden on purpose, while isVisible() would be false for all rows
  // until the dialog is on the screen.
  return board >= 1 && board <= kMatchMaxBoards &&
         !cells_[static_cast<std::size_t>(board)][0]->isHidden();
}

QString MatchScoreDialog::PlayedDeals() const { return playedDeals_->text(); }

QPushButton* MatchScoreDialog::Button(const QString& text) const {
  for (QPushButton* b : findChildren<QPushButton*>()) {
    if (b->text() == text) return b;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Match Review

MatchReviewDialog::MatchReviewDialog(const Match& match, bool play, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle("Match Review");
  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel("Select board to review:", this), 0, 0);
  layout->addWidget(new QLabel("Select player to review:", this), 0, 1);
  boards_ = new QListWidget(this);
  for (int b = 1; b <= match.boards; ++b) boards_->addItem(QString("%1.").arg(b));
  players_ = new QListWidget(this);
  for (int p = 0; p < match.players; ++p)
    players_->addItem(L(match.player[static_cast<std::size_t>(p)].name));
  // The first board and player are selected from the start, so OK pressed at once already names a
  // pair.
  if (boards_->count() > 0) boards_->setCurrentRow(0);
  if (players_->count() > 0) players_->setCurrentRow(0);
  layout->addWidget(boards_, 1, 0);
  layout->addWidget(players_, 1, 1);
  layout->addWidget(options::OkCancelButtons(*this), 2, 0, 1, 2);
  // The window looks the same for bidding and play; the property only records on the dialog which
  // of the two it was opened for.
  setProperty("reviewsPlay", play);
}

std::optional<MatchReviewPick> MatchReviewDialog::Pick() const {
  // currentRow() is -1 when nothing is selected, and such a pick must not be used as an index.
  if (boards_->currentRow() < 0 || players_->currentRow() < 0) return std::nullopt;
  // Both numbers count from 0, unlike the list's labels: the board shown as "3." is returned as 2.
  return MatchReviewPick{boards_->currentRow(), players_->currentRow()};
}

// ---------------------------------------------------------------------------------------------
// The asker

MatchStart MatchDialogs::Menu() {
  const auto menu = MakeMatchMenu(parent_);
  menu->exec();
  // A menu closed without a button counts as the return to the main menu, so the caller always has
  // a choice to act on.
  return static_cast<MatchStart>(menu->Chosen(static_cast<int>(MatchStart::kReturn)));
}

std::optional<MatchOptions> MatchDialogs::Options(const MatchOptions& initial) {
  MatchOptionsDialog dialog(initial, parent_);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Edited();
}

std::optional<std::string> MatchDialogs::MatchFile(bool save, std::string_view folder) {
  QFileDialog dialog(parent_, save ? "Save Match" : "Load a Saved Match", Q(folder),
                     Q(kMatchFileFilter) + ";;All Files (*.*)");
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // A match may be saved under a new name, but only a file that exists can be loaded.
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(Q(kMatchExtension));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front().toStdString();
}

bool MatchDialogs::Question(std::string_view text) {
  // Closing the box without an answer counts as No.
  return QMessageBox::question(parent_, Q(kTitle), Q(text)) == QMessageBox::Yes;
}

void MatchDialogs::Message(std::string_view text) {
  QMessageBox::information(parent_, Q(kTitle), Q(text));
}

std::optional<std::string> MatchDialogs::PlayerName() {
  PlayerNameDialog dialog(parent_);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return FromL(dialog.NameField()->text().trimmed());
}

void MatchDialogs::ShowCommentary(std::string_view text) {
  CommentaryDialog(L(std::string(text)), false, parent_).exec();
}

std::optional<std::string> MatchDialogs::WriteCommentary() {
  CommentaryDialog dialog("", true, parent_);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // Accepting an empty commentary gives an empty string, which the caller can tell from a
  // cancelled dialog.
  return FromL(dialog.Text());
}

void MatchDialogs::Score(const Match& match) { MatchScoreDialog(match, parent_).exec(); }

MatchEndChoice MatchDialogs::EndMenu(const Match& match) {
  const auto menu = MakeBridgeMatchMenu(match, parent_);
  menu->exec();
  // Closing the menu without a choice leaves for the main menu, as the last button does.
  return static_cast<MatchEndChoice>(menu->Chosen(static_cast<int>(MatchEndChoice::kMainMenu)));
}

std::optional<MatchReviewPick> MatchDialogs::Review(const Match& match, bool play) {
  MatchReviewDialog dialog(match, play, parent_);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // The result can be empty even after OK, when no board or no player was selected.
  return dialog.Pick();
}

}  // namespace vexor::shell
