// The main frame's part in the auction and its reviews: the bidding box, the hand evaluation,
// the flowcharts and the auction interpretation, and the reviews of the calls and the cards.

#include "engine/computer_bid.hpp"
#include "shell/bidding_box.hpp"
#include "shell/evaluation_dialog.hpp"
#include "shell/flowchart_dialogs.hpp"
#include "shell/interpretation_dialog.hpp"
#include "shell/main_frame.hpp"
#include "shell/suit_text.hpp"

namespace vexor::shell {

BiddingBox* CMainFrame::biddingBox() const { return box_.data(); }

void CMainFrame::OpenBiddingBox() {
  CloseBiddingBox();
  box_ = new BiddingBox(*this, *biddingAsker_, std::move(followDeal_), startTimers_);
  followDeal_.reset();
  RefreshStatus();
  UpdateCommands();
  box_->Open();
}

void CMainFrame::CloseBiddingBox() {
  if (!box_) return;
  // The box may be closing from inside its own handler: it goes once the handler has returned.
  box_->hide();
  box_->deleteLater();
  box_ = nullptr;
}

void CMainFrame::ShowHandEvaluation() {
  HandEvaluationDialog dialog(GetEngineHandEvaluationReport(engine()), this);
  ModalScope scope(*this);
  biddingAsker_->ShowDialog(dialog);
}

void CMainFrame::ShowFlowcharts() {
  FlowchartViewerSetup setup;
  setup.position = MakeBiddingInput(engine());
  setup.inAuction = state().phase == kPhaseAuction;
  setup.folder = FlowchartFolder();
  setup.showBoxNumbers = settings_.flowchartNumber != 0;
  ModalScope scope(*this);
  FlowchartListDialog list(setup, this);
  biddingAsker_->ShowDialog(list);
  if (list.result() != QDialog::Accepted || list.Selected() < 0) return;
  FlowchartDialog chart(list.Selected(), setup, this);
  biddingAsker_->ShowDialog(chart);
  // Closing on the computer's call during the auction shows it as the hint.
  if (chart.result() == QDialog::Accepted && setup.inAuction && box_) box_->ShowHint();
}

void CMainFrame::ShowAuctionInterpretation() {
  // The table is drawn turned while the hands are rotated by two seats.
  AuctionInterpretationDialog dialog(InterpretEngineAuction(engine()), state().handsRotated == 2,
                                     this);
  ModalScope scope(*this);
  biddingAsker_->ShowDialog(dialog);
}

void CMainFrame::ReviewBidding() {
  // The seats as the table shows them, turned with the hands when the user declares for North.
  const Seat dealer = static_cast<Seat>((GetDealer(engine()) - state().handsRotated + 4) & 3);
  const ReviewTable review = AuctionReview(engine(), dealer);
  ask().ShowReview("Auction", review.header, review.rows);
}

void CMainFrame::ReviewPlay() {
  const ReviewTable review = PlayReview(engine());
  ask().ShowReview("Play", review.header, review.rows);
}

}  // namespace vexor::shell
