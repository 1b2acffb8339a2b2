#include "shell/main_frame.hpp"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <filesystem>

#include "engine/clock.hpp"
#include "engine/computer_bid.hpp"
#include "engine/shell_support.hpp"
#include "settings/option_set.hpp"
#include "shell/bidding_box.hpp"
#include "shell/claim_text.hpp"
#include "shell/dialogs.hpp"
#include "shell/evaluation_dialog.hpp"
#include "shell/flowchart_dialogs.hpp"
#include "shell/game_dialogs.hpp"
#include "shell/help_window.hpp"
#include "shell/interpretation_dialog.hpp"
#include "shell/library_dialogs.hpp"
#include "shell/match_dialogs.hpp"
#include "shell/prepared_dialogs.hpp"
#include "shell/qt_settings.hpp"
#include "shell/qt_text.hpp"
#include "shell/sound_player.hpp"
#include "shell/suit_text.hpp"
#include "shell/toolbar_icons.hpp"
#include "shell/vexor_view.hpp"

namespace vexor::shell {

// ---------------------------------------------------------------------------------------------
// Every box the frame or the view opens goes through here, so the play timers stand still
// while one is open.

class CMainFrame::GuardedAsker : public Asker {
 public:
  GuardedAsker(CMainFrame& frame, Asker& inner) : frame_(frame), inner_(inner) {}

  bool Question(std::string_view title, std::string_view text) override {
    ModalScope scope(frame_);
    return inner_.Question(title, text);
  }
  void Message(std::string_view title, std::string_view text) override {
    ModalScope scope(frame_);
    inner_.Message(title, text);
  }
  std::optional<std::int32_t> DealNumber(std::int32_t current,
                                         const std::function<void(std::int32_t)>& browse,
                                         const std::function<void()>& showAll) override {
    ModalScope scope(frame_);
    return inner_.DealNumber(current, browse, showAll);
  }
  BiddingChoice ChooseBidding(bool biddingAvailable) override {
    ModalScope scope(frame_);
    return inner_.ChooseBidding(biddingAvailable);
  }
  std::optional<SpecifiedContract> SpecifyContract(
      const SpecifiedContract& initial,
      const std::function<std::string(const SpecifiedContract&)>& check) override {
    ModalScope scope(frame_);
    return inner_.SpecifyContract(initial, check);
  }
  std::optional<int> RotateHands() override {
    ModalScope scope(frame_);
    return inner_.RotateHands();
  }
  std::optional<DealSetting> DealerAndVulnerability(const DealSetting& current) override {
    ModalScope scope(frame_);
    return inner_.DealerAndVulnerability(current);
  }
  DealCompleteChoice DealComplete(const DealCompleteOffer& offer) override {
    ModalScope scope(frame_);
    return inner_.DealComplete(offer);
  }
  void ShowReview(std::string_view title, const std::vector<std::string>& header,
                  const std::vector<std::vector<std::string>>& rows) override {
    ModalScope scope(frame_);
    inner_.ShowReview(title, header, rows);
  }
  void ShowDealReview(const DealToReview& deal) override {
    ModalScope scope(frame_);
    inner_.ShowDealReview(deal);
  }
  std::optional<std::string> SaveFileName(std::string_view directory) override {
    ModalScope scope(frame_);
    return inner_.SaveFileName(directory);
  }
  std::optional<std::string> OpenFileName(std::string_view directory) override {
    ModalScope scope(frame_);
    return inner_.OpenFileName(directory);
  }
  std::optional<settings::ColorRef> ChooseColor(std::string_view title,
                                                settings::ColorRef current) override {
    ModalScope scope(frame_);
    return inner_.ChooseColor(title, current);
  }

 private:
  CMainFrame& frame_;
  Asker& inner_;
};

// The score, deal and option dialogs stop the timers in the same way.
class CMainFrame::GuardedGameAsker : public GameAsker {
 public:
  GuardedGameAsker(CMainFrame& frame, GameAsker& inner) : frame_(frame), inner_(inner) {}

  void RubberScore(const std::function<SheetView()>& view,
                   const std::function<void()>& clear) override {
    ModalScope scope(frame_);
    inner_.RubberScore(view, clear);
  }
  void ChicagoScore(const SheetView& view) override {
    ModalScope scope(frame_);
    inner_.ChicagoScore(view);
  }
  bool DuplicateScore(const std::function<DuplicateView()>& view,
                      const std::function<void()>& clear) override {
    ModalScope scope(frame_);
    return inner_.DuplicateScore(view, clear);
  }
  std::optional<HandEntry> EnterHand(Asker& ask) override {
    ModalScope scope(frame_);
    return inner_.EnterHand(ask);
  }
  std::optional<std::string> OpenGeneratedDeals(std::string_view directory) override {
    ModalScope scope(frame_);
    return inner_.OpenGeneratedDeals(directory);
  }
  std::optional<settings::Settings> Gameplay(const settings::Settings& current,
                                             bool online) override {
    ModalScope scope(frame_);
    return inner_.Gameplay(current, online);
  }
  std::optional<settings::Settings> Players(const settings::Settings& current) override {
    ModalScope scope(frame_);
    return inner_.Players(current);
  }
  std::optional<settings::Settings> Bidding(const settings::Settings& current) override {
    ModalScope scope(frame_);
    return inner_.Bidding(current);
  }
  void PlayerStatistics(PlayerStatsBook& book, Asker& ask) override {
    ModalScope scope(frame_);
    inner_.PlayerStatistics(book, ask);
  }
  std::optional<std::string> ScoreFile(const ScoreFileChoice& choice, bool save,
                                       std::string_view directory) override {
    ModalScope scope(frame_);
    return inner_.ScoreFile(choice, save, directory);
  }

 private:
  CMainFrame& frame_;
  GameAsker& inner_;
};

// The session's window: the view, the bidding box, the status bar and the commands.
class CMainFrame::SessionWindow : public TableWindow {
 public:
  explicit SessionWindow(CMainFrame& frame) : frame_(frame) {}

  void Refresh() override {
    frame_.Repaint();
    frame_.RefreshStatus();
    frame_.UpdateCommands();
  }
  void ClearTableMarks() override {
    if (frame_.view_ != nullptr) frame_.view_->StopFlashing();
  }
  void OpenAuction() override { frame_.OpenBiddingBox(); }
  void CloseAuction() override { frame_.CloseBiddingBox(); }
  void PlayStarted() override { frame_.view_->ForgetPosition(); }
  void DealEnded() override { frame_.view_->EndOfDeal(); }
  void ShowHint() override { frame_.view_->ShowHint(); }
  void GameAbandoned() override { frame_.LeaveModes(); }
  void PaintNow() override {
    if (frame_.view_ != nullptr) frame_.view_->repaint();
  }
  void RunCommand(int id) override { frame_.ExecuteCommand(id); }

 private:
  CMainFrame& frame_;
};

namespace {

constexpr std::string_view kTitle = "Bridge Vexor";

QColor ToQColor(settings::ColorRef c) {
  return QColor(settings::RedOf(c), settings::GreenOf(c), settings::BlueOf(c));
}

struct MenuSpec {
  const char* title;
  std::initializer_list<int> items;  // 0 is a separator
};

const MenuSpec kMenus[] = {
    {"&File",
     {kCmdSaveScore, kCmdLoadScore, 0, kCmdExportPbn, kCmdBeginRecording, kCmdStopRecording, 0,
      kCmdPrintDeal, kCmdPrintSetOfDeals, kCmdPrintSetup, 0, kCmdExit}},
    {"&Options",
     {kCmdGameplayOptions, kCmdBiddingOptions, kCmdPlayers, 0, kCmdSound, kCmdSaveOptionsOnExit,
      kCmdResetFactorySettings, 0, kCmdSaveOptionSet, kCmdLoadOptionSet}},
    {"&View",
     {kCmdToolbar, kCmdStatusBar, 0, kCmdCardBacks, kCmdTableTop, kCmdTableText,
      kCmdCardHighlighting}},
    {"&Game",
     {kCmdDisplayScore, kCmdReviewBidding, kCmdReviewPlay, kCmdReadCommentary, 0, kCmdAutobid,
      kCmdAutoplay, kCmdClaim, kCmdTakeBack, kCmdForward, kCmdHint, 0, kCmdNextDeal,
      kCmdAbandonGame, 0, kCmdResetClocks, kCmdTimePause, kCmdCompetitionSetup}},
    {"H&ands", {kCmdShowAll, kCmdShowEastWest, kCmdShowNorthSouth, kCmdShowCurrent}},
    {"&Learn",
     {kCmdFlowcharts, kCmdHandEvaluation, kCmdAuctionInterpretation, kCmdPlayerStatistics}},
};

const std::initializer_list<int> kHelpMenu = {kCmdHelpContents,
                                              kCmdHelpSearch,
                                              kCmdHelpUsingHelp,
                                              0,
                                              kCmdHelpGettingStarted,
                                              kCmdHelpProgramOverview,
                                              kCmdHelpLearningBridge,
                                              kCmdHelpLearningWith,
                                              kCmdHelpNewFeatures,
                                              0,
                                              kCmdHelpProgram,
                                              kCmdHelpMatch,
                                              kCmdHelpChallenges,
                                              kCmdHelpLibrary,
                                              kCmdHelpCompetition,
                                              kCmdHelpDealGenerator,
                                              0,
                                              kCmdAbout};

const std::initializer_list<int> kToolBarItems = {kCmdSaveToPpl,
                                                  kCmdPrintDeal,
                                                  0,
                                                  kCmdSound,
                                                  0,
                                                  kCmdCardBacks,
                                                  kCmdTableTop,
                                                  kCmdCardHighlighting,
                                                  0,
                                                  kCmdAutoplay,
                                                  kCmdClaim,
                                                  kCmdTakeBack,
                                                  kCmdForward,
                                                  kCmdHint,
                                                  kCmdAbandonGame,
                                                  0,
                                                  kCmdShowAll,
                                                  kCmdShowEastWest,
                                                  kCmdShowNorthSouth,
                                                  kCmdShowCurrent};

// The status bar's panes after the message pane, in pixels, and the widest text of each: a
// pane is never narrower than its widest text in the font of the day.
constexpr std::array<int, 6> kPaneWidths{115, 85, 65, 65, 85, 95};
constexpr std::array<const char*, 6> kPaneWidestText{"Deal: 2147483647", "Dealer: North",
                                                     "Vul: Neither",     "7 N** by North",
                                                     "NS Tricks: 13",    "EW Tricks: 13"};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction and shut-down

CMainFrame::CMainFrame(const FrameSetup& setup) : features_(setup.features) {
  setWindowTitle(Q(kTitle));
  if (setup.asker == nullptr) ownAsker_ = std::make_unique<DialogAsker>(this);
  guarded_ =
      std::make_unique<GuardedAsker>(*this, setup.asker != nullptr ? *setup.asker : *ownAsker_);
  if (setup.computer == nullptr) ownComputer_ = std::make_unique<EngineComputerPlayer>();
  computer_ = setup.computer != nullptr ? setup.computer : ownComputer_.get();
  if (setup.gameAsker == nullptr) ownGameAsker_ = std::make_unique<GameDialogs>(this);
  guardedGame_ = std::make_unique<GuardedGameAsker>(
      *this, setup.gameAsker != nullptr ? *setup.gameAsker : *ownGameAsker_);
  gameAsker_ = guardedGame_.get();
  if (setup.biddingAsker == nullptr) ownBiddingAsker_ = std::make_unique<DialogBiddingAsker>(this);
  biddingAsker_ = setup.biddingAsker != nullptr ? setup.biddingAsker : ownBiddingAsker_.get();
  if (setup.libraryAsker == nullptr) ownLibraryAsker_ = std::make_unique<LibraryDialogs>(this);
  libraryAsker_ = setup.libraryAsker != nullptr ? setup.libraryAsker : ownLibraryAsker_.get();
  if (setup.matchAsker == nullptr) ownMatchAsker_ = std::make_unique<MatchDialogs>(this);
  matchAsker_ = setup.matchAsker != nullptr ? setup.matchAsker : ownMatchAsker_.get();
  if (setup.preparedAsker == nullptr) ownPreparedAsker_ = std::make_unique<PreparedDialogs>(this);
  preparedAsker_ = setup.preparedAsker != nullptr ? setup.preparedAsker : ownPreparedAsker_.get();
  preparedFolder_ = setup.preparedFolder;
  progressFolder_ = setup.progressFolder;
  competitionLimits_ = setup.competition;
  sessionWindow_ = std::make_unique<SessionWindow>(*this);
  session_ = std::make_unique<GameSession>(
      settings_, SessionParts{*guarded_, *gameAsker_, *computer_, *sessionWindow_, features_,
                              UserDataFolder().toStdString()});

  LoadStoredSettings();
  startTimers_ = setup.startTimers;
  view_ = new CVexorView(*this, setup.startTimers);
  setCentralWidget(view_);
  view_->setFocus();  // the arrow keys and Enter play cards without a click first
  BuildActions();
  BuildMenus();
  BuildToolBar();
  BuildStatusBar();
  resize(1024, 700);

  StartEngine(engine(), TickCount());
  LoadStatistics();
  StartSound();
  SetStatusMessage("Welcome");
  UpdateCommands();
}

CMainFrame::~CMainFrame() {
  // A thought of the computer's still under way uses the computer player, which goes first.
  if (view_ != nullptr) view_->Thinker().Cancel();
  SaveStatistics(false);
  SaveStoredSettings(false);
}

Asker& CMainFrame::ask() { return *guarded_; }

void CMainFrame::LoadStoredSettings() {
  QSettings qs(kOrganization, kApplication);
  QtSettingsBackend store(qs);
  settings_ = settings::LoadSettings(store);
  settings::RecordProgramDirectory(store, UserDataFolder().toStdString());
  state().faceUp = settings::FaceUpFromPlayerTypes(settings_);
  session_->options() = settings::BuildEngineOptions(settings_);
  session_->savedOptions() = session_->options();
}

void CMainFrame::SaveStoredSettings(bool tellFailure) {
  if (saved_) return;
  saved_ = true;
  QSettings qs(kOrganization, kApplication);
  QtSettingsBackend store(qs);
  settings::SaveSettings(store, settings_);
  qs.sync();
  const QString failure = SettingsSaveFailure(qs);
  if (tellFailure && !failure.isEmpty()) ask().Message("Bridge Vexor", failure.toStdString());
}

void CMainFrame::StorePlacement() {
  const QRect r = normalGeometry();
  if (r.isValid()) {
    settings_.windowLeft = r.left();
    settings_.windowTop = r.top();
    settings_.windowRight = r.right() + 1;
    settings_.windowBottom = r.bottom() + 1;
  }
  settings_.windowShowCmd = isMaximized() ? settings::kShowMaximized : settings::kShowNormal;
}

void CMainFrame::ShowWithStoredPlacement() {
  if (settings::HasStoredPlacement(settings_)) {
    setGeometry(settings_.windowLeft, settings_.windowTop,
                settings_.windowRight - settings_.windowLeft,
                settings_.windowBottom - settings_.windowTop);
  }
  if (settings_.windowShowCmd == settings::kShowMaximized) {
    showMaximized();
  } else {
    showNormal();
  }
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  // Quitting in the middle of a game asks first, as Abandon does.
  if (state().phase != kPhaseStart && !state().online && !ConfirmAbandon()) {
    event->ignore();
    return;
  }
  if (view_ != nullptr) view_->Thinker().Cancel();
  AbandonGame();
  if (help_) help_->close();
  StorePlacement();
  SaveStatistics(true);
  SaveStoredSettings(true);
  SayGoodbye();
  event->accept();
}

// ---------------------------------------------------------------------------------------------
// Menus, toolbar, status bar

void CMainFrame::RefreshToolbarIcons() {
  const TableColors colors = Colors();
  const IconColours colours{colors.cardBack, colors.table, colors.highlight};
  for (int id : kToolBarItems) {
    if (id != 0) actions_.value(id)->setIcon(ToolbarIcon(id, colours));
  }
}

void CMainFrame::BuildMenus() {
  auto fill = [this](QMenu* menu, std::initializer_list<int> items) {
    for (int id : items) {
      if (id == 0) {
        menu->addSeparator();
      } else {
        menu->addAction(actions_.value(id));
      }
    }
    connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommands);
  };
  for (const MenuSpec& m : kMenus) fill(menuBar()->addMenu(QString::fromUtf8(m.title)), m.items);
  // The hint also stands alone on the menu bar.
  auto* hint = new QAction("Hin&t", this);
  connect(hint, &QAction::triggered, this, [this] { ExecuteCommand(kCmdHint); });
  connect(actions_.value(kCmdHint), &QAction::changed, hint,
          [hint, this] { hint->setEnabled(actions_.value(kCmdHint)->isEnabled()); });
  menuBar()->addAction(hint);
  fill(menuBar()->addMenu("&Help"), kHelpMenu);
}

void CMainFrame::BuildToolBar() {
  toolBar_ = addToolBar("Toolbar");
  toolBar_->setObjectName("toolbar");
  toolBar_->setIconSize(QSize(16, 16));
  toolBar_->setMovable(false);
  for (int id : kToolBarItems) {
    if (id == 0) {
      toolBar_->addSeparator();
    } else {
      toolBar_->addAction(actions_.value(id));
    }
  }
}

void CMainFrame::BuildStatusBar() {
  for (std::size_t i = 0; i < panes_.size(); ++i) {
    auto* label = new QLabel(this);
    label->setObjectName(QString("pane%1").arg(i));
    if (i == 0) {
      statusBar()->addWidget(label, 1);
    } else {
      const int textWidth = label->fontMetrics().horizontalAdvance(kPaneWidestText[i - 1]) + 12;
      label->setMinimumWidth(std::max(kPaneWidths[i - 1], textWidth));
      label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      statusBar()->addPermanentWidget(label);
    }
    panes_[i] = label;
  }
}

void CMainFrame::SetStatusMessage(const std::string& text, bool paintNow) {
  state().statusMessage = text;
  RefreshStatus();
  if (paintNow && panes_[0] != nullptr) panes_[0]->repaint();
}

void CMainFrame::RefreshStatus() {
  if (panes_[0] == nullptr) return;
  panes_[0]->setText(Q(StatusMessageText(state(), engine())));
  const auto texts = StatusPaneTexts(state(), engine());
  for (std::size_t i = 0; i < texts.size(); ++i) panes_[i + 1]->setText(Q(texts[i]));
}

QString CMainFrame::StatusPaneText(int pane) const {
  return pane >= 0 && pane < static_cast<int>(panes_.size())
             ? panes_[static_cast<std::size_t>(pane)]->text()
             : QString();
}

TableColors CMainFrame::Colors() const {
  return TableColors{ToQColor(settings_.tableColor), ToQColor(settings_.tableTextColor),
                     ToQColor(settings_.highlightColor), ToQColor(settings_.cardColor)};
}

void CMainFrame::Repaint() {
  if (view_ != nullptr) view_->update();
}

void CMainFrame::ToggleShowMode(int mode) {
  session_->ToggleShowMode(mode);
  view_->update();
}

void CMainFrame::PickColor(int id) {
  settings::ColorRef* target = id == kCmdCardBacks   ? &settings_.cardColor
                               : id == kCmdTableTop  ? &settings_.tableColor
                               : id == kCmdTableText ? &settings_.tableTextColor
                                                     : &settings_.highlightColor;
  const char* title = id == kCmdCardBacks   ? "Card Backs"
                      : id == kCmdTableTop  ? "Table Top"
                      : id == kCmdTableText ? "Table Text"
                                            : "Card Highlighting";
  if (const auto chosen = ask().ChooseColor(title, *target))
    *target = *chosen & settings::kColorMask;
  RefreshToolbarIcons();  // the colour commands' pictures show the colour now chosen
}

void CMainFrame::ResetFactorySettings() {
  settings_ = settings::FactorySettings(settings_);
  ChooseStatisticsPlayer();
  InitEngineOptions(session_->options());
  session_->savedOptions() = session_->options();
  state().faceUp = {false, false, true, false};
  RefreshToolbarIcons();
}

void CMainFrame::SaveOptionSet() {
  const auto name = ask().SaveFileName(UserDataFolder().toStdString());
  if (!name) return;
  if (!settings::WriteOptionSetFile(std::filesystem::path(*name), settings_)) {
    ask().Message(kTitle, "The option set could not be saved to " + *name + ".");
  }
}

void CMainFrame::LoadOptionSet() {
  const auto name = ask().OpenFileName(UserDataFolder().toStdString());
  if (!name) return;
  const auto loaded = settings::ReadOptionSetFile(std::filesystem::path(*name), settings_);
  if (!loaded) {
    ask().Message(settings::kInvalidOptionSetTitle,
                  settings::InvalidOptionSetMessage(std::filesystem::path(*name)));
    return;
  }
  // Nothing else is derived here: face-up flags and the options block follow at the next deal.
  settings_ = *loaded;
  ChooseStatisticsPlayer();
  RefreshToolbarIcons();
}

void CMainFrame::ReviewBidding() {
  // The seats as the table shows them, turned with the hands when the user declares for North.
  const Seat dealer = static_cast<Seat>((GetDealer(engine()) - state().handsRotated + 4) & 3);
  const ReviewTable review = AuctionReview(engine(), dealer);
  ask().ShowReview("Auction", review.header, review.rows);
}

void CMainFrame::ReviewPlay() {
  const ReviewTable review = PlayReview(engine());
  ask().ShowReview("Play", review.header, review.rows);
}

void CMainFrame::AboutBox() {
  ModalScope scope(*this);
  QMessageBox::about(
      this, "About Bridge Vexor",
      "<h3>Bridge Vexor</h3><p>Contract bridge for one player against three computer "
      "players.</p><p>Version " +
          QString(VEXOR_VERSION) +
          "</p><p>Card faces, backs and pictures are the program's own "
          "artwork, drawn in code.</p>");
}

void CMainFrame::HelpCommand(int id) {
  OpenHelpPage(HelpPageFor(id));
  if (id == kCmdHelpSearch) help_->StartSearch();
}

void CMainFrame::OpenHelpPage(const QString& page) {
  if (!help_) help_ = new HelpWindow(this);
  help_->ShowPage(page);
}

// ---------------------------------------------------------------------------------------------
// The game around the deal

void CMainFrame::UserClaim() {
  EngineState& e = engine();
  const auto tricks = computer_->EvaluateUserClaim(e);
  if (!tricks) return;
  // The question says what Yes gives: the tricks claimed and conceded, and the result.
  const std::string question = ClaimQuestion(ClaimFactsFor(e, *tricks));
  if (!ask().Question(kTitle, question)) return;
  computer_->SettleUserClaim(e);
  view_->EndOfDeal();
}

void CMainFrame::LeaveModes() {
  storedDeal_.reset();
  match_.reset();
  matchQuick_ = false;
  LeavePreparedPlay();
  storedDealBidsAtOnce_ = false;
  enteringOnTable_ = false;
  editing_.reset();
}

void CMainFrame::ShowPlayInProgress() {
  view_->ForgetPosition();
  state().phase = kPhasePlay;
  view_->UpdateVisibleHands();
  SetStatusMessage("");
  UpdateCommands();
  Repaint();
}

}  // namespace vexor::shell

namespace vexor::shell {

// ---------------------------------------------------------------------------------------------
// The auction

BiddingBox* CMainFrame::biddingBox() const { return box_.data(); }

void CMainFrame::OpenBiddingBox() {
  CloseBiddingBox();
  box_ = new BiddingBox(*this, *biddingAsker_, std::move(followDeal_), startTimers_);
  followDeal_.reset();
  RefreshStatus();
  UpdateCommands();
  box_->Open();
}

void CMainFrame::CloseBiddingBox() {
  if (!box_) return;
  // The box may be closing from inside its own handler: it goes once the handler has returned.
  box_->hide();
  box_->deleteLater();
  box_ = nullptr;
}

void CMainFrame::ShowHandEvaluation() {
  HandEvaluationDialog dialog(GetEngineHandEvaluationReport(engine()), this);
  ModalScope scope(*this);
  biddingAsker_->ShowDialog(dialog);
}

void CMainFrame::ShowFlowcharts() {
  FlowchartViewerSetup setup;
  setup.position = MakeBiddingInput(engine());
  setup.inAuction = state().phase == kPhaseAuction;
  setup.folder = FlowchartFolder();
  setup.showBoxNumbers = settings_.flowchartNumber != 0;
  ModalScope scope(*this);
  FlowchartListDialog list(setup, this);
  biddingAsker_->ShowDialog(list);
  if (list.result() != QDialog::Accepted || list.Selected() < 0) return;
  FlowchartDialog chart(list.Selected(), setup, this);
  biddingAsker_->ShowDialog(chart);
  // Closing on the computer's call during the auction shows it as the hint.
  if (chart.result() == QDialog::Accepted && setup.inAuction && box_) box_->ShowHint();
}

void CMainFrame::ShowAuctionInterpretation() {
  // The table is drawn turned while the hands are rotated by two seats.
  AuctionInterpretationDialog dialog(InterpretEngineAuction(engine()), state().handsRotated == 2,
                                     this);
  ModalScope scope(*this);
  biddingAsker_->ShowDialog(dialog);
}

}  // namespace vexor::shell
