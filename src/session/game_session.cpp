/*
 * Runs a game from deal to deal. NewDeal clears what the last deal left, gets cards from the
 * chosen source and offers the bidding choice; after the auction StartPlayPhase opens the play,
 * and FollowDealComplete scores the deal, repeats it or moves on, which leads back to NewDeal. All
 * steps work on the same engine, game progress and frame state, and change these before they ask
 * the window to refresh. A cancelled or failed deal and a finished game both go through
 * AbandonGame, which restores the start screen, so a caller that is told the game has ended must
 * not deal again.
 */
#include "session/game_session.hpp"

#include <filesystem>

#include "engine/clock.hpp"
#include "engine/shell_support.hpp"
#include "formats/generated_deals.hpp"
#include "session/commands.hpp"

namespace vexor {

namespace {

constexpr std::string_view kTitle = "Bridge Vexor";
constexpr std::string_view kQuickReplayQuestion = "Quick replay?\n(do not pause after each trick)";
constexpr std::string_view kFourDealGameOver = "You have finished the four deal game.";
constexpr std::string_view kRubberCompleteQuestion =
    "The rubber is complete. Do you wish to start a new rubber?";
constexpr std::string_view kQuickAutoplayQuestion =
    "Quick autoplay?\n(do not pause after each trick)";
constexpr std::string_view kAbandonDealQuestion =
    "Are you sure you want to abandon the current deal?";
constexpr std::string_view kAbandonGameQuestion =
    "Are you sure you want to abandon the current game?";
constexpr std::string_view kNoMoreGeneratedDeals = "No more generated deals!";
constexpr std::string_view kLeadNotInHand =
    "The specified opening lead is not in the defender's hand.";
// Longer than any legal auction: the computer's replay auction always ends well before.
constexpr int kMaxReplayCalls = 320;

// True only for exactly one human, seated North or South. The duplicate score view is built with
// this answer.
bool UserSitsNorthSouthAlone(const EngineState& e) {
  return GetHumanCount(e) == 1 && (IsHumanSeat(e, kNorth) || IsHumanSeat(e, kSouth));
}

std::string ReplaceEvery(std::string text, std::string_view key, std::string_view value) {
  // The search goes on behind the inserted value, so a value that contains the key is not replaced
  // again. The key must not be empty, since an empty one matches at every position.
  for (std::size_t at = text.find(key); at != std::string::npos;
       at = text.find(key, at + value.size())) {
    text.replace(at, key.size(), value);
  }
  return text;
}

}  // namespace

// The settings, askers, computer player and window are kept as references and must outlive the
// session. The features, the folder and the clock are its own copies.
GameSession::GameSession(settings::Settings& settings, const SessionParts& parts)
    : settings_(settings),
      ask_(parts.ask),
      gameAsker_(parts.gameAsker),
      computer_(parts.computer),
      window_(parts.window),
      features_(parts.features),
      dataFolder_(parts.dataFolder),
      clock_(parts.clock) {}

std::uint32_t GameSession::Now() const { return clock_ ? clock_() : TickCount(); }

// A running game keeps the type it began with, so choosing another type in the settings takes
// effect with the next new game.
int GameSession::GameType() const { return game_.inProgress ? game_.gameType : settings_.gameType; }

bool GameSession::CanScoreDeals() const {
  // A single deal needs no score sheet: its result goes to the statistics.
  return features_.scoring || GameType() == kTypeSingleDeal;
}

// The flags are stored, not worked out on each read, so this has to run after a change of phase,
// show mode or cards and before the refresh that draws them.
void GameSession::UpdateVisibleHands() { state_.faceUp = VisibleHands(state_, engine()); }

void GameSession::ToggleShowMode(int mode) {
  // Choosing the mode that is already on turns it off, and choosing another replaces it.
  state_.showMode = state_.showMode == mode ? kShowNone : mode;
  UpdateVisibleHands();
}

std::optional<Card> GameSession::TakeSpecifiedLead() {
  std::optional<Card> lead = specifiedLead_;
  specifiedLead_.reset();
  return lead;
}

// ---------------------------------------------------------------------------------------------
// The deal

void GameSession::NewDeal(DealStep step, bool nextAskedFor) {
  // "Advance to the Next Deal" in the bidding choice deals again here, not by calling itself,
  // so skipping many deals never deepens the stack.
  for (;;) {
    // False means that the game has already been abandoned, so there is no deal to bid.
    if (!DealOneDeal(step, nextAskedFor)) return;
    // A started deal goes on through later calls from the window, and an abandoned one is
    // finished; only a request for the next deal loops.
    if (RunBiddingChoice() != ChoiceOutcome::kNextDeal) return;
    step = DealStep::kNextDeal;
    nextAskedFor = true;
  }
}

bool GameSession::DealOneDeal(DealStep step, bool nextAskedFor) {
  // The deal just played is seen as dealt before anything follows it.
  UndoRotation();
  // Coming from the start screen the phase stays kPhaseStart until a deal is shown, which keeps
  // the status panes empty until then.
  if (state_.phase != kPhaseStart) state_.phase = kPhaseBetween;
  // These flags are cleared before StartDealPlan, which sets them again for the other table's
  // replay. Clearing them later would stop the computer from bidding and playing it.
  state_.autobid = false;
  state_.autoplay = false;
  state_.pauseDuringReplay = false;
  state_.showMode = kShowNone;
  // A lead specified for a deal that was then given up must not reach the new one.
  specifiedLead_.reset();
  window_.ClearTableMarks();
  window_.CloseAuction();
  state_.statusMessage.clear();
  window_.Refresh();

  // The options block follows the settings at every deal (an option set loaded between deals
  // takes effect here).
  options_ = settings::BuildEngineOptions(settings_);
  // After a scored duplicate board the next deal is the other table's replay, unless the next
  // deal was asked for.
  if (!StartDealPlan(step, nextAskedFor) || !DealBySource(step)) {
    AbandonGame();
    return false;
  }
  // A single deal has no rotation of its own to follow, so the user chooses, starting from the
  // values the deal came with. Cancelling ends the game, though the cards are already dealt.
  if (GameType() == kTypeSingleDeal && game_.chicagoPosition == 0) {
    const DealSetting current{GetDealer(engine()), GetVulnerability(engine())};
    const auto chosen = ask_.DealerAndVulnerability(current);
    if (!chosen) {
      AbandonGame();
      return false;
    }
    SetDealer(engine(), chosen->dealer);
    SetVulnerability(engine(), chosen->vulnerability);
  }
  // Applied after the cards are there, so that the position in the four-deal game overrides the
  // dealer and vulnerability the deal brought.
  ApplyChicagoPosition();
  state_.phase = kPhaseDealt;
  UpdateVisibleHands();
  window_.Refresh();
  return true;
}

bool GameSession::StartDealPlan(DealStep step, bool nextAskedFor) {
  if (step == DealStep::kNewGame) {
    const int source = features_.userEnteredDeals ? settings_.dealSource : kSourceNumbered;
    game_ = StartGame(settings_.gameType, source);
  }
  const DealPlan plan = PlanDeal(game_, step, nextAskedFor);
  // Yes to "quick" means no pauses, hence the negation. When the setting skips the question, the
  // flag stays false as DealOneDeal left it.
  if (plan.replay && settings_.alwaysReplayQuick == 0)
    state_.pauseDuringReplay = !ask_.Question(kTitle, kQuickReplayQuestion);
  // The engine receives the event here, before DealBySource asks it whether a replay is in
  // progress.
  ApplyGameEvent(engine(), plan.event, options_);
  DealStarted(game_, plan);
  // The computer bids and plays all four seats at the other table.
  state_.autobid = plan.replay;
  state_.autoplay = plan.replay;
  return true;
}

void GameSession::ApplyChicagoPosition() {
  // Positions count from 1, while dealer and vulnerability count from 0: position 3 gives 2 for
  // both. Position 0 means that no Chicago position applies.
  if (game_.chicagoPosition < 1) return;
  SetDealer(engine(), game_.chicagoPosition - 1);
  SetVulnerability(engine(), game_.chicagoPosition - 1);
}

// Reads the source from the settings and not from the game, so a source changed between deals
// counts at once. A source whose feature is off falls through to numbered deals. False means no
// deal was made, and the caller then abandons the game.
bool GameSession::DealBySource(DealStep step) {
  EngineState& e = engine();
  const int source = settings_.dealSource;
  if (IsRandomSource(source)) {
    MakeRandomDeal(e, source);
    return true;
  }
  if (source == kSourceUserEntered && features_.userEnteredDeals) return DealUserEntered(step);
  if (source == kSourceGenerated && features_.generatedDeals) return DealGenerated(step);
  // Numbered deals. The other table's replay keeps the deal; the table follows every number
  // the user moves to.
  if (IsReplayInProgress(e)) {
    MakeNumberedDeal(e, GetDealNumber(e));
    return true;
  }
  // Deals and shows one number while the question is open. The Chicago position has to be applied
  // again each time, because every number is a fresh deal.
  const auto browse = [this](std::int32_t n) {
    MakeNumberedDeal(engine(), n);
    ApplyChicagoPosition();
    state_.phase = kPhaseDealt;
    UpdateVisibleHands();
    window_.Refresh();
  };
  const auto showAll = [this] { window_.RunCommand(kCmdShowAll); };
  // The step is not looked at here: playing the same deal again also opens the question, with the
  // current number offered.
  const std::int32_t current = GetDealNumber(e);
  // Puts the current number on the table before the question opens over it.
  browse(current);
  const auto chosen = ask_.DealNumber(current, browse, showAll);
  if (!chosen) return false;
  // Dealt again, because the number accepted need not be the last one browsed. DealOneDeal then
  // applies the Chicago position and updates the table.
  MakeNumberedDeal(e, *chosen);
  return true;
}

bool GameSession::DealUserEntered(DealStep step) {
  EngineState& e = engine();
  // The same deal again keeps the cards entered; the play is taken off the table.
  if (step == DealStep::kSameDeal) return SetUserDeal(e, e.dealt);
  const std::optional<HandEntry> entry = gameAsker_.EnterHand(ask_);
  if (!entry) return false;
  Hands hands = entry->ToHands();
  // An entry of 40 cards has its other 12 filled in here, with the session's time passed in for
  // the random deal.
  if (CountPlacedCards(hands) < 52) CompleteUserDeal(hands, e.random, Now());
  return SetUserDeal(e, hands);
}

bool GameSession::DealGenerated(DealStep step) {
  EngineState& e = engine();
  // The file is asked for only while no list is loaded; later deals take their numbers from the
  // same list.
  if (!generated_.loaded()) {
    const std::optional<std::string> name = gameAsker_.OpenGeneratedDeals(dataFolder_);
    if (!name) return false;
    const GeneratedDealsRead read = LoadGeneratedDeals(std::filesystem::path(*name));
    if (!read.ok()) {
      ask_.Message(kTitle,
                   "The generated deals file " + *name + " cannot be used: " + read.error + ".");
      return false;
    }
    generated_ = GeneratedDealList{read.numbers, 0};
  }
  // The same deal again and the other table's replay use the number just played.
  const bool again = step == DealStep::kSameDeal || IsReplayInProgress(e);
  const auto number = TakeGeneratedDeal(generated_, again);
  // The list has run out. Forgetting it makes the next use of this source ask for a file again,
  // and the setting goes back to numbered deals so that the next game does not end here too. False
  // still ends the present game.
  if (!number) {
    ask_.Message(kTitle, kNoMoreGeneratedDeals);
    generated_ = GeneratedDealList{};
    settings_.dealSource = kSourceNumbered;
    return false;
  }
  MakeNumberedDeal(e, *number);
  return true;
}

// ---------------------------------------------------------------------------------------------
// The bidding choice and the auction

void GameSession::StartAuction() {
  // The phase is set and the old calls are cleared before the box opens, so that it starts on an
  // empty auction.
  state_.phase = kPhaseAuction;
  ResetAuction(engine());
  window_.OpenAuction();
}

GameSession::ChoiceOutcome GameSession::RunBiddingChoice() {
  // The other table's replay is bid by the computer for all four seats, without the choice.
  if (IsReplayInProgress(engine())) {
    BidReplayAuction();
    return ChoiceOutcome::kStarted;
  }
  // "Always Bid for the Contract" goes straight to the auction once there is a bidding box.
  if (settings_.alwaysBid != 0 && features_.biddingBox) {
    StartAuction();
    return ChoiceOutcome::kStarted;
  }
  // Each turn of the loop asks again: a cancelled contract, a rotation or an unavailable bidding
  // box all lead back to the choice.
  for (;;) {
    const BiddingChoice choice = ask_.ChooseBidding(features_.biddingBox);
    switch (choice) {
      case BiddingChoice::kBid:
        if (!features_.biddingBox) continue;
        StartAuction();
        return ChoiceOutcome::kStarted;
      case BiddingChoice::kSpecify:
        if (SpecifyContract()) return ChoiceOutcome::kStarted;
        continue;
      case BiddingChoice::kRotate:
        if (const auto k = ask_.RotateHands()) {
          // This rotation is the user's own and is not recorded in handsRotated, so UndoRotation
          // does not take it back.
          RotateHands(engine(), *k);
          UpdateVisibleHands();
          window_.Refresh();
        }
        continue;
      case BiddingChoice::kNextDeal:
        return ChoiceOutcome::kNextDeal;
      case BiddingChoice::kAbandon:
        AbandonGame();
        return ChoiceOutcome::kAbandoned;
      case BiddingChoice::kClosed:
        // Esc asks, as Abandon does, rather than end the game unseen.
        if (!ConfirmAbandon()) continue;
        AbandonGame();
        return ChoiceOutcome::kAbandoned;
    }
  }
}

bool GameSession::SpecifyContract() {
  // Without an estimate from the computer the dialog starts from the default contract.
  SpecifiedContract initial;
  if (const auto estimate = computer_.EstimateContract(engine())) initial = *estimate;
  // A contract without a lead passes. Otherwise the card must be in the hand dealt to the seat
  // after the declarer, who leads: with declarer South that is West. An empty text means the
  // contract is acceptable.
  const auto check = [this](const SpecifiedContract& c) -> std::string {
    if (!c.lead) return {};
    const Seat leader = NextSeat(c.declarer);
    if (!engine().dealt[leader].holds(*c.lead)) return std::string(kLeadNotInHand);
    return {};
  };
  const auto chosen = ask_.SpecifyContract(initial, check);
  // The answer is checked once more, so a lead the defender does not hold cannot get into the
  // engine whatever the dialog let through. Nothing has been changed yet, and the bidding choice
  // simply asks again.
  if (!chosen || !check(*chosen).empty()) return false;
  EngineState& e = engine();
  SetContractWithoutAuction(e, Call::Bid(chosen->level, chosen->strain).value);
  SetDeclarer(e, chosen->declarer);
  SetDoubling(e, chosen->doubling);
  // Contract, declarer, doubling and lead are all in place before the window runs the command
  // below.
  specifiedLead_ = chosen->lead;
  window_.RunCommand(kCmdAuctionOver);
  return true;
}

void GameSession::BidReplayAuction() {
  EngineState& e = engine();
  state_.phase = kPhaseAuction;
  ResetAuction(e);
  // With a bidding box this returns while the auction is still open, and the play starts when the
  // box reports its end. Without one the whole auction is bid below and the play begins before
  // this method returns.
  if (features_.biddingBox) {
    window_.OpenAuction();  // the box bids every seat while autobid is on
    return;
  }
  // The limit makes the loop end even if the auction never completes.
  for (int i = 0; i < kMaxReplayCalls && !IsAuctionComplete(e); ++i) {
    // A call the engine refuses is replaced by a pass, so a bad choice by the computer does not
    // hold up the auction.
    if (!MakeCall(e, computer_.ChooseCall(e))) MakeCall(e, Call::Pass());
  }
  FinishAuction(e);
  window_.Refresh();
  StartPlayPhase();
}

// ---------------------------------------------------------------------------------------------
// The play

void GameSession::StartPlayPhase() {
  EngineState& e = engine();
  window_.CloseAuction();
  // Level 0 is a passed-out deal: there is nothing to play, and the window goes straight to the
  // end of the deal.
  if (GetContractLevel(e) == 0) {
    window_.DealEnded();
    return;
  }
  const Seat declarer = GetDeclarer(e);
  // The user is dummy and the computer in the opposite seat has become declarer.
  const bool partnerDeclares = IsHumanSeat(e, PartnerOf(declarer)) && !IsHumanSeat(e, declarer);
  // When the computer is bidding for the user or replaying the board, the hands stay where they
  // are and no message interrupts.
  if (partnerDeclares && !IsReplayInProgress(e) && !state_.autobid) {
    const std::string name(SeatName(declarer));
    // Turning all hands by two seats brings North's cards to South, so the user declares from
    // their usual place.
    if (declarer == kNorth && !state_.online && settings_.doNotRotateHands == 0) {
      ask_.Message(kTitle, ReplaceEvery("%1 is declarer.  Rotating all 4 hands. You will be "
                                        "playing for %1.",
                                        "%1", name));
      // The lead chosen for East stays with the same cards, now held by West.
      RotateHands(e, 2);
      SetDeclarer(e, kSouth);
      // Recorded so that UndoRotation can restore the deal and the dealer pane can turn with the
      // hands.
      state_.handsRotated = 2;
    } else if (!state_.online && (declarer == kEast || declarer == kWest)) {
      ask_.Message(kTitle,
                   ReplaceEvery("%1 is declarer.  You will be playing for %1.", "%1", name));
    }
  }
  StartPlay(e);
  CloseTrick(e);
  window_.PlayStarted();
  // The phase changes before the hands are updated, because VisibleHands turns up the dummy only
  // in the play phase.
  state_.phase = kPhasePlay;
  UpdateVisibleHands();
  window_.Refresh();
  if (settings_.hintDisplay == settings::kHintAlwaysDisplay &&
      IsHumanToPlay(e, settings_.autoPlaySingletons != 0)) {
    window_.ShowHint();
  }
}

void GameSession::UndoRotation() {
  // With nothing to undo this returns at once, so scoring, dealing and abandoning may each call it
  // without turning the hands twice.
  if (state_.handsRotated == 0) return;
  UndoHandRotation(engine(), state_.handsRotated);
  state_.handsRotated = 0;
}

// ---------------------------------------------------------------------------------------------
// The score and the end of a game

void GameSession::ShowScoreOfGame(bool afterDeal, bool* skipReplay) {
  EngineState& e = engine();
  switch (GameType()) {
    case kTypeDuplicate:
    case kTypeChicagoDuplicate: {
      const bool chicago = GameType() == kTypeChicagoDuplicate;
      const int table = GetDuplicateTable(e);
      // Passed as a function and not as a finished view, so the dialog can build the sheet afresh
      // after "Clear". The table number is held by value and stays the one read above.
      const auto view = [&e, table, chicago] {
        return MakeDuplicateView(e.duplicate, table, chicago, UserSitsNorthSouthAlone(e));
      };
      const auto clear = [&e] { ClearDuplicateTotals(e.duplicate); };
      const bool skip = gameAsker_.DuplicateScore(view, clear);
      // The caller may pass null when it does not need the answer. A skip counts only when the
      // dialog follows a deal, not when the score is merely looked up.
      if (skipReplay != nullptr) *skipReplay = afterDeal && skip;
      break;
    }
    case kTypeRubber: {
      const auto view = [&e] { return RubberSheetView(e.rubber); };
      std::function<void()> clear;
      // Online the function stays empty, so the dialog gets no way to clear the sheet.
      if (!state_.online) clear = [&e] { ClearRubberSheet(e.rubber); };
      gameAsker_.RubberScore(view, clear);
      break;
    }
    case kTypeChicagoRubber:
      gameAsker_.ChicagoScore(ChicagoSheetView(e.chicago));
      break;
    default:
      break;
  }
}

// Returns false once the game has ended and AbandonGame has run, and callers must then stop.
bool GameSession::ScoreThisDeal() {
  UndoRotation();
  EngineState& e = engine();
  // Read before ScoreDeal changes the engine, so that DuplicateDealScored hears of the table this
  // deal was played at.
  const int table = GetDuplicateTable(e);
  ScoreDeal(e);
  // Without the scoring feature the deal is still recorded by ScoreDeal, but no sheet is shown and
  // the game goes on.
  if (!features_.scoring) return true;
  bool skipReplay = false;
  ShowScoreOfGame(true, &skipReplay);
  switch (GameType()) {
    case kTypeDuplicate:
    case kTypeChicagoDuplicate:
      if (DuplicateDealScored(game_, table, skipReplay) == GameEnd::kFinished) {
        FinishGame(kFourDealGameOver);
        return false;
      }
      break;
    case kTypeRubber:
      // A completed rubber ends the game only when the user declines another; otherwise the deals
      // continue.
      if (e.rubber.rubberComplete && !ask_.Question(kTitle, kRubberCompleteQuestion)) {
        AbandonGame();
        return false;
      }
      break;
    case kTypeChicagoRubber:
      // The number of deals on the sheet decides whether the game is over, so it has to be passed
      // before the sheet is cleared.
      if (ChicagoRubberDealScored(game_, e.chicago.dealsScored) == GameEnd::kFinished) {
        ClearChicagoSheet(e.chicago);
        FinishGame(kFourDealGameOver);
        return false;
      }
      break;
    default:
      break;
  }
  return true;
}

DealCompleteChoice GameSession::AskDealComplete(const DealCompleteOffer& offer) {
  for (;;) {
    const DealCompleteChoice choice = ask_.DealComplete(offer);
    if (choice != DealCompleteChoice::kClosed) return choice;
    // A confirmed close is returned as the main menu, so callers do not get kClosed from here and
    // the user is not asked a second time. A declined one shows the choices again.
    if (ConfirmAbandon()) return DealCompleteChoice::kMainMenu;
  }
}

// Scoring and moving on both take the next-deal step, but only "next deal" marks it as asked for.
// After a duplicate board, scoring can therefore lead to the other table's replay, while moving on
// goes to a new board.
void GameSession::FollowDealComplete(DealCompleteChoice choice) {
  FollowDealComplete(choice, DealCompleteMoves{
                                 .replay =
                                     [this] {
                                       ClearTableNow();
                                       NewDeal(DealStep::kSameDeal);
                                     },
                                 .score =
                                     [this] {
                                       if (!ScoreThisDeal()) return;  // the score ended the game
                                       ClearTableNow();
                                       NewDeal(DealStep::kNextDeal);
                                     },
                                 .nextDeal =
                                     [this] {
                                       ClearTableNow();
                                       NewDeal(DealStep::kNextDeal, true);
                                     },
                             });
}

// Only the function for the choice made is called. It must not be empty, since calling an empty
// std::function throws std::bad_function_call.
void GameSession::FollowDealComplete(DealCompleteChoice choice, const DealCompleteMoves& moves) {
  switch (choice) {
    case DealCompleteChoice::kMainMenu:
    case DealCompleteChoice::kClosed:
      AbandonGame();
      return;
    case DealCompleteChoice::kReplay:
      moves.replay();
      return;
    case DealCompleteChoice::kScore:
      moves.score();
      return;
    case DealCompleteChoice::kNextDeal:
      moves.nextDeal();
      return;
  }
}

void GameSession::ClearTableNow() {
  state_.phase = kPhaseBetween;
  window_.PaintNow();
}

void GameSession::StartSingleDealGame(int source) {
  // Built here because this way into a game does not pass through DealOneDeal, which does it for
  // the others.
  options_ = settings::BuildEngineOptions(settings_);
  game_ = StartGame(kTypeSingleDeal, source);
}

void GameSession::PlayNewDeal() {
  SetPlayMode(engine(), kModeOrdinary);
  NewDeal(DealStep::kNewGame);
}

void GameSession::AskNextDeal() {
  if (!ask_.Question(kTitle, kAbandonDealQuestion)) return;
  UndoRotation();
  state_.phase = kPhaseBetween;
  // Marked as asked for, so an unfinished duplicate board is not followed by its replay at the
  // other table.
  NewDeal(DealStep::kNextDeal, true);
}

void GameSession::AskAbandon() {
  if (ConfirmAbandon()) AbandonGame();
}

void GameSession::StartAutoplay() {
  if (settings_.alwaysReplayQuick == 0)
    state_.pauseDuringReplay = !ask_.Question(kTitle, kQuickAutoplayQuestion);
  // Both flags are set, so this works during the auction as well as during the play.
  state_.autobid = true;
  state_.autoplay = true;
}

void GameSession::StopAutomaticPlay() {
  state_.autobid = false;
  state_.autoplay = false;
}

void GameSession::FinishGame(std::string_view message) {
  // Shown before the game is abandoned, so the table does not fall back to the start screen until
  // the message is answered.
  ask_.Message(kTitle, message);
  AbandonGame();
}

bool GameSession::ConfirmAbandon() {
  // The question follows the game's type, so it has to be asked before AbandonGame resets the
  // progress.
  const bool single = GameType() == kTypeSingleDeal;
  return ask_.Question(kTitle, single ? kAbandonDealQuestion : kAbandonGameQuestion);
}

void GameSession::AbandonGame() {
  // The auction closes and the hands are turned back while the game's state is still whole.
  window_.CloseAuction();
  UndoRotation();
  // Every Chicago game ends here, so the next one starts from an empty sheet.
  if (IsChicagoType(game_.gameType)) ClearChicagoSheet(engine().chicago);
  // Only after the test above, which needs the game type that this erases.
  game_ = GameProgress{};
  window_.GameAbandoned();
  state_.mode = kNoLessonMode;
  state_.matchLines.clear();
  state_.autobid = false;
  state_.autoplay = false;
  state_.pauseDuringReplay = false;
  // Gives back the options saved in savedOptions_, replacing those of the deal that ends here.
  options_ = savedOptions_;
  state_.phase = kPhaseStart;
  state_.showMode = kShowNone;
  specifiedLead_.reset();
  window_.ClearTableMarks();
  // Comes after the phase and the show mode are reset, so that no hand stays face up because of
  // the abandoned deal.
  UpdateVisibleHands();
  state_.statusMessage.clear();
  window_.Refresh();
}

}  // namespace vexor
