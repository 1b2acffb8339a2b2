// The bidding box's auction: the user's calls and the computer's on their timers, what follows
// every call, the end of the auction with its "Contract" dialog, take back and forward.

#include "shell/bidding_box.hpp"

#include "session/commands.hpp"
#include "shell/auction_sheet.hpp"
#include "shell/main_frame.hpp"
#include "shell/vexor_view.hpp"

namespace vexor::shell {

namespace {

constexpr int kComputerCallIntervalMs = 100;
constexpr int kAutobidIntervalMs = 100;
// The flashing hint shows for 300 ms and is hidden for 300 ms, so a full blink takes 600 ms.
constexpr int kHintFlashIntervalMs = 300;

}  // namespace

// Follow mode starts on exactly when a recorded deal is given. Without `startTimers` no timer
// runs, and the computer calls only when OnTimer is called directly.
BiddingBox::BiddingBox(CMainFrame& frame, BiddingAsker& asker, std::optional<PplDeal> record,
                       bool startTimers)
    : QDialog(&frame, Qt::Tool | Qt::WindowTitleHint),
      frame_(frame),
      asker_(asker),
      record_(std::move(record)),
      follow_(record_.has_value()) {
  setWindowTitle("Auction");
  setObjectName("biddingBox");
  BuildControls();
  // Must come after BuildControls, since findChildren sees only the widgets that exist by now.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
  connect(&computerCallTimer_, &QTimer::timeout, this, [this] { OnTimer(kComputerCallTimer); });
  connect(&autobidTimer_, &QTimer::timeout, this, [this] { OnTimer(kAutobidTimer); });
  connect(&hintFlashTimer_, &QTimer::timeout, this, [this] { OnTimer(kHintFlashTimer); });
  if (startTimers) {
    computerCallTimer_.start(kComputerCallIntervalMs);
    autobidTimer_.start(kAutobidIntervalMs);
    hintFlashTimer_.start(kHintFlashIntervalMs);
  }
}

BiddingBox::~BiddingBox() = default;

EngineState& BiddingBox::engineState() const { return frame_.engine(); }

// While autobid is on this is false for human seats too, which is what lets OnTimer bid for them.
bool BiddingBox::WaitsForUser() const {
  const EngineState& engine = engineState();
  return !closing_ && frame_.state().phase == kPhaseAuction && !IsAuctionComplete(engine) &&
         IsHumanSeat(engine, GetPlayerToAct(engine)) && !frame_.state().autobid;
}

void BiddingBox::Command(int id) {
  frame_.ExecuteCommand(id);
  TakeFocus();
}

// Returns true only when the call was made; a refused call leaves the auction as it was.
bool BiddingBox::UserCall(Call call) {
  EngineState& engine = engineState();
  if (!WaitsForUser() || !IsLegalCall(engine, call)) return false;
  bool required = false;
  if (follow_ && record_) {
    if (const auto recorded = RecordedCall()) {
      if (call != *recorded) {
        frame_.ask().Message(kMessageTitle,
                             "That is not the required bid.\nTry again or ask for a hint!");
        return false;
      }
      // A call that matches the record skips the hint check below.
      required = true;
    } else {
      // The record has no call for this point, so the user's call goes on as in an ordinary
      // auction.
      EndFollowMode();
    }
  }
  if (!required && !PassesHintDisplay(call)) return false;
  if (!MakeCall(engine, call)) return false;
  AfterCall();
  return true;
}

// Follows every change to the auction, take back and forward included. Returns false only when the
// auction is over and the box is closing; after a rebid it returns true with an empty auction.
bool BiddingBox::AfterCall() {
  EngineState& engine = engineState();
  // With two human seats the hand to call is the one face up.
  if (GetHumanCount(engine) >= 2 && frame_.view() != nullptr) frame_.view()->UpdateVisibleHands();
  ShowFootnotes(GetCallCount(engine));
  Select(std::nullopt);
  StopFlashing();
  warnedCall_.reset();
  displayedHint_ = false;
  area_->update();

  if (IsAuctionComplete(engine)) {
    FinishAuction(engine);
    // The other table's replay is the computer's auction: it is not bid again.
    const bool rebidEnabled =
        !frame_.state().online && engine.gameType != kGameChicago && !IsReplayInProgress(engine);
    bool rebid = false;
    {
      CMainFrame::ModalScope scope(frame_);
      // The answer counts only where a rebid is allowed; otherwise the contract stands whatever
      // the dialog returns.
      rebid = asker_.ContractRebid(ContractDialogText(GetContract(engine)), rebidEnabled) &&
              rebidEnabled;
    }
    if (!rebid) {
      // Set before the command runs, so that a timer tick or a user call arriving during it does
      // nothing.
      closing_ = true;
      frame_.ExecuteCommand(kCmdAuctionOver);
      return false;
    }
    ResetAuction(engine);
    area_->update();
    MarkSeatToAct();
    EnableButtons();
    TakeFocus();
  }
  MarkSeatToAct();
  EnableButtons();
  frame_.RefreshStatus();
  frame_.UpdateCommands();
  return true;
}

// Makes at most one call. When the record has no call here or the engine refuses it, this tick
// only ends follow mode, and the computer chooses for itself on the next one.
void BiddingBox::ComputerCall() {
  EngineState& engine = engineState();
  if (follow_ && record_) {
    const auto recorded = RecordedCall();
    if (recorded && MakeCall(engine, *recorded)) {
      AfterCall();
      return;
    }
    EndFollowMode();
    return;
  }
  // A call the engine could not make (never expected) becomes a pass, so the auction moves on.
  Call call = frame_.computer().ChooseCall(engine);
  if (!MakeCall(engine, call)) {
    // Kept in `call` so that the call spoken below is the one made.
    call = Call::Pass();
    MakeCall(engine, call);
  }
  frame_.SpeakCall(call);
  if (!AfterCall()) return;
  if (frame_.settings().hintDisplay == settings::kHintAlwaysDisplay && WaitsForUser()) ShowHint();
}

void BiddingBox::OnTimer(int timer) {
  if (closing_ || frame_.IsModalOpen() || frame_.state().phase != kPhaseAuction) return;
  if (timer == kHintFlashTimer) {
    if (!flashing_) return;
    flashPhase_ = !flashPhase_;
    area_->update();
    return;
  }
  // With autobid on, both 100 ms timers reach ComputerCall, so up to two calls are made in each
  // 100 ms.
  if (timer == kAutobidTimer && !frame_.state().autobid) return;
  if (IsAuctionComplete(engineState()) || WaitsForUser()) return;
  ComputerCall();
}

void BiddingBox::TakeBack() {
  StopFlashing();
  TakeBackCall(engineState());
  AfterCall();
}

// If the auction is complete again after this, AfterCall brings the contract dialog back.
void BiddingBox::Forward() {
  StopFlashing();
  ForwardCall(engineState());
  AfterCall();
}

}  // namespace vexor::shell
