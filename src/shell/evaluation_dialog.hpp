#pragma once
// "Hand Evaluation": the point counts and trick counts of the hand whose turn it is, per suit
// and in total, with an explanation of each figure chosen from a drop-down.

#include <QDialog>
#include <QString>
#include <array>

#include "bidding/evaluation.hpp"

class QComboBox;
class QLabel;
class QPlainTextEdit;

namespace vexor::shell {

// Half tricks as the dialog writes them: 1 is "1/2", 3 is "1 1/2", 4 is "2".
QString HalfTricksText(int halves);

// The explanation of drop-down item `item` (0 "High Card Points" ... 5 "Playing Tricks").
QString EvaluationExplanation(int item);

class HandEvaluationDialog : public QDialog {
  Q_OBJECT

 public:
  explicit HandEvaluationDialog(const HandEvaluationReport& report, QWidget* parent = nullptr);

  // Row 0 "High Card Points" ... 5 "Playing Tricks"; column 0 clubs ... 3 spades, 4 the total.
  QString CellText(int row, int column) const;
  QString ExplanationShown() const;
  void SelectExplanation(int item);

 private:
  std::array<std::array<QLabel*, 5>, 6> cells_{};
  QComboBox* choice_ = nullptr;
  QPlainTextEdit* explanation_ = nullptr;
};

}  // namespace vexor::shell
