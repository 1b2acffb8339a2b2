// The main frame's commands: one row a command with its menu text, accelerator, the rules that
// enable and check it, and what it does. The menus and the toolbar list the ids; the actions are
// built from the rows and one update function enables and checks them all.

#include <QAction>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QToolBar>

#include "session/command_rules.hpp"
#include "shell/bidding_box.hpp"
#include "shell/main_frame.hpp"
#include "shell/sound_player.hpp"
#include "shell/vexor_view.hpp"

namespace vexor::shell {

// Describes each command as a table row and drives the actions, their enabled and checked states
// and their execution from those rows. BuildActions makes one QAction a row and connects it to
// ExecuteCommand, which looks the row up again by id, tests its rule, runs it and then refreshes
// the frame. The rules see nothing but a CommandState, which CommandStateNow assembles from the
// session and the frame, so a new condition has to be added there before a rule can use it.
// UpdateCommands applies the same rules to the actions, which keeps what is shown in step with
// what is allowed.
struct CMainFrame::Command {
  int id;
  // UTF-8, with & before the mnemonic letter; BuildActions also derives the tool tip and status
  // tip from it.
  const char* text;
  const char* shortcut;  // the accelerator
  CommandRule enabled;
  CommandRule checked;  // nothing: the command is not checkable
  // A plain function pointer, so the lambdas in the table cannot capture anything: the frame comes
  // in as an argument. The id is passed too, which lets several rows share one handler, as the
  // help pages and the colour commands do.
  void (*run)(CMainFrame& frame, int id);
};

std::span<const CMainFrame::Command> CMainFrame::Commands() {
  // Static storage keeps the returned span, and the pointers FindCommand hands out, valid for the
  // whole run. Row order does not affect the menus, which have their own lists. A row may be in no
  // menu or toolbar at all: kCmdStopAuto is reached by its Esc key.
  static constexpr Command kCommands[] = {
      {kCmdSaveScore, "&Save Current Score...", "", rules::SaveScore, nullptr,
       [](CMainFrame& f, int) { f.SaveCurrentScore(); }},
      {kCmdLoadScore, "&Load Score...", "", rules::LoadScore, nullptr,
       [](CMainFrame& f, int) { f.LoadScore(); }},
      {kCmdSaveToPpl, "Save to PPL", "", rules::Library, nullptr,
       [](CMainFrame& f, int) { f.SaveDealToLibrary(); }},
      {kCmdExportPbn, "&Export Deal to PBN...", "", rules::Library, nullptr,
       [](CMainFrame& f, int) { f.ExportDealToPbn(); }},
      {kCmdBeginRecording, "Begin Recording Play To a New File", "", rules::BeginRecording, nullptr,
       [](CMainFrame& f, int) { f.BeginRecording(); }},
      {kCmdStopRecording, "Stop Recording the Plays", "", rules::StopRecording, nullptr,
       [](CMainFrame& f, int) { f.StopRecording(); }},
      {kCmdPrintDeal, "&Print Deal Information", "", rules::Printing, nullptr,
       [](CMainFrame& f, int) { f.PrintDealInformation(); }},
      {kCmdPrintSetOfDeals, "Print Set &of Deals...", "", rules::PrintingAtStart, nullptr,
       [](CMainFrame& f, int) { f.PrintSetOfDeals(); }},
      {kCmdPrintSetup, "P&rint Setup...", "", rules::Always, nullptr,
       [](CMainFrame& f, int) { f.PrintSetup(); }},
      {kCmdExit, "E&xit", "", rules::Always, nullptr, [](CMainFrame& f, int) { f.close(); }},
      {kCmdGameplayOptions, "&Gameplay", "", rules::OptionDialogs, nullptr,
       [](CMainFrame& f, int) { f.GameplayOptions(); }},
      {kCmdBiddingOptions, "&Bidding", "", rules::OptionDialogs, nullptr,
       [](CMainFrame& f, int) { f.BiddingOptions(); }},
      {kCmdPlayers, "&Players", "", rules::PlayersDialog, nullptr,
       [](CMainFrame& f, int) { f.PlayersDialog(); }},
      {kCmdSound, "Soun&d", "", rules::Always, rules::SoundOn,
       [](CMainFrame& f, int) { f.ToggleSound(); }},
      {kCmdResetFactorySettings, "&Reset Factory Settings", "", rules::AtStartOffline, nullptr,
       [](CMainFrame& f, int) { f.ResetFactorySettings(); }},
      {kCmdSaveOptionsOnExit, "Save Options on &Exit", "", rules::Always, rules::SaveOnExitOn,
       [](CMainFrame& f, int) { f.session_->ToggleSaveOnExit(); }},
      {kCmdSaveOptionSet, "&Save Option Set", "", rules::AtStart, nullptr,
       [](CMainFrame& f, int) { f.SaveOptionSet(); }},
      {kCmdLoadOptionSet, "&Load Option Set", "", rules::AtStart, nullptr,
       [](CMainFrame& f, int) { f.LoadOptionSet(); }},
      {kCmdToolbar, "&Toolbar", "", rules::Always, rules::ToolbarShown,
       [](CMainFrame& f, int) { f.toolBar_->setVisible(f.toolBar_->isHidden()); }},
      {kCmdStatusBar, "&Status Bar", "", rules::Always, rules::StatusBarShown,
       [](CMainFrame& f, int) { f.statusBar()->setVisible(f.statusBar()->isHidden()); }},
      {kCmdCardBacks, "&Card Backs", "", rules::Always, nullptr,
       [](CMainFrame& f, int id) { f.PickColor(id); }},
      {kCmdTableTop, "T&able Top", "", rules::Always, nullptr,
       [](CMainFrame& f, int id) { f.PickColor(id); }},
      {kCmdTableText, "Table Te&xt", "", rules::Always, nullptr,
       [](CMainFrame& f, int id) { f.PickColor(id); }},
      {kCmdCardHighlighting, "Card &Highlighting", "", rules::Always, nullptr,
       [](CMainFrame& f, int id) { f.PickColor(id); }},
      {kCmdDisplayScore, "&Display Score", "", rules::DisplayScore, nullptr,
       [](CMainFrame& f, int) { f.session_->ShowScoreOfGame(false, nullptr); }},
      {kCmdReviewBidding, "&Review Bidding", "", rules::ReviewBidding, nullptr,
       [](CMainFrame& f, int) { f.ReviewBidding(); }},
      {kCmdReviewPlay, "Review &Play", "", rules::ReviewPlay, nullptr,
       [](CMainFrame& f, int) { f.ReviewPlay(); }},
      {kCmdReadCommentary, "Read &Commentary", "", rules::ReadCommentary, nullptr,
       [](CMainFrame& f, int) { f.ReadCommentary(); }},
      {kCmdAutobid, "&Autobid Contract", "", rules::Autobid, nullptr,
       [](CMainFrame& f, int) { f.session_->StartAutobid(); }},
      {kCmdAutoplay, "A&utoplay Rest of Hand", "", rules::Autoplay, nullptr,
       [](CMainFrame& f, int) { f.session_->StartAutoplay(); }},
      {kCmdClaim, "C&laim", "", rules::Claim, nullptr, [](CMainFrame& f, int) { f.UserClaim(); }},
      {kCmdTakeBack, "&Take Back Bid/Play", "F9", rules::TakeBack, nullptr,
       [](CMainFrame& f, int) { f.TakeBack(); }},
      {kCmdForward, "&Forward Bid/Play", "F10", rules::Forward, nullptr,
       [](CMainFrame& f, int) { f.Forward(); }},
      {kCmdHint, "&Hint", "F2", rules::Hint, nullptr, [](CMainFrame& f, int) { f.Hint(); }},
      {kCmdNextDeal, "&Next Deal", "", rules::NextDeal, nullptr,
       [](CMainFrame& f, int) { f.session_->AskNextDeal(); }},
      {kCmdAbandonGame, "A&bandon Game", "", rules::AfterStartOffline, nullptr,
       [](CMainFrame& f, int) { f.session_->AskAbandon(); }},
      {kCmdFlowcharts, "&Bidding Flowcharts...", "", rules::Flowcharts, nullptr,
       [](CMainFrame& f, int) { f.ShowFlowcharts(); }},
      {kCmdHandEvaluation, "&Hand Evaluation", "", rules::HandEvaluation, nullptr,
       [](CMainFrame& f, int) { f.ShowHandEvaluation(); }},
      {kCmdAuctionInterpretation, "&Auction Interpretation", "", rules::AuctionInterpretation,
       nullptr, [](CMainFrame& f, int) { f.ShowAuctionInterpretation(); }},
      {kCmdPlayerStatistics, "&Player Statistics", "", rules::Statistics, nullptr,
       [](CMainFrame& f, int) { f.ShowPlayerStatistics(); }},
      {kCmdShowAll, "Show &All", "F5", rules::ShowHands, rules::ShowingAll,
       [](CMainFrame& f, int) { f.ToggleShowMode(kShowAllHands); }},
      {kCmdShowEastWest, "Show &East/West", "", rules::ShowHands, rules::ShowingEastWest,
       [](CMainFrame& f, int) { f.ToggleShowMode(kShowEastWest); }},
      {kCmdShowNorthSouth, "Show &North/South", "Ctrl+M", rules::ShowHands,
       rules::ShowingNorthSouth, [](CMainFrame& f, int) { f.ToggleShowMode(kShowNorthSouth); }},
      {kCmdShowCurrent, "Show &Current Player", "", rules::ShowCurrent, nullptr,
       [](CMainFrame& f, int) { f.view_->ShowCurrent(); }},
      {kCmdHelpContents, "&Contents", "", rules::Always, nullptr,
       [](CMainFrame& f, int id) { f.HelpCommand(id); }},
      {kCmdHelpSearch, "&Search for Help On...", "", rules::Always, nullptr,
       [](CMainFrame& f, int id) { f.HelpCommand(id); }},
      {kCmdHelpUsingHelp, "&How to Use Help", "", rules::Always, nullptr,
       [](CMainFrame& f, int id) { f.HelpCommand(id); }},
      {kCmdHelpGettingStarted, "&Getting Started", "", rules::Always, nullptr,
       [](CMainFrame& f, int id) { f.HelpCommand(id); }},
      {kCmdHelpProgramOverview, "Program &Overview", "", rules::Always, nullptr,
       [](CMainFrame& f, int id) { f.HelpCommand(id); }},
      {kCmdHelpLearningBridge, "&Learning Bridge", "", rules::Always, nullptr,
       [](CMainFrame& f, int id) { f.HelpCommand(id); }},
      {kCmdHelpLearningWith, "Learning &with the Bridge Vexor", "", rules::Always, nullptr,
       [](CMainFrame& f, int id) { f.HelpCommand(id); }},
      {kCmdHelpNewFeatures, "&New Features", "", rules::Always, nullptr,
       [](CMainFrame& f, int id) { f.HelpCommand(id); }},
      {kCmdHelpProgram, "&Bridge Vexor", "", rules::Always, nullptr,
       [](CMainFrame& f, int id) { f.HelpCommand(id); }},
      {kCmdHelpMatch, "Bridge &Match", "", rules::Always, nullptr,
       [](CMainFrame& f, int id) { f.HelpCommand(id); }},
      {kCmdHelpChallenges, "Bridge Chall&enges", "", rules::Always, nullptr,
       [](CMainFrame& f, int id) { f.HelpCommand(id); }},
      {kCmdHelpLibrary, "&Personal Play Library", "", rules::Always, nullptr,
       [](CMainFrame& f, int id) { f.HelpCommand(id); }},
      {kCmdHelpCompetition, "Bridge Compe&tition", "", rules::Always, nullptr,
       [](CMainFrame& f, int id) { f.HelpCommand(id); }},
      {kCmdHelpDealGenerator, "&Deal Generator", "", rules::Always, nullptr,
       [](CMainFrame& f, int id) { f.HelpCommand(id); }},
      {kCmdAbout, "&About Bridge Vexor", "", rules::Always, nullptr,
       [](CMainFrame& f, int) { f.AboutBox(); }},
      {kCmdPlayNewDeal, "Play a New Deal", "", rules::AtStart, nullptr,
       [](CMainFrame& f, int) { f.session_->PlayNewDeal(); }},
      {kCmdGameSingleDeal, "Single Deal", "", rules::Always, rules::SingleDealChosen,
       [](CMainFrame& f, int) { f.session_->ChooseGameType(kTypeSingleDeal); }},
      {kCmdGameRubber, "Rubber", "", rules::Always, rules::RubberChosen,
       [](CMainFrame& f, int) { f.session_->ChooseGameType(kTypeRubber); }},
      {kCmdGameDuplicate, "Duplicate", "", rules::Always, rules::DuplicateChosen,
       [](CMainFrame& f, int) { f.session_->ChooseGameType(kTypeDuplicate); }},
      {kCmdGameChicagoRubber, "Chicago Rubber", "", rules::Always, rules::ChicagoRubberChosen,
       [](CMainFrame& f, int) { f.session_->ChooseGameType(kTypeChicagoRubber); }},
      {kCmdAuctionOver, "Auction Over", "", rules::AuctionOver, nullptr,
       [](CMainFrame& f, int) { f.session_->StartPlayPhase(); }},
      {kCmdStopAuto, "Stop Autobid and Autoplay", "Esc", rules::Always, nullptr,
       [](CMainFrame& f, int) { f.session_->StopAutomaticPlay(); }},
      {kCmdLibrary, "Personal Play Library", "F4", rules::LibraryAtStart, nullptr,
       [](CMainFrame& f, int) { f.LibraryMenu(); }},
      {kCmdMatch, "Bridge Match", "", rules::Match, nullptr,
       [](CMainFrame& f, int) { f.OpenMatch(); }},
      {kCmdDealGenerator, "Deal Generator", "", rules::DealGenerator, nullptr,
       [](CMainFrame& f, int) { f.OpenDealGenerator(); }},
      {kCmdChallenges, "Bridge Challenges", "", rules::Challenges, nullptr,
       [](CMainFrame& f, int) { f.StartChallenges(); }},
      {kCmdTournament, "ACBL Tournament Replay", "", rules::Tournament, nullptr,
       [](CMainFrame& f, int) { f.StartTournament(); }},
      {kCmdResetClocks, "Reset Time Cloc&ks", "", rules::ResetClocks, nullptr,
       [](CMainFrame& f, int) { f.ResetCompetitionClock(); }},
      {kCmdTimePause, "T&ime Pause", "", rules::TimePause, nullptr,
       [](CMainFrame& f, int) { f.TimePause(); }},
      {kCmdCompetitionSetup, "Co&mpetition Settings...", "", rules::CompetitionSetup, nullptr,
       [](CMainFrame& f, int) { f.CompetitionSettings(); }},
      {kCmdAbandonInternal, "Abandon", "", rules::Always, nullptr,
       [](CMainFrame& f, int) { f.session_->AbandonGame(); }},
  };
  return kCommands;
}

// A linear search that returns the first match, or null for an unknown id. Ids must be unique:
// with a duplicate, this would find the first row while actions_ would keep the action of the
// last.
const CMainFrame::Command* CMainFrame::FindCommand(int id) {
  for (const Command& command : Commands()) {
    if (command.id == id) return &command;
  }
  return nullptr;
}

CommandState CMainFrame::CommandStateNow() const {
  // The session supplies the game's part of the state; the lines below add what the frame alone
  // holds: the recording, the competition clock and the two bars.
  CommandState s = GameCommandState(*session_);
  s.recording = IsRecording();
  s.competitionClock = clock_.has_value();
  // isHidden() asks whether the bar itself was hidden, not whether it is on screen, so a bar
  // counts as shown while the main window is still invisible. The toggle commands use the same
  // test. The null check covers calls made before the toolbar is built.
  s.toolbarShown = toolBar_ != nullptr && !toolBar_->isHidden();
  // No null check is needed here, because QMainWindow::statusBar() creates the bar if there is
  // none.
  s.statusBarShown = !statusBar()->isHidden();
  return s;
}

bool CMainFrame::IsCommandEnabled(int id) const {
  const Command* command = FindCommand(id);
  // An id without a row counts as enabled here, yet ExecuteCommand ignores it, so a true result
  // does not prove that the command exists.
  return command == nullptr || command->enabled(CommandStateNow());
}

bool CMainFrame::IsCommandChecked(int id) const {
  const Command* command = FindCommand(id);
  // False for an unknown id and for a command without a check rule; the order of the tests keeps
  // the null rule from being called.
  return command != nullptr && command->checked != nullptr && command->checked(CommandStateNow());
}

void CMainFrame::UpdateCommands() {
  // One snapshot serves all rows, so the actions are set from the same moment and the state is
  // gathered once instead of once a row.
  const CommandState now = CommandStateNow();
  for (const Command& command : Commands()) {
    QAction* a = actions_.value(command.id);
    // No action exists yet if this runs before BuildActions has made it.
    if (a == nullptr) continue;
    a->setEnabled(command.enabled(now));
    // setChecked() emits toggled but not triggered, and the commands are connected to triggered,
    // so correcting a check mark never runs the command.
    if (command.checked != nullptr) a->setChecked(command.checked(now));
  }
}

void CMainFrame::ExecuteCommand(int id) {
  const Command* command = FindCommand(id);
  // The rule is tested against the state now rather than the action's enabled flag, which may be
  // out of date. This also covers callers that pass an id directly without going through an
  // action.
  if (command == nullptr || !command->enabled(CommandStateNow())) return;
  // The handler may open dialogs and change the phase, the bidding box or the settings, so nothing
  // read before this call should be relied on after it.
  command->run(*this, id);
  RefreshStatus();
  // Needed even when the state did not change: Qt flips a checkable action on the click itself,
  // and this sets the mark back to what the rule says. Clicking a show mode that the handler
  // leaves on, for example, would otherwise lose its mark.
  UpdateCommands();
  // Tested after the run, since the command may have opened or closed the box. CloseBiddingBox
  // clears box_ at once, although the widget itself is deleted later.
  if (box_) box_->Refresh();
  Repaint();
}

void CMainFrame::BuildActions() {
  for (const Command& command : Commands()) {
    auto* a = new QAction(QString::fromUtf8(command.text), this);
    // Decided once from the row: a command without a check rule never gets a mark, and
    // UpdateCommands skips setChecked for it.
    a->setCheckable(command.checked != nullptr);
    // An empty string means no accelerator. The field must not be null, because its first
    // character is read here.
    if (command.shortcut[0] != '\0') {
      a->setShortcut(QKeySequence(QString::fromLatin1(command.shortcut)));
      // The key works while this window is the active one, so it does not fire from a separate
      // dialog that has the focus.
      a->setShortcutContext(Qt::WindowShortcut);
    }
    // The mnemonic marks are dropped, so "T&able Top" gives the tip "Table Top".
    QString tip = a->text().remove('&');
    a->setToolTip(tip);
    a->setStatusTip(tip);
    const int id = command.id;
    // The action captures the id alone, and ExecuteCommand finds the row and tests its rule afresh
    // at each trigger. Menu item, toolbar button and key therefore share one path.
    connect(a, &QAction::triggered, this, [this, id] { ExecuteCommand(id); });
    actions_.insert(id, a);
    addAction(a);  // accelerators work whether or not the command is in a menu
  }
  // Has to follow the loop, since it fetches the toolbar's actions from actions_ and sets their
  // icons without a null check.
  RefreshToolbarIcons();
}

// The commands that act on the bidding box during the auction and on the table in the play.

void CMainFrame::TakeBack() {
  // The phase decides who undoes: the bidding box takes back calls during the auction, the table
  // view takes back cards in any other phase.
  if (state().phase == kPhaseAuction) {
    // The phase can be the auction with no box open; the command then does nothing rather than
    // falling through to the cards.
    if (box_) box_->TakeBack();
  } else {
    view_->TakeBackPlay();
  }
}

void CMainFrame::Forward() {
  // Mirrors TakeBack, with the same split between box and view, so both commands act on the same
  // list of calls or cards.
  if (state().phase == kPhaseAuction) {
    if (box_) box_->Forward();
  } else {
    view_->ForwardPlay();
  }
}

void CMainFrame::Hint() {
  // Also reached from the Hint item that stands alone on the menu bar, since that item runs the
  // same command id.
  if (state().phase == kPhaseAuction) {
    if (box_) box_->ShowHint();
  } else {
    view_->ShowHint();
  }
}

void CMainFrame::PrintSetup() {
  // Declared before the dialog so that it outlives it: the modal count rises before the dialog
  // opens and falls after it has closed, and the timers stand still in between.
  ModalScope scope(*this);
  QPrinter printer;
  QPageSetupDialog(&printer, this).exec();
}

void CMainFrame::ToggleSound() {
  // Any value other than 0 counts as on and becomes 0; 0 becomes 1. The stored setting is thus
  // normalised to 0 or 1 by the first toggle.
  settings_.sound = settings_.sound != 0 ? 0 : 1;
  // The setting alone does not reach the player, so it is told here as well; sound_ must already
  // point to one, as it is used unchecked.
  sound_->SetEnabled(settings_.sound != 0);
}

}  // namespace vexor::shell
