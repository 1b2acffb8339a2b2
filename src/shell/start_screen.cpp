/*
 * Fits the start screen into a view and maps between the two coordinate systems. LayOutStartScreen
 * fixes scale and origin; toView uses them for drawing positions and StartButtonAt reverses them
 * for a point.
 */
#include "shell/start_screen.hpp"

#include <algorithm>
#include <cmath>

namespace vexor::shell {

namespace {
// The titles lie above and below the buttons; the whole composition is this tall.
constexpr int kTopExtra = -kMainTitle.y;
constexpr int kCompositionHeight = kTopExtra + kSubTitle.bottom();
}  // namespace

// Rounds the edges, not the size, so rectangles that share an edge still meet after scaling.
Rect StartScreenLayout::toView(const Rect& r) const {
  const auto at = [this](int v, int origin) {
    return origin + static_cast<int>(std::lround(v * scale));
  };
  const int x = at(r.x, originX);
  const int y = at(r.y, originY);
  return Rect{x, y, at(r.right(), originX) - x, at(r.bottom(), originY) - y};
}

StartScreenLayout LayOutStartScreen(int viewWidth, int viewHeight) {
  StartScreenLayout layout;
  const double byWidth = viewWidth / (kStartWidth + 40.0);
  const double byHeight = viewHeight / (kCompositionHeight + 40.0);
  // A 680 by 558 view gives scale 1 and origin (20, 115), the 115 being a 20 margin plus 95 for
  // the title above. Smaller views keep scale 1 and run off the right or bottom.
  layout.scale = std::clamp(std::min(byWidth, byHeight), 1.0, kMaxScale);
  const int width = static_cast<int>(std::lround(kStartWidth * layout.scale));
  const int height = static_cast<int>(std::lround(kCompositionHeight * layout.scale));
  layout.originX = std::max(0, (viewWidth - width) / 2);
  layout.originY = std::max(0, (viewHeight - height) / 2) +
                   static_cast<int>(std::lround(kTopExtra * layout.scale));
  return layout;
}

int StartButtonAt(const StartScreenLayout& layout, int viewX, int viewY) {
  const double x = (viewX - layout.originX) / layout.scale;
  const double y = (viewY - layout.originY) / layout.scale;
  for (std::size_t i = 0; i < kStartButtons.size(); ++i) {
    const Rect& r = kStartButtons[i].rect;
    if (x > r.x && x < r.right() && y > r.y && y < r.bottom()) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace vexor::shell
