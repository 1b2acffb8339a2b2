/*
 * Steers a match through its menus and keeps the match, the last options and the mark for a
 * computer player between calls. Begin either starts a new match or loads one and adds a person to
 * it; the caller then plays the deal NextDeal names and hands the finished record to BoardPlayed,
 * again and again while the answer is kPlayBoard. After a player's last board the end menu runs
 * until a choice adds a player or leaves for the main menu. A cancelled question gives up the step
 * it belongs to.
 */
#include "modes/match_flow.hpp"

#include <algorithm>
#include <filesystem>

#include "modes/match_file.hpp"

namespace vexor {

// With 4 boards a selected deal of 0 becomes 1, and one past the last start becomes that start,
// from which the fourth board is still a deal number.
std::int32_t ClampMatchStart(std::int32_t selected, int boards) {
  return std::clamp(selected, std::int32_t{1}, LastMatchStart(boards));
}

MatchStep MatchFlow::Begin(MatchAsker& ask, std::int32_t currentDeal, const MatchHooks& hooks) {
  switch (ask.Menu()) {
    case MatchStart::kNew:
      return StartNew(ask, currentDeal, hooks);
    case MatchStart::kLoad:
      return LoadSaved(ask, hooks);
    case MatchStart::kReturn:
      break;
  }
  return MatchStep::kMainMenu;
}

MatchStep MatchFlow::StartNew(MatchAsker& ask, std::int32_t currentDeal, const MatchHooks& hooks) {
  const auto chosen = ask.Options(options_);
  // Checked before anything is stored, so a cancelled dialog leaves the current match and the
  // remembered options as they were.
  if (!chosen || !IsMatchBoardCount(chosen->boards)) return MatchStep::kMainMenu;
  options_ = *chosen;
  ClearMatch(match_);
  computerCurrent_ = false;
  match_.scoringMethod =
      std::clamp(options_.scoringMethod, int{kCompareImps}, int{kCompareTotalPoints});
  // The player must be added before the first board, because RecordMatchBoard stores into the last
  // player added.
  AddMatchPlayer(match_, options_.name);
  if (options_.seed == MatchSeed::kSelected) {
    const auto first = hooks.chooseFirstDeal ? hooks.chooseFirstDeal(currentDeal) : std::nullopt;
    if (!first) return MatchStep::kMainMenu;
    match_.boards = options_.boards;
    // A number near the largest would leave the last boards without a deal number of their own.
    match_.firstDeal = ClampMatchStart(*first, options_.boards);
  } else {
    ChooseMatchStart(match_, options_.boards, currentDeal);
  }
  return MatchStep::kPlayBoard;
}

MatchStep MatchFlow::LoadSaved(MatchAsker& ask, const MatchHooks& hooks) {
  const auto name = ask.MatchFile(false, hooks.folder);
  if (!name) return MatchStep::kMainMenu;
  // Loaded into a separate match so that a refused file does not disturb the one in memory.
  Match loaded;
  const MatchFileStatus status = LoadMatch(std::filesystem::path(*name), loaded);
  if (!status.ok()) {
    ask.Message("The match could not be loaded.\n" + status.message);
    return MatchStep::kMainMenu;
  }
  match_ = std::move(loaded);
  computerCurrent_ = false;
  // A loaded match is replayed without the computer's own replay of the options.
  options_.vexorReplay = false;
  options_.batchReplay = false;
  if (ask.Question(kReadCommentaryQuestion)) ask.ShowCommentary(match_.commentary);
  return AddHuman(ask) ? MatchStep::kPlayBoard : MatchStep::kMainMenu;
}

bool MatchFlow::AddHuman(MatchAsker& ask) {
  // EndMenu tests for a free place before calling, so this message appears only after loading a
  // match that is already full.
  if (match_.players >= kMatchMaxPlayers) {
    ask.Message(kMatchFullMessage);
    return false;
  }
  const auto name = ask.PlayerName();
  if (!name) return false;
  computerCurrent_ = false;
  return AddMatchPlayer(match_, *name);
}

bool MatchFlow::AddComputer() {
  if (!AddMatchPlayer(match_, kComputerMatchPlayer)) return false;
  // Set only after the player was really added. It stays true after the computer's last board,
  // until a person joins or a match is started or loaded.
  computerCurrent_ = true;
  return true;
}

bool MatchFlow::FirstBoardOfPlayer() const {
  const int current = CurrentMatchPlayer(match_);
  // The index is -1 before any player is added, so it must be tested before it is used.
  return current >= 0 && match_.player[static_cast<std::size_t>(current)].boardsPlayed == 0;
}

bool MatchFlow::ComputerPlaying() const { return computerCurrent_ && match_.players > 0; }

MatchStep MatchFlow::BoardPlayed(MatchAsker& ask, const MatchBoardRecord& record,
                                 const MatchHooks& hooks) {
  const bool batch = BatchReplay();
  // A board that cannot be stored, with no player or none left to play, leads to the end menu
  // instead of another board.
  if (!RecordMatchBoard(match_, record)) return EndMenu(ask, hooks);
  const bool done = HasPlayedEveryBoard(match_, CurrentMatchPlayer(match_));
  // In a batch replay of 4 boards the score is shown once, after the fourth; otherwise after each
  // board.
  if (!batch || done) ask.Score(match_);
  if (!done) return MatchStep::kPlayBoard;
  // The options' replay by the computer follows the first player's last board at once.
  if (options_.vexorReplay && match_.players == 1 && AddComputer()) return MatchStep::kPlayBoard;
  return EndMenu(ask, hooks);
}

MatchStep MatchFlow::EndMenu(MatchAsker& ask, const MatchHooks& hooks) {
  for (;;) {
    switch (ask.EndMenu(match_)) {
      case MatchEndChoice::kHumanReplay:
        // A full match or a cancelled name leaves the switch, and the loop shows the menu again.
        if (match_.players < kMatchMaxPlayers && AddHuman(ask)) return MatchStep::kPlayBoard;
        break;
      case MatchEndChoice::kVexorReplay:
        // The batch option applies to a replay chosen here too, since BatchReplay looks only at
        // who is playing and at the options.
        if (AddComputer()) return MatchStep::kPlayBoard;
        break;
      case MatchEndChoice::kSave:
        Save(ask, hooks);
        break;
      case MatchEndChoice::kReviewBidding:
        Review(ask, hooks, false);
        break;
      case MatchEndChoice::kReviewPlay:
        Review(ask, hooks, true);
        break;
      case MatchEndChoice::kConventions:
        if (hooks.conventions) hooks.conventions();
        break;
      case MatchEndChoice::kAggressiveness:
        if (hooks.aggressiveness) hooks.aggressiveness();
        break;
      case MatchEndChoice::kMainMenu:
        return MatchStep::kMainMenu;
    }
  }
}

void MatchFlow::Save(MatchAsker& ask, const MatchHooks& hooks) {
  // Works on a copy, so a cancelled dialog or a failed write leaves the commentary in memory
  // unchanged; it is taken over only after the file is written.
  Match saved = match_;
  saved.commentary.clear();
  if (ask.Question(kAddCommentaryQuestion)) {
    const auto text = ask.WriteCommentary();
    // Cancelling the text gives up the whole save, while answering no to the question saves with
    // an empty commentary.
    if (!text) return;
    // DecodeMatch refuses a commentary longer than this.
    saved.commentary = text->substr(0, kMatchCommentaryLength);
  }
  const auto name = ask.MatchFile(true, hooks.folder);
  if (!name) return;
  const MatchFileStatus status = SaveMatch(std::filesystem::path(*name), saved);
  if (!status.ok()) {
    ask.Message("The match could not be saved.\n" + status.message);
    return;
  }
  match_.commentary = saved.commentary;
}

void MatchFlow::Review(MatchAsker& ask, const MatchHooks& hooks, bool play) {
  const auto pick = ask.Review(match_, play);
  if (!pick || !hooks.review || pick->player < 0 || pick->player >= match_.players ||
      pick->board < 0) {
    return;
  }
  const MatchPlayer& p = match_.player[static_cast<std::size_t>(pick->player)];
  // Boards not yet played have only empty records, so the pick is held to the boards this player
  // finished, not to the length of the match.
  if (pick->board >= p.boardsPlayed) return;
  hooks.review(p.records[static_cast<std::size_t>(pick->board)], play);
}

}  // namespace vexor
