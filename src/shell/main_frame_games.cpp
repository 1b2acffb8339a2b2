// The main frame's part in games played deal after deal: the game type in progress, the
// duplicate replay at the other table, the user-entered and generated deal sources, the score
// of each game type and the end of a game, and the gameplay and players dialogs.

#include <QFileDialog>
#include <algorithm>
#include <filesystem>

#include "engine/clock.hpp"
#include "formats/generated_deals.hpp"
#include "shell/deal_generator_dialog.hpp"
#include "shell/main_frame.hpp"
#include "shell/qt_settings.hpp"
#include "shell/stats_view.hpp"
#include "shell/vexor_view.hpp"

namespace vexor::shell {

namespace {

constexpr std::string_view kTitle = "Bridge Vexor";
constexpr std::string_view kQuickReplayQuestion = "Quick replay?\n(do not pause after each trick)";
constexpr std::string_view kFourDealGameOver = "You have finished the four deal game.";
constexpr std::string_view kRubberCompleteQuestion =
    "The rubber is complete. Do you wish to start a new rubber?";
constexpr std::string_view kNoMoreGeneratedDeals = "No more generated deals!";
// Longer than any legal auction: the computer's replay auction always ends well before.
constexpr int kMaxReplayCalls = 320;

static_assert(int{kTypeDuplicate} == int{kTypeDuplicate} && int{kTypeRubber} == int{kTypeRubber} &&
              int{kTypeChicagoDuplicate} == int{kTypeChicagoDuplicate} &&
              int{kTypeSingleDeal} == int{kTypeSingleDeal} &&
              int{kTypeChicagoRubber} == int{kTypeChicagoRubber});

bool UserSitsNorthSouthAlone(const EngineState& e) {
  return GetHumanCount(e) == 1 && (IsHumanSeat(e, kNorth) || IsHumanSeat(e, kSouth));
}

}  // namespace

int CMainFrame::GameType() const { return game_.inProgress ? game_.gameType : settings_.gameType; }

bool CMainFrame::CanScoreDeals() const {
  // A single deal needs no score sheet: its result goes to the statistics.
  return features_.scoring || GameType() == kTypeSingleDeal;
}

bool CMainFrame::StartDealPlan(DealStep step, bool nextAskedFor) {
  if (step == DealStep::kNewGame) {
    const int source = features_.userEnteredDeals ? settings_.dealSource : kSourceNumbered;
    game_ = StartGame(settings_.gameType, source);
  }
  state_.chicagoPosition = game_.chicagoPosition;
  const DealPlan plan = PlanDeal(game_, step, nextAskedFor);
  if (plan.replay && settings_.alwaysReplayQuick == 0)
    state_.pauseDuringReplay = !ask().Question(kTitle, kQuickReplayQuestion);
  ApplyGameEvent(Engine(), plan.event, options_);
  DealStarted(game_, plan);
  // The computer bids and plays all four seats at the other table.
  state_.autobid = plan.replay;
  state_.autoplay = plan.replay;
  return true;
}

bool CMainFrame::DealUserEntered(DealStep step) {
  EngineState& e = Engine();
  // The same deal again keeps the cards entered; the play is taken off the table.
  if (step == DealStep::kSameDeal) return SetUserDeal(e, e.dealt);
  std::optional<HandEntry> entry;
  {
    ModalScope scope(*this);
    entry = gameAsker_->EnterHand(ask());
  }
  if (!entry) return false;
  Hands hands = entry->ToHands();
  if (CountPlacedCards(hands) < 52) CompleteUserDeal(hands, e.random, TickCount());
  return SetUserDeal(e, hands);
}

bool CMainFrame::DealGenerated(DealStep step) {
  EngineState& e = Engine();
  if (!generated_.loaded()) {
    std::optional<std::string> name;
    {
      ModalScope scope(*this);
      name = gameAsker_->OpenGeneratedDeals(UserDataFolder().toStdString());
    }
    if (!name) return false;
    const GeneratedDealsRead read = LoadGeneratedDeals(std::filesystem::path(*name));
    if (!read.ok()) {
      ask().Message(kTitle,
                    "The generated deals file " + *name + " cannot be used: " + read.error + ".");
      return false;
    }
    generated_ = GeneratedDealList{read.numbers, 0};
  }
  // The same deal again and the other table's replay use the number just played.
  const bool again = step == DealStep::kSameDeal || IsReplayInProgress(e);
  const auto number = TakeGeneratedDeal(generated_, again);
  if (!number) {
    ask().Message(kTitle, kNoMoreGeneratedDeals);
    generated_ = GeneratedDealList{};
    settings_.dealSource = kSourceNumbered;
    return false;
  }
  MakeNumberedDeal(e, *number);
  return true;
}

void CMainFrame::BidReplayAuction() {
  EngineState& e = Engine();
  state_.phase = kPhaseAuction;
  ResetAuction(e);
  if (features_.biddingBox) {
    OpenBiddingBox();  // the box bids every seat while autobid is on
    return;
  }
  for (int i = 0; i < kMaxReplayCalls && !IsAuctionComplete(e); ++i) {
    if (!MakeCall(e, computer_->ChooseCall(e))) MakeCall(e, Call::Pass());
  }
  FinishAuction(e);
  RefreshStatus();
  StartPlayPhase();
}

void CMainFrame::ShowScoreOfGame(bool afterDeal, bool* skipReplay) {
  ModalScope scope(*this);
  switch (GameType()) {
    case kTypeDuplicate:
    case kTypeChicagoDuplicate: {
      const bool chicago = GameType() == kTypeChicagoDuplicate;
      const int table = GetDuplicateTable(Engine());
      const auto view = [table, chicago] {
        return MakeDuplicateView(Engine().duplicate, table, chicago,
                                 UserSitsNorthSouthAlone(Engine()));
      };
      const auto clear = [] { ClearDuplicateTotals(Engine().duplicate); };
      const bool skip = gameAsker_->DuplicateScore(view, clear);
      if (skipReplay != nullptr) *skipReplay = afterDeal && skip;
      break;
    }
    case kTypeRubber: {
      const auto view = [] { return RubberSheetView(Engine().rubber); };
      std::function<void()> clear;
      if (!state_.online) clear = [] { ClearRubberSheet(Engine().rubber); };
      gameAsker_->RubberScore(view, clear);
      break;
    }
    case kTypeChicagoRubber:
      gameAsker_->ChicagoScore(ChicagoSheetView(Engine().chicago));
      break;
    default:
      break;
  }
}

bool CMainFrame::ScoreThisDeal() {
  UndoRotation();
  EngineState& e = Engine();
  const int table = GetDuplicateTable(e);
  ScoreDeal(e);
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
      if (e.rubber.rubberComplete && !ask().Question(kTitle, kRubberCompleteQuestion)) {
        AbandonGame();
        return false;
      }
      break;
    case kTypeChicagoRubber:
      if (ChicagoRubberDealScored(game_, e.chicago.dealsScored) == GameEnd::kFinished) {
        ClearChicagoSheet(e.chicago);
        FinishGame(kFourDealGameOver);
        return false;
      }
      break;
    default:
      break;
  }
  state_.chicagoPosition = game_.chicagoPosition;
  return true;
}

void CMainFrame::FinishGame(std::string_view message) {
  ask().Message(kTitle, message);
  AbandonGame();
}

void CMainFrame::GameplayOptions() {
  std::optional<settings::Settings> chosen;
  {
    ModalScope scope(*this);
    chosen = gameAsker_->Gameplay(settings_, state_.online);
  }
  // The game type and deal source count from the next new game.
  if (chosen) settings_ = settings::Sanitized(*chosen);
}

void CMainFrame::BiddingOptions() {
  std::optional<settings::Settings> chosen;
  {
    ModalScope scope(*this);
    chosen = gameAsker_->Bidding(settings_);
  }
  if (!chosen) return;
  if (state_.online) {
    ask().Message(kTitle, "You can't change the bidding settings during an online game.");
    return;
  }
  // The engine plays the new settings from the next deal's options block.
  settings_ = settings::Sanitized(*chosen);
}

void CMainFrame::PlayersDialog() {
  std::optional<settings::Settings> chosen = settings_;
  for (;;) {
    {
      ModalScope scope(*this);
      chosen = gameAsker_->Players(*chosen);
    }
    if (!chosen) return;
    const auto marked = [](int keep) { return keep != 0; };
    if (std::count_if(chosen->stats.begin(), chosen->stats.end(), marked) <= 1) break;
    // The dialog opens again with the user's entries.
    ask().Message(kTitle, kOnlyOneStatsPlayer);
  }
  settings_ = settings::Sanitized(*chosen);
  ChooseStatisticsPlayer();
  // The players take their seats at once.
  options_ = settings::BuildEngineOptions(settings_);
  savedOptions_ = options_;
  ApplyOptions(Engine(), options_);
  state_.faceUp = settings::FaceUpFromPlayerTypes(settings_);
  Repaint();
}

void CMainFrame::OpenDealGenerator() {
  std::optional<std::pair<std::vector<std::int32_t>, std::size_t>> toPlay;
  DealGeneratorHooks hooks;
  // The auction test bids with the settings the next deal will be played with.
  hooks.biddingEngine = [this] {
    EngineState e = Engine();
    ApplyOptions(e, settings::BuildEngineOptions(settings_));
    return e;
  };
  hooks.message = [this](std::string_view text) { ask().Message("Deal Generator", text); };
  hooks.biddingSettings = [this] { BiddingOptions(); };
  hooks.play = [&toPlay](std::vector<std::int32_t> numbers, std::size_t first) {
    toPlay.emplace(std::move(numbers), first);
  };
  {
    ModalScope scope(*this);
    DealGeneratorDialog dialog(hooks, this);
    dialog.setObjectName("DealGeneratorDialog");
    dialog.SetSaveFileName([&dialog]() -> std::optional<std::string> {
      QFileDialog files(&dialog, "Save Generated Deals", UserDataFolder(),
                        "Generated Deals (*.dgf);;All Files (*.*)");
      files.setAcceptMode(QFileDialog::AcceptSave);
      files.setDefaultSuffix(
          QString::fromUtf8(kGeneratedDealsExtension.data(),
                            static_cast<qsizetype>(kGeneratedDealsExtension.size())));
      if (files.exec() != QDialog::Accepted || files.selectedFiles().isEmpty()) return std::nullopt;
      return files.selectedFiles().front().toStdString();
    });
    dialog.exec();
  }
  if (!toPlay) return;
  SetGeneratedDeals(std::move(toPlay->first), toPlay->second);
  settings_.dealSource = kSourceGenerated;
  SetPlayMode(Engine(), kModeOrdinary);
  NewDeal(DealStep::kNewGame);
}

}  // namespace vexor::shell
