#pragma once
// "Auction Interpretation": what each seat's calls have shown, six lines a seat in four group
// boxes laid out like the table.

#include <QDialog>
#include <QString>
#include <array>
#include <string>

#include "model/inference.hpp"

class QGroupBox;
class QLabel;

namespace vexor::shell {

// The six lines of one seat: the shown ranges in the order total points, high-card points,
// playing tricks, clubs, diamonds, hearts, spades (at most six, the rest empty), or "No
// interpretation available" / "for this seat" when nothing is shown.
std::array<std::string, 6> InterpretationLines(const InferredHand& hand);

class AuctionInterpretationDialog : public QDialog {
  Q_OBJECT

 public:
  // `turned`: the table is drawn with North at the bottom, so the boxes show the seats turned.
  AuctionInterpretationDialog(const AuctionInference& inference, bool turned,
                              QWidget* parent = nullptr);

  // Boxes by place: 0 top, 1 right, 2 bottom, 3 left.
  QString BoxTitle(int place) const;
  QString LineText(int place, int line) const;

 private:
  std::array<QGroupBox*, 4> boxes_{};
  std::array<std::array<QLabel*, 6>, 4> lines_{};
};

}  // namespace vexor::shell
