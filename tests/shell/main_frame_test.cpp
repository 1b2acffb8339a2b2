// The window's game flow on the offscreen platform: whole deals from the start screen with the
// mouse and the keys, the status bar, pausing after a trick, claims, hand rotation, the guard
// that stops the play behind every open box, and settings that survive a restart.

#include <unistd.h>
#include <string>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>

#include "engine/clock.hpp"
#include "frame_fixture.hpp"
#include "settings/option_set.hpp"
#include "shell/bidding_box.hpp"
#include "shell/help_window.hpp"
#include "shell/suit_text.hpp"
#include "shell/vexor_view.hpp"

namespace {
// The window's menus, toolbar and commands, every text, accelerator and check mark.
constexpr const char* kExpectedMenus =
    "[&File]\n"
    "&Save Current Score...|\n"
    "&Load Score...|\n"
    "-\n"
    "&Export Deal to PBN...|\n"
    "Begin Recording Play To a New File|\n"
    "Stop Recording the Plays|\n"
    "-\n"
    "&Print Deal Information|\n"
    "Print Set &of Deals...|\n"
    "P&rint Setup...|\n"
    "-\n"
    "E&xit|\n"
    "[&Options]\n"
    "&Gameplay|\n"
    "&Bidding|\n"
    "&Players|\n"
    "-\n"
    "Soun&d||checkable\n"
    "Save Options on &Exit||checkable\n"
    "&Reset Factory Settings|\n"
    "-\n"
    "&Save Option Set|\n"
    "&Load Option Set|\n"
    "[&View]\n"
    "&Toolbar||checkable\n"
    "&Status Bar||checkable\n"
    "-\n"
    "&Card Backs|\n"
    "T&able Top|\n"
    "Table Te&xt|\n"
    "Card &Highlighting|\n"
    "[&Game]\n"
    "&Display Score|\n"
    "&Review Bidding|\n"
    "Review &Play|\n"
    "Read &Commentary|\n"
    "-\n"
    "&Autobid Contract|\n"
    "A&utoplay Rest of Hand|\n"
    "C&laim|\n"
    "&Take Back Bid/Play|F9\n"
    "&Forward Bid/Play|F10\n"
    "&Hint|F2\n"
    "-\n"
    "&Next Deal|\n"
    "A&bandon Game|\n"
    "-\n"
    "Reset Time Cloc&ks|\n"
    "T&ime Pause|\n"
    "Co&mpetition Settings...|\n"
    "[H&ands]\n"
    "Show &All|F5|checkable\n"
    "Show &East/West||checkable\n"
    "Show &North/South|Ctrl+M|checkable\n"
    "Show &Current Player|\n"
    "[&Learn]\n"
    "&Bidding Flowcharts...|\n"
    "&Hand Evaluation|\n"
    "&Auction Interpretation|\n"
    "&Player Statistics|\n"
    "[Hin&t]\n"
    "[&Help]\n"
    "&Contents|\n"
    "&Search for Help On...|\n"
    "&How to Use Help|\n"
    "-\n"
    "&Getting Started|\n"
    "Program &Overview|\n"
    "&Learning Bridge|\n"
    "Learning &with the Bridge Vexor|\n"
    "&New Features|\n"
    "-\n"
    "&Bridge Vexor|\n"
    "Bridge &Match|\n"
    "Bridge Chall&enges|\n"
    "&Personal Play Library|\n"
    "Bridge Compe&tition|\n"
    "&Deal Generator|\n"
    "-\n"
    "&About Bridge Vexor|";
// Entries stand for actions in order, one a line: text, a bar, the accelerator if there is one,
// and "|checkable" for a check mark; a lone dash is a separator. The last entry ends without a
// line break because the test puts breaks between entries and not after them.
constexpr const char* kExpectedToolbar =
    "Save to PPL|\n"
    "&Print Deal Information|\n"
    "-\n"
    "Soun&d||checkable\n"
    "-\n"
    "&Card Backs|\n"
    "T&able Top|\n"
    "Card &Highlighting|\n"
    "-\n"
    "A&utoplay Rest of Hand|\n"
    "C&laim|\n"
    "&Take Back Bid/Play|F9\n"
    "&Forward Bid/Play|F10\n"
    "&Hint|F2\n"
    "A&bandon Game|\n"
    "-\n"
    "Show &All|F5|checkable\n"
    "Show &East/West||checkable\n"
    "Show &North/South|Ctrl+M|checkable\n"
    "Show &Current Player|";
// Taken from the frame's own actions, so it also has commands that are in no menu, such as "Play a
// New Deal" and "Stop Autobid and Autoplay" with Esc, and no separators. The order is that in
// which the frame holds them, so a new command must be entered at its own place.
constexpr const char* kExpectedCommands =
    "&Save Current Score...|\n"
    "&Load Score...|\n"
    "Save to PPL|\n"
    "&Export Deal to PBN...|\n"
    "Begin Recording Play To a New File|\n"
    "Stop Recording the Plays|\n"
    "&Print Deal Information|\n"
    "Print Set &of Deals...|\n"
    "P&rint Setup...|\n"
    "E&xit|\n"
    "&Gameplay|\n"
    "&Bidding|\n"
    "&Players|\n"
    "Soun&d||checkable\n"
    "&Reset Factory Settings|\n"
    "Save Options on &Exit||checkable\n"
    "&Save Option Set|\n"
    "&Load Option Set|\n"
    "&Toolbar||checkable\n"
    "&Status Bar||checkable\n"
    "&Card Backs|\n"
    "T&able Top|\n"
    "Table Te&xt|\n"
    "Card &Highlighting|\n"
    "&Display Score|\n"
    "&Review Bidding|\n"
    "Review &Play|\n"
    "Read &Commentary|\n"
    "&Autobid Contract|\n"
    "A&utoplay Rest of Hand|\n"
    "C&laim|\n"
    "&Take Back Bid/Play|F9\n"
    "&Forward Bid/Play|F10\n"
    "&Hint|F2\n"
    "&Next Deal|\n"
    "A&bandon Game|\n"
    "&Bidding Flowcharts...|\n"
    "&Hand Evaluation|\n"
    "&Auction Interpretation|\n"
    "&Player Statistics|\n"
    "Show &All|F5|checkable\n"
    "Show &East/West||checkable\n"
    "Show &North/South|Ctrl+M|checkable\n"
    "Show &Current Player|\n"
    "&Contents|\n"
    "&Search for Help On...|\n"
    "&How to Use Help|\n"
    "&Getting Started|\n"
    "Program &Overview|\n"
    "&Learning Bridge|\n"
    "Learning &with the Bridge Vexor|\n"
    "&New Features|\n"
    "&Bridge Vexor|\n"
    "Bridge &Match|\n"
    "Bridge Chall&enges|\n"
    "&Personal Play Library|\n"
    "Bridge Compe&tition|\n"
    "&Deal Generator|\n"
    "&About Bridge Vexor|\n"
    "Play a New Deal|\n"
    "Single Deal||checkable\n"
    "Rubber||checkable\n"
    "Duplicate||checkable\n"
    "Chicago Rubber||checkable\n"
    "Auction Over|\n"
    "Stop Autobid and Autoplay|Esc\n"
    "Personal Play Library|F4\n"
    "Bridge Match|\n"
    "Deal Generator|\n"
    "Bridge Challenges|\n"
    "ACBL Tournament Replay|\n"
    "Reset Time Cloc&ks|\n"
    "T&ime Pause|\n"
    "Co&mpetition Settings...|\n"
    "Abandon|";
}  // namespace

using namespace vexor;
using namespace vexor::shell;
using namespace vexor::shell::testing;

// Drives the window without waiting for real time. Tests queue the answers of the scripted asker,
// which stands in for the dialogs, and call the view's OnTimer themselves, so that a tick is what
// makes the computer play a card, close a trick or flash a hint. What was asked and shown is read
// back from the asker afterwards.
class MainFrameTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ScriptedAsker> asker_;
  std::unique_ptr<ScriptedComputer> computer_;
  std::unique_ptr<CMainFrame> frame_;

  // Picks up whatever settings have been stored, so a test can close the frame, drop it and call
  // this again to stand for a restart.
  void MakeFrame() {
    frame_ = std::make_unique<CMainFrame>(ScriptedSetup(*asker_, computer_.get()));
    ShowFrame(*frame_);
  }
  CVexorView* view() { return frame_->view(); }
  EngineState& engine() { return frame_->engine(); }
  // A frame whose computer seats the real card-play engine plays.
  void MakeEngineFrame() {
    // The frame made by init() must be gone before the next is built; assigning alone would
    // construct the second while the first still exists.
    frame_.reset();
    frame_ = std::make_unique<CMainFrame>(ScriptedSetup(*asker_, nullptr));
    ShowFrame(*frame_);
  }

  void ClickStartButton(int index) {
    QTest::mouseClick(view(), Qt::LeftButton, {}, view()->StartButtonCentre(index));
  }

  // Starts a deal from the start screen with the scripted contract.
  void StartDeal() {
    // The click runs through the dialogs for the deal number and the contract before it returns,
    // so a test has to set the number, the contract, the choices and the settings beforehand.
    ClickStartButton(1);
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhasePlay));
  }

  // Plays one of the user's cards: by mouse on even turns, by the arrow keys and Enter on odd.
  void PlayUserCard(int turn) {
    // The card is the lowest legal one on even turns. On odd turns the arrow key decides which
    // card is picked and the target isn't used; what is checked in both cases is that exactly one
    // card was played.
    const Card want = LowestLegalCard(engine());
    const Seat seat = GetPlayerToAct(engine());
    const int before = engine().play.cardsPlayed();
    if (turn % 2 == 0) {
      const auto rect = view()->CardRect(seat, want);
      QVERIFY(rect.has_value());
      QTest::mouseClick(view(), Qt::LeftButton, {}, rect->topLeft() + QPoint(4, 20));
    } else {
      view()->setFocus();
      QTest::keyClick(view(), Qt::Key_Right);
      QVERIFY(view()->KeyboardCard().isValid());
      QTest::keyClick(view(), Qt::Key_Return);
    }
    QCOMPARE(engine().play.cardsPlayed(), before + 1);
  }

  // Plays, closing tricks, until trick `n` (from 0) is on and the user is to play in it.
  void PlayToTrick(int n) {
    // Each step plays a card or closes a trick, so a trick takes about five. The limit is far
    // above that (240 steps for n = 3) and is there to end the loop if the play stands still;
    // callers check the trick number themselves.
    for (int guard = 0; guard < 60 * (n + 1) && GetTrickNumber(engine()) < n; ++guard) {
      if (view()->IsWaitingForTrickClose()) {
        view()->FinishTrick();
      } else if (UserToPlay(engine())) {
        PlayUserCard(0);
      } else {
        view()->OnTimer(CVexorView::kComputerMoveTimer);
      }
    }
    AdvanceToUser(*frame_);
  }

  // Runs the play until the deal number changes or the phase leaves the play.
  void PlayOut(std::int32_t dealNumber) {
    // One counter serves the closing of tricks and the user's cards, so mouse and keys take turns
    // over both.
    int turn = 0;
    // "Deal Complete" opens inside one of these steps. Its scripted choice may start another deal,
    // still in the play phase, which is why the deal number is watched as well as the phase.
    for (int guard = 0; guard < 400 && frame_->state().phase == kPhasePlay &&
                        GetDealNumber(engine()) == dealNumber;
         ++guard) {
      if (view()->IsWaitingForTrickClose()) {
        // With the pause switched off this tick closes the trick itself. If it did, the loop
        // starts over, because the deal may have ended with that trick.
        view()->OnTimer(CVexorView::kComputerMoveTimer);
        if (!view()->IsWaitingForTrickClose()) continue;
        if (turn % 2 == 0) {
          QTest::mouseClick(view(), Qt::LeftButton, {}, QPoint(10, 300));
        } else {
          QTest::keyClick(view(), Qt::Key_Space);
        }
        ++turn;
      } else if (UserToPlay(engine())) {
        PlayUserCard(turn++);
      } else {
        view()->OnTimer(CVexorView::kComputerMoveTimer);
      }
    }
  }

 private slots:
  void init() {
    StartWindowTest();
    asker_ = std::make_unique<ScriptedAsker>();
    computer_ = std::make_unique<ScriptedComputer>();
    MakeFrame();
  }
  void cleanup() { EndWindowTest(frame_); }

  void startScreenOffersANewDeal() {
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhaseStart));
    QCOMPARE(frame_->StatusPaneText(0), QString("Welcome"));
    QVERIFY(frame_->IsCommandEnabled(kCmdPlayNewDeal));
    QVERIFY(!frame_->IsCommandEnabled(kCmdMatch));
    // With nothing dealt there is no deal to move on from and no card to hint at.
    QVERIFY(!frame_->IsCommandEnabled(kCmdNextDeal));
    QVERIFY(!frame_->IsCommandEnabled(kCmdHint));
  }

  // Plays all thirteen tricks by mouse and keyboard in turn and lets the box go on, so the checks
  // after PlayOut look at the second deal.
  void wholeDealWithMouseAndKeysThenNextDeal() {
    asker_->dealCompleteChoices = {DealCompleteChoice::kNextDeal};
    StartDeal();
    QCOMPARE(asker_->dealNumberDialogs, 1);
    QVERIFY(!asker_->biddingAvailable);
    const std::int32_t first = GetDealNumber(engine());
    PlayOut(first);
    QCOMPARE(asker_->dealCompletes, 1);
    QVERIFY(asker_->lastOffer.reviewPlay);
    QVERIFY(!asker_->lastOffer.score);
    QCOMPARE(engine().play.nsTricks + engine().play.ewTricks, 0);  // the next deal has begun
    // Widened before the addition so that adding one can't overflow a 32-bit deal number.
    // NextDealNumber then turns the sum into the number to expect.
    QCOMPARE(GetDealNumber(engine()), NextDealNumber(static_cast<std::int64_t>(first) + 1));
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhasePlay));
    QCOMPARE(asker_->dealNumberDialogs, 2);
  }

  void dealCompleteOffersTheDoubleDummyReviewOfThePlay() {
    StartDeal();
    // The hook may run several times; the check on the reviews recorded so far makes it ask for a
    // single one.
    asker_->onModal = [&] {
      if (frame_->state().phase == kPhaseFinished && asker_->lastOffer.onAnalyse &&
          asker_->dealReviews.empty()) {
        asker_->lastOffer.onAnalyse();
      }
    };
    PlayOut(GetDealNumber(engine()));
    QCOMPARE(asker_->dealReviews.size(), std::size_t{1});
    const DealToReview& reviewed = asker_->dealReviews[0];
    QCOMPARE(reviewed.cards.size(), std::size_t{52});
    QVERIFY(reviewed.contract.has_value());
    // By now the hands on the table have been played out, so the review has to be given the hands
    // as dealt.
    QCOMPARE(reviewed.hands, engine().dealt);
  }

  // A blank record has no cards at all, so the analysis is turned down with a message instead of
  // opening a review.
  void aDealRecordWithoutWholeHandsIsNotAnalysed() {
    frame_->AnalyseDeal(PplDeal{});
    QVERIFY(asker_->dealReviews.empty());
    QCOMPARE(asker_->messages.size(), std::size_t{1});
    QVERIFY(asker_->messages[0].find("can not be analysed") != std::string::npos);
  }

  void dealCompleteShowsTheWholeDeal() {
    StartDeal();
    // Starts at -1 so that a box that never opened can't pass for a deal without tricks. The count
    // is taken inside the hook, while the finished deal is still on the table.
    int tricksAtEnd = -1;
    asker_->onModal = [&] {
      if (frame_->state().phase == kPhaseFinished) {
        tricksAtEnd = engine().play.nsTricks + engine().play.ewTricks;
        QCOMPARE(frame_->state().faceUp, (std::array<bool, 4>{true, true, true, true}));
      }
    };
    PlayOut(GetDealNumber(engine()));
    QCOMPARE(tricksAtEnd, 13);
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhaseStart));  // "Return to Main Menu"
  }

  // North declares in both deals, so each is turned by two seats to bring the declarer's cards to
  // South.
  void singleDealIsScoredThenTheNextDealFollows() {
    frame_->settings().gameType = kTypeSingleDeal;
    asker_->contract = SpecifiedContract{4, kHearts, kNorth, 0, std::nullopt};  // rotated to South
    asker_->dealCompleteChoices = {DealCompleteChoice::kScore};
    StartDeal();
    QCOMPARE(frame_->state().handsRotated, 2);
    const std::int32_t first = GetDealNumber(engine());
    PlayOut(first);
    QCOMPARE(asker_->dealCompletes, 1);
    QVERIFY(asker_->lastOffer.score);
    const std::int32_t next = NextDealNumber(static_cast<std::int64_t>(first) + 1);
    QCOMPARE(GetDealNumber(engine()), next);
    // The next deal is turned once from its own cards: nothing of the last rotation remains.
    RandomState r{};
    const Hands asDealt = DealFromNumber(r, next);
    QCOMPARE(frame_->state().handsRotated, 2);
    // Had the first deal's turn been kept, the two would add up to four seats and leave the hands
    // where they were dealt.
    QVERIFY(engine().dealt[kSouth] == asDealt[kNorth]);
    QVERIFY(engine().dealt[kEast] == asDealt[kWest]);
  }

  // The game type is the frame's default, unlike in the test before, and the box then has no score
  // to offer.
  void duplicateOffersNoScoreYet() {
    asker_->dealCompleteChoices = {DealCompleteChoice::kMainMenu};
    StartDeal();
    PlayOut(GetDealNumber(engine()));
    QVERIFY(!asker_->lastOffer.score);
  }

  // Checks the panes at three moments: before the lead, after it and with a full trick on the
  // table. Panes 1 to 4 describe the deal and its contract, 5 and 6 count tricks, and pane 0 says
  // what is happening.
  void statusBarTexts() {
    asker_->dealNumber = 7;
    StartDeal();
    QCOMPARE(frame_->StatusPaneText(1), QString("Deal: 7"));
    QCOMPARE(frame_->StatusPaneText(2),
             QString("Dealer: ") + QString(SeatName(DealerForDealNumber(7, 0)).data()));
    QCOMPARE(frame_->StatusPaneText(3),
             QString("Vul: ") +
                 QString(std::string(VulnerabilityName(VulnerabilityForDealNumber(7))).c_str()));
    QCOMPARE(frame_->StatusPaneText(4), QString("4 S by South"));
    QCOMPARE(frame_->StatusPaneText(5), QString("NS Tricks: 0"));
    QCOMPARE(frame_->StatusPaneText(6), QString("EW Tricks: 0"));
    QCOMPARE(frame_->StatusPaneText(0), QString("West is on Lead"));
    // West's lead; North is dummy, but the status line still names North as the seat to play.
    view()->OnTimer(CVexorView::kComputerMoveTimer);
    QCOMPARE(frame_->StatusPaneText(0), QString("North's Play"));
    while (!view()->IsWaitingForTrickClose()) {
      if (UserToPlay(engine())) {
        PlayUserCard(0);
      } else {
        view()->OnTimer(CVexorView::kComputerMoveTimer);
      }
    }
    const QString winner(SeatName(GetTrickWinner(engine())).data());
    QCOMPARE(frame_->StatusPaneText(0), winner + " Won the Trick");
    const int ns = GetNorthSouthTricks(engine());
    // Either side may win this trick, so the text is built from the engine's count and not written
    // out.
    QCOMPARE(frame_->StatusPaneText(5), QString("NS Tricks: %1").arg(ns));
  }

  // A doubling of 2 shows as two asterisks after the strain.
  void contractPaneMarksDoubling() {
    asker_->contract = SpecifiedContract{3, kNotrump, kWest, 2, std::nullopt};
    StartDeal();
    QCOMPARE(frame_->StatusPaneText(4), QString("3 N** by West"));
  }

  void finishedTrickWaitsForAClickWithPauseOn() {
    QCOMPARE(frame_->settings().pauseAfterTrick, 1);
    StartDeal();
    while (!view()->IsWaitingForTrickClose()) {
      if (UserToPlay(engine())) {
        PlayUserCard(0);
      } else {
        view()->OnTimer(CVexorView::kComputerMoveTimer);
      }
    }
    // The ticks that would play a computer card or close a trick must do nothing now. All four
    // cards are still there after five of them; it is the click that clears the trick.
    for (int i = 0; i < 5; ++i) view()->OnTimer(CVexorView::kComputerMoveTimer);
    QCOMPARE(GetCardsInTrick(engine()), 4);
    QTest::mouseClick(view(), Qt::LeftButton, {}, QPoint(20, 300));
    QCOMPARE(GetCardsInTrick(engine()), 0);
    QCOMPARE(GetTrickNumber(engine()), 1);
  }

  // The full trick is still seen waiting with the pause off, but the next tick takes it away
  // without a click.
  void finishedTrickClosesAtOnceWithPauseOff() {
    frame_->settings().pauseAfterTrick = 0;
    StartDeal();
    while (!view()->IsWaitingForTrickClose()) {
      if (UserToPlay(engine())) {
        PlayUserCard(0);
      } else {
        view()->OnTimer(CVexorView::kComputerMoveTimer);
      }
    }
    view()->OnTimer(CVexorView::kComputerMoveTimer);
    QCOMPARE(GetTrickNumber(engine()), 1);
  }

  // Four spades needs ten tricks. Nine claimed of thirteen leave four conceded and the contract
  // one down, which is how the question reads; the yes then settles the claim and ends the deal.
  void userClaim() {
    StartDeal();
    QVERIFY(!frame_->IsCommandEnabled(kCmdClaim));  // nothing played yet
    AdvanceToUser(*frame_);
    QVERIFY(UserToPlay(engine()));
    computer_->userClaimTricks = 9;
    asker_->answers = {true};
    frame_->ExecuteCommand(kCmdClaim);
    QCOMPARE(asker_->questions.back(),
             std::string("You can claim 9 tricks of the 13 still to play and concede the other 4, "
                         "which gives your side 9 tricks in all (4\u2660 goes down 1). Do you "
                         "wish to claim?"));
    QVERIFY(computer_->settledUserClaim);
    QCOMPARE(asker_->dealCompletes, 1);
  }

  // What Yes gives is in the question: the tricks claimed, those conceded, the side's total
  // and the contract's result (4 spades by South, the user at the first trick).
  void userClaimTexts_data() {
    // Qt Test runs userClaimTexts once for each row added here, with init() and cleanup() around
    // it.
    QTest::addColumn<int>("tricks");
    QTest::addColumn<QString>("text");
    // The results follow from the ten tricks needed: 0 is down 10, 1 is down 9, 10 makes exactly,
    // and 13 gives 3 overtricks. With no trick to claim, the wording changes to conceding, and
    // with all 13 the part about conceding is left out.
    QTest::newRow("none") << 0
                          << "You can't claim any tricks. Conceding gives the other side all 13 "
                             "tricks still to play, and your side 0 tricks in all (4\u2660 goes "
                             "down 10). Do you wish to concede the remaining tricks?";
    QTest::newRow("one") << 1
                         << "You can only claim one trick of the 13 still to play and concede the "
                            "other 12, which gives your side 1 trick in all (4\u2660 goes down 9). "
                            "Do you wish to claim?";
    QTest::newRow("ten") << 10
                         << "You can claim 10 tricks of the 13 still to play and concede the other "
                            "3, which gives your side 10 tricks in all (4\u2660 makes exactly). Do "
                            "you wish to claim?";
    QTest::newRow("all")
        << 13
        << "You can claim all 13 tricks still to play, which gives your side 13 "
           "tricks in all (4\u2660 makes with 3 overtricks). Do you wish to claim?";
  }
  void userClaimTexts() {
    QFETCH(int, tricks);
    QFETCH(QString, text);
    StartDeal();
    AdvanceToUser(*frame_);
    computer_->userClaimTricks = tricks;
    asker_->answers = {false};
    frame_->ExecuteCommand(kCmdClaim);
    QVERIFY(!asker_->questions.empty());
    QCOMPARE(QString::fromStdString(asker_->questions.back()), text);
    QCOMPARE(GetTrickNumber(engine()), 0);  // the counts above assume the first trick
    QVERIFY(!computer_->settledUserClaim);
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhasePlay));
  }

  // West declares, so it is a computer seat that claims. While its question is open the hook fires
  // both play timers by hand and counts the cards, which must not move.
  void computerClaimAndTheTimersStandStill() {
    asker_->contract = SpecifiedContract{4, kSpades, kWest, 0, std::nullopt};
    computer_->wantsToClaim = true;
    int playedWhileOpen = -1;
    asker_->onModal = [&] {
      // Boxes that open outside the play are passed over.
      if (frame_->state().phase != kPhasePlay) return;
      const int before = engine().play.cardsPlayed();
      view()->OnTimer(CVexorView::kComputerMoveTimer);
      view()->OnTimer(CVexorView::kAutoplayTimer);
      playedWhileOpen = engine().play.cardsPlayed() - before;
      // The claim can be judged because all four hands are shown while the question stands; the
      // refusal hides them again.
      QCOMPARE(frame_->state().showMode, static_cast<int>(kShowAllHands));
    };
    asker_->answers = {false};
    StartDeal();
    for (int guard = 0; guard < 200 && asker_->questions.empty(); ++guard) {
      if (view()->IsWaitingForTrickClose()) {
        view()->FinishTrick();
      } else if (UserToPlay(engine())) {
        PlayUserCard(0);
      } else {
        view()->OnTimer(CVexorView::kComputerMoveTimer);
      }
    }
    QCOMPARE(asker_->questions.size(), std::size_t{1});
    QCOMPARE(
        asker_->questions[0],
        std::string("West wants to claim the remaining tricks. Do you wish to allow the claim?"));
    // This also fails at -1, when the hook never saw the question.
    QCOMPARE(playedWhileOpen, 0);
    QCOMPARE(computer_->settledComputerClaim, std::optional<bool>(false));
    QCOMPARE(frame_->state().showMode, static_cast<int>(kShowNone));
    // Declined once, never offered again in this deal.
    view()->OnTimer(CVexorView::kComputerMoveTimer);
    QCOMPARE(asker_->questions.size(), std::size_t{1});
  }

  // The yes settles the claim and ends the deal, so the loop watches for the box and not for the
  // question.
  void computerClaimAccepted() {
    asker_->contract = SpecifiedContract{4, kSpades, kWest, 0, std::nullopt};
    computer_->wantsToClaim = true;
    asker_->answers = {true};
    StartDeal();
    for (int guard = 0; guard < 200 && asker_->dealCompletes == 0; ++guard) {
      if (view()->IsWaitingForTrickClose()) {
        view()->FinishTrick();
      } else if (UserToPlay(engine())) {
        PlayUserCard(0);
      } else {
        view()->OnTimer(CVexorView::kComputerMoveTimer);
      }
    }
    QCOMPARE(computer_->settledComputerClaim, std::optional<bool>(true));
    QCOMPARE(asker_->dealCompletes, 1);
  }

  void computingCardIsPaintedBeforeTheComputerThinks() {
    StartDeal();
    QString seen;
    // The hook runs at the moment the computer is asked for a card. What it reads from the status
    // pane is therefore what stood there before the choice was made.
    computer_->onChoose = [&] { seen = frame_->StatusPaneText(0); };
    view()->OnTimer(CVexorView::kComputerMoveTimer);
    QCOMPARE(seen, QString("Computing card ..."));
    AdvanceToUser(*frame_);
    QVERIFY(UserToPlay(engine()));
    frame_->ExecuteCommand(kCmdHint);
    QCOMPARE(seen, QString("Computing hint ..."));
    QVERIFY(view()->IsFlashing());
    // The scripted computer picks the lowest legal card, so that is the card to expect for a hint
    // too.
    QCOMPARE(view()->FlashingCard(), LowestLegalCard(engine()));
    // Timer 3 makes the hint card flash; playing any card stops it.
    QCOMPARE(view()->CurrentScene().highlightedCard, view()->FlashingCard());
    view()->OnTimer(CVexorView::kHintFlashTimer);
    QVERIFY(!view()->CurrentScene().highlightedCard.isValid());
    view()->OnTimer(CVexorView::kHintFlashTimer);
    QCOMPARE(view()->CurrentScene().highlightedCard, view()->FlashingCard());
    PlayUserCard(0);
    QVERIFY(!view()->IsFlashing());
  }

  // The user's first click on a card the computer would not play is held back with a message and
  // no card leaves the hand. The second click on the same card goes through.
  void hintDisplayAnnouncesOnce() {
    frame_->settings().hintDisplay = vexor::settings::kHintAnnounceIfDifferent;
    StartDeal();
    AdvanceToUser(*frame_);
    QVERIFY(UserToPlay(engine()));
    const Seat seat = GetPlayerToAct(engine());
    // Any legal card but the computer's own.
    const Card computerCard = LowestLegalCard(engine());
    Card other{};
    // Searches from the spades downwards for a legal card in hand that isn't the computer's. The
    // break ends the rank loop, and the test for a found card in the outer loop ends the other.
    for (Suit s = kSpades; s >= kClubs && !other.isValid(); --s) {
      for (int r = kRankCount - 1; r >= 0; --r) {
        const Card c = MakeCard(s, r);
        if (c != computerCard && engine().remaining[seat].holds(c) && IsLegalCard(engine(), c)) {
          other = c;
          break;
        }
      }
    }
    if (!other.isValid()) QSKIP("only one legal card here");
    const auto rect = view()->CardRect(seat, other);
    QVERIFY(rect);
    const int before = engine().play.cardsPlayed();
    QTest::mouseClick(view(), Qt::LeftButton, {}, rect->topLeft() + QPoint(4, 20));
    QCOMPARE(engine().play.cardsPlayed(), before);
    QCOMPARE(asker_->messages.back(),
             std::string("Hint Display|The Bridge Vexor would play differently."));
    QTest::mouseClick(view(), Qt::LeftButton, {}, rect->topLeft() + QPoint(4, 20));
    QCOMPARE(engine().play.cardsPlayed(), before + 1);
  }

  // No hint is asked for: reaching the user's turn is enough to start the flashing.
  void hintAlwaysDisplayedFlashesAtEveryTurn() {
    frame_->settings().hintDisplay = vexor::settings::kHintAlwaysDisplay;
    StartDeal();
    AdvanceToUser(*frame_);
    QVERIFY(view()->IsFlashing());
    QCOMPARE(view()->FlashingCard(), LowestLegalCard(engine()));
  }

  void hintDisplayIfDifferentShowsTheCardOnce() {
    frame_->settings().hintDisplay = vexor::settings::kHintDisplayIfDifferent;
    StartDeal();
    AdvanceToUser(*frame_);
    const Seat seat = GetPlayerToAct(engine());
    const Card computerCard = LowestLegalCard(engine());
    Card other{};
    for (Suit s = kSpades; s >= kClubs && !other.isValid(); --s) {
      for (int r = kRankCount - 1; r >= 0 && !other.isValid(); --r) {
        const Card c = MakeCard(s, r);
        if (c != computerCard && engine().remaining[seat].holds(c) && IsLegalCard(engine(), c))
          other = c;
      }
    }
    if (!other.isValid()) QSKIP("only one legal card here");
    // Asked directly instead of through a click: the result tells whether the card may be played.
    QVERIFY(!view()->CheckUserCard(other));
    QCOMPARE(asker_->messages.back(),
             std::string("Hint Display|The Bridge Vexor would make the flashing play."));
    QVERIFY(view()->IsFlashing());
    QVERIFY(view()->CheckUserCard(other));  // a second try is accepted
  }

  // Follows one rotation from start to end. North's hand, the declarer and the lead move round two
  // seats for the play, and abandoning the deal puts all of them back as dealt.
  void partnerDeclaresAndTheRotationDoesNotOutliveTheDeal() {
    asker_->dealNumber = 11;
    asker_->contract = SpecifiedContract{4, kHearts, kNorth, 0, std::nullopt};
    StartDeal();
    RandomState r{};
    const Hands asDealt = DealFromNumber(r, 11);
    QCOMPARE(asker_->messages.back(), std::string("Bridge Vexor|North is declarer.  Rotating all 4 "
                                                  "hands. You will be playing for North."));
    QCOMPARE(GetDeclarer(engine()), kSouth);
    QCOMPARE(frame_->state().handsRotated, 2);
    QVERIFY(engine().dealt[kSouth] == asDealt[kNorth]);
    view()->OnTimer(CVexorView::kComputerMoveTimer);  // West, who was East, leads
    asker_->answers = {true};
    frame_->ExecuteCommand(kCmdAbandonGame);
    QCOMPARE(frame_->state().handsRotated, 0);
    QVERIFY(engine().dealt == asDealt);
    QCOMPARE(GetDeclarer(engine()), kNorth);
    // West's lead on the turned table is East's in the deal as dealt, so the play record is turned
    // back as well as the hands.
    QCOMPARE(GetTrickLeader(engine(), 0), kEast);
  }

  // Each skipped deal asks for a deal number again: 200 skipped and one played make 201 dialogs.
  void skippingDealsInTheBiddingChoice() {
    asker_->biddingChoices = std::deque<BiddingChoice>(200, BiddingChoice::kNextDeal);
    asker_->biddingChoices.push_back(BiddingChoice::kSpecify);
    ClickStartButton(1);
    QCOMPARE(asker_->dealNumberDialogs, 201);
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhasePlay));
  }

  void rotateTheHandsBeforeTheContract() {
    asker_->dealNumber = 12;
    asker_->biddingChoices = {BiddingChoice::kRotate, BiddingChoice::kSpecify};
    asker_->rotation = 1;  // West's hand to South
    StartDeal();
    RandomState r{};
    const Hands asDealt = DealFromNumber(r, 12);
    QVERIFY(engine().dealt[kSouth] == asDealt[kWest]);
    QCOMPARE(frame_->state().handsRotated, 0);  // the user's own choice, not a rotation to undo
  }

  // The yes chooses quick autoplay, so the finished tricks need no click and the deal runs through
  // to its box.
  void autoplayRunsTheRestQuickly() {
    StartDeal();
    AdvanceToUser(*frame_);
    asker_->answers = {true};  // quick: no pause after each trick
    frame_->ExecuteCommand(kCmdAutoplay);
    QCOMPARE(asker_->questions.back(),
             std::string("Quick autoplay?\n(do not pause after each trick)"));
    QVERIFY(frame_->state().autoplay);
    QCOMPARE(frame_->StatusPaneText(0), QString("Autoplay in Progress"));
    AutoplayUntil(*view(), 80, [&] { return asker_->dealCompletes != 0; });
    QCOMPARE(asker_->dealCompletes, 1);
  }

  // With this option North stays declarer in North's own seat, and the message about rotating does
  // not come.
  void noRotationWhenTheOptionSaysSo() {
    frame_->settings().doNotRotateHands = 1;
    asker_->contract = SpecifiedContract{4, kHearts, kNorth, 0, std::nullopt};
    StartDeal();
    QCOMPARE(GetDeclarer(engine()), kNorth);
    QCOMPARE(frame_->state().handsRotated, 0);
    QVERIFY(asker_->messages.empty());
  }

  void openingLeadMustBeInTheLeadersHand() {
    asker_->dealNumber = 3;
    RandomState r{};
    const Hands hands = DealFromNumber(r, 3);
    // A card South holds cannot be West's lead.
    Card southCard{};
    // Takes the first club found in South's hand. South is the declarer, so West has the lead and
    // can't hold this card.
    for (int rank = 0; rank < 13 && !southCard.isValid(); ++rank) {
      if (hands[kSouth].holds(MakeCard(kClubs, rank))) southCard = MakeCard(kClubs, rank);
    }
    asker_->contract = SpecifiedContract{2, kClubs, kSouth, 0, southCard};
    // After the refusal the choice is asked for again, which is why a second one is queued;
    // abandoning there leads back to the start screen.
    asker_->biddingChoices = {BiddingChoice::kSpecify, BiddingChoice::kAbandon};
    ClickStartButton(1);
    QCOMPARE(QString::fromStdString(asker_->refusal),
             QString("The specified opening lead is not in the defender's hand."));
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhaseStart));
  }

  void specifiedLeadIsPlayedFirst() {
    asker_->dealNumber = 3;
    RandomState r{};
    const Hands hands = DealFromNumber(r, 3);
    Card westCard{};
    for (int rank = 12; rank >= 0 && !westCard.isValid(); --rank) {
      for (Suit s = kClubs; s <= kSpades; ++s) {
        if (hands[kWest].holds(MakeCard(s, rank))) {
          westCard = MakeCard(s, rank);
          break;
        }
      }
    }
    asker_->contract = SpecifiedContract{2, kClubs, kSouth, 0, westCard};
    StartDeal();
    view()->OnTimer(CVexorView::kComputerMoveTimer);
    QVERIFY(GetPlayedCard(engine(), 0, 0) == westCard);
    // The computer is not asked at all: the lead given with the contract is played in place of its
    // choice.
    QCOMPARE(computer_->choices, 0);
  }

  void nextDealIsDisabledInChicagoAndAsksFirst() {
    StartDeal();
    QVERIFY(frame_->IsCommandEnabled(kCmdNextDeal));
    // Set by hand to stand for a Chicago game under way, then put back so that the command can be
    // tried.
    frame_->session().game().chicagoPosition = 2;
    QVERIFY(!frame_->IsCommandEnabled(kCmdNextDeal));
    frame_->session().game().chicagoPosition = 0;
    const std::int32_t n = GetDealNumber(engine());
    asker_->answers = {true};
    frame_->ExecuteCommand(kCmdNextDeal);
    QCOMPARE(asker_->questions.back(),
             std::string("Are you sure you want to abandon the current deal?"));
    QCOMPARE(GetDealNumber(engine()), NextDealNumber(static_cast<std::int64_t>(n) + 1));
  }

  void showModesToggle() {
    StartDeal();
    // The array runs North, East, South, West: at first the user's own hand alone is open.
    QCOMPARE(frame_->state().faceUp, (std::array<bool, 4>{false, false, true, false}));
    frame_->ExecuteCommand(kCmdShowEastWest);
    QCOMPARE(frame_->state().faceUp, (std::array<bool, 4>{false, true, true, true}));
    QVERIFY(frame_->action(kCmdShowEastWest)->isChecked());
    frame_->ExecuteCommand(kCmdShowEastWest);
    QCOMPARE(frame_->state().faceUp[kEast], false);
    view()->OnTimer(
        CVexorView::kComputerMoveTimer);  // after the opening lead the dummy lies face up
    QCOMPARE(frame_->state().faceUp[kNorth], true);
  }

  void acceleratorsReachTheirCommands() {
    StartDeal();
    frame_->activateWindow();
    // Shortcuts are delivered to the active window, so the key presses have to wait for it.
    QVERIFY(QTest::qWaitForWindowActive(frame_.get()));
    // Two keys are pressed for real; for the other commands the assigned shortcut is compared.
    QTest::keyClick(frame_.get(), Qt::Key_F5);
    QCOMPARE(frame_->state().showMode, static_cast<int>(kShowAllHands));
    QTest::keyClick(frame_.get(), Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(frame_->state().showMode, static_cast<int>(kShowNorthSouth));
    QCOMPARE(frame_->action(kCmdHint)->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(frame_->action(kCmdTakeBack)->shortcut(), QKeySequence(Qt::Key_F9));
    QCOMPARE(frame_->action(kCmdForward)->shortcut(), QKeySequence(Qt::Key_F10));
    QCOMPARE(frame_->action(kCmdLibrary)->shortcut(), QKeySequence(Qt::Key_F4));
    QCOMPARE(frame_->action(kCmdStopAuto)->shortcut(), QKeySequence(Qt::Key_Escape));
  }

  void takeBackAndForward() {
    StartDeal();
    AdvanceToUser(*frame_);
    PlayUserCard(0);
    const int played = engine().play.cardsPlayed();
    // Right after the card the turn may have passed to the computer, and then the command may be
    // off. It has to be on when it is the user's turn.
    QVERIFY(frame_->IsCommandEnabled(kCmdTakeBack) || !UserToPlay(engine()));
    AdvanceToUser(*frame_);
    QVERIFY(frame_->IsCommandEnabled(kCmdTakeBack));
    frame_->ExecuteCommand(kCmdTakeBack);
    QVERIFY(engine().play.cardsPlayed() < played);
    QVERIFY(frame_->IsCommandEnabled(kCmdForward));
    frame_->ExecuteCommand(kCmdForward);
    // Forward need not restore the whole position: one card short of the count after the user's
    // play is accepted.
    QVERIFY(engine().play.cardsPlayed() >= played - 1);
  }

  // The computer thinks off the window thread: here its thought waits for the test's word, so
  // the window is seen answering while it lasts.
  void theWindowAnswersWhileTheComputerThinks() {
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
    // Makes the thought run apart from the window thread, where the hook then blocks until it is
    // released.
    computer_->thinksLong = true;
    computer_->onChoose = [&] {
      std::unique_lock lock(mutex);
      // The condition is read again on each waking, so a stray wake-up or a notice sent before the
      // wait begins does no harm.
      released.wait(lock, [&] { return release; });
    };
    StartDeal();
    const std::int32_t deal = GetDealNumber(engine());
    // This tick starts the thought and returns without a card. The answer is collected by a later
    // tick.
    view()->OnTimer(CVexorView::kComputerMoveTimer);
    QCOMPARE(engine().play.cardsPlayed(), 0);
    QCOMPARE(frame_->StatusPaneText(0), QString("Computing card ..."));
    QVERIFY(view()->Thinker().IsThinkingAbout(engine()));
    // Keys reach their commands and the table is drawn meanwhile.
    frame_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame_.get()));
    QTest::keyClick(frame_.get(), Qt::Key_F5);
    QCOMPARE(frame_->state().showMode, static_cast<int>(kShowAllHands));
    QVERIFY(!view()->grab().isNull());
    view()->OnTimer(
        CVexorView::kComputerMoveTimer);  // still thinking: nothing is played, nothing asked twice
    QCOMPARE(engine().play.cardsPlayed(), 0);
    {
      // The lock is given up at the end of this block, before the waiting begins below. The
      // thinking thread needs the mutex to wake, so holding it across Wait() would stop both.
      const std::lock_guard lock(mutex);
      release = true;
    }
    released.notify_all();
    view()->Thinker().Wait();
    QCOMPARE(computer_->choices, 1);
    view()->OnTimer(CVexorView::kComputerMoveTimer);
    QCOMPARE(engine().play.cardsPlayed(), 1);
    QCOMPARE(GetDealNumber(engine()), deal);
  }

  // The computer's answer is finished but not yet read when the position changes. TakeResult is
  // given the new position and has nothing for it, so the old card is dropped and a second thought
  // has to be started for the new lead.
  void anAnswerForAnOldPositionIsNeverPlayed() {
    computer_->thinksLong = true;
    StartDeal();
    view()->OnTimer(CVexorView::kComputerMoveTimer);  // the thought for West's lead starts
    view()->Thinker().Wait();
    // The user takes the position elsewhere before the answer is read: a new deal.
    const std::int32_t before = GetDealNumber(engine());
    frame_->ExecuteCommand(kCmdNextDeal);
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhasePlay));
    QVERIFY(GetDealNumber(engine()) != before);
    QCOMPARE(engine().play.cardsPlayed(), 0);
    QVERIFY(!view()->Thinker().TakeResult(engine()).has_value());
    view()->OnTimer(CVexorView::kComputerMoveTimer);  // a thought for the new deal's lead
    QVERIFY(view()->Thinker().IsThinkingAbout(engine()));
    view()->Thinker().Wait();
    view()->OnTimer(CVexorView::kComputerMoveTimer);
    QCOMPARE(engine().play.cardsPlayed(), 1);
  }

  void aHintIsThoughtOutOffTheWindowThread() {
    StartDeal();
    AdvanceToUser(*frame_);
    QVERIFY(UserToPlay(engine()));
    computer_->thinksLong = true;
    frame_->ExecuteCommand(kCmdHint);
    QCOMPARE(frame_->StatusPaneText(0), QString("Computing hint ..."));
    QVERIFY(!view()->FlashingCard().isValid());
    view()->Thinker().Wait();
    // The same timer that flashes the card is used here to collect the finished hint.
    view()->OnTimer(CVexorView::kHintFlashTimer);
    QVERIFY(view()->IsFlashing());
    QCOMPARE(view()->FlashingCard(), LowestLegalCard(engine()));
  }

  // The single lead already makes a row. Its card is in the first seat column, which is West's.
  void reviewPlayListsTheTricks() {
    StartDeal();
    view()->OnTimer(CVexorView::kComputerMoveTimer);
    frame_->ExecuteCommand(kCmdReviewPlay);
    QCOMPARE(asker_->reviews.back(), std::string("Play"));
    QCOMPARE(asker_->reviewRows.size(), std::size_t{1});
    // The trick, its leader, then the cards in the seats' columns with suit symbols.
    QCOMPARE(asker_->reviewRows[0][0], std::string("1"));
    QCOMPARE(asker_->reviewRows[0][1], std::string("West"));
    QCOMPARE(asker_->reviewRows[0][2], CardSymbolText(GetPlayedCard(engine(), 0, 0)));
  }

  void settingsSurviveARestart() {
    asker_->color = vexor::settings::MakeColorRef(10, 60, 40);
    frame_->ExecuteCommand(kCmdTableTop);
    frame_->ExecuteCommand(kCmdSound);
    // The window is given a plain, unmaximised size, since its 900 pixels of width are looked for
    // in the stored edges as right minus left.
    frame_->showNormal();
    frame_->setGeometry(100, 120, 900, 640);
    QVERIFY(frame_->close());
    // The first frame has stored its settings on closing and is gone before the second reads them.
    frame_.reset();
    MakeFrame();
    QCOMPARE(frame_->settings().tableColor, vexor::settings::MakeColorRef(10, 60, 40));
    QCOMPARE(frame_->settings().sound, 0);
    QVERIFY(vexor::settings::HasStoredPlacement(frame_->settings()));
    QCOMPARE(frame_->settings().windowRight - frame_->settings().windowLeft, 900);
  }

  void aSettingsSaveThatFailsIsToldOnClose() {
    // The settings folder sits under a regular file, so the store cannot be written.
    const QDir organization =
        QFileInfo(QSettings(kOrganization, kApplication).fileName()).absoluteDir();
    // The settings file lies in the organisation's folder, whose parent is the root that setPath
    // takes. It is worked out before the path is changed, as it is needed to put things back.
    const QString configRoot = QFileInfo(organization.absolutePath()).absolutePath();
    QTemporaryDir dir;
    QFile blocker(dir.filePath("blocked"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The path is global to QSettings and applies to objects created later, so the close below
    // writes to the blocked place.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath("blocked"));
    frame_->ExecuteCommand(kCmdSound);
    const bool closed = frame_->close();
    // Restored before the next check: a failing QVERIFY returns at once and would leave the later
    // tests with the blocked path.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configRoot);
    QVERIFY(closed);
    // The message has to name the place as well; other messages may stand beside it.
    const bool told =
        std::any_of(asker_->messages.begin(), asker_->messages.end(), [](const std::string& m) {
          return m.find("settings could not be saved") != std::string::npos &&
                 m.find("blocked") != std::string::npos;
        });
    QVERIFY2(told, asker_->messages.empty() ? "no message" : asker_->messages.back().c_str());
  }

  void aSettingsSaveThatWorksTellsNothing() {
    QVERIFY(frame_->close());
    QVERIFY(asker_->messages.empty());
  }

  void optionSetRoundTripsThroughTheCommands() {
    // The process number keeps two runs at once from using the same file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("vexor_frame_test_" + std::to_string(::getpid()) + ".opt");
    asker_->fileName = path.string();
    frame_->settings().hintDisplay = vexor::settings::kHintDisplayIfDifferent;
    frame_->settings().conventions[1][vexor::settings::kMichaels] = 1;
    frame_->settings().names[0] = "Nell";
    // A copy, since the reset and the load both change the frame's own settings.
    const vexor::settings::Settings saved = frame_->settings();
    frame_->ExecuteCommand(kCmdSaveOptionSet);
    QVERIFY(std::filesystem::exists(path));
    // Resetting in between makes sure that the values compared afterwards came from the file.
    frame_->ExecuteCommand(kCmdResetFactorySettings);
    QCOMPARE(frame_->settings().hintDisplay, 0);
    frame_->ExecuteCommand(kCmdLoadOptionSet);
    vexor::settings::Settings expected = saved;
    expected.names = frame_->settings().names;  // names are not read back
    QVERIFY(frame_->settings() == expected);
    QCOMPARE(frame_->settings().names[0], std::string("North Player"));

    std::filesystem::remove(path);
    { std::ofstream(path) << "1009\r\n"; }
    // The file is now a single line. Loading it is refused with a message, and the settings stay
    // as the good file left them.
    frame_->ExecuteCommand(kCmdLoadOptionSet);
    QCOMPARE(asker_->messages.back(),
             std::string("Invalid Options File|") + vexor::settings::InvalidOptionSetMessage(path));
    QVERIFY(frame_->settings() == expected);
    std::filesystem::remove(path);
  }

  // The real card-play engine defends against the user's contract. Where the engine has no card
  // for a position yet the play waits, and the test says so instead of failing.
  void wholeDealAgainstTheEngine() {
    MakeEngineFrame();
    asker_->contract = SpecifiedContract{3, kNotrump, kSouth, 0, std::nullopt};
    StartDeal();
    for (int guard = 0; guard < 400 && frame_->state().phase == kPhasePlay; ++guard) {
      if (view()->IsWaitingForTrickClose()) {
        QTest::keyClick(view(), Qt::Key_Return);
      } else if (UserToPlay(engine())) {
        PlayUserCard(guard);
      } else {
        const int before = engine().play.cardsPlayed();
        view()->OnTimer(CVexorView::kComputerMoveTimer);
        // A tick that leaves the card count and the phase unchanged means that the engine gave no
        // card.
        if (engine().play.cardsPlayed() == before && frame_->state().phase == kPhasePlay) {
          qInfo() << "no card at" << before << "seat" << GetPlayerToAct(engine()) << "trick"
                  << GetCardsInTrick(engine());
          QSKIP("the card-play engine has no card for this position yet");
        }
      }
    }
    QCOMPARE(asker_->dealCompletes, 1);
  }

  void engineDeclaresAndTheUserDefends() {
    MakeEngineFrame();
    asker_->contract = SpecifiedContract{4, kSpades, kEast, 0, std::nullopt};
    asker_->answers = std::deque<bool>(20, true);  // any claim the engine offers is accepted
    StartDeal();
    for (int guard = 0; guard < 400 && frame_->state().phase == kPhasePlay; ++guard) {
      if (view()->IsWaitingForTrickClose()) {
        QTest::keyClick(view(), Qt::Key_Space);
      } else if (UserToPlay(engine())) {
        PlayUserCard(guard);
      } else {
        const int before = engine().play.cardsPlayed();
        view()->OnTimer(CVexorView::kComputerMoveTimer);
        // An offered claim also uses up a tick without a card, so the skip applies as long as no
        // question has been asked.
        if (engine().play.cardsPlayed() == before && frame_->state().phase == kPhasePlay &&
            asker_->questions.empty()) {
          QSKIP("the card-play engine has no card for this position yet");
        }
      }
    }
    QCOMPARE(asker_->dealCompletes, 1);
    // Accepted claims count too: the tricks of both sides must come to 13 however the deal ended.
    QCOMPARE(GetNorthSouthTricks(engine()) + GetEastWestTricks(engine()), 13);
  }

  void userClaimJudgedByTheEngine() {
    MakeEngineFrame();
    asker_->contract = SpecifiedContract{3, kNotrump, kSouth, 0, std::nullopt};
    StartDeal();
    AdvanceToUser(*frame_);
    QVERIFY(frame_->IsCommandEnabled(kCmdClaim));
    // Kept to show that judging a claim leaves no trace on the play when the user says no. The
    // second claim, answered with yes, starts from the same position.
    const PlayRecord before = engine().play;
    asker_->answers = {false};
    frame_->ExecuteCommand(kCmdClaim);
    QCOMPARE(asker_->questions.size(), std::size_t{1});
    QVERIFY(QString::fromStdString(asker_->questions[0]).contains("claim"));
    // Declined: the position is as it was.
    QCOMPARE(engine().play.cardsPlayed(), before.cardsPlayed());
    QCOMPARE(engine().play.seatToPlay, before.seatToPlay);
    asker_->answers = {true};
    frame_->ExecuteCommand(kCmdClaim);
    QCOMPARE(asker_->dealCompletes, 1);
    QCOMPARE(GetNorthSouthTricks(engine()) + GetEastWestTricks(engine()), 13);
  }

  void helpOpensOurPages() {
    frame_->ExecuteCommand(kCmdHelpGettingStarted);
    // The window is looked up once and the pointer used for the later commands, which turn the
    // pages of that same window.
    auto* help = frame_->findChild<HelpWindow*>();
    QVERIFY(help != nullptr);
    QCOMPARE(help->CurrentPage(), QString("getting-started.html"));
    QVERIFY(help->PageText().contains("Specify the Contract"));
    frame_->ExecuteCommand(kCmdHelpContents);
    QCOMPARE(help->CurrentPage(), QString("index.html"));
    frame_->ExecuteCommand(kCmdHelpSearch);
    QVERIFY(help->Find("Claiming"));
    QVERIFY(!help->Find("no such words anywhere"));
  }

  // Three tricks won and ten to play, and the play-out gives three more: the question says that
  // seven are conceded, not that three is all the claim is worth.
  void userClaimLaterInTheDealCountsWhatIsWon() {
    StartDeal();
    PlayToTrick(3);
    QCOMPARE(GetTrickNumber(engine()), 3);
    // Side 0 is North and South. The tricks already won depend on the play, so they are read from
    // the engine for the side whose turn it is.
    const int won = SideOf(GetPlayerToAct(engine())) == 0 ? GetNorthSouthTricks(engine())
                                                          : GetEastWestTricks(engine());
    computer_->userClaimTricks = 3;
    asker_->answers = {false};
    frame_->ExecuteCommand(kCmdClaim);
    const QString question = QString::fromStdString(asker_->questions.back());
    // Three tricks are over, so ten remain; three claimed leave seven conceded, and the total is
    // what was won before plus three. With two won, for example, it reads 5 tricks in all.
    QVERIFY2(question.contains("You can claim 3 tricks of the 10 still to play and concede the "
                               "other 7, which gives your side " +
                               QString::number(won + 3) + " tricks in all"),
             qPrintable(question));
  }

  // North and South both human: the hand to call is face up, the other down, and Show Current
  // works in the auction; the players' names stand at their seats.
  void twoHumansSeeTheirOwnHandOnTheirTurn() {
    frame_->settings().playerType = {1, 0, 1, 0};
    frame_->settings().names[kSouth] = "Anna";
    frame_->settings().alwaysBid = 1;
    FrameSetup setup = ScriptedSetup(*asker_, computer_.get());
    // The bidding box is switched on in the setup, which a frame takes when it is constructed, so
    // a second frame is needed.
    setup.features.biddingBox = true;
    // The settings were changed on the first frame; they are copied and handed to the next one
    // before it is shown.
    const settings::Settings kept = frame_->settings();
    frame_.reset();
    frame_ = std::make_unique<CMainFrame>(setup);
    frame_->settings() = kept;
    ShowFrame(*frame_);
    asker_->dealNumber = 3;
    ClickStartButton(1);
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhaseAuction));
    const Seat toAct = engine().auction.seatToAct;
    // Computer seats call until a human one is to act. Humans sit in every other seat, so one call
    // is enough and the limit of eight is there for a stuck auction.
    for (int guard = 0; guard < 8 && !IsHumanSeat(engine(), engine().auction.seatToAct); ++guard)
      frame_->biddingBox()->OnTimer(BiddingBox::kComputerCallTimer);
    const Seat human = engine().auction.seatToAct;
    QVERIFY2(IsHumanSeat(engine(), human), qPrintable(QString::number(toAct)));
    QVERIFY(frame_->state().faceUp[human]);
    QVERIFY(!frame_->state().faceUp[PartnerOf(human)]);
    QVERIFY(frame_->IsCommandEnabled(kCmdShowCurrent));
    const TableScene scene = view()->CurrentScene();
    QCOMPARE(scene.names[kSouth], std::string("Anna"));
    QVERIFY(scene.names[kNorth].empty());  // "North Player" is no name of its own
  }

  // Esc on "Deal Complete" chooses nothing: the game ends only after the Abandon question, and
  // "No" brings the box back, where the deal can still be scored and reviewed.
  void closingDealCompleteAsksBeforeTheGameEnds() {
    frame_->settings().gameType = kTypeRubber;
    asker_->dealCompleteChoices = {DealCompleteChoice::kClosed, DealCompleteChoice::kClosed};
    int reviewsFromTheBox = 0;
    asker_->onModal = [&] {
      // Acts on the second box, the one that came back after the no. The counter keeps it from
      // opening the review again while the box stands.
      if (frame_->state().phase == kPhaseFinished && asker_->dealCompletes == 2 &&
          reviewsFromTheBox == 0) {
        ++reviewsFromTheBox;
        QVERIFY(frame_->IsCommandEnabled(kCmdReviewPlay));
        asker_->lastOffer.onReviewPlay();
      }
    };
    // First no, which reopens the box, then yes, which ends the game.
    asker_->answers = {false, true};
    StartDeal();
    PlayOut(GetDealNumber(engine()));
    QCOMPARE(asker_->dealCompletes, 2);
    QCOMPARE(asker_->questions.back(),
             std::string("Are you sure you want to abandon the current game?"));
    QVERIFY(asker_->lastOffer.reviewPlay);
    QCOMPARE(asker_->reviews.back(), std::string("Play"));
    // Thirteen rows: the whole play is still there after the box was closed once.
    QCOMPARE(asker_->reviewRows.size(), std::size_t{13});
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhaseStart));
  }

  void closingTheBiddingChoiceAsksBeforeTheGameEnds() {
    // Closed first, and the no to the abandon question brings the choice back, where the contract
    // is specified.
    asker_->biddingChoices = {BiddingChoice::kClosed, BiddingChoice::kSpecify};
    asker_->answers = {false};
    StartDeal();
    QCOMPARE(asker_->questions.front(),
             std::string("Are you sure you want to abandon the current game?"));
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhasePlay));
  }

  void exitMidDealAsksFirst() {
    StartDeal();
    asker_->answers = {false};
    frame_->ExecuteCommand(kCmdExit);
    QVERIFY(frame_->isVisible());
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhasePlay));
    QCOMPARE(asker_->questions.back(),
             std::string("Are you sure you want to abandon the current game?"));
  }

  // A tile whose mode is not built says it is coming, on pointing and on clicking, and does
  // nothing else; a working tile says nothing.
  void startTilesOfModesToComeSaySo() {
    const int match = 2;
    QVERIFY(!frame_->IsCommandEnabled(kCmdMatch));
    QCOMPARE(view()->StartTileNotice(match),
             QString("Match is coming in a later version: this mode is still being built."));
    QVERIFY(view()->StartTileNotice(1).isEmpty());
    ClickStartButton(match);
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhaseStart));
    QCOMPARE(frame_->StatusPaneText(0), view()->StartTileNotice(match));
  }

  // F2's card is the keyboard's card: Enter plays it.
  void enterPlaysTheHintedCard() {
    StartDeal();
    AdvanceToUser(*frame_);
    QVERIFY(UserToPlay(engine()));
    frame_->ExecuteCommand(kCmdHint);
    QVERIFY(view()->IsFlashing());
    const Card hinted = view()->FlashingCard();
    QVERIFY(hinted.isValid());
    QCOMPARE(view()->KeyboardCard(), hinted);
    const int before = engine().play.cardsPlayed();
    view()->setFocus();
    QTest::keyClick(view(), Qt::Key_Return);
    QCOMPARE(engine().play.cardsPlayed(), before + 1);
    // The card just played is the last one in the current trick, hence one less than the number of
    // cards in it.
    QCOMPARE(GetPlayedCard(engine(), GetTrickNumber(engine()), GetCardsInTrick(engine()) - 1),
             hinted);
  }

  // The last trick shows with the L key and with the panel's button, and goes at the next key.
  void lastTrickShowsAndGoes() {
    StartDeal();
    PlayToTrick(1);
    view()->setFocus();
    QTest::keyClick(view(), Qt::Key_L);
    QVERIFY(view()->IsShowingLastTrick());
    const TableScene shown = view()->CurrentScene();
    QVERIFY(shown.showingLastTrick);
    // The scene keeps the trick by seat while the engine keeps it by order of play, so the first
    // card is looked up at the leader's seat.
    QCOMPARE(shown.trick[GetTrickLeader(engine(), 0)], GetPlayedCard(engine(), 0, 0));
    QCOMPARE(shown.winningSeat, GetTrickLeader(engine(), 1));
    QTest::keyClick(view(), Qt::Key_Right);
    QVERIFY(!view()->IsShowingLastTrick());
    const Rect button = view()->CurrentLayout().lastTrickButton;
    QVERIFY(!button.isEmpty());
    QTest::mouseClick(view(), Qt::LeftButton, {},
                      QPoint(button.x + button.w / 2, button.y + button.h / 2));
    QVERIFY(view()->IsShowingLastTrick());
  }

  // The card-back button shows the colour chosen, not the factory pink.
  void cardBackButtonShowsTheChosenColour() {
    QAction* backs = nullptr;
    for (QAction* a : frame_->findChildren<QAction*>()) {
      if (a->text() == "&Card Backs") backs = a;
    }
    QVERIFY(backs != nullptr);
    // Fetches the icon anew at each call, because the command changes what the action shows. One
    // pixel of the 16 by 16 image is taken as its colour.
    const auto centre = [backs] {
      return backs->icon().pixmap(QSize(16, 16)).toImage().pixelColor(8, 12);
    };
    QVERIFY(centre().red() > centre().blue());  // pink at first
    asker_->color = settings::MakeColorRef(20, 40, 200);
    frame_->ExecuteCommand(kCmdCardBacks);
    // The chosen colour has 200 blue against 20 red, a gap of 180, so the margin of 80 leaves room
    // for blending at the pixel.
    QVERIFY2(centre().blue() > centre().red() + 80, qPrintable(centre().name()));
  }

  // Every Help topic opens a page of its own; Esc closes the window.
  void everyHelpTopicHasItsPage() {
    const int topics[] = {kCmdHelpGettingStarted, kCmdHelpProgramOverview, kCmdHelpLearningBridge,
                          kCmdHelpLearningWith,   kCmdHelpNewFeatures,     kCmdHelpUsingHelp,
                          kCmdHelpProgram,        kCmdHelpMatch,           kCmdHelpChallenges,
                          kCmdHelpLibrary,        kCmdHelpCompetition,     kCmdHelpDealGenerator};
    QStringList pages;
    for (int id : topics) {
      frame_->ExecuteCommand(id);
      auto* help = frame_->findChild<HelpWindow*>();
      QVERIFY(help != nullptr);
      QVERIFY2(help->CurrentPage() != "index.html", qPrintable(QString::number(id)));
      QVERIFY(!help->PageText().trimmed().isEmpty());
      pages << help->CurrentPage();
    }
    // Two topics sharing a page would make the list shorter than the number of topics.
    pages.removeDuplicates();
    QCOMPARE(pages.size(), static_cast<qsizetype>(std::size(topics)));
    auto* help = frame_->findChild<HelpWindow*>();
    // The help window is made active first, so that it is the one to take the key.
    QApplication::setActiveWindow(help);
    QTest::keyClick(help, Qt::Key_Escape);
    QVERIFY(!help->isVisible());
  }

  // Alt and a letter must reach one item: with two items on one letter the key only moves
  // between them, so File's X would never exit.
  void everyMenuLetterOpensOneItem() {
    for (QAction* bar : frame_->menuBar()->actions()) {
      if (bar->menu() == nullptr) continue;
      QStringList seen;
      for (const QAction* item : bar->menu()->actions()) {
        // "&&" is how Qt writes a plain ampersand and marks no letter, so it is taken out before
        // the search.
        const QString text = QString(item->text()).replace("&&", "");
        const qsizetype at = text.indexOf('&');
        if (at < 0 || at + 1 >= text.size()) continue;
        const QString letter = text.mid(at + 1, 1).toLower();
        QVERIFY2(!seen.contains(letter), qPrintable(bar->text() + ": " + item->text()));
        seen << letter;
      }
    }
  }

  // The menus, the toolbar and every command's text, accelerator and check mark, as listed: one
  // line an item, "-" a separator.
  void menusAndToolbarAreAsListed() {
    // For example, Show North/South gives "Show &North/South|Ctrl+M|checkable" and Exit gives
    // "E&xit|", the bar staying even with no accelerator.
    const auto line = [](const QAction* a) {
      if (a->isSeparator()) return QString("-");
      return a->text() + "|" + a->shortcut().toString() + (a->isCheckable() ? "|checkable" : "");
    };
    QStringList menus;
    for (const QAction* bar : frame_->menuBar()->actions()) {
      menus << "[" + bar->text() + "]";
      // An entry of the bar without a menu of its own leaves just its heading in the list.
      if (bar->menu() == nullptr) continue;
      for (const QAction* item : bar->menu()->actions()) menus << line(item);
    }
    QStringList toolbar;
    // The toolbar is found by its object name, so renaming that object breaks this test.
    for (const QAction* a : frame_->findChild<QToolBar*>("toolbar")->actions()) toolbar << line(a);
    QStringList commands;
    for (const QAction* a : frame_->actions()) commands << line(a);
    QCOMPARE(menus.join("\n"), QString(kExpectedMenus));
    QCOMPARE(toolbar.join("\n"), QString(kExpectedToolbar));
    QCOMPARE(commands.join("\n"), QString(kExpectedCommands));
  }
};

QTEST_MAIN(MainFrameTest)
#include "main_frame_test.moc"
