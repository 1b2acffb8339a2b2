// When the commands are enabled and checked, rule by rule, and the game's commands run against
// the session.

#include "session/command_rules.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "session_fixture.hpp"

namespace vexor::testing {
namespace {

// Switches on the features and computer roles that several rules may depend on, so that a case
// expecting false can be refused for the one thing it changes. Fields not set here keep the
// defaults of CommandState.
CommandState AtPhase(int phase) {
  CommandState s;
  s.phase = phase;
  s.features.scoring = true;
  s.features.biddingBox = true;
  s.features.library = true;
  s.computerChoosesCards = true;
  s.computerJudgesClaims = true;
  return s;
}

// One rule and one state: `change` edits a fresh AtPhase state, then the rule's answer is compared
// with `expected`.
struct RuleCase {
  const char* name;
  CommandRule rule;
  std::function<void(CommandState&)> change;
  bool expected;
};

// The names become test names, so each must be unique and made of letters and digits.
const RuleCase kRules[] = {
    {"SaveScoreInTheAuction", rules::SaveScore, [](CommandState& s) { s.gameType = kTypeRubber; },
     true},
    {"SaveScoreNotForASingleDeal", rules::SaveScore, [](CommandState&) {}, false},
    {"SaveScoreNotForChicagoRubber", rules::SaveScore,
     [](CommandState& s) { s.gameType = kTypeChicagoRubber; }, false},
    {"LoadScoreNotOnline", rules::LoadScore,
     [](CommandState& s) {
       s.gameType = kTypeDuplicate;
       s.online = true;
     },
     false},
    {"DisplayScoreForAGame", rules::DisplayScore,
     [](CommandState& s) { s.gameType = kTypeChicagoRubber; }, true},
    {"DisplayScoreNotForASingleDeal", rules::DisplayScore, [](CommandState&) {}, false},
    {"AutobidOnce", rules::Autobid, [](CommandState& s) { s.autobid = true; }, false},
    {"AutoplayInTheAuctionNeedsTheBox", rules::Autoplay,
     [](CommandState& s) { s.features.biddingBox = false; }, false},
    {"ReviewBiddingAfterTheAuction", rules::ReviewBidding,
     [](CommandState& s) {
       // The next case sets the same four calls but stays in the auction, so the phase alone
       // separates the two answers.
       s.phase = kPhaseFinished;
       s.callCount = 4;
     },
     true},
    {"ReviewBiddingNotInTheAuction", rules::ReviewBidding, [](CommandState& s) { s.callCount = 4; },
     false},
    {"ReviewPlayFromDealComplete", rules::ReviewPlay,
     [](CommandState& s) {
       s.phase = kPhaseFinished;
       s.cardsPlayed = 52;
     },
     true},
    {"TakeBackTheUsersCall", rules::TakeBack,
     [](CommandState& s) {
       s.userToCall = true;
       s.canTakeBackCall = true;
     },
     true},
    {"TakeBackNotDuringAutoplay", rules::TakeBack,
     [](CommandState& s) {
       // Apart from autoplay this is the state of the case above, which expects true.
       s.userToCall = true;
       s.canTakeBackCall = true;
       s.autoplay = true;
     },
     false},
    {"TakeBackAfterTheLastCard", rules::TakeBack,
     [](CommandState& s) {
       // Neither userToCall nor userToPlay is set, since nobody is on turn after the last card;
       // the finished play must be enough to allow the take back.
       s.phase = kPhasePlay;
       s.playComplete = true;
       s.canTakeBackCard = true;
     },
     true},
    {"ForwardOnlyForTheUser", rules::Forward, [](CommandState& s) { s.canForward = true; }, false},
    {"HintNotDuringTheReplay", rules::Hint,
     [](CommandState& s) {
       // The user is on turn, so the refusal cannot be put down to a missing turn.
       s.userToCall = true;
       s.replayInProgress = true;
     },
     false},
    {"HintForTheUsersCard", rules::Hint,
     [](CommandState& s) {
       s.phase = kPhasePlay;
       s.userToPlay = true;
     },
     true},
    {"ClaimForTheUsersCard", rules::Claim,
     [](CommandState& s) {
       s.phase = kPhasePlay;
       s.userToPlay = true;
       s.canClaim = true;
     },
     true},
    {"ClaimNotInOrdinaryMode", rules::Claim,
     [](CommandState& s) {
       // Only the mode differs from the case above. That case leaves the mode at its default and
       // expects true, so the default cannot be kModeOrdinary.
       s.phase = kPhasePlay;
       s.userToPlay = true;
       s.canClaim = true;
       s.mode = kModeOrdinary;
     },
     false},
    {"NextDealNotInAChicagoGame", rules::NextDeal, [](CommandState& s) { s.chicagoPosition = 2; },
     false},
    {"NextDealNotInALessonMode", rules::NextDeal, [](CommandState& s) { s.mode = kModeLibrary; },
     false},
    {"NextDealOtherwise", rules::NextDeal, [](CommandState&) {}, true},
    {"ShowHandsOnlineInPractice", rules::ShowHands,
     [](CommandState& s) {
       s.online = true;
       s.onlinePracticeMode = true;
     },
     true},
    {"ShowCurrentNeedsTwoHumans", rules::ShowCurrent, [](CommandState& s) { s.userToCall = true; },
     false},
    {"BeginRecordingOnlyOnce", rules::BeginRecording,
     [](CommandState& s) {
       s.phase = kPhaseStart;
       s.recording = true;
     },
     false},
    {"ResetClocksWhileTheClockRuns", rules::ResetClocks,
     [](CommandState& s) {
       s.phase = kPhaseStart;
       s.competitionClock = true;
     },
     true},
    {"TimePauseNotAtTheStart", rules::TimePause,
     [](CommandState& s) {
       // This is the same state as in ResetClocksWhileTheClockRuns with the opposite answer: at
       // the start the clocks may be reset but not paused.
       s.phase = kPhaseStart;
       s.competitionClock = true;
     },
     false},
    {"PlayersNotOnline", rules::PlayersDialog,
     [](CommandState& s) {
       // AtPhase does not switch optionDialogs on, so it is done here to leave being online as the
       // reason for the refusal.
       s.phase = kPhaseStart;
       s.features.optionDialogs = true;
       s.online = true;
     },
     false},
    {"AuctionOverFromTheDealtTable", rules::AuctionOver,
     [](CommandState& s) { s.phase = kPhaseDealt; }, true},
    {"ShowingAllIsChecked", rules::ShowingAll, [](CommandState& s) { s.showMode = kShowAllHands; },
     true},
    {"GameTypeSettingIsChecked", rules::RubberChosen,
     [](CommandState& s) { s.gameTypeSetting = kTypeRubber; }, true},
};

// No session is needed, because a rule reads nothing but the CommandState it is given.
class CommandRules : public ::testing::TestWithParam<RuleCase> {};

// Each case starts in the auction with the scorer, the bidding box and the library there.
TEST_P(CommandRules, EnableAndCheckAsTheStateSays) {
  const RuleCase& c = GetParam();
  CommandState s = AtPhase(kPhaseAuction);
  // The change comes after AtPhase so that it can override anything set there, including the
  // phase.
  c.change(s);
  EXPECT_EQ(c.rule(s), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Session, CommandRules, ::testing::ValuesIn(kRules),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SessionTest, SnapshotFollowsTheTable) {
  // The lead comes from the declarer's left, so with East as declarer South, the user, is on turn
  // as soon as the play starts.
  ask_.contract = SpecifiedContract{1, kNotrump, kEast, 0, std::nullopt};  // South leads
  StartGame(kTypeRubber);
  CommandState s = GameCommandState(*session_);
  EXPECT_EQ(s.phase, kPhasePlay);
  EXPECT_EQ(s.gameType, kTypeRubber);
  EXPECT_TRUE(s.userToPlay);
  EXPECT_FALSE(s.userToCall);
  EXPECT_TRUE(rules::Hint(s));
  EXPECT_TRUE(rules::DisplayScore(s));
  PlayCard(engine(), LowestLegalCard(engine()));  // West to play now
  // The snapshot is a value and does not follow the engine, so it has to be taken again after the
  // card.
  s = GameCommandState(*session_);
  EXPECT_FALSE(s.userToPlay);
  EXPECT_FALSE(rules::Hint(s));
}

TEST_F(SessionTest, NextDealIsAskedAndDealsANewBoard) {
  StartGame(kTypeRubber);
  // This must be a copy, because the engine's own hands are replaced by the next deal.
  const Hands first = engine().dealt;
  // Only one answer is queued. The second question finds the queue empty and gets the default Yes,
  // which lets the new deal through.
  ask_.answers = {false};
  session_->AskNextDeal();
  EXPECT_EQ(engine().dealt, first);  // No keeps the deal
  EXPECT_EQ(ask_.questions.back(), "Are you sure you want to abandon the current deal?");
  session_->AskNextDeal();
  EXPECT_NE(engine().dealt, first);
  EXPECT_TRUE(games_.sheets.empty());  // unscored
  // The new deal goes through the bidding choice as well; its default, specifying the contract,
  // leads straight into the play.
  EXPECT_EQ(phase(), kPhasePlay);
}

TEST_F(SessionTest, AutoplayAsksForPausesUnlessAlwaysQuick) {
  StartGame(kTypeRubber);
  // The question offers the quick form, so No is the answer that turns the pauses on.
  ask_.answers = {false};
  session_->StartAutoplay();
  EXPECT_EQ(ask_.questions.back(), "Quick autoplay?\n(do not pause after each trick)");
  EXPECT_TRUE(state().pauseDuringReplay);
  // Starting autoplay hands both the bidding and the play to the computer, and StopAutomaticPlay
  // has to clear both flags again.
  EXPECT_TRUE(state().autobid && state().autoplay);
  session_->StopAutomaticPlay();
  EXPECT_FALSE(state().autobid || state().autoplay);
  settings_.alwaysReplayQuick = 1;
  // An unchanged question count shows that the setting answers in place of the user.
  const std::size_t asked = ask_.questions.size();
  session_->StartAutoplay();
  EXPECT_EQ(ask_.questions.size(), asked);
}

}  // namespace
}  // namespace vexor::testing
