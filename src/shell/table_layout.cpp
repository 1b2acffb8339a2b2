#include "shell/table_layout.hpp"

#include <algorithm>
#include <cmath>

namespace vexor::shell {

namespace {

// Rounds to the nearest pixel, halves away from zero: 19 at scale 1.5 is 28.5 and becomes 29.
int Scaled(int v, double scale) { return static_cast<int>(std::lround(v * scale)); }

// The cards of one suit from the Ace down.
std::vector<Card> SuitCards(const CardSet& hand, Suit suit) {
  std::vector<Card> out;
  for (int rank = kRankCount - 1; rank >= 0; --rank) {
    const Card c = MakeCard(suit, rank);
    if (hand.holds(c)) out.push_back(c);
  }
  return out;
}

// The face-up cards of a hand as one row in display order, with the x offset of each card.
struct RowCard {
  Card card;
  int offset;
};
// A new suit moves on by the gap as well as the step, and a void suit adds nothing. With step 19
// and gap 9, two spades and a heart get the offsets 0, 19 and 47.
std::vector<RowCard> FaceUpRow(const CardSet& hand, const std::array<Suit, 4>& order, int step,
                               int gap) {
  std::vector<RowCard> row;
  int x = 0;
  bool first = true;
  for (Suit suit : order) {
    const auto cards = SuitCards(hand, suit);
    if (cards.empty()) continue;
    if (!first) x += gap;
    for (const Card& c : cards) {
      if (!first) x += step;
      row.push_back({c, x});
      first = false;
    }
  }
  return row;
}

// Only the last card shows its full width, so offsets ending at 47 with 71-pixel cards make a row
// of 118.
int RowWidth(const std::vector<RowCard>& row, int cardWidth) {
  return row.empty() ? 0 : row.back().offset + cardWidth;
}

// A step that keeps `count` cards within `room`, never wider than `step`.
int FittingStep(int count, int room, int cardWidth, int step, int minStep) {
  // One card has no step to fit, and returning here also avoids dividing by zero.
  if (count <= 1) return step;
  // Eight 71-pixel cards in 189 pixels give 118 / 7 = 16, below the usual 19. When even minStep is
  // too wide, minStep still applies and the row exceeds the room. The clamp needs minStep to be no
  // greater than step.
  const int fit = (room - cardWidth) / (count - 1);
  return std::clamp(fit, minStep, step);
}

class Builder {
 public:
  Builder(const TableMetrics& m, TableArea area, const std::array<Suit, 4>& order)
      : m_(m), area_(area), order_(order) {
    layout_.metrics = m;
    layout_.area = area;
  }

  void NorthSouth(Seat seat, const HandView& hand) {
    const int y = seat == kNorth ? m_.margin : area_.height - m_.margin - m_.cardHeight;
    std::vector<RowCard> row;
    if (hand.faceUp) {
      row = FaceUpRow(hand.cards, order_, m_.faceStep, m_.suitGap);
      const int room = area_.width - 2 * m_.margin;
      if (RowWidth(row, m_.cardWidth) > room) {
        // The fitted step covers only the overlaps, so the three gaps a four-suit hand can have
        // are taken off the room first.
        const int step =
            FittingStep(hand.cards.length(), room - 3 * m_.suitGap, m_.cardWidth, m_.faceStep, 4);
        row = FaceUpRow(hand.cards, order_, step, m_.suitGap);
      }
    } else {
      // Backs carry an empty card, so hit testing passes over them and the painter draws the back
      // picture.
      for (int i = 0; i < hand.cards.length(); ++i) row.push_back({Card{}, i * m_.backStep});
    }
    const int width = RowWidth(row, m_.cardWidth);
    const int x0 = (area_.width - width) / 2;
    for (const RowCard& rc : row) Place(seat, rc.card, x0 + rc.offset, y);
    // An empty hand gets zero width and height, which Arrows recognises through isEmpty.
    layout_.handBounds[seat] = Rect{x0, y, width, row.empty() ? 0 : m_.cardHeight};
  }

  void EastWest(Seat seat, const HandView& hand) {
    if (hand.faceUp) {
      EastWestFaceUp(seat, hand.cards);
    } else {
      EastWestFaceDown(seat, hand.cards.length());
    }
  }

  void Trick() {
    const int cx = area_.width / 2;
    const int cy = area_.height / 2;
    const int w = m_.cardWidth;
    const int h = m_.cardHeight;
    // North and South leave room for their arrows; in a small window the cards close up into a
    // cross rather than run into the hands.
    const int northSouthRoom =
        cy - (m_.margin + h + m_.arrowGapNorthSouth + m_.arrowLong + m_.margin);
    // A negative gap makes the North and South cards overlap. At height 366 and scale 1 the room
    // is 183 - 175 = 8, so 8 - 96 = -88 is held at -32: North starts at y 119 and South at 151.
    // The limit of a third of a card keeps North's upper part in view.
    const int gapY = std::clamp(northSouthRoom - h, -h / 3, m_.trickGap);
    layout_.trick[kWest] = Rect{cx - m_.trickGap - w, cy - h / 2, w, h};
    layout_.trick[kEast] = Rect{cx + m_.trickGap, cy - h / 2, w, h};
    layout_.trick[kNorth] = Rect{cx - w / 2, cy - gapY - h, w, h};
    layout_.trick[kSouth] = Rect{cx - w / 2, cy + gapY, w, h};
  }

  void Arrows() {
    const int cx = area_.width / 2;
    const int cy = area_.height / 2;
    const int lng = m_.arrowLong;
    const int sht = m_.arrowShort;
    const Rect& north = layout_.handBounds[kNorth];
    const Rect& south = layout_.handBounds[kSouth];
    const Rect& west = layout_.handBounds[kWest];
    const Rect& east = layout_.handBounds[kEast];
    // A hand with no cards counts as one card deep, so its arrow still has an edge to be measured
    // from.
    const int northEdge = north.isEmpty() ? m_.margin + m_.cardHeight : north.bottom();
    const int southEdge = south.isEmpty() ? area_.height - m_.margin - m_.cardHeight : south.y;
    const int westEdge = west.isEmpty() ? m_.margin + m_.cardWidth : west.right();
    const int eastEdge = east.isEmpty() ? area_.width - m_.margin - m_.cardWidth : east.x;
    layout_.arrow[kNorth] = Rect{cx - sht / 2, northEdge + m_.arrowGapNorthSouth, sht, lng};
    layout_.arrow[kSouth] = Rect{cx - sht / 2, southEdge - m_.arrowGapNorthSouth - lng, sht, lng};
    // East and West keep their distance from the hand but stay clear of the trick when the hand
    // is wide.
    const int westX =
        std::min(westEdge + m_.arrowGapEastWest, layout_.trick[kWest].x - lng - m_.margin);
    const int eastX =
        std::max(eastEdge - m_.arrowGapEastWest - lng, layout_.trick[kEast].right() + m_.margin);
    // The distance from the hand has the last word: if the arrow cannot clear both the hand and
    // the trick, it stays a margin off the hand. With a face-down West hand at width 600, the edge
    // is 76, the wanted 201 is cut to 150 by the trick, and 150 stands because it is beyond 81.
    layout_.arrow[kWest] = Rect{std::max(westX, westEdge + m_.margin), cy - sht / 2, lng, sht};
    layout_.arrow[kEast] =
        Rect{std::min(eastX, eastEdge - m_.margin - lng), cy - sht / 2, lng, sht};
  }

  // Moves the result out, so this must be the last call on the builder.
  TableLayout Take() { return std::move(layout_); }

 private:
  void Place(Seat seat, Card card, int x, int y) {
    layout_.cards.push_back(PlacedCard{seat, card, Rect{x, y, m_.cardWidth, m_.cardHeight}});
  }

  void EastWestFaceDown(Seat seat, int count) {
    // Thirteen backs at scale 1 take 12 * 12 + 96 = 240 pixels; the zero case keeps an empty hand
    // from getting a negative step count.
    const int height = count == 0 ? 0 : (count - 1) * m_.backStep + m_.cardHeight;
    const int x = seat == kWest ? m_.margin : area_.width - m_.margin - m_.cardWidth;
    const int y0 = (area_.height - height) / 2;
    for (int i = 0; i < count; ++i) Place(seat, Card{}, x, y0 + i * m_.backStep);
    layout_.handBounds[seat] = Rect{x, y0, count == 0 ? 0 : m_.cardWidth, height};
  }

  // One row per suit in display order, so the corner indices of every card show.
  void EastWestFaceUp(Seat seat, const CardSet& hand) {
    std::vector<std::vector<Card>> rows;
    for (Suit suit : order_) {
      auto cards = SuitCards(hand, suit);
      if (!cards.empty()) rows.push_back(std::move(cards));
    }
    std::size_t longest = 0;
    for (const auto& r : rows) longest = std::max(longest, r.size());
    // The rows open up to half a card apart where the table is tall enough, so each row shows
    // more than its corner; they never reach the North and South hands.
    const int tallest = area_.height - 2 * (2 * m_.margin + m_.cardHeight) - 2 * m_.rowStep;
    int rowStep = m_.rowStep;
    if (rows.size() > 1) {
      const int fit = (tallest - m_.cardHeight) / static_cast<int>(rows.size() - 1);
      rowStep = std::clamp(fit, m_.rowStep, m_.cardHeight / 2);
    }
    // A hand may reach no further than the trick leaves room for.
    const int room = area_.width / 2 - m_.trickGap - m_.cardWidth - 2 * m_.margin;
    const int step = FittingStep(static_cast<int>(longest), room, m_.cardWidth, m_.faceStep, 4);
    const int width = longest == 0 ? 0 : static_cast<int>(longest - 1) * step + m_.cardWidth;
    const int height =
        rows.empty() ? 0 : static_cast<int>(rows.size() - 1) * rowStep + m_.cardHeight;
    const int x0 = seat == kWest ? m_.margin : area_.width - m_.margin - width;
    const int y0 = (area_.height - height) / 2;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      for (std::size_t i = 0; i < rows[r].size(); ++i) {
        Place(seat, rows[r][i], x0 + static_cast<int>(i) * step,
              y0 + static_cast<int>(r) * rowStep);
      }
    }
    layout_.handBounds[seat] = Rect{x0, y0, width, height};
  }

  const TableMetrics& m_;
  TableArea area_;
  const std::array<Suit, 4>& order_;
  TableLayout layout_;
};

}  // namespace

double ScaleForView(int width, int height) {
  const double byWidth = static_cast<double>(width) / kFullScaleWidth;
  const double byHeight = static_cast<double>(height) / kFullScaleHeight;
  return std::clamp(std::min(byWidth, byHeight), kMinScale, kMaxScale);
}

TableMetrics MetricsForScale(double scale) {
  const TableMetrics base;
  TableMetrics m;
  m.scale = scale;
  // Each size is paired with its design value. A pixel size added to TableMetrics must be listed
  // here too, or it keeps its unscaled default.
  for (auto [out, in] : {std::pair{&m.cardWidth, base.cardWidth},
                         {&m.cardHeight, base.cardHeight},
                         {&m.backStep, base.backStep},
                         {&m.faceStep, base.faceStep},
                         {&m.suitGap, base.suitGap},
                         {&m.rowStep, base.rowStep},
                         {&m.margin, base.margin},
                         {&m.trickGap, base.trickGap},
                         {&m.arrowGapNorthSouth, base.arrowGapNorthSouth},
                         {&m.arrowGapEastWest, base.arrowGapEastWest},
                         {&m.arrowLong, base.arrowLong},
                         {&m.arrowShort, base.arrowShort}}) {
    *out = Scaled(in, scale);
  }
  return m;
}

TableArea AreaForView(int width, int height) {
  return TableArea{std::max(width, kMinTableWidth), std::max(height, kMinTableHeight)};
}

std::array<Suit, 4> SuitDisplayOrder(std::optional<Strain> strain) {
  if (!strain) return {kSpades, kHearts, kDiamonds, kClubs};
  switch (*strain) {
    case kClubs:
      return {kClubs, kHearts, kSpades, kDiamonds};
    case kDiamonds:
      return {kDiamonds, kSpades, kHearts, kClubs};
    case kHearts:
      return {kHearts, kSpades, kDiamonds, kClubs};
    default:
      return {kSpades, kHearts, kClubs, kDiamonds};  // spades and notrump
  }
}

TableLayout LayOutTable(const TableMetrics& metrics, TableArea area,
                        const std::array<HandView, 4>& hands,
                        const std::array<Suit, 4>& suitOrder) {
  Builder b(metrics, area, suitOrder);
  b.NorthSouth(kNorth, hands[kNorth]);
  b.EastWest(kEast, hands[kEast]);
  b.NorthSouth(kSouth, hands[kSouth]);
  b.EastWest(kWest, hands[kWest]);
  b.Trick();
  b.Arrows();
  return b.Take();
}

PanelMetrics PanelMetricsFor(double scale) {
  return PanelMetrics{Scaled(172, scale), Scaled(7, scale), Scaled(17, scale), Scaled(22, scale)};
}

void PlaceContractPanel(TableLayout& layout, int auctionRows) {
  const TableMetrics& m = layout.metrics;
  const PanelMetrics p = PanelMetricsFor(m.scale);
  // Contract, tricks and the seat heads, then the auction rows, then the button.
  const int fixed = 2 * p.pad + 3 * p.line + p.pad + p.button;
  const Rect& east = layout.handBounds[kEast];
  const int bottom = east.isEmpty() ? layout.area.height / 2 - m.cardHeight / 2 : east.y - m.margin;
  const int room = bottom - m.margin - fixed;
  layout.panelAuctionRows = std::clamp(room / std::max(p.line, 1), 0, auctionRows);
  const int height = fixed + layout.panelAuctionRows * p.line;
  layout.panel = Rect{layout.area.width - m.margin - p.width, m.margin, p.width, height};
  layout.lastTrickButton = Rect{layout.panel.x + p.pad, layout.panel.bottom() - p.pad - p.button,
                                p.width - 2 * p.pad, p.button};
}

Rect PlaceBiddingBox(const Rect& view, const Rect& southHand, int boxWidth, int boxHeight,
                     const Rect& screen) {
  constexpr int kGap = 8;
  const int handTop = view.y + (southHand.isEmpty() ? view.h : southHand.y);
  const int centreX = view.x + (view.w - boxWidth) / 2;
  const int x = std::clamp(centreX, screen.x, std::max(screen.x, screen.right() - boxWidth));
  // Its foot just above the hand; on a short table it may reach over the menus, never off the
  // screen.
  const int above = handTop - kGap - boxHeight;
  if (above >= screen.y) return Rect{x, above, boxWidth, boxHeight};
  // No room above the hand: beside the window, right or left, level with the table's middle.
  const int y = std::clamp(view.y + (view.h - boxHeight) / 2, screen.y,
                           std::max(screen.y, screen.bottom() - boxHeight));
  if (view.right() + kGap + boxWidth <= screen.right())
    return Rect{view.right() + kGap, y, boxWidth, boxHeight};
  if (view.x - kGap - boxWidth >= screen.x) {
    return Rect{view.x - kGap - boxWidth, y, boxWidth, boxHeight};
  }
  // A small screen: over the table, right or left of the hand.
  const int handRight = view.x + southHand.right();
  const int handLeft = view.x + southHand.x;
  if (handRight + kGap + boxWidth <= screen.right())
    return Rect{handRight + kGap, y, boxWidth, boxHeight};
  if (handLeft - kGap - boxWidth >= screen.x) {
    return Rect{handLeft - kGap - boxWidth, y, boxWidth, boxHeight};
  }
  // A screen too small for any of these: as high as it goes, which covers the least of the hand.
  return Rect{x, screen.y, boxWidth, boxHeight};
}

std::optional<Card> CardAt(const TableLayout& layout, Seat seat, int x, int y) {
  // Searching from the end finds the card drawn last, which is the one visible where cards
  // overlap.
  for (auto it = layout.cards.rbegin(); it != layout.cards.rend(); ++it) {
    if (it->seat == seat && it->card.isValid() && it->rect.contains(x, y)) return it->card;
  }
  return std::nullopt;
}

std::optional<PlacedCard> CardAtAnySeat(const TableLayout& layout, int x, int y) {
  for (Seat s = kNorth; s <= kWest; ++s) {
    // Between seats the seat order decides, not the drawing order. The returned rectangle is left
    // empty; only the seat and card are filled in.
    if (const auto c = CardAt(layout, s, x, y)) return PlacedCard{s, *c, {}};
  }
  return std::nullopt;
}

}  // namespace vexor::shell
