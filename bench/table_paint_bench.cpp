// A repaint of the full table at 1280 x 800: the target is under 5 ms, with no flicker (the view
// paints off-screen and copies the picture in one piece).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "shell/screenshot.hpp"
#include "shell/table_painter.hpp"

namespace {

using namespace vexor;
using namespace vexor::shell;

void PaintFullTable(benchmark::State& state, qreal dpr) {
  const QSize size(1280, 800);
  EngineState e;
  SetUpMidPlayDeal(e);
  FrameState frame;
  frame.phase = kPhasePlay;
  frame.showMode = kShowAllHands;  // every hand face up: the most cards to draw
  frame.faceUp = VisibleHands(frame, e);
  const TableScene scene = BuildTableScene(e, frame, SceneInputs{});
  QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(dpr);
  CardArt art;
  const TableColors colors;
  for (auto _ : state) {
    // Layout and painting, as the view does for every paint; the card pictures stay cached.
    const TableLayout layout = LayOutScene(scene, size);
    QPainter painter(&image);
    PaintTable(painter, size, dpr, scene, layout, colors, art);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}

void BM_RepaintTable1280x800(benchmark::State& state) { PaintFullTable(state, 1.0); }
void BM_RepaintTable1280x800At200(benchmark::State& state) { PaintFullTable(state, 2.0); }
BENCHMARK(BM_RepaintTable1280x800)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintTable1280x800At200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
