/*
 * Decides which commands are available and which carry a check mark. GameCommandState copies what
 * the rules need out of the session into a CommandState, and each rule is then a plain test on
 * that copy, with no access to the session and no side effects. Rules build on one another, so
 * tightening a basic one such as AtStart or SaveScore also tightens those that call it. The
 * snapshot goes stale as soon as the game moves on and has to be taken again.
 */
#include "session/command_rules.hpp"

namespace vexor {

bool IsUserToPlay(const GameSession& session) {
  const EngineState& e = session.engine();
  // With four cards in the trick nobody is to play, whoever comes next. The autoPlaySingletons
  // setting is passed on because it has a say in whether the turn counts as the user's.
  return session.state().phase == kPhasePlay && GetCardsInTrick(e) < 4 &&
         IsHumanToPlay(e, session.settings().autoPlaySingletons != 0);
}

bool IsUserToCall(const GameSession& session) {
  const EngineState& e = session.engine();
  // While autobid is on, no call is the user's, even at a human seat. Completion is tested before
  // the seat to act is asked for, so a finished auction never gets that far.
  return session.state().phase == kPhaseAuction && !session.state().autobid &&
         !IsAuctionComplete(e) && IsHumanSeat(e, GetPlayerToAct(e));
}

CommandState GameCommandState(const GameSession& session) {
  const EngineState& e = session.engine();
  const FrameState& table = session.state();
  const settings::Settings& settings = session.settings();
  // The fields for recording, the competition clock, the toolbar and the status bar are not filled
  // in here. They keep their defaults until the caller sets them, and rules such as TimePause and
  // StopRecording depend on them.
  CommandState s;
  s.phase = table.phase;
  s.showMode = table.showMode;
  s.online = table.online;
  s.autobid = table.autobid;
  s.autoplay = table.autoplay;
  s.mode = table.mode;
  s.chicagoPosition = session.game().chicagoPosition;
  // This is the type the score rules test, while gameTypeSetting below feeds the check marks; the
  // two can differ during a game.
  s.gameType = session.GameType();
  s.features = session.features();
  s.gameTypeSetting = settings.gameType;
  s.sound = settings.sound != 0;
  s.saveOnExit = settings.saveOnExit != 0;
  s.onlinePracticeMode = settings.onlinePracticeMode != 0;
  s.userToPlay = IsUserToPlay(session);
  s.userToCall = IsUserToCall(session);
  s.callCount = GetCallCount(e);
  s.cardsPlayed = e.play.cardsPlayed();
  s.humanCount = GetHumanCount(e);
  s.canClaim = CanClaim(e);
  s.canTakeBackCall = CanTakeBackCall(e);
  s.canTakeBackCard = CanTakeBackCard(e);
  s.canForward = CanForward(e);
  s.playComplete = IsPlayComplete(e);
  s.replayInProgress = IsReplayInProgress(e);
  s.computerChoosesCards = session.computer().CanChooseCards();
  s.computerJudgesClaims = session.computer().CanJudgeClaims();
  return s;
}

namespace rules {

namespace {

bool InAuctionOrPlay(const CommandState& s) {
  return s.phase == kPhaseAuction || s.phase == kPhasePlay;
}
// The score files hold rubber and duplicate sheets.
bool ScoreFileGame(const CommandState& s) { return s.gameType <= kTypeChicagoDuplicate; }

}  // namespace

bool Always(const CommandState&) { return true; }
bool Never(const CommandState&) { return false; }
bool AtStart(const CommandState& s) { return s.phase == kPhaseStart; }
bool AtStartOffline(const CommandState& s) { return AtStart(s) && !s.online; }
bool AfterStart(const CommandState& s) { return s.phase != kPhaseStart; }
bool AfterStartOffline(const CommandState& s) { return AfterStart(s) && !s.online; }

bool SaveScore(const CommandState& s) {
  return s.features.scoring && InAuctionOrPlay(s) && ScoreFileGame(s);
}
// Loading is open exactly where saving is, except online.
bool LoadScore(const CommandState& s) { return SaveScore(s) && !s.online; }
bool Library(const CommandState& s) { return s.features.library && AfterStart(s); }
// At the start gameModes can stand in for the command's own feature, as it does in DealGenerator,
// Match, Challenges and Tournament; Library, after the start, needs the library feature itself.
bool LibraryAtStart(const CommandState& s) {
  return (s.features.library || s.features.gameModes) && AtStart(s);
}
bool Printing(const CommandState& s) { return s.features.printing && AfterStart(s); }
bool PrintingAtStart(const CommandState& s) { return s.features.printing && AtStart(s); }
bool OptionDialogs(const CommandState& s) { return s.features.optionDialogs && AtStart(s); }
bool PlayersDialog(const CommandState& s) { return OptionDialogs(s) && !s.online; }
bool DisplayScore(const CommandState& s) {
  return s.features.scoring && InAuctionOrPlay(s) && s.gameType != kTypeSingleDeal;
}
// The test relies on the phases being numbered in order, so that every phase from the play onwards
// qualifies; ReviewPlay names its two phases instead.
bool ReviewBidding(const CommandState& s) { return s.phase >= kPhasePlay && s.callCount > 0; }
bool ReviewPlay(const CommandState& s) {
  // Also from "Deal Complete", once the deal is over.
  return (s.phase == kPhasePlay || s.phase == kPhaseFinished) && s.cardsPlayed > 0;
}
bool ReadCommentary(const CommandState& s) {
  return s.phase >= kPhasePlay && s.mode != kNoLessonMode;
}
bool Autobid(const CommandState& s) {
  // The rule holds only while autobid is off, so the command can switch it on but not off.
  return s.features.biddingBox && s.phase == kPhaseAuction && !s.online && !s.autobid;
}
bool Autoplay(const CommandState& s) {
  // From the auction, autoplay also needs the bidding box feature; once the play has begun, that
  // feature no longer matters.
  return s.computerChoosesCards && InAuctionOrPlay(s) && !s.online && !s.autoplay &&
         (s.phase == kPhasePlay || s.features.biddingBox);
}
bool Claim(const CommandState& s) {
  // Both the computer and the position must allow a claim: computerJudgesClaims says that claims
  // can be judged at all, canClaim that one is possible now.
  return s.computerJudgesClaims && s.phase == kPhasePlay && s.userToPlay && s.canClaim &&
         !s.autoplay && s.mode != kModeOrdinary;
}
bool TakeBack(const CommandState& s) {
  if (s.online || s.autoplay) return false;
  // In the auction it must be the user's turn, so once the auction is complete no call can be
  // taken back here.
  if (s.phase == kPhaseAuction) return s.userToCall && s.canTakeBackCall;
  // When the play is complete the user need not be on turn, so the last card can still be taken
  // back. Forward has no such exception.
  return s.phase == kPhasePlay && (s.userToPlay || s.playComplete) && s.canTakeBackCard;
}
bool Forward(const CommandState& s) {
  if (s.online || s.autoplay) return false;
  if (s.phase == kPhaseAuction) return s.userToCall && s.canForward;
  return s.phase == kPhasePlay && s.userToPlay && s.canForward;
}
bool Hint(const CommandState& s) {
  if (s.autoplay) return false;
  // A replayed auction gives no hints. A hint for a call does not depend on computerChoosesCards,
  // whereas one for a card does.
  if (s.phase == kPhaseAuction) return s.userToCall && !s.replayInProgress;
  return s.phase == kPhasePlay && s.userToPlay && s.computerChoosesCards;
}
bool NextDeal(const CommandState& s) {
  return AfterStartOffline(s) && s.mode == kNoLessonMode && s.chicagoPosition == 0;
}
bool Flowcharts(const CommandState& s) { return s.features.flowcharts && InAuctionOrPlay(s); }
bool HandEvaluation(const CommandState& s) {
  // Outside the auction this falls to userToPlay, which GameCommandState sets only in the play
  // phase, so the command is off in the remaining phases.
  return s.features.handEvaluation && (s.phase == kPhaseAuction ? s.userToCall : s.userToPlay);
}
bool AuctionInterpretation(const CommandState& s) {
  return s.features.auctionInterpretation && s.phase >= kPhaseAuction;
}
bool Statistics(const CommandState& s) { return s.features.statistics; }
bool ShowHands(const CommandState& s) {
  return AfterStart(s) && (!s.online || s.onlinePracticeMode);
}
bool ShowCurrent(const CommandState& s) {
  // It takes at least two human seats, and one of them must be on turn.
  return AfterStart(s) && s.humanCount >= 2 && (s.userToPlay || s.userToCall);
}
bool DealGenerator(const CommandState& s) {
  return (s.features.dealGenerator || s.features.gameModes) && AtStart(s);
}
bool Match(const CommandState& s) {
  return (s.features.match || s.features.gameModes) && AtStart(s);
}
bool Challenges(const CommandState& s) {
  return (s.features.challenges || s.features.gameModes) && AtStart(s);
}
bool Tournament(const CommandState& s) {
  return (s.features.tournaments || s.features.gameModes) && AtStart(s);
}
bool ResetClocks(const CommandState& s) {
  // A competition clock is enough by itself, in any phase and without gameModes; TimePause needs
  // both the clock and a game past the start.
  return (s.features.gameModes && AfterStart(s)) || s.competitionClock;
}
bool TimePause(const CommandState& s) { return s.competitionClock && AfterStart(s); }
bool BeginRecording(const CommandState& s) {
  return s.features.library && AtStart(s) && !s.recording;
}
// Unlike BeginRecording, this does not ask for the start phase, so a recording can be stopped
// during a deal.
bool StopRecording(const CommandState& s) { return s.features.library && s.recording; }
bool CompetitionSetup(const CommandState& s) { return Tournament(s); }
bool AuctionOver(const CommandState& s) {
  // Holds from the deal until the auction phase ends, and does not look at whether the auction is
  // complete.
  return s.phase == kPhaseDealt || s.phase == kPhaseAuction;
}

bool SoundOn(const CommandState& s) { return s.sound; }
bool SaveOnExitOn(const CommandState& s) { return s.saveOnExit; }
bool ToolbarShown(const CommandState& s) { return s.toolbarShown; }
bool StatusBarShown(const CommandState& s) { return s.statusBarShown; }
// The three hand marks compare one showMode value, so at most one is set, and none with kShowNone.
bool ShowingAll(const CommandState& s) { return s.showMode == kShowAllHands; }
bool ShowingEastWest(const CommandState& s) { return s.showMode == kShowEastWest; }
bool ShowingNorthSouth(const CommandState& s) { return s.showMode == kShowNorthSouth; }
// The game type marks follow the setting, not the game in progress, so a new choice shows at once.
bool SingleDealChosen(const CommandState& s) { return s.gameTypeSetting == kTypeSingleDeal; }
bool RubberChosen(const CommandState& s) { return s.gameTypeSetting == kTypeRubber; }
bool DuplicateChosen(const CommandState& s) { return s.gameTypeSetting == kTypeDuplicate; }
bool ChicagoRubberChosen(const CommandState& s) { return s.gameTypeSetting == kTypeChicagoRubber; }

}  // namespace rules

}  // namespace vexor
