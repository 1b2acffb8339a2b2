#pragma once
// How a call looks in the bidding box, on its button and on the auction sheet: the level or
// word, then the suit symbol in its suit's colour.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

#include "engine/engine.hpp"

namespace vexor::shell {

// The ink of the box's texts, and of the black suits.
inline const QColor kCallInk{24, 24, 28};

// "♣" "♦" "♥" "♠", "NT" for notrump.
QString StrainSymbolText(Strain strain);
// Red for hearts and diamonds, the call ink for clubs, spades and notrump.
QColor StrainInk(Strain strain);
QFont CallFont(const QFont& base, int pixelSize, bool bold);

// Draws one call centred in `box`: the level (or word) and, for a suit bid, the symbol after it
// in its suit's colour (in `ink` like the rest when `dimmed`).
void DrawCall(QPainter& painter, const QRectF& box, Call call, const QColor& ink,
              bool dimmed = false);

}  // namespace vexor::shell
