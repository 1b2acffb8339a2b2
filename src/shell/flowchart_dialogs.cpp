/*
 * Lets the user pick a bidding flowchart and walk through its drawing box by box. The list dialog
 * preselects the chart that governs the auction's next call and shows each chart's introduction.
 * The chart dialog loads the drawing, traces the position through the chart, and keeps the current
 * box, the state that the keys, the mouse and the default button all change. The drawing area
 * takes its boxes, trace and current box from that dialog each time it paints, so a change must
 * end in Refresh to become visible.
 */
#include "shell/flowchart_dialogs.hpp"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "bidding/registry.hpp"
#include "shell/qt_text.hpp"

namespace vexor::shell {

namespace {

constexpr int kCurrentBoxLift = 40;  // the current box sits this far above the area's centre
constexpr int kPassWidth = 48;
constexpr int kDoubleWidth = 64;
constexpr int kBidWidth = 80;
constexpr int kJumpWidth = 96;
// Added to the widest line of text, which leaves 8 pixels on either side.
constexpr int kTextMargin = 16;
// Box heights are counted in these units: a fixed call is 3 * 10 = 30 pixels high and a jump 4 *
// 10 = 40.
constexpr int kLineHeight = 10;
constexpr int kFixedCallLines = 3;
constexpr int kJumpLines = 4;
constexpr const char* kNoIntroduction = "There is no introduction for this flowchart.";

// The calls that are not bids have to be sorted out first, as they have no level or strain to
// print. Level 1 takes the singular name of the strain and higher levels the plural.
QString FixedCallText(int code) {
  const Call call{code};
  if (call.isPass()) return "Pass";
  if (call.isDouble()) return "Double";
  if (call.isRedouble()) return "Redouble";
  const std::string_view strain =
      call.level() == 1 ? StrainSingular(call.strain()) : StrainPlural(call.strain());
  return QString("%1 %2").arg(call.level()).arg(Q(strain));
}

// Dereferences without a test, so the index must be one that FlowchartAt knows; FlowchartTitle,
// which may be given any index, checks for null itself.
const Flowchart& ChartAt(int index) { return *FlowchartAt(index); }

DrawingRead Load(const FlowchartViewerSetup& setup, int index) {
  return LoadFlowchartDrawing(setup.folder.toStdString(), index);
}

// The chart that decides the next call, or -1 when there is no auction or no chart governs it. The
// state must go through PrepareForDecision before it is asked for its chart, the same order the
// chart dialog keeps before tracing.
int GoverningIndex(const FlowchartViewerSetup& setup) {
  if (!setup.inAuction) return -1;
  BiddingState state = MakeBiddingState(setup.position);
  PrepareForDecision(state);
  const Flowchart* chart = GoverningFlowchart(state);
  return chart ? FlowchartIndexOf(*chart) : -1;
}

// The notrump limit of the side to act, or of its opponents. Sides are 0 and 1, so the exclusive
// or with 1 flips them: with side 1 to act, own gives 1 ^ 0 = 1 and the other 1 ^ 1 = 0.
int SideNtLower(const BiddingInput& input, bool own) {
  const Seat seat = input.auction.seatToAct;
  const int side = (SideOf(seat) & 1) ^ (own ? 0 : 1);
  return input.settings.side[static_cast<std::size_t>(side)].ntLimit;
}

}  // namespace

QString FlowchartFolder() {
  const QString installed =
      QCoreApplication::applicationDirPath() + "/../share/bridge-vexor/flowcharts";
  // One known chart file stands for the whole set: a folder without it is passed over in favour of
  // the directory fixed at build time.
  if (QFileInfo::exists(installed + "/OPENING.FCD")) return QDir(installed).absolutePath();
  return QStringLiteral(VEXOR_FLOWCHART_DIR);
}

QString FlowchartTitle(int index) {
  const Flowchart* chart = FlowchartAt(index);
  if (!chart) return {};
  return QString::fromStdString(ShowSuitLetters(chart->title));
}

// The notrump limits are parameters because the texts hold number codes that are filled in from
// each side's settings. An unknown chart and one whose text comes out empty both end in the same
// stock sentence.
QString IntroductionText(const FlowchartDrawing& drawing, int flowchartIndex, int ownNtLower,
                         int theirNtLower) {
  const Flowchart* chart = FlowchartAt(flowchartIndex);
  std::vector<std::string> lines;
  if (chart) {
    for (const std::string& line : drawing.Text(chart->introIndex)) {
      lines.push_back(ExpandNumberCodes(line, ownNtLower, theirNtLower));
    }
  }
  const std::string joined = JoinTextLines(lines);
  return joined.empty() ? QString(kNoIntroduction) : QString::fromStdString(joined);
}

// ---------------------------------------------------------------------------------------------
// "Bidding Flowcharts"

FlowchartListDialog::FlowchartListDialog(const FlowchartViewerSetup& setup, QWidget* parent)
    : QDialog(parent), setup_(setup) {
  setWindowTitle("Bidding Flowcharts");
  list_ = new QListWidget(this);
  for (int i = 0; i < FlowchartCount(); ++i) list_->addItem(FlowchartTitle(i));
  intro_ = new QPlainTextEdit(this);
  intro_->setReadOnly(true);
  auto* introLabel = new QLabel("Introduction", this);
  auto* buttons = new QDialogButtonBox(this);
  ok_ = buttons->addButton("&OK", QDialogButtonBox::AcceptRole);
  default_ = buttons->addButton("&Default", QDialogButtonBox::ActionRole);
  buttons->addButton("&Cancel", QDialogButtonBox::RejectRole);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addWidget(introLabel);
  layout->addWidget(intro_);
  layout->addWidget(buttons);
  resize(520, 460);

  // Worked out once, since the position does not change while the list is open; Default returns to
  // this row at any time.
  governing_ = GoverningIndex(setup_);
  default_->setEnabled(governing_ >= 0);
  connect(list_, &QListWidget::currentRowChanged, this, [this] { ShowSelected(); });
  // A double click means OK, under the same condition as the button.
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] {
    if (OkEnabled()) accept();
  });
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(default_, &QPushButton::clicked, this, [this] { Select(governing_); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  list_->setCurrentRow(-1);
  // The signals are connected by now, so this selection already fills in the introduction. With no
  // governing chart Select does nothing and no signal comes, which is why ShowSelected is called
  // once more below to disable OK.
  Select(governing_);
  ShowSelected();
}

// A row can be current without being selected, for instance when the list takes the focus with
// nothing chosen. Such a row does not count as a choice, so OK must not act on it.
int FlowchartListDialog::Selected() const {
  return list_->currentItem() && list_->currentItem()->isSelected() ? list_->currentRow() : -1;
}

void FlowchartListDialog::Select(int index) {
  // Also absorbs the -1 that means no governing chart.
  if (index < 0 || index >= FlowchartCount()) return;
  list_->setCurrentRow(index);
  list_->scrollToItem(list_->item(index), QAbstractItemView::PositionAtTop);
}

QString FlowchartListDialog::IntroductionShown() const { return intro_->toPlainText(); }
bool FlowchartListDialog::OkEnabled() const { return ok_->isEnabled(); }
bool FlowchartListDialog::DefaultEnabled() const { return default_->isEnabled(); }

void FlowchartListDialog::ShowSelected() {
  const int index = Selected();
  ok_->setEnabled(index >= 0);
  if (index < 0) {
    intro_->clear();
    return;
  }
  // The drawing is read from its file again for each row chosen; only its introduction is used
  // here.
  const DrawingRead read = Load(setup_, index);
  intro_->setPlainText(IntroductionText(read.drawing, index, SideNtLower(setup_.position, true),
                                        SideNtLower(setup_.position, false)));
}

// ---------------------------------------------------------------------------------------------
// "Bidding Flowchart"

FlowchartDialog::FlowchartDialog(int flowchartIndex, const FlowchartViewerSetup& setup,
                                 QWidget* parent)
    : QDialog(parent), setup_(setup) {
  setWindowTitle("Bidding Flowchart");
  title_ = new QLabel(this);
  area_ = new FlowchartArea(*this);
  commentary_ = new QPlainTextEdit(this);
  commentary_->setReadOnly(true);
  // A text box with the focus would use the arrow keys and Home for scrolling, the very keys that
  // move through the chart.
  commentary_->setFocusPolicy(Qt::NoFocus);
  commentary_->setMaximumHeight(90);
  next_ = new QPushButton("Next", this);
  next_->setDefault(true);
  next_->setAutoDefault(true);
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setAutoDefault(false);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel("Flowchart", this));
  top->addWidget(title_, 1);
  layout->addLayout(top);
  layout->addWidget(area_, 1);
  layout->addWidget(new QLabel("Commentary", this));
  layout->addWidget(commentary_);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(
      new QLabel("Use the arrow keys, Y, N, Home and Enter to view the flowchart.", this), 1);
  bottom->addWidget(next_);
  bottom->addWidget(cancel);
  layout->addLayout(bottom);
  resize(640, 560);
  connect(next_, &QPushButton::clicked, this, [this] { PressDefault(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  // Prepared once and kept as the starting point for each chart opened. It must be ready before
  // Open, which traces from it, and the widgets must exist too, because Open ends in Refresh.
  state_ = MakeBiddingState(setup_.position);
  PrepareForDecision(state_);
  Open(flowchartIndex, false);
}

// Loads a chart and starts at its first box. `continuing` is true when the user arrives by a
// switch from another chart, and is passed on to the trace.
void FlowchartDialog::Open(int flowchartIndex, bool continuing) {
  chart_ = flowchartIndex;
  drawing_ = Load(setup_, chart_).drawing;
  trace_ = {};
  if (setup_.inAuction) {
    // The trace runs on a copy, so state_ is still the prepared position when a later switch opens
    // the next chart.
    BiddingState state = state_;
    trace_ = TraceFlowchart(ChartAt(chart_), state, continuing);
  }
  current_ = 0;
  Refresh();
}

int FlowchartDialog::NtLower(bool own) const { return SideNtLower(setup_.position, own); }

// The common gate for keys, mouse and default button. Connectors are only points where lines meet,
// with no text to show, so they are refused, and so is an index outside the drawing.
void FlowchartDialog::MakeCurrent(int box) {
  if (box < 0 || static_cast<std::size_t>(box) >= drawing_.boxes.size()) return;
  if (drawing_.boxes[static_cast<std::size_t>(box)].kind == kBoxConnector) return;
  current_ = box;
  Refresh();
}

void FlowchartDialog::Refresh() {
  title_->setText(FlowchartTitle(chart_));
  next_->setText(DefaultButtonText());
  commentary_->setPlainText(CommentaryShown());
  area_->update();
}

QString FlowchartDialog::TitleShown() const { return title_->text(); }

bool FlowchartDialog::IsOnTrace(int box) const {
  if (box < 0 || static_cast<std::size_t>(box) >= drawing_.boxes.size()) return false;
  const DrawingBox& b = drawing_.boxes[static_cast<std::size_t>(box)];
  // A node counts only at the box BoxOfNode names for it, so if other boxes refer to the same node
  // they are not highlighted as well.
  return b.kind != kBoxConnector && trace_.isVisited(b.node) && drawing_.BoxOfNode(b.node) == box;
}

// The exit the auction took from a decision box, numbered like the entries of ExitsOf, or -1 for a
// box that is off the trace or is no decision.
int FlowchartDialog::TakenExit(int box) const {
  if (!IsOnTrace(box)) return -1;
  const DrawingBox& b = drawing_.boxes[static_cast<std::size_t>(box)];
  if (b.kind != kBoxDecision) return -1;
  return trace_.answer[b.node];
}

QString FlowchartDialog::CommentaryShown() const {
  // current_ is 0 even when no boxes were loaded, so indexing without this test would run past the
  // end.
  if (drawing_.empty()) return {};
  const DrawingBox& box = drawing_.boxes[static_cast<std::size_t>(current_)];
  const FlowchartNode& node = ChartAt(chart_).nodes[box.node];
  std::vector<std::string> lines;
  for (const std::string& line : drawing_.NodeText(node.commentIndex)) {
    lines.push_back(ExpandNumberCodes(line, NtLower(true), NtLower(false)));
  }
  return QString::fromStdString(JoinTextLines(lines));
}

// The text inside a box. `box` is not checked and must be a valid index.
std::vector<QString> FlowchartDialog::BoxLines(int box) const {
  const DrawingBox& b = drawing_.boxes[static_cast<std::size_t>(box)];
  const FlowchartNode& node = ChartAt(chart_).nodes[b.node];
  // In a fixed call node the `yes` field holds the code of the call, not a branch.
  if (node.kind == kNodeFixedCall) return {FixedCallText(node.yes)};
  if (node.kind == kNodeJump) return {"Switch Flowcharts"};
  std::vector<QString> lines;
  for (const std::string& line : drawing_.NodeText(node.textIndex)) {
    lines.push_back(QString::fromStdString(ExpandNumberCodes(line, NtLower(true), NtLower(false))));
  }
  return lines;
}

// The label must follow the same cases as PressDefault, or the button would promise something else
// than it does. IsOnTrace is false for an empty drawing too, which keeps the index below in range.
QString FlowchartDialog::DefaultButtonText() const {
  if (IsOnTrace(current_)) {
    const DrawingBox& b = drawing_.boxes[static_cast<std::size_t>(current_)];
    if (b.kind == kBoxDecision) return "Next";
    if (ChartAt(chart_).nodes[b.node].kind == kNodeJump) return "Switch";
  }
  return "OK";
}

void FlowchartDialog::PressDefault() {
  // Away from the trace there is no next step to take, so the button, labelled "OK" here, just
  // closes the dialog as rejected.
  if (!IsOnTrace(current_)) {
    reject();
    return;
  }
  const DrawingBox& b = drawing_.boxes[static_cast<std::size_t>(current_)];
  const FlowchartNode& node = ChartAt(chart_).nodes[b.node];
  if (b.kind == kBoxDecision) {
    // Goes where the auction went, whatever the layout: the trace's answer names the next node,
    // which is then looked up as a box. A node without a box in the drawing closes the dialog.
    const int next = drawing_.BoxOfNode(trace_.nextNode(ChartAt(chart_), b.node));
    if (next < 0) {
      reject();
      return;
    }
    MakeCurrent(next);
    return;
  }
  if (node.kind == kNodeJump && node.target) {
    const int target = FlowchartIndexOf(*node.target);
    if (target >= 0) {
      // Open replaces drawing_, so `b` refers to a box that no longer exists once this returns;
      // leave the method without touching it.
      Open(target, true);
      return;
    }
  }
  // Reached at the end of the trace, such as a fixed call, and also at a jump whose target is
  // missing or unknown. This is the one way the default button accepts.
  accept();
}

// Follows the layout rather than the auction, so the user can wander off the trace; with no
// neighbour on that side the current box stays.
void FlowchartDialog::MoveToSide(int side) {
  const int box = NeighbourOnSide(drawing_, current_, side);
  if (box >= 0) MakeCurrent(box);
}

// Y and N explore either branch regardless of the answer the auction gave. Boxes other than
// decisions have no such exits, and the empty test comes first because current_ is then no valid
// index.
void FlowchartDialog::FollowBranch(int exit) {
  if (drawing_.empty() || drawing_.boxes[static_cast<std::size_t>(current_)].kind != kBoxDecision)
    return;
  const int box = FollowExit(drawing_, current_, exit);
  if (box >= 0) MakeCurrent(box);
}

void FlowchartDialog::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Home:
      MakeCurrent(0);
      return;
    case Qt::Key_Up:
      MoveToSide(kSideTop);
      return;
    case Qt::Key_Right:
      MoveToSide(kSideRight);
      return;
    case Qt::Key_Down:
      MoveToSide(kSideBottom);
      return;
    case Qt::Key_Left:
      MoveToSide(kSideLeft);
      return;
    case Qt::Key_Y:
      FollowBranch(kDecisionYesExit);
      return;
    case Qt::Key_N:
      FollowBranch(kDecisionNoExit);
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      PressDefault();
      return;
    default:
      // Leaves QDialog's own keys working, such as Escape to close.
      QDialog::keyPressEvent(event);
  }
}

// ---------------------------------------------------------------------------------------------
// The drawing

FlowchartArea::FlowchartArea(FlowchartDialog& dialog) : QWidget(&dialog), dialog_(dialog) {
  setMinimumSize(400, 300);
  setFocusPolicy(Qt::NoFocus);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
  // A plain widget does not paint its own background, so the white palette would have no effect
  // without this.
  setAutoFillBackground(true);
}

// Places boxes relative to the current one, so moving to another box scrolls the whole chart. In
// an area of 400 by 300 the current box is centred at (200, 150 - 40 = 110), and the rest lie
// whole grid steps away from it.
QPoint FlowchartArea::Centre(int box) const {
  const FlowchartDrawing& d = dialog_.Drawing();
  const DrawingBox& b = d.boxes[static_cast<std::size_t>(box)];
  const DrawingBox& c = d.boxes[static_cast<std::size_t>(dialog_.CurrentBox())];
  return {width() / 2 + (b.x - c.x) * kBoxXStep,
          height() / 2 + (b.y - c.y) * kBoxYStep - kCurrentBoxLift};
}

// The rectangle is centred on the box's grid point. A pass that is current in a 400 by 300 area is
// 48 by 30 around (200, 110), so its corner lies at (176, 95). Painting and mouse hits both use
// this, which keeps them in agreement.
QRect FlowchartArea::BoxRect(int box) const {
  const FlowchartDrawing& d = dialog_.Drawing();
  const DrawingBox& b = d.boxes[static_cast<std::size_t>(box)];
  const FlowchartNode& node = FlowchartAt(dialog_.Chart())->nodes[b.node];
  int w = 0;
  int lines = 0;
  if (node.kind == kNodeFixedCall) {
    const Call call{node.yes};
    w = call.isPass() ? kPassWidth : call.isDouble() ? kDoubleWidth : kBidWidth;
    lines = kFixedCallLines;
  } else if (node.kind == kNodeJump) {
    w = kJumpWidth;
    lines = kJumpLines;
  } else {
    const QFontMetrics metrics(font());
    const auto texts = dialog_.BoxLines(box);
    for (const QString& t : texts) w = std::max(w, metrics.horizontalAdvance(t));
    w += kTextMargin;
    // The two extra units leave room above and below the text: two lines give (2 + 2) * 10 = 40
    // pixels.
    lines = static_cast<int>(texts.size()) + 2;
  }
  const int h = lines * kLineHeight;
  const QPoint c = Centre(box);
  return {c.x() - w / 2, c.y() - h / 2, w, h};
}

QPoint FlowchartArea::Anchor(int box, int side) const {
  const FlowchartDrawing& d = dialog_.Drawing();
  // A connector has no extent, so lines on all its sides meet in one point.
  if (d.boxes[static_cast<std::size_t>(box)].kind == kBoxConnector) return Centre(box);
  const QRect r = BoxRect(box);
  switch (side) {
    case kSideTop:
      return {r.center().x(), r.top()};
    case kSideRight:
      return {r.right(), r.center().y()};
    case kSideBottom:
      return {r.center().x(), r.bottom()};
    default:
      return {r.left(), r.center().y()};
  }
}

// The first box in drawing order that holds the point, or -1. Connectors cannot be hit.
int FlowchartArea::BoxAt(QPoint point) const {
  const FlowchartDrawing& d = dialog_.Drawing();
  for (std::size_t i = 0; i < d.boxes.size(); ++i) {
    if (d.boxes[i].kind == kBoxConnector) continue;
    if (BoxRect(static_cast<int>(i)).contains(point)) return static_cast<int>(i);
  }
  return -1;
}

void FlowchartArea::paintEvent(QPaintEvent*) {
  const FlowchartDrawing& d = dialog_.Drawing();
  if (d.empty()) return;
  QPainter p(this);
  p.setPen(Qt::black);
  // All lines go down before any box, so the filled boxes cover whatever runs beneath them.
  for (std::size_t i = 0; i < d.boxes.size(); ++i) {
    const int box = static_cast<int>(i);
    for (const BoxLink& link : d.LinksOf(box)) {
      // The exclusive or with 2 turns a side into the one facing it, so a line leaving the bottom
      // of one box enters the top of the next. It relies on opposite sides differing in just that
      // bit.
      p.drawLine(Anchor(link.box, link.side), Anchor(box, link.side ^ 2));
    }
  }
  const QFontMetrics metrics(font());
  for (std::size_t i = 0; i < d.boxes.size(); ++i) {
    const int box = static_cast<int>(i);
    const DrawingBox& b = d.boxes[i];
    if (b.kind == kBoxConnector) continue;
    const QRect r = BoxRect(box);
    // Boxes out of view are skipped. The 20 pixel margin keeps those whose outer frame, number or
    // exit letters may still reach into the area.
    if (!rect().intersects(r.adjusted(-20, -20, 20, 20))) continue;
    p.fillRect(r, dialog_.IsOnTrace(box) ? QColor(Qt::yellow) : QColor(Qt::white));
    p.drawRect(r);
    // A second frame 3 pixels outside marks the current box, independent of the yellow fill, as
    // the user may be off the trace.
    if (box == dialog_.CurrentBox()) p.drawRect(r.adjusted(-3, -3, 3, 3));
    const auto lines = dialog_.BoxLines(box);
    // Centres the block of lines: with a font height of 16, two lines around y = 110 start at 110
    // - 2 * 16 / 2 = 94 and 110.
    const int top = r.center().y() - static_cast<int>(lines.size()) * metrics.height() / 2;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const QRect lineRect(r.left(), top + static_cast<int>(k) * metrics.height(), r.width(),
                           metrics.height());
      p.drawText(lineRect, Qt::AlignCenter, lines[k]);
    }
    if (dialog_.ShowsBoxNumbers()) p.drawText(r.topLeft() + QPoint(0, -3), QString::number(box));
    if (b.kind != kBoxDecision) continue;
    const auto exits = d.ExitsOf(box);
    for (std::size_t e = 0; e < exits.size(); ++e) {
      const QPoint at = Anchor(box, exits[e].side);
      // Text is placed by its baseline, so a letter under the bottom edge needs 12 pixels down to
      // clear the line, while 4 up is enough at the other sides.
      const QPoint offset = exits[e].side == kSideTop      ? QPoint(4, -4)
                            : exits[e].side == kSideRight  ? QPoint(4, -4)
                            : exits[e].side == kSideBottom ? QPoint(4, 12)
                                                           : QPoint(-12, -4);
      // The letter of the exit the auction took is tinted. TakenExit is -1 off the trace and then
      // matches no exit. The pen goes back to black afterwards, because the frame of the next box
      // uses it.
      p.setPen(dialog_.TakenExit(box) == static_cast<int>(e) ? QColor(200, 160, 0)
                                                             : QColor(Qt::black));
      p.drawText(at + offset, e == kDecisionYesExit ? "Y" : "N");
      p.setPen(Qt::black);
    }
  }
}

// A click on empty ground does nothing. A hit makes that box current, which also moves it to the
// centre of the area.
void FlowchartArea::mousePressEvent(QMouseEvent* event) {
  const int box = BoxAt(event->position().toPoint());
  if (box >= 0) dialog_.MakeCurrent(box);
}

}  // namespace vexor::shell
