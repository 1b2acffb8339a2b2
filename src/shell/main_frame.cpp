/*
 * Joins the game session to its window: it builds the askers, the computer player, the session and
 * the table view, and sees to closing, help, claims and the switch into play. Askers and the
 * player come from the setup when given there, else the frame makes and owns its own. The session
 * reaches dialogs through guarding wrappers that hold a ModalScope for the length of each call,
 * and reaches the window through SessionWindow, which passes its requests to the frame and the
 * view. The session is made before the view, so calls that can come in between must allow for a
 * null view_.
 */
#include "shell/main_frame.hpp"

#include <QCloseEvent>
#include <QMessageBox>
#include <QStatusBar>

#include "engine/clock.hpp"
#include "engine/shell_support.hpp"
#include "shell/bidding_box.hpp"
#include "shell/claim_text.hpp"
#include "shell/dialogs.hpp"
#include "shell/game_dialogs.hpp"
#include "shell/help_window.hpp"
#include "shell/library_dialogs.hpp"
#include "shell/match_dialogs.hpp"
#include "shell/prepared_dialogs.hpp"
#include "shell/qt_settings.hpp"
#include "shell/qt_text.hpp"
#include "shell/sound_player.hpp"
#include "shell/vexor_view.hpp"

namespace vexor::shell {

// ---------------------------------------------------------------------------------------------
// Every box the frame or the view opens goes through here, so the play timers stand still
// while one is open.

class CMainFrame::GuardedAsker : public Asker {
 public:
  // Both are held by reference, so the frame and the wrapped asker must outlive this object.
  GuardedAsker(CMainFrame& frame, Asker& inner) : frame_(frame), inner_(inner) {}

  bool Question(std::string_view title, std::string_view text) override {
    // The scope has to be a named local: it then lasts until the inner call has returned, while an
    // unnamed one would end at once. The same holds for each method below.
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
    // The callbacks are passed on as they are, so whatever they do while the box is open happens
    // inside the scope.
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
  // This wrapper follows the same pattern as GuardedAsker; a new method of the interface needs its
  // own scope here to stop the timers.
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
    // When `ask` is itself a guarded asker, as the frame's ask() returns, a question from inside
    // the dialog opens a second scope within this one. ModalScope therefore has to bear nesting.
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
    // The repaint is only queued, so the status and the commands are brought up to date before the
    // table is drawn again.
    frame_.Repaint();
    frame_.RefreshStatus();
    frame_.UpdateCommands();
  }
  void ClearTableMarks() override {
    // The session exists before the view does, so a call during construction finds no view yet.
    if (frame_.view_ != nullptr) frame_.view_->StopFlashing();
  }
  void OpenAuction() override { frame_.OpenBiddingBox(); }
  void CloseAuction() override { frame_.CloseBiddingBox(); }
  // This and the next two calls use the view without a test, so the session may make them only
  // after the frame's constructor has created it.
  void PlayStarted() override { frame_.view_->ForgetPosition(); }
  void DealEnded() override { frame_.view_->EndOfDeal(); }
  void ShowHint() override { frame_.view_->ShowHint(); }
  void GameAbandoned() override { frame_.LeaveModes(); }
  void PaintNow() override {
    // Draws at once, unlike Refresh, which leaves the drawing to the event loop. That matters when
    // the session goes on working without returning there.
    if (frame_.view_ != nullptr) frame_.view_->repaint();
  }
  void RunCommand(int id) override { frame_.ExecuteCommand(id); }

 private:
  CMainFrame& frame_;
};

namespace {

constexpr std::string_view kTitle = "Bridge Vexor";

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction and shut-down

CMainFrame::CMainFrame(const FrameSetup& setup) : features_(setup.features) {
  setWindowTitle(Q(kTitle));
  // The frame's own dialogs are made only when the setup brings none, so a caller can supply
  // answers without any box opening.
  if (setup.asker == nullptr) ownAsker_ = std::make_unique<DialogAsker>(this);
  guarded_ =
      std::make_unique<GuardedAsker>(*this, setup.asker != nullptr ? *setup.asker : *ownAsker_);
  if (setup.computer == nullptr) ownComputer_ = std::make_unique<EngineComputerPlayer>();
  computer_ = setup.computer != nullptr ? setup.computer : ownComputer_.get();
  if (setup.gameAsker == nullptr) ownGameAsker_ = std::make_unique<GameDialogs>(this);
  guardedGame_ = std::make_unique<GuardedGameAsker>(
      *this, setup.gameAsker != nullptr ? *setup.gameAsker : *ownGameAsker_);
  // From here on gameAsker_ points to the wrapper, so code using it stops the timers without
  // further care.
  gameAsker_ = guardedGame_.get();
  if (setup.biddingAsker == nullptr) ownBiddingAsker_ = std::make_unique<DialogBiddingAsker>(this);
  // This asker and the library, match and prepared ones below are used without a wrapper, so no
  // scope is opened for them here.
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
  // The parts are dereferenced here, so the askers, the computer player and the session window
  // must all have been made above.
  session_ = std::make_unique<GameSession>(
      settings_, SessionParts{*guarded_, *gameAsker_, *computer_, *sessionWindow_, features_,
                              UserDataFolder().toStdString()});

  LoadStoredSettings();
  startTimers_ = setup.startTimers;
  view_ = new CVexorView(*this, setup.startTimers);
  // The main window takes ownership of the view, so view_ is a plain pointer that is never deleted
  // here.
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

// Members are destroyed before the base class deletes its child widgets, so the view and its
// thinker outlive ownComputer_ for a while. Cancelling first keeps a running thought from using a
// player that is gone.
CMainFrame::~CMainFrame() {
  // A thought of the computer's still under way uses the computer player, which goes first.
  if (view_ != nullptr) view_->Thinker().Cancel();
  // A frame can be destroyed without a close event, so both saves are made here as well as in
  // closeEvent.
  SaveStatistics(false);
  SaveStoredSettings(false);
}

Asker& CMainFrame::ask() { return *guarded_; }

void CMainFrame::closeEvent(QCloseEvent* event) {
  // Quitting in the middle of a game asks first, as Abandon does.
  if (state().phase != kPhaseStart && !state().online && !ConfirmAbandon()) {
    // Ignoring the event keeps the window open, and as nothing has been changed yet the game goes
    // on.
    event->ignore();
    return;
  }
  // The thought is stopped before AbandonGame, so that it does not go on working on a game that is
  // being dropped.
  if (view_ != nullptr) view_->Thinker().Cancel();
  AbandonGame();
  // Help is a top-level window of its own, so it is closed here along with the frame.
  if (help_) help_->close();
  // Placement is taken down before the settings are saved, so that it can go out with them.
  StorePlacement();
  SaveStatistics(true);
  SaveStoredSettings(true);
  SayGoodbye();
  event->accept();
}

void CMainFrame::Repaint() {
  // update() only asks for a paint, and Qt merges several requests into one, so frequent calls
  // cost little.
  if (view_ != nullptr) view_->update();
}

void CMainFrame::ToggleShowMode(int mode) {
  session_->ToggleShowMode(mode);
  view_->update();
}

void CMainFrame::AboutBox() {
  // This box does not go through the guarded asker, so it opens its own scope.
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
  // The page is opened first because that call creates the help window when there is none;
  // StartSearch then moves the focus to the search field.
  if (id == kCmdHelpSearch) help_->StartSearch();
}

void CMainFrame::OpenHelpPage(const QString& page) {
  // The window is made at the first request and used again afterwards, which keeps its place and
  // its page history.
  if (!help_) help_ = new HelpWindow(this);
  help_->ShowPage(page);
}

// ---------------------------------------------------------------------------------------------
// The game around the deal

void CMainFrame::UserClaim() {
  EngineState& e = engine();
  // The claim is judged before anything is asked. An empty result ends the command with no box and
  // no change to the deal.
  const auto tricks = computer_->EvaluateUserClaim(e);
  if (!tricks) return;
  // The question says what Yes gives: the tricks claimed and conceded, and the result.
  const std::string question = ClaimQuestion(ClaimFactsFor(e, *tricks));
  // Settling comes only after Yes. ask() is the guarded asker, so the timers stand still while the
  // player decides.
  if (!ask().Question(kTitle, question)) return;
  computer_->SettleUserClaim(e);
  // The view is told last, when the engine already holds the settled result.
  view_->EndOfDeal();
}

void CMainFrame::LeaveModes() {
  // Runs when the session reports an abandoned game. Any mode added to the frame must be cleared
  // here too, or it would carry over into the next game.
  storedDeal_.reset();
  match_.reset();
  matchQuick_ = false;
  LeavePreparedPlay();
  storedDealBidsAtOnce_ = false;
  enteringOnTable_ = false;
  editing_.reset();
}

void CMainFrame::ShowPlayInProgress() {
  // The view drops what it remembers of the earlier position before the new phase is drawn.
  view_->ForgetPosition();
  // The phase is set before the hands and the commands are updated, so that both work from the
  // play phase.
  state().phase = kPhasePlay;
  view_->UpdateVisibleHands();
  SetStatusMessage("");
  UpdateCommands();
  Repaint();
}

}  // namespace vexor::shell
