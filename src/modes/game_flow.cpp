#include "modes/game_flow.hpp"

namespace vexor {

namespace {

// The engine's events by step (new game, next deal, same deal) and game type (duplicate,
// rubber, Chicago duplicate, single deal, Chicago rubber).
constexpr GameEvent kEvents[3][5] = {{kEventNewDuplicate, kEventNewRubber, kEventNewDuplicate,
                                      kEventFirstSingleDeal, kEventNewChicago},
                                     {kEventNextBoard, kEventNextRubberDeal, kEventNextBoard,
                                      kEventNextSingleDeal, kEventNextChicagoDeal},
                                     {kEventSameBoard, kEventSameRubberDeal, kEventSameBoard,
                                      kEventSameSingleDeal, kEventSameChicagoDeal}};
static_assert(kTypeDuplicate == 0 && kTypeRubber == 1 && kTypeChicagoDuplicate == 2 &&
              kTypeSingleDeal == 3 && kTypeChicagoRubber == 4);

bool IsGameType(int type) { return type >= kTypeDuplicate && type <= kTypeChicagoRubber; }

GameEnd BoardComplete(GameProgress& game) {
  game.replayDue = false;
  if (game.gameType != kTypeChicagoDuplicate) return GameEnd::kContinues;
  // The position counts complete boards, so both tables of a board share it and a skipped
  // replay cannot carry the game past its fourth board.
  if (game.chicagoPosition >= kChicagoBoards) return GameEnd::kFinished;
  ++game.chicagoPosition;
  return GameEnd::kContinues;
}

}  // namespace

GameProgress StartGame(int gameType, int dealSource) {
  GameProgress game;
  game.gameType = IsGameType(gameType) ? gameType : kTypeDuplicate;
  if (dealSource == kSourceUserEntered) game.gameType = kTypeSingleDeal;
  game.chicagoPosition = IsChicagoType(game.gameType) ? 1 : 0;
  game.inProgress = true;
  return game;
}

DealPlan PlanDeal(const GameProgress& game, DealStep step, bool nextAskedFor) {
  const int type = IsGameType(game.gameType) ? game.gameType : kTypeSingleDeal;
  if (step == DealStep::kNextDeal && IsDuplicateType(type) && game.replayDue && !nextAskedFor)
    return DealPlan{kEventOtherTableReplay, true};
  return DealPlan{kEvents[static_cast<int>(step)][type], false};
}

void DealStarted(GameProgress& game, const DealPlan& plan) {
  static_cast<void>(plan);
  // Whatever starts now, the replay that was due is either under way or given up.
  game.replayDue = false;
}

GameEnd DuplicateDealScored(GameProgress& game, int table, bool skipReplay) {
  if (table == 1 && !skipReplay) {
    game.replayDue = true;
    return GameEnd::kContinues;
  }
  return BoardComplete(game);
}

GameEnd ChicagoRubberDealScored(GameProgress& game, int dealsScored) {
  if (dealsScored >= kChicagoBoards) return GameEnd::kFinished;
  game.chicagoPosition = dealsScored < 0 ? 1 : dealsScored + 1;
  return GameEnd::kContinues;
}

std::optional<std::int32_t> TakeGeneratedDeal(GeneratedDealList& list, bool again) {
  if (again && list.next > 0) --list.next;
  if (list.next >= list.numbers.size()) return std::nullopt;
  return list.numbers[list.next++];
}

}  // namespace vexor
