// Tournament replays and bridge challenges in the window: a session's boards played and
// matchpointed, left after two boards and resumed at the third; a challenge whose wrong card is
// refused and whose recorded card is played, with its commentary after the deal.

#include <QTest>
#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/clock.hpp"
#include "formats/ppl_file.hpp"
#include "frame_fixture.hpp"
#include "game_fixture.hpp"
#include "library_fixture.hpp"
#include "modes/challenges.hpp"
#include "shell/vexor_view.hpp"

using namespace vexor;
using namespace vexor::shell;
using namespace vexor::shell::testing;

namespace {

namespace fs = std::filesystem;

// Answers each dialog from fields the test sets beforehand and records what the dialog was given.
// The entry, name and limits answers stay in force until changed, while goOn is used up one answer
// per score sheet.
class ScriptedPreparedAsker : public PreparedAsker {
 public:
  std::optional<int> ChooseEntry(std::string_view title, std::string_view prompt,
                                 const std::vector<std::string>& names) override {
    // Title and prompt are joined with a bar, so that one string comparison covers both, as in
    // "Bridge Challenges|Select challenge:".
    lists.push_back(std::string(title) + "|" + std::string(prompt));
    listNames.push_back(names);
    // The same answer serves every list. With the default 0, the tournament, session and session
    // type lists in a row each get their first entry; an empty optional is Cancel.
    return entry;
  }
  std::optional<std::string> AskPlayerName(std::string_view suggested) override {
    suggestedNames.emplace_back(suggested);
    return name;
  }
  bool ShowScores(const ScoreSheet& sheet) override {
    // The sheet is recorded before whileOpen runs and before the answer is given, so a test
    // waiting on the number of sheets sees this one even if the session then ends.
    sheets.push_back(sheet);
    if (whileOpen) whileOpen();
    // A script that has run out answers Exit. A test that wants the session to go on must
    // therefore queue one true for each board whose scores are shown.
    if (goOn.empty()) return false;
    const bool g = goOn.front();
    goOn.pop_front();
    return g;
  }

  std::optional<CompetitionLimits> AskCompetitionLimits(const CompetitionLimits& current) override {
    // What the dialog opens on is kept apart from the answer, so a test can tell the limits
    // offered from the limits entered.
    shownLimits.push_back(current);
    return limits;
  }
  void ShowTimePause(std::string_view text) override {
    pauses.emplace_back(text);
    if (whileOpen) whileOpen();
  }

  std::optional<int> entry = 0;
  std::optional<std::string> name = "Ann";
  std::deque<bool> goOn;  // "&OK" (true) or "E&xit" after each board
  std::vector<std::string> lists;
  std::vector<std::vector<std::string>> listNames;
  std::vector<std::string> suggestedNames;
  std::vector<ScoreSheet> sheets;
  std::optional<CompetitionLimits> limits;  // the "Competition Settings" answer; none: Cancel
  std::vector<CompetitionLimits> shownLimits;
  std::vector<std::string> pauses;
  std::function<void()> whileOpen;  // runs inside "Time Pause" and "ACBL Score"
};

// The tests move the time themselves; nothing waits for the real clock.
std::uint32_t gTicks = 4242;
// Handed to SetTickSource by init. Ticks are milliseconds here: 10'000 of them take a clock of
// 1:00 to 0:50.
std::uint32_t TestTicks() { return gTicks; }

}  // namespace

// Each test gets new askers and a shown window from init. A test needing other limits or timers
// resets frame_ and builds it again, while the askers and their records carry on. Time moves only
// when a test adds to gTicks.
class PreparedTest : public QObject {
  Q_OBJECT

 private:
  // The frame's setup takes plain pointers to these objects, so they must outlive it. Members are
  // destroyed in reverse order, which is why frame_ stands after them.
  std::unique_ptr<ScriptedAsker> asker_;
  std::unique_ptr<ScriptedComputer> computer_;
  std::unique_ptr<ScriptedGameAsker> gameAsker_;
  std::unique_ptr<ScriptedLibraryAsker> library_;
  std::unique_ptr<ScriptedPreparedAsker> prepared_;
  std::unique_ptr<CMainFrame> frame_;
  fs::path progress_;

  CVexorView* view() { return frame_->view(); }
  EngineState& engine() { return frame_->engine(); }

  // Callers replacing a window reset frame_ first; otherwise the assignment below would build the
  // new window while the old one still exists. With timers off, a test asks for the clock's
  // display itself.
  void MakeFrame(CompetitionLimits competition = {}, bool timers = false) {
    FrameSetup setup = ScriptedSetup(*asker_, computer_.get());
    setup.competition = competition;
    setup.gameAsker = gameAsker_.get();
    setup.libraryAsker = library_.get();
    setup.preparedAsker = prepared_.get();
    setup.preparedFolder = VEXOR_DATA_DIR;
    setup.progressFolder = progress_.string();
    setup.startTimers = timers;
    setup.features.library = true;
    setup.features.tournaments = true;
    setup.features.challenges = true;
    frame_ = std::make_unique<CMainFrame>(setup);
    ShowFrame(*frame_);
  }

  // The computer plays every seat to the end of the board, which is then scored.
  void AutoplayBoard() {
    asker_->answers.push_back(true);  // quick: no pause after each trick
    frame_->ExecuteCommand(kCmdAutoplay);
    // The count is taken after the command has started autoplay, so the wait is for a sheet that
    // arrives while events run. The board must not finish inside the command itself.
    const std::size_t before = prepared_->sheets.size();
    AutoplayUntil(*view(), 100, [&] { return prepared_->sheets.size() != before; });
    // Catches both a wait that ended without a sheet and a run that went on through a second
    // board. A failure returns from this helper only, and the calling test continues with its own
    // checks.
    QCOMPARE(prepared_->sheets.size(), before + 1);
  }

  // Clicks a card in the hand of the seat to play, so the card must belong to that seat. The click
  // lands just inside the card's left edge, and the check on the rectangle comes before it is
  // dereferenced.
  void ClickCard(Card card) {
    const auto rect = view()->CardRect(GetPlayerToAct(engine()), card);
    QVERIFY(rect.has_value());
    QTest::mouseClick(view(), Qt::LeftButton, {}, rect->topLeft() + QPoint(4, 20));
  }

  // A legal card of the seat to play other than `card`, or none.
  std::optional<Card> OtherLegalCard(Card card) {
    // Suits are tried from clubs to spades and ranks from the lowest index up, so the same
    // position gives the same card on each run.
    const Seat seat = GetPlayerToAct(engine());
    for (Suit s = kClubs; s <= kSpades; ++s) {
      for (int r = 0; r < kRankCount; ++r) {
        const Card c = MakeCard(s, r);
        if (c != card && engine().remaining[seat].holds(c) && IsLegalCard(engine(), c)) return c;
      }
    }
    // Reached when `card` is the only legal one, for example the last card held in the suit led.
    return std::nullopt;
  }

 private slots:
  // The tick source, settings and scratch folder are put in place before the window is built,
  // since its setup refers to them. MakeFrame comes last because it takes pointers out of the
  // askers created just above it.
  void init() {
    gTicks = 4242;
    SetTickSource(TestTicks);
    FreshSettings();
    progress_ = FreshScratchFolder("vexor_prepared_test");
    asker_ = std::make_unique<ScriptedAsker>();
    computer_ = std::make_unique<ScriptedComputer>();
    gameAsker_ = std::make_unique<ScriptedGameAsker>();
    library_ = std::make_unique<ScriptedLibraryAsker>();
    prepared_ = std::make_unique<ScriptedPreparedAsker>();
    MakeFrame();
  }
  void cleanup() { EndWindowTest(frame_, progress_); }

  void theStartScreenTilesOpenTournamentsAndChallenges() {
    QVERIFY(frame_->IsCommandEnabled(kCmdTournament));
    QVERIFY(frame_->IsCommandEnabled(kCmdChallenges));
    prepared_->entry.reset();  // Cancel at the first list
    // Tile 0 opens the tournaments and tile 4 the challenges. The first list has to be cancelled,
    // or the second click would no longer fall on the start screen.
    QTest::mouseClick(view(), Qt::LeftButton, {}, view()->StartButtonCentre(0));
    QTest::mouseClick(view(), Qt::LeftButton, {}, view()->StartButtonCentre(4));
    const std::vector<std::string> expected{"ACBL Tournaments|Select Tournament: ",
                                            "Bridge Challenges|Select challenge:"};
    QCOMPARE(prepared_->lists, expected);
    // The first list recorded is the tournaments', read from the index in VEXOR_DATA_DIR.
    QCOMPARE(prepared_->listNames[0], std::vector<std::string>{"Orebro 2011, Silver 1"});
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhaseStart));
  }

  void aSessionIsReplayedForTwoBoardsLeftAndResumed() {
    prepared_->goOn = {true, false};  // OK after board 1, Exit after board 2
    // One command runs the whole choice: three lists answered with their first entry, then the
    // player's name, then board 1 on the table.
    frame_->ExecuteCommand(kCmdTournament);
    const std::vector<std::string> lists{
        "ACBL Tournaments|Select Tournament: ", "Tournament Sessions|Select Session: ",
        "Session Type|Select Session Type: "};
    QCOMPARE(prepared_->lists, lists);
    // The progress folder is new, so there is no saved name to suggest.
    QCOMPARE(prepared_->suggestedNames, std::vector<std::string>{""});
    QVERIFY(frame_->PlayingTournament());
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhasePlay));
    QCOMPARE(frame_->state().matchLines.at(1), std::string("Boards 1-21"));
    QCOMPARE(frame_->state().matchLines.at(3), std::string("Board: 1 of 21"));
    QCOMPARE(frame_->StatusPaneText(1), QString("Deal: 1/21"));
    // A tournament board is bid afresh: the library's question is not asked.
    QVERIFY(std::find(asker_->questions.begin(), asker_->questions.end(),
                      "Do you wish to bid and play the hands as entered?") ==
            asker_->questions.end());

    AutoplayBoard();
    // This reference holds only until the next AutoplayBoard, whose new sheet may move the
    // vector's storage. Its checks must stay above that call.
    const ScoreSheet& first = prepared_->sheets[0];
    QCOMPARE(first.boardHeading, std::string("Scores For Board: 1"));
    QCOMPARE(first.cumulativeHeading, std::string("Cumulative After Board: 1"));
    QCOMPARE(first.userNote, std::string("Ann's scores are displayed in red."));
    QVERIFY(!first.lastBoard);
    // The field's 40 North-South results and the user's, one of them in red.
    QCOMPARE(first.board.size(), std::size_t{41});
    QCOMPARE(std::count_if(first.board.begin(), first.board.end(),
                           [](const ScoreSheetRow& r) { return r.user; }),
             std::ptrdiff_t{1});
    QCOMPARE(first.cumulative.size(), std::size_t{81});
    // The first true in goOn has let the session continue, and board 2 is already set up when
    // AutoplayBoard returns.
    QCOMPARE(frame_->state().matchLines.at(3), std::string("Board: 2 of 21"));

    AutoplayBoard();
    QCOMPARE(prepared_->sheets[1].boardHeading, std::string("Scores For Board: 2"));
    // Exit: back at the start screen, two boards saved.
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhaseStart));
    QVERIFY(!frame_->PlayingTournament());
    // The file name joins tournament and session in lower case, with each run of other characters
    // turned into one underscore: "Silver 1" gives silver_1, "Boards 1-21" gives boards_1_21, and
    // the comma with its space in "2011, Silver" gives a single one.
    const fs::path saved = progress_ / "tournaments" / "orebro_2011_silver_1_boards_1_21.sav";
    QVERIFY(fs::exists(saved));

    // Chosen again, the session goes on with board 3 under the saved name.
    frame_.reset();
    // The new window shares nothing with the old one but the progress folder, so what it knows of
    // the session must come from the saved file.
    MakeFrame();
    frame_->ExecuteCommand(kCmdTournament);
    // The asker still holds the empty suggestion from the first start, hence the last element.
    QCOMPARE(prepared_->suggestedNames.back(), std::string("Ann"));
    QVERIFY(frame_->PlayingTournament());
    // Two boards done means that board 3 is next. Boards are numbered from 1, as in the call for
    // the third deal below.
    QCOMPARE(frame_->tournament()->standings().boardsDone, 2);
    QCOMPARE(frame_->state().matchLines.at(3), std::string("Board: 3 of 21"));
    const PplDeal& third = frame_->tournament()->deal(3);
    // One suit of one hand stands for the whole deal: South's spades at the table must be those of
    // the session's third deal. The zero added leaves the mask's bits as they are.
    QCOMPARE(engine().dealt[kSouth].mask[kSpades],
             static_cast<std::uint32_t>(0) + third.hands[kSouth].mask[kSpades]);
    frame_->AbandonGame();
    QVERIFY(!frame_->PlayingTournament());
  }

  void theSessionEndsWhenTheCompetitionTimeIsUpAndResetGivesItBack() {
    frame_.reset();
    MakeFrame({0, 1});  // one minute, any number of boards
    // Both answers are OK, so when the session stops after board 2 the clock has stopped it and
    // not an Exit.
    prepared_->goOn = {true, true};
    frame_->ExecuteCommand(kCmdTournament);
    QCOMPARE(frame_->state().matchLines.at(4), std::string("Time left: 1:00"));
    // Fifty of the sixty seconds are gone. The full 1:00 checked below can come only from the
    // reset, as ten seconds would be left without it.
    gTicks += 50'000;
    QVERIFY(frame_->IsCommandEnabled(kCmdResetClocks));
    frame_->ExecuteCommand(kCmdResetClocks);
    QCOMPARE(frame_->state().matchLines.at(4), std::string("Time left: 1:00"));
    AutoplayBoard();  // board 1 played within the minute
    QVERIFY(frame_->PlayingTournament());
    // One second more than the whole minute. The time running out does not break off the board:
    // board 2 is still played to its end and scored, and the session stops after that.
    gTicks += 61'000;
    AutoplayBoard();  // board 2 ends after it: the session stops, saved
    QCOMPARE(asker_->messages.back(),
             std::string("Bridge Vexor|The competition's time is up. The session is saved after "
                         "its last board played."));
    QVERIFY(!frame_->PlayingTournament());
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhaseStart));
  }

  void aPassedOutBoardIsRecordedAndTheNextBoardFollowsWithoutScores() {
    frame_->ExecuteCommand(kCmdTournament);
    EngineState& e = engine();
    // The session has already brought the board to the play, so its auction is thrown away and
    // replaced by four passes. FinishAuction and StartPlayPhase then take the passed-out board
    // through the frame's own path.
    ResetAuction(e);
    for (int i = 0; i < 4; ++i) QVERIFY(MakeCall(e, Call::Pass()));
    QVERIFY(FinishAuction(e));
    frame_->StartPlayPhase();
    // With goOn empty, a score sheet here would have been answered with Exit and ended the
    // session, so the next check depends on this too.
    QVERIFY(prepared_->sheets.empty());  // no "ACBL Score" for a board not played
    QVERIFY(frame_->PlayingTournament());
    const TournamentStandings& s = frame_->tournament()->standings();
    QCOMPARE(s.boardsDone, 1);
    // The user's row is found by pair number rather than by place. The check against end must
    // precede the use of its score, which is 0 for a passed-out board.
    const auto user = std::find_if(s.board.begin(), s.board.end(),
                                   [&](const ScoredResult& r) { return r.pair == s.userPair(); });
    QVERIFY(user != s.board.end());
    QCOMPARE(user->nsScore, 0);
    QCOMPARE(frame_->state().matchLines.at(3), std::string("Board: 2 of 21"));
    QCOMPARE(frame_->StatusPaneText(1), QString("Deal: 2/21"));
    frame_->AbandonGame();
    QCOMPARE(frame_->StatusPaneText(1), QString(""));
  }

  void competitionSettingsSetTheLimitsOfTheNextSession() {
    QVERIFY(frame_->IsCommandEnabled(kCmdCompetitionSetup));
    QVERIFY(!frame_->IsCommandEnabled(kCmdTimePause));
    // The cases run in order on one window, and each starts from the limits the one before left. A
    // refused answer is dropped whole: {150, 5} fails on its boards and its 5 minutes are not
    // taken either, and {3, -2} fails on its time and leaves the boards at 0.
    const struct {
      std::optional<CompetitionLimits> answer;
      int boards, minutes;  // the limits after it
      const char* message;  // "": none
    } cases[] = {
        {CompetitionLimits{0, 1}, 0, 1, ""},
        {CompetitionLimits{150, 5}, 0, 1,
         "Competition Settings|The number of boards must be from 0 to 99."},
        {CompetitionLimits{3, -2}, 0, 1,
         "Competition Settings|The time must be from 0 to 1440 minutes."},
        {std::nullopt, 0, 1, ""},  // Cancel
    };
    for (const auto& c : cases) {
      // Counted before the command, since messages pile up over the cases and a silent case can be
      // told only by an unchanged count.
      const std::size_t messages = asker_->messages.size();
      prepared_->limits = c.answer;
      frame_->ExecuteCommand(kCmdCompetitionSetup);
      QCOMPARE(frame_->competitionLimits().boards, c.boards);
      QCOMPARE(frame_->competitionLimits().minutes, c.minutes);
      if (*c.message == 0) {
        QCOMPARE(asker_->messages.size(), messages);
      } else {
        QCOMPARE(asker_->messages.back(), std::string(c.message));
      }
    }
    QCOMPARE(prepared_->shownLimits.back().minutes, 1);  // the dialog opens on the limits set
    prepared_->goOn = {true};
    frame_->ExecuteCommand(kCmdTournament);
    QCOMPARE(frame_->state().matchLines.at(4), std::string("Time left: 1:00"));
    // The limits are for the next session, so the command is off while one is being played.
    QVERIFY(!frame_->IsCommandEnabled(kCmdCompetitionSetup));
  }

  void theCompetitionClockStandsStillWhileADialogIsOpen() {
    frame_.reset();
    MakeFrame({0, 1});
    prepared_->goOn = {true, true};
    frame_->ExecuteCommand(kCmdTournament);
    gTicks += 10'000;               // ten seconds at the table
    frame_->ShowCompetitionTime();  // the window's second
    QCOMPARE(frame_->state().matchLines.at(4), std::string("Time left: 0:50"));
    // Ten minutes in "Time Pause", in a message box and in "ACBL Score" cost nothing.
    prepared_->whileOpen = [] { gTicks += 600'000; };
    // Two hooks cover the dialogs: whileOpen runs in the pause and the score sheet of one asker,
    // onModal in the message box of the other.
    asker_->onModal = [] { gTicks += 600'000; };
    QVERIFY(frame_->IsCommandEnabled(kCmdTimePause));
    frame_->ExecuteCommand(kCmdTimePause);
    QCOMPARE(prepared_->pauses.back(),
             std::string("The competition clocks are stopped.\nTime left: 0:50"));
    QCOMPARE(frame_->state().matchLines.at(4), std::string("Time left: 0:50"));
    frame_->ask().Message("Bridge Vexor", "A message");
    // The ticks have moved by 1'210'000 since the start, 10'000 at the table and twice 600'000 in
    // dialogs. Only the first part counts: 60'000 less 10'000 leaves 50'000.
    QCOMPARE(frame_->competitionClock()->left(TickCount()), std::int64_t{50'000});
    // From here only the score sheet moves the time, so the next checks speak for that dialog
    // alone.
    asker_->onModal = nullptr;
    AutoplayBoard();  // the board's score looked at for ten minutes: the session goes on
    QVERIFY(frame_->PlayingTournament());
    QCOMPARE(frame_->state().matchLines.at(4), std::string("Time left: 0:50"));
    prepared_->whileOpen = nullptr;
    // One second more than the 50'000 still left. The second OK in goOn is unused until now, so it
    // is the clock that ends the session after this board.
    gTicks += 51'000;  // at the table, the time runs out
    AutoplayBoard();
    QVERIFY(!frame_->PlayingTournament());
  }

  void theTimeLeftIsShownEachSecondOnlyInATimedSession() {
    // A limit of 0 minutes means an untimed session, which must show no clock even though the
    // timers are running.
    for (const int minutes : {0, 1}) {
      frame_.reset();
      MakeFrame({0, minutes}, true);
      frame_->ExecuteCommand(kCmdTournament);
      QVERIFY(frame_->PlayingTournament());
      QCOMPARE(frame_->IsCompetitionTimeShown(), minutes > 0);
      // Giving up the session must also take the clock's display away, in the timed case as in the
      // untimed one.
      frame_->AbandonGame();
      QVERIFY(!frame_->IsCompetitionTimeShown());
    }
  }

  void aChallengeRefusesAWrongCardAndTakesTheRecordedOne() {
    library_->deal = 0;
    frame_->ExecuteCommand(kCmdChallenges);
    QVERIFY(frame_->PlayingChallenge());
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhasePlay));
    // The recorded card is asked for only at the user's turn, so the other seats' cards have to be
    // played first.
    AdvanceToUser(*frame_);
    QVERIFY(UserToPlay(engine()));
    const auto required = frame_->RequiredChallengeCardNow();
    QVERIFY(required.has_value());
    // The wrong card must still be a legal one. An illegal card could be refused by the rules of
    // play, and the test would then say nothing about the challenge.
    const auto wrong = OtherLegalCard(*required);
    QVERIFY(wrong.has_value());
    const int before = engine().play.cardsPlayed();

    ClickCard(*wrong);
    QCOMPARE(engine().play.cardsPlayed(), before);
    QCOMPARE(asker_->messages.back(), "Bridge Challenges|" + std::string(kWrongChallengeCardText));

    ClickCard(*required);
    QCOMPARE(engine().play.cardsPlayed(), before + 1);
    // The count of cards played gives the place of the next one: with 5 played, 5 / 4 = 1 and 5 %
    // 4 = 1, the second trick's second card.
    QCOMPARE(engine().play.played[static_cast<std::size_t>(before / 4)]
                                 [static_cast<std::size_t>(before % 4)],
             *required);

    // Autoplay follows the recorded line; after the deal the commentary is read.
    bool read = false;
    // The hook runs for more dialogs than the end of the deal, hence the test on dealCompletes.
    // The flag is set before the commentary is opened, because that message can run the hook again
    // and would otherwise open it over and over.
    asker_->onModal = [&] {
      if (asker_->dealCompletes == 1 && !read && asker_->lastOffer.onReadCommentary) {
        read = true;
        QVERIFY(asker_->lastOffer.storedDeal);
        QVERIFY(asker_->lastOffer.challenge);  // "Ombrant Deal Complete"
        asker_->lastOffer.onReadCommentary();
      }
    };
    asker_->answers.push_back(true);
    asker_->dealCompleteChoices = {DealCompleteChoice::kMainMenu};
    frame_->ExecuteCommand(kCmdAutoplay);
    AutoplayUntil(*view(), 100, [&] { return asker_->dealCompletes != 0; });
    // The hook refers to the local variable `read`, so it must be removed before the test returns.
    asker_->onModal = nullptr;
    QVERIFY(read);
    const auto commentary =
        std::find_if(asker_->messages.begin(), asker_->messages.end(),
                     [](const std::string& m) { return m.rfind("Commentary|", 0) == 0; });
    QVERIFY(commentary != asker_->messages.end());
    // The title alone would satisfy the search above; this asks for more than 40 characters of
    // text after it.
    QVERIFY(commentary->size() > std::string("Commentary|").size() + 40);
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhaseStart));
    QVERIFY(!frame_->PlayingChallenge());
  }

  void aMissingChallengeIndexIsToldAndNothingStarts() {
    frame_.reset();
    // Built by hand because MakeFrame points the prepared folder at the real data.
    FrameSetup setup = ScriptedSetup(*asker_, computer_.get());
    setup.preparedAsker = prepared_.get();
    setup.preparedFolder = progress_.string();  // no index files here
    setup.features.tournaments = true;
    setup.features.challenges = true;
    frame_ = std::make_unique<CMainFrame>(setup);
    frame_->ExecuteCommand(kCmdChallenges);
    frame_->ExecuteCommand(kCmdTournament);
    // One message for each command, and the empty lists below show that the index is looked for
    // before the user is asked to choose.
    QCOMPARE(asker_->messages.size(), std::size_t{2});
    QCOMPARE(asker_->messages[0], "Bridge Vexor|" + std::string(kMissingIndexMessage));
    QCOMPARE(asker_->messages[1], "Bridge Vexor|" + std::string(kMissingIndexMessage));
    QVERIFY(prepared_->lists.empty());
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhaseStart));
  }
};

QTEST_MAIN(PreparedTest)
#include "prepared_test.moc"
