// The flowchart drawing files: built from the node tables and the texts, read back to the same
// texts and branches; damaged files refused whole; the "#" codes; the trace of the computer's
// own decision ending on the call the driver makes.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "bidding/drawing/drawing.hpp"
#include "bidding/drawing/drawing_writer.hpp"
#include "bidding/drawing/trace.hpp"
#include "bidding/driver.hpp"
#include "bidding/registry.hpp"
#include "model/deal.hpp"

namespace vexor {
namespace {

// Gives the source texts that the drawing of chart `index` is built from, found by the chart's
// name in the texts folder. The node count goes to the parser so that it can refuse a section for
// a node the chart lacks. A parse problem is reported with EXPECT because gtest's ASSERT macros
// cannot be used in a function that returns a value; the test fails but runs on with whatever was
// read.
ChartTexts SourceTexts(int index) {
  const Flowchart& chart = *FlowchartAt(index);
  std::ifstream in(std::string(VEXOR_FLOWCHART_TEXTS_DIR) + "/" +
                   std::string(FlowchartName(chart)) + ".txt");
  std::stringstream content;
  content << in.rdbuf();
  const ChartTextsRead read = ParseChartTexts(content.str(), static_cast<int>(chart.nodes.size()));
  EXPECT_EQ(read.problem, "") << chart.fileName;
  return read.texts;
}

// The box a decision's exit leads to, through connectors.
int NodeReached(const FlowchartDrawing& d, int box, int exit) {
  const int to = FollowExit(d, box, exit);
  return to < 0 ? -1 : d.boxes[static_cast<std::size_t>(to)].node;
}

// Compares three things for each chart: its node table, its source texts and the drawing file on
// disk. A change to a chart's nodes or texts without a new drawing file therefore fails here, as
// does a drawing whose branches differ from the table.
TEST(FlowchartDrawingFiles, EachInstalledFileDecodesBackToItsTextsAndBranches) {
  for (int index = 0; index < FlowchartCount(); ++index) {
    const Flowchart& chart = *FlowchartAt(index);
    SCOPED_TRACE(std::string(chart.fileName));
    const DrawingRead read = LoadFlowchartDrawing(VEXOR_FLOWCHART_DIR, index);
    ASSERT_TRUE(read.ok()) << read.problem;
    const FlowchartDrawing& d = read.drawing;
    const ChartTexts texts = SourceTexts(index);
    // ASSERT rather than EXPECT, since the checks below index into the boxes.
    ASSERT_EQ(d.boxes.size(), chart.boxCount);
    // Read where the list dialog reads it, so every chart's introduction is shown.
    EXPECT_EQ(d.Text(chart.introIndex), WrapText(texts.intro, kIntroWidth));
    EXPECT_FALSE(d.Text(chart.introIndex).empty());
    for (std::size_t n = 0; n < chart.nodes.size(); ++n) {
      const FlowchartNode& node = chart.nodes[n];
      SCOPED_TRACE("node " + std::to_string(n));
      // The drawing holds its text already broken into lines, so the source must be wrapped to the
      // same width before the two can be equal. Notes, box texts and introductions each have their
      // own width.
      EXPECT_EQ(d.NodeText(node.commentIndex), WrapText(texts.note[n], kCommentWidth));
      // Only tests and computed calls must have a text of their own in the box; other node kinds
      // are not checked for one.
      if (node.kind == kNodeTest || node.kind == kNodeComputedCall) {
        EXPECT_EQ(d.NodeText(node.textIndex), WrapText(texts.box[n], kBoxTextWidth));
        EXPECT_FALSE(d.NodeText(node.textIndex).empty()) << "a box without text";
      }
      const int box = d.BoxOfNode(static_cast<int>(n));
      ASSERT_GE(box, 0);
      const DrawingBox& b = d.boxes[static_cast<std::size_t>(box)];
      EXPECT_EQ(b.kind, node.kind == kNodeTest ? kBoxDecision : kBoxEnd);
      if (node.kind == kNodeTest) {
        // Boxes and nodes are numbered separately, so the exits are followed to a box and compared
        // by that box's node. An exit that leads nowhere gives -1, which matches no real branch.
        EXPECT_EQ(NodeReached(d, box, kDecisionNoExit), node.no);
        EXPECT_EQ(NodeReached(d, box, kDecisionYesExit), node.yes);
      }
    }
  }
}

// Responder's rebid walks the very node graph of bidding when partner has bid, so a box must
// read the same in both drawings; only the introductions differ.
TEST(FlowchartDrawingFiles, ChartsOfOneNodeGraphShareTheirNodeTexts) {
  const ChartTexts general = SourceTexts(kConstr1Chart);
  const ChartTexts responder = SourceTexts(kRespRebid1Chart);
  EXPECT_EQ(general.box, responder.box);
  EXPECT_EQ(general.note, responder.note);
  EXPECT_NE(general.intro, responder.intro);
}

TEST(FlowchartDrawingFiles, ArrowKeysGoOnByAnExitAndBackByTheLinkOnTheOppositeSide) {
  const DrawingRead read = LoadFlowchartDrawing(VEXOR_FLOWCHART_DIR, kForcing1NtChart);
  ASSERT_TRUE(read.ok());
  const FlowchartDrawing& d = read.drawing;
  const Flowchart& chart = *FlowchartAt(kForcing1NtChart);
  // Node 0 asks; yes goes down to node 1, no to the right toward node 8.
  const int yes = NeighbourOnSide(d, 0, kSideBottom);
  const int no = NeighbourOnSide(d, 0, kSideRight);
  EXPECT_EQ(d.boxes[static_cast<std::size_t>(yes)].node, chart.nodes[0].yes);
  EXPECT_EQ(d.boxes[static_cast<std::size_t>(no)].node, chart.nodes[0].no);
  // The way back is asked of the box just reached, on the side facing the one it was left by: down
  // by the bottom returns by the top, right returns by the left.
  EXPECT_EQ(NeighbourOnSide(d, yes, kSideTop), 0);
  EXPECT_EQ(NeighbourOnSide(d, no, kSideLeft), 0);
  // The starting box has no link on its top side, and -1 is the answer for a side without one.
  EXPECT_EQ(NeighbourOnSide(d, 0, kSideTop), -1);
}

// --- damaged files ---

std::vector<std::uint8_t> SoundFile() {
  const Flowchart& chart = *FlowchartAt(kForcing1NtChart);
  // Built in memory rather than loaded, so the damage cases do not depend on the installed file.
  const DrawingBuild build = BuildFlowchartDrawing(chart, SourceTexts(kForcing1NtChart));
  EXPECT_EQ(build.problem, "");
  return build.bytes;
}

// Reads header word `i`, low byte first: the bytes 34 12 (hex) give 0x1234. As used below, word 0
// locates the line table, word 1 the text block, word 2 the end of that block, word 3 the exits
// and word 4 the boxes. The header must still be there when this is called.
std::size_t Offset(const std::vector<std::uint8_t>& bytes, int i) {
  return static_cast<std::size_t>(bytes[2 * static_cast<std::size_t>(i)] |
                                  (bytes[2 * static_cast<std::size_t>(i) + 1] << 8));
}
// Byte position of a box record. Within the record the damages rely on byte 0 being the kind, byte
// 6 the node, byte 7 the link index and byte 8 the exit index.
std::size_t BoxAt(const std::vector<std::uint8_t>& bytes, int box) {
  return Offset(bytes, 4) + static_cast<std::size_t>(box) * kBoxRecordBytes;
}
// Writes in the same low-byte-first order that Offset reads. `at` is a byte position, not a word
// index, so header word 4 is written at 8. Only the low 16 bits of `value` are kept.
void SetWord(std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t value) {
  bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
  bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}
// The damages use the result as a box index straight away, so the chart chosen for them must
// contain a box of the wanted kind; -1 is no usable index.
int FirstBoxOfKind(const std::vector<std::uint8_t>& bytes, std::uint8_t kind) {
  for (int i = 0; i < FlowchartAt(kForcing1NtChart)->boxCount; ++i) {
    if (bytes[BoxAt(bytes, i)] == kind) return i;
  }
  return -1;
}

// One way to spoil a sound file. `apply` edits the bytes in place and may also shorten them;
// `name` identifies the case when it fails.
struct Damage {
  const char* name;
  std::function<void(std::vector<std::uint8_t>&)> apply;
};

TEST(FlowchartDrawingFiles, DamagedFilesAreRefusedWhole) {
  const std::vector<Damage> damages = {
      {"empty", [](auto& b) { b.clear(); }},
      {"header only", [](auto& b) { b.resize(kDrawingHeaderBytes); }},
      {"truncated in the boxes", [](auto& b) { b.resize(b.size() - 3); }},
      {"offsets out of order", [](auto& b) { SetWord(b, 2, Offset(b, 0) - 2); }},
      {"an offset past the end", [](auto& b) { SetWord(b, 8, b.size() + 40); }},
      {"an odd line table", [](auto& b) { SetWord(b, 2, Offset(b, 1) + 1); }},
      {"tree points at itself",
       [](auto& b) {
         b[kDrawingHeaderBytes] = 0;
         b[kDrawingHeaderBytes + 1] = 0;
       }},
      {"tree leads outside itself", [](auto& b) { b[kDrawingHeaderBytes] = 120; }},
      {"text offset past the block",
       [](auto& b) { SetWord(b, Offset(b, 0) + 2 * kIntroFirstLine, 0xFFF0); }},
      {"a line longer than its bits",
       [](auto& b) {
         // A line table entry is two bytes, low byte first, and counts from the start of the text
         // block, so the block's own offset is added to reach the line.
         const std::size_t line = Offset(b, 1) + (b[Offset(b, 0) + 2 * NodeTextLine(0)] |
                                                  (b[Offset(b, 0) + 2 * NodeTextLine(0) + 1] << 8));
         b[line] = 255;
         b.resize(b.size());  // the block ends soon after: the length cannot be met
         // Overwrites the rest of the block, stopping where header word 2 says it ends, so that
         // the tables behind it stay intact and only the text can be the reason for refusal.
         for (std::size_t at = line + 1; at < Offset(b, 2); ++at) b[at] = 0xFF;
       }},
      {"unknown box kind", [](auto& b) { b[BoxAt(b, 0)] = 7; }},
      {"node index out of range", [](auto& b) { b[BoxAt(b, 0) + 6] = 200; }},
      {"decision on a call node",
       [](auto& b) { b[BoxAt(b, FirstBoxOfKind(b, kBoxEnd))] = kBoxDecision; }},
      {"links past the table", [](auto& b) { b[BoxAt(b, 1) + 7] = 250; }},
      {"exits past the table", [](auto& b) { b[BoxAt(b, 0) + 8] = 250; }},
      {"an exit to no box", [](auto& b) { b[Offset(b, 3)] = 250; }},
      {"a side code out of range", [](auto& b) { b[Offset(b, 3) + 1] = 9; }},
      {"connector cycle",
       [](auto& b) {
         const int c = FirstBoxOfKind(b, kBoxConnector);
         // An exit entry is two bytes, the target box and then a side code. Doubling the
         // connector's exit index finds its entry, and the connector is made its own target, so
         // following it would never reach a real box.
         b[Offset(b, 3) + 2 * b[BoxAt(b, c) + 8]] = static_cast<std::uint8_t>(c);
       }},
  };
  const Flowchart& chart = *FlowchartAt(kForcing1NtChart);
  // The undamaged bytes must be accepted first; otherwise the refusals below would prove nothing
  // about the damage.
  ASSERT_TRUE(ReadFlowchartDrawing(SoundFile(), chart).ok());
  for (const Damage& damage : damages) {
    std::vector<std::uint8_t> bytes = SoundFile();
    damage.apply(bytes);
    const DrawingRead read = ReadFlowchartDrawing(bytes, chart);
    EXPECT_FALSE(read.ok()) << damage.name;
    // A refusal must leave no half-read drawing behind, and asking that empty drawing for a text
    // must give an empty result.
    EXPECT_TRUE(read.drawing.empty()) << damage.name;
    EXPECT_TRUE(read.drawing.Text(kIntroFirstLine).empty()) << damage.name;
  }
}

TEST(FlowchartDrawingFiles, AMissingFileIsRefused) {
  EXPECT_FALSE(LoadFlowchartDrawing("/nonexistent-folder", kOpeningChart).ok());
  // The folder is real here, so the index alone, one past the last chart, causes the refusal.
  EXPECT_FALSE(LoadFlowchartDrawing(VEXOR_FLOWCHART_DIR, kFlowchartCount).ok());
}

TEST(FlowchartDrawingFiles, TextsTooLongForTheirSlotOrNotAsciiAreNotBuilt) {
  const Flowchart& chart = *FlowchartAt(kForcing1NtChart);
  ChartTexts texts = SourceTexts(kForcing1NtChart);
  ChartTexts longBox = texts;
  longBox.box[0] = std::string(200, 'x') + " " + std::string(300, 'y');
  EXPECT_NE(BuildFlowchartDrawing(chart, longBox).problem, "");
  ChartTexts accent = texts;
  accent.note[1] = "caf\xc3\xa9";
  EXPECT_NE(BuildFlowchartDrawing(chart, accent).problem, "");
  EXPECT_NE(ParseChartTexts("stray text\n", 16).problem, "");
  // With 16 nodes the valid numbers are 0 to 15, so 16 is the first one refused. The next case has
  // a valid node but an unknown section name.
  EXPECT_NE(ParseChartTexts("@16 box\nx\n", 16).problem, "");
  EXPECT_NE(ParseChartTexts("@3 title\nx\n", 16).problem, "");
  EXPECT_EQ(ParseChartTexts("// remark\n@3 note\nTwo\nlines\n", 16).texts.note[3], "Two lines");
}

// --- the "#" codes ---

TEST(FlowchartTexts, NumberCodesFollowTheSidesNotrumpRanges) {
  struct Case {
    const char* text;
    int own;
    int their;
    const char* shown;
  };
  // "#5" shows how a code is worked out: 15 gives 10 and 12 gives 13, so it is 25 less the side's
  // own figure. Results below ten are padded to two characters, as in " 6". Upper and lower case
  // are different codes: at 16, "#a" gives 13 and "#A" gives " 7". A "#" at the end or before an
  // unknown letter stays as written, and the control bytes 3 to 6 become the suit letters H, D, C
  // and S.
  const Case cases[] = {
      {"#5 HCP", 15, 15, "10 HCP"}, {"#5 HCP", 12, 15, "13 HCP"},
      {"#2", 16, 16, "18"},         {"#9", 12, 16, "12"},
      {"#0-#2", 15, 15, "15-17"},   {"#1", 12, 12, "13"},
      {"#3", 16, 12, "14"},         {"#4", 16, 16, " 6"},
      {"#6", 16, 16, "10"},         {"#7", 16, 16, " 8"},
      {"#8", 16, 16, " 7"},         {"#a", 16, 16, "13"},
      {"#b", 15, 16, "16"},         {"#c", 16, 16, "14"},
      {"#d", 16, 16, " 5"},         {"#A", 16, 16, " 7"},
      {"#K", 12, 16, "12"},         {"#J", 15, 16, " 7"},
      {"50#", 16, 16, "50#"},       {"#z", 16, 16, "#z"},
      {"2\x05", 16, 16, "2C"},      {"\x03\x04\x05\x06", 16, 16, "HDCS"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExpandNumberCodes(c.text, c.own, c.their), c.shown) << c.text;
  }
}

TEST(FlowchartTexts, LinesJoinWithoutTheirLeadingBlanks) {
  // The line of blanks adds nothing, not even a second space between its neighbours.
  EXPECT_EQ(JoinTextLines({"  Open", "the bidding", "   ", " late"}), "Open the bidding late");
  // "one two" takes 7 of the 9 columns and "three" would not fit after it; "three four" would need
  // 10, so those words are split too.
  EXPECT_EQ(WrapText("one two three four", 9),
            (std::vector<std::string>{"one two", "three", "four"}));
}

// --- the trace ---

// The decision of every seat over many auctions: whenever the call comes from a flowchart, the
// trace from its node 0, switching at each jump, ends on a node whose call is the one made.
TEST(FlowchartTrace, EndsOnTheCallTheDriverMakes) {
  RandomState random;
  int traced = 0;
  int jumped = 0;
  for (std::int32_t n = 1; n <= 150; ++n) {
    const Hands hands = DealFromNumber(random, NextDealNumber(n));
    BiddingInput input;
    input.vulnerability = VulnerabilityForDealNumber(n);
    input.auction.reset(DealerForDealNumber(n, 0));
    while (!input.auction.isComplete() && input.auction.count < kMaxCalls) {
      input.hand = hands[input.auction.seatToAct];
      BiddingState state = MakeBiddingState(input);
      // Copied before DecideCall runs, so the trace starts from the same position and nothing the
      // driver leaves in its own state can influence it.
      BiddingState viewer = state;
      const CallDecision decision = DecideCall(state);
      PrepareForDecision(viewer);
      const Flowchart* chart = GoverningFlowchart(viewer);
      // Calls from other sources have no chart path to compare, so they are skipped but still go
      // into the auction.
      const bool fromChart = decision.source == CallSource::kFlowchart ||
                             decision.source == CallSource::kSlam ||
                             decision.source == CallSource::kFreak;
      if (fromChart && chart) {
        FlowchartTrace trace = TraceFlowchart(*chart, viewer, false);
        // Each pass follows one jump to its target chart. The limit of kFlowchartCount hops ends
        // the loop even if charts were to jump in a circle.
        for (int hops = 0; hops < kFlowchartCount && !trace.empty(); ++hops) {
          const FlowchartNode& end = chart->nodes[static_cast<std::size_t>(trace.endNode)];
          if (end.kind != kNodeJump) break;
          chart = end.target;
          // The flag is true for a chart entered by a jump. Such a chart need not be the governing
          // one, and with false a chart that does not govern yields an empty trace.
          trace = TraceFlowchart(*chart, viewer, true);
          ++jumped;
        }
        ASSERT_FALSE(trace.empty());
        // A trace that ends without a call becomes -1 and so cannot pass for a real call. The
        // comparison is with the decision's candidate, not with its final call.
        EXPECT_EQ(trace.call.value_or(-1), decision.candidate.value)
            << "deal " << n << " call " << input.auction.count << " in " << chart->fileName;
        ++traced;
      }
      // An illegal call is replaced by a pass so that the auction stays valid and the loop moves
      // on to the next seat.
      input.auction.append(input.auction.isLegal(decision.call) ? decision.call : Call::Pass());
    }
  }
  // Without these two checks the test would also pass if no decision came from a flowchart, or if
  // no trace ever crossed a jump.
  EXPECT_GT(traced, 0);
  EXPECT_GT(jumped, 0);
}

TEST(FlowchartTrace, IsEmptyOnAFlowchartThatDoesNotGovern) {
  BiddingInput input;
  input.auction.reset(kNorth);
  BiddingState state = MakeBiddingState(input);
  PrepareForDecision(state);
  // Before any call has been made the opening chart governs. The same state then serves for both
  // traces, so only the choice of chart makes the difference.
  ASSERT_EQ(GoverningFlowchart(state), FlowchartAt(kOpeningChart));
  EXPECT_TRUE(TraceFlowchart(*FlowchartAt(kRespSuitChart), state, false).empty());
  EXPECT_FALSE(TraceFlowchart(*FlowchartAt(kOpeningChart), state, false).empty());
}

}  // namespace
}  // namespace vexor
