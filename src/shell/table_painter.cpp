#include "shell/table_painter.hpp"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace vexor::shell {

namespace {

QRect ToQRect(const Rect& r) { return QRect(r.x, r.y, r.w, r.h); }

void PaintBackground(QPainter& painter, QSize size, QColor table) {
  // A soft light in the middle of the cloth; the colour itself is the user's.
  QRadialGradient light(QPointF(size.width() / 2.0, size.height() / 2.0),
                        std::max(size.width(), size.height()) * 0.7);
  light.setColorAt(0.0, table.lighter(104));
  light.setColorAt(1.0, table.darker(150));
  painter.fillRect(QRect(QPoint(0, 0), size), light);
}

void PaintShadow(QPainter& painter, const Rect& r, qreal scale) {
  const qreal off = 1.5 * scale;
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 55));
  painter.drawRoundedRect(QRectF(r.x + off, r.y + off, r.w, r.h), 5 * scale, 5 * scale);
}

void PaintCard(QPainter& painter, const PlacedCard& placed, bool highlighted, CardArt& art,
               qreal scale, bool shadow) {
  if (shadow) PaintShadow(painter, placed.rect, scale);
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

// A picture for each start-screen button: a small fan of cards with the button's emblem.
void PaintButtonArt(QPainter& painter, QRectF box, int index, bool enabled) {
  static constexpr std::array<Suit, 6> kEmblem{kSpades, kHearts, kDiamonds,
                                               kClubs,  kHearts, kSpades};
  const qreal h = std::min(box.height() * 0.55, box.width() * 0.55);
  const qreal w = h * 71.0 / 96.0;
  const QPointF c(box.center().x(), box.top() + h * 0.62 + box.height() * 0.08);
  for (int i = -1; i <= 1; ++i) {
    painter.save();
    painter.translate(c.x(), c.y() + h * 0.45);
    painter.rotate(14.0 * i);
    const QRectF card(-w / 2, -h, w, h);
    painter.setPen(QPen(QColor(110, 116, 124), 1));
    painter.setBrush(i == 0 ? QColor(Qt::white) : QColor(245, 246, 248));
    painter.drawRoundedRect(card, w * 0.08, w * 0.08);
    if (i == 0) {
      const QRectF sym(card.center().x() - w * 0.3, card.center().y() - w * 0.3, w * 0.6, w * 0.6);
      painter.translate(sym.topLeft());
      painter.scale(sym.width() / 100.0, sym.height() / 100.0);
      QColor ink = SuitColor(kEmblem[static_cast<std::size_t>(index)]);
      if (!enabled) ink = QColor(150, 150, 150);
      painter.fillPath(SuitPath(kEmblem[static_cast<std::size_t>(index)]), ink);
    }
    painter.restore();
  }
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
  PaintBackground(painter, size.expandedTo(QSize(layout.area.width, layout.area.height)),
                  colors.table);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintTextLines(painter, scene, colors.text, scale);
  if (scene.phase >= 1 && scene.phase <= 4) {
    for (const PlacedCard& placed : layout.cards) {
      const bool lit = scene.highlightedCard.isValid() && placed.card == scene.highlightedCard;
      PaintCard(painter, placed, lit, art, scale, true);
    }
  }
  if (scene.phase != 3) return;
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
  painter.setFont(subFont);
  painter.setPen(QColor(70, 76, 84));
  painter.drawText(sub, Qt::AlignCenter,
                   "Contract bridge for one player and three computer partners");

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
    painter.setFont(f);
    painter.setPen(Qt::white);
    const QRectF label(r.left() + 4 * s, r.top() + r.height() * 0.66, r.width() - 8 * s,
                       r.height() * 0.16);
    painter.drawText(label, Qt::AlignCenter,
                     QString::fromLatin1(b.title.data(), static_cast<qsizetype>(b.title.size())));
    QFont cf("DejaVu Sans");
    cf.setPixelSize(static_cast<int>(10.5 * s));
    painter.setFont(cf);
    painter.setPen(QColor(235, 240, 236));
    const QRectF caption(r.left() + 4 * s, label.bottom(), r.width() - 8 * s, r.height() * 0.16);
    painter.drawText(
        caption, Qt::AlignCenter | Qt::TextWordWrap,
        QString::fromLatin1(b.caption.data(), static_cast<qsizetype>(b.caption.size())));
  }
}

}  // namespace vexor::shell
