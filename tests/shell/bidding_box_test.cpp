// The bidding box on the offscreen platform: whole deals bid with the mouse and with the keys
// and then played, the legal-bid buttons, the keyboard map, the seven-row auction window, the
// hint display, follow mode, the "Contract" dialog, take back and forward in the auction and in
// the play, and the evaluation and interpretation dialogs.

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <functional>
#include <memory>

#include "bidding/evaluation.hpp"
#include "engine/clock.hpp"
#include "frame_fixture.hpp"
#include "shell/bidding_box.hpp"
#include "shell/evaluation_dialog.hpp"
#include "shell/interpretation_dialog.hpp"
#include "shell/vexor_view.hpp"

using namespace vexor;
using namespace vexor::shell;
using namespace vexor::shell::testing;

namespace {

// Answers the box's dialogs from a script and records what they would have shown, so no test waits
// for a person to close a window.
class ScriptedBiddingAsker : public BiddingAsker {
 public:
  bool ContractRebid(const QString& text, bool rebidEnabled) override {
    if (onDialog) onDialog();
    contractTexts.push_back(text);
    lastRebidEnabled = rebidEnabled;
    // With nothing scripted the answer is no rebid, so the contract stands and the deal goes on.
    if (rebids.empty()) return false;
    const bool r = rebids.front();
    rebids.pop_front();
    return r;
  }
  // The dialog is not run, just read. Its texts are copied out here, so the tests can check them
  // after the caller has finished with the dialog.
  void ShowDialog(QDialog& dialog) override {
    if (onDialog) onDialog();
    titles.push_back(dialog.windowTitle());
    // The cast tells the two dialogs apart; for another kind of dialog only the title would be
    // recorded. Cell (0, 4) is the total of the high card row.
    if (auto* ev = dynamic_cast<HandEvaluationDialog*>(&dialog)) {
      hcpTotal = ev->CellText(0, 4);
      explanation = ev->ExplanationShown();
    }
    if (auto* in = dynamic_cast<AuctionInterpretationDialog*>(&dialog)) {
      firstBoxTitle = in->BoxTitle(0);
    }
  }

  // What a closing dialog does on a screen: the keyboard goes back to the main window.
  std::function<void()> onDialog;
  // Taken from the front, one answer per contract dialog.
  std::deque<bool> rebids;
  std::vector<QString> contractTexts;
  bool lastRebidEnabled = false;
  std::vector<QString> titles;
  QString hcpTotal;
  QString explanation;
  QString firstBoxTitle;
};

// Adds up the four suits directly from the cards, which gives the tests a figure to hold against
// the total shown in the evaluation dialog.
int HighCardPoints(const CardSet& hand) {
  int points = 0;
  for (Suit s = kClubs; s <= kSpades; ++s) points += HighCardPointsInSuit(hand.mask[s]);
  return points;
}

}  // namespace

// Drives a real main frame and its bidding box through clicks, keys and timer calls, with scripted
// askers in place of dialogs. QTest runs the private slots as tests and takes the rows for a test
// from the slot of the same name ending in _data. Timers are fired by calling OnTimer directly, so
// the tests need not wait for real time to pass. The helpers above the slots set up an auction,
// bid it out and play the cards.
class BiddingBoxTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ScriptedAsker> asker_;
  std::unique_ptr<ScriptedComputer> computer_;
  std::unique_ptr<ScriptedBiddingAsker> bidding_;
  // Declared after the askers so that it is destroyed before them: it is built with references and
  // pointers to them and does not own them.
  std::unique_ptr<CMainFrame> frame_;

  EngineState& engine() { return frame_->engine(); }
  CVexorView* view() { return frame_->view(); }
  // The box goes away when the auction ends, so it is fetched anew at each use and may be null. Do
  // not keep the pointer across a call that can end the auction.
  BiddingBox* box() { return frame_->biddingBox(); }

  // The features have to be set before the frame is constructed, since the setup is handed to its
  // constructor.
  void MakeFrame() {
    FrameSetup setup = ScriptedSetup(*asker_, computer_.get());
    setup.biddingAsker = bidding_.get();
    setup.features.biddingBox = true;
    setup.features.handEvaluation = true;
    setup.features.auctionInterpretation = true;
    frame_ = std::make_unique<CMainFrame>(setup);
    ShowFrame(*frame_);
  }

  // A numbered deal from the start screen, "Bid for the Contract" chosen.
  void StartAuction(std::int32_t deal) {
    // The deal number and the choice must be scripted before the click, because the click itself
    // leads to the questions they answer.
    asker_->dealNumber = deal;
    asker_->biddingChoices = {BiddingChoice::kBid};
    QTest::mouseClick(view(), Qt::LeftButton, {}, view()->StartButtonCentre(1));
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhaseAuction));
    QVERIFY(box() != nullptr);
    QVERIFY(box()->isVisible());
    // The keys reach the box as they do on a screen, where the box is the active window.
    QApplication::setActiveWindow(box());
  }

  // A fresh auction by `dealer` with the given calls made, the box showing it.
  void SetAuction(Seat dealer, std::initializer_list<const char*> calls) {
    SetDealer(engine(), dealer);
    ResetAuction(engine());
    // The texts must be valid calls, as the parse result is dereferenced unchecked. A failing
    // QVERIFY leaves just this helper: the test is marked as failed, but its next lines still run.
    for (const char* text : calls) QVERIFY(MakeCall(engine(), *ParseCall(text)));
    // The calls went straight to the engine, so the box has to be told to read the auction again.
    box()->Refresh();
  }

  QPushButton* ButtonFor(Call c) {
    if (c.isPass()) return box()->PassButton();
    if (c.isBid()) return box()->BidButtonFor(c);
    // Double and redouble share one button, whose text changes with the auction.
    return box()->DoubleButton();
  }

  void ClickCall(Call c) {
    QPushButton* b = ButtonFor(c);
    QVERIFY(b->isEnabled());
    QTest::mouseClick(b, Qt::LeftButton);
  }

  // The call typed on the keyboard: the level and strain (or P, D, R), then Enter.
  void TypeCall(Call c) {
    QWidget* w = box()->PassButton();
    // Clears an earlier selection first, because keys depend on it: D with no level selected means
    // double, while D after a level means diamonds.
    QTest::keyClick(w, Qt::Key_Escape);
    if (c.isPass()) {
      QTest::keyClick(w, Qt::Key_P);
    } else if (c.isDouble()) {
      QTest::keyClick(w, Qt::Key_D);
    } else if (c.isRedouble()) {
      QTest::keyClick(w, Qt::Key_R);
    } else {
      // Indexed by strain, so the keys must stay in the order clubs, diamonds, hearts, spades,
      // notrump.
      constexpr std::array<Qt::Key, 5> kStrainKeys{Qt::Key_C, Qt::Key_D, Qt::Key_H, Qt::Key_S,
                                                   Qt::Key_N};
      QTest::keyClick(w, static_cast<Qt::Key>(Qt::Key_0 + c.level()));
      QTest::keyClick(w, kStrainKeys[static_cast<std::size_t>(c.strain())]);
    }
    // Checking the selection before Enter makes a wrong key mapping fail here, not later as an odd
    // auction.
    QCOMPARE(box()->SelectedCall(), std::optional<Call>(c));
    QTest::keyClick(w, Qt::Key_Return);
  }

  // Bids until the play starts: the user makes the engine's own call at every turn.
  void BidOut(bool keyboard) {
    // The guard bounds the loop, so an auction that never ends makes the test fail instead of
    // hang.
    for (int guard = 0; guard < 400 && frame_->state().phase == kPhaseAuction; ++guard) {
      QVERIFY(box() != nullptr);
      if (box()->WaitsForUser()) {
        const int before = GetCallCount(engine());
        // The engine must be asked before the call is made, as its answer depends on the calls so
        // far.
        const Call c = ChooseComputerCall(engine());
        if (keyboard) {
          TypeCall(c);
        } else {
          ClickCall(c);
        }
        // The call that ends the auction also starts the next phase within the same click or key,
        // so then a change of phase counts as success in place of the call count.
        QVERIFY(GetCallCount(engine()) == before + 1 || frame_->state().phase != kPhaseAuction);
      } else {
        // A computer seat is to act. Firing its timer by hand makes the call without waiting.
        box()->OnTimer(BiddingBox::kComputerCallTimer);
      }
    }
  }

  // Handles the three situations in the play: a finished trick waiting to be closed, the user's
  // turn and a computer's turn. The user plays the lowest legal card, so the run needs no choice
  // of its own.
  void PlayOut() {
    for (int guard = 0; guard < 400 && frame_->state().phase == kPhasePlay; ++guard) {
      if (view()->IsWaitingForTrickClose()) {
        QTest::keyClick(view(), Qt::Key_Return);
      } else if (UserToPlay(engine())) {
        const Card want = LowestLegalCard(engine());
        const auto rect = view()->CardRect(GetPlayerToAct(engine()), want);
        // CardRect gives no rectangle when it cannot place the card, so this check has to come
        // before the rectangle is used.
        QVERIFY(rect.has_value());
        QTest::mouseClick(view(), Qt::LeftButton, {}, rect->topLeft() + QPoint(4, 20));
      } else {
        view()->OnTimer(CVexorView::kComputerMoveTimer);
      }
    }
  }

  // Deal 3 is bid to a contract, not passed out (checked in the tests that use it).
  static constexpr std::int32_t kBidDeal = 3;

 private slots:
  // Runs before each test and each data row. The askers must exist before MakeFrame hands them to
  // the frame.
  void init() {
    StartWindowTest();
    asker_ = std::make_unique<ScriptedAsker>();
    computer_ = std::make_unique<ScriptedComputer>();
    bidding_ = std::make_unique<ScriptedBiddingAsker>();
    MakeFrame();
  }
  // QTest calls this after a failed test as well, so the next one starts without the old frame.
  void cleanup() { EndWindowTest(frame_); }

  void biddingChoiceOffersBidding() {
    StartAuction(kBidDeal);
    QVERIFY(asker_->biddingAvailable);
    QCOMPARE(box()->windowTitle(), QString("Auction"));
    QCOMPARE(frame_->StatusPaneText(0),
             QString::fromStdString(std::string(SeatName(GetPlayerToAct(engine()))) + "'s Bid"));
  }

  void wholeDealBidWithTheMouseThenPlayed() {
    StartAuction(kBidDeal);
    BidOut(false);
    QCOMPARE(bidding_->contractTexts.size(), std::size_t{1});
    QVERIFY(bidding_->contractTexts[0].startsWith("The contract is "));
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhasePlay));
    QVERIFY(GetContractLevel(engine()) > 0);
    // The box is removed by a deferred delete, which waits for an event loop. No loop runs here,
    // so the event is delivered by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(box() == nullptr);
    PlayOut();
    // The deal must be reported complete exactly once, and the two sides' tricks must add up to
    // the full 13.
    QCOMPARE(asker_->dealCompletes, 1);
    QCOMPARE(GetNorthSouthTricks(engine()) + GetEastWestTricks(engine()), 13);
  }

  void wholeDealBidWithTheKeyboardThenPlayed() {
    StartAuction(kBidDeal);
    BidOut(true);
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhasePlay));
    PlayOut();
    QCOMPARE(asker_->dealCompletes, 1);
  }

  void computerCallsComeOnTheTimer() {
    StartAuction(kBidDeal);
    // North is a computer seat, so the user's buttons are off until the turn comes round to South.
    SetAuction(kNorth, {});
    QVERIFY(!box()->WaitsForUser());
    QVERIFY(!box()->PassButton()->isEnabled());
    box()->OnTimer(BiddingBox::kAutobidTimer);  // it bids only while autobidding
    QCOMPARE(GetCallCount(engine()), 0);
    box()->OnTimer(BiddingBox::kComputerCallTimer);
    QCOMPARE(GetCallCount(engine()), 1);
    // The labels run West, North, East, South from index 0, and the star marks the seat to act.
    // After North's call it has moved to East.
    QCOMPARE(box()->SeatLabelText(2), QString("East*"));
    QCOMPARE(box()->SeatLabelText(1), QString("North"));
  }

  void onlyBidsFromTheLowestLegalBidAreEnabled() {
    StartAuction(kBidDeal);
    // West bids 1D, North passes and East bids 2D, so South is to call and the lowest legal bid is
    // 2H.
    SetAuction(kWest, {"1D", "P", "2D"});
    QVERIFY(box()->WaitsForUser());
    // A bid's value is 16 times the level plus the strain, so 1C is 16, 2H is 34 and 7NT is 116.
    // Low four bits above 4 name no strain, and the loop skips them.
    for (int v = 16; v <= 116; ++v) {
      if ((v & 15) > 4) continue;
      QCOMPARE(box()->BidButtonFor(Call{v})->isEnabled(), v >= Call::Bid(2, kHearts).value);
    }
    QVERIFY(box()->PassButton()->isEnabled());
    QCOMPARE(box()->DoubleButton()->text(), QString("&Double"));
    // The last bid belongs to the opponents, so South may double it.
    QVERIFY(box()->DoubleButton()->isEnabled());
    QVERIFY(!box()->BidButtonFor(Call::Bid(1, kSpades))->isEnabled());
    QTest::mouseClick(box()->BidButtonFor(Call::Bid(2, kDiamonds)), Qt::LeftButton);
    QCOMPARE(GetCallCount(engine()), 3);  // a disabled bid does nothing
  }

  void doubleButtonReadsRedoubleAfterADouble() {
    StartAuction(kBidDeal);
    // North is South's partner. The 1H bid has been doubled by East, so South may redouble, and
    // that becomes call number 3 counted from 0.
    SetAuction(kWest, {"P", "1H", "X"});
    QCOMPARE(box()->DoubleButton()->text(), QString("Re&double"));
    QVERIFY(box()->DoubleButton()->isEnabled());
    ClickCall(Call::Redouble());
    QCOMPARE(GetCall(engine(), 3), Call::Redouble());
    SetAuction(kWest, {"P", "1H"});
    QVERIFY(!box()->DoubleButton()->isEnabled());  // partner's bid: nothing to double
  }

  void keyboardRightRightTwoHearts() {
    StartAuction(kBidDeal);
    // South deals, so the user is to act and no earlier bid limits the selection.
    SetAuction(kSouth, {});
    QWidget* w = box()->PassButton();
    // With nothing selected, Right starts at Pass, and the next step goes to the lowest legal bid.
    // A digit then changes the level and keeps the strain, and a letter changes the strain and
    // keeps the level.
    QTest::keyClick(w, Qt::Key_Right);
    QCOMPARE(box()->SelectedCall(), std::optional<Call>(Call::Pass()));
    QTest::keyClick(w, Qt::Key_Right);
    QCOMPARE(box()->SelectedCall(), std::optional<Call>(Call::Bid(1, kClubs)));
    QTest::keyClick(w, Qt::Key_2);
    QCOMPARE(box()->SelectedCall(), std::optional<Call>(Call::Bid(2, kClubs)));
    QTest::keyClick(w, Qt::Key_H);
    QCOMPARE(box()->SelectedCall(), std::optional<Call>(Call::Bid(2, kHearts)));
    QCOMPARE(GetCallCount(engine()), 0);  // selecting makes no call
  }

  void escapeClearsTheSelectionAndEnterPressesTheFocusedButton() {
    StartAuction(kBidDeal);
    SetAuction(kSouth, {});
    QWidget* w = box()->PassButton();
    QTest::keyClick(w, Qt::Key_3);
    QTest::keyClick(w, Qt::Key_N);
    QCOMPARE(box()->SelectedCall(), std::optional<Call>(Call::Bid(3, kNotrump)));
    QTest::keyClick(w, Qt::Key_Escape);
    QCOMPARE(box()->SelectedCall(), std::optional<Call>());
    QVERIFY(box()->isVisible());  // Esc never closes the box
    // With no call selected, Enter presses whichever button has the focus, so Pass is focused
    // first to make the outcome certain.
    box()->PassButton()->setFocus();
    QTest::keyClick(box()->PassButton(), Qt::Key_Return);
    QCOMPARE(GetCallCount(engine()), 1);
    QCOMPARE(GetCall(engine(), 0), Call::Pass());
  }

  // The arrows move round a ring: Pass, the legal bids from lowest to 7NT, then double or redouble
  // if legal, and back to Pass. Up works like Right and Down like Left. The last rows check digits
  // and letters, where a key that would give an illegal call leaves the selection as it was.
  void keyboardStepsAroundTheEnds_data() {
    QTest::addColumn<QString>("auction");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    // West deals; South calls after the calls given.
    QTest::newRow("left from none") << ""
                                    << "" << int(Qt::Key_Left) << "P";
    // Nothing has been bid, so there is no double to stop at and Left from Pass goes straight to
    // 7NT.
    QTest::newRow("left from pass") << ""
                                    << "P" << int(Qt::Key_Left) << "7N";
    QTest::newRow("left from pass doubles") << "1H P"
                                            << "P" << int(Qt::Key_Down) << "X";
    QTest::newRow("left from pass redoubles") << "P 1H X"
                                              << "P" << int(Qt::Key_Left) << "XX";
    QTest::newRow("left from the lowest") << "1H P"
                                          << "1S" << int(Qt::Key_Left) << "P";
    QTest::newRow("left over a level") << ""
                                       << "2C" << int(Qt::Key_Left) << "1N";
    QTest::newRow("left from double") << "1H P"
                                      << "X" << int(Qt::Key_Left) << "7N";
    QTest::newRow("right from pass") << "1H P"
                                     << "P" << int(Qt::Key_Right) << "1S";
    QTest::newRow("right from 7NT") << "1H P"
                                    << "7N" << int(Qt::Key_Up) << "X";
    QTest::newRow("right over a level") << ""
                                        << "1N" << int(Qt::Key_Right) << "2C";
    QTest::newRow("right from double") << "1H P"
                                       << "X" << int(Qt::Key_Right) << "P";
    QTest::newRow("level keeps strain") << "1H P"
                                        << "1S" << int(Qt::Key_3) << "3S";
    // Over 2H no bid at level 1 is legal, so the digit 1 leaves 3C selected.
    QTest::newRow("level below the lowest") << "2H P"
                                            << "3C" << int(Qt::Key_1) << "3C";
    // Pass has no strain to keep, so the digit picks the lowest legal bid at that level, which is
    // 1S over 1H.
    QTest::newRow("level takes lowest strain") << "1H P"
                                               << "P" << int(Qt::Key_1) << "1S";
    QTest::newRow("D without level doubles") << "1H P"
                                             << "" << int(Qt::Key_D) << "X";
    QTest::newRow("illegal strain ignored") << "1H P"
                                            << "1S" << int(Qt::Key_C) << "1S";
    QTest::newRow("R only when legal") << "1H P"
                                       << "P" << int(Qt::Key_R) << "P";
  }

  // Plays the row's auction from West and fills up with passes until South is to act: three for an
  // empty auction, one after "1H P" and none after "P 1H X".
  void keyboardStepsAroundTheEnds() {
    QFETCH(QString, auction);
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    StartAuction(kBidDeal);
    // West deals, then every call given; two calls reach South.
    SetDealer(engine(), kWest);
    ResetAuction(engine());
    // Skipping empty parts matters for rows with no auction: otherwise the split would give one
    // empty text to parse.
    for (const QString& t : auction.split(' ', Qt::SkipEmptyParts)) {
      QVERIFY(MakeCall(engine(), *ParseCall(t.toStdString())));
    }
    // Passes for the seats in between make South the one to act.
    while (GetPlayerToAct(engine()) != kSouth) QVERIFY(MakeCall(engine(), Call::Pass()));
    box()->Refresh();
    QVERIFY(box()->WaitsForUser());
    QWidget* w = box()->PassButton();
    QTest::keyClick(w, Qt::Key_Escape);
    if (!from.isEmpty()) {
      // The rows start from a pass, a double or a bid. A row starting from a redouble would need a
      // branch of its own, because the last branch takes a level and strain.
      const Call start = *ParseCall(from.toStdString());
      // Reach the starting call through its own keys.
      if (start.isPass()) {
        QTest::keyClick(w, Qt::Key_P);
      } else if (start.isDouble()) {
        QTest::keyClick(w, Qt::Key_D);
      } else {
        constexpr std::array<Qt::Key, 5> kStrainKeys{Qt::Key_C, Qt::Key_D, Qt::Key_H, Qt::Key_S,
                                                     Qt::Key_N};
        QTest::keyClick(w, static_cast<Qt::Key>(Qt::Key_0 + start.level()));
        QTest::keyClick(w, kStrainKeys[static_cast<std::size_t>(start.strain())]);
      }
      // Confirms the starting point, so that a failure below is due to the tested key alone.
      QCOMPARE(box()->SelectedCall(), std::optional<Call>(start));
    }
    QTest::keyClick(w, static_cast<Qt::Key>(key));
    QCOMPARE(box()->SelectedCall(), std::optional<Call>(*ParseCall(to.toStdString())));
  }

  void auctionAreaShowsSevenRows() {
    StartAuction(kBidDeal);
    // West deals; ten bids, each followed by two passes, and one more pass: 29 calls.
    SetDealer(engine(), kWest);
    ResetAuction(engine());
    for (int i = 0; i < 10; ++i) {
      // Counts up through the bids, five strains to a level: i = 7 gives 16 + 16 + 2 = 34, which
      // is 2H. Two passes between bids are too few to end the auction.
      QVERIFY(MakeCall(engine(), Call{16 + (i / 5) * 16 + i % 5}));
      if (i < 9) {
        QVERIFY(MakeCall(engine(), Call::Pass()));
        QVERIFY(MakeCall(engine(), Call::Pass()));
      }
    }
    QVERIFY(MakeCall(engine(), Call::Pass()));
    QCOMPARE(GetCallCount(engine()), 29);
    box()->Refresh();
    const auto rows = box()->ShownRows();
    QCOMPARE(rows.size(), std::size_t{7});
    // Twenty-nine calls from West fill eight rows, one more than fits. The first row scrolls away,
    // so the area starts at call 4, and call 28 stands alone in the last row.
    QCOMPARE(rows[0][0], QString::fromStdString(CallText(GetCall(engine(), 4))));
    QCOMPARE(rows[6][0], QString::fromStdString(CallText(GetCall(engine(), 28))));
    QCOMPARE(rows[6][1], QString());
  }

  // The dealer's column counts as filled space. North with 28 calls needs 1 + 28 = 29 cells, so
  // eight rows; dropping the first removes its three calls and leaves call 3 on top. With 27 calls
  // the 28 cells fit seven rows exactly and nothing is dropped. South with 26 also needs 29 cells,
  // but the first row holds one call, so call 1 comes first.
  void firstCallShown_data() {
    QTest::addColumn<int>("dealer");
    QTest::addColumn<int>("calls");
    QTest::addColumn<int>("first");
    QTest::newRow("west, 29 calls") << int(kWest) << 29 << 4;
    QTest::newRow("west, 24 calls") << int(kWest) << 24 << 0;
    QTest::newRow("west, 25 calls") << int(kWest) << 25 << 0;
    QTest::newRow("north, 27 calls") << int(kNorth) << 27 << 0;
    QTest::newRow("north, 28 calls") << int(kNorth) << 28 << 3;
    QTest::newRow("north, 32 calls") << int(kNorth) << 32 << 7;
    QTest::newRow("south, 26 calls") << int(kSouth) << 26 << 1;
  }

  void firstCallShown() {
    QFETCH(int, dealer);
    QFETCH(int, calls);
    QFETCH(int, first);
    QCOMPARE(FirstCallShown(dealer, calls), first);
  }

  void hintSelectsAndFlashesTheCall() {
    StartAuction(kBidDeal);
    SetAuction(kSouth, {});
    QVERIFY(frame_->IsCommandEnabled(kCmdHint));
    QTest::keyClick(box()->PassButton(), Qt::Key_F2);
    // The hint makes no call, so the engine is asked about the same position and must give the
    // same answer.
    const Call hinted = ChooseComputerCall(engine());
    QCOMPARE(box()->SelectedCall(), std::optional<Call>(hinted));
    QVERIFY(box()->IsFlashing());
    // The flashing call is drawn in South's column, index 3, as if already made.
    QCOMPARE(box()->ShownRows()[0][3], QString::fromStdString(CallText(hinted)));
    // One tick turns the flash to its hidden phase. No real call has been made, so the area is
    // then empty.
    box()->OnTimer(BiddingBox::kHintFlashTimer);
    QVERIFY(!box()->FlashPhase());
    QVERIFY(box()->ShownRows().empty());
    QTest::keyClick(box()->PassButton(), Qt::Key_Return);  // Enter makes the hinted call
    QCOMPARE(GetCallCount(engine()), 1);
    QCOMPARE(GetCall(engine(), 0), hinted);
    QVERIFY(!box()->IsFlashing());
  }

  void hintAlwaysDisplayedAtTheUsersTurn() {
    frame_->settings().hintDisplay = vexor::settings::kHintAlwaysDisplay;
    // With alwaysBid set, the deal goes to the auction without a scripted choice, which is why
    // StartAuction is not used here.
    frame_->settings().alwaysBid = 1;
    asker_->dealNumber = kBidDeal;
    QTest::mouseClick(view(), Qt::LeftButton, {}, view()->StartButtonCentre(1));
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhaseAuction));
    for (int guard = 0; guard < 8 && !box()->WaitsForUser(); ++guard)
      box()->OnTimer(BiddingBox::kComputerCallTimer);
    QVERIFY(box()->WaitsForUser());
    // No hint was asked for: reaching the user's turn is enough to start the flashing.
    QVERIFY(box()->IsFlashing());
  }

  void announceIfDifferentRefusesOnce() {
    frame_->settings().hintDisplay = vexor::settings::kHintAnnounceIfDifferent;
    StartAuction(kBidDeal);
    SetAuction(kSouth, {});
    const Call engineCall = ChooseComputerCall(engine());
    // Picks a call that is sure to differ from the engine's. The second one is chosen the same way
    // at level 6, so it also differs from the first.
    const Call first =
        engineCall == Call::Bid(7, kNotrump) ? Call::Bid(7, kSpades) : Call::Bid(7, kNotrump);
    const Call second =
        Call::Bid(6, kNotrump) == engineCall ? Call::Bid(6, kSpades) : Call::Bid(6, kNotrump);
    // The refusal applies to the call just tried: another call is warned about afresh, and
    // repeating the same one makes it.
    QVERIFY(!box()->UserCall(first));
    QCOMPARE(asker_->messages.back(),
             std::string("Hint Display|The Bridge Vexor would bid differently."));
    QVERIFY(!box()->UserCall(second));  // a different call is warned about again
    QCOMPARE(asker_->messages.size(), std::size_t{2});
    QCOMPARE(GetCallCount(engine()), 0);
    QVERIFY(box()->UserCall(second));  // the same call again stands
    QCOMPARE(GetCall(engine(), 0), second);
  }

  void displayIfDifferentFlashesOnce() {
    frame_->settings().hintDisplay = vexor::settings::kHintDisplayIfDifferent;
    StartAuction(kBidDeal);
    SetAuction(kSouth, {});
    const Call engineCall = ChooseComputerCall(engine());
    const Call other =
        engineCall == Call::Bid(7, kNotrump) ? Call::Bid(7, kSpades) : Call::Bid(7, kNotrump);
    QVERIFY(!box()->UserCall(other));
    QCOMPARE(asker_->messages.back(),
             std::string("Hint Display|The Bridge Vexor would make the flashing bid."));
    QVERIFY(box()->IsFlashing());
    // Here the refusal shows the engine's call, not just a message, and repeating the user's own
    // call is then accepted.
    QCOMPARE(box()->FlashingCall(), std::optional<Call>(engineCall));
    QVERIFY(box()->UserCall(other));
  }

  void followModeChecksTheRecordedCalls() {
    PplDeal record;
    record.dealer = kSouth;
    record.calls[0] = static_cast<std::uint8_t>(Call::Bid(1, kSpades).value);
    // A recorded pass is stored as 0, so callCount is needed to tell recorded passes from the
    // unused rest of the array.
    record.calls[1] = 0;
    record.callCount = 2;
    // Footnotes number the bids from 1, so this one belongs to calls[0] and appears once that call
    // has been made.
    record.footnoteBids = {1, 255, 255};
    record.footnotes = {"Five spades", "", ""};
    // Set before the deal is started, so that the box opens in follow mode.
    frame_->SetFollowDeal(record);
    StartAuction(kBidDeal);
    QVERIFY(box()->FollowMode());
    SetAuction(kSouth, {});
    QVERIFY(!box()->UserCall(Call::Bid(1, kHearts)));
    QCOMPARE(
        asker_->messages.back(),
        std::string("Bridge Vexor|That is not the required bid.\nTry again or ask for a hint!"));
    QCOMPARE(GetCallCount(engine()), 0);
    // While following a record, the hint comes from the record and not from the engine.
    box()->ShowHint();
    QCOMPARE(box()->SelectedCall(), std::optional<Call>(Call::Bid(1, kSpades)));
    QVERIFY(box()->UserCall(Call::Bid(1, kSpades)));
    QCOMPARE(asker_->messages.back(),
             std::string("Bridge Vexor|Bidding footnote on bid: 1:\nFive spades\n"));
    box()->OnTimer(BiddingBox::kComputerCallTimer);  // West's recorded pass
    QCOMPARE(GetCall(engine(), 1), Call::Pass());
    box()->OnTimer(BiddingBox::kComputerCallTimer);  // nothing recorded for North
    QVERIFY(!box()->FollowMode());
    QCOMPARE(asker_->messages.back(),
             std::string("Bridge Vexor|There are no more saved bids\nyou are on your own!"));
    // The tick before this one just ended follow mode and made no call. This one lets the engine
    // call for North, which brings the count from 2 to 3.
    box()->OnTimer(BiddingBox::kComputerCallTimer);
    QCOMPARE(GetCallCount(engine()), 3);
  }

  // A damaged record asks for a call the auction does not allow: follow mode ends there.
  void followModeEndsAtAnIllegalRecordedCall() {
    PplDeal record;
    record.dealer = kSouth;
    record.calls[0] = static_cast<std::uint8_t>(Call::Double().value);  // nothing to double
    record.callCount = 1;
    frame_->SetFollowDeal(record);
    StartAuction(kBidDeal);
    SetAuction(kSouth, {});
    box()->ShowHint();
    // The recorded double cannot be made, so the hint falls back to the engine's own choice.
    QCOMPARE(box()->SelectedCall(), std::optional<Call>(ChooseComputerCall(engine())));
    QVERIFY(box()->UserCall(Call::Bid(1, kHearts)));
    QVERIFY(!box()->FollowMode());
    QCOMPARE(asker_->messages.back(),
             std::string("Bridge Vexor|There are no more saved bids\nyou are on your own!"));
  }

  // After a dialog of the box closes, the box has the keyboard again: a call typed at once,
  // into whatever has the focus, is made.
  void typedCallsWorkAfterInterpretAndRebid_data() {
    QTest::addColumn<bool>("rebid");
    QTest::newRow("Interpret") << false;
    QTest::newRow("Rebid") << true;
  }
  void typedCallsWorkAfterInterpretAndRebid() {
    QFETCH(bool, rebid);
    StartAuction(kBidDeal);
    // Takes the focus away while the dialog is open, as a real dialog would on closing. Without
    // this the box would simply keep the keyboard and the test would prove nothing.
    bidding_->onDialog = [this] {
      QApplication::setActiveWindow(frame_.get());
      view()->setFocus();
    };
    if (rebid) {
      bidding_->rebids = {true};
      SetAuction(kWest, {"1S", "P", "P"});
      ClickCall(Call::Pass());
      QCOMPARE(GetCallCount(engine()), 0);
      // After the rebid West would deal again, and West is a computer seat. Making South the
      // dealer lets the user call at once.
      SetDealer(engine(), kSouth);
      ResetAuction(engine());
      box()->Refresh();
    } else {
      SetAuction(kEast, {"P"});
      QTest::mouseClick(box()->findChild<QPushButton*>("interpret"), Qt::LeftButton);
      QCOMPARE(bidding_->titles.back(), QString("Auction Interpretation"));
    }
    // Lets focus changes that are still queued take effect before the focus is checked.
    QApplication::processEvents();
    QVERIFY(box()->WaitsForUser());
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);
    QCOMPARE(focus->window(), static_cast<QWidget*>(box()));
    const int before = GetCallCount(engine());
    QTest::keyClick(focus, Qt::Key_1);
    // The focus is looked up again for each key, because a key may move it within the box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(GetCallCount(engine()), before + 1);
    QCOMPARE(GetCall(engine(), before), Call::Bid(1, kClubs));
  }

  void rebidStartsTheAuctionAgain() {
    StartAuction(kBidDeal);
    // The answer has to be queued before the last pass, which opens the contract dialog.
    bidding_->rebids = {true};
    SetAuction(kWest, {"1S", "P", "P"});
    ClickCall(Call::Pass());
    QCOMPARE(bidding_->contractTexts.back(),
             QString("The contract is 1 Spade \nThe declarer is West"));
    QVERIFY(bidding_->lastRebidEnabled);
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhaseAuction));
    QCOMPARE(GetCallCount(engine()), 0);
    QVERIFY(box()->ShownRows().empty());
  }

  void rebidIsDisabledInChicago() {
    frame_->settings().gameType = kTypeChicagoRubber;
    StartAuction(kBidDeal);
    // Rebid is scripted as yes on purpose: since it is disabled, the answer must be ignored and
    // the play must start.
    bidding_->rebids = {true};
    SetAuction(kWest, {"1S", "P", "P"});
    ClickCall(Call::Pass());
    QVERIFY(!bidding_->lastRebidEnabled);
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhasePlay));
  }

  void rebidIsDisabledInTheReplayAtTheOtherTable() {
    StartAuction(kBidDeal);
    // Sets the replay flag directly, which spares the test from playing the deal at the first
    // table.
    engine().replayInProgress = true;
    SetAuction(kWest, {"1S", "P", "P"});
    ClickCall(Call::Pass());
    QVERIFY(!bidding_->lastRebidEnabled);
  }

  void showAllFromTheBox() {
    StartAuction(kBidDeal);
    // The key is pressed in the box but works a command of the main window, so the box has to pass
    // it on.
    QTest::keyClick(box()->PassButton(), Qt::Key_F5);
    QVERIFY(frame_->IsCommandChecked(kCmdShowAll));
  }

  // Level 1 takes the singular and higher levels the plural. The space after the strain stays even
  // when no doubling follows. Level 0 means passed out, and then the strain and the declarer are
  // left out.
  void contractDialogTexts_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("strain");
    QTest::addColumn<int>("doubling");
    QTest::addColumn<QString>("text");
    QTest::newRow("one club") << 1 << int(kClubs) << 0
                              << "The contract is 1 Club \nThe declarer is North";
    QTest::newRow("four hearts doubled")
        << 4 << int(kHearts) << 1 << "The contract is 4 Hearts Doubled\nThe declarer is North";
    QTest::newRow("three notrump redoubled")
        << 3 << int(kNotrump) << 2 << "The contract is 3 Notrump Redoubled\nThe declarer is North";
    QTest::newRow("passed out") << 0 << 0 << 0 << "The auction was passed out";
  }

  void contractDialogTexts() {
    QFETCH(int, level);
    QFETCH(int, strain);
    QFETCH(int, doubling);
    QFETCH(QString, text);
    Contract c;
    c.level = level;
    c.strain = strain;
    c.setDoubling(doubling);
    c.declarer = kNorth;
    QCOMPARE(ContractDialogText(c), text);
  }

  void passedOutDealEndsWithoutPlay() {
    StartAuction(kBidDeal);
    SetAuction(kWest, {"P", "P", "P"});
    // The fourth pass ends the auction with no bid, so the deal is completed without any cards
    // played.
    ClickCall(Call::Pass());
    QCOMPARE(bidding_->contractTexts.back(), QString("The auction was passed out"));
    QCOMPARE(asker_->dealCompletes, 1);
  }

  // North deals: 1H, P, 2H (the user), P, 4H, P; South to call.
  void takeBackAndForwardTheExampleAuction() {
    StartAuction(kBidDeal);
    SetAuction(kNorth, {"1H", "P", "2H", "P", "4H", "P"});
    QVERIFY(frame_->IsCommandEnabled(kCmdTakeBack));
    QVERIFY(!frame_->IsCommandEnabled(kCmdForward));
    QTest::keyClick(box()->PassButton(), Qt::Key_F9);
    // Take back goes to the user's previous turn, not one call back: South's 2H and the three
    // calls after it are removed, so 6 calls become 2 and the forward counter holds 4.
    QCOMPARE(GetCallCount(engine()), 2);
    QCOMPARE(engine().forwardCounter, 4);
    QCOMPARE(GetPlayerToAct(engine()), kSouth);
    // North's and East's calls are all that is left, so there is no earlier call of the user to
    // return to.
    QVERIFY(!frame_->IsCommandEnabled(kCmdTakeBack));
    QVERIFY(frame_->IsCommandEnabled(kCmdForward));
    QCOMPARE(box()->ShownRows().size(), std::size_t{1});
    QTest::keyClick(box()->PassButton(), Qt::Key_F10);
    // Forward makes the four removed calls again and stops at South's next turn, with the counter
    // back at 0.
    QCOMPARE(GetCallCount(engine()), 6);
    QCOMPARE(GetCall(engine(), 4), Call::Bid(4, kHearts));
    QCOMPARE(GetPlayerToAct(engine()), kSouth);
    QCOMPARE(engine().forwardCounter, 0);
    QCOMPARE(box()->SeatLabelText(3), QString("South*"));
  }

  void takeBackIsNotOfferedWhileTheComputerCalls() {
    StartAuction(kBidDeal);
    // South has called already, yet take back and the hint stay off because a computer seat is to
    // act.
    SetAuction(kEast, {"P", "1H"});  // West to call after the user's pass
    QVERIFY(!box()->WaitsForUser());
    QVERIFY(!frame_->IsCommandEnabled(kCmdTakeBack));
    QVERIFY(!frame_->IsCommandEnabled(kCmdHint));
  }

  void takeBackAndForwardAPlayedTrick() {
    StartAuction(kBidDeal);
    BidOut(false);
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhasePlay));
    // Reads as an implication: if the command is enabled, the engine must have a card to take
    // back.
    QVERIFY(!frame_->IsCommandEnabled(kCmdTakeBack) || CanTakeBackCard(engine()));
    AdvanceToUser(*frame_);
    const int beforeUser = engine().play.cardsPlayed();
    // Hand and seat are kept as copies, because both change in the engine once the card is played.
    const CardSet handBefore = engine().remaining[GetPlayerToAct(engine())];
    const Seat user = GetPlayerToAct(engine());
    const Card card = LowestLegalCard(engine());
    const auto rect = view()->CardRect(user, card);
    QVERIFY(rect.has_value());
    QTest::mouseClick(view(), Qt::LeftButton, {}, rect->topLeft() + QPoint(4, 20));
    AdvanceToUser(*frame_);
    const int later = engine().play.cardsPlayed();
    QVERIFY(later > beforeUser);
    QVERIFY(frame_->IsCommandEnabled(kCmdTakeBack));
    frame_->ExecuteCommand(kCmdTakeBack);
    // Take back may go further than the card just played, so the count can be lower than before.
    // The hands are compared only when the position is exactly the same.
    QVERIFY(engine().play.cardsPlayed() <= beforeUser);
    QVERIFY(engine().remaining[user].holds(card));
    if (engine().play.cardsPlayed() == beforeUser) QVERIFY(engine().remaining[user] == handBefore);
    QVERIFY(frame_->IsCommandEnabled(kCmdForward));
    frame_->ExecuteCommand(kCmdForward);
    QVERIFY(engine().play.cardsPlayed() > beforeUser);
    // Forward must play the user's own card again and not stop short of it.
    QVERIFY(!engine().remaining[user].holds(card));
  }

  void handEvaluationShowsTheUsersHand() {
    StartAuction(kBidDeal);
    SetAuction(kSouth, {});
    QVERIFY(frame_->IsCommandEnabled(kCmdHandEvaluation));
    QTest::keyClick(box()->PassButton(), Qt::Key_E);
    QCOMPARE(bidding_->titles.back(), QString("Hand Evaluation"));
    // In the auction the count is taken from the dealt hand; once play has begun, the cards still
    // held are counted.
    QCOMPARE(bidding_->hcpTotal, QString::number(HighCardPoints(engine().dealt[kSouth])));
    QVERIFY(bidding_->explanation.startsWith("Score 4 high card points"));
    // With North to call it is not the user's turn, so the evaluation must not be offered.
    SetAuction(kNorth, {});
    QVERIFY(!frame_->IsCommandEnabled(kCmdHandEvaluation));  // not the user's turn
  }

  void handEvaluationInThePlayCountsTheCardsLeft() {
    StartAuction(kBidDeal);
    BidOut(false);
    AdvanceToUser(*frame_);
    QVERIFY(UserToPlay(engine()));
    frame_->ExecuteCommand(kCmdHandEvaluation);
    QCOMPARE(bidding_->titles.back(), QString("Hand Evaluation"));
    const Seat seat = GetPlayerToAct(engine());
    QCOMPARE(bidding_->hcpTotal, QString::number(HighCardPoints(engine().remaining[seat])));
  }

  void auctionInterpretationOpensFromTheBox() {
    StartAuction(kBidDeal);
    // South is to call after these two calls, so the box accepts the user's keys.
    SetAuction(kNorth, {"1H", "P"});
    QTest::keyClick(box()->PassButton(), Qt::Key_A);
    QCOMPARE(bidding_->titles.back(), QString("Auction Interpretation"));
    QCOMPARE(bidding_->firstBoxTitle, QString("North"));
  }

  // Tricks are counted in halves: 3 gives "1 1/2" and 4 gives "2". Zero still prints a digit, and
  // a lone half has no leading zero.
  void halfTricks_data() {
    QTest::addColumn<int>("halves");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "0";
    QTest::newRow("1") << 1 << "1/2";
    QTest::newRow("3") << 3 << "1 1/2";
    QTest::newRow("4") << 4 << "2";
    QTest::newRow("6") << 6 << "3";
  }

  void halfTricks() {
    QFETCH(int, halves);
    QFETCH(QString, text);
    QCOMPARE(HalfTricksText(halves), text);
  }

  void evaluationDialogRowsAndExplanations() {
    // The values come in groups of four suits followed by the group's total, and total points
    // stand last. The high card total is 4 + 3 + 2 + 1 + 2 = 12, and the two trick groups are in
    // halves, so a total of 5 shows as "2 1/2".
    HandEvaluationReport report;
    // hcp 4 3 2 1 (+2 aggressiveness), distribution 0 1 2 3, bidding 0 0 1 0, quick tricks
    // 4 1 0 0, playing tricks 5 2 1 0, total points.
    report.values = {4, 3, 2, 1, 12, 0, 1, 2, 3, 6, 0, 0, 1,
                     0, 1, 4, 1, 0,  0, 5, 5, 2, 1, 0, 8, 19};
    HandEvaluationDialog dialog(report);
    QCOMPARE(dialog.windowTitle(), QString("Hand Evaluation"));
    QCOMPARE(dialog.CellText(0, 4), QString("12"));
    QCOMPARE(dialog.CellText(1, 3), QString("3"));
    // The report has no group with total points per suit, so the dialog has to add up the three
    // rows above for each suit.
    QCOMPARE(dialog.CellText(3, 2), QString("5"));   // 2 + 2 + 1
    QCOMPARE(dialog.CellText(3, 4), QString("19"));  // 12 + 6 + 1
    QCOMPARE(dialog.CellText(4, 1), QString("1/2"));
    QCOMPARE(dialog.CellText(4, 4), QString("2 1/2"));
    QCOMPARE(dialog.CellText(5, 0), QString("2 1/2"));
    QCOMPARE(dialog.CellText(5, 4), QString("4"));
    // Explanations use the same numbers as the rows: 1 is distribution and 5 is playing tricks.
    dialog.SelectExplanation(1);
    QCOMPARE(dialog.ExplanationShown(),
             QString("Score 3 distribution points for a void. Score 2 distribution points for a "
                     "singleton, but deduct one of these for a singleton king, queen, or jack. "
                     "Score 1 distribution point for a doubleton, but count no distribution "
                     "points for a doubleton queen or jack."));
    dialog.SelectExplanation(5);
    QVERIFY(dialog.ExplanationShown().endsWith("a trick that depends on a finesse."));
  }

  void interpretationLines() {
    // With no limit known, two lines of fixed text take the place of the ranges.
    InferredHand nothing;
    QCOMPARE(InterpretationLines(nothing)[0], std::string("No interpretation available"));
    QCOMPARE(InterpretationLines(nothing)[1], std::string("for this seat"));
    // Covers the ways a range is written: a lower limit alone gives "12+", equal limits give one
    // number, an upper limit alone starts at 0, and playing tricks are in halves, so 7 to 10 gives
    // "3 1/2-5". A value with neither limit gets no line.
    InferredHand h;
    h.tpMin = 12;
    h.hcpMin = 10;
    h.hcpMax = 10;
    h.ptMin = 7;
    h.ptMax = 10;
    h.suitMin[kHearts] = 5;
    h.suitMax[kSpades] = 2;
    h.suitMin[kClubs] = 2;
    h.suitMax[kClubs] = 3;
    const auto lines = InterpretationLines(h);
    QCOMPARE(lines[0], std::string("12+ Total Points"));
    QCOMPARE(lines[1], std::string("10 High-Card Points"));
    QCOMPARE(lines[2], std::string("3 1/2-5 Playing Tricks"));
    QCOMPARE(lines[3], std::string("2-3 Clubs"));
    QCOMPARE(lines[4], std::string("5+ Hearts"));
    QCOMPARE(lines[5], std::string("0-2 Spades"));
    // Six lines fit, and the suits follow the point lines from clubs upwards. Diamonds therefore
    // push hearts to the last line.
    h.suitMin[kDiamonds] = 1;  // a seventh line does not fit: spades go
    QCOMPARE(InterpretationLines(h)[4], std::string("1+ Diamonds"));
    QCOMPARE(InterpretationLines(h)[5], std::string("5+ Hearts"));
  }

  void interpretationBoxesTurnWithTheTable() {
    AuctionInference inference;
    inference.hands[kSouth].tpMin = 13;
    AuctionInterpretationDialog plain(inference, false);
    QCOMPARE(plain.BoxTitle(0), QString("North"));
    QCOMPARE(plain.BoxTitle(2), QString("South"));
    QCOMPARE(plain.LineText(2, 0), QString("13+ Total Points"));
    QCOMPARE(plain.LineText(0, 0), QString("No interpretation available"));
    // Turning the table moves each seat by two boxes, and its lines must go along: South's text
    // moves from box 2 to box 0.
    AuctionInterpretationDialog turned(inference, true);
    QCOMPARE(turned.BoxTitle(0), QString("South"));
    QCOMPARE(turned.BoxTitle(1), QString("West"));
    QCOMPARE(turned.BoxTitle(2), QString("North"));
    QCOMPARE(turned.BoxTitle(3), QString("East"));
    QCOMPARE(turned.LineText(0, 0), QString("13+ Total Points"));
  }

  void abandoningTheGameClosesTheBox() {
    StartAuction(kBidDeal);
    // Scripts a yes to the question asked before the game is given up.
    asker_->answers = {true};
    frame_->ExecuteCommand(kCmdAbandonGame);
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhaseStart));
    QVERIFY(box() == nullptr);
  }

  void autobidBidsForTheUser() {
    StartAuction(kBidDeal);
    frame_->ExecuteCommand(kCmdAutobid);
    for (int guard = 0; guard < 400 && frame_->state().phase == kPhaseAuction; ++guard) {
      QVERIFY(box() != nullptr);
      QVERIFY(!box()->PassButton()->isEnabled());
      // During autobid this one timer calls for the user's seat as well as for the computer seats,
      // and the buttons stay disabled throughout.
      box()->OnTimer(BiddingBox::kAutobidTimer);
    }
    // Needed because the loop also stops when its guard runs out, which would otherwise pass
    // unnoticed.
    QVERIFY(frame_->state().phase != kPhaseAuction);
  }

  void escapeStopsAutobid() {
    StartAuction(kBidDeal);
    SetAuction(kNorth, {});
    frame_->ExecuteCommand(kCmdAutobid);
    QVERIFY(!box()->PassButton()->isEnabled());
    // While autobid is on, Escape switches it off, in contrast to clearing a selection at the
    // user's turn.
    QTest::keyClick(box()->PassButton(), Qt::Key_Escape);
    QVERIFY(!frame_->state().autobid);
  }
};

// Provides main with a QApplication and runs the test class. The moc output has to be included
// below because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(BiddingBoxTest)
#include "bidding_box_test.moc"
