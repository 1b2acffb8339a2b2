/*
 * Shows each side's bidding settings on two pages and reads them back from the controls. The
 * constructors load a Settings into combo boxes, check boxes and radio groups; nothing is written
 * until Edited() copies `base_` and lets each page's Store overwrite its part. Array index 0 is
 * North/South and 1 is East/West throughout. On the first page, choosing a system can reset the
 * side's other controls at once, while the system itself is applied to the settings in Store.
 */
#include "options/bidding_sheet.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "options/dialog_buttons.hpp"

namespace vexor::options {

using settings::kConventionCount;

// MakeSide uses one index for the label, the object name and the `conventions` entry, so moving a
// label here would make it stand for another switch.
const std::array<const char*, kConventionCount> kConventionLabels = {
    "Weak 2-Bid",
    "Weak Jump Overcall",
    "Forcing 1NT over 1H/1S",
    "Negative Double",
    "Jacoby Transfers",
    "Unusual Notrump",
    "Limit Major Raises",
    "Cappelletti",
    "Michaels Cue-Bid",
    "Texas",
    "Flannery",
    "Drury",
    "Reverse Drury",
    "Roman Key Card ace-asking",
    "Weak Jump-Shift Responses",
    "Splinter Bids",
};

namespace {

// The row is the system's number in the settings, both when loaded and when stored, so the order
// must follow the settings::kSystem constants.
const QStringList kSystems{"Std. Amer.", "2/1", "ACOL", "Moscito", "Precision"};
const QStringList kRanges{"12-14", "13-15", "14-16", "15-17", "16-18"};
const QStringList kAggressiveness{"Very Conservative", "Conservative", "Average", "Aggressive",
                                  "Very Aggressive"};
const std::array<QString, 2> kSideTitles{"North/South", "East/West"};

// The range list shows limit to limit + 2, one entry a limit from 12.
int RangeIndex(int ntLimit) { return ntLimit - kMinNtLimit; }
// Undoes RangeIndex: limit 15 is row 3, "15-17", and row 3 gives 15 back.
int RangeLimit(int index) { return index + kMinNtLimit; }
// These are lower limits, not rows: 16 selects "16-18" and 12 selects "12-14".
constexpr int kStandardLimit = 16;
constexpr int kAcolLimit = 12;
// 2/1 is played with these on from the start.
constexpr std::array<settings::Convention, 3> kTwoOverOneSwitches = {
    settings::kForceNT, settings::kNegativeDouble, settings::kLimitRaises};

}  // namespace

CBiddingPage1::CBiddingPage1(const Settings& s, QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  for (int side = 0; side < 2; ++side) {
    columns->addWidget(MakeSide(side, kSideTitles[static_cast<std::size_t>(side)], s));
  }
  layout->addLayout(columns);
  auto* buttons = new QHBoxLayout;
  auto* allOn = new QPushButton("All O&n", this);
  auto* allOff = new QPushButton("All O&ff", this);
  connect(allOn, &QPushButton::clicked, this, [this] { SetAll(true); });
  connect(allOff, &QPushButton::clicked, this, [this] { SetAll(false); });
  buttons->addWidget(allOn);
  buttons->addWidget(allOff);
  buttons->addStretch();
  layout->addLayout(buttons);
}

// Builds one side's column, keeping pointers to its controls in `sides_` for ChooseSystem, SetAll
// and Store; the group box is their Qt parent and deletes them.
QWidget* CBiddingPage1::MakeSide(int side, const QString& title, const Settings& s) {
  const auto at = static_cast<std::size_t>(side);
  Side& controls = sides_[at];
  auto* box = new QGroupBox(title, this);
  auto* layout = new QVBoxLayout(box);
  auto* system = new QFormLayout;
  controls.system = new QComboBox(box);
  controls.system->addItems(kSystems);
  controls.system->setCurrentIndex(s.system[at]);
  system->addRow("System", controls.system);
  layout->addLayout(system);
  for (int c = 0; c < kConventionCount; ++c) {
    auto* check = new QCheckBox(kConventionLabels[static_cast<std::size_t>(c)], box);
    check->setObjectName(QString::number(kFirstConventionControl[at] + c));
    check->setChecked(s.conventions[at][static_cast<std::size_t>(c)] != 0);
    controls.boxes[static_cast<std::size_t>(c)] = check;
    layout->addWidget(check);
  }
  controls.boxes[settings::kWeakTwo]->setEnabled(s.system[at] != settings::kSystemAcol);
  auto* range = new QFormLayout;
  controls.range = new QComboBox(box);
  controls.range->addItems(kRanges);
  // A limit outside the list leaves no row selected, and Store then keeps the stored limit.
  controls.range->setCurrentIndex(RangeIndex(s.ntLimit[at]));
  range->addRow("Lower 1NT Range", controls.range);
  layout->addLayout(range);
  // `activated` fires when the user picks a row and not when code sets one, so loading the saved
  // system above does not wipe the saved switches.
  connect(controls.system, &QComboBox::activated, this,
          [this, side](int chosen) { ChooseSystem(side, chosen); });
  return box;
}

// A new system starts the side afresh with that system's switches and range; Moscito and
// Precision have no switches of their own and leave everything as it is.
void CBiddingPage1::ChooseSystem(int side, int system) {
  Side& controls = sides_[static_cast<std::size_t>(side)];
  if (system == settings::kSystemMoscito || system == settings::kSystemPrecision) return;
  const bool acol = system == settings::kSystemAcol;
  controls.boxes[settings::kWeakTwo]->setEnabled(!acol);
  // Clearing comes first, or it would undo the 2/1 switches set below. It also unticks Weak 2-Bid,
  // which ACOL has just disabled.
  for (QCheckBox* check : controls.boxes) check->setChecked(false);
  controls.range->setCurrentIndex(RangeIndex(acol ? kAcolLimit : kStandardLimit));
  if (system == settings::kSystemTwoOverOne) {
    for (settings::Convention c : kTwoOverOneSwitches) controls.boxes[c]->setChecked(true);
  }
}

void CBiddingPage1::SetAll(bool on) {
  for (Side& controls : sides_) {
    for (QCheckBox* check : controls.boxes) check->setChecked(on);
  }
}

void CBiddingPage1::Store(Settings& s) const {
  for (int side = 0; side < 2; ++side) {
    const auto at = static_cast<std::size_t>(side);
    const Side& controls = sides_[at];
    for (std::size_t c = 0; c < controls.boxes.size(); ++c)
      s.conventions[at][c] = controls.boxes[c]->isChecked() ? 1 : 0;
    // An index of -1 means nothing is selected; writing it would store a limit of 11.
    if (controls.range->currentIndex() >= 0)
      s.ntLimit[at] = RangeLimit(controls.range->currentIndex());
    // The settings' own ChooseSystem derives the flags the engine plays, and two of the systems
    // keep the side's earlier one, so `s` must arrive with the values being edited.
    if (controls.system->currentIndex() >= 0)
      settings::ChooseSystem(s, side, controls.system->currentIndex());
  }
}

CBiddingPage2::CBiddingPage2(const Settings& s, QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  auto* groups = new QHBoxLayout;
  for (std::size_t side = 0; side < 2; ++side) {
    // Rows count from 0 and the setting from kMinAggressiveness: 0 is row 2, "Average", and Store
    // adds the minimum back.
    sides_[side] = std::make_unique<ChoiceGroup>(this, kSideTitles[side], kAggressiveness,
                                                 s.aggressive[side] - kMinAggressiveness, true);
    groups->addWidget(sides_[side]->box());
  }
  layout->addLayout(groups);
  layout->addStretch();
}

void CBiddingPage2::Store(Settings& s) const {
  for (std::size_t side = 0; side < 2; ++side) {
    if (sides_[side]->value() >= 0) s.aggressive[side] = sides_[side]->value() + kMinAggressiveness;
  }
}

// No Apply button: the settings change only on OK.
BiddingSheet::BiddingSheet(const Settings& current, QWidget* parent)
    : QDialog(parent), base_(current) {
  setWindowTitle("Bidding");
  auto* layout = new QVBoxLayout(this);
  auto* tabs = new QTabWidget(this);
  conventions_ = new CBiddingPage1(current, tabs);
  aggressiveness_ = new CBiddingPage2(current, tabs);
  tabs->addTab(conventions_, "Bidding Conventions");
  tabs->addTab(aggressiveness_, "Aggressiveness");
  layout->addWidget(tabs);
  layout->addWidget(OkCancelButtons(*this));
}

// Starting from `base_` carries over the settings neither page edits.
Settings BiddingSheet::Edited() const {
  Settings s = base_;
  conventions_->Store(s);
  aggressiveness_->Store(s);
  return s;
}

}  // namespace vexor::options
