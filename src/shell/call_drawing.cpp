/*
 * Draws a call as a label with a coloured suit symbol, and paints the bid buttons with it.
 * DrawCall measures with the font already set on the painter, so a caller sets that first, as
 * BidButton does with CallFont in its paint event. The button lets the style draw its frame, then
 * adds the selection mark and the call on top. StrainInk gives the symbols their colour here and
 * in the heads of the bidding grid.
 */
#include "shell/call_drawing.hpp"

#include <QFontMetricsF>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

#include "shell/bidding_box.hpp"
#include "shell/card_art.hpp"
#include "shell/qt_text.hpp"
#include "shell/suit_text.hpp"

namespace vexor::shell {

namespace {

const QColor kSelectionInk{30, 110, 220};
// The low alpha, 40 of 255, lets the button's face show through the mark.
const QColor kSelectionFill{30, 110, 220, 40};
constexpr int kSelectionPenWidth = 2;
constexpr qreal kSelectionInset = 2.5;
constexpr qreal kSelectionCornerRadius = 3;
constexpr int kBidButtonWidth = 48;
constexpr int kBidButtonHeight = 25;
constexpr int kSmallestButtonText = 12;  // pixels
// The space between a level and its suit symbol, in widths of a space.
constexpr qreal kSymbolGapInSpaces = 0.35;

// The text of a call, the suit symbol apart.
QString CallLabel(Call call) {
  // Pass, double and redouble are sorted out first, because level and strain have meaning only for
  // a bid. A suit bid gives just its level, such as "3", as the symbol is drawn in its own ink.
  if (call.isPass()) return "Pass";
  if (call.isDouble()) return "Dbl";
  if (call.isRedouble()) return "Rdbl";
  if (call.strain() == kNotrump) return QString("%1NT").arg(call.level());
  return QString::number(call.level());
}

}  // namespace

QString StrainSymbolText(Strain strain) { return Q(StrainSymbol(strain)); }

QColor StrainInk(Strain strain) {
  return strain == kHearts || strain == kDiamonds ? kRedSuitInk : kCallInk;
}

QFont CallFont(const QFont& base, int pixelSize, bool bold) {
  QFont font = base;
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

// Centres label and symbol together as one piece in the box. It leaves the painter's pen changed.
void DrawCall(QPainter& painter, const QRectF& box, Call call, const QColor& ink, bool dimmed) {
  const QString label = CallLabel(call);
  const bool suitBid = call.isBid() && call.strain() != kNotrump;
  const QFontMetricsF metrics(painter.font());
  const QString symbol = suitBid ? StrainSymbolText(call.strain()) : QString();
  const qreal gap = suitBid ? metrics.horizontalAdvance(' ') * kSymbolGapInSpaces : 0.0;
  // For notrump, pass and the doubles the symbol is empty and the gap zero, so only the label
  // counts.
  const qreal width = metrics.horizontalAdvance(label) + gap + metrics.horizontalAdvance(symbol);
  qreal x = box.center().x() - width / 2;
  // drawText takes the baseline, not the top. With a centre of 12.5, ascent 12 and descent 4 it
  // lies at 16.5, and the text fills 4.5 to 20.5, evenly about the centre.
  const qreal baseline = box.center().y() + (metrics.ascent() - metrics.descent()) / 2;
  painter.setPen(ink);
  painter.drawText(QPointF(x, baseline), label);
  if (!suitBid) return;
  x += metrics.horizontalAdvance(label) + gap;
  painter.setPen(dimmed ? ink : StrainInk(call.strain()));
  painter.drawText(QPointF(x, baseline), symbol);
}

// ---------------------------------------------------------------------------------------------
// Bid buttons

BidButton::BidButton(Call bid, QWidget* parent) : QPushButton(parent), bid_(bid) {
  setObjectName(QString("bid%1").arg(bid.value));
  setAccessibleName(Q(CallText(bid)));
  setFixedSize(kBidButtonWidth, kBidButtonHeight);
  setAutoDefault(false);
}

void BidButton::SetSelected(bool selected) {
  // EnableButtons and Select call this for every bid button; the early return repaints only those
  // that change.
  if (selected_ == selected) return;
  selected_ = selected;
  update();
}

void BidButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  if (selected_) {
    painter.setPen(QPen(kSelectionInk, kSelectionPenWidth));
    painter.setBrush(kSelectionFill);
    painter.drawRoundedRect(QRectF(rect()).adjusted(kSelectionInset, kSelectionInset,
                                                    -kSelectionInset, -kSelectionInset),
                            kSelectionCornerRadius, kSelectionCornerRadius);
  }
  // At the fixed height of 25 the integer half is 12, just the smallest size allowed.
  painter.setFont(CallFont(font(), std::max(kSmallestButtonText, height() / 2), true));
  const bool dimmed = !isEnabled();
  // A disabled button passes gray as the ink and sets dimmed, so that a red suit symbol turns gray
  // along with its level.
  DrawCall(painter, QRectF(rect()), bid_,
           dimmed ? QColor(Qt::gray) : palette().color(QPalette::ButtonText), dimmed);
}

}  // namespace vexor::shell
