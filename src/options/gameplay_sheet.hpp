#pragma once
// The "Gameplay" property sheet with its four pages ("Game", "Deal", "Input", "Advanced") and
// the "Players" dialog. They edit a copy of the settings: OK hands the copy back, Cancel
// changes nothing.

#include <QDialog>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "settings/settings.hpp"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace vexor::options {

using settings::Settings;

// One group of radio buttons whose checked button is a setting's value.
class ChoiceGroup {
 public:
  ChoiceGroup(QWidget* page, const QString& title, const QStringList& choices, int value,
              bool enabled);
  int value() const;
  QWidget* box() const { return box_; }

 private:
  QWidget* box_ = nullptr;
  QButtonGroup* group_ = nullptr;
};

// "Game": the game type, the playing level (the second group, stored as value + 1) and
// "Defense Off".
class COptionPage1 : public QWidget {
  Q_OBJECT
 public:
  COptionPage1(const Settings& s, bool online, QWidget* parent = nullptr);
  void Store(Settings& s) const;

 private:
  std::unique_ptr<ChoiceGroup> gameType_;
  std::unique_ptr<ChoiceGroup> level_;
  QCheckBox* defenseOff_;
};

// "Deal": the deal source, Best Hand and the dealer.
class COptionPage2 : public QWidget {
  Q_OBJECT
 public:
  COptionPage2(const Settings& s, bool online, QWidget* parent = nullptr);
  void Store(Settings& s) const;

 private:
  std::unique_ptr<ChoiceGroup> source_;
  std::unique_ptr<ChoiceGroup> bestHand_;
  std::unique_ptr<ChoiceGroup> dealer_;
};

// "Input": the hint display, the pause after a trick and the flowchart numbers.
class COptionPage3 : public QWidget {
  Q_OBJECT
 public:
  COptionPage3(const Settings& s, bool online, QWidget* parent = nullptr);
  void Store(Settings& s) const;

 private:
  std::unique_ptr<ChoiceGroup> hint_;
  std::unique_ptr<ChoiceGroup> pause_;
  std::unique_ptr<ChoiceGroup> flowchart_;
};

// "Advanced": the check boxes.
class COptionPage4 : public QWidget {
  Q_OBJECT
 public:
  COptionPage4(const Settings& s, bool online, QWidget* parent = nullptr);
  void Store(Settings& s) const;

 private:
  struct Box {
    QCheckBox* check;
    int Settings::*field;
  };
  std::vector<Box> boxes_;
};

class GameplaySheet : public QDialog {
  Q_OBJECT
 public:
  GameplaySheet(const Settings& current, bool online, QWidget* parent = nullptr);
  // The settings with every page's values (what OK stores).
  Settings Edited() const;

 private:
  Settings base_;
  COptionPage1* game_;
  COptionPage2* deal_;
  COptionPage3* input_;
  COptionPage4* advanced_;
};

// "Players": each seat's name, whether the computer or the user plays it, and whether the
// seat's player keeps statistics.
class PlayersDialog : public QDialog {
  Q_OBJECT
 public:
  PlayersDialog(const Settings& current, QWidget* parent = nullptr);
  Settings Edited() const;

 private:
  Settings base_;
  std::array<QLineEdit*, 4> names_{};
  std::array<QRadioButton*, 4> human_{};
  std::array<QCheckBox*, 4> keepStats_{};
};

}  // namespace vexor::options
