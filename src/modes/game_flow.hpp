#pragma once
// A game played deal after deal: which engine event starts each deal for the frame's game type,
// when the duplicate board goes to the other table, the place of a deal in a four-deal Chicago
// game, and when a game is over. The windows ask the questions; this decides what follows.

#include <cstdint>
#include <optional>
#include <vector>

#include "model/deal.hpp"
#include "model/game_event.hpp"

namespace vexor {

// The game types the user chooses from (the "Game Type" setting and the game in progress); the
// engine keeps its own numbering of the scorers, which the game events set.
enum GameType : int {
  kTypeDuplicate = 0,
  kTypeRubber = 1,
  kTypeChicagoDuplicate = 2,
  kTypeSingleDeal = 3,
  kTypeChicagoRubber = 4,
};
inline constexpr int kChicagoBoards = 4;

// The "Deal Source" setting: the first four are the random deals of DealKind.
enum DealSource : int {
  kSourceRandom = kDealRandom,
  kSourcePartScore = kDealPartScore,
  kSourceGameHand = kDealGame,
  kSourceSlamHand = kDealSlam,
  kSourceNumbered = 4,
  kSourceUserEntered = 5,
  kSourceGenerated = 6,
};

constexpr bool IsRandomSource(int source) {
  return source >= kSourceRandom && source <= kSourceSlamHand;
}

constexpr bool IsDuplicateType(int type) {
  return type == kTypeDuplicate || type == kTypeChicagoDuplicate;
}
constexpr bool IsChicagoType(int type) {
  return type == kTypeChicagoDuplicate || type == kTypeChicagoRubber;
}

enum class DealStep { kNewGame, kNextDeal, kSameDeal };

struct GameProgress {
  int gameType = kTypeSingleDeal;  // of the game in progress; the setting counts at a new game
  int chicagoPosition = 0;         // 1 to 4 in a Chicago game, 0 outside one
  bool replayDue = false;          // the board just scored at table 1 goes to table 2 next
  bool inProgress = false;         // a game has started and not ended
};

// A new game of the setting's type. A user-entered deal is always played as a single deal.
GameProgress StartGame(int gameType, int dealSource);

struct DealPlan {
  GameEvent event = kEventFirstSingleDeal;
  bool replay = false;  // the computer replays the board at the other table
};
// The deal to start. A next deal asked for explicitly ("Go to Next Deal", "Next Deal") is a new
// board, never the other table's replay.
DealPlan PlanDeal(const GameProgress& game, DealStep step, bool nextAskedFor);
// The deal has started: a replay that was due is under way.
void DealStarted(GameProgress& game, const DealPlan& plan);

enum class GameEnd { kContinues, kFinished };

// A duplicate board's result entered at `table` (1 or 2). At table 1 the replay is due unless
// the score dialog skipped it; a board is complete after its table-2 result, or at table 1
// when its replay is skipped. In a Chicago duplicate game the fourth complete board ends the
// game, whichever way it completed.
GameEnd DuplicateDealScored(GameProgress& game, int table, bool skipReplay);
// A Chicago rubber deal entered on the sheet, which now holds `dealsScored` deals (a passed-out
// deal does not count): the next deal's place, or the end after four.
GameEnd ChicagoRubberDealScored(GameProgress& game, int dealsScored);

// The deal numbers of a generated-deals file, taken in order.
struct GeneratedDealList {
  std::vector<std::int32_t> numbers;
  std::size_t next = 0;
  bool loaded() const { return !numbers.empty(); }
};
// The number for the deal to start: the next one, or with `again` (the same deal replayed, or
// the other table's replay) the one taken last. Nothing when the list is used up.
std::optional<std::int32_t> TakeGeneratedDeal(GeneratedDealList& list, bool again);

}  // namespace vexor
