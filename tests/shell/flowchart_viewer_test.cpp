// The flowchart viewer: the list with its introductions and default, the drawing's trace of the
// computer's own decision followed with Enter through jumps to the call, the keys, and damaged
// or missing drawing files shown as nothing.

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "bidding/driver.hpp"
#include "bidding/registry.hpp"
#include "model/deal.hpp"
#include "shell/flowchart_dialogs.hpp"

using namespace vexor;
using namespace vexor::shell;

namespace {

// Tests the flowchart list and the drawing dialog against the bidding engine itself. Setup wraps a
// bidding position for the viewer, and the tests then step through the drawing with keys or the
// default button and compare the call at the end of the trace with the engine's own decision.
// FindPositionWithJump searches real auctions for a position whose walk crosses into another
// chart. The dialogs are not run modally, so a test can read their state right after each key.
FlowchartViewerSetup Setup(const BiddingInput& position, bool inAuction) {
  FlowchartViewerSetup setup;
  setup.position = position;
  setup.inAuction = inAuction;
  setup.folder = QStringLiteral(VEXOR_FLOWCHART_DIR);
  return setup;
}

BiddingInput FirstCallOfDealOne() {
  BiddingInput input;
  RandomState random;
  // The hands come from NextDealNumber(1) but the dealer from 1 itself; FindPositionWithJump pairs
  // them in the same way.
  const Hands hands = DealFromNumber(random, NextDealNumber(1));
  input.auction.reset(DealerForDealNumber(1, 0));
  // The auction must be reset first, as that sets the seat whose hand is taken.
  input.hand = hands[input.auction.seatToAct];
  return input;
}

// A position whose governing flowchart's walk passes a jump, with the decision made there.
struct JumpPosition {
  BiddingInput input;
  CallDecision decision;
};

std::optional<JumpPosition> FindPositionWithJump() {
  RandomState random;
  // Bids the deals call by call and stops at the first fitting position. The search is bounded, so
  // it ends with no result if none of the 300 deals has one.
  for (std::int32_t n = 1; n <= 300; ++n) {
    const Hands hands = DealFromNumber(random, NextDealNumber(n));
    BiddingInput input;
    input.vulnerability = VulnerabilityForDealNumber(n);
    input.auction.reset(DealerForDealNumber(n, 0));
    while (!input.auction.isComplete() && input.auction.count < kMaxCalls) {
      // The seat to act changes with each call, so the hand is taken anew.
      input.hand = hands[input.auction.seatToAct];
      BiddingState state = MakeBiddingState(input);
      // Copied before DecideCall runs, so the trace below starts from the untouched position,
      // prepared by PrepareForDecision alone, as the jump test does it again later.
      BiddingState viewer = state;
      const CallDecision decision = DecideCall(state);
      PrepareForDecision(viewer);
      const Flowchart* chart = GoverningFlowchart(viewer);
      // Takes just the decisions that a flowchart made and that stood unchanged. If the final call
      // differed from the candidate, the end box of the walk would not name the call the test
      // compares it with.
      if (chart && decision.source == CallSource::kFlowchart &&
          decision.call == decision.candidate) {
        const FlowchartTrace trace = TraceFlowchart(*chart, viewer, false);
        // An empty trace has no end node to look up, so this check must come before the index.
        if (!trace.empty() &&
            chart->nodes[static_cast<std::size_t>(trace.endNode)].kind == kNodeJump) {
          return JumpPosition{input, decision};
        }
      }
      // An illegal decision is entered as a pass, which keeps the auction legal and moving.
      input.auction.append(input.auction.isLegal(decision.call) ? decision.call : Call::Pass());
    }
  }
  return std::nullopt;
}

// Sent straight to the widget and handled before the call returns, so the dialog needs neither
// focus nor a visible window.
void Press(QWidget& widget, int key) {
  QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &event);
}

// The call a traced end box stands for, read from the node tables.
int EndCall(const FlowchartDialog& dialog) { return dialog.Trace().call.value_or(-1); }

}  // namespace

class FlowchartViewerTest : public QObject {
  Q_OBJECT

 private slots:
  void listSelectsTheGoverningChartDuringTheAuction() {
    FlowchartListDialog list(Setup(FirstCallOfDealOne(), true));
    // Nobody has called yet in this position, so the opening chart governs.
    QCOMPARE(list.Selected(), static_cast<int>(kOpeningChart));
    QVERIFY(list.OkEnabled());
    QVERIFY(list.DefaultEnabled());
    QVERIFY(!list.IntroductionShown().isEmpty());
    list.Select(kRespSuitChart);
    QCOMPARE(list.Selected(), static_cast<int>(kRespSuitChart));
  }

  void listOutsideTheAuctionSelectsNothing() {
    FlowchartListDialog list(Setup(FirstCallOfDealOne(), false));
    QCOMPARE(list.Selected(), -1);
    QVERIFY(!list.OkEnabled());
    QVERIFY(!list.DefaultEnabled());
    // Outside the auction nothing is preselected; choosing a chart by hand is what enables OK.
    list.Select(kStaymanChart);
    QVERIFY(list.OkEnabled());
  }

  // Charts whose introduction begins at line 0 of their file show it as well as the others.
  void everyChartShowsItsIntroduction() {
    FlowchartListDialog list(Setup(FirstCallOfDealOne(), false));
    for (int chart = 0; chart < FlowchartCount(); ++chart) {
      list.Select(chart);
      QVERIFY2(list.IntroductionShown() != "There is no introduction for this flowchart.",
               FlowchartAt(chart)->fileName.data());
    }
  }

  void aMissingOrDamagedFileShowsNoIntroductionAndAnEmptyDrawing() {
    QTemporaryDir folder;
    QFile bad(folder.path() + "/OPENING.FCD");
    QVERIFY(bad.open(QIODevice::WriteOnly));
    // The length is passed because the data holds zero bytes, at which a plain string would end.
    bad.write("\x0a\x00\x0a\x00\xff\xff\x00\x00\x00", 9);
    bad.close();
    // The folder holds a single file, so between them the two charts meet a damaged file and a
    // missing one.
    for (const int chart : {int{kOpeningChart}, int{kAcolOpeningChart}}) {
      FlowchartViewerSetup setup = Setup(FirstCallOfDealOne(), true);
      setup.folder = folder.path();
      FlowchartListDialog list(setup);
      list.Select(chart);
      QCOMPARE(list.IntroductionShown(), QString("There is no introduction for this flowchart."));
      FlowchartDialog dialog(chart, setup);
      QVERIFY(dialog.Drawing().empty());
      QCOMPARE(dialog.CommentaryShown(), QString());
      // With no boxes there is nowhere to move, and an index into the empty drawing would be out
      // of range.
      for (const int key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Y, Qt::Key_N, Qt::Key_Home}) {
        Press(dialog, key);
      }
      dialog.show();
      // Grabbing the dialog makes it paint, so the drawing code runs with nothing to draw.
      QVERIFY(!dialog.grab().isNull());
      QCOMPARE(dialog.DefaultButtonText(), QString("OK"));
      dialog.PressDefault();
      QCOMPARE(dialog.result(), static_cast<int>(QDialog::Rejected));
    }
  }

  void enterFollowsTheComputersDecisionToItsCall() {
    const BiddingInput input = FirstCallOfDealOne();
    FlowchartDialog dialog(kOpeningChart, Setup(input, true));
    QCOMPARE(dialog.CurrentBox(), 0);
    QVERIFY(dialog.IsOnTrace(0));
    QCOMPARE(dialog.DefaultButtonText(), QString("Next"));
    // The limit ends the loop if the button stays at "Next"; the check after it then fails instead
    // of hanging.
    for (int presses = 0; presses < 64 && dialog.DefaultButtonText() == "Next"; ++presses) {
      Press(dialog, Qt::Key_Return);
    }
    QCOMPARE(dialog.DefaultButtonText(), QString("OK"));
    // ChooseCall decides from the same input, apart from the dialog.
    QCOMPARE(EndCall(dialog), ChooseCall(input).value);
    Press(dialog, Qt::Key_Return);
    QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
  }

  void aJumpBoxSwitchesFlowchartsAndTheWalkEndsOnTheCall() {
    const auto position = FindPositionWithJump();
    QVERIFY(position.has_value());
    // Prepared as in the search, so the same chart governs here.
    BiddingState state = MakeBiddingState(position->input);
    PrepareForDecision(state);
    const int governing = FlowchartIndexOf(*GoverningFlowchart(state));
    FlowchartDialog dialog(governing, Setup(position->input, true));
    bool switched = false;
    for (int presses = 0; presses < 300 && dialog.DefaultButtonText() != "OK"; ++presses) {
      if (dialog.DefaultButtonText() == "Switch") {
        switched = true;
        // Pressing the button replaces the chart, so the old number is read first. The new chart
        // starts at box 0 with its own title. That press has used up this step, hence the
        // continue.
        const int from = dialog.Chart();
        dialog.PressDefault();
        QVERIFY(dialog.Chart() != from);
        QCOMPARE(dialog.CurrentBox(), 0);
        QCOMPARE(dialog.TitleShown(), FlowchartTitle(dialog.Chart()));
        continue;
      }
      dialog.PressDefault();
    }
    // Without this the test would pass on a walk that stayed in one chart.
    QVERIFY(switched);
    QCOMPARE(EndCall(dialog), position->decision.call.value);
    dialog.PressDefault();
    QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
  }

  void aChartThatDoesNotGovernShowsNoTraceAndCancels() {
    FlowchartDialog dialog(kRespSuitChart, Setup(FirstCallOfDealOne(), true));
    for (std::size_t i = 0; i < dialog.Drawing().boxes.size(); ++i) {
      QVERIFY(!dialog.IsOnTrace(static_cast<int>(i)));
    }
    QCOMPARE(dialog.DefaultButtonText(), QString("OK"));
    dialog.PressDefault();
    // With no trace to agree to, OK does not count as accepting.
    QCOMPARE(dialog.result(), static_cast<int>(QDialog::Rejected));
  }

  void keysMoveAlongTheBranchesAndHomeReturns() {
    FlowchartDialog dialog(kForcing1NtChart, Setup(FirstCallOfDealOne(), false));
    const FlowchartDrawing& d = dialog.Drawing();
    const Flowchart& chart = *FlowchartAt(kForcing1NtChart);
    Press(dialog, Qt::Key_Y);
    // Boxes and nodes are numbered separately: CurrentBox() is a box index, while yes and no hold
    // node numbers, so the box's node is what must be compared.
    QCOMPARE(d.boxes[static_cast<std::size_t>(dialog.CurrentBox())].node, chart.nodes[0].yes);
    // Back to the first box, so that N starts from the same question as Y did.
    Press(dialog, Qt::Key_Up);
    QCOMPARE(dialog.CurrentBox(), 0);
    Press(dialog, Qt::Key_N);
    QCOMPARE(d.boxes[static_cast<std::size_t>(dialog.CurrentBox())].node, chart.nodes[0].no);
    QVERIFY(!dialog.CommentaryShown().isEmpty());
    Press(dialog, Qt::Key_Home);
    QCOMPARE(dialog.CurrentBox(), 0);
    QCOMPARE(dialog.BoxLines(15), std::vector<QString>{"Switch Flowcharts"});
  }

  void fixedCallBoxesNameTheirCall() {
    FlowchartDialog dialog(kOpeningChart, Setup(FirstCallOfDealOne(), false));
    const FlowchartDrawing& d = dialog.Drawing();
    // These are node numbers of the opening chart; BoxOfNode turns them into box indices.
    QCOMPARE(dialog.BoxLines(d.BoxOfNode(26)), std::vector<QString>{"1 Notrump"});
    QCOMPARE(dialog.BoxLines(d.BoxOfNode(27)), std::vector<QString>{"2 Diamonds"});
    QCOMPARE(dialog.BoxLines(d.BoxOfNode(30)), std::vector<QString>{"Pass"});
  }

  // Set VEXOR_FLOWCHART_SHOT to a file name to keep a picture of the drawn chart.
  void drawsTheTracedChart() {
    FlowchartViewerSetup setup = Setup(FirstCallOfDealOne(), true);
    setup.showBoxNumbers = true;
    FlowchartDialog dialog(kOpeningChart, setup);
    dialog.resize(760, 600);
    dialog.show();
    Press(dialog, Qt::Key_Return);
    const QImage image = dialog.grab().toImage();
    QVERIFY(!image.isNull());
    // An unset variable reads as empty, so an ordinary run writes no picture.
    const QByteArray shot = qgetenv("VEXOR_FLOWCHART_SHOT");
    if (!shot.isEmpty()) QVERIFY(image.save(QString::fromLocal8Bit(shot)));
  }
};

QTEST_MAIN(FlowchartViewerTest)
#include "flowchart_viewer_test.moc"
