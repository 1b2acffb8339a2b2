// The main frame's menus, toolbar and status bar; the menus and the toolbar list command ids,
// whose actions the command table builds.

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "shell/main_frame.hpp"
#include "shell/qt_text.hpp"
#include "shell/toolbar_icons.hpp"

namespace vexor::shell {

namespace {

// Builds the frame's bars from lists of command ids and keeps the status bar's texts current.
// Menus and toolbar are given the same QAction objects, looked up by id in actions_, so a change
// to one action shows in both places. That map has to be filled by BuildActions before BuildMenus
// and BuildToolBar run. Status text is pulled, not pushed: RefreshStatus reads the session state
// and the engine and writes the result into the labels that BuildStatusBar stored in panes_.
struct MenuSpec {
  const char* title;
  // The list merely points at its elements. They live as long as kMenus because each row is
  // initialised in place; assigning a braced list to this field later would leave it dangling.
  std::initializer_list<int> items;  // 0 is a separator
};

// Row order is the order on the menu bar. Help is kept apart because the single Hint item goes
// between these menus and it.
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

// An id added here needs a row in the command table and an icon: RefreshToolbarIcons calls through
// the looked-up action without a null check.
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
// Entry i belongs to kPaneWidths[i] and to panes_[i + 1], so the two arrays must stay in the same
// order. The deal number is the largest signed 32-bit value.
constexpr std::array<const char*, 6> kPaneWidestText{"Deal: 2147483647", "Dealer: North",
                                                     "Vul: Neither",     "7 N** by North",
                                                     "NS Tricks: 13",    "EW Tricks: 13"};

}  // namespace

// The icons are drawn in the current card back, table and highlight colours, so they have to be
// made again after one of those colours changes.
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
    // Rules are evaluated again just before the menu opens, so its items match the state at that
    // moment even if nothing refreshed them since the last command.
    connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommands);
  };
  for (const MenuSpec& m : kMenus) fill(menuBar()->addMenu(QString::fromUtf8(m.title)), m.items);
  // The hint also stands alone on the menu bar.
  auto* hint = new QAction("Hin&t", this);
  // Going through ExecuteCommand applies the same enabling rule and the same refresh afterwards as
  // the Hint item in the Game menu.
  connect(hint, &QAction::triggered, this, [this] { ExecuteCommand(kCmdHint); });
  // This second action is not in actions_, so UpdateCommands does not reach it; it copies the
  // enabled state whenever the real Hint action reports a change.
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
    // Pane 0 takes the spare width through its stretch factor. As a normal widget it gives way to
    // temporary messages such as the actions' status tips, while the permanent panes stay visible.
    if (i == 0) {
      statusBar()->addWidget(label, 1);
    } else {
      // Pane 1 uses entry 0: if its text measures 110 pixels, 110 + 12 = 122 beats the fixed 115;
      // at 90 the sum is 102 and 115 stays.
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
  // repaint() draws at once instead of waiting for the event loop, so the message is visible
  // before a long computation that follows the call.
  if (paintNow && panes_[0] != nullptr) panes_[0]->repaint();
}

void CMainFrame::RefreshStatus() {
  // Before the status bar is built there is nothing to write to. A message set that early stays in
  // the state and appears at the next refresh.
  if (panes_[0] == nullptr) return;
  panes_[0]->setText(Q(StatusMessageText(state(), engine())));
  const auto texts = StatusPaneTexts(state(), engine());
  // Text i goes to pane i + 1, since pane 0 holds the message; StatusPaneTexts may therefore
  // return at most six texts.
  for (std::size_t i = 0; i < texts.size(); ++i) panes_[i + 1]->setText(Q(texts[i]));
}

// Pane 0 is the message and 1 to 6 are the fixed panes; a number outside that range gives an empty
// string. The status bar must already be built.
QString CMainFrame::StatusPaneText(int pane) const {
  return pane >= 0 && pane < static_cast<int>(panes_.size())
             ? panes_[static_cast<std::size_t>(pane)]->text()
             : QString();
}

}  // namespace vexor::shell
