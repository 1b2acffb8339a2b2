/*
 * Turns a scene and its layout into QPainter calls, and paints the start screen separately.
 * LayOutScene computes the rectangles first; PaintTable then expects that same layout with the
 * scene it was made from, since the helpers index both by seat and read the panel's row count from
 * the layout. Painting goes from back to front: background, text lines, seat labels, contract
 * panel, hands, then the trick, its caption and the arrow. The helpers set their own pen, brush
 * and font as they need them, so they rely on little painter state beyond the antialiasing hint.
 * Card pictures come from the CardArt passed in, which PaintTable sizes and colours before drawing
 * from it.
 */
#include "shell/table_painter.hpp"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "shell/card_art.hpp"
#include "shell/qt_text.hpp"
#include "shell/suit_text.hpp"

namespace vexor::shell {

namespace {

QRect ToQRect(const Rect& r) { return QRect(r.x, r.y, r.w, r.h); }

// An invalid card means a face-down back, and the highlight flag then has no effect.
void PaintCard(QPainter& painter, const PlacedCard& placed, bool highlighted, CardArt& art,
               qreal scale, bool shadow) {
  // The shadow's offset to the right and down, rounded to whole pixels: 2 at scale 1, and 1 at
  // scale 0.6, where 0.9 rounds up. It is drawn before the picture so that the card covers all but
  // its edge.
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
    // drawText with a point places the baseline there, so the ascent is added to make y the top of
    // the line.
    painter.drawText(QPoint(static_cast<int>(10 * scale), y + painter.fontMetrics().ascent()),
                     QString::fromStdString(s));
    y += line;
  }
}

// A small label with the seat's name beside each hand, in the table text colour on a chip that
// keeps it readable on any cloth; a vulnerable side's chips are red with white text. The East
// label sits under its hand, since the contract panel has the corner above it.
void PaintSeatLabels(QPainter& painter, const TableScene& scene, const TableLayout& layout,
                     QColor text) {
  const qreal s = layout.metrics.scale;
  QFont f("DejaVu Sans");
  f.setBold(true);
  f.setPixelSize(static_cast<int>(std::lround(12 * s)));
  painter.setFont(f);
  const QFontMetrics fm(f);
  // The chip contrasts with the text: dark text (lightness below 128) gets a translucent white
  // chip, light text a translucent black one. The default black text therefore sits on white.
  const bool darkText = text.lightness() < 128;
  const QColor chip = darkText ? QColor(255, 255, 255, 170) : QColor(0, 0, 0, 120);
  const int pad = static_cast<int>(std::lround(6 * s));
  const int gap = static_cast<int>(std::lround(8 * s));
  for (Seat seat = kNorth; seat <= kWest; ++seat) {
    const Rect& hand = layout.handBounds[seat];
    // A seat without cards to show has empty bounds, and so gets no label either.
    if (hand.isEmpty()) continue;
    QString label =
        QString::fromLatin1(SeatName(seat).data(), static_cast<qsizetype>(SeatName(seat).size()));
    if (!scene.names[seat].empty()) label += " (" + QString::fromStdString(scene.names[seat]) + ")";
    if (seat == scene.declarer) label += QString::fromUtf8(" \u00B7 Declarer");
    if (seat == scene.dummy) label += QString::fromUtf8(" \u00B7 Dummy");
    if (scene.vulnerable[seat]) label += QString::fromUtf8(" \u00B7 Vul");
    const int w = fm.horizontalAdvance(label) + 2 * pad;
    // The width has a full pad at each end, the height half a pad above and below the text.
    const int h = fm.height() + pad;
    QRect box;
    // North and South labels stand to the left of the hand, centred on its height. West's goes
    // above its hand from the left edge, and East's ends flush with its hand's right edge.
    if (seat == kNorth || seat == kSouth) {
      box = QRect(hand.x - gap - w, hand.y + (hand.h - h) / 2, w, h);
    } else if (seat == kWest) {
      box = QRect(hand.x, hand.y - gap - h, w, h);
    } else {
      box = QRect(hand.right() - w, hand.bottom() + gap, w, h);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(scene.vulnerable[seat] ? kRedSuitInk : chip);
    // A corner radius of half the height gives the chip fully round ends.
    painter.drawRoundedRect(box, h / 2.0, h / 2.0);
    painter.setPen(scene.vulnerable[seat] ? QColor(Qt::white) : text);
    painter.drawText(box, Qt::AlignCenter, label);
  }
}

// One text in the panel, in red where it names a red suit.
void PanelText(QPainter& painter, const QRect& box, int flags, const std::string& text) {
  painter.setPen(HasRedSuit(text) ? kRedSuitInk : QColor(24, 26, 30));
  painter.drawText(box, flags, Q(text));
}

// The contract panel: the contract and its declarer, the tricks each side has won, the auction
// with suit symbols, and the button that shows the last trick.
void PaintContractPanel(QPainter& painter, const TableScene& scene, const TableLayout& layout) {
  const ContractPanel& panel = scene.panel;
  // The layout's panel stays empty unless LayOutScene placed it, so both the scene and the layout
  // must agree that there is a panel.
  if (!panel.shown || layout.panel.isEmpty()) return;
  const PanelMetrics m = PanelMetricsFor(layout.metrics.scale);
  const QRect box = ToQRect(layout.panel);
  painter.setPen(QPen(QColor(40, 60, 40), 1));
  painter.setBrush(QColor(255, 255, 255, 225));
  painter.drawRoundedRect(box, m.pad, m.pad);
  QFont bold("DejaVu Sans");
  bold.setBold(true);
  // The letters take 13/17 of the line height but at least 8 pixels: a line of 17 gives 13, while
  // a line of 10 would give 7 and is raised to 8.
  bold.setPixelSize(std::max(8, m.line * 13 / 17));
  QFont plain = bold;
  plain.setBold(false);
  const int left = box.x() + m.pad;
  const int width = box.width() - 2 * m.pad;
  int y = box.y() + m.pad;
  painter.setFont(bold);
  PanelText(painter, QRect(left, y, width, m.line), Qt::AlignLeft | Qt::AlignVCenter,
            ContractSymbolText(panel.contract));
  y += m.line;
  painter.setFont(plain);
  PanelText(painter, QRect(left, y, width, m.line), Qt::AlignLeft | Qt::AlignVCenter,
            "Tricks  NS " + std::to_string(panel.northSouthTricks) + "  \u00B7  EW " +
                std::to_string(panel.eastWestTricks));
  y += m.line;
  // Whole pixels per column; up to three left over stay unused at the right.
  const int column = width / 4;
  painter.setFont(bold);
  static constexpr std::array<const char*, 4> kHeads{"W", "N", "E", "S"};
  for (int c = 0; c < 4; ++c) {
    PanelText(painter, QRect(left + c * column, y, column, m.line), Qt::AlignCenter,
              kHeads[static_cast<std::size_t>(c)]);
  }
  y += m.line;
  painter.setPen(QColor(150, 160, 150));
  painter.drawLine(left, y - 1, left + width, y - 1);
  // The latest rows that fit, so the last calls always show.
  painter.setFont(plain);
  const int rows = AuctionRows(panel);
  // Rows scrolled off the top. With dealer 1 and 7 calls the first column is 2 and AuctionRows
  // gives (2 + 7 + 3) / 4 = 3; if 2 rows fit, firstRow is 1. Call 0 is in cell 2, row -1, and is
  // skipped; call 2 is in cell 4 and opens the first visible row at the left.
  const int firstRow = rows - layout.panelAuctionRows;
  const int firstColumn = (panel.dealer + 1) & 3;
  for (std::size_t i = 0; i < panel.calls.size(); ++i) {
    const int cell = firstColumn + static_cast<int>(i);
    const int row = cell / 4 - firstRow;
    if (row < 0) continue;
    PanelText(painter, QRect(left + (cell % 4) * column, y + row * m.line, column, m.line),
              Qt::AlignCenter, CallSymbolText(panel.calls[i]));
  }
  const QRect button = ToQRect(layout.lastTrickButton);
  // Availability changes just the outline and text colours here; the fill and the wording follow
  // whether the last trick is being shown.
  const bool on = panel.lastTrickAvailable;
  painter.setPen(QPen(on ? QColor(30, 90, 50) : QColor(170, 176, 170), 1));
  painter.setBrush(scene.showingLastTrick ? QColor(255, 236, 150) : QColor(236, 242, 236));
  painter.drawRoundedRect(button, m.pad / 2.0, m.pad / 2.0);
  painter.setFont(plain);
  painter.setPen(on ? QColor(24, 26, 30) : QColor(160, 164, 160));
  painter.drawText(button, Qt::AlignCenter,
                   scene.showingLastTrick ? "Back to the table (L)" : "Last trick (L)");
}

// A caption over the trick while the last trick is held up.
void PaintLastTrickCaption(QPainter& painter, const TableLayout& layout, QColor text) {
  const qreal s = layout.metrics.scale;
  QFont f("DejaVu Sans");
  f.setBold(true);
  f.setPixelSize(static_cast<int>(std::lround(13 * s)));
  painter.setFont(f);
  painter.setPen(text);
  const Rect& north = layout.trick[kNorth];
  const Rect& west = layout.trick[kWest];
  const int h = static_cast<int>(std::lround(18 * s));
  // The caption spans from the West card's left edge to the East card's right edge, just above the
  // North card, so it stays centred over the trick at any scale.
  painter.drawText(
      QRect(west.x, north.y - h - static_cast<int>(4 * s), layout.trick[kEast].right() - west.x, h),
      Qt::AlignCenter, "Last trick");
}

// A picture for each start-screen button: a small fan of three cards, the front one showing the
// button's emblem.
void PaintButtonArt(QPainter& painter, QRectF box, int index, bool enabled) {
  static constexpr std::array<Suit, 6> kEmblem{kSpades, kHearts, kDiamonds,
                                               kClubs,  kHearts, kSpades};
  // The index must be 0 to 5, in the order of kStartButtons.
  const Suit front = kEmblem[static_cast<std::size_t>(index)];
  // Taking the smaller of the two limits keeps the fan in proportion in both wide and narrow
  // boxes.
  const qreal h = std::min(box.height() * 0.62, box.width() * 0.62);
  const qreal w = h * 71.0 / 96.0;
  // The cards turn about a point slightly below their bottom edge, which spreads their tops like a
  // held hand.
  const QPointF pivot(box.center().x(), box.top() + box.height() * 0.12 + h * 1.05);
  // The front card, 0, comes last so that it lies over the two tilted ones.
  for (int i : {-1, 1, 0}) {
    // The back cards take the suits one after and one before the front's, modulo 4: front 0 gives
    // 1 on the left and 3 on the right. The three suits thus always differ.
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
    // Maps a 100 x 100 square onto r, the units in which the suit path is scaled. The save and
    // restore keep this scaling from reaching the next symbol.
    const auto symbol = [&painter, &ink, suit](QRectF r) {
      painter.save();
      painter.translate(r.topLeft());
      painter.scale(r.width() / 100.0, r.height() / 100.0);
      painter.fillPath(SuitPath(suit), ink);
      painter.restore();
    };
    symbol(QRectF(card.left() + w * 0.08, card.top() + w * 0.08, w * 0.22, w * 0.22));
    // The large emblem goes on the front card alone; the others show a corner symbol.
    if (i == 0)
      symbol(
          QRectF(card.center().x() - w * 0.28, card.center().y() - w * 0.22, w * 0.56, w * 0.56));
    painter.restore();
  }
}

// Text in a box, made smaller until it fits on one line.
void DrawFittedText(QPainter& painter, const QRectF& box, QFont font, const QString& text) {
  // The size drops one pixel at a time and stops at 6, so very long text can still be wider than
  // the box. The font needs a size set in pixels: Qt reports -1 for one set in points, which would
  // end the loop at once. It is a copy, so the caller's font keeps its size.
  while (font.pixelSize() > 6 && QFontMetricsF(font).horizontalAdvance(text) > box.width()) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  painter.setFont(font);
  painter.drawText(box, Qt::AlignCenter, text);
}

}  // namespace

TableLayout LayOutScene(const TableScene& scene, QSize size) {
  const TableMetrics metrics = MetricsForScale(ScaleForView(size.width(), size.height()));
  TableLayout layout =
      LayOutTable(metrics, AreaForView(size.width(), size.height()), scene.hands, scene.suitOrder);
  // The panel is fitted above the East hand, so the hands must be laid out first.
  if (scene.panel.shown) PlaceContractPanel(layout, AuctionRows(scene.panel));
  return layout;
}

void PaintTable(QPainter& painter, QSize size, qreal dpr, const TableScene& scene,
                const TableLayout& layout, const TableColors& colors, CardArt& art) {
  const qreal scale = layout.metrics.scale;
  // Size and colours must be set before the first picture is fetched, so that the cards match the
  // layout's rectangles and the screen's pixel ratio.
  art.SetSize(layout.metrics.cardWidth, layout.metrics.cardHeight, dpr);
  art.SetColors(colors.cardBack, colors.highlight);
  // Takes the larger width and the larger height, so the cloth covers both the view and a layout
  // kept at the minimum size.
  const QSize area = size.expandedTo(QSize(layout.area.width, layout.area.height));
  painter.drawPixmap(QPoint(0, 0), art.Background(area, colors.table, dpr));
  painter.setRenderHint(QPainter::Antialiasing);
  PaintTextLines(painter, scene, colors.text, scale);
  // The range test depends on the order of the phase values. Outside it BuildTableScene may have
  // filled in nothing but the text lines, which are already painted by now.
  if (scene.phase >= kPhaseDealt && scene.phase <= kPhaseFinished) {
    PaintSeatLabels(painter, scene, layout, colors.text);
    PaintContractPanel(painter, scene, layout);
    for (const PlacedCard& placed : layout.cards) {
      // An unset highlight is an invalid card, just like the card of a face-down back; the
      // validity test keeps those two from matching.
      const bool lit = scene.highlightedCard.isValid() && placed.card == scene.highlightedCard;
      PaintCard(painter, placed, lit, art, scale, true);
    }
  }
  if (scene.phase != kPhasePlay) return;
  // This order decides the overlap: East's card is painted last and lies on top, whoever led.
  for (Seat seat : {kWest, kNorth, kSouth, kEast}) {
    const Card c = scene.trick[seat];
    if (!c.isValid()) continue;
    // With no winner yet, winningSeat is kNoSeat and no card is lit. A held-up last trick needs no
    // separate path, because the scene has already replaced the cards and the winner.
    PaintCard(painter, PlacedCard{seat, c, layout.trick[seat]}, seat == scene.winningSeat, art,
              scale, true);
  }
  if (scene.showingLastTrick) PaintLastTrickCaption(painter, layout, colors.text);
  // The arrow seat is kNoSeat when the arrow is off, during a replay or autoplay, and while the
  // last trick is shown; it must not be used as an index then.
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
    // A disabled button does not light up under the mouse, and a hovered value of -1 matches no
    // index.
    const bool lit = on && hovered == static_cast<int>(i);
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    const QColor base = on ? QColor(28, 110, 62) : QColor(150, 156, 160);
    fill.setColorAt(0, lit ? base.lighter(135) : base.lighter(112));
    fill.setColorAt(1, lit ? base.lighter(110) : base.darker(110));
    painter.setPen(QPen(lit ? QColor(255, 214, 90) : base.darker(140), lit ? 3 * s : 1 * s));
    painter.setBrush(fill);
    // Drawn one pixel inside the tile to leave room for part of the outline's width.
    painter.drawRoundedRect(r.adjusted(1, 1, -1, -1), 10 * s, 10 * s);
    // The tile's height is shared out as 64% picture, then the title from 66% to 82% and the
    // caption from there to 98%.
    const QRectF art(r.left(), r.top(), r.width(), r.height() * 0.64);
    PaintButtonArt(painter, art, static_cast<int>(i), on);
    QFont f("DejaVu Sans");
    f.setBold(true);
    // The width is compared in the design's units, before scaling, so a tile keeps its large or
    // small title at every window size.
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
    // A mode still to come says so on its tile.
    DrawFittedText(
        painter, caption, cf,
        on ? QString::fromLatin1(b.caption.data(), static_cast<qsizetype>(b.caption.size()))
           : QString("Coming soon"));
  }
}

}  // namespace vexor::shell
