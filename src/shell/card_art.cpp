/*
 * Draws playing cards, their shadow, the seat arrows and the table cloth with QPainter, and keeps
 * the results as pixmaps. The drawing functions work in a card space of 71 by 96 units, and each
 * suit symbol in a 100 by 100 box of its own that FillSuit maps onto the card. CardArt scales a
 * painter from card units to the wanted size, draws a picture once and answers later calls from
 * its caches. SetSize and SetColors drop the pictures their values went into, so those are drawn
 * afresh when next asked for.
 */
#include "shell/card_art.hpp"

#include <QFont>
#include <QPainter>
#include <QRadialGradient>
#include <array>
#include <cmath>

namespace vexor::shell {

namespace {

constexpr qreal kUnitWidth = 71.0;
constexpr qreal kUnitHeight = 96.0;
constexpr qreal kCornerRadius = 5.0;

// The outline is symmetrical about x = 50: the control point (30, 76) has its partner at (70, 76),
// so a change on one side needs the same change at 100 - x on the other.
QPainterPath HeartPath() {
  QPainterPath p;
  p.moveTo(50, 96);
  p.cubicTo(30, 76, 0, 58, 0, 30);
  p.cubicTo(0, 12, 13, 2, 27, 2);
  p.cubicTo(39, 2, 47, 10, 50, 20);
  p.cubicTo(53, 10, 61, 2, 73, 2);
  p.cubicTo(87, 2, 100, 12, 100, 30);
  p.cubicTo(100, 58, 70, 76, 50, 96);
  return p;
}

QPainterPath SpadePath() {
  QPainterPath p;
  p.moveTo(50, 0);
  p.cubicTo(70, 22, 100, 40, 100, 62);
  p.cubicTo(100, 77, 89, 86, 76, 86);
  p.cubicTo(66, 86, 58, 81, 54, 73);
  p.cubicTo(55, 85, 61, 93, 70, 100);
  p.lineTo(30, 100);
  p.cubicTo(39, 93, 45, 85, 46, 73);
  p.cubicTo(42, 81, 34, 86, 24, 86);
  p.cubicTo(11, 86, 0, 77, 0, 62);
  p.cubicTo(0, 40, 30, 22, 50, 0);
  return p;
}

QPainterPath DiamondPath() {
  QPainterPath p;
  p.moveTo(50, 0);
  p.quadTo(70, 27, 92, 50);
  p.quadTo(70, 73, 50, 100);
  p.quadTo(30, 73, 8, 50);
  p.quadTo(30, 27, 50, 0);
  return p;
}

QPainterPath ClubPath() {
  QPainterPath p;
  p.setFillRule(Qt::WindingFill);
  p.addEllipse(QPointF(50, 25), 23, 23);
  p.addEllipse(QPointF(24, 60), 23, 23);
  p.addEllipse(QPointF(76, 60), 23, 23);
  p.addRect(QRectF(40, 35, 20, 30));
  QPainterPath stem;
  stem.moveTo(46, 58);
  stem.cubicTo(46, 80, 40, 92, 28, 100);
  stem.lineTo(72, 100);
  stem.cubicTo(60, 92, 54, 80, 54, 58);
  stem.closeSubpath();
  p.addPath(stem);
  return p.simplified();
}

// Qt applies the last transform first: the symbol is moved so that its middle is the origin, then
// scaled, turned and placed at the box's centre. Turning about the origin is what keeps an
// upside-down pip in its place. A 13 unit box gives a scale of 0.13.
void FillSuit(QPainter& painter, Suit suit, QRectF box, bool upsideDown = false) {
  painter.save();
  painter.translate(box.center());
  if (upsideDown) painter.rotate(180);
  painter.scale(box.width() / 100.0, box.height() / 100.0);
  painter.translate(-50, -50);
  painter.fillPath(SuitPath(suit), SuitColor(suit));
  painter.restore();
}

QFont IndexFont() {
  QFont f("DejaVu Sans");
  f.setBold(true);
  f.setPixelSize(19);
  return f;
}

// The rank and the symbol under it are both centred on x = 9.5: the text box runs from 0.5 to
// 18.5, the symbol from 3 to 16.
void DrawIndex(QPainter& painter, Card card) {
  const int rank = card.rankIndex();
  const QString text =
      QString::fromLatin1(RankName(rank).data(), static_cast<qsizetype>(RankName(rank).size()));
  painter.setPen(SuitColor(card.suit));
  painter.setFont(IndexFont());
  const QRectF box(0.5, 2, 18, 21);
  if (text.size() == 2) {
    // The ten is narrowed as a whole, both digits at their full height and apart, so it takes
    // the width of one letter and still reads in a narrow fan strip.
    painter.save();
    painter.translate(box.center());
    painter.scale(0.74, 1.0);
    // The squeeze applies to the rectangle too, so its width is divided by 0.74 first: about 24.3,
    // which lands on 18 again. It lies around the origin because the painter now stands at the
    // box's centre.
    painter.drawText(
        QRectF(-box.width() / 0.74 / 2, -box.height() / 2, box.width() / 0.74, box.height()),
        Qt::AlignCenter, text);
    painter.restore();
  } else {
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignVCenter, text);
  }
  FillSuit(painter, card.suit, QRectF(3, 24, 13, 13));
}

// Pip centres for the number cards, in columns left, centre, right and rows top to bottom.
struct Pip {
  qreal x;
  qreal y;
};
constexpr qreal kL = 27.5;
constexpr qreal kC = 36;
constexpr qreal kR = 44.5;
constexpr qreal kTop = 17;
constexpr qreal kBottom = 79;
constexpr qreal kMid = 48;

// Counts from 2 to 10 have a layout; any other count gives an empty list, so no pips are drawn.
// The nine and ten have four rows in the outer columns, at y = 17, about 37.7, about 58.3 and 79,
// where the six to eight have three.
std::vector<Pip> PipsFor(int count) {
  const qreal third1 = kTop + (kBottom - kTop) / 3;
  const qreal third2 = kTop + 2 * (kBottom - kTop) / 3;
  std::vector<Pip> corners{{kL, kTop}, {kR, kTop}, {kL, kBottom}, {kR, kBottom}};
  switch (count) {
    case 2:
      return {{kC, kTop}, {kC, kBottom}};
    case 3:
      return {{kC, kTop}, {kC, kMid}, {kC, kBottom}};
    case 4:
      return corners;
    case 5:
      corners.push_back({kC, kMid});
      return corners;
    case 6:
      corners.insert(corners.end(), {{kL, kMid}, {kR, kMid}});
      return corners;
    case 7:
      corners.insert(corners.end(), {{kL, kMid}, {kR, kMid}, {kC, (kTop + kMid) / 2}});
      return corners;
    case 8:
      corners.insert(corners.end(),
                     {{kL, kMid}, {kR, kMid}, {kC, (kTop + kMid) / 2}, {kC, (kMid + kBottom) / 2}});
      return corners;
    case 9:
      corners.insert(corners.end(),
                     {{kL, third1}, {kR, third1}, {kL, third2}, {kR, third2}, {kC, kMid}});
      return corners;
    case 10:
      corners.insert(corners.end(), {{kL, third1},
                                     {kR, third1},
                                     {kL, third2},
                                     {kR, third2},
                                     {kC, (kTop + third1) / 2},
                                     {kC, (third2 + kBottom) / 2}});
      return corners;
    default:
      return {};
  }
}

// The rank index runs from 0 for a two to 8 for a ten. Pips in the lower half are turned upside
// down. The extra unit in the test keeps a pip at exactly 48 upright, while the nearest row below
// it, the eight's at 63.5 or the nine's at about 58.3, is well past it.
void DrawPips(QPainter& painter, Card card) {
  const int count = card.rankIndex() + 2;
  constexpr qreal size = 13;
  for (const Pip& pip : PipsFor(count)) {
    FillSuit(painter, card.suit, QRectF(pip.x - size / 2, pip.y - size / 2, size, size),
             pip.y > kMid + 1);
  }
}

// The court cards: a figure drawn as on a real card, a bust in a frame, the same figure upside
// down below, so the card reads either way up. The King wears a crown and a beard, the Queen a
// tiara and long hair, the Jack a cap with a feather; each holds its suit.
struct CourtColours {
  QColor robe;
  QColor trim;
  QColor hair;
};

CourtColours CourtColoursFor(Card card) {
  const bool red = card.suit == kHearts || card.suit == kDiamonds;
  const QColor robe = red ? QColor(196, 30, 48) : QColor(36, 58, 130);
  const QColor hair = card.rankIndex() == 11 ? QColor(235, 235, 235) : QColor(120, 72, 30);
  return CourtColours{robe, QColor(232, 182, 40), hair};
}

// Later shapes cover earlier ones, so the order runs from back to front: hair, robe, collar, head,
// face, headgear, shield. The head is placed from the frame's top and the robe from its bottom, so
// the two meet only while the half is about 40 units high: the head then ends at 26 and the robe
// begins at 25.
void DrawCourtHalf(QPainter& painter, Card card, const QRectF& frame) {
  const int rank = card.rankIndex();  // 9 Jack, 10 Queen, 11 King
  const CourtColours colours = CourtColoursFor(card);
  const QColor line(40, 34, 30);
  const qreal cx = frame.center().x();
  const qreal bottom = frame.bottom();  // the card's middle
  const QColor skin(250, 222, 192);
  painter.setPen(QPen(line, 0.8));

  // Long hair behind the Queen's head.
  if (rank == 10) {
    painter.setBrush(colours.hair);
    painter.drawRoundedRect(QRectF(cx - 8.5, frame.top() + 13, 17, 17), 6, 6);
  }
  // Shoulders and robe, with a gold collar and a trim down the front.
  QPainterPath robe;
  robe.moveTo(frame.left() + 1, bottom);
  robe.cubicTo(frame.left() + 1, bottom - 9, cx - 12, bottom - 12, cx - 5, bottom - 15);
  robe.lineTo(cx + 5, bottom - 15);
  robe.cubicTo(cx + 12, bottom - 12, frame.right() - 1, bottom - 9, frame.right() - 1, bottom);
  robe.closeSubpath();
  painter.setBrush(colours.robe);
  painter.drawPath(robe);
  painter.setBrush(colours.trim);
  painter.drawRect(QRectF(cx - 1.6, bottom - 14, 3.2, 14));
  QPainterPath collar;
  collar.moveTo(cx - 7, bottom - 15);
  collar.quadTo(cx, bottom - 9, cx + 7, bottom - 15);
  collar.quadTo(cx, bottom - 12.5, cx - 7, bottom - 15);
  painter.drawPath(collar);
  // The head.
  painter.setBrush(skin);
  const QRectF head(cx - 6, frame.top() + 12, 12, 14);
  painter.drawEllipse(head);
  // Eyes and mouth.
  painter.setBrush(line);
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(QPointF(cx - 2.4, head.top() + 6), 0.8, 0.8);
  painter.drawEllipse(QPointF(cx + 2.4, head.top() + 6), 0.8, 0.8);
  painter.setPen(QPen(QColor(170, 60, 60), 0.8));
  painter.drawLine(QPointF(cx - 1.6, head.top() + 10.2), QPointF(cx + 1.6, head.top() + 10.2));
  // Puts the dark outline back after the mouth's red one, for the beard, headgear and shield.
  painter.setPen(QPen(line, 0.8));
  if (rank == 11) {
    // The King's beard and crown.
    QPainterPath beard;
    beard.moveTo(head.left() + 0.5, head.top() + 8);
    beard.quadTo(cx, head.bottom() + 6, head.right() - 0.5, head.top() + 8);
    beard.quadTo(cx, head.bottom() - 1, head.left() + 0.5, head.top() + 8);
    painter.setBrush(colours.hair);
    painter.drawPath(beard);
    QPolygonF crown({QPointF(cx - 7, head.top() + 2), QPointF(cx - 7, head.top() - 7),
                     QPointF(cx - 3.5, head.top() - 2.5), QPointF(cx, head.top() - 8),
                     QPointF(cx + 3.5, head.top() - 2.5), QPointF(cx + 7, head.top() - 7),
                     QPointF(cx + 7, head.top() + 2)});
    painter.setBrush(colours.trim);
    painter.drawPolygon(crown);
  } else if (rank == 10) {
    // The Queen's tiara with three pearls.
    painter.setBrush(colours.trim);
    painter.drawRoundedRect(QRectF(cx - 6.5, head.top() - 2.5, 13, 4), 1.5, 1.5);
    painter.setBrush(Qt::white);
    for (qreal dx : {-4.0, 0.0, 4.0})
      painter.drawEllipse(QPointF(cx + dx, head.top() - 3.5), 1.6, 1.6);
  } else {
    // The Jack's cap and feather.
    QPainterPath cap;
    cap.moveTo(cx - 8, head.top() + 3.5);
    cap.quadTo(cx - 6, head.top() - 5, cx + 3, head.top() - 4);
    cap.quadTo(cx + 9, head.top() - 2, cx + 8, head.top() + 3.5);
    cap.closeSubpath();
    painter.setBrush(colours.robe);
    painter.drawPath(cap);
    QPainterPath feather;
    feather.moveTo(cx + 4, head.top() - 3);
    feather.quadTo(cx + 14, head.top() - 10, cx + 15, head.top() - 1);
    feather.quadTo(cx + 10, head.top() - 5, cx + 4, head.top() - 3);
    painter.setBrush(colours.trim);
    painter.drawPath(feather);
  }
  // The suit held before the chest, on a white shield.
  const QRectF shield(frame.left() + 1.5, bottom - 11.5, 10, 10);
  painter.setBrush(Qt::white);
  painter.drawEllipse(shield);
  FillSuit(painter, card.suit, shield.adjusted(2, 2, -2, -2));
}

// The same half is drawn twice, the second time with the painter turned half a circle about the
// frame's centre, (35.5, 48), so both figures follow a change in DrawCourtHalf. The frame runs
// from x = 19.5 to 51.5, one unit clear of the index text boxes, which end at 18.5 and start again
// at 52.5.
void DrawCourt(QPainter& painter, Card card) {
  const QColor ink = SuitColor(card.suit);
  const QRectF frame(19.5, 8, 32, 80);  // between the two corner indices
  painter.setPen(QPen(ink, 1.0));
  painter.setBrush(QColor(250, 246, 232));
  painter.drawRect(frame);
  painter.save();
  // Keeps the figures off the frame's own line. restore() lifts the clip, so the dividing line
  // drawn afterwards reaches both edges and covers the seam.
  painter.setClipRect(frame.adjusted(0.5, 0.5, -0.5, -0.5));
  const QRectF top(frame.left(), frame.top(), frame.width(), frame.height() / 2);
  DrawCourtHalf(painter, card, top);
  painter.translate(frame.center());
  painter.rotate(180);
  painter.translate(-frame.center());
  DrawCourtHalf(painter, card, top);
  painter.restore();
  painter.setPen(QPen(ink, 0.8));
  painter.drawLine(QPointF(frame.left(), frame.center().y()),
                   QPointF(frame.right(), frame.center().y()));
}

void DrawAce(QPainter& painter, Card card) {
  FillSuit(painter, card.suit, QRectF(35.5 - 17, 48 - 17, 34, 34));
}

// Half a unit inside the card on each side, so that an outline one unit wide, centred on this
// edge, is not cut off by the pixmap.
QRectF CardOutline() { return QRectF(0.5, 0.5, kUnitWidth - 1, kUnitHeight - 1); }

}  // namespace

// The paths are built at the first call and shared from then on. The array's order must match the
// values of Suit: clubs, diamonds, hearts, spades. The mask keeps the index within 0 to 3.
const QPainterPath& SuitPath(Suit suit) {
  static const std::array<QPainterPath, 4> paths{ClubPath(), DiamondPath(), HeartPath(),
                                                 SpadePath()};
  return paths[static_cast<std::size_t>(suit & 3)];
}

QColor SuitColor(Suit suit) {
  return suit == kHearts || suit == kDiamonds ? kRedSuitInk : QColor(22, 24, 29);
}

// The rank index picks the middle: 12 is the ace, 9 to 11 the court cards, lower ones the two to
// the ten. The ace has to be tested first, as 12 also passes the court test.
void DrawCardFace(QPainter& painter, Card card, QColor paper) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setPen(QPen(QColor(120, 126, 134), 1.0));
  painter.setBrush(paper);
  painter.drawRoundedRect(CardOutline(), kCornerRadius, kCornerRadius);
  DrawIndex(painter, card);
  painter.save();
  // Turns the card about its own middle: a point (x, y) lands on (71 - x, 96 - y), so the index
  // centred on x = 9.5 appears again at 61.5.
  painter.translate(kUnitWidth, kUnitHeight);
  painter.rotate(180);
  DrawIndex(painter, card);
  painter.restore();
  const int rank = card.rankIndex();
  if (rank == 12) {
    DrawAce(painter, card);
  } else if (rank >= 9) {
    DrawCourt(painter, card);
  } else {
    DrawPips(painter, card);
  }
}

void DrawCardBack(QPainter& painter, QColor color) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(120, 126, 134), 1.0));
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(CardOutline(), kCornerRadius, kCornerRadius);
  const QRectF inner(4, 4, 63, 88);
  painter.setPen(QPen(Qt::black, 1.0));
  painter.setBrush(color);
  painter.drawRoundedRect(inner, 2.5, 2.5);
  // A fine lattice in a lighter shade of the back colour.
  painter.save();
  painter.setClipRect(inner.adjusted(2, 2, -2, -2));
  painter.setPen(QPen(color.lighter(135), 1.0));
  // Each diagonal runs 88 across and 88 down, the full height of the inner panel. The offsets from
  // -96 to 93 cover the panel from side to side, and the clip trims what sticks out.
  for (qreal d = -96; d < 100; d += 7) {
    painter.drawLine(QPointF(4 + d, 4), QPointF(4 + d + 88, 92));
    painter.drawLine(QPointF(4 + d + 88, 4), QPointF(4 + d, 92));
  }
  painter.restore();
  painter.setPen(QPen(color.darker(150), 1.5));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(inner.adjusted(5, 5, -5, -5), 2, 2);
}

void DrawArrow(QPainter& painter, int seat, QRectF box) {
  painter.setRenderHint(QPainter::Antialiasing);
  // Drawn pointing up in a 19 x 44 box, then turned towards the seat.
  QPainterPath p;
  p.moveTo(9.5, 0);
  p.lineTo(19, 17);
  p.lineTo(13, 17);
  p.lineTo(13, 44);
  p.lineTo(6, 44);
  p.lineTo(6, 17);
  p.lineTo(0, 17);
  p.closeSubpath();
  painter.save();
  painter.translate(box.center());
  painter.rotate(90.0 * seat);
  // The scale works along the arrow's own axes, before the turn. For odd seats the arrow lies on
  // its side, so its 19 unit width has to fill the box's height and its 44 unit length the box's
  // width: a 44 by 19 box gives a scale of 1 both ways.
  painter.scale((seat & 1 ? box.height() : box.width()) / 19.0,
                (seat & 1 ? box.width() : box.height()) / 44.0);
  painter.translate(-9.5, -22);
  painter.setPen(QPen(QColor(60, 40, 0), 1.2));
  painter.setBrush(QColor(255, 204, 51));
  painter.drawPath(p);
  painter.restore();
}

// The pixmap is sized in real screen pixels, while painters on it go on working in view pixels: 71
// wide at a ratio of 1.5 is 106.5, rounded to 107. A new QPixmap has undefined contents, so it
// must be cleared before drawing.
QPixmap CardArt::NewPixmap(int w, int h, qreal dpr) const {
  QPixmap pixmap(static_cast<int>(std::lround(w * dpr)), static_cast<int>(std::lround(h * dpr)));
  pixmap.setDevicePixelRatio(dpr);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

// Faces, back and shadow are all drawn at the card size and so go together. Arrows carry their
// size in their key and Background checks its own, so both outlive a change here.
void CardArt::SetSize(int cardWidth, int cardHeight, qreal devicePixelRatio) {
  if (cardWidth == width_ && cardHeight == height_ && devicePixelRatio == dpr_) return;
  width_ = cardWidth;
  height_ = cardHeight;
  dpr_ = devicePixelRatio;
  faces_.clear();
  backPixmap_ = QPixmap();
  shadow_ = QPixmap();
}

// The old colours are compared before they are overwritten. Plain faces have white paper and stay;
// keys from 64 up are the highlighted ones.
void CardArt::SetColors(QColor back, QColor highlight) {
  if (back != back_) backPixmap_ = QPixmap();
  if (highlight != highlight_) {
    faces_.removeIf([](const auto& entry) { return entry.key() >= 64; });
  }
  back_ = back;
  highlight_ = highlight;
}

// Card codes must stay below 64, or plain and highlighted keys would collide. The reference points
// into the hash, so it must not be kept while another face is added or the cache is cleared.
const QPixmap& CardArt::Face(Card card, bool highlighted) {
  const int key = CardToCode(card) + (highlighted ? 64 : 0);
  auto it = faces_.find(key);
  if (it != faces_.end()) return *it;
  QPixmap pixmap = NewPixmap(width_, height_, dpr_);
  QPainter painter(&pixmap);
  painter.scale(width_ / kUnitWidth, height_ / kUnitHeight);
  DrawCardFace(painter, card, highlighted ? highlight_ : QColor(Qt::white));
  painter.end();
  return *faces_.insert(key, pixmap);
}

const QPixmap& CardArt::Back() {
  if (!backPixmap_.isNull()) return backPixmap_;
  backPixmap_ = NewPixmap(width_, height_, dpr_);
  QPainter painter(&backPixmap_);
  painter.scale(width_ / kUnitWidth, height_ / kUnitHeight);
  DrawCardBack(painter, back_);
  return backPixmap_;
}

// The key packs the seat into the two low bits, the width and height into 12 bits each, and the
// screen scale in quarters above them, so 1.25 counts as 5. The width and height must stay below
// 4096 and the seat within 0 to 3, or they would run into their neighbours' bits.
const QPixmap& CardArt::Arrow(int seat, int width, int height, qreal devicePixelRatio) {
  const int key =
      seat | (width << 2) | (height << 14) | (static_cast<int>(devicePixelRatio * 4) << 26);
  auto it = arrows_.find(key);
  if (it != arrows_.end()) return *it;
  QPixmap pixmap = NewPixmap(width, height, devicePixelRatio);
  QPainter painter(&pixmap);
  DrawArrow(painter, seat, QRectF(0, 0, width, height));
  painter.end();
  return *arrows_.insert(key, pixmap);
}

// This painter is not scaled to card units, so the corner radius of 5 units is converted by hand:
// at a card width of 142 it is 10.
const QPixmap& CardArt::Shadow() {
  if (!shadow_.isNull()) return shadow_;
  shadow_ = NewPixmap(width_, height_, dpr_);
  QPainter painter(&shadow_);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 55));
  const qreal radius = 5.0 * width_ / kUnitWidth;
  painter.drawRoundedRect(QRectF(0, 0, width_, height_), radius, radius);
  return shadow_;
}

// Only the latest cloth is kept, and a change of size, scale or colour replaces it. The light
// fades out at 0.7 of the longer side: for 1000 by 600 that is 700 from the centre, past the
// corners at about 583.
const QPixmap& CardArt::Background(QSize size, QColor table, qreal devicePixelRatio) {
  if (!background_.isNull() && background_.deviceIndependentSize().toSize() == size &&
      background_.devicePixelRatio() == devicePixelRatio && backgroundColor_ == table) {
    return background_;
  }
  // Opaque, so that copying it is a plain copy with no blending.
  background_ = QPixmap(size * devicePixelRatio);
  background_.setDevicePixelRatio(devicePixelRatio);
  background_.fill(table);
  backgroundColor_ = table;
  QPainter painter(&background_);
  QRadialGradient light(QPointF(size.width() / 2.0, size.height() / 2.0),
                        std::max(size.width(), size.height()) * 0.7);
  light.setColorAt(0.0, table.lighter(104));
  light.setColorAt(1.0, table.darker(150));
  painter.fillRect(QRect(QPoint(0, 0), size), light);
  return background_;
}

}  // namespace vexor::shell
