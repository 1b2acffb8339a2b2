#pragma once
// The "Bidding" property sheet: each side's system, convention switches and 1NT range on
// "Bidding Conventions", and each side's aggressiveness on "Aggressiveness". It edits a copy of
// the settings: OK hands the copy back, Cancel changes nothing.

#include <QDialog>
#include <QWidget>
#include <array>
#include <memory>

#include "options/gameplay_sheet.hpp"
#include "settings/settings.hpp"

class QCheckBox;
class QComboBox;

namespace vexor::options {

// The sixteen switch labels in row order (the settings' convention order).
extern const std::array<const char*, settings::kConventionCount> kConventionLabels;
// The first control id of each side's switches: North-South 1080 to 1095, East-West 1100 to
// 1115. The check boxes carry their id as object name.
inline constexpr std::array<int, 2> kFirstConventionControl = {1080, 1100};

// "Bidding Conventions": two columns, "North/South" and "East/West".
class CBiddingPage1 : public QWidget {
  Q_OBJECT
 public:
  explicit CBiddingPage1(const Settings& s, QWidget* parent = nullptr);
  // The switches, ranges and systems; the system flags the engine plays are derived as the
  // chosen systems say (Moscito and Precision keep the side's earlier system).
  void Store(Settings& s) const;

 private:
  struct Side {
    QComboBox* system = nullptr;
    std::array<QCheckBox*, settings::kConventionCount> boxes{};
    QComboBox* range = nullptr;
  };
  QWidget* MakeSide(int side, const QString& title, const Settings& s);
  void ChooseSystem(int side, int system);
  void SetAll(bool on);

  std::array<Side, 2> sides_{};
};

// "Aggressiveness": five choices a side, "Very Conservative" (-2) to "Very Aggressive" (+2).
class CBiddingPage2 : public QWidget {
  Q_OBJECT
 public:
  explicit CBiddingPage2(const Settings& s, QWidget* parent = nullptr);
  void Store(Settings& s) const;

 private:
  std::array<std::unique_ptr<ChoiceGroup>, 2> sides_{};
};

class BiddingSheet : public QDialog {
  Q_OBJECT
 public:
  explicit BiddingSheet(const Settings& current, QWidget* parent = nullptr);
  // The settings with both pages' values (what OK stores).
  Settings Edited() const;

 private:
  Settings base_;
  CBiddingPage1* conventions_;
  CBiddingPage2* aggressiveness_;
};

}  // namespace vexor::options
