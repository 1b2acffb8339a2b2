#include "shell/bidding_box.hpp"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QVBoxLayout>

#include "session/commands.hpp"
#include "shell/main_frame.hpp"
#include "shell/vexor_view.hpp"

namespace vexor::shell {

namespace {

constexpr std::string_view kTitle = "Bridge Vexor";
constexpr int kRowsShown = 7;

// The auction's columns run West, North, East, South.
constexpr int ColumnOf(Seat seat) { return (seat + 1) & 3; }
constexpr std::array<const char*, 4> kColumnNames{"West", "North", "East", "South"};

constexpr std::array<const char*, 5> kStrainSingular{"Club", "Diamond", "Heart", "Spade",
                                                     "Notrump"};
constexpr std::array<const char*, 5> kStrainPlural{"Clubs", "Diamonds", "Hearts", "Spades",
                                                   "Notrump"};

QString SuitSymbol(Strain s) {
  static const std::array<QString, 4> symbols{QString(QChar(0x2663)), QString(QChar(0x2666)),
                                              QString(QChar(0x2665)), QString(QChar(0x2660))};
  return s >= kClubs && s <= kSpades ? symbols[static_cast<std::size_t>(s)] : QString("NT");
}

QColor StrainColor(Strain s) {
  return s == kHearts || s == kDiamonds ? QColor(200, 16, 46) : QColor(24, 24, 28);
}

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool IsBidValue(int v) { return v >= 16 && v <= 116 && (v & 15) <= 4; }

// The text of a call in the auction area, the suit symbol apart.
QString CallLabel(Call c) {
  if (c.isPass()) return "Pass";
  if (c.isDouble()) return "Dbl";
  if (c.isRedouble()) return "Rdbl";
  if (c.strain() == kNotrump) return QString("%1NT").arg(c.level());
  return QString::number(c.level());
}

QFont CallFont(const QFont& base, int pixelSize, bool bold) {
  QFont f = base;
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  return f;
}

// Draws one call centred at `box`: the level (or word) and, for a suit bid, the symbol after
// in its suit's colour (grey like the rest when `dimmed`).
void DrawCall(QPainter& p, const QRectF& box, Call c, const QColor& ink, bool dimmed = false) {
  const QString label = CallLabel(c);
  const bool suitBid = c.isBid() && c.strain() != kNotrump;
  const QFontMetricsF fm(p.font());
  const QString symbol = suitBid ? SuitSymbol(c.strain()) : QString();
  const qreal gap = suitBid ? fm.horizontalAdvance(' ') * 0.35 : 0.0;
  const qreal width = fm.horizontalAdvance(label) + gap + fm.horizontalAdvance(symbol);
  qreal x = box.center().x() - width / 2;
  const qreal baseline = box.center().y() + (fm.ascent() - fm.descent()) / 2;
  p.setPen(ink);
  p.drawText(QPointF(x, baseline), label);
  if (!suitBid) return;
  x += fm.horizontalAdvance(label) + gap;
  p.setPen(dimmed ? ink : StrainColor(c.strain()));
  p.drawText(QPointF(x, baseline), symbol);
}

struct ShownCall {
  int column = 0;
  int row = 0;
  Call call;
  bool flashing = false;
};

// The calls of the seven-row window: the auction so far and, while its flash phase is on, the
// hinted call as the next one.
std::vector<ShownCall> LayOutCalls(const EngineState& e, std::optional<Call> flash, bool flashOn) {
  const Seat dealer = GetDealer(e);
  const int count = GetCallCount(e);
  const int shownCount = count + (flash ? 1 : 0);
  const int first = FirstCallShown(dealer, shownCount);
  const int firstColumn = (dealer + first + 1) & 3;
  std::vector<ShownCall> cells;
  for (int i = first; i < shownCount; ++i) {
    const bool isFlash = i == count;
    if (isFlash && !flashOn) continue;
    const Call c = isFlash ? *flash : GetCall(e, i);
    cells.push_back({(dealer + i + 1) & 3, (i - first + firstColumn) / 4, c, isFlash});
  }
  return cells;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

QString ContractDialogText(const Contract& contract) {
  if (contract.level == 0) return "The auction was passed out";
  const auto strain = static_cast<std::size_t>(contract.strain);
  QString text = QString("The contract is %1 %2 ")
                     .arg(contract.level)
                     .arg(contract.level == 1 ? kStrainSingular[strain] : kStrainPlural[strain]);
  if (contract.redoubled) {
    text += "Redoubled";
  } else if (contract.doubled) {
    text += "Doubled";
  }
  return text + "\n" + QString("The declarer is %1").arg(Q(SeatName(contract.declarer)));
}

int FirstCallShown(Seat dealer, int callsShown) {
  const int d = dealer & 3;
  if (d + callsShown < 4 * kRowsShown) return 0;
  return 4 * ((d + callsShown - 4 * kRowsShown) / 4) + 3 - d;
}

bool DialogBiddingAsker::ContractRebid(const QString& text, bool rebidEnabled) {
  QDialog dialog(parent_);
  dialog.setWindowTitle("Contract");
  auto* layout = new QVBoxLayout(&dialog);
  auto* label = new QLabel(text, &dialog);
  QFont f = label->font();
  f.setPointSizeF(f.pointSizeF() * 1.15);
  label->setFont(f);
  label->setAlignment(Qt::AlignCenter);
  layout->addWidget(label);
  auto* buttons = new QDialogButtonBox(&dialog);
  QPushButton* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
  QPushButton* rebid = buttons->addButton("Rebid", QDialogButtonBox::RejectRole);
  rebid->setEnabled(rebidEnabled);
  ok->setDefault(true);
  layout->addWidget(buttons);
  bool rebidChosen = false;
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(rebid, &QPushButton::clicked, &dialog, [&] {
    rebidChosen = true;
    dialog.accept();
  });
  dialog.exec();
  return rebidChosen && rebidEnabled;
}

void DialogBiddingAsker::ShowDialog(QDialog& dialog) { dialog.exec(); }

// ---------------------------------------------------------------------------------------------
// Bid buttons

BidButton::BidButton(Call bid, QWidget* parent) : QPushButton(parent), bid_(bid) {
  setObjectName(QString("bid%1").arg(bid.value));
  setAccessibleName(Q(CallText(bid)));
  setFixedSize(48, 25);
  setAutoDefault(false);
}

void BidButton::SetSelected(bool selected) {
  if (selected_ == selected) return;
  selected_ = selected;
  update();
}

void BidButton::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  p.drawControl(QStyle::CE_PushButton, option);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  if (selected_) {
    p.setPen(QPen(QColor(30, 110, 220), 2));
    p.setBrush(QColor(30, 110, 220, 40));
    p.drawRoundedRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5), 3, 3);
  }
  p.setFont(CallFont(font(), std::max(12, height() / 2), true));
  const bool dimmed = !isEnabled();
  DrawCall(p, QRectF(rect()), bid_,
           dimmed ? QColor(Qt::gray) : palette().color(QPalette::ButtonText), dimmed);
}

// ---------------------------------------------------------------------------------------------
// The auction area

class AuctionArea : public QWidget {
 public:
  explicit AuctionArea(BiddingBox& box) : QWidget(&box), box_(box) {
    setObjectName("auctionArea");
    const int h = fontMetrics().height();
    setMinimumSize(4 * 64, h / 4 + kRowsShown * (h * 5 / 4) + h / 2);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal h = fontMetrics().height();
    const qreal columnWidth = width() / 4.0;
    // Alternate row bands make the seven rows easy to follow.
    for (int r = 0; r < kRowsShown; ++r) {
      if (r % 2 == 1) {
        p.fillRect(QRectF(0, h / 4 + r * 1.25 * h, width(), 1.25 * h), QColor(240, 243, 248));
      }
    }
    p.setFont(CallFont(font(), static_cast<int>(h * 0.95), false));
    for (const ShownCall& cell : LayOutCalls(Engine(), box_.FlashingCall(), box_.FlashPhase())) {
      const QRectF slot(cell.column * columnWidth, h / 4 + cell.row * 1.25 * h, columnWidth,
                        1.25 * h);
      if (cell.flashing) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 236, 140));
        p.drawRoundedRect(slot.adjusted(8, 2, -8, -2), 4, 4);
      }
      DrawCall(p, slot, cell.call, QColor(24, 24, 28));
    }
  }

 private:
  BiddingBox& box_;
};

// ---------------------------------------------------------------------------------------------
// The box

BiddingBox::BiddingBox(CMainFrame& frame, BiddingAsker& asker, std::optional<PplDeal> record,
                       bool startTimers)
    : QDialog(&frame, Qt::Tool | Qt::WindowTitleHint),
      frame_(frame),
      asker_(asker),
      record_(std::move(record)),
      follow_(record_.has_value()) {
  setWindowTitle("Auction");
  setObjectName("biddingBox");
  BuildControls();
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
  connect(&timer1_, &QTimer::timeout, this, [this] { OnTimer(1); });
  connect(&timer2_, &QTimer::timeout, this, [this] { OnTimer(2); });
  connect(&timer3_, &QTimer::timeout, this, [this] { OnTimer(3); });
  if (startTimers) {
    timer1_.start(100);
    timer2_.start(100);
    timer3_.start(300);
  }
}

BiddingBox::~BiddingBox() = default;

void BiddingBox::BuildControls() {
  auto* outer = new QVBoxLayout(this);
  outer->setSpacing(8);

  // The calls so far, under the four seat labels.
  auto* sheet = new QFrame(this);
  sheet->setObjectName("auctionSheet");
  sheet->setFrameShape(QFrame::StyledPanel);
  sheet->setAutoFillBackground(true);
  QPalette white = sheet->palette();
  white.setColor(QPalette::Window, Qt::white);
  sheet->setPalette(white);
  auto* sheetLayout = new QGridLayout(sheet);
  sheetLayout->setContentsMargins(4, 6, 4, 4);
  sheetLayout->setVerticalSpacing(0);
  for (int c = 0; c < 4; ++c) {
    auto* label = new QLabel(kColumnNames[static_cast<std::size_t>(c)], sheet);
    label->setAlignment(Qt::AlignCenter);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    seatLabels_[static_cast<std::size_t>(c)] = label;
    sheetLayout->addWidget(label, 0, c);
  }
  auto* rule = new QFrame(sheet);
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);
  sheetLayout->addWidget(rule, 1, 0, 1, 4);
  area_ = new AuctionArea(*this);
  area_->setParent(sheet);
  sheetLayout->addWidget(area_, 2, 0, 1, 4);
  outer->addWidget(sheet);

  // The bids: one column per strain, one row per level.
  auto* grid = new QGridLayout();
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(2);
  for (Strain s = kClubs; s <= kNotrump; ++s) {
    auto* head = new QLabel(this);
    head->setAlignment(Qt::AlignCenter);
    QFont f = head->font();
    f.setBold(true);
    f.setPixelSize(18);
    head->setFont(f);
    head->setText(SuitSymbol(s));
    QPalette pal = head->palette();
    pal.setColor(QPalette::WindowText, StrainColor(s));
    head->setPalette(pal);
    grid->addWidget(head, 0, s + 1);
  }
  for (int level = 1; level <= 7; ++level) {
    auto* label = new QLabel(QString("%1.").arg(level), this);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(label, level, 0);
    for (Strain s = kClubs; s <= kNotrump; ++s) {
      auto* b = new BidButton(Call::Bid(level, s), this);
      bids_[static_cast<std::size_t>(7 * s + level - 1)] = b;
      connect(b, &QPushButton::clicked, this, [this, b] { UserCall(b->bid()); });
      grid->addWidget(b, level, s + 1);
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
  for (QPushButton* b : {pass_, double_}) {
    b->setMinimumHeight(28);
    b->setAutoDefault(false);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    calls->addWidget(b);
  }
  connect(pass_, &QPushButton::clicked, this, [this] { UserCall(Call::Pass()); });
  connect(double_, &QPushButton::clicked, this,
          [this] { UserCall(IsRedoubleLegal(Engine()) ? Call::Redouble() : Call::Double()); });
  outer->addLayout(calls);

  auto* tools = new QHBoxLayout();
  const auto tool = [this, tools](const char* text, const char* name, int command) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, command] { Command(command); });
    tools->addWidget(b);
    return b;
  };
  flowcharts_ = tool("&Flowcharts", "flowcharts", kCmdFlowcharts);
  hint_ = tool("&Hint", "hint", kCmdHint);
  interpret_ = tool("&Interpret", "interpret", kCmdAuctionInterpretation);
  evaluation_ = tool("&Evaluation", "evaluation", kCmdHandEvaluation);
  outer->addLayout(tools);
  outer->setSizeConstraint(QLayout::SetFixedSize);
}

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

void BiddingBox::PlaceOverTable() {
  const CVexorView* view = frame_.view();
  if (view == nullptr) return;
  // The title bar is not part of the box's own size until the window system has framed it.
  constexpr int kTitleAllowance = 30;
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

bool BiddingBox::WaitsForUser() const {
  const EngineState& e = Engine();
  return !closing_ && frame_.state().phase == kPhaseAuction && !IsAuctionComplete(e) &&
         IsHumanSeat(e, GetPlayerToAct(e)) && !frame_.state().autobid;
}

BidButton* BiddingBox::BidButtonFor(Call bid) const {
  if (!bid.isBid()) return nullptr;
  return bids_[static_cast<std::size_t>(7 * bid.strain() + bid.level() - 1)];
}

QString BiddingBox::SeatLabelText(int column) const {
  return column >= 0 && column < 4 ? seatLabels_[static_cast<std::size_t>(column)]->text()
                                   : QString();
}

std::optional<Call> BiddingBox::FlashingCall() const {
  return flashing_ ? flashCall_ : std::nullopt;
}

std::vector<std::vector<QString>> BiddingBox::ShownRows() const {
  std::vector<std::vector<QString>> rows;
  for (const ShownCall& cell : LayOutCalls(Engine(), FlashingCall(), flashPhase_)) {
    while (static_cast<int>(rows.size()) <= cell.row) rows.emplace_back(4);
    rows[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)] =
        Q(CallText(cell.call));
  }
  return rows;
}

void BiddingBox::MarkSeatToAct() {
  const Seat toAct = GetPlayerToAct(Engine());
  for (Seat s = kNorth; s <= kWest; ++s) {
    const auto column = static_cast<std::size_t>(ColumnOf(s));
    const QString name = kColumnNames[column];
    seatLabels_[column]->setText(s == toAct && !IsAuctionComplete(Engine()) ? name + "*" : name);
  }
}

void BiddingBox::EnableButtons() {
  const EngineState& e = Engine();
  const bool user = WaitsForUser();
  const int lowest = GetLowestLegalBid(e);
  for (BidButton* b : bids_) {
    b->setEnabled(user && b->bid().value >= lowest);
    b->SetSelected(selected_ == b->bid());
  }
  const bool redouble = IsRedoubleLegal(e);
  double_->setText(redouble ? "Re&double" : "&Double");
  double_->setEnabled(user && (redouble || IsDoubleLegal(e)));
  pass_->setEnabled(user);
  if (user && !selected_) pass_->setFocus();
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

void BiddingBox::Command(int id) {
  frame_.ExecuteCommand(id);
  TakeFocus();
}

void BiddingBox::TakeFocus() {
  if (closing_ || !isVisible()) return;
  // A dialog that closes hands the keyboard to the main window; calls are typed here.
  activateWindow();
  raise();
  QPushButton* target = pass_;
  if (selected_) {
    QPushButton* chosen = selected_->isPass()  ? pass_
                          : selected_->isBid() ? BidButtonFor(*selected_)
                                               : double_;
    if (chosen != nullptr && chosen->isEnabled()) target = chosen;
  }
  target->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Calls

bool BiddingBox::UserCall(Call call) {
  EngineState& e = Engine();
  if (!WaitsForUser() || !IsLegalCall(e, call)) return false;
  bool required = false;
  if (follow_ && record_) {
    if (const auto recorded = RecordedCall()) {
      if (call != *recorded) {
        frame_.ask().Message(kTitle, "That is not the required bid.\nTry again or ask for a hint!");
        return false;
      }
      required = true;
    } else {
      follow_ = false;
      if (!frame_.state().autobid) {
        frame_.ask().Message(kTitle, "There are no more saved bids\nyou are on your own!");
      }
    }
  }
  if (!required && !PassesHintDisplay(call)) return false;
  if (!MakeCall(e, call)) return false;
  AfterCall();
  return true;
}

std::optional<Call> BiddingBox::RecordedCall() const {
  const EngineState& e = Engine();
  const auto recorded = RecordedNextCall(e, *record_);
  // A stored call that the auction does not allow (a damaged record) counts as the end of the
  // record: the user could never make it, and the auction would stand still.
  if (!recorded || !IsLegalCall(e, *recorded)) return std::nullopt;
  return recorded;
}

bool BiddingBox::PassesHintDisplay(Call call) {
  const int mode = frame_.settings().hintDisplay;
  if (mode != settings::kHintAnnounceIfDifferent && mode != settings::kHintDisplayIfDifferent)
    return true;
  if (call == frame_.computer().ChooseCall(Engine())) return true;
  if (mode == settings::kHintAnnounceIfDifferent) {
    // The same call made again after the warning stands.
    if (warnedCall_ == call) return true;
    warnedCall_ = call;
    frame_.ask().Message("Hint Display", "The Bridge Vexor would bid differently.");
    return false;
  }
  if (displayedHint_) return true;
  displayedHint_ = true;
  frame_.ask().Message("Hint Display", "The Bridge Vexor would make the flashing bid.");
  ShowHint();
  return false;
}

bool BiddingBox::AfterCall() {
  EngineState& e = Engine();
  const int count = GetCallCount(e);
  // With two human seats the hand to call is the one face up.
  if (GetHumanCount(e) >= 2 && frame_.view() != nullptr) frame_.view()->UpdateVisibleHands();
  if (follow_ && record_) {
    for (std::size_t i = 0; i < record_->footnoteBids.size(); ++i) {
      if (record_->footnoteBids[i] != count) continue;
      frame_.ask().Message(kTitle, QString("Bidding footnote on bid: %1:\n%2\n")
                                       .arg(count)
                                       .arg(Q(record_->footnotes[i]))
                                       .toStdString());
    }
  }
  Select(std::nullopt);
  StopFlashing();
  warnedCall_.reset();
  displayedHint_ = false;
  area_->update();

  if (IsAuctionComplete(e)) {
    FinishAuction(e);
    // The other table's replay is the computer's auction: it is not bid again.
    const bool rebidEnabled =
        !frame_.state().online && e.gameType != kGameChicago && !IsReplayInProgress(e);
    bool rebid = false;
    {
      CMainFrame::ModalScope scope(frame_);
      rebid =
          asker_.ContractRebid(ContractDialogText(GetContract(e)), rebidEnabled) && rebidEnabled;
    }
    if (!rebid) {
      closing_ = true;
      frame_.ExecuteCommand(kCmdAuctionOver);
      return false;
    }
    ResetAuction(e);
    area_->update();
    MarkSeatToAct();
    EnableButtons();
    TakeFocus();
  }
  MarkSeatToAct();
  EnableButtons();
  frame_.RefreshStatus();
  frame_.UpdateCommands();
  return true;
}

void BiddingBox::ComputerCall() {
  EngineState& e = Engine();
  if (follow_ && record_) {
    const auto recorded = RecordedCall();
    if (recorded && MakeCall(e, *recorded)) {
      AfterCall();
      return;
    }
    follow_ = false;
    if (!frame_.state().autobid) {
      frame_.ask().Message(kTitle, "There are no more saved bids\nyou are on your own!");
    }
    return;
  }
  // A call the engine could not make (never expected) becomes a pass, so the auction moves on.
  Call call = frame_.computer().ChooseCall(e);
  if (!MakeCall(e, call)) {
    call = Call::Pass();
    MakeCall(e, call);
  }
  frame_.SpeakCall(call);
  if (!AfterCall()) return;
  if (frame_.settings().hintDisplay == settings::kHintAlwaysDisplay && WaitsForUser()) ShowHint();
}

void BiddingBox::OnTimer(int timer) {
  if (closing_ || frame_.IsModalOpen() || frame_.state().phase != kPhaseAuction) return;
  if (timer == 3) {
    if (!flashing_) return;
    flashPhase_ = !flashPhase_;
    area_->update();
    return;
  }
  if (timer == 2 && !frame_.state().autobid) return;
  if (IsAuctionComplete(Engine()) || WaitsForUser()) return;
  ComputerCall();
}

void BiddingBox::ShowHint() {
  EngineState& e = Engine();
  std::optional<Call> hinted;
  if (follow_ && record_) hinted = RecordedCall();
  if (!hinted) hinted = frame_.computer().ChooseCall(e);
  Select(hinted);
  flashCall_ = hinted;
  flashing_ = true;
  flashPhase_ = true;
  area_->update();
}

void BiddingBox::StopFlashing() {
  flashing_ = false;
  flashPhase_ = false;
  flashCall_.reset();
}

void BiddingBox::TakeBack() {
  StopFlashing();
  TakeBackCall(Engine());
  AfterCall();
}

void BiddingBox::Forward() {
  StopFlashing();
  ForwardCall(Engine());
  AfterCall();
}

// ---------------------------------------------------------------------------------------------
// The keyboard

void BiddingBox::Select(std::optional<Call> call) {
  selected_ = call;
  selectedLevel_ = call && call->isBid() ? call->level() : -1;
  for (BidButton* b : bids_) b->SetSelected(selected_ == b->bid());
  if (!call) return;
  QPushButton* target = call->isPass() ? pass_ : call->isBid() ? BidButtonFor(*call) : double_;
  if (target != nullptr && target->isEnabled()) target->setFocus();
}

std::optional<Call> BiddingBox::PreviousCall() const {
  const EngineState& e = Engine();
  const int lowest = GetLowestLegalBid(e);
  const bool bidsLegal = IsBidValue(lowest);
  const Call topBid = bidsLegal ? Call::Bid(7, kNotrump) : Call::Pass();
  if (!selected_) return Call::Pass();
  if (selected_->isPass()) {
    if (IsRedoubleLegal(e)) return Call::Redouble();
    if (IsDoubleLegal(e)) return Call::Double();
    return topBid;
  }
  if (!selected_->isBid()) return topBid;
  if (selected_->value == lowest) return Call::Pass();
  const Call c = *selected_;
  return c.strain() > kClubs ? Call{c.value - 1} : Call::Bid(c.level() - 1, kNotrump);
}

std::optional<Call> BiddingBox::NextCall() const {
  const EngineState& e = Engine();
  const int lowest = GetLowestLegalBid(e);
  const auto doubleOrPass = [&e]() {
    if (IsRedoubleLegal(e)) return Call::Redouble();
    if (IsDoubleLegal(e)) return Call::Double();
    return Call::Pass();
  };
  if (!selected_ || !selected_->isBid()) {
    if (!selected_ || !selected_->isPass()) return Call::Pass();
    return IsBidValue(lowest) ? Call{lowest} : doubleOrPass();
  }
  const Call c = *selected_;
  if (c == Call::Bid(7, kNotrump)) return doubleOrPass();
  return c.strain() < kNotrump ? Call{c.value + 1} : Call::Bid(c.level() + 1, kClubs);
}

void BiddingBox::SelectLevel(int level) {
  const int lowest = GetLowestLegalBid(Engine());
  if (!IsBidValue(lowest) || Call::Bid(level, kNotrump).value < lowest) return;
  const Strain kept = selected_ && selected_->isBid() ? selected_->strain() : Strain{-1};
  if (kept >= kClubs && Call::Bid(level, kept).value >= lowest) {
    Select(Call::Bid(level, kept));
  } else {
    const Call sameStrain = Call::Bid(level, Call{lowest}.strain());
    Select(sameStrain.value >= lowest ? sameStrain : Call{lowest});
  }
}

void BiddingBox::SelectStrain(Strain strain) {
  const EngineState& e = Engine();
  if (selectedLevel_ < 1) {
    if (strain == kDiamonds && IsDoubleLegal(e)) Select(Call::Double());
    return;
  }
  const Call bid = Call::Bid(selectedLevel_, strain);
  if (IsLegalCall(e, bid)) Select(bid);
}

bool BiddingBox::HandleKey(int key) {
  const EngineState& e = Engine();
  const auto selectIfLegal = [this, &e](std::optional<Call> c) {
    if (c && IsLegalCall(e, *c)) Select(c);
  };
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (selected_) {
        UserCall(*selected_);
      } else if (auto* focused = qobject_cast<QPushButton*>(focusWidget());
                 focused != nullptr && focused->isEnabled()) {
        focused->click();  // with nothing selected Enter presses the focused button, as Space does
      }
      return true;
    case Qt::Key_Escape:
      Select(std::nullopt);
      // The main window's Esc, which the box takes over, still stops autobidding.
      if (frame_.state().autobid) Command(kCmdStopAuto);
      return true;
    case Qt::Key_Left:
    case Qt::Key_Down:
      if (WaitsForUser()) selectIfLegal(PreviousCall());
      return true;
    case Qt::Key_Right:
    case Qt::Key_Up:
      if (WaitsForUser()) selectIfLegal(NextCall());
      return true;
    case Qt::Key_C:
      if (WaitsForUser()) SelectStrain(kClubs);
      return true;
    case Qt::Key_D:
      if (WaitsForUser()) SelectStrain(kDiamonds);
      return true;
    case Qt::Key_H:
      if (WaitsForUser()) SelectStrain(kHearts);
      return true;
    case Qt::Key_S:
      if (WaitsForUser()) SelectStrain(kSpades);
      return true;
    case Qt::Key_N:
      if (WaitsForUser()) SelectStrain(kNotrump);
      return true;
    case Qt::Key_P:
      if (WaitsForUser()) Select(Call::Pass());
      return true;
    case Qt::Key_R:
      if (WaitsForUser() && IsRedoubleLegal(e)) Select(Call::Redouble());
      return true;
    case Qt::Key_A:
      Command(kCmdAuctionInterpretation);
      return true;
    case Qt::Key_E:
      Command(kCmdHandEvaluation);
      return true;
    case Qt::Key_F:
      Command(kCmdFlowcharts);
      return true;
    case Qt::Key_F2:
      Command(kCmdHint);
      return true;
    case Qt::Key_F5:
      Command(kCmdShowAll);
      return true;
    case Qt::Key_F9:
      Command(kCmdTakeBack);
      return true;
    case Qt::Key_F10:
      Command(kCmdForward);
      return true;
    default:
      if (key >= Qt::Key_1 && key <= Qt::Key_7) {
        if (WaitsForUser()) SelectLevel(key - Qt::Key_0);
        return true;
      }
      return false;
  }
}

bool BiddingBox::ClaimsKey(const QKeyEvent& key) {
  // Esc and Enter are the box's own here, not the main window's accelerators: a tool window
  // shares its parent's shortcuts.
  if ((key.modifiers() & Qt::AltModifier) != 0) return false;
  return key.key() == Qt::Key_Escape || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

bool BiddingBox::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride && ClaimsKey(*static_cast<QKeyEvent*>(event))) {
    event->accept();
    return true;
  }
  return QDialog::event(event);
}

bool BiddingBox::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride && ClaimsKey(*static_cast<QKeyEvent*>(event))) {
    event->accept();
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Alt with a letter is a button's access key.
    if ((key->modifiers() & Qt::AltModifier) == 0 && HandleKey(key->key())) return true;
  }
  return QDialog::eventFilter(watched, event);
}

void BiddingBox::keyPressEvent(QKeyEvent* event) {
  if ((event->modifiers() & Qt::AltModifier) == 0 && HandleKey(event->key())) return;
  QDialog::keyPressEvent(event);
}

void BiddingBox::reject() { Select(std::nullopt); }

}  // namespace vexor::shell
