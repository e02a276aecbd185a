// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program icon at every size it is made in: only palette colours, the
// border, and the yin-yang's point symmetry with the colours swapped.
#include "gui/widgets/TessivarIcon.h"

#include <QTest>

using namespace tessivar;

namespace {

// Draws the icon at each size that TessivarIconSizes lists and checks it pixel by pixel, then
// checks that the assembled icon offers those same sizes. These colours are opaque, so the tests
// set the alpha bits of each pixel they read before comparing.
const QRgb Black = qRgb(0, 0, 0);
const QRgb White = qRgb(255, 255, 255);
const QRgb Red = qRgb(255, 0, 0);

} // namespace

class TTessivarIconTest : public QObject {
    Q_OBJECT

private slots:
    void everySize_data() {
        QTest::addColumn<int>("size");
        for (const int size : TessivarIconSizes()) {
            QTest::addRow("%d", size) << size;
        }
    }

    void everySize() {
        QFETCH(int, size);
        const QImage image = TessivarIconImage(size);
        QCOMPARE(image.size(), QSize(size, size));
        int white = 0;
        int black = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb pixel = image.pixel(x, y) | 0xFF000000u;
                QVERIFY2(pixel == Black || pixel == White || pixel == Red,
                         qPrintable(QString("(%1, %2) is %3").arg(x).arg(y).arg(pixel, 0, 16)));
                // The pixel turned half round the centre: at size 16, (3, 5) is matched with (12,
                // 10).
                const QRgb opposite = image.pixel(size - 1 - x, size - 1 - y) | 0xFF000000u;
                if (pixel == White) {
                    ++white;
                    QCOMPARE(opposite, Black);
                } else if (pixel == Red) {
                    // Red must face red and white must face black. Black is only counted, because
                    // border pixels face other black ones.
                    QCOMPARE(opposite, Red);
                } else {
                    ++black;
                }
            }
        }
        // The border, red inside it at the corners, the two halves of the symbol.
        for (int i = 0; i < size; ++i) {
            QCOMPARE(image.pixel(i, 0) | 0xFF000000u, Black);
            QCOMPARE(image.pixel(0, i) | 0xFF000000u, Black);
            QCOMPARE(image.pixel(i, size - 1) | 0xFF000000u, Black);
            QCOMPARE(image.pixel(size - 1, i) | 0xFF000000u, Black);
        }
        // One step further in than the border is taken to be wide: 2 at size 16, 9 at size 256.
        const int inside = std::max(1, size / 32) + 1;
        QCOMPARE(image.pixel(inside, inside) | 0xFF000000u, Red);
        QCOMPARE(image.pixel(size - 1 - inside, size - 1 - inside) | 0xFF000000u, Red);
        // A quarter of the size to either side of the centre: at size 16, x is 4 for white and 12
        // for black.
        QCOMPARE(image.pixel(size / 2 - size / 4, size / 2) | 0xFF000000u, White);
        QCOMPARE(image.pixel(size / 2 + size / 4, size / 2) | 0xFF000000u, Black);
        QVERIFY(white > size * size / 8);
        // Each white pixel has a black one opposite, and the border adds more black.
        QVERIFY(black > white);
    }

    void iconHoldsEverySize() {
        const QIcon icon = TessivarIcon();
        QList<QSize> expected;
        for (const int size : TessivarIconSizes()) {
            expected << QSize(size, size);
        }
        // The comparison includes order, so the icon must list its sizes as TessivarIconSizes
        // does.
        QCOMPARE(icon.availableSizes(), expected);
        QVERIFY(TessivarIconSizes().front() == 16 && TessivarIconSizes().back() == 256);
        // Images of different formats do not compare as equal, so the pixmap is brought to RGB32
        // first.
        QCOMPARE(icon.pixmap(32).toImage().convertToFormat(QImage::Format_RGB32),
                 TessivarIconImage(32));
    }
};

QTEST_MAIN(TTessivarIconTest)
#include "TessivarIconTest.moc"
