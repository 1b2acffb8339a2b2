// Declarer's and dummy's turn: the declarer rules choose in relative ranks, then the card is
// varied among equals, unblocked from the short hand and mapped back to a real card.

#include <optional>

#include "play/card_play.hpp"
#include "play/declarer.hpp"
#include "play/layout_model.hpp"
#include "play/level.hpp"
#include "play/relative.hpp"
#include "play/sampling_search.hpp"

namespace vexor {

DeclarerContext::DeclarerContext(Decision& decision) : d(decision), v(decision.v), k(decision.k) {
  // The plan is the one written at this trick's lead; a new trick starts without one.
  if (v.cardsInTrick > 0) trickPlan = decision.position.trickPlan;
  if (decision.model != nullptr) FillLayoutOdds(*decision.model, odds);
}

int ChooseDeclarerCard(Decision& d) {
  DeclarerContext c(d);
  if (d.v.cardsInTrick == 0) return ChooseDeclarerLead(c);
  return ChooseDeclarerFollow(c);
}

CardChoice ChooseDeclarerSideCard(const PlayPosition& position) {
  const PlayRecord& play = position.play;
  const CardSet& hand = position.remaining[play.seatToPlay];
  const bool trickOpen = play.cardsInTrick > 0;
  const int keptPlan = trickOpen ? position.trickPlan : kPlanNone;
  if (hand.length() == 1 ||
      (trickOpen && hand.count[play.suitLed] == 1 && !position.fullAnalysis)) {
    return {ChoiceStatus::kChosen, LowestLegalCard(hand, play), keptPlan};
  }
  Decision d = MakeDecision(position);
  if (position.clock) d.startedAt = position.clock();
  d.v.bestScore = 0;
  // Late in the deal at the levels that search, the defenders' hands are read from the auction
  // and the play (unless every trick is already ours), and the search checks the card.
  std::optional<LayoutModel> model;
  d.v.modelBuilt =
      ModelAndSearchApply(d.v.playingLevel, d.v.trick) && !CanClaimAllTricks(position, false, {});
  if (d.v.modelBuilt) {
    model = BuildLayoutModel(d, d.v.left, d.v.right, false);
    d.model = &*model;
  }
  int plan = ChooseDeclarerCard(d);
  if (play.seatToPlay != play.dummy && d.v.playingLevel > 1) ChooseAmongEquals(d.v);
  UnblockFromShortHand(d.v);
  if (model) {
    const Suit ruleSuit = d.v.chosenSuit;
    const int ruleCard = d.v.chosenCard;
    // A card the search put in the rules' place carries no plan of theirs.
    if (SearchBestCard(d, *model).settled &&
        (d.v.chosenSuit != ruleSuit || d.v.chosenCard != ruleCard)) {
      plan = kPlanNone;
    }
  }
  CardChoice choice{ChoiceStatus::kChosen, MapToRealCard(d.v, hand, play), plan};
  choice.rule = d.v.rule;
  choice.detail = d.v.detail;
  return choice;
}

}  // namespace vexor
