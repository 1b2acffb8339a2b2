#pragma once
// Our own card artwork, drawn in code: faces with large corner indices (rank over suit,
// top-left, so a fanned hand reads), backs in the "Card Color", the arrows. Each picture is
// rendered once per size and screen scale into a pixmap, so painting the table only copies.

#include <QColor>
#include <QHash>
#include <QPainterPath>
#include <QPixmap>

#include "model/cards.hpp"

namespace vexor::shell {

// The red of hearts and diamonds, wherever the windows show red: suits, red-suit texts and a
// vulnerable side's mark.
inline const QColor kRedSuitInk{200, 16, 46};

// A suit symbol filling a 100 x 100 box.
const QPainterPath& SuitPath(Suit suit);
QColor SuitColor(Suit suit);

class CardArt {
 public:
  // Card size in the view's pixels and the screen's device pixel ratio.
  void SetSize(int cardWidth, int cardHeight, qreal devicePixelRatio);
  void SetColors(QColor back, QColor highlight);

  const QPixmap& Face(Card card, bool highlighted);
  const QPixmap& Back();
  const QPixmap& Arrow(int seat, int width, int height, qreal devicePixelRatio);
  // The soft shadow under a card, offset by the caller.
  const QPixmap& Shadow();
  // The cloth: the table colour with a soft light in the middle, drawn once per size.
  const QPixmap& Background(QSize size, QColor table, qreal devicePixelRatio);

  int cardWidth() const { return width_; }
  int cardHeight() const { return height_; }

 private:
  QPixmap NewPixmap(int w, int h, qreal dpr) const;
  int width_ = 71;
  int height_ = 96;
  qreal dpr_ = 1.0;
  QColor back_{0xFF, 0x7F, 0x7F};
  QColor highlight_{0xFF, 0xFF, 0x80};
  QHash<int, QPixmap> faces_;  // card code, +64 when highlighted
  QPixmap backPixmap_;
  QHash<int, QPixmap> arrows_;
  QPixmap shadow_;
  QPixmap background_;
  QColor backgroundColor_;
};

// Draws one face or back at card scale (71 x 96 units) into `painter`; the pixmaps use these.
void DrawCardFace(QPainter& painter, Card card, QColor paper);
void DrawCardBack(QPainter& painter, QColor color);
void DrawArrow(QPainter& painter, int seat, QRectF box);

}  // namespace vexor::shell
