/*
 * Lets the user set conditions on deals, searches for deals that meet them on worker threads, and
 * lists the found deal numbers to save or play. A non-null search_ is the running state:
 * StartSearch creates it, poll_ has RefreshFromSearch copy new results on the window's thread, and
 * SearchEnded takes the final result, drops search_ and puts the buttons back. found_ and the rows
 * of list_ are filled and cleared together, so a row number is also an index into found_, which
 * Play relies on. A search has to be stopped and waited for before the dialog goes, which done and
 * the destructor do through StopSearch.
 */
#include "shell/deal_generator_dialog.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>

#include "engine/generator_bidder.hpp"
#include "formats/generated_deals.hpp"
#include "play/solver/parallel_solver.hpp"

namespace vexor::shell {

namespace {

// Longest text of a range, call or dealer field, and also the limit up to which SmallField keeps a
// field narrow.
constexpr int kFieldCharacters = 2;
constexpr int kSeedCharacters = 10;
// Five digits are enough for the largest count StartSearch accepts, INT16_MAX or 32767.
constexpr int kDealsToFindCharacters = 5;
constexpr int kFieldWidth = 30;
// How often the dialog takes the search's counts: often enough to count up smoothly.
constexpr int kPollMilliseconds = 100;
constexpr std::int64_t kMillisecondsPerSecond = 1000;

constexpr std::string_view kEmptySpec = "The deal specifications are empty! Try again!";

constexpr std::array<const char*, 4> kSeatTitles = {"NORTH", "EAST", "SOUTH", "WEST"};
constexpr std::array<const char*, kAuctionRounds> kRoundTitles = {"1st", "2nd", "3rd", "4th"};

// The rows of a seat's ranges as the dialog shows them: points first, then spades down.
struct RangeRow {
  // Index into bounds_ and into the bounds of DealSpecFields, so the rows can be reordered on
  // screen without changing which condition a field sets.
  int range;
  const char* label;
};
constexpr std::array<RangeRow, kHandRanges> kRangeRows = {{
    {kRangeTotalPoints, "Total:"},
    {kRangeHighCardPoints, "High card:"},
    {kRangeSpades, "\u2660 length"},
    {kRangeHearts, "\u2665 length"},
    {kRangeDiamonds, "\u2666 length"},
    {kRangeClubs, "\u2663 length"},
}};

// Fields of up to two characters are 30 pixels wide; longer ones, such as the seed, get 90.
QLineEdit* SmallField(QWidget* parent, int characters = kFieldCharacters) {
  auto* field = new QLineEdit(parent);
  field->setMaxLength(characters);
  field->setFixedWidth(characters <= kFieldCharacters ? kFieldWidth : kFieldWidth * 3);
  return field;
}

std::string Text(const QLineEdit* field) { return field->text().trimmed().toStdString(); }

// The steady clock cannot jump when the system time is changed, so differences between two
// readings are true elapsed times.
std::int64_t SteadyMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// A whole number within [lo, hi], or nothing.
std::optional<std::int64_t> WholeNumber(const QString& text, std::int64_t lo, std::int64_t hi) {
  // ok turns false for empty text, for a number with letters such as "12a" and for one too large
  // for 64 bits, so none of these passes as 0.
  bool ok = false;
  const qlonglong value = text.trimmed().toLongLong(&ok);
  if (!ok || value < lo || value > hi) return std::nullopt;
  return value;
}

}  // namespace

DealGeneratorDialog::DealGeneratorDialog(DealGeneratorHooks hooks, QWidget* parent)
    : QDialog(parent), hooks_(std::move(hooks)) {
  setWindowTitle("Deal Generator");
  auto* top = new QHBoxLayout;
  top->addWidget(BuildHands());
  auto* right = new QVBoxLayout;
  right->addWidget(BuildBidding());
  right->addWidget(BuildGenerate());
  top->addLayout(right);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(BuildDeals());

  poll_ = new QTimer(this);
  poll_->setInterval(kPollMilliseconds);
  connect(poll_, &QTimer::timeout, this, &DealGeneratorDialog::RefreshFromSearch);
  // Has to follow the four Build calls, since it writes to widgets that each of them creates; it
  // also leaves Save and Play disabled.
  ClearAll();
}

// Covers a dialog destroyed without being closed; after done there is no search left and
// StopSearch returns at once.
DealGeneratorDialog::~DealGeneratorDialog() { StopSearch(); }

QWidget* DealGeneratorDialog::BuildHands() {
  auto* box = new QGroupBox("Hands", this);
  auto* grid = new QGridLayout(box);
  for (Seat s = kNorth; s <= kWest; ++s) {
    // Column 0 holds the row labels and each seat takes three more: minimum, dash, maximum. South
    // is seat 2, so its fields are in columns 7 and 9 with the dash in 8.
    const int column = 1 + s * 3;
    grid->addWidget(new QLabel(kSeatTitles[s], box), 0, column, 1, 3, Qt::AlignCenter);
    grid->addWidget(new QLabel("min - max", box), 1, column, 1, 3, Qt::AlignCenter);
    for (std::size_t row = 0; row < kRangeRows.size(); ++row) {
      const int range = kRangeRows[row].range;
      // Stored by range and not by row, so ReadFields can copy the fields without knowing the
      // screen order.
      auto& fields = bounds_[s][static_cast<std::size_t>(range)];
      for (std::size_t end = 0; end < 2; ++end) {
        fields[end] = SmallField(box);
        grid->addWidget(fields[end], static_cast<int>(row) + 2, column + static_cast<int>(end) * 2);
      }
      grid->addWidget(new QLabel("-", box), static_cast<int>(row) + 2, column + 1, Qt::AlignCenter);
    }
  }
  for (std::size_t row = 0; row < kRangeRows.size(); ++row)
    grid->addWidget(new QLabel(kRangeRows[row].label, box), static_cast<int>(row) + 2, 0);
  return box;
}

QWidget* DealGeneratorDialog::BuildBidding() {
  auto* box = new QGroupBox("Bidding", this);
  auto* grid = new QGridLayout(box);
  grid->addWidget(new QLabel("Dealer", box), 0, 0);
  dealer_ = SmallField(box);
  grid->addWidget(dealer_, 0, 1);
  grid->addWidget(new QLabel("PLAYERS", box), 1, 1, 1, 4, Qt::AlignCenter);
  for (int column = 0; column < 4; ++column)
    grid->addWidget(new QLabel(QString::number(column + 1), box), 2, column + 1, Qt::AlignCenter);
  for (int round = 0; round < kAuctionRounds; ++round) {
    grid->addWidget(new QLabel(kRoundTitles[static_cast<std::size_t>(round)], box), round + 3, 0);
    for (int column = 0; column < 4; ++column) {
      QLineEdit*& field = grid_[static_cast<std::size_t>(round)][static_cast<std::size_t>(column)];
      field = SmallField(box);
      grid->addWidget(field, round + 3, column + 1);
    }
  }
  conventions_ = new QPushButton("Bidding Con&ventions", box);
  aggressiveness_ = new QPushButton("A&ggressiveness", box);
  // Both buttons call the same hook, and without a hook they do nothing.
  for (QPushButton* button : {conventions_, aggressiveness_}) {
    connect(button, &QPushButton::clicked, this, [this] {
      if (hooks_.biddingSettings) hooks_.biddingSettings();
    });
  }
  grid->addWidget(conventions_, kAuctionRounds + 3, 0, 1, 5);
  grid->addWidget(aggressiveness_, kAuctionRounds + 4, 0, 1, 5);
  return box;
}

QWidget* DealGeneratorDialog::BuildGenerate() {
  auto* box = new QGroupBox("Generate", this);
  auto* grid = new QGridLayout(box);
  seed_ = SmallField(box, kSeedCharacters);
  dealsToFind_ = SmallField(box, kDealsToFindCharacters);
  timer_ = new QLabel(box);
  grid->addWidget(new QLabel("Seed:", box), 0, 0);
  grid->addWidget(seed_, 0, 1);
  grid->addWidget(new QLabel("Deals to find", box), 1, 0);
  grid->addWidget(dealsToFind_, 1, 1);
  grid->addWidget(new QLabel("Timer:", box), 2, 0);
  grid->addWidget(timer_, 2, 1);
  run_ = new QPushButton("&Run", box);
  clear_ = new QPushButton("Clear &All", box);
  grid->addWidget(run_, 3, 0);
  grid->addWidget(clear_, 3, 1);
  connect(run_, &QPushButton::clicked, this, &DealGeneratorDialog::RunOrStop);
  connect(clear_, &QPushButton::clicked, this, &DealGeneratorDialog::ClearAll);
  return box;
}

QWidget* DealGeneratorDialog::BuildDeals() {
  auto* box = new QGroupBox("Deals:", this);
  auto* layout = new QHBoxLayout(box);
  auto* counts = new QGridLayout;
  tested_ = new QLabel(box);
  valid_ = new QLabel(box);
  counts->addWidget(new QLabel("Tested:", box), 0, 0);
  counts->addWidget(tested_, 0, 1);
  counts->addWidget(new QLabel("Valid:", box), 1, 0);
  counts->addWidget(valid_, 1, 1);
  layout->addLayout(counts);
  list_ = new QListWidget(box);
  layout->addWidget(list_);
  auto* buttons = new QVBoxLayout;
  save_ = new QPushButton("&Save", box);
  play_ = new QPushButton("&Play", box);
  exit_ = new QPushButton("E&xit", box);
  for (QPushButton* button : {save_, play_, exit_}) buttons->addWidget(button);
  layout->addLayout(buttons);
  connect(save_, &QPushButton::clicked, this, &DealGeneratorDialog::Save);
  connect(play_, &QPushButton::clicked, this, &DealGeneratorDialog::Play);
  connect(exit_, &QPushButton::clicked, this, &DealGeneratorDialog::reject);
  return box;
}

// Copies the texts unchecked apart from trimming; BuildDealSpec interprets them. The seed and the
// number of deals are left to StartSearch, which checks their ranges first.
DealSpecFields DealGeneratorDialog::ReadFields() const {
  DealSpecFields fields;
  for (Seat s = kNorth; s <= kWest; ++s)
    for (std::size_t r = 0; r < kHandRanges; ++r)
      for (std::size_t end = 0; end < 2; ++end) fields.bounds[s][r][end] = Text(bounds_[s][r][end]);
  fields.dealer = Text(dealer_);
  for (std::size_t round = 0; round < kAuctionRounds; ++round)
    for (std::size_t column = 0; column < 4; ++column)
      fields.grid[round][column] = Text(grid_[round][column]);
  return fields;
}

void DealGeneratorDialog::RunOrStop() {
  if (IsRunning()) {
    // StopSearch only halts the workers. SearchEnded must follow to collect their last deals and
    // clear search_, or the dialog would still count as running.
    StopSearch();
    SearchEnded();
    return;
  }
  StartSearch();
}

// Earlier results are dropped before anything is checked, so a refused start also leaves the list
// empty.
void DealGeneratorDialog::StartSearch() {
  list_->clear();
  found_.clear();
  DealSpecFields fields = ReadFields();
  const auto seed = WholeNumber(seed_->text(), 1, kMaxDealNumber);
  const auto count = WholeNumber(dealsToFind_->text(), 1, INT16_MAX);
  // One message at a time: when both numbers are bad, only the seed is reported.
  if (!seed || !count) {
    if (hooks_.message) {
      hooks_.message(!seed ? "Seed: the first deal number to test must be from 1 to " +
                                 std::to_string(kMaxDealNumber) + "."
                           : "Deals to find must be a whole number from 1 to " +
                                 std::to_string(INT16_MAX) + " (at most 500 are searched for).");
    }
    return;
  }
  // Both casts keep the value because WholeNumber has already bounded it.
  fields.seed = static_cast<std::int32_t>(*seed);
  fields.dealsToFind = static_cast<int>(*count);
  DealSpec conditions = BuildDealSpec(fields);
  if (IsDealSpecEmpty(conditions)) {
    if (hooks_.message) hooks_.message(kEmptySpec);
    return;
  }
  // The number typed may be larger than the number searched for; DealsToSearchFor settles the
  // latter from the finished conditions.
  conditions.dealsToFind = DealsToSearchFor(conditions);
  // Stays empty when no calls are asked for, so the engine state is fetched only for searches that
  // test the auction.
  BidderFactory bidders;
  if (HasCallConstraints(conditions))
    bidders = EngineBidders(hooks_.biddingEngine ? hooks_.biddingEngine() : EngineState{});
  const int threads = hooks_.threads > 0 ? hooks_.threads : MachineThreads();
  startedAt_ = Now();
  search_ = std::make_unique<DealSearch>(conditions, threads, std::move(bidders));
  SetRunning(true);
  poll_->start();
  // Replaces the counts of the previous run now instead of at the first timer tick, and ends the
  // run here if the search has already finished.
  RefreshFromSearch();
}

// Blocks until the workers have ended but keeps search_, so that the caller can still read its
// result or drop it.
void DealGeneratorDialog::StopSearch() {
  if (!search_) return;
  search_->Stop();
  search_->Wait();
}

void DealGeneratorDialog::WaitForSearch() {
  if (search_) search_->Wait();
}

void DealGeneratorDialog::RefreshFromSearch() {
  if (!search_) return;
  const GeneratorProgress progress = search_->Progress();
  // Only the new tail is appended: with 3 deals listed and 5 found, entries 3 and 4 are added.
  // This needs the search to keep the deals it has already reported in place.
  for (std::size_t i = found_.size(); i < progress.found.size(); ++i) {
    found_.push_back(progress.found[i]);
    list_->addItem(QString::number(progress.found[i]));
  }
  tested_->setText(QString::number(progress.tested));
  valid_->setText(QString::number(progress.found.size()));
  // Whole seconds, rounded down: 1999 ms shows as 1.
  timer_->setText(QString::number((Now() - startedAt_) / kMillisecondsPerSecond));
  // SearchEnded destroys the search, which is harmless to this method because progress is a copy
  // of its own.
  if (progress.finished) SearchEnded();
}

void DealGeneratorDialog::SearchEnded() {
  if (!search_) return;
  // Deals may have been found since the last poll, so the tail is appended once more from the
  // final result.
  const GeneratorRun run = search_->Wait();
  for (std::size_t i = found_.size(); i < run.found.size(); ++i) {
    found_.push_back(run.found[i]);
    list_->addItem(QString::number(run.found[i]));
  }
  tested_->setText(QString::number(run.tested));
  valid_->setText(QString::number(run.found.size()));
  poll_->stop();
  // The order matters: the result is copied out before the search is dropped, and SetRunning comes
  // last because it enables Save and Play according to found_.
  search_.reset();
  SetRunning(false);
}

// Exit is disabled during a search, but closing the window or pressing Escape still ends it
// through done.
void DealGeneratorDialog::SetRunning(bool running) {
  run_->setText(running ? "Stop" : "&Run");
  for (QPushButton* button : {clear_, exit_, conventions_, aggressiveness_})
    button->setEnabled(!running);
  save_->setEnabled(!running && !found_.empty());
  play_->setEnabled(!running && !found_.empty());
}

// Returns the dialog to its starting state, with default seed and count. It does not touch
// search_, so it must not run during a search; SetRunning disables its button for that time.
void DealGeneratorDialog::ClearAll() {
  for (auto& seat : bounds_)
    for (auto& range : seat)
      for (QLineEdit* field : range) field->clear();
  for (auto& round : grid_)
    for (QLineEdit* field : round) field->clear();
  dealer_->clear();
  dealsToFind_->setText(QString::number(kDefaultDealsToFind));
  seed_->setText(QString::number(kDefaultSeed));
  timer_->setText("0");
  tested_->setText("0");
  valid_->setText("0");
  list_->clear();
  found_.clear();
  SetRunning(false);
}

void DealGeneratorDialog::Save() {
  if (found_.empty() || !hooks_.saveFileName) return;
  const std::optional<std::string> name = hooks_.saveFileName();
  if (!name) return;
  std::string error;
  // On failure the dialog stays open with its list, so the user can try another name; only a
  // successful save closes it.
  if (!SaveGeneratedDeals(std::filesystem::path(*name), found_, error)) {
    if (hooks_.message) hooks_.message("The generated deals were not saved: " + error + ".");
    return;
  }
  accept();
}

void DealGeneratorDialog::Play() {
  if (found_.empty()) return;
  // currentRow is -1 when nothing is selected, and play then starts from the first deal.
  const int row = list_->currentRow();
  const std::size_t first = row >= 0 ? static_cast<std::size_t>(row) : 0;
  std::vector<std::int32_t> numbers = found_;
  // The dialog is closed before the hook runs, so playing does not begin behind an open dialog.
  accept();
  if (hooks_.play) hooks_.play(std::move(numbers), first);
}

// accept and reject both end here. The search is dropped without SearchEnded, so deals not yet
// polled are discarded.
void DealGeneratorDialog::done(int result) {
  StopSearch();
  search_.reset();
  poll_->stop();
  QDialog::done(result);
}

std::int64_t DealGeneratorDialog::Now() const {
  return hooks_.clock ? hooks_.clock() : SteadyMilliseconds();
}

}  // namespace vexor::shell
