#pragma once
// Paints the table (background, hands, trick, arrow, text lines) and the start screen. The view
// paints through these into its off-screen pixmap; the screenshot command and the benchmark
// paint into an image the same way.

#include <QColor>
#include <QPainter>
#include <QSize>
#include <bitset>

#include "shell/card_art.hpp"
#include "shell/start_screen.hpp"
#include "shell/table_scene.hpp"

namespace vexor::shell {

struct TableColors {
  QColor table{0, 128, 0};
  QColor text{0, 0, 0};
  QColor highlight{255, 255, 128};
  QColor cardBack{255, 127, 127};
};

// Lays out `scene` for a view of `size` pixels.
TableLayout LayOutScene(const TableScene& scene, QSize size);

// Paints the table; `art` is sized to the layout's cards and `dpr` first.
void PaintTable(QPainter& painter, QSize size, qreal dpr, const TableScene& scene,
                const TableLayout& layout, const TableColors& colors, CardArt& art);

// Paints the start screen; `hovered` is the button under the mouse (-1 none), `enabled` says
// which buttons lead somewhere yet.
void PaintStartScreen(QPainter& painter, QSize size, QColor face, const StartScreenLayout& layout,
                      int hovered, std::bitset<6> enabled);

}  // namespace vexor::shell
