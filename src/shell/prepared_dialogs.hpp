#pragma once
// The prepared-deal modes' dialogs as the windows show them: the answers to PreparedAsker.

#include <QDialog>
#include <QWidget>

#include "session/prepared_asker.hpp"

class QLabel;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTableWidget;

namespace vexor::shell {

// "ACBL Score": the board's results with their matchpoints; "Cumulative" turns to the standings
// and back. "&OK" accepts (the next board), "E&xit" rejects; after the last board "&OK" is off.
class AcblScoreDialog : public QDialog {
 public:
  AcblScoreDialog(const ScoreSheet& sheet, QWidget* parent);

  QString heading() const;
  bool showsStandings() const;
  // The table on show: the board's or the standings'.
  const QTableWidget* shownTable() const;
  QPushButton* okButton() const { return ok_; }
  QPushButton* cumulativeButton() const { return cumulative_; }
  QPushButton* exitButton() const { return exit_; }

 private:
  void TurnPage();

  ScoreSheet sheet_;
  QLabel* heading_ = nullptr;
  QStackedWidget* pages_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cumulative_ = nullptr;
  QPushButton* exit_ = nullptr;
};

// "Competition Settings": the number of boards and the time limit, 0 for none.
class CompetitionSettingsDialog : public QDialog {
 public:
  CompetitionSettingsDialog(const CompetitionLimits& current, QWidget* parent);
  CompetitionLimits limits() const;
  QSpinBox* boardsBox() const { return boards_; }
  QSpinBox* minutesBox() const { return minutes_; }

 private:
  QSpinBox* boards_ = nullptr;
  QSpinBox* minutes_ = nullptr;
};

class PreparedDialogs : public PreparedAsker {
 public:
  explicit PreparedDialogs(QWidget* parent) : parent_(parent) {}
  std::optional<int> ChooseEntry(std::string_view title, std::string_view prompt,
                                 const std::vector<std::string>& names) override;
  std::optional<std::string> AskPlayerName(std::string_view suggested) override;
  bool ShowScores(const ScoreSheet& sheet) override;
  std::optional<CompetitionLimits> AskCompetitionLimits(const CompetitionLimits& current) override;
  void ShowTimePause(std::string_view text) override;

 private:
  QWidget* parent_;
};

}  // namespace vexor::shell
