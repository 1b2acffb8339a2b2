/*
 * Plays a deal from the opening lead to the fifty-second card, asking ChooseCard for each one.
 * Every turn gets a new position built from the fixed input, the cards still held and the record
 * so far, and the answer is checked before it is recorded. The remaining hands, the record and the
 * trick plan carry the state between turns.
 */
#include "play/play_out.hpp"

#include "play/card_play.hpp"

namespace vexor {

PlayPosition PositionForTurn(const PlayOutInput& input, const Hands& remaining,
                             const PlayRecord& play, int trickPlan) {
  // Fields not set here keep their defaults: defenders do not see partner's cards, and the search
  // takes its level's time budget.
  PlayPosition p;
  p.dealt = input.hands;
  p.remaining = remaining;
  p.dealer = input.dealer;
  p.vulnerability = input.vulnerability;
  p.auction = input.auction;
  p.contract = input.contract;
  p.play = play;
  p.shown = input.shown;
  p.playingLevel = input.playingLevel;
  p.fullAnalysis = input.playingLevel != 1;
  p.trickPlan = trickPlan;
  p.clock = input.clock;
  return p;
}

int DeclarerTricksOf(const PlayRecord& play, Seat declarer) {
  return SideOf(declarer) == 0 ? play.nsTricks : play.ewTricks;
}

namespace {

std::string TurnName(const PlayRecord& play) {
  return "trick " + std::to_string(play.trick + 1) + ", " + std::string(SeatName(play.seatToPlay));
}

}  // namespace

PlayOutResult PlayOutDeal(const PlayOutInput& input) {
  PlayOutResult result;
  const Contract& c = input.contract;
  if (c.level < 1 || c.level > 7 || !IsSeat(c.declarer) || c.strain < 0 || c.strain > 4) {
    result.error = "no contract to play";
    return result;
  }
  Hands remaining = input.hands;
  PlayRecord& play = result.play;
  play.start(c.declarer);
  int trickPlan = 0;
  for (int card = 0; card < 52; ++card) {
    // A full trick is advanced only when another card follows, so the last trick is credited but
    // not advanced.
    if (play.cardsInTrick == 4) {
      AdvanceTrick(play);
      trickPlan = 0;  // every trick starts without a plan
    }
    const PlayPosition position = PositionForTurn(input, remaining, play, trickPlan);
    const CardChoice choice = ChooseCard(position);
    if (choice.status != ChoiceStatus::kChosen) {
      result.error = TurnName(play) + ": no card chosen";
      return result;
    }
    // Checked before recording, so after a failure the record ends with the last legal card.
    if (!IsLegalPlay(play, remaining[play.seatToPlay], choice.card)) {
      result.error = TurnName(play) + ": illegal card " + CardText(choice.card);
      return result;
    }
    trickPlan = choice.trickPlan;
    RecordCard(play, remaining[play.seatToPlay], choice.card, c.strain, c.declarer, false);
    if (play.cardsInTrick == 4) CreditTrick(play);
  }
  result.ok = true;
  return result;
}

}  // namespace vexor
