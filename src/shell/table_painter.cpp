#include "shell/table_painter.hpp"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace vexor::shell {

namespace {

QRect ToQRect(const Rect& r) { return QRect(r.x, r.y, r.w, r.h); }

void PaintCard(QPainter& painter, const PlacedCard& placed, bool highlighted, CardArt& art,
               qreal scale, bool shadow) {
  const int off = static_cast<int>(std::lround(1.5 * scale));
  if (shadow) painter.drawPixmap(QPoint(placed.rect.x + off, placed.rect.y + off), art.Shadow());
  const QPixmap& picture = placed.card.isValid() ? art.Face(placed.card, highlighted) : art.Back();
  painter.drawPixmap(QPoint(placed.rect.x, placed.rect.y), picture);
}

void PaintTextLines(QPainter& painter, const TableScene& scene, QColor text, qreal scale) {
  if (scene.textLines.empty()) return;
  QFont f("DejaVu Sans");
  f.setPixelSize(static_cast<int>(13 * scale));
  painter.setFont(f);
  painter.setPen(text);
  const int line = painter.fontMetrics().lineSpacing();
  int y = static_cast<int>(10 * scale);
  for (const std::string& s : scene.textLines) {
    painter.drawText(QPoint(static_cast<int>(10 * scale), y + painter.fontMetrics().ascent()),
                     QString::fromStdString(s));
    y += line;
  }
}

// A small label with the seat's name beside each hand, in the table text colour on a chip that
// keeps it readable on any cloth.
void PaintSeatLabels(QPainter& painter, const TableScene& scene, const TableLayout& layout,
                     QColor text) {
  const qreal s = layout.metrics.scale;
  QFont f("DejaVu Sans");
  f.setBold(true);
  f.setPixelSize(static_cast<int>(std::lround(12 * s)));
  painter.setFont(f);
  const QFontMetrics fm(f);
  const bool darkText = text.lightness() < 128;
  const QColor chip = darkText ? QColor(255, 255, 255, 170) : QColor(0, 0, 0, 120);
  const int pad = static_cast<int>(std::lround(6 * s));
  const int gap = static_cast<int>(std::lround(8 * s));
  for (Seat seat = kNorth; seat <= kWest; ++seat) {
    const Rect& hand = layout.handBounds[seat];
    if (hand.isEmpty()) continue;
    QString label =
        QString::fromLatin1(SeatName(seat).data(), static_cast<qsizetype>(SeatName(seat).size()));
    if (seat == scene.declarer) label += QString::fromUtf8(" \u00B7 Declarer");
    if (seat == scene.dummy) label += QString::fromUtf8(" \u00B7 Dummy");
    const int w = fm.horizontalAdvance(label) + 2 * pad;
    const int h = fm.height() + pad;
    QRect box;
    if (seat == kNorth || seat == kSouth) {
      box = QRect(hand.x - gap - w, hand.y + (hand.h - h) / 2, w, h);
    } else if (seat == kWest) {
      box = QRect(hand.x, hand.y - gap - h, w, h);
    } else {
      box = QRect(hand.right() - w, hand.y - gap - h, w, h);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(chip);
    painter.drawRoundedRect(box, h / 2.0, h / 2.0);
    painter.setPen(text);
    painter.drawText(box, Qt::AlignCenter, label);
  }
}

// A picture for each start-screen button: a small fan of three cards, the front one showing the
// button's emblem.
void PaintButtonArt(QPainter& painter, QRectF box, int index, bool enabled) {
  static constexpr std::array<Suit, 6> kEmblem{kSpades, kHearts, kDiamonds,
                                               kClubs,  kHearts, kSpades};
  const Suit front = kEmblem[static_cast<std::size_t>(index)];
  const qreal h = std::min(box.height() * 0.62, box.width() * 0.62);
  const qreal w = h * 71.0 / 96.0;
  const QPointF pivot(box.center().x(), box.top() + box.height() * 0.12 + h * 1.05);
  for (int i : {-1, 1, 0}) {
    const Suit suit = i == 0 ? front : static_cast<Suit>((front + 2 + i) & 3);
    painter.save();
    painter.translate(pivot);
    painter.rotate(16.0 * i);
    painter.translate(0, -h * 0.08);
    const QRectF card(-w / 2, -h, w, h);
    painter.setPen(QPen(QColor(110, 116, 124), 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(card, w * 0.08, w * 0.08);
    const QColor ink = enabled ? SuitColor(suit) : QColor(150, 150, 150);
    const auto symbol = [&painter, &ink, suit](QRectF r) {
      painter.save();
      painter.translate(r.topLeft());
      painter.scale(r.width() / 100.0, r.height() / 100.0);
      painter.fillPath(SuitPath(suit), ink);
      painter.restore();
    };
    symbol(QRectF(card.left() + w * 0.08, card.top() + w * 0.08, w * 0.22, w * 0.22));
    if (i == 0)
      symbol(
          QRectF(card.center().x() - w * 0.28, card.center().y() - w * 0.22, w * 0.56, w * 0.56));
    painter.restore();
  }
}

// Text in a box, made smaller until it fits on one line.
void DrawFittedText(QPainter& painter, const QRectF& box, QFont font, const QString& text) {
  while (font.pixelSize() > 6 && QFontMetricsF(font).horizontalAdvance(text) > box.width()) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  painter.setFont(font);
  painter.drawText(box, Qt::AlignCenter, text);
}

}  // namespace

TableLayout LayOutScene(const TableScene& scene, QSize size) {
  const TableMetrics metrics = MetricsForScale(ScaleForView(size.width(), size.height()));
  return LayOutTable(metrics, AreaForView(size.width(), size.height()), scene.hands,
                     scene.suitOrder);
}

void PaintTable(QPainter& painter, QSize size, qreal dpr, const TableScene& scene,
                const TableLayout& layout, const TableColors& colors, CardArt& art) {
  const qreal scale = layout.metrics.scale;
  art.SetSize(layout.metrics.cardWidth, layout.metrics.cardHeight, dpr);
  art.SetColors(colors.cardBack, colors.highlight);
  const QSize area = size.expandedTo(QSize(layout.area.width, layout.area.height));
  painter.drawPixmap(QPoint(0, 0), art.Background(area, colors.table, dpr));
  painter.setRenderHint(QPainter::Antialiasing);
  PaintTextLines(painter, scene, colors.text, scale);
  if (scene.phase >= kPhaseDealt && scene.phase <= kPhaseFinished) {
    PaintSeatLabels(painter, scene, layout, colors.text);
    for (const PlacedCard& placed : layout.cards) {
      const bool lit = scene.highlightedCard.isValid() && placed.card == scene.highlightedCard;
      PaintCard(painter, placed, lit, art, scale, true);
    }
  }
  if (scene.phase != kPhasePlay) return;
  for (Seat seat : {kWest, kNorth, kSouth, kEast}) {
    const Card c = scene.trick[seat];
    if (!c.isValid()) continue;
    PaintCard(painter, PlacedCard{seat, c, layout.trick[seat]}, seat == scene.winningSeat, art,
              scale, true);
  }
  if (IsSeat(scene.arrowSeat)) {
    const Rect& r = layout.arrow[scene.arrowSeat];
    painter.drawPixmap(QPoint(r.x, r.y), art.Arrow(scene.arrowSeat, r.w, r.h, dpr));
  }
}

void PaintStartScreen(QPainter& painter, QSize size, QColor face, const StartScreenLayout& layout,
                      int hovered, std::bitset<6> enabled) {
  painter.fillRect(QRect(QPoint(0, 0), size), face);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const qreal s = layout.scale;

  const QRect title = ToQRect(layout.toView(kMainTitle));
  QFont titleFont("DejaVu Serif");
  titleFont.setBold(true);
  titleFont.setPixelSize(static_cast<int>(46 * s));
  painter.setFont(titleFont);
  painter.setPen(QColor(18, 72, 40));
  painter.drawText(title, Qt::AlignCenter, "Bridge Vexor");

  const QRect sub = ToQRect(layout.toView(kSubTitle));
  QFont subFont("DejaVu Sans");
  subFont.setPixelSize(static_cast<int>(14 * s));
  painter.setPen(QColor(70, 76, 84));
  DrawFittedText(painter, sub, subFont, "Contract bridge against three computer players");

  for (std::size_t i = 0; i < kStartButtons.size(); ++i) {
    const StartButton& b = kStartButtons[i];
    const QRectF r = ToQRect(layout.toView(b.rect));
    const bool on = enabled[i];
    const bool lit = on && hovered == static_cast<int>(i);
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    const QColor base = on ? QColor(28, 110, 62) : QColor(150, 156, 160);
    fill.setColorAt(0, lit ? base.lighter(135) : base.lighter(112));
    fill.setColorAt(1, lit ? base.lighter(110) : base.darker(110));
    painter.setPen(QPen(lit ? QColor(255, 214, 90) : base.darker(140), lit ? 3 * s : 1 * s));
    painter.setBrush(fill);
    painter.drawRoundedRect(r.adjusted(1, 1, -1, -1), 10 * s, 10 * s);
    const QRectF art(r.left(), r.top(), r.width(), r.height() * 0.64);
    PaintButtonArt(painter, art, static_cast<int>(i), on);
    QFont f("DejaVu Sans");
    f.setBold(true);
    f.setPixelSize(static_cast<int>((b.rect.w > 200 ? 20 : 14) * s));
    painter.setPen(Qt::white);
    const QRectF label(r.left() + 4 * s, r.top() + r.height() * 0.66, r.width() - 8 * s,
                       r.height() * 0.16);
    DrawFittedText(painter, label, f,
                   QString::fromLatin1(b.title.data(), static_cast<qsizetype>(b.title.size())));
    QFont cf("DejaVu Sans");
    cf.setPixelSize(static_cast<int>(10.5 * s));
    painter.setPen(QColor(235, 240, 236));
    const QRectF caption(r.left() + 4 * s, label.bottom(), r.width() - 8 * s, r.height() * 0.16);
    DrawFittedText(painter, caption, cf,
                   QString::fromLatin1(b.caption.data(), static_cast<qsizetype>(b.caption.size())));
  }
}

}  // namespace vexor::shell
