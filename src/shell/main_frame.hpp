#pragma once
// The main window: the actions built from the command table, the menus, toolbar and status
// bar, the dialogs and the settings. The game session it owns runs the deal cycle and holds the
// game's state; the frame gives it the window through TableWindow and answers its questions
// with dialogs.

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <memory>
#include <optional>
#include <span>

#include "formats/ppl_file.hpp"
#include "formats/tournament_files.hpp"
#include "modes/competition_clock.hpp"
#include "modes/game_flow.hpp"
#include "modes/match_flow.hpp"
#include "modes/tournament.hpp"
#include "session/asker.hpp"
#include "session/command_rules.hpp"
#include "session/commands.hpp"
#include "session/computer_play.hpp"
#include "session/frame_state.hpp"
#include "session/game_asker.hpp"
#include "session/game_session.hpp"
#include "session/library_asker.hpp"
#include "session/prepared_asker.hpp"
#include "settings/settings.hpp"
#include "shell/print_pages.hpp"
#include "shell/table_painter.hpp"

class QAction;
class QLabel;
class QSettings;
class QToolBar;

namespace vexor::shell {

class BiddingAsker;
class BiddingBox;
class CVexorView;
class HelpWindow;
class SoundPlayer;

struct FrameSetup {
  Asker* asker = nullptr;                  // nothing: real dialogs
  ComputerPlayer* computer = nullptr;      // nothing: the engine
  GameAsker* gameAsker = nullptr;          // nothing: the score, deal and option dialogs
  BiddingAsker* biddingAsker = nullptr;    // nothing: the "Contract" and information dialogs
  LibraryAsker* libraryAsker = nullptr;    // nothing: the personal play library's dialogs
  MatchAsker* matchAsker = nullptr;        // nothing: the bridge match's dialogs
  PreparedAsker* preparedAsker = nullptr;  // nothing: the tournament and challenge dialogs
  std::string preparedFolder;              // "": the tournaments and challenges installed
  std::string progressFolder;              // "": the user's folder keeps the session standings
  CompetitionLimits competition{};         // boards and minutes of a session; 0: no limit
  bool startTimers = true;                 // tests step the view's loop themselves
  Features features{};
};

class CMainFrame : public QMainWindow {
  Q_OBJECT

 public:
  explicit CMainFrame(const FrameSetup& setup = {});
  ~CMainFrame() override;

  // Runs a command as its menu item, button or key would; ignored while it is disabled.
  void ExecuteCommand(int id);
  bool IsCommandEnabled(int id) const;
  bool IsCommandChecked(int id) const;
  // The one update function: enables and checks every command from the state.
  void UpdateCommands();

  // The game: the deal cycle, the engine state, the game in progress and the table's state.
  GameSession& session() { return *session_; }
  const GameSession& session() const { return *session_; }
  EngineState& engine() { return session_->engine(); }
  const EngineState& engine() const { return session_->engine(); }
  void NewDeal(DealStep step, bool nextAskedFor = false) { session_->NewDeal(step, nextAskedFor); }
  void StartPlayPhase() { session_->StartPlayPhase(); }
  void AbandonGame() { session_->AbandonGame(); }
  bool ConfirmAbandon() { return session_->ConfirmAbandon(); }
  void UserClaim();
  bool ScoreThisDeal() { return session_->ScoreThisDeal(); }
  bool CanScoreDeals() const { return session_->CanScoreDeals(); }
  int GameType() const { return session_->GameType(); }
  const GameProgress& game() const { return session_->game(); }
  const GeneratedDealList& generatedDeals() const { return session_->generatedDeals(); }
  // The deal generator's found list, played from `first` on as the "Generated Deal" source.
  void SetGeneratedDeals(std::vector<std::int32_t> numbers, std::size_t first = 0) {
    session_->SetGeneratedDeals(std::move(numbers), first);
  }

  // Status bar: the given message (painted at once when `paintNow`) and the six panes.
  void SetStatusMessage(const std::string& text, bool paintNow = false);
  void RefreshStatus();
  QString StatusPaneText(int pane) const;

  // Shows the window at the stored placement and show state.
  void ShowWithStoredPlacement();
  // Takes over a deal already in play in the engine (the screenshot command sets one up).
  void ShowPlayInProgress();

  settings::Settings& settings() { return settings_; }
  const settings::Settings& settings() const { return settings_; }
  FrameState& state() { return session_->state(); }
  const FrameState& state() const { return session_->state(); }
  Asker& ask();
  ComputerPlayer& computer() { return *computer_; }
  CVexorView* view() const { return view_; }
  QAction* action(int id) const { return actions_.value(id); }
  bool IsModalOpen() const { return modalDepth_ > 0; }
  const EngineOptions& options() const { return session_->options(); }
  TableColors Colors() const;
  // The opening lead chosen in "Specify Contract", handed out once.
  std::optional<Card> TakeSpecifiedLead() { return session_->TakeSpecifiedLead(); }
  const Features& features() const { return features_; }
  void OpenHelpPage(const QString& page);
  // The bidding box while the auction runs, else nothing.
  BiddingBox* biddingBox() const;
  // A recorded auction the user is to reproduce in the next auction (follow mode).
  void SetFollowDeal(std::optional<PplDeal> record) { followDeal_ = std::move(record); }

  // The personal play library (main_frame_library.cpp): its menu, saving the deal on the table,
  // the deal retrieved from a library and played, recording every deal, export to PBN.
  void LibraryMenu();
  void SaveDealToLibrary();
  void ExportDealToPbn();
  void BeginRecording();
  void StopRecording();
  bool IsRecording() const { return recording_.has_value(); }
  const std::optional<std::string>& recordingFile() const { return recording_; }
  // At the end of each deal while recording: the deal's texts are asked and it is appended.
  void RecordFinishedDeal();
  bool PlayingStoredDeal() const { return storedDeal_.has_value(); }
  // The "Deal Complete" choice after a stored deal: another deal from the library, the same
  // deal again, or the main menu.
  void FinishStoredDeal(DealCompleteChoice choice);
  void PlayAnotherStoredDeal();
  void ReadCommentary();

  // The bridge match (main_frame_match.cpp): its menus, each board dealt and played, and the
  // board's end, which records it in the match and goes on to the next board.
  bool PlayingMatch() const { return match_ != nullptr; }
  const MatchFlow* match() const { return match_.get(); }
  // A board the computer replays quickly skips "Deal Complete": it is scored at once.
  bool MatchScoresAtOnce() const;
  void FinishMatchBoard(DealCompleteChoice choice);
  void RecordMatchBoard();
  // The double-dummy review of a deal record (the deal just played, a library deal, an
  // imported game); a record that is not four whole hands is refused with a message.
  void AnalyseDeal(const PplDeal& record);

  // Tournament replays and bridge challenges (main_frame_prepared.cpp).
  void StartTournament();
  void StartChallenges();
  bool PlayingTournament() const { return tournament_.has_value(); }
  bool PlayingChallenge() const { return challengeSet_.has_value(); }
  const std::optional<TournamentSession>& tournament() const { return tournament_; }
  // At the end of a tournament board: it is scored, the scores shown, the next board dealt.
  void FinishTournamentBoard();
  // "Reset Time Clocks": the session's time used goes back to nothing.
  void ResetCompetitionClock();
  const std::optional<CompetitionClock>& competitionClock() const { return clock_; }
  // "Time Pause": the clocks stand still until the user goes on. "Competition Settings": the
  // boards and minutes of the sessions started from now on.
  void TimePause();
  void CompetitionSettings();
  const CompetitionLimits& competitionLimits() const { return competitionLimits_; }
  // Each second of a timed session: the table's "Time left" line follows the clock.
  void ShowCompetitionTime();
  bool IsCompetitionTimeShown() const { return clockTimer_.isActive(); }
  // The card a challenge asks the computer for now, when its recorded line still holds.
  std::optional<Card> RequiredChallengeCardNow() const;
  // False, with the challenge's message shown, for a card the challenge refuses.
  bool AcceptsUserCard(Card card);

  // Sound (main_frame_sound.cpp): a computer player's call or card spoken, the praise at the end
  // of a deal the user's side declared and made; nothing while sound is off.
  void SpeakCall(Call call);
  void SpeakCard(Card card);
  void PraiseMadeContract();

  // Printing (main_frame_print.cpp): the deal on the table, and a set of one seat's hands.
  PrintDocument DealInformationDocument() const;
  void PrintDealInformation();
  void PrintSetOfDeals();

  // Counts the question and message boxes open during the play, so the timers stand still.
  class ModalScope {
   public:
    explicit ModalScope(CMainFrame& frame) : frame_(frame) { frame_.EnterModal(); }
    ~ModalScope() { frame_.LeaveModal(); }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

   private:
    CMainFrame& frame_;
  };

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  class GuardedAsker;
  class GuardedGameAsker;
  class SessionWindow;
  // The first dialog to open stops the competition clock, the last to close starts it again.
  void EnterModal();
  void LeaveModal();

  void BuildActions();
  void BuildMenus();
  void BuildToolBar();
  void BuildStatusBar();
  void LoadStoredSettings();
  void SaveStoredSettings(bool tellFailure);
  void StorePlacement();
  void Repaint();

  void OpenDealGenerator();
  void GameplayOptions();
  void BiddingOptions();
  void PlayersDialog();
  // The player statistics (main_frame_stats.cpp): read at start, written back at exit unless
  // the file could not be read, and the collected player chosen from the "Stats" settings.
  void LoadStatistics();
  void SaveStatistics(bool report);
  void ChooseStatisticsPlayer();
  void ShowPlayerStatistics();
  // The modes the frame plays leave when the game is abandoned.
  void LeaveModes();
  void UndoRotation() { session_->UndoRotation(); }
  // Before a library deal or a match board: the bidding box closed, the hands as dealt, the
  // automatic bidding and play and every table mark of the last deal cleared.
  void ClearTableForStoredBoard();
  void ToggleShowMode(int mode);
  void PickColor(int id);
  void RefreshToolbarIcons();
  void SaveOptionSet();
  void LoadOptionSet();
  void SaveCurrentScore();
  void LoadScore();
  void ResetFactorySettings();
  void ReviewBidding();
  void ReviewPlay();
  // The commands' own handlers (main_frame_commands.cpp).
  struct Command;
  static std::span<const Command> Commands();
  static const Command* FindCommand(int id);
  CommandState CommandStateNow() const;
  void TakeBack();
  void Forward();
  void Hint();
  void PrintSetup();
  void ToggleSound();
  void AboutBox();
  void HelpCommand(int id);
  void OpenBiddingBox();
  void CloseBiddingBox();
  void ShowHandEvaluation();
  void ShowAuctionInterpretation();
  void ShowFlowcharts();
  std::string LibraryFolder() const;
  std::optional<std::string> AskLibraryFile(LibraryFiles files, bool save);
  // With `analyse`, the list offers the double-dummy review of the highlighted deal.
  std::optional<int> AskDealFromList(const PplLibrary& library,
                                     const std::function<void(int)>& analyse = {});
  std::optional<LibraryTexts> AskDealTexts(const LibraryTexts& texts, bool views);
  // The texts of a record not on the table; its own auction and play are shown when it is sound.
  std::optional<LibraryTexts> AskStoredDealTexts(const PplDeal& deal, bool sound);
  std::optional<PplLibrary> OpenLibrary(const std::string& path);
  std::optional<std::vector<PplEntry>> ReadForeignDeals(const std::string& path, std::string& error,
                                                        bool& bidsAtOnce);
  bool AppendToLibrary(const std::string& path, const PplDeal& deal);
  bool RetrieveStoredDeal();
  // How a stored deal starts: the library asks whether it is played as entered; a tournament
  // board is bid afresh; a challenge is played in its stored contract.
  enum class StoredStart { kAskAsEntered, kBidAfresh, kAsStored };
  bool StartStoredDeal();
  std::filesystem::path PreparedDataFolder() const;
  std::filesystem::path ProgressFolder() const;
  void PlayNextTournamentBoard();
  void ShowTournamentLines();
  bool ChooseChallengeDeal();
  void LeavePreparedPlay();
  bool EnterStoredDeal();
  bool EditStoredDeal();
  void DeleteStoredDeal();
  void OpenMatch();
  bool StartMatchBoard();
  void ContinueMatch(MatchStep step);
  MatchHooks MatchHooksOfFrame();

  Features features_;
  std::unique_ptr<Asker> ownAsker_;
  std::unique_ptr<ComputerPlayer> ownComputer_;
  std::unique_ptr<GuardedAsker> guarded_;
  ComputerPlayer* computer_ = nullptr;
  std::unique_ptr<GameAsker> ownGameAsker_;
  std::unique_ptr<GuardedGameAsker> guardedGame_;
  GameAsker* gameAsker_ = nullptr;
  int modalDepth_ = 0;

  settings::Settings settings_;
  std::unique_ptr<SessionWindow> sessionWindow_;
  std::unique_ptr<GameSession> session_;

  CVexorView* view_ = nullptr;
  QToolBar* toolBar_ = nullptr;
  std::array<QLabel*, 7> panes_{};
  QHash<int, QAction*> actions_;
  QPointer<HelpWindow> help_;
  std::unique_ptr<BiddingAsker> ownBiddingAsker_;
  BiddingAsker* biddingAsker_ = nullptr;
  QPointer<BiddingBox> box_;
  std::optional<PplDeal> followDeal_;
  std::unique_ptr<LibraryAsker> ownLibraryAsker_;
  LibraryAsker* libraryAsker_ = nullptr;
  std::optional<PplDeal> storedDeal_;  // the library deal on the table
  bool storedDealBidsAtOnce_ = false;  // an ACBL-notation deal goes straight to the auction
  bool enteringOnTable_ = false;       // the user bids and plays every seat of a new deal
  struct LibraryPlace {
    std::string path;
    int index = 0;
  };
  std::optional<LibraryPlace> editing_;   // the record a deal on the table replaces when saved
  std::optional<std::string> recording_;  // the file every deal played goes to
  std::unique_ptr<MatchAsker> ownMatchAsker_;
  MatchAsker* matchAsker_ = nullptr;
  std::unique_ptr<MatchFlow> match_;  // the match being played
  bool matchQuick_ = false;           // the computer's board runs without pauses
  int recordedDeals_ = 0;
  std::unique_ptr<PreparedAsker> ownPreparedAsker_;
  PreparedAsker* preparedAsker_ = nullptr;
  std::string preparedFolder_;
  std::string progressFolder_;
  CompetitionLimits competitionLimits_{};
  StoredStart storedStart_ = StoredStart::kAskAsEntered;
  std::optional<TournamentSession> tournament_;
  int tournamentBoard_ = 0;
  std::vector<std::string> tournamentNames_;  // tournament, session and session type
  std::optional<CompetitionClock> clock_;
  QTimer clockTimer_;  // runs while a timed session is played and the window's timers run
  std::optional<IndexEntry> challengeSet_;
  bool startTimers_ = true;
  bool saved_ = false;
  bool statsReadable_ = true;  // false: the file on disk stays as it is
  bool statsSaved_ = false;
  SoundPlayer* sound_ = nullptr;
  void StartSound();
  void SayGoodbye();
};

}  // namespace vexor::shell
