/*
 * Turns the state of play into the wording of the claim question. ClaimFactsFor reads the engine
 * into plain numbers, seen from the side of the player to act, and ClaimQuestion builds the text
 * from those numbers alone.
 */
#include "shell/claim_text.hpp"

#include "engine/engine.hpp"
#include "shell/suit_text.hpp"

namespace vexor::shell {

namespace {

std::string Tricks(int n) { return n == 1 ? "1 trick" : std::to_string(n) + " tricks"; }

// "4♠ makes with 1 overtrick", "4♠ goes down 2", for the declaring side's total.
std::string ContractOutcome(const Contract& contract, int declarerTricks) {
  const std::string name = std::to_string(contract.level) + StrainSymbol(contract.strain);
  // A contract needs six tricks plus its level: at level 4, 11 tricks give 11 - 10 = 1 overtrick,
  // and 9 give -1, which is down 1.
  const int over = declarerTricks - (contract.level + 6);
  if (over < 0) return name + " goes down " + std::to_string(-over);
  if (over == 0) return name + " makes exactly";
  return name + " makes with " + (over == 1 ? "1 overtrick" : std::to_string(over) + " overtricks");
}

}  // namespace

ClaimFacts ClaimFactsFor(const EngineState& e, int claimable) {
  ClaimFacts facts;
  facts.claimable = claimable;
  facts.stillToPlay = 13 - GetTrickNumber(e);
  const int side = SideOf(GetPlayerToAct(e));
  facts.wonSoFar = side == 0 ? GetNorthSouthTricks(e) : GetEastWestTricks(e);
  facts.contract = GetContract(e);
  facts.claimerDeclares = SideOf(GetDeclarer(e)) == side;
  return facts;
}

std::string ClaimQuestion(const ClaimFacts& f) {
  const int conceded = f.stillToPlay - f.claimable;
  const int total = f.wonSoFar + f.claimable;
  // The outcome is told for the declaring side, so a defending side's total is taken from 13: with
  // 3 tricks won and 1 claimed it has 4, which leaves declarer 9.
  const int declarerTotal = f.claimerDeclares ? total : 13 - total;
  // Level 0 means there is no contract, so the outcome is left out.
  const std::string outcome =
      f.contract.level > 0 ? " (" + ContractOutcome(f.contract, declarerTotal) + ")" : "";
  const std::string yourTotal = "your side " + Tricks(total) + " in all" + outcome + ".";
  std::string text;
  if (f.claimable == 0) {
    text = "You can't claim any tricks. Conceding gives the other side all " +
           Tricks(f.stillToPlay) + " still to play, and " + yourTotal;
    return text + " Do you wish to concede the remaining tricks?";
  }
  if (conceded == 0) {
    text =
        "You can claim all " + Tricks(f.stillToPlay) + " still to play, which gives " + yourTotal;
  } else {
    text = (f.claimable == 1 ? std::string("You can only claim one trick")
                             : "You can claim " + Tricks(f.claimable)) +
           " of the " + std::to_string(f.stillToPlay) + " still to play and concede the other " +
           std::to_string(conceded) + ", which gives " + yourTotal;
  }
  return text + " Do you wish to claim?";
}

}  // namespace vexor::shell
