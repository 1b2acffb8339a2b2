#include "shell/computer_play.hpp"

namespace vexor::shell {

// The card comes from the card-play engine. The claims and the contract estimate wait for
// their engine verbs (ComputerWantsToClaim with SettleComputerClaim's play-out,
// EvaluateUserClaim and SettleUserClaim, the estimate): until then the computer offers no claim,
// the user's claim cannot be judged and the contract dialog opens on its plain default.
bool EngineComputerPlayer::CanChooseCards() const { return true; }

std::optional<Card> EngineComputerPlayer::ChooseCard(EngineState& e) {
  return ChooseComputerCard(e);
}

bool EngineComputerPlayer::WantsToClaim(EngineState&) { return false; }

void EngineComputerPlayer::SettleComputerClaim(EngineState& e, bool accepted) {
  // A declined claim is not offered again in this deal.
  if (!accepted) e.claimDeclined = true;
}

std::optional<int> EngineComputerPlayer::EvaluateUserClaim(EngineState&) { return std::nullopt; }

bool EngineComputerPlayer::CanJudgeClaims() const { return false; }

void EngineComputerPlayer::SettleUserClaim(EngineState&) {}

std::optional<SpecifiedContract> EngineComputerPlayer::EstimateContract(const EngineState&) {
  return std::nullopt;
}

}  // namespace vexor::shell
