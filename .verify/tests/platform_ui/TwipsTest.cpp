/*
 * Pins the conversion between twips and pixels at 15 twips to the pixel, both as plain numbers and
 * as a widget's geometry.
 */
#include <QTest>
#include <QWidget>

#include "TestRegistry.h"
#include "ui/Twips.h"

class TwipsTest : public QObject {
  Q_OBJECT

 private slots:
  // 7 / 15 is 0.47 and gives 0, 8 / 15 is 0.53 and gives 1, and 350 / 15 is 23.33 and gives 23.
  void twipsToPixelsRoundsToNearest_data() {
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("one pixel") << 15 << 1;
    QTest::newRow("just under half") << 7 << 0;
    QTest::newRow("just over half") << 8 << 1;
    QTest::newRow("report column") << 350 << 23;
    QTest::newRow("wide column") << 4800 << 320;
    QTest::newRow("one inch") << 1440 << 96;
    QTest::newRow("negative rounds away from zero") << -8 << -1;
    QTest::newRow("negative whole") << -30 << -2;
  }
  void twipsToPixelsRoundsToNearest() {
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(ui::twipsToPixels(twips), pixels);
  }

  void pixelsToTwipsIsExactInverseForWholePixels() {
    // Whole pixels become multiples of 15, so converting back leaves nothing to round.
    for (int pixels : {0, 1, 23, 96, -4}) QCOMPARE(ui::twipsToPixels(ui::pixelsToTwips(pixels)), pixels);
    QCOMPARE(ui::pixelsToTwips(96), 1440);
  }

  void placeTwipsSetsGeometryInPixels() {
    QWidget parent;
    QWidget child(&parent);
    // Position and size are all converted: 120 / 15 = 8, 360 / 15 = 24, 3465 / 15 = 231, 285 / 15
    // = 19.
    ui::placeTwips(&child, 120, 360, 3465, 285);
    QCOMPARE(child.geometry(), QRect(8, 24, 231, 19));
  }
};

STATION_TEST(TwipsTest);
#include "TwipsTest.moc"
