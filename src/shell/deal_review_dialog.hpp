#pragma once
// "Double-Dummy Analysis": a deal's double-dummy table and par, and its play trick by trick with
// the cards that cost a trick marked, what would have kept it, and a line of the tricks declarer
// could still take after every card. The solving runs on a thread of its own, so the window keeps
// answering while it works.

#include <QDialog>
#include <optional>
#include <thread>

#include "play/deal_review.hpp"

class QLabel;
class QTableWidget;

namespace vexor::shell {

class TricksLine;

class DealReviewDialog : public QDialog {
 public:
  DealReviewDialog(DealToReview deal, QWidget* parent);
  ~DealReviewDialog() override;

  // Waits for the solving to end and shows its answer (for tests and pictures).
  void WaitForReview();
  bool reviewShown() const { return shown_; }
  const std::optional<DealReview>& review() const { return review_; }

 private:
  void ShowReview();
  void FillTable(const DealReview& review);
  void FillTricks(const PlayAnalysis& play);

  DealToReview deal_;
  std::optional<DealReview> review_;
  std::thread worker_;
  bool shown_ = false;
  QLabel* status_ = nullptr;
  QLabel* par_ = nullptr;
  QTableWidget* table_ = nullptr;
  QTableWidget* tricks_ = nullptr;
  TricksLine* line_ = nullptr;
};

}  // namespace vexor::shell
