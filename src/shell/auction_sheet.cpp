#include "shell/auction_sheet.hpp"

#include <QPainter>

#include "shell/bidding_box.hpp"
#include "shell/call_drawing.hpp"
#include "shell/qt_text.hpp"

namespace vexor::shell {

namespace {

constexpr int kColumns = 4;  // West, North, East, South
constexpr int kColumnWidth = 64;
// Row heights and margins in heights of a line of the box's font.
constexpr qreal kRowHeight = 1.25;
constexpr qreal kTopMargin = 0.25;
constexpr qreal kCallTextHeight = 0.95;
// Alternate row bands make the seven rows easy to follow.
const QColor kBandColour{240, 243, 248};
const QColor kFlashColour{255, 236, 140};
constexpr qreal kFlashInsetX = 8;
constexpr qreal kFlashInsetY = 2;
constexpr qreal kFlashCornerRadius = 4;

// The auction's columns run West, North, East, South.
constexpr int ColumnAfterDealer(Seat dealer, int callIndex) {
  return (dealer + callIndex + 1) % kColumns;
}

struct ShownCall {
  int column = 0;
  int row = 0;
  Call call;
  bool flashing = false;
};

// The calls of the seven-row window: the auction so far and, while its flash phase is on, the
// hinted call as the next one.
std::vector<ShownCall> LayOutCalls(const EngineState& engine, std::optional<Call> flash,
                                   bool flashOn) {
  const Seat dealer = GetDealer(engine);
  const int count = GetCallCount(engine);
  const int shownCount = count + (flash ? 1 : 0);
  const int first = FirstCallShown(dealer, shownCount);
  const int firstColumn = ColumnAfterDealer(dealer, first);
  std::vector<ShownCall> cells;
  for (int i = first; i < shownCount; ++i) {
    const bool isFlash = i == count;
    if (isFlash && !flashOn) continue;
    const Call call = isFlash ? *flash : GetCall(engine, i);
    cells.push_back(
        {ColumnAfterDealer(dealer, i), (i - first + firstColumn) / kColumns, call, isFlash});
  }
  return cells;
}

}  // namespace

int FirstCallShown(Seat dealer, int callsShown) {
  const int dealerColumn = dealer % kColumns;
  constexpr int kCellsShown = kColumns * kAuctionRowsShown;
  if (dealerColumn + callsShown < kCellsShown) return 0;
  // The last row stays the bottom one: the window moves on by whole rows, its first call in
  // West's column.
  return kColumns * ((dealerColumn + callsShown - kCellsShown) / kColumns) + (kColumns - 1) -
         dealerColumn;
}

std::optional<Call> BiddingBox::FlashingCall() const {
  return flashing_ ? flashCall_ : std::nullopt;
}

std::vector<std::vector<QString>> BiddingBox::ShownRows() const {
  std::vector<std::vector<QString>> rows;
  for (const ShownCall& cell : LayOutCalls(engineState(), FlashingCall(), flashPhase_)) {
    while (static_cast<int>(rows.size()) <= cell.row) rows.emplace_back(kColumns);
    rows[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)] =
        Q(CallText(cell.call));
  }
  return rows;
}

AuctionArea::AuctionArea(BiddingBox& box) : QWidget(&box), box_(box) {
  setObjectName("auctionArea");
  const int line = fontMetrics().height();
  // The top margin, the rows and half a line below them, in whole pixels.
  setMinimumSize(kColumns * kColumnWidth, line / 4 + kAuctionRowsShown * (line * 5 / 4) + line / 2);
}

void AuctionArea::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const qreal line = fontMetrics().height();
  const qreal rowHeight = kRowHeight * line;
  const qreal top = kTopMargin * line;
  const qreal columnWidth = width() / static_cast<qreal>(kColumns);
  for (int row = 1; row < kAuctionRowsShown; row += 2) {
    painter.fillRect(QRectF(0, top + row * rowHeight, width(), rowHeight), kBandColour);
  }
  painter.setFont(CallFont(font(), static_cast<int>(line * kCallTextHeight), false));
  for (const ShownCall& cell :
       LayOutCalls(box_.engineState(), box_.FlashingCall(), box_.FlashPhase())) {
    const QRectF slot(cell.column * columnWidth, top + cell.row * rowHeight, columnWidth,
                      rowHeight);
    if (cell.flashing) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(kFlashColour);
      painter.drawRoundedRect(
          slot.adjusted(kFlashInsetX, kFlashInsetY, -kFlashInsetX, -kFlashInsetY),
          kFlashCornerRadius, kFlashCornerRadius);
    }
    DrawCall(painter, slot, cell.call, kCallInk);
  }
}

}  // namespace vexor::shell
