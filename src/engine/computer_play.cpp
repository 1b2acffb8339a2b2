// The engine asks the card-play engine for the computer's card: it builds the position from
// its state, and keeps the answer until the position changes.

#include "engine/clock.hpp"
#include "engine/computer_bid.hpp"
#include "engine/engine.hpp"
#include "play/card_play.hpp"
#include "play/level.hpp"
#include "play/scoped_value.hpp"
#include "play/solver/parallel_solver.hpp"

namespace vexor {

PlayPosition MakePlayPosition(const EngineState& e) {
  PlayPosition p;
  p.dealt = e.dealt;
  p.remaining = e.remaining;
  p.dealer = e.dealer;
  p.vulnerability = e.vulnerability;
  p.auction = e.auction;
  p.contract = e.auction.contract;
  p.play = e.play;
  // What each seat showed in the auction; a contract given without calls shows nothing.
  if (e.auction.count > 0) p.shown = InterpretEngineAuction(e).hands;
  p.playingLevel = e.playingLevel;
  p.doubleDummy = e.doubleDummy != 0;
  p.fullAnalysis = e.playingLevel != 1 && !e.replayInProgress;
  p.trickPlan = e.trickPlan;
  p.clock = e.clock ? e.clock : PlayClock([] { return TickCount(); });
  p.thinkMs = e.thinkMs;
  p.solvers = e.searchSolvers;
  return p;
}

std::optional<Card> ChooseComputerCard(EngineState& e) {
  if (e.cachedCard) return e.cachedCard;
  // The search's threads are made the first time a level that searches asks for a card.
  if (!e.searchSolvers && PlayLevel(e.playingLevel).searchBudgetMs > 0) {
    e.searchSolvers = std::make_shared<ParallelSolver>();
  }
  const CardChoice choice = ChooseCard(MakePlayPosition(e));
  if (choice.status != ChoiceStatus::kChosen || !IsLegalCard(e, choice.card)) return std::nullopt;
  e.cachedCard = choice.card;
  e.trickPlan = choice.trickPlan;
  return choice.card;
}

bool ComputerCanClaimAllTricks(const EngineState& e) {
  return CanClaimAllTricks(MakePlayPosition(e), true, e.human);
}

namespace {

int PlayOut(EngineState& e) {
  if (!IsSeat(e.play.seatToPlay) || e.auction.contract.level < 1) return 0;
  const int side = SideOf(e.play.seatToPlay);
  auto sideTricks = [&e, side] { return side == 0 ? e.play.nsTricks : e.play.ewTricks; };
  const int before = sideTricks();
  // A claim is judged at the lowest level whatever the settings say, and the level must come
  // back however the play-out ends.
  ScopedValue<int> level(e.playingLevel, 1);
  e.cachedCard.reset();
  while (!IsPlayComplete(e)) {
    if (IsTrickComplete(e)) CloseTrick(e);
    const std::optional<Card> card = ChooseComputerCard(e);
    if (!card) break;
    PlayCard(e, *card);
    if (IsTrickComplete(e)) {
      CountTrick(e);
      if (!IsPlayComplete(e)) CloseTrick(e);
    }
  }
  e.cachedCard.reset();
  return sideTricks() - before;
}

}  // namespace

int CountTricksByPlayout(EngineState& e, bool restore) {
  if (!restore) return PlayOut(e);
  // The play-out runs on a copy, so the position, the forward history and the cached card
  // stay exactly as they were.
  EngineState copy = e;
  return PlayOut(copy);
}

}  // namespace vexor
