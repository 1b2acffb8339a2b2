// The bridge match in the window on the offscreen platform: the start screen's Match tile, a
// match of four boards played, saved with commentary, loaded by a second player and finished by
// the computer's replay, and the match's dialogs as they show themselves.

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "../modes/match_asker_fixture.hpp"
#include "../modes/match_board_fixture.hpp"
#include "engine/clock.hpp"
#include "frame_fixture.hpp"
#include "game_fixture.hpp"
#include "modes/match_file.hpp"
#include "shell/match_dialogs.hpp"
#include "shell/vexor_view.hpp"

using namespace vexor;
using namespace vexor::shell;
using namespace vexor::shell::testing;
using vexor::testing::PlayedMatchBoard;
using vexor::testing::ScriptedMatchAsker;

namespace {

namespace fs = std::filesystem;

// The text expected beside the table during a match. "of 4" and "IMPs" are fixed here, so it fits
// only a four-board match scored by IMPs, which is what the default MatchOptions give.
std::vector<std::string> Lines(int board, const char* player) {
  return {"Board " + std::to_string(board) + " of 4", "Scoring: IMPs",
          std::string("Player: ") + player};
}

}  // namespace

// Runs the window against scripted askers: a slot loads answers into asker_ and match_, sends a
// command, then reads back the counts and matches those askers recorded. Qt Test calls init before
// and cleanup after each slot, so no scripted answer carries over. The last four slots build their
// dialogs directly and leave the frame alone.
class MatchTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ScriptedAsker> asker_;
  std::unique_ptr<ScriptedComputer> computer_;
  std::unique_ptr<ScriptedGameAsker> games_;
  std::unique_ptr<ScriptedMatchAsker> match_;
  // Declared after the askers so that it is destroyed before them: its setup was given plain
  // pointers to them, not ownership.
  std::unique_ptr<CMainFrame> frame_;
  fs::path dir_;

  CVexorView* view() { return frame_->view(); }
  EngineState& engine() { return frame_->engine(); }

  // The user's board: the scripted contract, then the computer plays every card.
  void PlayUsersBoard() {
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhasePlay));
    // Read before the command is sent, so that the wait below ends at the first new "Deal
    // Complete". The comparison after it then fails both when none came and when more than one
    // did.
    const int before = asker_->dealCompletes;
    frame_->ExecuteCommand(kCmdAutoplay);
    AutoplayUntil(*view(), 100, [&] { return asker_->dealCompletes != before; });
    QCOMPARE(asker_->dealCompletes, before + 1);
  }
  // The computer's boards, played without pauses and scored at once, to the next menu.
  void PlayComputersBoards() {
    // These boards raise no "Deal Complete", so the next end menu marks their end. The menu that
    // chose the replay must already be counted here, or it would end the wait before a card is
    // played.
    const std::size_t menus = match_->endMenus.size();
    AutoplayUntil(*view(), 1000, [&] { return match_->endMenus.size() != menus; });
    QCOMPARE(match_->endMenus.size(), menus + 1);
  }

 private slots:
  void init() {
    StartWindowTest();
    dir_ = FreshScratchFolder("vexor_match_window_test");
    asker_ = std::make_unique<ScriptedAsker>();
    computer_ = std::make_unique<ScriptedComputer>();
    games_ = std::make_unique<ScriptedGameAsker>();
    match_ = std::make_unique<ScriptedMatchAsker>();
    // The scripted askers must exist before this point, since the setup takes their addresses and
    // the frame is built from it.
    FrameSetup setup = ScriptedSetup(*asker_, computer_.get());
    setup.gameAsker = games_.get();
    setup.matchAsker = match_.get();
    // Both features are set before the frame is constructed, because the setup reaches it only
    // through the constructor.
    setup.features.scoring = true;
    setup.features.match = true;
    frame_ = std::make_unique<CMainFrame>(setup);
    ShowFrame(*frame_);
  }
  void cleanup() { EndWindowTest(frame_, dir_); }

  void theStartScreensMatchTileOpensTheMatchMenu() {
    QVERIFY(frame_->IsCommandEnabled(kCmdMatch));
    // The scripted menu answers "return", so the click has to open the menu once and still leave
    // the start screen without a match.
    match_->start = MatchStart::kReturn;
    QTest::mouseClick(view(), Qt::LeftButton, {}, view()->StartButtonCentre(2));
    QCOMPARE(match_->menus, 1);
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhaseStart));
    QVERIFY(!frame_->PlayingMatch());
  }

  // Two passes over one file: Ann plays and saves, then Bob loads, plays the same deals and lets
  // the computer replay them. The number of boards is left at its default, four.
  void aMatchOfFourBoardsIsPlayedSavedLoadedAndFinished() {
    MatchOptions options;
    options.name = "Ann";
    // A selected seed makes the program ask for a deal number. It is asked once for the match, not
    // for each board, and the answer 14 gives deals 14 to 17.
    options.seed = MatchSeed::kSelected;
    match_->options = options;
    asker_->dealNumber = 14;
    // A dealer fixed at East would give each player other boards: the match rotates it.
    frame_->settings().dealerType = 2;
    frame_->settings().bestHand = 3;  // nor is the best hand given to North
    // Board 2 is left with "next deal" instead of "score". The count of score dialogs in the loop
    // still has to reach 2 there, so in a match either choice leads to the score.
    asker_->dealCompleteChoices = {DealCompleteChoice::kScore, DealCompleteChoice::kNextDeal,
                                   DealCompleteChoice::kScore, DealCompleteChoice::kScore};
    const fs::path path = dir_ / "Four.mtc";
    match_->file = path.string();
    match_->answers = {true};  // commentary added
    match_->commentary = "Watch the trumps on board 3.";
    // One answer for each time the end menu appears: it comes back after the save, and the second
    // answer leaves the match.
    match_->endChoices = {MatchEndChoice::kSave, MatchEndChoice::kMainMenu};
    frame_->ExecuteCommand(kCmdMatch);
    QCOMPARE(asker_->dealNumberDialogs, 1);
    for (int board = 1; board <= 4; ++board) {
      // Board 1 is deal 13 + 1 = 14 and board 4 is deal 17.
      QCOMPARE(GetDealNumber(engine()), 13 + board);
      QCOMPARE(frame_->state().matchLines, Lines(board, "Ann"));
      QCOMPARE(GetPlayMode(engine()), static_cast<int>(kModeMatch));
      // The board as every player meets it: its number's dealer and vulnerability.
      QCOMPARE(GetDealer(engine()), DealerForDealNumber(13 + board, 0));
      // The deal is worked out again from its number with a fresh random state, so the board must
      // depend on nothing but that number. This is compared before any card is played.
      RandomState random{};
      QVERIFY(engine().dealt == DealFromNumber(random, 13 + board));
      // Boards are counted from 1 in this loop and from 0 in the match, hence board - 1.
      QCOMPARE(GetVulnerability(engine()),
               MatchBoardVulnerability(frame_->match()->match(), board - 1));
      // During a match the user can neither skip a board nor save or load an ordinary score.
      QVERIFY(!frame_->IsCommandEnabled(kCmdNextDeal));
      QVERIFY(!frame_->IsCommandEnabled(kCmdSaveScore) && !frame_->IsCommandEnabled(kCmdLoadScore));
      PlayUsersBoard();
      QCOMPARE(match_->scores.size(), static_cast<std::size_t>(board));
    }
    // Board 3 (deal 16) has East-West vulnerable; 4 spades by South makes 10 tricks or not.
    const Match& shown = match_->scores.back();
    // The reference points into match_->scores, which grows again when Bob plays, so it is read
    // only in this first half.
    QCOMPARE(shown.player[0].boardsPlayed, 4);
    // A contract code is the level times 16 plus the suit, so four spades is 64 + kSpades. Index 2
    // is board 3.
    QCOMPARE(shown.player[0].results[2].contractCode, 4 * 16 + kSpades);
    QCOMPARE(PlayedDealsText(shown, 0), std::string("You have played deals: 14 --- 17"));
    // Choosing the main menu ends the match altogether: the start screen is back, no match is in
    // play and the lines beside the table are gone.
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhaseStart));
    QVERIFY(!frame_->PlayingMatch());
    QVERIFY(frame_->state().matchLines.empty());
    // One header, one player and that player's four records. The sum has no term for the
    // commentary, so its text must not change the length of the file.
    QCOMPARE(fs::file_size(path),
             static_cast<std::uintmax_t>(kMatchHeaderSize + kMatchPlayerHeaderSize +
                                         4 * kMatchRecordSize));

    // Bob loads it, reads the commentary and plays the same boards from the first.
    match_->start = MatchStart::kLoad;
    // The yes that lets the saved commentary be shown on loading. match_->file still names the
    // file Ann saved.
    match_->answers = {true};
    match_->names = {"Bob"};
    match_->endChoices = {MatchEndChoice::kVexorReplay, MatchEndChoice::kMainMenu};
    // Replaces whatever is left of Ann's choices with one for each of Bob's boards.
    asker_->dealCompleteChoices.assign(4, DealCompleteChoice::kScore);
    // A blank statistics book put in just before Bob plays, so that a later difference from it can
    // only come from the boards played after this point.
    const PlayerStatsBook collecting{true, 0, {PlayerStats{}}};
    engine().stats = collecting;
    frame_->ExecuteCommand(kCmdMatch);
    QCOMPARE(match_->shownCommentary, std::vector<std::string>{"Watch the trumps on board 3."});
    // Bob is added behind Ann in the loaded match, so her results stay at index 0 and his go to
    // index 1.
    QCOMPARE(frame_->match()->match().players, 2);
    for (int board = 1; board <= 4; ++board) {
      QCOMPARE(GetDealNumber(engine()), 13 + board);
      QCOMPARE(frame_->state().matchLines, Lines(board, "Bob"));
      if (board == 2) {
        // The commentary can be read again in the middle of a match, which makes the second
        // showing after the one on loading.
        frame_->ExecuteCommand(kCmdReadCommentary);
        QCOMPARE(match_->shownCommentary.size(), std::size_t{2});
      }
      PlayUsersBoard();
    }
    // Bob's boards are his record; the computer replays them quickly, without a pause, a
    // "Deal Complete" or a line in anyone's statistics, with one score at each board.
    QVERIFY(engine().stats != collecting);
    // A copy, not a reference, so it keeps the book as Bob left it while the computer plays.
    const PlayerStatsBook afterBob = engine().stats;
    const int dealCompletes = asker_->dealCompletes;
    PlayComputersBoards();
    QCOMPARE(asker_->dealCompletes, dealCompletes);
    QVERIFY(engine().stats == afterBob);
    // The quick replay is not taken for granted: the question must have been put to the user
    // through the general asker.
    QVERIFY(std::find(asker_->questions.begin(), asker_->questions.end(),
                      std::string(kQuickMatchReplayQuestion)) != asker_->questions.end());
    const Match& finished = match_->endMenus.back();
    QCOMPARE(finished.players, 3);
    QCOMPARE(finished.player[2].name, std::string(kComputerMatchPlayer));
    QCOMPARE(finished.player[2].boardsPlayed, 4);
    // Four boards each for Ann, Bob and the computer: 4 + 4 + 4 = 12 score dialogs over the whole
    // test.
    QCOMPARE(match_->scores.size(), std::size_t{12});
    // The same scripted cards and calls: Ann's and Bob's boards compare equal.
    const MatchComparison c = CompareMatchPlayers(finished, 0, 1);
    // All four boards are compared, so the zero totals mean equal results and not an empty
    // comparison.
    QCOMPARE(c.boardsCompared, 4);
    QCOMPARE(c.totals[0], 0);
    QCOMPARE(c.totals[1], 0);
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhaseStart));
    QVERIFY(!frame_->PlayingMatch());
  }

  // A valid one-board match is encoded and then loses its last byte. The refusal has to come
  // before the player's name is asked, and no match may be started.
  void aDamagedMatchFileIsRefusedWithNothingChanged() {
    const fs::path path = dir_ / "cut.mtc";
    Match m;
    m.boards = 1;
    m.firstDeal = 57;
    AddMatchPlayer(m, "Ann");
    RecordMatchBoard(m, PlayedMatchBoard(57));
    std::string bytes = EncodeMatch(m);
    bytes.resize(bytes.size() - 1);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the command opens it.
    std::ofstream(path, std::ios::binary) << bytes;
    match_->start = MatchStart::kLoad;
    match_->file = path.string();
    frame_->ExecuteCommand(kCmdMatch);
    QCOMPARE(match_->messages.size(), std::size_t{1});
    QVERIFY(match_->messages[0].find("could not be loaded") != std::string::npos);
    QCOMPARE(match_->nameDialogs, 0);
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhaseStart));
    QVERIFY(!frame_->PlayingMatch());
  }

  void theOptionsDialogGivesWhatIsChosen() {
    MatchOptionsDialog dialog(MatchOptions{});
    QCOMPARE(dialog.windowTitle(), QString("Match Options"));
    QCOMPARE(dialog.NameField()->text(), QString("Player 1"));
    QCOMPARE(dialog.NameField()->maxLength(), 12);
    QVERIFY(dialog.BoardsButton(4)->isChecked());
    // Batch replay depends on the computer's replay: its box stays disabled until the other one is
    // ticked, so the order of the two clicks below matters.
    QVERIFY(!dialog.BatchReplayBox()->isEnabled());
    dialog.NameField()->setText("Carol");
    dialog.BoardsButton(16)->setChecked(true);
    dialog.MethodButton(kCompareTotalPoints)->setChecked(true);
    dialog.SelectedSeedButton()->setChecked(true);
    dialog.VexorReplayBox()->setChecked(true);
    QVERIFY(dialog.BatchReplayBox()->isEnabled());
    dialog.BatchReplayBox()->setChecked(true);
    const MatchOptions o = dialog.Edited();
    QCOMPARE(o.name, std::string("Carol"));
    QCOMPARE(o.boards, 16);
    QCOMPARE(o.scoringMethod, static_cast<int>(kCompareTotalPoints));
    QVERIFY(o.seed == MatchSeed::kSelected && o.vexorReplay && o.batchReplay);
    QCOMPARE(MethodTexts(dialog), (QStringList{"IMPs", "Board-a-Match", "Total Points"}));
  }

  void theScoreDialogShowsTwoColumnsAndSwitchesWithThree() {
    Match m;
    m.boards = 2;
    m.firstDeal = 57;
    // RecordMatchBoard is given no player, so each player's boards are recorded straight after
    // that player is added. Ann gets deals 57 and 58, Bob only 57.
    AddMatchPlayer(m, "Ann");
    RecordMatchBoard(m, PlayedMatchBoard(57));
    RecordMatchBoard(m, PlayedMatchBoard(58));
    AddMatchPlayer(m, "Bob");
    RecordMatchBoard(m, PlayedMatchBoard(57, 20));
    {
      MatchScoreDialog dialog(m);
      QCOMPARE(dialog.windowTitle(), QString("Bridge Match - Score"));
      // Row 0 holds the headings, with the left player from column 1 and the right one from column
      // 5. Row n is board n, and the total stays in row 17 however few boards the match has.
      QCOMPARE(dialog.Cell(0, 1), QString("Ann"));
      QCOMPARE(dialog.Cell(0, 5), QString("Bob"));
      QCOMPARE(dialog.Cell(0, 4), QString("IMPs"));
      QCOMPARE(dialog.Cell(1, 0), QString("1."));
      QCOMPARE(dialog.Cell(1, 1),
               QString::fromStdString(MatchContractText(m.player[0].results[0])));
      QCOMPARE(dialog.Cell(2, 5), QString());  // Bob has not played board 2
      QVERIFY(dialog.IsRowShown(2) && !dialog.IsRowShown(3));
      QCOMPARE(dialog.Cell(17, 0), QString("Total:"));
      // The range follows Bob, the latest player, who has played one deal; Ann's would end at 58.
      QCOMPARE(dialog.PlayedDeals(), QString("You have played deals: 57 --- 57"));
      // isHidden tells whether a button was hidden on purpose, so it works on a dialog that is
      // never shown. With two players there is nobody to switch to.
      QVERIFY(dialog.Button("&Next")->isHidden() && dialog.Button("N&ext")->isHidden());
      QVERIFY(dialog.Button("&IMPs Table") != nullptr);
    }
    AddMatchPlayer(m, "Cy");
    MatchScoreDialog dialog(m);
    // With three players the dialog opens on the first and the last. "&Next" moves the left column
    // and "N&ext" the right; the labels differ only in their shortcut letter.
    QCOMPARE(dialog.Columns(), (std::array<int, 2>{0, 2}));
    QVERIFY(!dialog.Button("&Previous")->isHidden() && !dialog.Button("P&revious")->isHidden());
    dialog.Button("&Next")->click();
    QCOMPARE(dialog.Columns(), (std::array<int, 2>{1, 2}));
    QCOMPARE(dialog.Cell(0, 1), QString("Bob"));
    dialog.Button("N&ext")->click();
    // The right column goes on from player 2 and wraps round to 0, since the left one now shows
    // player 1.
    QCOMPARE(dialog.Columns(), (std::array<int, 2>{1, 0}));
  }

  void theMenusNameTheirChoicesAndStopAtThreePlayers() {
    const auto menu = MakeMatchMenu(nullptr);
    QCOMPARE(menu->windowTitle(), QString("Match Menu"));
    for (const char* text : {"&Start a New Match", "&Load a Saved Match", "&Return to Main Menu"})
      QVERIFY(menu->Button(text) != nullptr);
    menu->Button("&Load a Saved Match")->click();
    // The argument is the value to return when nothing was chosen; -1 could not be mistaken for
    // the loaded choice.
    QCOMPARE(menu->Chosen(-1), static_cast<int>(MatchStart::kLoad));

    Match m;
    m.boards = 1;
    // Three players fill a match, so both ways of adding another by replay must be disabled while
    // the rest of the menu stays open.
    for (const char* name : {"A", "B", "C"}) AddMatchPlayer(m, name);
    const auto end = MakeBridgeMatchMenu(m, nullptr);
    QCOMPARE(end->windowTitle(), QString("Bridge Match"));
    QVERIFY(!end->Button("&Human Player Replay")->isEnabled());
    QVERIFY(!end->Button("&Vexor Replay")->isEnabled());
    for (const char* text :
         {"&Save Match", "&Review Match Bidding", "Review Match &Play", "Bidding &Conventions",
          "Bidding &Agressiveness", "Return to &Main Menu"})
      QVERIFY(end->Button(text) != nullptr && end->Button(text)->isEnabled());
    // No button was clicked here, so the fallback comes back unchanged.
    QCOMPARE(end->Chosen(static_cast<int>(MatchEndChoice::kMainMenu)),
             static_cast<int>(MatchEndChoice::kMainMenu));
  }

  void theNameCommentaryAndReviewDialogsKeepTheirLimits() {
    PlayerNameDialog name;
    QVERIFY(!name.OkButton()->isEnabled());
    name.NameField()->setText("Dorothy Parker");
    // Names are cut at 12 characters: "Dorothy Parker" has 14 and loses its last two.
    QCOMPARE(name.NameField()->text(), QString("Dorothy Park"));
    QVERIFY(name.OkButton()->isEnabled());

    CommentaryDialog write("", true);
    QCOMPARE(write.windowTitle(), QString("Commentary"));
    write.Editor()->setPlainText(QString(600, 'x'));
    // Commentary is cut at 540 characters, so 60 of the 600 are dropped.
    QCOMPARE(write.Text().size(), 540);
    CommentaryDialog read("Read me.", false);
    QVERIFY(read.Editor()->isReadOnly());

    Match m;
    m.boards = 4;
    AddMatchPlayer(m, "Ann");
    AddMatchPlayer(m, "Bob");
    MatchReviewDialog review(m, true);
    QCOMPARE(review.windowTitle(), QString("Match Review"));
    // The list has a row for each board of the match, though no board has been recorded.
    QCOMPARE(review.Boards()->count(), 4);
    QCOMPARE(review.Players()->item(1)->text(), QString("Bob"));
    review.Boards()->setCurrentRow(2);
    review.Players()->setCurrentRow(1);
    // Both rows are selected before the pick is read. It counts from 0, so 2 is the third board
    // and 1 is Bob.
    QCOMPARE(review.Pick()->board, 2);
    QCOMPARE(review.Pick()->player, 1);
  }

 private:
  // Stands under plain "private", not "private slots", so Qt Test does not run it as a test.
  static QStringList MethodTexts(const MatchOptionsDialog& dialog) {
    QStringList texts;
    // Steps through the methods by number, which relies on their constants being consecutive from
    // IMPs to total points.
    for (int m = kCompareImps; m <= kCompareTotalPoints; ++m)
      texts << dialog.MethodButton(m)->text();
    return texts;
  }
};

// Supplies main. The moc output is included below because the Q_OBJECT class is defined in a
// source file, not a header.
QTEST_MAIN(MatchTest)
#include "match_test.moc"
