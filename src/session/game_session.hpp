#pragma once
// The game being played: the one engine state, the game in progress and its type, the table's
// phase and flags, and the deal cycle that runs each deal from the deal to its score. It asks
// the user only through the asker interfaces and leaves widgets to the window around it, so the
// whole game flow runs without Qt.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.hpp"
#include "modes/game_flow.hpp"
#include "session/asker.hpp"
#include "session/computer_play.hpp"
#include "session/frame_state.hpp"
#include "session/game_asker.hpp"
#include "settings/settings.hpp"

namespace vexor {

// Features that arrive with later work; their commands and buttons stay disabled or absent
// until the flag is set.
struct Features {
  bool biddingBox = false;
  bool scoring = false;
  bool printing = false;
  bool library = false;
  bool optionDialogs = false;
  bool flowcharts = false;
  bool handEvaluation = false;
  bool auctionInterpretation = false;
  bool statistics = false;
  bool gameModes = false;
  bool userEnteredDeals = false;
  bool generatedDeals = false;
  bool dealGenerator = false;
  bool match = false;
  bool tournaments = false;
  bool challenges = false;
};

// What the session needs from the window it runs in. Tests give a window that records.
class TableWindow {
 public:
  virtual ~TableWindow() = default;
  // The table, the status bar and the commands follow the state as it is now.
  virtual void Refresh() = 0;
  // The marks the last position left on the table (a flashing hint) go.
  virtual void ClearTableMarks() = 0;
  // The auction is bid in the bidding box, which reports its end through StartPlayPhase.
  virtual void OpenAuction() = 0;
  virtual void CloseAuction() = 0;
  // The first card of the play is due; the table forgets the last position it showed.
  virtual void PlayStarted() = 0;
  // The deal is over: the "Deal Complete" choices follow.
  virtual void DealEnded() = 0;
  virtual void ShowHint() = 0;
  // The game was abandoned: the modes the window plays (library, match, prepared deals) leave.
  virtual void GameAbandoned() = 0;
  // The table is drawn at once, before the next question opens over it.
  virtual void PaintNow() = 0;
  // A command run as its menu item would run it (ignored while it is disabled).
  virtual void RunCommand(int id) = 0;
};

struct SessionParts {
  Asker& ask;
  GameAsker& gameAsker;
  ComputerPlayer& computer;
  TableWindow& window;
  Features features{};
  std::string dataFolder;  // where the file dialogs open
  // The milliseconds that seed the cards a user leaves undealt; without one the tick count.
  PlayClock clock{};
};

class GameSession {
 public:
  GameSession(settings::Settings& settings, const SessionParts& parts);

  EngineState& engine() { return *engine_; }
  const EngineState& engine() const { return *engine_; }
  FrameState& state() { return state_; }
  const FrameState& state() const { return state_; }
  GameProgress& game() { return game_; }
  const GameProgress& game() const { return game_; }
  settings::Settings& settings() { return settings_; }
  const settings::Settings& settings() const { return settings_; }
  const Features& features() const { return features_; }
  const ComputerPlayer& computer() const { return computer_; }
  // The session's time in milliseconds, from the clock it was given.
  std::uint32_t Now() const;
  // The options block of the deal on the table, and the one a lesson mode gives back.
  EngineOptions& options() { return options_; }
  const EngineOptions& options() const { return options_; }
  EngineOptions& savedOptions() { return savedOptions_; }
  const GeneratedDealList& generatedDeals() const { return generated_; }
  void SetGeneratedDeals(std::vector<std::int32_t> numbers, std::size_t first) {
    generated_ = GeneratedDealList{std::move(numbers), first};
  }

  // The game type of the game in progress (the setting's until a game starts).
  int GameType() const;
  // Whether the scorer of the current game type is there to take the deal.
  bool CanScoreDeals() const;

  // A new game, the same deal again or the next deal: dealt, then the bidding choice.
  void NewDeal(DealStep step, bool nextAskedFor = false);
  // The auction is over: the play starts, or a passed-out deal ends.
  void StartPlayPhase();
  // "Score this Deal": the deal, as dealt, goes to the scorer of the game type and its score is
  // shown; false when that ended the game (the table is back at the start screen).
  bool ScoreThisDeal();
  // The "Deal Complete" choice. Closing the box chooses nothing: it asks again until the player
  // either chooses or confirms the end of the game (the main menu), since an unscored deal would
  // be lost.
  DealCompleteChoice AskDealComplete(const DealCompleteOffer& offer);
  // What follows the "Deal Complete" choice of an ordinary deal: the score and the next deal,
  // the same deal again, the next deal unscored, or the end of the game.
  void FollowDealComplete(DealCompleteChoice choice);
  // What a "Deal Complete" choice leads to in the mode that plays the deal (a match board, a
  // stored deal, an ordinary deal): the same deal again, its score, or the next deal. The main
  // menu, or the box closed, always ends the game.
  struct DealCompleteMoves {
    std::function<void()> replay;
    std::function<void()> score;
    std::function<void()> nextDeal;
  };
  void FollowDealComplete(DealCompleteChoice choice, const DealCompleteMoves& moves);
  // The score dialog of the game type; after a duplicate board, `skipReplay` tells whether the
  // user skipped the other table's replay.
  void ShowScoreOfGame(bool afterDeal, bool* skipReplay);
  // The question Abandon asks; true when the player means to end the game.
  bool ConfirmAbandon();
  void AbandonGame();
  // The hands as dealt again, after the user declared for North.
  void UndoRotation();
  // The opening lead chosen in "Specify Contract", handed out once.
  std::optional<Card> TakeSpecifiedLead();
  void ForgetSpecifiedLead() { specifiedLead_.reset(); }
  // The face-up hands follow the show mode and the position.
  void UpdateVisibleHands();
  void ToggleShowMode(int mode);

  // A stored deal or a match board is a game of one deal, played with the options the settings
  // give; `source` tells how the deal came.
  void StartSingleDealGame(int source);

  // The game's commands.
  void PlayNewDeal();
  // "Next Deal": asked first, since the deal on the table is given up unscored.
  void AskNextDeal();
  void AskAbandon();
  void ChooseGameType(int type) { settings_.gameType = type; }
  void ToggleSaveOnExit() { settings_.saveOnExit = settings_.saveOnExit != 0 ? 0 : 1; }
  void StartAutobid() { state_.autobid = true; }
  // The computer bids and plays the rest for the user, quickly unless the user asks for pauses.
  void StartAutoplay();
  void StopAutomaticPlay();

  // The "Bidding" choice after the deal is shown: the auction or the play started, the next deal
  // asked for, or the game abandoned.
  enum class ChoiceOutcome { kStarted, kNextDeal, kAbandoned };
  ChoiceOutcome RunBiddingChoice();
  // The computer bids all four seats (the other table's replay, a match board it plays).
  void BidReplayAuction();

 private:
  bool DealOneDeal(DealStep step, bool nextAskedFor);
  bool StartDealPlan(DealStep step, bool nextAskedFor);
  bool DealBySource(DealStep step);
  bool DealUserEntered(DealStep step);
  bool DealGenerated(DealStep step);
  void ApplyChicagoPosition();
  void StartAuction();
  bool SpecifyContract();
  void FinishGame(std::string_view message);
  // Between deals: the table is drawn empty before the next deal's questions.
  void ClearTableNow();

  settings::Settings& settings_;
  Asker& ask_;
  GameAsker& gameAsker_;
  ComputerPlayer& computer_;
  TableWindow& window_;
  Features features_;
  std::string dataFolder_;
  PlayClock clock_;
  // Large, and copied by the search and the claims: kept off the owner's frame.
  std::unique_ptr<EngineState> engine_ = std::make_unique<EngineState>();
  GameProgress game_;
  GeneratedDealList generated_;
  EngineOptions options_{};
  EngineOptions savedOptions_{};
  FrameState state_;
  std::optional<Card> specifiedLead_;
};

}  // namespace vexor
