#pragma once
// The toolbar's pictures: our own small SVG drawings, one per command, rendered sharp at every
// screen scale. The three colour commands show the colour chosen now.

#include <QColor>
#include <QIcon>
#include <string>

namespace vexor::shell {

struct IconColours {
  QColor cardBack{255, 127, 127};
  QColor table{0, 128, 0};
  QColor highlight{255, 255, 128};
};

// The SVG source of a command's picture, empty for a command without one.
std::string ToolbarIconSvg(int command, const IconColours& colours);
QIcon ToolbarIcon(int command, const IconColours& colours);

}  // namespace vexor::shell
