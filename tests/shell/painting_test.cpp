// The pictures: card art at 100% and 200%, and a painted table with its cards where the layout
// puts them.

#include <QImage>
#include <QTest>

#include "shell/card_art.hpp"
#include "shell/screenshot.hpp"
#include "shell/table_painter.hpp"

using namespace vexor;
using namespace vexor::shell;

class PaintingTest : public QObject {
  Q_OBJECT

 private slots:
  void cardPicturesHaveDeviceSizedPixels_data() {
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("100%") << 1.0;
    QTest::newRow("200%") << 2.0;
  }
  void cardPicturesHaveDeviceSizedPixels() {
    QFETCH(qreal, dpr);
    CardArt art;
    art.SetSize(kCardWidth, kCardHeight, dpr);
    const QPixmap& face = art.Face(MakeCard(kHearts, 12), false);
    QCOMPARE(face.size(), QSize(kCardWidth, kCardHeight) * dpr);
    QCOMPARE(face.devicePixelRatio(), dpr);
    QCOMPARE(art.Back().size(), QSize(kCardWidth, kCardHeight) * dpr);
  }

  void suitsAreRedAndBlack() {
    QVERIFY(SuitColor(kHearts).red() > 150 && SuitColor(kHearts).green() < 60);
    QCOMPARE(SuitColor(kDiamonds), SuitColor(kHearts));
    QVERIFY(SuitColor(kSpades).lightness() < 40);
    QCOMPARE(SuitColor(kClubs), SuitColor(kSpades));
  }

  void highlightedCardUsesTheHighlightColour() {
    CardArt art;
    art.SetSize(kCardWidth, kCardHeight, 1.0);
    art.SetColors(QColor(255, 127, 127), QColor(255, 255, 128));
    const QImage plain = art.Face(MakeCard(kClubs, 3), false).toImage();
    const QImage lit = art.Face(MakeCard(kClubs, 3), true).toImage();
    // A point of paper away from the pips and the indices.
    QCOMPARE(plain.pixelColor(60, 48), QColor(Qt::white));
    QCOMPARE(lit.pixelColor(60, 48), QColor(255, 255, 128));
  }

  void midPlayTableShowsTheHandsAndTheTrick() {
    const QSize size(1280, 800);
    const QImage image = RenderMidPlayTable(size, 1.0);
    QCOMPARE(image.size(), size);
    EngineState e;
    SetUpMidPlayDeal(e);
    FrameState frame;
    frame.phase = kPhasePlay;
    frame.faceUp = VisibleHands(frame, e);
    const TableLayout layout = LayOutScene(BuildTableScene(e, frame, SceneInputs{}), size);
    // The last card of South's row is a face: white paper at its right edge.
    const Rect south = layout.handBounds[kSouth];
    QCOMPARE(image.pixelColor(south.right() - 8, south.y + south.h / 2), QColor(Qt::white));
    // Between the hands lies the cloth, green.
    const QColor cloth = image.pixelColor(200, 200);
    QVERIFY(cloth.green() > cloth.red() + 40 && cloth.green() > cloth.blue() + 40);
  }
};

QTEST_MAIN(PaintingTest)
#include "painting_test.moc"
