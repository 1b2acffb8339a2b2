#include "session/computer_play.hpp"

#include "bidding/evaluation.hpp"
#include "engine/par_contract.hpp"

#include "play/level.hpp"

namespace vexor {

// Every answer is the engine's.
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

namespace {

// Of the estimated side's two hands, the one that would play the contract: the longer trumps
// (in notrump the more high-card points), South or West when they are equal.
Seat EstimatedDeclarer(const EngineState& e, const ParEstimate& par) {
  const Seat back = par.side + 2;  // South or West
  const Seat front = PartnerOf(back);
  const auto weight = [&](Seat s) {
    const CardSet& hand = e.dealt[static_cast<std::size_t>(s)];
    if (par.strain != kNotrump) return hand.count[par.strain];
    int points = 0;
    for (Suit suit = kClubs; suit <= kSpades; ++suit)
      points += HighCardPointsInSuit(hand.mask[suit]);
    return points;
  };
  return weight(front) > weight(back) ? front : back;
}

}  // namespace

std::optional<SpecifiedContract> EngineComputerPlayer::EstimateContract(const EngineState& e) {
  const auto par = EstimateParContract(e.dealt);
  if (!par) return std::nullopt;
  SpecifiedContract contract;
  contract.level = par->level;
  contract.strain = par->strain;
  contract.declarer = EstimatedDeclarer(e, *par);
  return contract;
}

}  // namespace vexor
