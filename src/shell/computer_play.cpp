#include "shell/computer_play.hpp"

#include "play/level.hpp"

namespace vexor::shell {

// Every answer is the engine's; only the contract estimate waits for an engine verb, so the
// "Specify Contract" dialog opens on its plain default.
bool EngineComputerPlayer::CanChooseCards() const { return true; }

std::optional<Card> EngineComputerPlayer::ChooseCard(EngineState& e) {
  return ChooseComputerCard(e);
}

// Only the levels that search think for long; the others answer at once.
bool EngineComputerPlayer::ThinksLong(const EngineState& e) const {
  return PlayLevel(e.playingLevel).searchBudgetMs > 0;
}

bool EngineComputerPlayer::WantsToClaim(EngineState& e) { return ComputerWantsToClaim(e); }

void EngineComputerPlayer::SettleComputerClaim(EngineState& e, bool accepted) {
  vexor::SettleComputerClaim(e, accepted);
}

std::optional<int> EngineComputerPlayer::EvaluateUserClaim(EngineState& e) {
  return vexor::EvaluateUserClaim(e);
}

bool EngineComputerPlayer::CanJudgeClaims() const { return true; }

void EngineComputerPlayer::SettleUserClaim(EngineState& e) { vexor::SettleUserClaim(e); }

Call ComputerPlayer::ChooseCall(EngineState& e) { return ChooseComputerCall(e); }

std::optional<SpecifiedContract> EngineComputerPlayer::EstimateContract(const EngineState&) {
  return std::nullopt;
}

}  // namespace vexor::shell
