// The main frame's part in games played deal after deal: the gameplay, bidding and players
// dialogs and the deal generator, whose deals the session plays.

#include <QFileDialog>
#include <algorithm>
#include <filesystem>

#include "formats/generated_deals.hpp"
#include "shell/deal_generator_dialog.hpp"
#include "shell/main_frame.hpp"
#include "shell/qt_settings.hpp"
#include "shell/stats_view.hpp"
#include "shell/vexor_view.hpp"

namespace vexor::shell {

namespace {

constexpr std::string_view kTitle = "Bridge Vexor";

}  // namespace

void CMainFrame::GameplayOptions() {
  std::optional<settings::Settings> chosen;
  {
    ModalScope scope(*this);
    chosen = gameAsker_->Gameplay(settings_, state().online);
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
  if (state().online) {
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
  session_->options() = settings::BuildEngineOptions(settings_);
  session_->savedOptions() = session_->options();
  ApplyOptions(engine(), session_->options());
  state().faceUp = settings::FaceUpFromPlayerTypes(settings_);
  Repaint();
}

void CMainFrame::OpenDealGenerator() {
  std::optional<std::pair<std::vector<std::int32_t>, std::size_t>> toPlay;
  DealGeneratorHooks hooks;
  // The auction test bids with the settings the next deal will be played with.
  hooks.biddingEngine = [this] {
    EngineState e = engine();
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
  SetPlayMode(engine(), kModeOrdinary);
  NewDeal(DealStep::kNewGame);
}

}  // namespace vexor::shell
