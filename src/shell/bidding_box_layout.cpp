// The bidding box's controls and where it stands: the auction sheet under the seat labels, the
// grid of bids, the call and tool buttons, which of them the seat to act may press, and the
// box's place beside the user's hand.

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "session/commands.hpp"
#include "shell/auction_sheet.hpp"
#include "shell/bidding_box.hpp"
#include "shell/call_drawing.hpp"
#include "shell/main_frame.hpp"
#include "shell/vexor_view.hpp"

namespace vexor::shell {

namespace {

// The columns run from West, the order in which BuildControls lays out the seat labels and
// SeatLabelText numbers them.
constexpr std::array<const char*, 4> kColumnNames{"West", "North", "East", "South"};
// Seats count from North and columns from West, so the seat is shifted by one and wrapped: North
// (0) stands in column 1, South (2) in column 3, and West (3) gives 4 % 4 = 0.
constexpr std::size_t ColumnOf(Seat seat) {
  return static_cast<std::size_t>((seat + 1) % kColumnNames.size());
}
// The seat label of the seat to act carries this mark.
constexpr std::string_view kToActMark = "*";

constexpr int kSectionSpacing = 8;
constexpr int kSheetMarginSide = 4;
constexpr int kSheetMarginTop = 6;
constexpr int kSheetMarginBottom = 4;
constexpr int kGridSpacingX = 4;
constexpr int kGridSpacingY = 2;
constexpr int kStrainHeadPixels = 18;
constexpr int kCallButtonHeight = 28;
// The title bar is not part of the box's own size until the window system has framed it.
constexpr int kTitleAllowance = 30;

void MakeBold(QWidget& widget) {
  QFont font = widget.font();
  font.setBold(true);
  widget.setFont(font);
}

}  // namespace

// Creates the widgets and keeps those that change later in members. Must run before MarkSeatToAct,
// EnableButtons or Select, which use the labels and buttons without a null check. The widgets have
// Qt parents within the box, so they are deleted with it.
void BiddingBox::BuildControls() {
  auto* outer = new QVBoxLayout(this);
  outer->setSpacing(kSectionSpacing);

  // The calls so far, under the four seat labels.
  auto* sheet = new QFrame(this);
  sheet->setObjectName("auctionSheet");
  sheet->setFrameShape(QFrame::StyledPanel);
  // A plain child widget lets its parent's background show through; without this the white window
  // colour set below would not fill the sheet.
  sheet->setAutoFillBackground(true);
  QPalette white = sheet->palette();
  white.setColor(QPalette::Window, Qt::white);
  sheet->setPalette(white);
  auto* sheetLayout = new QGridLayout(sheet);
  sheetLayout->setContentsMargins(kSheetMarginSide, kSheetMarginTop, kSheetMarginSide,
                                  kSheetMarginBottom);
  sheetLayout->setVerticalSpacing(0);
  const int columns = static_cast<int>(kColumnNames.size());
  for (int column = 0; column < columns; ++column) {
    auto* label = new QLabel(kColumnNames[static_cast<std::size_t>(column)], sheet);
    label->setAlignment(Qt::AlignCenter);
    MakeBold(*label);
    seatLabels_[static_cast<std::size_t>(column)] = label;
    sheetLayout->addWidget(label, 0, column);
  }
  auto* rule = new QFrame(sheet);
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);
  sheetLayout->addWidget(rule, 1, 0, 1, columns);
  // The area gets a reference to the box it belongs to, while the sheet becomes its parent and so
  // its owner.
  area_ = new AuctionArea(*this);
  area_->setParent(sheet);
  sheetLayout->addWidget(area_, 2, 0, 1, columns);
  outer->addWidget(sheet);

  // The bids: one column per strain, one row per level.
  auto* grid = new QGridLayout();
  grid->setHorizontalSpacing(kGridSpacingX);
  grid->setVerticalSpacing(kGridSpacingY);
  // Row 0 holds the strain symbols and column 0 the level numbers, so the strains, which count
  // from clubs as 0, are moved one column to the right.
  for (Strain strain = kClubs; strain <= kNotrump; ++strain) {
    auto* head = new QLabel(this);
    head->setAlignment(Qt::AlignCenter);
    QFont font = head->font();
    font.setBold(true);
    font.setPixelSize(kStrainHeadPixels);
    head->setFont(font);
    head->setText(StrainSymbolText(strain));
    QPalette palette = head->palette();
    palette.setColor(QPalette::WindowText, StrainInk(strain));
    head->setPalette(palette);
    grid->addWidget(head, 0, strain + 1);
  }
  for (int level = 1; level <= kLevels; ++level) {
    auto* label = new QLabel(QString("%1.").arg(level), this);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(label, level, 0);
    for (Strain strain = kClubs; strain <= kNotrump; ++strain) {
      const Call bid = Call::Bid(level, strain);
      auto* button = new BidButton(bid, this);
      // BidIndex orders by strain and then level: 1 Club is 0, 7 Clubs is 6, 1 Diamond is 7 and 7
      // Notrump is 7 * 4 + 6 = 34. The two loops fill every slot, which lets other methods walk
      // the array without checking for null.
      bids_[BidIndex(bid)] = button;
      connect(button, &QPushButton::clicked, this, [this, button] { UserCall(button->bid()); });
      grid->addWidget(button, level, strain + 1);
    }
  }
  auto* centred = new QHBoxLayout();
  centred->addStretch(1);
  centred->addLayout(grid);
  centred->addStretch(1);
  outer->addLayout(centred);

  auto* calls = new QHBoxLayout();
  pass_ = new QPushButton("&Pass", this);
  pass_->setObjectName("pass");
  double_ = new QPushButton("&Double", this);
  double_->setObjectName("double");
  for (QPushButton* button : {pass_, double_}) {
    button->setMinimumHeight(kCallButtonHeight);
    // In a dialog push buttons are auto-default unless told otherwise, and Enter could then press
    // one of them by itself. HandleKey decides what Enter does.
    button->setAutoDefault(false);
    MakeBold(*button);
    calls->addWidget(button);
  }
  connect(pass_, &QPushButton::clicked, this, [this] { UserCall(Call::Pass()); });
  // One button serves both calls. Which one it makes is asked of the engine at the moment of the
  // click, by the same test that EnableButtons uses for the label.
  connect(double_, &QPushButton::clicked, this,
          [this] { UserCall(IsRedoubleLegal(engineState()) ? Call::Redouble() : Call::Double()); });
  outer->addLayout(calls);

  auto* tools = new QHBoxLayout();
  // The tool buttons go through Command with a command number, the same way as the keys in
  // kCommandKeys, so button and key cannot drift apart.
  const auto tool = [this, tools](const char* text, const char* name, int command) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, command] { Command(command); });
    tools->addWidget(button);
    return button;
  };
  flowcharts_ = tool("&Flowcharts", "flowcharts", kCmdFlowcharts);
  hint_ = tool("&Hint", "hint", kCmdHint);
  interpret_ = tool("&Interpret", "interpret", kCmdAuctionInterpretation);
  evaluation_ = tool("&Evaluation", "evaluation", kCmdHandEvaluation);
  outer->addLayout(tools);
  // The layout holds the box at its size hint, so the user cannot resize it.
  outer->setSizeConstraint(QLayout::SetFixedSize);
}

// The order matters: the size must be settled before PlaceOverTable reads it, and the buttons must
// be enabled before ShowHint, because Select moves the focus only to an enabled button.
void BiddingBox::Open() {
  adjustSize();
  // With two human seats the hand to call shows from the first call.
  if (frame_.view() != nullptr) frame_.view()->UpdateVisibleHands();
  PlaceOverTable();
  show();
  MarkSeatToAct();
  EnableButtons();
  if (frame_.settings().hintDisplay == settings::kHintAlwaysDisplay && WaitsForUser()) ShowHint();
}

// Works in screen coordinates throughout, since move() on a window expects them. Without a view
// there is no table to stand beside and the box stays where it is.
void BiddingBox::PlaceOverTable() {
  const CVexorView* view = frame_.view();
  if (view == nullptr) return;
  // Before framing, frameGeometry() has no title bar: a box 400 pixels high then counts as 430.
  // Once framed, the larger of the two heights is taken, so a real frame of 440 counts as 440.
  const int frameHeight = std::max(frameGeometry().height(), height() + kTitleAllowance);
  const QPoint origin = view->mapToGlobal(QPoint(0, 0));
  const Rect viewRect{origin.x(), origin.y(), view->width(), view->height()};
  const QScreen* screen = frame_.screen();
  // A window larger than its screen (as without a window system) counts as screen too.
  const QRect available =
      (screen != nullptr ? screen->availableGeometry() : QRect()).united(frame_.frameGeometry());
  const Rect screenRect{available.x(), available.y(), available.width(), available.height()};
  const Rect placed = PlaceBiddingBox(viewRect, view->CurrentLayout().handBounds[kSouth],
                                      frameGeometry().width(), frameHeight, screenRect);
  move(placed.x, placed.y);
}

// Pass, double and redouble have no slot in the bid array, so they are turned away before BidIndex
// is computed; callers must expect null for them.
BidButton* BiddingBox::BidButtonFor(Call bid) const {
  if (!bid.isBid()) return nullptr;
  return bids_[BidIndex(bid)];
}

QString BiddingBox::SeatLabelText(int column) const {
  return column >= 0 && column < static_cast<int>(seatLabels_.size())
             ? seatLabels_[static_cast<std::size_t>(column)]->text()
             : QString();
}

// Writes all four labels each time, which also removes the mark from the seat that acted before.
// After the end of the auction no seat is marked.
void BiddingBox::MarkSeatToAct() {
  const Seat toAct = GetPlayerToAct(engineState());
  for (Seat seat = kNorth; seat <= kWest; ++seat) {
    const std::size_t column = ColumnOf(seat);
    const QString name = kColumnNames[column];
    const bool marked = seat == toAct && !IsAuctionComplete(engineState());
    seatLabels_[column]->setText(marked ? name + kToActMark.data() : name);
  }
}

// Brings each button in line with the engine and the selection. It has to run again whenever the
// seat to act, the auction or autobid changes.
void BiddingBox::EnableButtons() {
  const EngineState& engine = engineState();
  const bool user = WaitsForUser();
  const int lowest = GetLowestLegalBid(engine);
  for (BidButton* button : bids_) {
    // A call's value rises with the rank of the bid, so one comparison settles legality: with 2
    // Hearts as the lowest bid, 2 Diamonds is disabled and 2 Spades is enabled.
    button->setEnabled(user && button->bid().value >= lowest);
    button->SetSelected(selected_ == button->bid());
  }
  const bool redouble = IsRedoubleLegal(engine);
  // The ampersand stands before the d in both labels, so Alt+D works for double and redouble
  // alike.
  double_->setText(redouble ? "Re&double" : "&Double");
  double_->setEnabled(user && (redouble || IsDoubleLegal(engine)));
  pass_->setEnabled(user);
  // With a call selected the focus is left alone, so that a refresh does not pull it away from the
  // chosen button. Pass must already be enabled here, as a disabled widget cannot take the focus.
  if (user && !selected_) pass_->setFocus();
  // The tool buttons follow the main window's command states and not the turn, so they may be
  // enabled while another seat is to act.
  flowcharts_->setEnabled(frame_.IsCommandEnabled(kCmdFlowcharts));
  hint_->setEnabled(frame_.IsCommandEnabled(kCmdHint));
  interpret_->setEnabled(frame_.IsCommandEnabled(kCmdAuctionInterpretation));
  evaluation_->setEnabled(frame_.IsCommandEnabled(kCmdHandEvaluation));
}

void BiddingBox::Refresh() {
  if (closing_) return;
  MarkSeatToAct();
  EnableButtons();
}

void BiddingBox::TakeFocus() {
  if (closing_ || !isVisible()) return;
  // A dialog that closes hands the keyboard to the main window; calls are typed here.
  activateWindow();
  raise();
  // Pass is the fallback when nothing is selected or the selected call's button is disabled and
  // could not hold the focus.
  QPushButton* target = pass_;
  if (selected_) {
    QPushButton* chosen = ButtonFor(*selected_);
    if (chosen != nullptr && chosen->isEnabled()) target = chosen;
  }
  target->setFocus();
}

// Any call that is neither a pass nor a bid lands on the shared double button, so a redouble finds
// it too.
QPushButton* BiddingBox::ButtonFor(Call call) const {
  if (call.isPass()) return pass_;
  if (call.isBid()) return BidButtonFor(call);
  return double_;
}

}  // namespace vexor::shell
