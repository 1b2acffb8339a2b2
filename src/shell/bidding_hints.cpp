// What the bidding box tells the user beside the auction: the hint with its flashing call, the
// "Hint Display" warnings when the user's call is not the computer's, and in follow mode the
// recorded auction's next call and footnotes.

#include "shell/auction_sheet.hpp"
#include "shell/bidding_box.hpp"
#include "shell/main_frame.hpp"
#include "shell/qt_text.hpp"

namespace vexor::shell {

namespace {

constexpr std::string_view kHintDisplayTitle = "Hint Display";

}  // namespace

std::optional<Call> BiddingBox::RecordedCall() const {
  const EngineState& engine = engineState();
  const auto recorded = RecordedNextCall(engine, *record_);
  // A stored call that the auction does not allow (a damaged record) counts as the end of the
  // record: the user could never make it, and the auction would stand still.
  if (!recorded || !IsLegalCall(engine, *recorded)) return std::nullopt;
  return recorded;
}

void BiddingBox::EndFollowMode() {
  follow_ = false;
  if (!frame_.state().autobid) {
    frame_.ask().Message(kMessageTitle, "There are no more saved bids\nyou are on your own!");
  }
}

void BiddingBox::ShowFootnotes(int callNumber) {
  if (!follow_ || !record_) return;
  for (std::size_t i = 0; i < record_->footnoteBids.size(); ++i) {
    if (record_->footnoteBids[i] != callNumber) continue;
    frame_.ask().Message(kMessageTitle, QString("Bidding footnote on bid: %1:\n%2\n")
                                            .arg(callNumber)
                                            .arg(Q(record_->footnotes[i]))
                                            .toStdString());
  }
}

bool BiddingBox::PassesHintDisplay(Call call) {
  const int mode = frame_.settings().hintDisplay;
  if (mode != settings::kHintAnnounceIfDifferent && mode != settings::kHintDisplayIfDifferent)
    return true;
  if (call == frame_.computer().ChooseCall(engineState())) return true;
  if (mode == settings::kHintAnnounceIfDifferent) {
    // The same call made again after the warning stands.
    if (warnedCall_ == call) return true;
    warnedCall_ = call;
    frame_.ask().Message(kHintDisplayTitle, "The Bridge Vexor would bid differently.");
    return false;
  }
  if (displayedHint_) return true;
  displayedHint_ = true;
  frame_.ask().Message(kHintDisplayTitle, "The Bridge Vexor would make the flashing bid.");
  ShowHint();
  return false;
}

void BiddingBox::ShowHint() {
  std::optional<Call> hinted;
  if (follow_ && record_) hinted = RecordedCall();
  if (!hinted) hinted = frame_.computer().ChooseCall(engineState());
  Select(hinted);
  flashCall_ = hinted;
  flashing_ = true;
  flashPhase_ = true;
  area_->update();
}

void BiddingBox::StopFlashing() {
  flashing_ = false;
  flashPhase_ = false;
  flashCall_.reset();
}

}  // namespace vexor::shell
