// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The banner painted into images of two client sizes, and on the real window:
// the colours where the drawing steps fix them, the text placed from the edges.
#include "gui/window/Banner.h"

#include "gui/window/MainWindow.h"
#include "tests/support/qt/ModalWatch.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <functional>
#include <optional>

using namespace tessivar;
using namespace tessivar::testing;

namespace {

// None of these five colours passes IsDark, so dark pixels found over them belong to text.
// Background does pass IsWhite, so a search for white lettering must stay inside the band and
// stripe.
const QColor Background(255, 255, 255);
const QColor Disc(200, 200, 200);
const QColor Strip(255, 204, 0);
const QColor Band(200, 0, 0);
const QColor Stripe(255, 200, 0);

// The fill comes first because a new QImage holds undefined pixels; whatever PaintBanner leaves
// alone then reads as Background.
QImage RenderBanner(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Background);
    QPainter painter(&image);
    PaintBanner(painter, QRect(QPoint(0, 0), size));
    return image;
}

// The threshold takes in the dark core of a letter and drops its paler antialiased edge, which is
// one reason the position checks on dark text allow a few pixels.
bool IsDark(QRgb pixel) {
    return qRed(pixel) < 90 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}
bool IsWhite(QRgb pixel) {
    return qRed(pixel) > 240 && qGreen(pixel) > 240 && qBlue(pixel) > 240;
}

// The smallest rectangle holding every pixel of `area` that `wanted` accepts.
std::optional<QRect> Extent(const QImage& image, const QRect& area,
                            const std::function<bool(QRgb)>& wanted) {
    // Stays empty when no pixel is accepted, so callers test it before reading it. It grows by 1x1
    // rectangles, which makes right() and bottom() the last accepted column and row, not one past
    // them. The area must lie inside the image, since pixel() has no valid result outside it.
    std::optional<QRect> extent;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (wanted(image.pixel(x, y))) {
                extent = extent ? extent->united(QRect(x, y, 1, 1)) : QRect(x, y, 1, 1);
            }
        }
    }
    return extent;
}

// Measured with the logo's own font, so that the border between the logo and subtitle searches
// follows the metrics of the font in use.
int LogoWidth() {
    return QFontMetrics(BannerFont(55, 700)).horizontalAdvance("Zizi Vira");
}

} // namespace

// The font test checks BannerFont alone. The tests after it paint at fixed sizes through
// RenderBanner and read single pixels or the Extent of some text, and the last one repeats a few
// of these checks on a grab of the real window.
class TBannerTest : public QObject {
    Q_OBJECT

private slots:
    void fontsComeOutAtTheRecordsSizes_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("weight");
        QTest::newRow("title") << 30 << 700;
        QTest::newRow("heading") << 24 << 700;
        QTest::newRow("logo") << 55 << 700;
        QTest::newRow("subtitle") << 25 << 700;
        QTest::newRow("small") << 12 << 0;
    }

    void fontsComeOutAtTheRecordsSizes() {
        QFETCH(int, height);
        QFETCH(int, weight);
        const QFont font = BannerFont(height, weight);
        const QFontMetrics metrics(font);
        // Metrics are whole pixels, so one pixel either way is accepted: a height of 30 passes as
        // 29 to 31.
        QVERIFY2(std::abs(metrics.height() - height) <= 1,
                 qPrintable(QString::number(metrics.height())));
        // The average width is to be about 10 at heights from 12 to 55 alike, so the width has to
        // be set apart from the height.
        QVERIFY2(std::abs(metrics.averageCharWidth() - 10) <= 1,
                 qPrintable(QString::number(metrics.averageCharWidth())));
        QCOMPARE(QFontInfo(font).bold(), weight == 700);
        // QFontInfo reports the font that was matched, not the one asked for, so a substitute for
        // a family that is not installed fails here.
        QCOMPARE(QFontInfo(font).family(), "Liberation Sans");
    }

    void coloursWhereTheStepsFixThem_data() {
        // These rows also feed titleStaysCentred and footerTextsFollowTheEdges; a size added here
        // runs in those tests too.
        QTest::addColumn<QSize>("size");
        QTest::newRow("initial client area") << QSize(632, 433);
        QTest::newRow("larger") << QSize(900, 600);
    }

    void coloursWhereTheStepsFixThem() {
        QFETCH(QSize, size);
        const QImage image = RenderBanner(size);
        // R and B are one past the last column and row, so the edge pixels are at R - 1 and B - 1.
        const int R = size.width();
        const int B = size.height();
        const auto at = [&](int x, int y) { return QColor(image.pixel(x, y)); };

        // The strip covers rows 0 to 39 edge to edge.
        QCOMPARE(at(0, 0), Strip);
        QCOMPARE(at(R - 1, 0), Strip);
        QCOMPARE(at(R - 1, 39), Strip);
        // At 632 wide this point lies just inside the disc's circle, about 315.4 from its centre
        // (190, 274) with a radius of 316, so it also shows that the strip covers the disc.
        QCOMPARE(at(3, 20), Strip);
        QVERIFY(at(R - 1, 40) != Strip);

        // The band is the last 80 rows, its lowest 25 the stripe.
        QCOMPARE(at(R - 1, B - 80), Band);
        QCOMPARE(at(R - 3, B - 50), Band);
        QCOMPARE(at(R - 1, B - 26), Band);
        QVERIFY(at(R - 1, B - 81) != Band);
        QCOMPARE(at(R - 1, B - 25), Stripe);
        QCOMPARE(at(R / 2, B - 1), Stripe);
        QCOMPARE(at(0, B - 1), Stripe);

        // The disc: diameter R, its square moved by -R/5 and -R/15; the right
        // edge on the row of its centre.
        const int left = -R / 5;
        // For a width of 632, left is -126, top -42, the centre row 274 and the right edge 506, so
        // columns 503 and 508 are probed. Integer division drops the fraction towards zero.
        const int top = -R / 15;
        const int centreY = top + R / 2;
        const int rightEdge = left + R;
        QCOMPARE(at(rightEdge - 3, centreY), Disc);
        QCOMPARE(at(rightEdge + 2, centreY), Background);
        // Row 145 lies between the headings at 50 and 160, so no lettering can hide the disc here.
        QCOMPARE(at(left + R / 2 + 50, 45 + 100), Disc);
        QCOMPARE(at(R - 2, 45), Background);
    }

    void titleStaysCentred_data() { coloursWhereTheStepsFixThem_data(); }

    void titleStaysCentred() {
        QFETCH(QSize, size);
        const QImage image = RenderBanner(size);
        const auto title = Extent(image, QRect(0, 0, size.width(), 40), IsDark);
        QVERIFY(title);
        // The extent measures ink, not the text's advance width, hence the tolerance: 313 to 319
        // passes for a width of 632.
        QVERIFY2(std::abs(title->center().x() - size.width() / 2) <= 3,
                 qPrintable(QString("title %1..%2").arg(title->left()).arg(title->right())));
        QVERIFY(title->top() >= 5);
        // Keeps a stray dark mark near the middle from passing as the title.
        QVERIFY(title->width() > 150);
    }

    void footerTextsFollowTheEdges_data() { coloursWhereTheStepsFixThem_data(); }

    void footerTextsFollowTheEdges() {
        QFETCH(QSize, size);
        const QImage image = RenderBanner(size);
        const int R = size.width();
        const int B = size.height();

        // The web-address line ends 10 pixels from the right edge; "Version
        // 1.00" starts 10 from the left; both on the stripe.
        const auto web = Extent(image, QRect(R / 2, B - 25, R / 2, 25), IsDark);
        QVERIFY(web);
        // right() is inclusive, so text ending 10 pixels from the edge has its last column at R -
        // 11, or 621 for a width of 632.
        QVERIFY2(std::abs(web->right() - (R - 11)) <= 2, qPrintable(QString::number(web->right())));
        const auto version = Extent(image, QRect(0, B - 25, R / 2, 25), IsDark);
        QVERIFY(version);
        QVERIFY2(std::abs(version->left() - 10) <= 2, qPrintable(QString::number(version->left())));
        QVERIFY(web->bottom() <= B - 5);

        // The logo's white copy lies 2 pixels above the black one; the
        // subtitle's 1 pixel left of and above it.
        const int logoRight = 20 + LogoWidth();
        // 56 rows from B - 80 reach B - 25, the first row of the stripe. That extra row lets the
        // later check on logoBlack's bottom notice a logo running out of the band.
        const QRect logoArea(0, B - 80, logoRight + 4, 56);
        const auto logoBlack = Extent(image, logoArea, IsDark);
        const auto logoWhite = Extent(image, logoArea, IsWhite);
        QVERIFY(logoBlack && logoWhite);
        QCOMPARE(logoBlack->bottom(), logoWhite->bottom() + 2);
        QCOMPARE(logoBlack->left(), logoWhite->left());
        QVERIFY(logoBlack->bottom() <= B - 26);

        // Starts 6 pixels past the logo's measured end to leave its lettering out, and its 55 rows
        // stop just above the stripe, whose texts are dark too.
        const QRect subtitleArea(logoRight + 6, B - 80, R - logoRight - 6, 55);
        const auto subtitleBlack = Extent(image, subtitleArea, IsDark);
        const auto subtitleWhite = Extent(image, subtitleArea, IsWhite);
        QVERIFY(subtitleBlack && subtitleWhite);
        QCOMPARE(subtitleBlack->bottom(), subtitleWhite->bottom() + 1);
        QCOMPARE(subtitleBlack->right(), subtitleWhite->right() + 1);
        QVERIFY(subtitleWhite->left() >= logoRight + 9);
    }

    void headingsStayWhereTheyAre() {
        const QImage small = RenderBanner({632, 433});
        const QImage large = RenderBanner({900, 600});
        const int tops[] = {50, 160, 250};
        // The search begins 3 rows above the expected top and runs 30 rows, 47 to 76 for the first
        // heading, so text straying out of its 24 rows is still seen and fails the bounds below.
        for (const int top : tops) {
            const auto inSmall = Extent(small, QRect(0, top - 3, 400, 30), IsDark);
            const auto inLarge = Extent(large, QRect(0, top - 3, 400, 30), IsDark);
            QVERIFY(inSmall && inLarge);
            QCOMPARE(*inSmall, *inLarge);
            QVERIFY2(inSmall->left() >= 20 && inSmall->left() <= 23,
                     qPrintable(QString::number(inSmall->left())));
            QVERIFY(inSmall->top() >= top && inSmall->bottom() < top + 24);
        }
    }

    void theWindowPaintsItsClientArea() {
        // Declared before the window, so the directory is destroyed after it.
        TTempDir dir{TWorkIn::TempDir};
        TMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The default QSize is invalid and stands for the size the window opens with.
        for (const QSize size : {QSize(), QSize(900, 650)}) {
            if (size.isValid()) {
                window.resize(size);
                // A shown window may take its new size only once events have run, so the
                // comparison is retried before the grab.
                QTRY_COMPARE(window.size(), size);
            }
            const QImage image = window.ClientArea().grab().toImage();
            const int R = image.width();
            const int B = image.height();
            QCOMPARE(QColor(image.pixel(R - 1, 2)), Strip);
            QCOMPARE(QColor(image.pixel(R - 3, B - 50)), Band);
            QCOMPARE(QColor(image.pixel(R / 2, B - 1)), Stripe);
            const auto title = Extent(image, QRect(0, 0, R, 40), IsDark);
            QVERIFY(title);
            QVERIFY(std::abs(title->center().x() - R / 2) <= 3);
        }
    }
};

QTEST_MAIN(TBannerTest)
#include "BannerTest.moc"
