#pragma once
// The computer's decisions in the play, as the windows ask for them: the card for the seat to
// play (also the hint), the claims and the contract estimate. EngineComputerPlayer answers
// through the engine; tests give their own scripted answers.

#include <optional>

#include "engine/engine.hpp"
#include "session/asker.hpp"

namespace vexor {

class ComputerPlayer {
 public:
  virtual ~ComputerPlayer() = default;
  // Whether the computer can choose cards at all; the play loop waits while it cannot.
  virtual bool CanChooseCards() const = 0;
  // The card for the seat to play (cached by the engine, so a hint and the play agree).
  virtual std::optional<Card> ChooseCard(EngineState& e) = 0;
  // Whether choosing the card may take long enough that the window asks for it off its own
  // thread (ChooseCard is then called there, on a copy of the engine state).
  virtual bool ThinksLong(const EngineState&) const { return false; }
  virtual bool WantsToClaim(EngineState& e) = 0;
  virtual void SettleComputerClaim(EngineState& e, bool accepted) = 0;
  // Tricks the side of the seat to play would take of the rest, or nothing when the claim
  // cannot be judged.
  virtual std::optional<int> EvaluateUserClaim(EngineState& e) = 0;
  // Whether the user's claims can be judged at all; the Claim command waits for it.
  virtual bool CanJudgeClaims() const = 0;
  virtual void SettleUserClaim(EngineState& e) = 0;
  // The contract the deal is worth, to preset the "Specify Contract" dialog.
  virtual std::optional<SpecifiedContract> EstimateContract(const EngineState& e) = 0;
  // The call for the seat to act (also the hint), cached by the engine until the auction
  // changes. Every player bids through the engine unless a test scripts its own calls.
  virtual Call ChooseCall(EngineState& e);
};

// Answers through the engine verbs. Where the engine has no card for a position yet, none is
// chosen and the play waits.
class EngineComputerPlayer : public ComputerPlayer {
 public:
  bool CanChooseCards() const override;
  std::optional<Card> ChooseCard(EngineState& e) override;
  bool ThinksLong(const EngineState& e) const override;
  bool WantsToClaim(EngineState& e) override;
  void SettleComputerClaim(EngineState& e, bool accepted) override;
  std::optional<int> EvaluateUserClaim(EngineState& e) override;
  bool CanJudgeClaims() const override;
  void SettleUserClaim(EngineState& e) override;
  std::optional<SpecifiedContract> EstimateContract(const EngineState& e) override;
};

}  // namespace vexor
