// The bidding box's keyboard: choosing a call with the level and strain keys or the arrows,
// Enter to make it, Esc to clear it, and the box's own keys for the main window's commands.

#include <QKeyEvent>

#include "session/commands.hpp"
#include "shell/bidding_box.hpp"
#include "shell/main_frame.hpp"

namespace vexor::shell {

namespace {

// The arrows turn round at this bid: NextCall leaves the bids here and PreviousCall enters them
// here.
constexpr Call kTopBid = Call::Bid(7, kNotrump);

// Whether any bid is still open to the auction, given its lowest legal bid.
constexpr bool BidsRemain(int lowestLegalBid) {
  // The value is checked first, so that a Call is not built from a number outside the valid range
  // when no bid is left.
  return IsValidCallValue(lowestLegalBid) && Call{lowestLegalBid}.isBid();
}

// The keys that choose a strain, and the keys that stand for a command of the main window.
template <typename Target>
struct KeyMapping {
  int key;
  Target target;
};
constexpr std::array<KeyMapping<Strain>, 5> kStrainKeys{{{Qt::Key_C, kClubs},
                                                         {Qt::Key_D, kDiamonds},
                                                         {Qt::Key_H, kHearts},
                                                         {Qt::Key_S, kSpades},
                                                         {Qt::Key_N, kNotrump}}};
// HandleKey looks here first and does not ask whose turn it is, so these keys work while the
// computer is to call.
constexpr std::array<KeyMapping<int>, 7> kCommandKeys{{{Qt::Key_A, kCmdAuctionInterpretation},
                                                       {Qt::Key_E, kCmdHandEvaluation},
                                                       {Qt::Key_F, kCmdFlowcharts},
                                                       {Qt::Key_F2, kCmdHint},
                                                       {Qt::Key_F5, kCmdShowAll},
                                                       {Qt::Key_F9, kCmdTakeBack},
                                                       {Qt::Key_F10, kCmdForward}}};

// Only Alt is tested; Shift+C, for example, still counts as C.
bool HasAlt(const QKeyEvent& key) { return (key.modifiers() & Qt::AltModifier) != 0; }

}  // namespace

// Sets or, with an empty value, clears the selection without making the call. Legality is not
// checked here; the key handlers do that before calling.
void BiddingBox::Select(std::optional<Call> call) {
  selected_ = call;
  // Pass, double and redouble leave the level at -1, which tells SelectStrain that no level has
  // been chosen.
  selectedLevel_ = call && call->isBid() ? call->level() : -1;
  for (BidButton* button : bids_) button->SetSelected(selected_ == button->bid());
  if (!call) return;
  QPushButton* target = ButtonFor(*call);
  if (target != nullptr && target->isEnabled()) target->setFocus();
}

// Walks the ring backwards: from Pass to the redouble or double if legal, then 7 Notrump and down
// to the lowest legal bid, then Pass again. With no selection it starts at Pass. NextCall walks
// the same ring the other way.
std::optional<Call> BiddingBox::PreviousCall() const {
  const EngineState& engine = engineState();
  const int lowest = GetLowestLegalBid(engine);
  // After the bids are used up, Pass takes the place of the top bid, so the step back from a
  // double still has somewhere to go.
  const Call topCall = BidsRemain(lowest) ? kTopBid : Call::Pass();
  if (!selected_) return Call::Pass();
  if (selected_->isPass()) {
    if (IsRedoubleLegal(engine)) return Call::Redouble();
    if (IsDoubleLegal(engine)) return Call::Double();
    return topCall;
  }
  if (!selected_->isBid()) return topCall;
  // Tested before stepping down: at the start of an auction 1 Club goes to Pass instead of to a
  // bid on level 0.
  if (selected_->value == lowest) return Call::Pass();
  const Call bid = *selected_;
  // Within a level the strain drops by one, 3 Diamonds to 3 Clubs; below clubs comes the notrump
  // of the level beneath, 3 Clubs to 2 Notrump.
  return bid.strain() > kClubs ? Call::Bid(bid.level(), bid.strain() - 1)
                               : Call::Bid(bid.level() - 1, kNotrump);
}

std::optional<Call> BiddingBox::NextCall() const {
  const EngineState& engine = engineState();
  const int lowest = GetLowestLegalBid(engine);
  const auto doubleOrPass = [&engine]() {
    if (IsRedoubleLegal(engine)) return Call::Redouble();
    if (IsDoubleLegal(engine)) return Call::Double();
    return Call::Pass();
  };
  // With nothing selected, or from a double or redouble, the next call is Pass. From Pass the walk
  // enters the bids at the lowest legal one, or skips them if none remain.
  if (!selected_ || !selected_->isBid()) {
    if (!selected_ || !selected_->isPass()) return Call::Pass();
    return BidsRemain(lowest) ? Call{lowest} : doubleOrPass();
  }
  const Call bid = *selected_;
  // Must come before the step upwards, which would otherwise ask for a bid on level 8.
  if (bid == kTopBid) return doubleOrPass();
  return bid.strain() < kNotrump ? Call::Bid(bid.level(), bid.strain() + 1)
                                 : Call::Bid(bid.level() + 1, kClubs);
}

// Keeps the strain of a selected bid if that is legal on the new level, and otherwise takes the
// strain of the lowest legal bid. With 2 Hearts lowest and 3 Clubs selected, key 2 gives 2 Hearts,
// since 2 Clubs is too low; with 2 Spades selected, key 3 gives 3 Spades.
void BiddingBox::SelectLevel(int level) {
  const int lowest = GetLowestLegalBid(engineState());
  // Notrump is the highest bid of a level: if even that is too low, the whole level is closed and
  // the key changes nothing.
  if (!BidsRemain(lowest) || Call::Bid(level, kNotrump).value < lowest) return;
  const Strain kept = selected_ && selected_->isBid() ? selected_->strain() : Strain{-1};
  if (kept >= kClubs && Call::Bid(level, kept).value >= lowest) {
    Select(Call::Bid(level, kept));
  } else {
    const Call sameStrain = Call::Bid(level, Call{lowest}.strain());
    Select(sameStrain.value >= lowest ? sameStrain : Call{lowest});
  }
}

// Needs a level chosen before it. A bid that is not legal leaves the old selection standing.
void BiddingBox::SelectStrain(Strain strain) {
  const EngineState& engine = engineState();
  if (selectedLevel_ < 1) {
    // D alone is the double.
    if (strain == kDiamonds && IsDoubleLegal(engine)) Select(Call::Double());
    return;
  }
  const Call bid = Call::Bid(selectedLevel_, strain);
  if (IsLegalCall(engine, bid)) Select(bid);
}

// Returns true for every key the box owns, even when it has no effect because the user is not to
// call; the key then goes no further to a button or to QDialog.
bool BiddingBox::HandleKey(int key) {
  const EngineState& engine = engineState();
  const auto selectIfLegal = [this, &engine](std::optional<Call> call) {
    if (call && IsLegalCall(engine, *call)) Select(call);
  };
  for (const auto& entry : kCommandKeys) {
    if (entry.key != key) continue;
    Command(entry.target);
    return true;
  }
  for (const auto& entry : kStrainKeys) {
    if (entry.key != key) continue;
    if (WaitsForUser()) SelectStrain(entry.target);
    return true;
  }
  // Qt's digit keys are consecutive, so the distance from Key_0 is the level, 1 to 7. The digits
  // 0, 8 and 9 fall through and are not consumed.
  if (key >= Qt::Key_1 && key < Qt::Key_1 + kLevels) {
    if (WaitsForUser()) SelectLevel(key - Qt::Key_0);
    return true;
  }
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (selected_) {
        UserCall(*selected_);
      } else if (auto* focused = qobject_cast<QPushButton*>(focusWidget());
                 focused != nullptr && focused->isEnabled()) {
        focused->click();  // with nothing selected Enter presses the focused button, as Space does
      }
      return true;
    case Qt::Key_Escape:
      Select(std::nullopt);
      // The main window's Esc, which the box takes over, still stops autobidding.
      if (frame_.state().autobid) Command(kCmdStopAuto);
      return true;
    case Qt::Key_Left:
    case Qt::Key_Down:
      if (WaitsForUser()) selectIfLegal(PreviousCall());
      return true;
    case Qt::Key_Right:
    case Qt::Key_Up:
      if (WaitsForUser()) selectIfLegal(NextCall());
      return true;
    case Qt::Key_P:
      if (WaitsForUser()) Select(Call::Pass());
      return true;
    case Qt::Key_R:
      if (WaitsForUser() && IsRedoubleLegal(engine)) Select(Call::Redouble());
      return true;
    default:
      return false;
  }
}

bool BiddingBox::ClaimsKey(const QKeyEvent& key) {
  // Esc and Enter are the box's own here, not the main window's accelerators: a tool window
  // shares its parent's shortcuts.
  if (HasAlt(key)) return false;
  return key.key() == Qt::Key_Escape || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// Qt sends ShortcutOverride before it tries shortcuts. Accepting it makes the key arrive as an
// ordinary key press, which HandleKey can then take.
bool BiddingBox::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride && ClaimsKey(*static_cast<QKeyEvent*>(event))) {
    event->accept();
    return true;
  }
  return QDialog::event(event);
}

// Sees the keys of a watched widget before the widget does. Otherwise a focused button would use
// the arrow keys to move the focus instead of the selection.
bool BiddingBox::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride && ClaimsKey(*static_cast<QKeyEvent*>(event))) {
    event->accept();
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Alt with a letter is a button's access key.
    if (!HasAlt(*key) && HandleKey(key->key())) return true;
  }
  return QDialog::eventFilter(watched, event);
}

void BiddingBox::keyPressEvent(QKeyEvent* event) {
  if (!HasAlt(*event) && HandleKey(event->key())) return;
  QDialog::keyPressEvent(event);
}

// QDialog's close event calls this as well. As the base method is not called, the box stays open
// there too.
void BiddingBox::reject() { Select(std::nullopt); }

}  // namespace vexor::shell
