// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart over a floor plan, painted on a small synthetic plan and read back
// by its pixels: where North and the door go, which sector gets which tint,
// where the centre lies, and which files make a plan.
#include "gui/paper/PlanChart.h"

#include "core/arithmetic/PlanTurn.h"
#include "gui/paper/PlanImage.h"
#include "gui/text/Translated.h"
#include "tests/support/core/RecordBuilder.h"
#include "tests/support/qt/PlanPicture.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cmath>
#include <vector>

using namespace tessivar;

namespace {

// Kua 2 (West group): North Death, North East Prosperity, East Disaster, South
// East Spook, South Irritation, South West Excellent, West Health, North West
// Longevity. A man born in 1999 has kua 1 (East group).
const TProfileRecord Ann = MakeRecord("Ann Kivu", 0, "1", "1", "1960");
const TProfileRecord Zevo = MakeRecord("Zevo Dodo", 1, "5", "3", "1999");

// A square house drawn on white, off the picture's middle: its walls run from
// (40, 40) to (160, 160) of a 240 by 240 plan.
QImage SquareHouse() {
    return testing::HousePlan({240, 240}, {40, 40, 120, 120}, false);
}

enum class TTint { Good, Some, Bad, Other };

TTint TintAt(const QImage& image, QPointF at) {
    const QColor colour = image.pixelColor(at.toPoint());
    const int r = colour.red(), g = colour.green(), b = colour.blue();
    if (g > r + 30 && g > b + 30) {
        return TTint::Good;
    }
    if (r > g + 30 && r > b + 30) {
        return TTint::Bad;
    }
    if (r > b + 40 && g > b + 40 && std::abs(r - g) < 40) {
        return TTint::Some;
    }
    return TTint::Other;
}

// The scene painted on an image the plan's size, so plan and image pixels agree.
QImage Painted(const TPlanScene& scene) {
    QImage image(scene.Plan->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintPlanChart(painter, QRectF(QPointF(), QSizeF(image.size())), scene);
    return image;
}

// A point `reach` pixels from `centre` toward a direction on the plan
// (degrees clockwise from its top).
QPointF Toward(QPointF centre, double planDegrees, double reach) {
    const double radians = planDegrees * M_PI / 180;
    return centre + QPointF(std::sin(radians), -std::cos(radians)) * reach;
}

} // namespace

class PlanChartTest : public QObject {
    Q_OBJECT

private slots:
    void eachSectorIsTintedWhereTheDoorAndTheBearingPutIt_data() {
        QTest::addColumn<int>("bearingTenths");
        QTest::addColumn<int>("doorSide");
        QTest::addColumn<double>("turn");
        QTest::addColumn<double>("northOnPlan");
        QTest::newRow("door at the top facing North") << 0 << int(TPlanSide::Top) << 0.0 << 0.0;
        QTest::newRow("door at the bottom facing North")
            << 0 << int(TPlanSide::Bottom) << 0.0 << 180.0;
        QTest::newRow("door on the right facing North East")
            << 450 << int(TPlanSide::Right) << 0.0 << 45.0;
        QTest::newRow("door on the left facing South, turned by hand")
            << 1800 << int(TPlanSide::Left) << 10.0 << 100.0;
    }

    // For Ann alone every sector is her own: good ones green, bad ones red.
    void eachSectorIsTintedWhereTheDoorAndTheBearingPutIt() {
        QFETCH(int, bearingTenths);
        QFETCH(int, doorSide);
        QFETCH(double, turn);
        QFETCH(double, northOnPlan);
        const QImage plan = SquareHouse();
        const THomeReading reading = ComposeHomeReading("Flat", bearingTenths, std::vector{Ann});
        const TPlanScene scene{
            &plan,
            {DoorDegreesOfSide(static_cast<TPlanSide>(doorSide)), turn, std::nullopt},
            &reading};
        const TPlanGeometry geometry = GeometryOf(scene);
        QCOMPARE(geometry.North, northOnPlan);
        const QImage image = Painted(scene);
        const QPointF centre(100, 100);
        const struct {
            double Compass;
            TTint Tint;
        } expected[] = {{0, TTint::Bad},    {45, TTint::Good}, {90, TTint::Bad},
                        {135, TTint::Bad},  {180, TTint::Bad}, {225, TTint::Good},
                        {270, TTint::Good}, {315, TTint::Good}};
        for (const auto& sector : expected) {
            const QPointF at = Toward(centre, northOnPlan + sector.Compass, 25);
            QVERIFY2(TintAt(image, at) == sector.Tint,
                     qPrintable(QStringLiteral("%1 degrees at (%2, %3)")
                                    .arg(sector.Compass)
                                    .arg(at.x())
                                    .arg(at.y())));
        }
    }

    // The door's mark sits on the wall the door is in, dark blue.
    void theDoorIsMarkedOnItsWall() {
        const QImage plan = SquareHouse();
        const THomeReading reading = ComposeHomeReading("Flat", 450, std::vector{Ann});
        const QImage image =
            Painted({&plan, {DoorDegreesOfSide(TPlanSide::Right), 0, std::nullopt}, &reading});
        const QColor mark = image.pixelColor(165, 100);
        QVERIFY2(mark.blue() > 120 && mark.red() < 80 && mark.green() < 80,
                 qPrintable(mark.name()));
        // Not on the wall across from it.
        const QColor across = image.pixelColor(35, 100);
        QVERIFY2(!(across.blue() > 120 && across.red() < 80), qPrintable(across.name()));
    }

    // With a household, a sector good for some is amber, for all green, for none red.
    void aHouseholdsSectorsAreGoodForAllSomeOrNone() {
        const QImage plan = SquareHouse();
        const std::vector<TProfileRecord> both = {Ann, Zevo};
        const THomeReading reading = ComposeHomeReading("Flat", 0, both);
        const QImage image =
            Painted({&plan, {DoorDegreesOfSide(TPlanSide::Top), 0, std::nullopt}, &reading});
        for (const THomeSector& sector : reading.Sectors) {
            const TTint tint = sector.Tint == TSectorTint::GoodForAll    ? TTint::Good
                               : sector.Tint == TSectorTint::GoodForSome ? TTint::Some
                                                                         : TTint::Bad;
            QCOMPARE(TintAt(image, Toward({100, 100}, sector.CompassDegrees, 25)), tint);
        }
        // Kua 1 and 2 share no good direction.
        QVERIFY(
            std::all_of(reading.Sectors.begin(), reading.Sectors.end(),
                        [](const THomeSector& s) { return s.Tint == TSectorTint::GoodForSome; }));
    }

    // By default the chart stands at the middle of what is drawn; a centre set
    // by the reader is a fraction of the plan.
    void theCentreIsTheMiddleOfWhatIsDrawnUnlessMoved() {
        const QImage plan = SquareHouse();
        QCOMPARE(DrawnArea(plan), QRect(QPoint(39, 39), QPoint(161, 161)));
        const THomeReading reading = ComposeHomeReading("Flat", 0, std::vector{Ann});
        TPlanScene scene{&plan, {}, &reading};
        // The middle of pixels 39 to 161.
        QCOMPARE(GeometryOf(scene).Centre * 240, QPointF(100.5, 100.5));
        scene.Placement.Centre = std::pair{0.75, 0.25};
        QCOMPARE(GeometryOf(scene).Centre, QPointF(0.75, 0.25));
        // Ann's North (bad) is now above (180, 60), her South West (good) below it to the left.
        const QImage image = Painted(scene);
        QCOMPARE(TintAt(image, Toward({180, 60}, 0, 15)), TTint::Bad);
        QCOMPARE(TintAt(image, Toward({180, 60}, 225, 25)), TTint::Good);
        QImage blank(50, 50, QImage::Format_ARGB32);
        blank.fill(Qt::white);
        QCOMPARE(DrawnArea(blank), blank.rect());
    }

    // A picture or a PDF's first page is a plan; anything else is told, naming the file.
    void plansArePicturesOrAPdfsFirstPage() {
        QTemporaryDir folder;
        const QImage plan = SquareHouse();
        QVERIFY(plan.save(folder.filePath("plan.png")));
        QVERIFY(plan.save(folder.filePath("plan.jpg"), "JPEG"));
        {
            QPdfWriter pdf(folder.filePath("plan.pdf"));
            QPainter painter(&pdf);
            painter.drawImage(QRect(0, 0, pdf.width(), pdf.width()), plan);
        }
        QVERIFY(plan.save(folder.filePath("plan.bmp"), "BMP"));
        for (const char* name : {"plan.png", "plan.jpg", "plan.pdf"}) {
            const TResult<QImage> read = LoadPlanImage(folder.filePath(name).toStdString());
            QVERIFY2(read, read ? "" : qPrintable(Translated(read.Failure().What)));
            QVERIFY(!read->isNull());
        }
        const QString bmp = folder.filePath("plan.bmp");
        const TResult<QImage> notAPlan = LoadPlanImage(bmp.toStdString());
        QVERIFY(!notAPlan);
        QCOMPARE(Translated(notAPlan.Failure().What),
                 "The plan " + bmp +
                     " could not be read: it is no PNG or JPEG picture and no PDF.");
        const TResult<QImage> missing = LoadPlanImage(folder.filePath("none.png").toStdString());
        QVERIFY(!missing);
        QCOMPARE(missing.Failure().Code, SystemError(ENOENT));
        QVERIFY(Translated(missing.Failure().What)
                    .startsWith("The plan " + folder.filePath("none.png")));
    }
};

QTEST_MAIN(PlanChartTest)
#include "PlanChartTest.moc"
