/*
 * Runs the modal dialogs for score sheets, hand entry, settings and score files, and turns a
 * cancelled choice into an empty optional. The score dialogs hold callbacks instead of data: their
 * constructors and Clear buttons end in Fill, which fetches a fresh view and rebuilds the grid
 * from nothing. Hand entry works the other way round: one entry object owns the cards, and the
 * check boxes are only a picture of it that Refresh redraws after a change. Buttons must therefore
 * exist before the first Fill or Refresh, which comes last in each constructor.
 */
#include "shell/game_dialogs.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/clock.hpp"
#include "options/bidding_sheet.hpp"
#include "options/gameplay_sheet.hpp"
#include "shell/dialog_helpers.hpp"
#include "shell/print_job.hpp"
#include "shell/stats_dialog.hpp"

namespace vexor::shell {

namespace {

QFrame* Line(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::HLine);
  return line;
}

const QString kGeneratedDealsFilter = "Generated Deals (*.dgf);;All Files (*.*)";

}  // namespace

// ---------------------------------------------------------------------------------------------
// The answers

void GameDialogs::PlayerStatistics(PlayerStatsBook& book, Asker& ask) {
  PlayerStatsDialog dialog(book, ask, parent_);
  dialog.exec();
}

// Hands over the functions themselves, not a snapshot, because the dialog must read the score
// again after Clear has changed it.
void GameDialogs::RubberScore(const std::function<SheetView()>& view,
                              const std::function<void()>& clear) {
  ScoreSheetDialog dialog(view, clear, parent_);
  dialog.exec();
}

void GameDialogs::ChicagoScore(const SheetView& view) {
  // The sheet is fixed here, so the lambda keeps its own copy and gives the same view on each
  // call. The null clear function means nothing can be erased from this dialog.
  ScoreSheetDialog dialog([view] { return view; }, nullptr, parent_);
  dialog.exec();
}

bool GameDialogs::DuplicateScore(const std::function<DuplicateView()>& view,
                                 const std::function<void()>& clear) {
  DuplicateScoreDialog dialog(view, clear, parent_);
  dialog.exec();
  // The flag is returned however the dialog was closed. After Clear it is already set, so even
  // closing with Escape reports a skipped replay.
  return dialog.skipReplay();
}

std::optional<HandEntry> GameDialogs::EnterHand(Asker& ask) {
  EnterHandDialog dialog(
      ask, [] { return TickCount(); }, parent_);
  // Accepting doesn't guarantee four full hands: the user may have confirmed an incomplete entry
  // in TryAccept, so callers have to cope with that.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.entry();
}

std::optional<std::string> GameDialogs::OpenGeneratedDeals(std::string_view directory) {
  const QString name =
      QFileDialog::getOpenFileName(parent_, "Generated Deals", Q(directory), kGeneratedDealsFilter);
  // Qt returns an empty name when the user cancels.
  if (name.isEmpty()) return std::nullopt;
  return name.toStdString();
}

std::optional<std::string> GameDialogs::ScoreFile(const ScoreFileChoice& choice, bool save,
                                                  std::string_view directory) {
  QFileDialog dialog(parent_, save ? "Save Current Score" : "Load Score", Q(directory),
                     Q(choice.filter));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Saving must allow a name that doesn't exist yet, while loading insists on a file that is
  // there.
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // Qt appends this suffix only when the typed name has none.
  dialog.setDefaultSuffix(Q(choice.extension));
  if (save) dialog.selectFile(Q(choice.proposedName));
  // The emptiness test also protects the front() call below.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front().toStdString();
}

std::optional<settings::Settings> GameDialogs::Gameplay(const settings::Settings& current,
                                                        bool online) {
  options::GameplaySheet sheet(current, online, parent_);
  // Cancel gives no value at all, which lets the caller tell it apart from settings accepted
  // without a change.
  if (sheet.exec() != QDialog::Accepted) return std::nullopt;
  return sheet.Edited();
}

std::optional<settings::Settings> GameDialogs::Bidding(const settings::Settings& current) {
  options::BiddingSheet sheet(current, parent_);
  if (sheet.exec() != QDialog::Accepted) return std::nullopt;
  return sheet.Edited();
}

std::optional<settings::Settings> GameDialogs::Players(const settings::Settings& current) {
  options::PlayersDialog dialog(current, parent_);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Edited();
}

// ---------------------------------------------------------------------------------------------
// Rubber and Chicago sheets

ScoreSheetDialog::ScoreSheetDialog(std::function<SheetView()> view, std::function<void()> clear,
                                   QWidget* parent)
    : QDialog(parent), view_(std::move(view)), clear_(std::move(clear)) {
  auto* layout = new QVBoxLayout(this);
  auto* sheet = new QWidget(this);
  grid_ = new QGridLayout(sheet);
  layout->addWidget(sheet);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QDialogButtonBox::Ok);
  // The title decides which buttons exist, so another caption here would drop both Clear and
  // Print. On any other sheet clearButton_ stays null, and users of ClearButton() must allow for
  // it.
  if (view_().title == "Rubber Score") {
    clearButton_ = buttons->addButton("Clear", QDialogButtonBox::ActionRole);
    clearButton_->setEnabled(static_cast<bool>(clear_));
    // ActionRole buttons don't close the dialog, so the sheet is refilled in place to show the
    // cleared score.
    connect(clearButton_, &QPushButton::clicked, this, [this] {
      if (clear_) clear_();
      Fill();
    });
    // The view is fetched at the moment of the click, so a printout made after Clear shows the
    // cleared sheet.
    connect(buttons->addButton("Print", QDialogButtonBox::ActionRole), &QPushButton::clicked, this,
            [this] { PrintWithDialog(this, RubberSheetPages(view_())); });
  }
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
  Fill();
}

// Rebuilds the whole sheet from a fresh view, with `row` as the running grid row. Columns 0 and 1
// hold North-South points and label, columns 3 and 4 those of East-West. The headings and the
// lines take grid rows too but are not recorded in rows_, so an index into ShownRows() is not a
// grid row.
void ScoreSheetDialog::Fill() {
  const SheetView v = view_();
  setWindowTitle(Q(v.title));
  ClearGrid(grid_);
  rows_.clear();
  int row = 0;
  const auto add = [&](const SheetRow& cells) {
    std::array<QString, 4> shown{Q(cells[0].points), Q(cells[0].label), Q(cells[1].points),
                                 Q(cells[1].label)};
    for (int c = 0; c < 4; ++c) {
      auto* label = new QLabel(shown[static_cast<std::size_t>(c)], this);
      if (c % 2 == 0) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // Cells 0 and 1 keep their column, while cells 2 and 3 move to columns 3 and 4.
      grid_->addWidget(label, row, c < 2 ? c : c + 1);  // column 2 is the centre line
    }
    rows_.push_back(shown);
    ++row;
  };
  grid_->addWidget(new QLabel("North/South", this), row, 0, 1, 2);
  grid_->addWidget(new QLabel("East/West", this), row++, 3, 1, 2);
  // Above the line the rows fill upward from the line.
  for (auto it = v.above.rbegin(); it != v.above.rend(); ++it) add(*it);
  // Each game is preceded by a line across all five columns. The first of these is the line that
  // the rows above build up from; with no games, the one before the totals takes its place.
  for (const auto& game : v.games) {
    grid_->addWidget(Line(this), row++, 0, 1, 5);
    for (const SheetRow& r : game) add(r);
  }
  grid_->addWidget(Line(this), row++, 0, 1, 5);
  // The totals go through `add` as well, so they end up in rows_. Their label is given once, on
  // the left, and the East-West label stays empty.
  add(SheetRow{SheetCell{v.totals[0], v.totalLabel}, SheetCell{v.totals[1], ""}});
  add(SheetRow{SheetCell{v.cumulative[0], v.cumulativeLabel}, SheetCell{v.cumulative[1], ""}});
  // The centre line between the two sides, from the heads to the totals, as on a paper sheet.
  auto* centre = new QFrame(this);
  centre->setFrameShape(QFrame::VLine);
  // Added last because its height is the final row count. With nothing above the line and one game
  // of two rows, the heading, two lines, two game rows and two total rows make `row` 7, and the
  // frame spans rows 0 to 6.
  grid_->addWidget(centre, 0, 2, row, 1);
}

// ---------------------------------------------------------------------------------------------
// Duplicate

DuplicateScoreDialog::DuplicateScoreDialog(std::function<DuplicateView()> view,
                                           std::function<void()> clear, QWidget* parent)
    : QDialog(parent), view_(std::move(view)), clear_(std::move(clear)) {
  auto* layout = new QVBoxLayout(this);
  auto* sheet = new QWidget(this);
  grid_ = new QGridLayout(sheet);
  layout->addWidget(sheet);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QDialogButtonBox::Ok);
  skipButton_ = buttons->addButton("Skip Replay", QDialogButtonBox::ActionRole);
  clearButton_ = buttons->addButton("Clear", QDialogButtonBox::ActionRole);
  connect(buttons->addButton("Print", QDialogButtonBox::ActionRole), &QPushButton::clicked, this,
          [this] { PrintWithDialog(this, DuplicatePages(view_())); });
  auto* imps = buttons->addButton("IMPs Table", QDialogButtonBox::HelpRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  // Sets the flag before closing, since DuplicateScore reads it once exec() has returned.
  connect(skipButton_, &QPushButton::clicked, this, [this] {
    skip_ = true;
    accept();
  });
  connect(clearButton_, &QPushButton::clicked, this, [this] {
    if (clear_) clear_();
    // Clearing also rules out the replay. The flag has to be set before Fill, which uses it to
    // disable the skip button; nothing resets it while the dialog lives.
    skip_ = true;
    Fill();
  });
  connect(imps, &QPushButton::clicked, this, [this] { ImpsTableDialog(this).exec(); });
  layout->addWidget(buttons);
  Fill();
}

// Redraws the comparison from a fresh view and mirrors each text row in cells_, which Cell()
// searches. The dividing line takes a grid row but gets no entry there.
void DuplicateScoreDialog::Fill() {
  const DuplicateView v = view_();
  setWindowTitle(Q(v.caption));
  ClearGrid(grid_);
  cells_.clear();
  int row = 0;
  const auto add = [&](const QString& name, const std::string& first, const std::string& second) {
    grid_->addWidget(new QLabel(name, this), row, 0);
    grid_->addWidget(new QLabel(Q(first), this), row, 1);
    grid_->addWidget(new QLabel(Q(second), this), row, 2);
    cells_.push_back({name, Q(first), Q(second)});
    ++row;
  };
  add("", "Table 1 Result", "Table 2 Result");
  add("Contract:", v.tables[0].contract, v.tables[1].contract);
  add("Trick Score:", v.tables[0].trickScore, v.tables[1].trickScore);
  add("Under/Over Score:", v.tables[0].underOver, v.tables[1].underOver);
  add("Bonus:", v.tables[0].bonus, v.tables[1].bonus);
  grid_->addWidget(Line(this), row++, 0, 1, 3);
  add("", v.headings[0], v.headings[1]);
  add("North-South Score", v.tables[0].northSouthScore, v.tables[1].northSouthScore);
  add("Difference", v.difference[0], v.difference[1]);
  add("IMPs", v.imps[0], v.imps[1]);
  add(Q(v.totalsLabel), v.totals[0], v.totals[1]);
  // Clear needs both the view's permission and a function to call; the skip button goes dead as
  // soon as a skip has been recorded.
  clearButton_->setEnabled(v.clearEnabled && static_cast<bool>(clear_));
  skipButton_->setEnabled(v.skipReplayEnabled && !skip_);
}

// Finds a row by its label and returns the text for table 1 or 2, or an empty string for an
// unknown label or table. The first match wins: two rows have an empty label, so Cell("", 2) gives
// "Table 2 Result" and never the second heading.
QString DuplicateScoreDialog::Cell(const QString& row, int table) const {
  for (const auto& cells : cells_) {
    if (cells[0] == row && table >= 1 && table <= 2) return cells[static_cast<std::size_t>(table)];
  }
  return {};
}

ImpsTableDialog::ImpsTableDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle("IMPs Table");
  auto* layout = new QVBoxLayout(this);
  auto* text = new QPlainTextEdit(this);
  text->setReadOnly(true);
  QFont mono("DejaVu Sans Mono");
  // The table is lined up by character position, so if the named font is absent the substitute
  // must still be fixed-width.
  mono.setStyleHint(QFont::Monospace);
  text->setFont(mono);
  text->appendPlainText(Q(ImpsTableHeading()));
  // Underlines the heading with exactly as many dashes as it has characters.
  text->appendPlainText(QString(Q(ImpsTableHeading()).size(), QChar('-')));
  for (const std::string& line : ImpsTableLines()) text->appendPlainText(Q(line));
  layout->addWidget(text);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
  resize(320, 480);
}

// ---------------------------------------------------------------------------------------------
// Enter Hand

EnterHandDialog::EnterHandDialog(Asker& ask, std::function<std::uint32_t()> seed, QWidget* parent)
    : QDialog(parent), ask_(ask), seed_(std::move(seed)) {
  setWindowTitle(Q(kEnterHandTitle));
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel("Seat", this), 0, 0);
  seatList_ = new QComboBox(this);
  // The list index is used directly as the Seat value, so the order of these names must follow the
  // seat numbering.
  seatList_->addItems({"North", "East", "South", "West"});
  // Set before the signal is connected, so ChooseSeat doesn't run while the boxes are still
  // missing.
  seatList_->setCurrentIndex(kSouth);
  grid->addWidget(seatList_, 1, 0);
  count_ = new QLabel(this);
  grid->addWidget(count_, 2, 0);
  constexpr std::array<const char*, 4> kHeadings{"Clubs", "Diams", "Hearts", "Spades"};
  constexpr std::array<const char*, 13> kRanks{"2", "3",  "4", "5", "6", "7", "8",
                                               "9", "10", "J", "Q", "K", "A"};
  for (Suit suit = kClubs; suit <= kSpades; ++suit) {
    grid->addWidget(new QLabel(kHeadings[static_cast<std::size_t>(suit)], this), 0, suit + 1);
    for (int rank = 12; rank >= 0; --rank) {
      auto* box = new QCheckBox(kRanks[static_cast<std::size_t>(rank)], this);
      boxes_[static_cast<std::size_t>(suit)][static_cast<std::size_t>(rank)] = box;
      // Rank index 0 is the two and 12 the ace, so the ace lands in row 1, the 9 (index 7) in row
      // 6 and the two in row 13. Row 0 holds the headings and row 14 the buttons.
      grid->addWidget(box, 13 - rank, suit + 1);  // the ace at the top
      connect(box, &QCheckBox::toggled, this,
              [this, suit, rank](bool checked) { Toggled(suit, rank, checked); });
    }
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  auto* clearHands = buttons->addButton("Clear Hands", QDialogButtonBox::ActionRole);
  auto* dealRest = buttons->addButton("Deal Rest", QDialogButtonBox::ActionRole);
  grid->addWidget(buttons, 14, 0, 1, 5);
  connect(seatList_, &QComboBox::currentIndexChanged, this, [this](int i) { ChooseSeat(i); });
  connect(clearHands, &QPushButton::clicked, this, [this] {
    entry_.Clear();
    Refresh();
  });
  connect(dealRest, &QPushButton::clicked, this, [this] {
    // The seed is drawn at each click, not once when the dialog opens.
    entry_.DealRest(seed_());
    Refresh();
  });
  connect(buttons, &QDialogButtonBox::accepted, this, &EnterHandDialog::TryAccept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  Refresh();
}

QCheckBox* EnterHandDialog::Box(Suit suit, int rankIndex) const {
  if (suit < kClubs || suit > kSpades || rankIndex < 0 || rankIndex > 12) return nullptr;
  return boxes_[static_cast<std::size_t>(suit)][static_cast<std::size_t>(rankIndex)];
}

QString EnterHandDialog::CountText() const { return count_->text(); }

QPushButton* EnterHandDialog::Button(const QString& text) const {
  for (auto* b : findChildren<QPushButton*>()) {
    if (b->text() == text) return b;
  }
  return nullptr;
}

// Serves both the list's signal and direct calls. seat_ is set before the list is changed, because
// that change signals back into this method; the nested call then finds list and seat equal and
// stops there. An index that is no seat, such as Qt's -1 for no selection, is ignored.
void EnterHandDialog::ChooseSeat(Seat seat) {
  if (!IsSeat(seat)) return;
  seat_ = seat;
  if (seatList_->currentIndex() != seat) seatList_->setCurrentIndex(seat);
  Refresh();
}

void EnterHandDialog::Toggled(Suit suit, int rankIndex, bool checked) {
  // setChecked() in Refresh fires this same signal. Without the guard, merely showing another
  // seat's cards would place or remove cards.
  if (refreshing_) return;
  const Card card = MakeCard(suit, rankIndex);
  if (!checked) {
    // Needs no seat, because only a box showing the chosen seat's own card can be unticked.
    entry_.Remove(card);
  } else {
    switch (entry_.Place(seat_, card)) {
      case HandEntry::Placing::kPlaced:
        break;
      case HandEntry::Placing::kHandFull:
        ask_.Message(kEnterHandTitle, kHandFullText);
        break;
      case HandEntry::Placing::kHeldElsewhere:
        // Moves the card only after a yes. On a no the entry is unchanged.
        if (ask_.Question(kEnterHandTitle, kMoveCardText)) entry_.Move(seat_, card);
        break;
    }
  }
  // Runs even when nothing was placed: the click has already ticked the box, and this unticks it
  // again after a full hand or a refused move.
  Refresh();
}

void EnterHandDialog::Refresh() {
  // The boxes show the chosen seat's cards. A card another seat holds stays clickable, greyed,
  // so that it can be moved to this seat after the question.
  refreshing_ = true;
  for (Suit suit = kClubs; suit <= kSpades; ++suit) {
    for (int rank = 0; rank < 13; ++rank) {
      const auto holder = entry_.Holder(MakeCard(suit, rank));
      QCheckBox* box = Box(suit, rank);
      // The test for a holder must come first, since an empty optional also compares unequal to
      // seat_ and would grey every card not yet dealt.
      const bool elsewhere = holder && holder != seat_;
      box->setChecked(holder == seat_);
      box->setStyleSheet(elsewhere ? "color: gray" : "");
      box->setToolTip(elsewhere ? QString("Held by %1").arg(Q(SeatName(*holder))) : QString());
    }
  }
  refreshing_ = false;
  count_->setText(QString("Cards: %1").arg(entry_.Count(seat_)));
}

void EnterHandDialog::TryAccept() {
  // Complete hands pass without a question; otherwise a no keeps the dialog open with the entry as
  // it was.
  if (!entry_.IsComplete() && !ask_.Question(kEnterHandTitle, kIncompleteHandsText)) return;
  accept();
}

}  // namespace vexor::shell
