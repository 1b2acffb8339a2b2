#pragma once
// Where everything on the card table goes: the size of the cards for the window, the four
// hands, the trick, the arrow, and which card a click lands on. Plain geometry in the view's
// pixels, so the view, the screenshot command and the tests agree on it without Qt.

#include <array>
#include <optional>
#include <vector>

#include "model/cards.hpp"

namespace vexor::shell {

struct Rect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  constexpr int right() const { return x + w; }
  constexpr int bottom() const { return y + h; }
  constexpr bool contains(int px, int py) const {
    return px >= x && px < x + w && py >= y && py < y + h;
  }
  constexpr bool isEmpty() const { return w <= 0 || h <= 0; }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Card pictures are 71 x 96 at 100%; the table is never drawn smaller than 560 x 340, the view's
// minimum size.
inline constexpr int kCardWidth = 71;
inline constexpr int kCardHeight = 96;
inline constexpr int kMinTableWidth = 560;
inline constexpr int kMinTableHeight = 340;
// Cards have their full size in a view of this size, grow in a larger one and shrink, down to
// the smallest scale, in a smaller one.
inline constexpr int kFullScaleWidth = 800;
inline constexpr int kFullScaleHeight = 560;
inline constexpr double kMinScale = 0.6;
inline constexpr double kMaxScale = 3.0;

// Sizes at one scale. At scale 1 they are the design sizes: backs 12 pixels apart, the hands
// 5 pixels from the edge, the arrow 25 pixels from a North or South hand and 125 from an East
// or West hand.
struct TableMetrics {
  double scale = 1.0;
  int cardWidth = kCardWidth;
  int cardHeight = kCardHeight;
  int backStep = 12;  // between overlapping card backs
  int faceStep = 19;  // between face-up cards of one suit: room for the corner index
  int suitGap = 9;    // extra space between two suits in a row
  int rowStep = 38;   // between the suit rows of an East or West hand: rank and suit show
  int margin = 5;     // hands from the table's edge
  int trickGap = 30;  // trick cards out from the table's centre
  int arrowGapNorthSouth = 25;
  int arrowGapEastWest = 125;
  int arrowLong = 44;
  int arrowShort = 19;
};

double ScaleForView(int width, int height);
TableMetrics MetricsForScale(double scale);

// The drawing area: a smaller window is drawn as if it had the minimum size.
struct TableArea {
  int width = kMinTableWidth;
  int height = kMinTableHeight;
};
TableArea AreaForView(int width, int height);

// Suits of a face-up hand, left to right: trumps first and the colours alternating during the
// play, spades-hearts-diamonds-clubs otherwise.
std::array<Suit, 4> SuitDisplayOrder(std::optional<Strain> contractStrainInPlay);

struct HandView {
  CardSet cards{};
  bool faceUp = false;
};

struct PlacedCard {
  Seat seat = kNoSeat;
  Card card{};  // no card for a face-down back
  Rect rect{};
};

struct TableLayout {
  TableMetrics metrics{};
  TableArea area{};
  std::vector<PlacedCard> cards;  // in drawing order: later cards lie on top
  std::array<Rect, 4> handBounds{};
  std::array<Rect, 4> trick{};  // the card each seat has in the trick
  std::array<Rect, 4> arrow{};  // pointing at each seat
  // The contract and auction panel in the top right corner, with the last-trick button at its
  // foot; empty while there is no contract.
  Rect panel{};
  Rect lastTrickButton{};
  int panelAuctionRows = 0;  // the latest rows of the auction that fit in the panel
};

TableLayout LayOutTable(const TableMetrics& metrics, TableArea area,
                        const std::array<HandView, 4>& hands, const std::array<Suit, 4>& suitOrder);

// Sizes of the contract panel at one scale: the lines of text and the button.
struct PanelMetrics {
  int width = 0;
  int pad = 0;
  int line = 0;
  int button = 0;
};
PanelMetrics PanelMetricsFor(double scale);

// Adds the contract panel for an auction of `auctionRows` rows to a laid-out table: as many of
// the latest rows as fit above the East hand.
void PlaceContractPanel(TableLayout& layout, int auctionRows);

// Where the bidding box goes, in screen pixels: centred over the table with its foot just above
// the user's South hand, so the user's cards always show; where the screen has no room above
// the hand, beside the window instead. `view` is the table view on the screen and `southHand`
// the hand's bounds in the view.
Rect PlaceBiddingBox(const Rect& view, const Rect& southHand, int boxWidth, int boxHeight,
                     const Rect& screen);

// The face-up card of `seat` under the point, the one on top where cards overlap.
std::optional<Card> CardAt(const TableLayout& layout, Seat seat, int x, int y);
// Any seat's card under the point (the seat tried first to last, North first).
std::optional<PlacedCard> CardAtAnySeat(const TableLayout& layout, int x, int y);

}  // namespace vexor::shell
