#include "shell/computer_play.hpp"

namespace vexor::shell {

// Each answer below is where an engine verb goes: ChooseComputerCard, ComputerWantsToClaim,
// SettleComputerClaim, EvaluateUserClaim, SettleUserClaim and the contract estimate.
bool EngineComputerPlayer::CanChooseCards() const { return false; }

std::optional<Card> EngineComputerPlayer::ChooseCard(EngineState&) { return std::nullopt; }

bool EngineComputerPlayer::WantsToClaim(EngineState&) { return false; }

void EngineComputerPlayer::SettleComputerClaim(EngineState& e, bool accepted) {
  // A declined claim is not offered again in this deal.
  if (!accepted) e.claimDeclined = true;
}

std::optional<int> EngineComputerPlayer::EvaluateUserClaim(EngineState&) { return std::nullopt; }

void EngineComputerPlayer::SettleUserClaim(EngineState&) {}

std::optional<SpecifiedContract> EngineComputerPlayer::EstimateContract(const EngineState&) {
  return std::nullopt;
}

}  // namespace vexor::shell
