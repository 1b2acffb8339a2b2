#pragma once
// When each command is enabled and when it is checked, read from one snapshot of the game and
// the window. The window's command table names one rule of each kind per command; the rules
// need no Qt, so they are tested on their own.

#include "session/game_session.hpp"

namespace vexor {

struct CommandState {
  // The table.
  int phase = kPhaseStart;
  int showMode = kShowNone;
  bool online = false;
  bool autobid = false;
  bool autoplay = false;
  int mode = kNoLessonMode;
  int chicagoPosition = 0;
  int gameType = kTypeSingleDeal;  // of the game in progress, else the setting's
  Features features{};
  // The settings.
  int gameTypeSetting = kTypeDuplicate;
  bool sound = false;
  bool saveOnExit = false;
  bool onlinePracticeMode = false;
  // The position.
  bool userToPlay = false;
  bool userToCall = false;
  int callCount = 0;
  int cardsPlayed = 0;
  int humanCount = 1;
  bool canClaim = false;
  bool canTakeBackCall = false;
  bool canTakeBackCard = false;
  bool canForward = false;
  bool playComplete = false;
  bool replayInProgress = false;
  // The computer.
  bool computerChoosesCards = false;
  bool computerJudgesClaims = false;
  // The window.
  bool recording = false;
  bool competitionClock = false;
  bool toolbarShown = true;
  bool statusBarShown = true;
};

// The game's part of the snapshot; the window adds its own.
CommandState GameCommandState(const GameSession& session);

// The user is to play a card, or to make a call, now.
bool IsUserToPlay(const GameSession& session);
bool IsUserToCall(const GameSession& session);

using CommandRule = bool (*)(const CommandState&);

namespace rules {

bool Always(const CommandState&);
bool Never(const CommandState&);
bool AtStart(const CommandState&);
bool AtStartOffline(const CommandState&);
bool AfterStart(const CommandState&);
bool AfterStartOffline(const CommandState&);
bool SaveScore(const CommandState&);
bool LoadScore(const CommandState&);
bool Library(const CommandState&);
bool LibraryAtStart(const CommandState&);
bool Printing(const CommandState&);
bool PrintingAtStart(const CommandState&);
bool OptionDialogs(const CommandState&);
bool PlayersDialog(const CommandState&);
bool DisplayScore(const CommandState&);
bool ReviewBidding(const CommandState&);
bool ReviewPlay(const CommandState&);
bool ReadCommentary(const CommandState&);
bool Autobid(const CommandState&);
bool Autoplay(const CommandState&);
bool Claim(const CommandState&);
bool TakeBack(const CommandState&);
bool Forward(const CommandState&);
bool Hint(const CommandState&);
bool NextDeal(const CommandState&);
bool Flowcharts(const CommandState&);
bool HandEvaluation(const CommandState&);
bool AuctionInterpretation(const CommandState&);
bool Statistics(const CommandState&);
bool ShowHands(const CommandState&);
bool ShowCurrent(const CommandState&);
bool DealGenerator(const CommandState&);
bool Match(const CommandState&);
bool Challenges(const CommandState&);
bool Tournament(const CommandState&);
bool ResetClocks(const CommandState&);
bool TimePause(const CommandState&);
bool BeginRecording(const CommandState&);
bool StopRecording(const CommandState&);
bool CompetitionSetup(const CommandState&);
bool AuctionOver(const CommandState&);

// Check marks.
bool SoundOn(const CommandState&);
bool SaveOnExitOn(const CommandState&);
bool ToolbarShown(const CommandState&);
bool StatusBarShown(const CommandState&);
bool ShowingAll(const CommandState&);
bool ShowingEastWest(const CommandState&);
bool ShowingNorthSouth(const CommandState&);
bool SingleDealChosen(const CommandState&);
bool RubberChosen(const CommandState&);
bool DuplicateChosen(const CommandState&);
bool ChicagoRubberChosen(const CommandState&);

}  // namespace rules

}  // namespace vexor
