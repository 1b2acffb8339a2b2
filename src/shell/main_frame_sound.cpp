// The frame's sounds: the greeting when the table window opens, the computer players' calls and
// cards, the praise for a made contract and the goodbye at exit.

#include <QEventLoop>
#include <QTimer>
#include <algorithm>

#include "engine/engine.hpp"
#include "shell/main_frame.hpp"
#include "shell/sound_player.hpp"

namespace vexor::shell {
namespace {

// The window closes after the goodbye even when the device never reports the end of it.
constexpr int kGoodbyeLimitMs = 3000;

}  // namespace

void CMainFrame::StartSound() {
  sound_ = new SoundPlayer(SoundPlayer::DefaultFolder(), this);
  sound_->SetEnabled(settings_.sound != 0);
  sound_->Play(WelcomeSounds());
}

void CMainFrame::SpeakCall(Call call) {
  sound_->SetEnabled(settings_.sound != 0);
  if (sound_->enabled()) sound_->Play(CallSounds(call, sound_->Draw()));
}

void CMainFrame::SpeakCard(Card card) {
  sound_->SetEnabled(settings_.sound != 0);
  if (sound_->enabled()) sound_->Play(CardSounds(card, sound_->Draw()));
}

void CMainFrame::PraiseMadeContract() {
  sound_->SetEnabled(settings_.sound != 0);
  const EngineState& e = engine();
  if (!sound_->enabled() || e.replayInProgress || e.auction.contract.level == 0) return;
  if (!ArePartners(GetDeclarer(e), GetFirstHumanSeat(e)) || GetTricksOverContract(e) < 0) return;
  sound_->Play(PraiseSounds(sound_->Draw()));
}

void CMainFrame::SayGoodbye() {
  sound_->SetEnabled(settings_.sound != 0);
  if (!sound_->enabled()) return;
  sound_->StopAll();
  sound_->Play(GoodbyeSounds(sound_->Draw()));
  const int wait = std::min(sound_->QueuedMs(), kGoodbyeLimitMs);
  if (wait <= 0) return;
  // Only the goodbye itself is waited for, and never longer than the limit.
  QEventLoop loop;
  QTimer::singleShot(wait, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace vexor::shell
