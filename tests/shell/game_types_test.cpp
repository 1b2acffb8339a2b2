// Games played deal after deal through the window on the offscreen platform: a rubber to its
// end, Chicago games with the dealer and vulnerability of each position, a duplicate board
// replayed by the computer at the other table, user-entered and generated deals, and the
// Gameplay sheet.

#include <unistd.h>
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/clock.hpp"
#include "formats/generated_deals.hpp"
#include "formats/score_file.hpp"
#include "frame_fixture.hpp"
#include "game_fixture.hpp"
#include "options/gameplay_sheet.hpp"
#include "shell/bidding_box.hpp"
#include "shell/dialogs.hpp"
#include "shell/game_dialogs.hpp"
#include "shell/vexor_view.hpp"

using namespace vexor;
using namespace vexor::shell;
using namespace vexor::shell::testing;

namespace {

// The tricks the declaring side takes when every seat plays its lowest legal card, as the
// scripted players do.
int TricksByLowestCards(EngineState copy, Seat declarer) {
  // The state is passed by value, so the trial leaves the caller's deal as it was. The level of
  // the contract does not affect how many tricks are taken, so 1 notrump serves as well as 3.
  SetContractWithoutAuction(copy, Call::Bid(1, kNotrump).value);
  SetDeclarer(copy, declarer);
  SetDoubling(copy, 0);
  StartPlay(copy);
  // Called once before the first card and then between tricks, which makes 13 calls for 13 tricks.
  CloseTrick(copy);
  for (int card = 0; card < 52; ++card) {
    PlayCard(copy, LowestLegalCard(copy));
    if (IsTrickComplete(copy)) {
      CountTrick(copy);
      // Card 51 is the last, and no further trick has to be made ready.
      if (card < 51) CloseTrick(copy);
    }
  }
  return GetDeclarerTricks(copy);
}

// Specifies, for each deal, a notrump contract that makes exactly (a game when the tricks
// allow), and notes the dealer and vulnerability the deal was given.
class ContractChoosingAsker : public ScriptedAsker {
 public:
  // Plays the deal out for South and then for East, and the first to reach nine tricks declares 3
  // notrump, so either side can win games and a rubber comes to an end. Failing that South
  // declares at the level of its own count: 8 tricks give 8 - 6 = 2 notrump. With fewer than 7
  // tricks the contract is 1 notrump and goes down. The engine pointer must be set before the
  // first deal, as it is used unchecked.
  std::optional<SpecifiedContract> SpecifyContract(
      const SpecifiedContract&,
      const std::function<std::string(const SpecifiedContract&)>&) override {
    const EngineState& e = *engine;
    // Noted before the contract is chosen, in the order of the deals; the Chicago tests compare
    // this list with the expected rotation, and the generated deals test compares the numbers.
    dealt.emplace_back(GetDealer(e), GetVulnerability(e));
    numbers.push_back(GetDealNumber(e));
    for (const Seat declarer : {kSouth, kEast}) {
      const int tricks = TricksByLowestCards(e, declarer);
      if (tricks >= 9) return SpecifiedContract{3, kNotrump, declarer, 0, std::nullopt};
    }
    const int south = TricksByLowestCards(e, kSouth);
    if (south >= 7) return SpecifiedContract{south - 6, kNotrump, kSouth, 0, std::nullopt};
    return SpecifiedContract{1, kNotrump, kSouth, 0, std::nullopt};
  }
  std::optional<DealSetting> DealerAndVulnerability(const DealSetting& current) override {
    // Counts how often the question is put and accepts the proposal unchanged. A Chicago game must
    // not ask it, a single deal must.
    ++dealDialogs;
    return current;
  }
  const EngineState* engine = nullptr;  // the frame's
  std::vector<std::pair<Seat, Vulnerability>> dealt;
  std::vector<std::int32_t> numbers;
  int dealDialogs = 0;
};

// The bidding box's "Contract" dialog answered "OK".
class QuietBiddingAsker : public BiddingAsker {
 public:
  bool ContractRebid(const QString&, bool) override { return false; }
  // Returns at once, so a dialog opened from the bidding box cannot hold up the test.
  void ShowDialog(QDialog&) override {}
};

}  // namespace

// Plays whole games in a real frame whose askers are scripts. A test fills in the answers, starts
// a game with StartGame and steps it with PlayDeal, since the frame's timers are off. The scripts
// also record what they were asked and shown, such as score sheets, messages and questions, and
// those records are what most checks read. init() makes the scripts and the frame anew for each
// test.
class GameTypesTest : public QObject {
  Q_OBJECT

 private:
  // The frame is given plain pointers to these objects, so they must outlive it; cleanup()
  // destroys the frame while they still exist.
  std::unique_ptr<ContractChoosingAsker> asker_;
  std::unique_ptr<ScriptedComputer> computer_;
  std::unique_ptr<ScriptedGameAsker> games_;
  std::unique_ptr<CMainFrame> frame_;
  QuietBiddingAsker bidding_;

  void MakeFrame(bool biddingBox = false) {
    // A test may call this a second time. The old frame saves its settings as it closes, so it has
    // to be gone before the new one is made.
    frame_.reset();
    FrameSetup setup = ScriptedSetup(*asker_, computer_.get());
    setup.biddingAsker = &bidding_;
    setup.features.biddingBox = biddingBox;
    setup.gameAsker = games_.get();
    setup.features.scoring = true;
    setup.features.optionDialogs = true;
    setup.features.userEnteredDeals = true;
    setup.features.generatedDeals = true;
    frame_ = std::make_unique<CMainFrame>(setup);
    // The engine lives inside the frame, so the pointer is renewed with each new frame.
    asker_->engine = &frame_->engine();
    ShowFrame(*frame_);
  }
  CVexorView* view() { return frame_->view(); }
  EngineState& engine() { return frame_->engine(); }
  int phase() { return frame_->state().phase; }

  void StartGame(int gameType) {
    // Set before the command, because a game keeps the type it started with.
    frame_->settings().gameType = gameType;
    frame_->ExecuteCommand(kCmdPlayNewDeal);
  }

  // Plays the deal on the table to its "Deal Complete" (the user's cards are the lowest legal
  // ones too), whatever follows it.
  void PlayDeal() {
    // Waits for the count to change and does not look at the phase alone: when "Deal Complete" has
    // been answered the next deal may already be on the table, again in the play phase. Leaving
    // the play phase ends the loop too, and the guard stops a deal that makes no progress.
    const int completes = asker_->dealCompletes;
    for (int guard = 0; guard < 400 && asker_->dealCompletes == completes && phase() == kPhasePlay;
         ++guard) {
      // Under autoplay the human's cards are played by the timer as well, so this case comes
      // before the one for the user's cards.
      if (frame_->state().autoplay) {
        view()->OnTimer(CVexorView::kComputerMoveTimer);
      } else if (view()->IsWaitingForTrickClose()) {
        // A finished trick is taken off before another card is played.
        view()->FinishTrick();
      } else if (GetCardsInTrick(engine()) < 4 && IsHumanToPlay(engine(), true)) {
        // After four cards nobody is to play, so the count is checked before asking whose turn it
        // is.
        view()->PlayComputerCard(LowestLegalCard(engine()));
      } else {
        view()->OnTimer(CVexorView::kComputerMoveTimer);
      }
    }
  }

  void ScoreEveryDeal(int deals) {
    // Queues one "Score" answer per expected "Deal Complete".
    asker_->dealCompleteChoices.assign(static_cast<std::size_t>(deals), DealCompleteChoice::kScore);
  }

 private slots:
  void init() {
    // Settings are cleared and the clock fixed before the frame is made, so the same first deal
    // number comes up in each run.
    StartWindowTest();
    asker_ = std::make_unique<ContractChoosingAsker>();
    computer_ = std::make_unique<ScriptedComputer>();
    games_ = std::make_unique<ScriptedGameAsker>();
    MakeFrame();
  }
  void cleanup() { EndWindowTest(frame_); }

  void rubberPlayedToItsEnd() {
    // How many deals a rubber takes depends on the cards, so 40 is an upper bound and not the
    // expected number.
    ScoreEveryDeal(40);
    asker_->answers = {false};  // no new rubber
    StartGame(kTypeRubber);
    for (int deal = 0; deal < 40 && phase() == kPhasePlay; ++deal) PlayDeal();
    QCOMPARE(phase(), static_cast<int>(kPhaseStart));
    QCOMPARE(asker_->questions.size(), std::size_t{1});
    QCOMPARE(asker_->questions.back(),
             std::string("The rubber is complete. Do you wish to start a new rubber?"));
    // Scoring shows the sheet after each deal, so there are as many sheets as completed deals.
    QCOMPARE(games_->sheets.size(), static_cast<std::size_t>(asker_->dealCompletes));
    const SheetView& last = games_->sheets.back();
    QCOMPARE(last.title, std::string("Rubber Score"));
    const RubberSheet& sheet = engine().rubber;
    QVERIFY(sheet.rubberComplete);
    const int winner = sheet.sides[0].hasGame ? 0 : 1;
    bool bonusShown = false;
    // Looks through the rows above the line, as the place of the bonus depends on the entries
    // before it.
    for (const SheetRow& row : last.above) bonusShown |= row[winner].label == "Rubber bonus";
    QVERIFY(bonusShown);
    QCOMPARE(last.totals[winner], std::to_string(sheet.sides[winner].rubberTotal));
  }

  void rubberGoesOnWhenANewRubberIsWanted() {
    ScoreEveryDeal(40);
    // Yes after the first rubber, No after the second, which ends the game.
    asker_->answers = {true, false};
    StartGame(kTypeRubber);
    for (int deal = 0; deal < 40 && phase() == kPhasePlay; ++deal) PlayDeal();
    QCOMPARE(asker_->questions.size(), std::size_t{2});
    // The first rubber was booked when the deal after it started.
    QCOMPARE(engine().rubber.rubbersCompleted, 1);
  }

  void chicagoRubberOfFourDeals() {
    ScoreEveryDeal(4);
    StartGame(kTypeChicagoRubber);
    // The position runs from 1 during the game and is back at 0 once the four deals are over.
    QCOMPARE(frame_->game().chicagoPosition, 1);
    for (int deal = 0; deal < 4; ++deal) PlayDeal();
    using Dealt = std::vector<std::pair<Seat, Vulnerability>>;
    // The dealer moves round the table while the vulnerability goes from none to one side, the
    // other side and both.
    QCOMPARE(asker_->dealt,
             (Dealt{{kNorth, kVulNone}, {kEast, kVulNS}, {kSouth, kVulEW}, {kWest, kVulBoth}}));
    QCOMPARE(games_->sheets.size(), std::size_t{4});
    QCOMPARE(games_->sheets.back().title, std::string("Chicago Rubber Score"));
    // The script records a message as its title and text joined by a bar.
    QCOMPARE(asker_->messages.back(),
             std::string("Bridge Vexor|You have finished the four deal game."));
    QCOMPARE(phase(), static_cast<int>(kPhaseStart));
    QCOMPARE(engine().chicago.dealsScored, 0);
    // The position in the game fixes dealer and vulnerability, so the user is not asked.
    QCOMPARE(asker_->dealDialogs, 0);
    QCOMPARE(frame_->game().chicagoPosition, 0);
  }

  void duplicateBoardReplayedAtTheOtherTable() {
    asker_->dealCompleteChoices = {DealCompleteChoice::kScore, DealCompleteChoice::kScore,
                                   DealCompleteChoice::kMainMenu};
    StartGame(kTypeDuplicate);
    // Noted before the play, because the other table must get the same board.
    const std::int32_t board = GetDealNumber(engine());
    PlayDeal();  // table 1, scored: the replay begins
    QCOMPARE(games_->duplicates.size(), std::size_t{1});
    QVERIFY(games_->duplicates[0].skipReplayEnabled);
    QVERIFY(!games_->duplicates[0].tables[0].contract.empty());
    // Table 2 has not played yet, so its column is blank.
    QVERIFY(games_->duplicates[0].tables[1].contract.empty());
    QCOMPARE(asker_->questions.back(),
             std::string("Quick replay?\n(do not pause after each trick)"));
    QVERIFY(IsReplayInProgress(engine()));
    QCOMPARE(GetDealNumber(engine()), board);
    // If the replay is not in the play phase there are no cards to step, and the comparison must
    // have appeared without them.
    if (phase() == kPhasePlay) {
      QVERIFY(frame_->state().autoplay);
      QCOMPARE(frame_->StatusPaneText(0), QString("Vexor Replay in Progress"));
      PlayDeal();  // table 2, scored: the comparison
    }
    QCOMPARE(games_->duplicates.size(), std::size_t{2});
    const DuplicateView& v = games_->duplicates[1];
    QVERIFY(!v.tables[0].northSouthScore.empty());
    QVERIFY(!v.tables[1].northSouthScore.empty());
    const int first = std::stoi(v.tables[0].northSouthScore);
    const int second = std::stoi(v.tables[1].northSouthScore);
    // Both scores are seen from North-South, so their difference is the swing between the tables:
    // 400 against -50 is 450 points, or 10 IMPs.
    const int expected = ImpsForDifference(std::abs(first - second));
    if (first != second) {
      // The higher North-South score wins for its own column; the other column stays blank and
      // does not show a nought.
      const std::size_t winner = first > second ? 0 : 1;
      QCOMPARE(v.difference[winner], std::to_string(std::abs(first - second)));
      QCOMPARE(v.imps[winner], std::to_string(expected));
      QCOMPARE(v.totals[winner], std::to_string(expected));
      QVERIFY(v.imps[1 - winner].empty());
    } else {
      QCOMPARE(v.imps, (std::array<std::string, 2>{"0", "0"}));  // a tie shows as nought
    }
    // Singular for one board; the Chicago test below sees the plural after four.
    QCOMPARE(v.totalsLabel, std::string("1 Board Total"));
    // The next deal is a new board at table 1.
    QVERIFY(!IsReplayInProgress(engine()));
    QVERIFY(GetDealNumber(engine()) != board);
  }

  void duplicateReplayBidThroughTheBiddingBox() {
    // init() made a frame without the box, so it is replaced by one that has it.
    MakeFrame(true);
    asker_->dealCompleteChoices = {DealCompleteChoice::kScore, DealCompleteChoice::kScore,
                                   DealCompleteChoice::kMainMenu};
    StartGame(kTypeDuplicate);
    PlayDeal();
    QVERIFY(IsReplayInProgress(engine()));
    // With the bidding box the replay starts in the auction, which then has to be stepped before
    // any card can be played.
    QCOMPARE(phase(), static_cast<int>(kPhaseAuction));
    QVERIFY(frame_->biddingBox() != nullptr);
    QCOMPARE(frame_->StatusPaneText(0), QString("Vexor Replay in Progress"));
    // The frame's timers are stopped, so the computer's bidding is stepped by hand, with a limit
    // in case the auction does not end.
    for (int guard = 0; guard < 400 && phase() == kPhaseAuction; ++guard)
      frame_->biddingBox()->OnTimer(BiddingBox::kAutobidTimer);
    PlayDeal();
    QCOMPARE(games_->duplicates.size(), std::size_t{2});
    QVERIFY(!games_->duplicates[1].tables[1].northSouthScore.empty());
    QCOMPARE(games_->duplicates[1].totalsLabel, std::string("1 Board Total"));
  }

  void displayScoreShowsTheSheetOfTheGame() {
    StartGame(kTypeRubber);
    QVERIFY(frame_->IsCommandEnabled(kCmdDisplayScore));
    frame_->ExecuteCommand(kCmdDisplayScore);
    QCOMPARE(games_->sheets.size(), std::size_t{1});
    QCOMPARE(games_->sheets[0].title, std::string("Rubber Score"));
    frame_->settings().gameType = kTypeDuplicate;  // counts from the next new game only
    frame_->ExecuteCommand(kCmdDisplayScore);
    // A second rubber sheet and still no duplicate view show that the running game decides which
    // sheet appears.
    QCOMPARE(games_->sheets.size(), std::size_t{2});
    QVERIFY(games_->duplicates.empty());
  }

  void clearStartsANewBoardWithTheTotalsCleared() {
    asker_->dealCompleteChoices = {DealCompleteChoice::kScore, DealCompleteChoice::kMainMenu};
    // The script presses Clear once, when the first table's result is shown.
    games_->clears = {true};
    StartGame(kTypeDuplicate);
    const std::int32_t board = GetDealNumber(engine());
    PlayDeal();
    // Clearing drops the pending replay as well as the totals, so the next deal is a fresh board
    // and no board counts as completed.
    QVERIFY(!IsReplayInProgress(engine()));
    QVERIFY(GetDealNumber(engine()) != board);
    QCOMPARE(engine().duplicate.boardsCompleted, 0);
  }

  // The score saved and loaded in the middle of a deal: the loaded rubber's games set the
  // vulnerability of the deal on the table, and a damaged file changes nothing.
  void rubberScoreSavedAndLoadedDuringADeal() {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "vexor_window_rubber_score";
    std::filesystem::create_directories(dir);
    StartGame(kTypeRubber);
    QVERIFY(frame_->IsCommandEnabled(kCmdSaveScore) && frame_->IsCommandEnabled(kCmdLoadScore));
    games_->scoreFile = (dir / "RubberScore.rbr").string();
    frame_->ExecuteCommand(kCmdSaveScore);
    QCOMPARE(std::filesystem::file_size(*games_->scoreFile),
             static_cast<std::uintmax_t>(kRubberScoreFileSize));
    // The flag is true when the file is chosen for saving; the load below expects false.
    QCOMPARE(games_->scoreFileChoices.back(),
             (std::pair<std::string, bool>{"Rubber Scores (*.rbr)", true}));

    // A sheet unlike that of the game in progress. Side 1 has a game, so loading it must make
    // East-West vulnerable in the deal on the table.
    RubberSheet saved;
    saved.rubbersCompleted = 2;
    saved.gameIndex = 1;
    saved.sides[1].hasGame = true;
    saved.sides[1].rubberTotal = 400;
    const std::filesystem::path other = dir / "Other.rbr";
    QVERIFY(SaveRubberScore(other, saved).ok());
    games_->scoreFile = other.string();
    frame_->ExecuteCommand(kCmdLoadScore);
    QCOMPARE(games_->scoreFileChoices.back().second, false);
    QVERIFY(engine().rubber == saved);
    QCOMPARE(GetVulnerability(engine()), kVulEW);

    // Overwrites the file that the script still names. The stream is a temporary, closed at the
    // end of the statement, so the bytes are on disk before the load.
    std::ofstream(other, std::ios::binary | std::ios::trunc) << std::string(579, '\0');
    const std::size_t messages = asker_->messages.size();
    frame_->ExecuteCommand(kCmdLoadScore);
    QCOMPARE(asker_->messages.size(), messages + 1);
    QVERIFY(asker_->messages.back().find("could not be loaded") != std::string::npos);
    // The refused load leaves both the sheet and the vulnerability as the good one set them.
    QVERIFY(engine().rubber == saved);
    QCOMPARE(GetVulnerability(engine()), kVulEW);
    std::filesystem::remove_all(dir);
  }

  void duplicateScoreSavedAndLoadedDuringADeal() {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "vexor_window_duplicate_score";
    std::filesystem::create_directories(dir);
    StartGame(kTypeDuplicate);
    // Kept for the end of the test: a loaded duplicate score, unlike a rubber score, must not
    // change the vulnerability of the deal in progress.
    const Vulnerability vulnerability = GetVulnerability(engine());
    games_->scoreFile = (dir / "DuplicateScore.dup").string();
    frame_->ExecuteCommand(kCmdSaveScore);
    QCOMPARE(std::filesystem::file_size(*games_->scoreFile),
             static_cast<std::uintmax_t>(kDuplicateScoreFileSize));
    QCOMPARE(games_->scoreFileChoices.back().first, std::string("Duplicate Scores (*.dup)"));
    // Written over the file just saved, so the totals read back can only come from the file and
    // not from the running game.
    DuplicateBoard board;
    board.boardsCompleted = 7;
    board.tables[0].impTotal = 12;
    board.tables[1].impTotal = 3;
    QVERIFY(SaveDuplicateScore(*games_->scoreFile, board).ok());
    frame_->ExecuteCommand(kCmdLoadScore);
    QCOMPARE(engine().duplicate.boardsCompleted, 7);
    QCOMPARE(engine().duplicate.tables[0].impTotal, 12);
    QCOMPARE(engine().duplicate.tables[1].impTotal, 3);
    QCOMPARE(GetVulnerability(engine()), vulnerability);
    std::filesystem::remove_all(dir);
  }

  void rubberScoreDialogShowsAndClearsTheSheet() {
    RubberSheet sheet;
    DealResult deal;
    deal.contract = Contract{4, kSpades, false, false, kNorth};
    deal.declarerTricks = 11;
    ScoreRubberDeal(sheet, deal);
    // The dialog gets functions and not a copy of the sheet. Clear changes the sheet itself and
    // the rows are then read from it again, which is why they are empty at the end.
    ScoreSheetDialog dialog([&sheet] { return RubberSheetView(sheet); },
                            [&sheet] { ClearRubberSheet(sheet); });
    QCOMPARE(dialog.windowTitle(), QString("Rubber Score"));
    const auto rows = dialog.ShownRows();
    // Five rows above the line, the nearest last; then the first game's first entry.
    QCOMPARE(rows[4][0], QString("30"));
    // 4 Spades needs 10 tricks and 11 were taken, so one undoubled overtrick scores 30 above the
    // line while the contract is entered below it.
    QCOMPARE(rows[4][1], QString("1 Overtrick"));
    QCOMPARE(rows[5][1], QString("4 Spades made"));
    QVERIFY(dialog.ClearButton()->isEnabled());
    dialog.ClearButton()->click();
    QCOMPARE(sheet.sides[0].rubberTotal, 0);
    QVERIFY(dialog.ShownRows()[5][1].isEmpty());
  }

  void duplicateScoreDialogCellsAndButtons() {
    DuplicateBoard board;
    DealResult deal;
    deal.contract = Contract{3, kNotrump, false, false, kSouth};
    deal.declarerTricks = 9;
    ScoreDuplicateDeal(board, deal, kTableOne);
    bool cleared = false;
    DuplicateScoreDialog dialog(
        [&board] { return MakeDuplicateView(board, kTableOne, false, true); },
        [&] { cleared = true; });
    QCOMPARE(dialog.windowTitle(), QString("Duplicate Score"));
    QCOMPARE(dialog.Cell("Contract:", 1), QString("3NT by South"));
    // Nine tricks just make 3 notrump; 300 is the game bonus when not vulnerable.
    QCOMPARE(dialog.Cell("Bonus:", 1), QString("300"));
    QCOMPARE(dialog.Cell("", 1), QString("Table 1 Result"));
    QVERIFY(dialog.SkipButton()->isEnabled());
    dialog.SkipButton()->click();
    QVERIFY(dialog.skipReplay());
    // The same board with the Chicago flag set: the caption changes, and both Skip and Clear are
    // disabled though the last argument is still true.
    DuplicateScoreDialog chicago(
        [&board] { return MakeDuplicateView(board, kTableOne, true, true); }, [] {});
    QCOMPARE(chicago.windowTitle(), QString("Chicago Duplicate Scoring"));
    QVERIFY(!chicago.SkipButton()->isEnabled());
    QVERIFY(!chicago.ClearButton()->isEnabled());
    // Pressing Skip must not clear the score.
    QVERIFY(!cleared);
  }

  void skippedReplayStartsANewBoard() {
    asker_->dealCompleteChoices = {DealCompleteChoice::kScore, DealCompleteChoice::kMainMenu};
    // Answers the first table's result with Skip, so no replay follows and the next deal is a new
    // board.
    games_->skips = {true};
    StartGame(kTypeDuplicate);
    const std::int32_t board = GetDealNumber(engine());
    PlayDeal();
    QVERIFY(!IsReplayInProgress(engine()));
    QVERIFY(GetDealNumber(engine()) != board);
  }

  void chicagoDuplicateEndsAfterItsFourthBoardEvenWithTheReplaysSkipped() {
    // Four answers are enough here because a skipped replay brings no "Deal Complete" of its own;
    // with the replays played the next test needs eight.
    ScoreEveryDeal(4);
    games_->skips = {true, true, true, true};
    StartGame(kTypeChicagoDuplicate);
    for (int deal = 0; deal < 4 && phase() == kPhasePlay; ++deal) PlayDeal();
    using Dealt = std::vector<std::pair<Seat, Vulnerability>>;
    QCOMPARE(asker_->dealt,
             (Dealt{{kNorth, kVulNone}, {kEast, kVulNS}, {kSouth, kVulEW}, {kWest, kVulBoth}}));
    QCOMPARE(games_->duplicates.back().caption, std::string("Chicago Duplicate Scoring"));
    // The game ends by its count of boards, whether or not the other table was played.
    QCOMPARE(asker_->messages.back(),
             std::string("Bridge Vexor|You have finished the four deal game."));
    QCOMPARE(phase(), static_cast<int>(kPhaseStart));
  }

  void chicagoDuplicateBoardsKeepTheirPositionAtBothTables() {
    ScoreEveryDeal(8);
    std::vector<std::tuple<Seat, Vulnerability, bool>> played;
    // Reads the position while "Deal Complete" is still up. Once PlayDeal returns, the next deal
    // may have replaced the dealer and vulnerability.
    asker_->onModal = [&] {
      const EngineState& e = engine();
      // Each "Deal Complete" once (the messages after it are modal too).
      if (static_cast<std::size_t>(asker_->dealCompletes) > played.size())
        played.emplace_back(GetDealer(e), GetVulnerability(e), IsReplayInProgress(e));
    };
    StartGame(kTypeChicagoDuplicate);
    for (int deal = 0; deal < 8 && phase() != kPhaseStart; ++deal) PlayDeal();
    using Played = std::vector<std::tuple<Seat, Vulnerability, bool>>;
    QCOMPARE(played, (Played{{kNorth, kVulNone, false},
                             {kNorth, kVulNone, true},
                             {kEast, kVulNS, false},
                             {kEast, kVulNS, true},
                             {kSouth, kVulEW, false},
                             {kSouth, kVulEW, true},
                             {kWest, kVulBoth, false},
                             {kWest, kVulBoth, true}}));
    // Eight deals make four boards, as a board counts once both tables have played it.
    QCOMPARE(engine().duplicate.boardsCompleted, 4);
    QCOMPARE(games_->duplicates.back().totalsLabel, std::string("4 Board Totals"));
    QCOMPARE(asker_->messages.back(),
             std::string("Bridge Vexor|You have finished the four deal game."));
    QCOMPARE(phase(), static_cast<int>(kPhaseStart));
  }

  void userEnteredDealWithOnlyNorthsCards() {
    HandEntry entry;
    // North gets the thirteen spades; the other three hands are left empty for the program to
    // fill.
    for (int rank = 0; rank < 13; ++rank) entry.Place(kNorth, MakeCard(kSpades, rank));
    games_->entry = entry;
    frame_->settings().dealSource = kSourceUserEntered;
    StartGame(kTypeRubber);  // played as a single deal
    QCOMPARE(games_->enterHands, 1);
    QCOMPARE(phase(), static_cast<int>(kPhasePlay));
    QCOMPARE(frame_->GameType(), static_cast<int>(kTypeSingleDeal));
    QCOMPARE(asker_->dealDialogs, 1);  // dealer and vulnerability of a single deal
    QCOMPARE(engine().dealKind, static_cast<int>(kDealUserEntered));
    QCOMPARE(engine().dealt[kNorth].count[kSpades], 13);
    CardSet all{};
    // Four hands of 13 that together cover the full pack can hold no card twice.
    for (const CardSet& hand : engine().dealt) {
      QCOMPARE(hand.length(), 13);
      for (Suit s = kClubs; s <= kSpades; ++s) all.mask[s] |= hand.mask[s];
    }
    for (Suit s = kClubs; s <= kSpades; ++s) QCOMPARE(all.mask[s], kFullSuit);
  }

  void cancelledEnterHandReturnsToTheMainMenu() {
    // No hand entry was put in the script, so it answers Cancel and no deal is started.
    frame_->settings().dealSource = kSourceUserEntered;
    StartGame(kTypeSingleDeal);
    QCOMPARE(phase(), static_cast<int>(kPhaseStart));
  }

  void generatedListOfThreeRunsOut() {
    // The process number in the name keeps two runs at the same time from sharing the file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("vexor_game_types_test_" + std::to_string(::getpid()) + ".dgf");
    std::string error;
    QVERIFY(SaveGeneratedDeals(path, {12, 40, 97}, error));
    games_->dealsFile = path.string();
    frame_->settings().dealSource = kSourceGenerated;
    // The first deal is replayed, so 12 appears twice; then 40 and 97 follow, and the last "Next
    // Deal" finds the list at its end.
    asker_->dealCompleteChoices = {DealCompleteChoice::kReplay, DealCompleteChoice::kNextDeal,
                                   DealCompleteChoice::kNextDeal, DealCompleteChoice::kNextDeal};
    StartGame(kTypeSingleDeal);
    for (int deal = 0; deal < 4 && phase() == kPhasePlay; ++deal) PlayDeal();
    QCOMPARE(asker_->numbers, (std::vector<std::int32_t>{12, 12, 40, 97}));
    // The file is asked for once, not once per deal.
    QCOMPARE(games_->fileDialogs, 1);
    QCOMPARE(asker_->messages.back(), std::string("Bridge Vexor|No more generated deals!"));
    QCOMPARE(phase(), static_cast<int>(kPhaseStart));
    // Once the list has run out it is dropped and the source goes back to numbered deals, so the
    // next new game does not start on an empty list.
    QCOMPARE(frame_->settings().dealSource, static_cast<int>(kSourceNumbered));
    QVERIFY(!frame_->generatedDeals().loaded());
    std::filesystem::remove(path);
  }

  void listSetByTheGeneratorIsPlayedWithoutAFile() {
    frame_->SetGeneratedDeals({5, 6, 7}, 1);
    frame_->settings().dealSource = kSourceGenerated;
    asker_->dealCompleteChoices = {DealCompleteChoice::kMainMenu};
    StartGame(kTypeSingleDeal);
    QCOMPARE(games_->fileDialogs, 0);
    // The position is zero-based: 1 picks the second number, 6.
    QCOMPARE(GetDealNumber(engine()), 6);
  }

  void damagedGeneratedFileIsRefused() {
    const auto path = std::filesystem::temp_directory_path() /
                      ("vexor_game_types_bad_" + std::to_string(::getpid()) + ".dgf");
    { std::ofstream(path) << "2\n12\n0\n"; }
    games_->dealsFile = path.string();
    frame_->settings().dealSource = kSourceGenerated;
    StartGame(kTypeSingleDeal);
    // A bad file stops the game before it starts, and none of its numbers are kept as a list.
    QCOMPARE(phase(), static_cast<int>(kPhaseStart));
    QVERIFY(asker_->messages.back().find("cannot be used") != std::string::npos);
    QVERIFY(!frame_->generatedDeals().loaded());
    std::filesystem::remove(path);
  }

  void gameplaySheetCancelChangesNothing() {
    const vexor::settings::Settings before = frame_->settings();
    frame_->ExecuteCommand(kCmdGameplayOptions);  // the script answers Cancel
    QVERIFY(frame_->settings() == before);
    vexor::settings::Settings edited = before;
    edited.gameType = kTypeChicagoRubber;
    // With settings in the script the same command now answers OK, and they are stored.
    games_->gameplay = edited;
    frame_->ExecuteCommand(kCmdGameplayOptions);
    QCOMPARE(frame_->settings().gameType, static_cast<int>(kTypeChicagoRubber));
  }

  void biddingSheetStoresOnOkExceptDuringAnOnlineGame() {
    const vexor::settings::Settings before = frame_->settings();
    frame_->ExecuteCommand(kCmdBiddingOptions);  // the script answers Cancel
    QVERIFY(frame_->settings() == before);
    vexor::settings::Settings edited = before;
    edited.conventions[1][vexor::settings::kWeakTwo] = 1;
    edited.ntLimit[0] = 12;
    edited.aggressive[1] = -2;
    games_->bidding = edited;
    // The same edited settings are offered twice, first during an online game and then after it,
    // so the refusal can only come from the online state.
    frame_->state().online = true;
    frame_->ExecuteCommand(kCmdBiddingOptions);
    QVERIFY(frame_->settings() == before);
    QCOMPARE(
        asker_->messages.back(),
        std::string("Bridge Vexor|You can't change the bidding settings during an online game."));
    frame_->state().online = false;
    frame_->ExecuteCommand(kCmdBiddingOptions);
    QCOMPARE(frame_->settings().conventions[1][vexor::settings::kWeakTwo], 1);
    QCOMPARE(frame_->settings().ntLimit[0], 12);
    QCOMPARE(frame_->settings().aggressive[1], -2);
  }

  void playersTakeTheirSeatsAtOnce() {
    vexor::settings::Settings edited = frame_->settings();
    // Entry 0 is North. Two entries are 1, which makes two human seats, and the engine must show
    // them without a new deal.
    edited.playerType = {1, 0, 1, 0};
    edited.names[0] = "Ann";
    games_->players = edited;
    frame_->ExecuteCommand(kCmdPlayers);
    QCOMPARE(frame_->settings().names[0], std::string("Ann"));
    QVERIFY(IsHumanSeat(engine(), kNorth));
    QCOMPARE(GetHumanCount(engine()), 2);
  }

  void everyGameplayPageEditsItsSettings() {
    vexor::settings::Settings s = frame_->settings();
    // The sheet is edited without being shown, and its result is read through Edited(), which can
    // be asked again after further clicks.
    options::GameplaySheet sheet(s, false);
    // Clicks the `which`-th enabled button with this text (several groups share texts).
    const auto click = [&sheet](const QString& text, int which = 0) {
      for (auto* b : sheet.findChildren<QAbstractButton*>()) {
        // The countdown comes last in the condition, so only an enabled button with the right text
        // uses up a place: with which = 1 the first match is passed over and the second clicked. A
        // disabled button does not count.
        if (b->text() == text && b->isEnabled() && which-- == 0) {
          b->click();
          return true;
        }
      }
      return false;
    };
    QVERIFY(click("Chicago Rubber"));
    QVERIFY(click("30 Seconds"));
    QVERIFY(click("Defense Off"));
    QVERIFY(click("Generated Deal"));
    QVERIFY(click("East-West"));
    QVERIFY(click("West", 1));
    QVERIFY(click("Always Display"));
    QVERIFY(click("Always AutoPlay &Quick"));
    QVERIFY(click("&Select Deal Number"));
    const vexor::settings::Settings e = sheet.Edited();
    QCOMPARE(e.gameType, static_cast<int>(kTypeChicagoRubber));
    QCOMPARE(e.playingLevel, 5);
    QCOMPARE(e.doubleDummy, 1);  // "Defense Off" was checked, now it is not
    QCOMPARE(e.dealSource, static_cast<int>(kSourceGenerated));
    QCOMPARE(e.bestHand, 2);
    QCOMPARE(e.dealerType, 4);  // "West" is last in the dealer group
    QCOMPARE(e.hintDisplay, static_cast<int>(vexor::settings::kHintAlwaysDisplay));
    QCOMPARE(e.alwaysReplayQuick, 1);
    QCOMPARE(e.onlineSelectDealNumber, 1);
    QVERIFY(click("No"));      // "Pause After Trick"
    QVERIFY(click("Yes", 1));  // "Flowchart Number"
    QVERIFY(click("Do Not &Rotate Hands"));
    const vexor::settings::Settings more = sheet.Edited();
    QCOMPARE(more.pauseAfterTrick, 0);
    QCOMPARE(more.flowchartNumber, 1);
    QCOMPARE(more.doNotRotateHands, 1);
  }

  void gameplaySheetCancelledLeavesTheSettings() {
    GameDialogs dialogs(frame_.get());
    const vexor::settings::Settings before = frame_->settings();
    // Gameplay() blocks while its sheet is open, so the clicks are queued beforehand.
    QTimer::singleShot(0, [] {
      auto* sheet = qobject_cast<options::GameplaySheet*>(QApplication::activeModalWidget());
      if (sheet == nullptr) return;
      for (auto* b : sheet->findChildren<QRadioButton*>()) {
        if (b->text() == "Rubber") b->click();
      }
      // The sheet is closed by Cancel after a change was made in it, so the test shows that the
      // change is thrown away.
      sheet->reject();
    });
    QVERIFY(!dialogs.Gameplay(before, false).has_value());
    QVERIFY(frame_->settings() == before);
  }

  void playersDialogEditsNamesAndKinds() {
    options::PlayersDialog dialog(frame_->settings());
    QCOMPARE(dialog.windowTitle(), QString("Players"));
    auto edits = dialog.findChildren<QLineEdit*>();
    QCOMPARE(edits.size(), 4);
    // The fields follow the seats from North to West, so the last one belongs to West.
    QCOMPARE(edits[0]->text(), QString("North Player"));
    edits[3]->setText("Wes");
    int humans = 0;
    for (auto* b : dialog.findChildren<QRadioButton*>()) {
      if (b->text() == "Human" && humans++ == 0) b->click();  // North
    }
    const vexor::settings::Settings e = dialog.Edited();
    QCOMPARE(e.names[3], std::string("Wes"));
    // North was just made human and the third seat was so from the start; the other two stay with
    // the computer.
    QCOMPARE(e.playerType, (std::array<int, 4>{1, 0, 1, 0}));
  }

  void impsTableShowsTheScale() {
    ImpsTableDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("IMPs Table"));
    auto* text = dialog.findChild<QPlainTextEdit*>();
    QVERIFY(text != nullptr);
    const QStringList lines = text->toPlainText().split('\n');
    QCOMPARE(lines.size(), 27);  // the headings, their rule and the 25 steps of the scale
    QCOMPARE(lines.front(), QString("IMPs             Difference in points"));
    // The scale starts at 0, so its 25 steps end at 24.
    QCOMPARE(lines.back(), QString("24               4000 +"));
  }

  void onlineDisablesTheGameAndDealChoices() {
    options::GameplaySheet sheet(frame_->settings(), true);
    for (auto* b : sheet.findChildren<QRadioButton*>()) {
      // The choices that decide what is dealt and scored are locked online, while the hint display
      // stays open to the user.
      if (b->text() == "Rubber" || b->text() == "Random Deal") QVERIFY(!b->isEnabled());
      if (b->text() == "Always Display") QVERIFY(b->isEnabled());
    }
  }

  void enterHandDialogRules() {
    ScriptedAsker ask;
    EnterHandDialog dialog(ask, [] { return 4242u; });
    QCOMPARE(dialog.seat(), kSouth);
    dialog.ChooseSeat(kNorth);
    for (int rank = 0; rank < 13; ++rank) dialog.Box(kSpades, rank)->click();
    QCOMPARE(dialog.CountText(), QString("Cards: 13"));
    dialog.Box(kHearts, 12)->click();  // a fourteenth card
    QCOMPARE(ask.messages.back(), std::string("Enter Hand|Each hand can only have 13 cards."));
    // A click checks the box before the dialog can object, so a refused card has to be unchecked
    // again.
    QVERIFY(!dialog.Box(kHearts, 12)->isChecked());
    // Moving a card: East takes North's ace of spades when the user agrees.
    dialog.ChooseSeat(kEast);
    // The boxes show the chosen seat's cards, so North's ace is unchecked while East is chosen.
    QVERIFY(!dialog.Box(kSpades, 12)->isChecked());
    ask.answers = {true};
    dialog.Box(kSpades, 12)->click();
    QCOMPARE(
        ask.questions.back(),
        std::string("This card is already in another hand. Do you want to move it to this hand?"));
    QCOMPARE(dialog.entry().Holder(MakeCard(kSpades, 12)), std::optional<Seat>(kEast));
    ask.answers = {false};
    dialog.Box(kSpades, 11)->click();
    // The answer No leaves the king where it was.
    QCOMPARE(dialog.entry().Holder(MakeCard(kSpades, 11)), std::optional<Seat>(kNorth));
    // OK with hands missing asks; No stays, Yes accepts.
    ask.answers = {false};
    dialog.Button("OK")->click();
    QCOMPARE(
        ask.questions.back(),
        std::string(
            "Each hand must have 13 cards. Do you want to randomly deal the remaining cards?"));
    // A QDialog's result is Rejected until it is accepted, so this shows that No kept OK from
    // going through.
    QCOMPARE(dialog.result(), static_cast<int>(QDialog::Rejected));
    dialog.Button("Deal Rest")->click();
    QVERIFY(dialog.entry().IsComplete());
    // Dealing the rest fills the gaps and leaves cards already placed in their hands.
    QCOMPARE(dialog.entry().Holder(MakeCard(kSpades, 12)), std::optional<Seat>(kEast));
    dialog.Button("Clear Hands")->click();
    QCOMPARE(dialog.entry().Count(kNorth), 0);
    // The hands are empty again, so OK asks once more, and this time Yes has them dealt and
    // accepts.
    ask.answers = {true};
    dialog.Button("OK")->click();
    QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
  }

  void typedDealNumberOutsideTheRangeIsRefused() {
    std::vector<std::int32_t> dealt;
    std::vector<QString> refusals;
    // The last function takes the refusal text in place of a message box, which would wait for a
    // person.
    DealNumberDialog dialog(
        nullptr, 7, [&](std::int32_t n) { dealt.push_back(n); }, [] {},
        [&](const QString& text) { refusals.push_back(text); });
    auto* edit = dialog.findChild<QLineEdit*>();
    QVERIFY(edit != nullptr);
    edit->setText("-42");
    // Setting the text from code does not emit editingFinished, which Qt sends on Enter or when
    // the field loses focus, so the test emits it.
    emit edit->editingFinished();
    QCOMPARE(refusals.size(), std::size_t{1});
    QCOMPARE(refusals[0], QString("Deal number must be between 1 and 2147483647"));
    // The refusal still leaves a usable number: it is corrected in the field and dealt.
    QCOMPARE(edit->text(), QString("42"));
    QCOMPARE(dialog.number(), 42);
    edit->setText("0");
    emit edit->editingFinished();
    QCOMPARE(edit->text(), QString("1"));
    // Longer than 64 bits can hold, and it must still end at the largest number.
    edit->setText("99999999999999999999999");
    emit edit->editingFinished();
    QCOMPARE(refusals.size(), std::size_t{3});
    QCOMPARE(edit->text(), QString::number(kMaxDealNumber));
    edit->setText("55");
    emit edit->editingFinished();
    // 55 is in range, so the count of refusals stays at three.
    QCOMPARE(refusals.size(), std::size_t{3});
    // Four entries gave four deals, the corrected ones included.
    QCOMPARE(dealt, (std::vector<std::int32_t>{42, 1, kMaxDealNumber, 55}));
  }
};

QTEST_MAIN(GameTypesTest)
#include "game_types_test.moc"
