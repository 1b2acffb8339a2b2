/*
 * Holds the dialogs for gameplay settings and for the four players. Each page loads a Settings
 * into its controls when built and writes them back in Store; GameplaySheet::Edited and
 * PlayersDialog::Edited start from a copy of the settings they were given, so fields without a
 * control survive. Radio choices go through ChoiceGroup, whose button ids are the row numbers, so
 * the order of the texts is tied to the stored values. With `online` set, some groups are shown
 * but cannot be changed.
 */
#include "options/gameplay_sheet.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "options/dialog_buttons.hpp"
#include "scoring/player_stats.hpp"

namespace vexor::options {

namespace {

// Indexed by seat, in the same order as the names, playerType and stats arrays.
const QStringList kSeatNames{"North", "East", "South", "West"};

}  // namespace

namespace {
// The groups live as long as their page; the Qt widgets inside them belong to the page.
std::unique_ptr<ChoiceGroup> MakeChoices(QWidget* page, const QString& title,
                                         const QStringList& choices, int value, bool enabled) {
  return std::make_unique<ChoiceGroup>(page, title, choices, value, enabled);
}
}  // namespace

// The button group makes the choices exclusive and holds the row as id; the box owns the buttons,
// the layout and the group.
ChoiceGroup::ChoiceGroup(QWidget* page, const QString& title, const QStringList& choices, int value,
                         bool enabled) {
  auto* box = new QGroupBox(title, page);
  auto* layout = new QVBoxLayout(box);
  group_ = new QButtonGroup(box);
  for (int i = 0; i < choices.size(); ++i) {
    auto* button = new QRadioButton(choices[i], box);
    group_->addButton(button, i);
    layout->addWidget(button);
    // A disabled button can still be the checked one, so a locked group shows its setting and
    // Store writes the same value back.
    button->setEnabled(enabled);
  }
  // A value with no button, such as 7 in a list of five, leaves the group unselected; value() is
  // then -1 and the Store methods keep the old setting.
  if (QAbstractButton* b = group_->button(value)) b->setChecked(true);
  box_ = box;
}

int ChoiceGroup::value() const { return group_->checkedId(); }

// ---------------------------------------------------------------------------------------------

COptionPage1::COptionPage1(const Settings& s, bool online, QWidget* parent) : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  gameType_ =
      MakeChoices(this, "Game Type",
                  {"Duplicate", "Rubber", "Chicago Duplicate", "Single Deal", "Chicago Rubber"},
                  s.gameType, !online);
  // Levels count from 1 and rows from 0: level 3 is row 2, "5 Seconds".
  level_ = MakeChoices(this, "Playing Level",
                       {"Immediate", "2 Seconds", "5 Seconds", "10 Seconds", "30 Seconds",
                        "60 Seconds", "120 Seconds"},
                       s.playingLevel - 1, !online);
  defenseOff_ = new QCheckBox("Defense Off", this);
  // The box says the opposite of the setting: doubleDummy 0 shows as ticked.
  defenseOff_->setChecked(s.doubleDummy == 0);
  auto* right = new QVBoxLayout;
  right->addWidget(level_->box());
  right->addWidget(defenseOff_);
  layout->addWidget(gameType_->box());
  layout->addLayout(right);
}

void COptionPage1::Store(Settings& s) const {
  if (gameType_->value() >= 0) s.gameType = gameType_->value();
  if (level_->value() >= 0) s.playingLevel = level_->value() + 1;
  s.doubleDummy = defenseOff_->isChecked() ? 0 : 1;
}

COptionPage2::COptionPage2(const Settings& s, bool online, QWidget* parent) : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  source_ = MakeChoices(this, "Deal Source",
                        {"Random Deal", "Random Part Score", "Random Game Hand", "Random Slam Hand",
                         "Numbered Random Deal", "User Entered Deal", "Generated Deal"},
                        s.dealSource, !online);
  bestHand_ = MakeChoices(this, "Best Hand",
                          {"Anyone", "North-South", "East-West", "North", "East", "South", "West"},
                          s.bestHand, !online);
  // Row 0 is "Rotate", so North is 1 here, while kSeatNames counts North as 0.
  dealer_ = MakeChoices(this, "Dealer", {"Rotate", "North", "East", "South", "West"}, s.dealerType,
                        !online);
  layout->addWidget(source_->box());
  layout->addWidget(bestHand_->box());
  layout->addWidget(dealer_->box());
}

void COptionPage2::Store(Settings& s) const {
  if (source_->value() >= 0) s.dealSource = source_->value();
  if (bestHand_->value() >= 0) s.bestHand = bestHand_->value();
  if (dealer_->value() >= 0) s.dealerType = dealer_->value();
}

COptionPage3::COptionPage3(const Settings& s, bool online, QWidget* parent) : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  hint_ =
      MakeChoices(this, "Hint Display",
                  {"On Request", "Announce if Different", "Display if Different", "Always Display"},
                  s.hintDisplay, true);
  // Of this page's groups, this one alone is locked online; "No" and "Yes" are rows 0 and 1,
  // matching the setting's 0 and 1.
  pause_ = MakeChoices(this, "Pause After Trick", {"No", "Yes"}, s.pauseAfterTrick, !online);
  flowchart_ = MakeChoices(this, "Flowchart Number", {"No", "Yes"}, s.flowchartNumber, true);
  layout->addWidget(hint_->box());
  layout->addWidget(pause_->box());
  layout->addWidget(flowchart_->box());
}

void COptionPage3::Store(Settings& s) const {
  if (hint_->value() >= 0) s.hintDisplay = hint_->value();
  if (pause_->value() >= 0) s.pauseAfterTrick = pause_->value();
  if (flowchart_->value() >= 0) s.flowchartNumber = flowchart_->value();
}

COptionPage4::COptionPage4(const Settings& s, bool online, QWidget* parent) : QWidget(parent) {
  // The page takes `online` to be built like the others, but none of its boxes depends on it.
  static_cast<void>(online);
  auto* layout = new QVBoxLayout(this);
  // Ties a check box to the Settings field it shows through a pointer to member. A setting added
  // with one more call here is loaded and stored without a change to Store.
  const auto add = [&](QWidget* owner, QLayout* into, const char* text, int Settings::*field) {
    auto* check = new QCheckBox(text, owner);
    check->setChecked(s.*field != 0);
    into->addWidget(check);
    boxes_.push_back({check, field});
  };
  add(this, layout, "Always AutoPlay &Quick", &Settings::alwaysReplayQuick);
  add(this, layout, "Always &Bid for the Contract", &Settings::alwaysBid);
  add(this, layout, "Do Not &Rotate Hands", &Settings::doNotRotateHands);
  add(this, layout, "Do Not &Display Arrow", &Settings::doNotDisplayArrow);
  add(this, layout, "&Auto Play Singletons", &Settings::autoPlaySingletons);
  // A local variable despite the trailing underscore; the boxes inside it still go into `boxes_`
  // with the rest.
  auto* online_ = new QGroupBox("Online", this);
  auto* onlineLayout = new QVBoxLayout(online_);
  add(online_, onlineLayout, "&Practice Mode", &Settings::onlinePracticeMode);
  add(online_, onlineLayout, "&Select Deal Number", &Settings::onlineSelectDealNumber);
  layout->addWidget(online_);
}

// Writes plain 0 or 1, so another non-zero value that loaded as ticked comes back as 1.
void COptionPage4::Store(Settings& s) const {
  for (const Box& b : boxes_) s.*(b.field) = b.check->isChecked() ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------

GameplaySheet::GameplaySheet(const Settings& current, bool online, QWidget* parent)
    : QDialog(parent), base_(current) {
  setWindowTitle("Gameplay");
  auto* layout = new QVBoxLayout(this);
  auto* tabs = new QTabWidget(this);
  game_ = new COptionPage1(current, online, tabs);
  deal_ = new COptionPage2(current, online, tabs);
  input_ = new COptionPage3(current, online, tabs);
  advanced_ = new COptionPage4(current, online, tabs);
  tabs->addTab(game_, "Game");
  tabs->addTab(deal_, "Deal");
  tabs->addTab(input_, "Input");
  tabs->addTab(advanced_, "Advanced");
  layout->addWidget(tabs);
  layout->addWidget(OkCancelButtons(*this));
}

Settings GameplaySheet::Edited() const {
  Settings s = base_;
  game_->Store(s);
  deal_->Store(s);
  input_->Store(s);
  advanced_->Store(s);
  return s;
}

PlayersDialog::PlayersDialog(const Settings& current, QWidget* parent)
    : QDialog(parent), base_(current) {
  setWindowTitle("Players");
  auto* grid = new QGridLayout(this);
  for (int seat = 0; seat < 4; ++seat) {
    const auto i = static_cast<std::size_t>(seat);
    grid->addWidget(new QLabel(kSeatNames[seat], this), seat, 0);
    // A saved name longer than the limit set next is cut when the limit is applied, so Edited()
    // returns the short form.
    names_[i] = new QLineEdit(QString::fromStdString(current.names[i]), this);
    // A player's statistics are kept under at most this many characters of the name.
    names_[i]->setMaxLength(static_cast<int>(kStatsNameLength));
    grid->addWidget(names_[i], seat, 1);
    // Each seat needs its own group: the radio buttons share one parent, and without groups Qt
    // would let just one of the eight be checked.
    auto* kind = new QButtonGroup(this);
    auto* computer = new QRadioButton("Computer", this);
    human_[i] = new QRadioButton("Human", this);
    kind->addButton(computer);
    // "Computer" needs no member, since it is checked exactly when "Human" is not. A type other
    // than kHumanPlayer loads as a computer.
    kind->addButton(human_[i]);
    (current.playerType[i] == kHumanPlayer ? human_[i] : computer)->setChecked(true);
    grid->addWidget(computer, seat, 2);
    grid->addWidget(human_[i], seat, 3);
    keepStats_[i] = new QCheckBox("Keep Statistics", this);
    keepStats_[i]->setChecked(current.stats[i] != 0);
    grid->addWidget(keepStats_[i], seat, 4);
  }
  grid->addWidget(OkCancelButtons(*this), 4, 0, 1, 5);
}

Settings PlayersDialog::Edited() const {
  Settings s = base_;
  for (std::size_t i = 0; i < 4; ++i) {
    // The text is converted to and from UTF-8, so accented letters in a name come back unchanged.
    s.names[i] = names_[i]->text().toStdString();
    s.playerType[i] = human_[i]->isChecked() ? kHumanPlayer : kComputerPlayer;
    s.stats[i] = keepStats_[i]->isChecked() ? 1 : 0;
  }
  return s;
}

}  // namespace vexor::options
