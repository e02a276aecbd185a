// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/paper/PlanChart.h"

#include "core/arithmetic/PlanTurn.h"
#include "gui/paper/PlanImage.h"
#include "gui/paper/ReportPainting.h"
#include "gui/text/Translated.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace tessivar {
namespace {

// A direction on the plan (clockwise from its top) as a unit step on the screen.
QPointF Step(double planDegrees) {
    // Screen y grows downwards, hence the minus: 0 degrees gives (0, -1), up, and 90 gives (1, 0),
    // right.
    const double radians = qDegreesToRadians(planDegrees);
    return {std::sin(radians), -std::cos(radians)};
}

// Qt's pie angles run counter-clockwise from three o'clock, in sixteenths.
int QtAngle(double planDegrees) {
    // The plan's top (0) becomes 90 * 16 = 1440, its right side (90) becomes 0 and its bottom
    // (180) becomes -1440.
    return static_cast<int>(std::lround((90.0 - planDegrees) * 16));
}

// Where a ray from inside a box leaves it.
QPointF EdgeOf(const QRectF& box, QPointF from, QPointF step) {
    // The ray meets one vertical and one horizontal side, and the nearer is where it leaves. From
    // (50, 30) in a box of 100 by 60, going diagonally down and right, the right side is 70.7 away
    // and the bottom 42.4, so it leaves at (80, 60). Steps within 1e-9 of zero skip their axis, as
    // the sine of a half turn is not exactly 0 and dividing by it would be meaningless.
    double reach = 1e9;
    if (step.x() > 1e-9) {
        reach = std::min(reach, (box.right() - from.x()) / step.x());
    } else if (step.x() < -1e-9) {
        reach = std::min(reach, (box.left() - from.x()) / step.x());
    }
    if (step.y() > 1e-9) {
        reach = std::min(reach, (box.bottom() - from.y()) / step.y());
    } else if (step.y() < -1e-9) {
        reach = std::min(reach, (box.top() - from.y()) / step.y());
    }
    // A start already beyond the side it heads for gives a negative reach; held at 0, the result
    // is the start itself.
    return from + step * std::max(0.0, reach);
}

// Draws the sector's direction in bold, then the house and, if there is one, the rating, on a
// translucent white box centred on the point. The painter's current font sets the size.
void PaintLabel(QPainter& painter, QPointF at, const THomeSector& sector) {
    QStringList lines = {Translated(sector.Direction), Translated(sector.HouseLabel)};
    if (const QString rating = Translated(sector.RatingLabel); !rating.isEmpty()) {
        lines << rating;
    }
    const QFont plain = painter.font();
    QFont bold = plain;
    bold.setBold(true);
    const QFontMetricsF strong(bold);
    double width = 0;
    for (const QString& line : lines) {
        // Each line is measured in bold, though only the first is drawn so; one width then serves
        // them all.
        width = std::max(width, strong.horizontalAdvance(line));
    }
    const double lineHeight = strong.height();
    // The extra 0.3 of a line is split into 0.15 above and below the rows. At a line height of 10,
    // three lines make a box 33 tall with rows starting at 1.5, 11.5 and 21.5.
    QRectF box(0, 0, width + lineHeight * 0.6, lineHeight * (lines.size() + 0.3));
    box.moveCenter(at);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 210));
    painter.drawRoundedRect(box, lineHeight * 0.25, lineHeight * 0.25);
    painter.setPen(Qt::black);
    for (qsizetype line = 0; line < lines.size(); ++line) {
        painter.setFont(line == 0 ? bold : plain);
        const QRectF row(box.left(), box.top() + lineHeight * (0.15 + static_cast<double>(line)),
                         box.width(), lineHeight);
        painter.drawText(row, Qt::AlignCenter, lines[line]);
    }
    painter.setFont(plain);
}

// Draws a disc with an arrow turned to North and the letter beyond its tip. It leaves the
// painter's font bold, so the caller has to save and restore the painter around it.
void PaintNorthArrow(QPainter& painter, const QRectF& area, double north) {
    const double size = std::max(24.0, std::min(area.width(), area.height()) * 0.09);
    // Far enough in for the letter, whichever way North points.
    const QPointF centre(area.right() - size * 1.6, area.top() + size * 1.6);
    const QPointF tip = centre + Step(north) * size * 0.6;
    const QPointF tail = centre - Step(north) * size * 0.6;
    const QPointF side = Step(north + 90) * size * 0.22;
    painter.setPen(QPen(Qt::black, std::max(1.0, size / 24)));
    painter.setBrush(QColor(255, 255, 255, 220));
    painter.drawEllipse(centre, size * 0.75, size * 0.75);
    painter.setBrush(Qt::black);
    // The third point is the centre rather than the tail, which cuts a notch into the back of the
    // arrow.
    painter.drawPolygon(QPolygonF({tip, tail + side, centre, tail - side}));
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    const QPointF letter = centre + Step(north) * size * 1.05;
    painter.setPen(Qt::black);
    //: The letter by the North arrow over a plan.
    painter.drawText(QRectF(letter.x() - size, letter.y() - size / 2, 2 * size, size),
                     Qt::AlignCenter, QCoreApplication::translate("PlanChart", "N"));
}

// Draws a bar across the doorway, 2 * size long, and a triangle reaching 1.2 * size out in the
// direction the door looks.
void PaintDoorMark(QPainter& painter, QPointF at, double door, double size) {
    const QPointF out = Step(door);
    const QPointF across = Step(door + 90);
    painter.setPen(QPen(QColor(20, 20, 160), size / 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(at - across * size, at + across * size);
    painter.setBrush(QColor(20, 20, 160));
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(
        QPolygonF({at + out * size * 1.2, at + across * size * 0.5, at - across * size * 0.5}));
}

} // namespace

// The last number is the opacity out of 255, so the plan shows through. Unrated leaves the switch
// for the faint grey below.
QColor SectorTintColour(TSectorTint tint) {
    switch (tint) {
    case TSectorTint::GoodForAll:
        return QColor(60, 170, 60, 110);
    case TSectorTint::GoodForSome:
        return QColor(230, 180, 30, 110);
    case TSectorTint::GoodForNone:
        return QColor(210, 50, 50, 110);
    case TSectorTint::Unrated:
        break;
    }
    return QColor(160, 160, 160, 50);
}

// Works in plan degrees and in fractions of the plan, so the result holds at whatever size the
// chart is painted. North is found before the door, whose direction is reckoned from it.
TPlanGeometry GeometryOf(const TPlanScene& scene) {
    TPlanGeometry geometry;
    const int bearing = scene.Reading != nullptr ? scene.Reading->BearingTenths : 0;
    if (scene.Plan == nullptr || scene.Plan->isNull()) {
        // Without a plan North is up and the door looks where its bearing says.
        geometry.North = WithinTurn(scene.Placement.TurnDegrees);
        geometry.Door = PlanDegreesOf(bearing / 10.0, geometry.North);
        return geometry;
    }
    geometry.North = NorthOnPlan(scene.Placement.DoorDegrees, bearing, scene.Placement.TurnDegrees);
    geometry.Door = PlanDegreesOf(bearing / 10.0, geometry.North);
    const QRect drawn = DrawnArea(*scene.Plan);
    const double width = scene.Plan->width();
    const double height = scene.Plan->height();
    // Pixels become fractions: on a plan 1000 wide, a drawn box starting at 100 and 500 wide gives
    // 0.1 and 0.5. Width and height are doubles, without which these would be whole-number
    // divisions giving mostly 0.
    geometry.Drawn = QRectF(drawn.left() / width, drawn.top() / height, (drawn.width()) / width,
                            (drawn.height()) / height);
    geometry.Centre = scene.Placement.Centre
                          ? QPointF(scene.Placement.Centre->first, scene.Placement.Centre->second)
                          : geometry.Drawn.center();
    return geometry;
}

QRectF PlanRectIn(const QRectF& area, const TPlanScene& scene) {
    if (scene.Plan == nullptr || scene.Plan->isNull()) {
        return area;
    }
    QSizeF size = scene.Plan->size().toSizeF();
    // A plan of 400 by 200 in an area of 300 by 300 becomes 300 by 150, then is centred with 75
    // free above and below.
    size.scale(area.size(), Qt::KeepAspectRatio);
    QRectF placed(QPointF(), size);
    placed.moveCenter(area.center());
    return placed;
}

// Paints from the bottom up: white ground, plan, tinted sectors, labels, centre dot, door mark and
// North arrow. The save and restore around it give the caller back its clip, font, pen and render
// hints.
void PaintPlanChart(QPainter& painter, const QRectF& area, const TPlanScene& scene) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(area, Qt::white);
    const QRectF plan = PlanRectIn(area, scene);
    if (scene.Plan != nullptr && !scene.Plan->isNull()) {
        painter.drawImage(plan, *scene.Plan);
    }
    const TPlanGeometry geometry = GeometryOf(scene);
    const QPointF centre(plan.left() + geometry.Centre.x() * plan.width(),
                         plan.top() + geometry.Centre.y() * plan.height());
    const QRectF drawn(plan.left() + geometry.Drawn.left() * plan.width(),
                       plan.top() + geometry.Drawn.top() * plan.height(),
                       geometry.Drawn.width() * plan.width(),
                       geometry.Drawn.height() * plan.height());
    // Far enough to cover the plan from any centre on it.
    const double radius = std::hypot(plan.width(), plan.height());
    const double labelReach = std::min(plan.width(), plan.height()) * 0.34;
    // The sectors are drawn with the plan's diagonal as radius and so run past its edges; the clip
    // trims them to the plan.
    painter.setClipRect(plan);
    if (scene.Reading != nullptr) {
        for (const THomeSector& sector : scene.Reading->Sectors) {
            const double middle = PlanDegreesOf(sector.CompassDegrees, geometry.North);
            painter.setPen(Qt::NoPen);
            painter.setBrush(SectorTintColour(sector.Tint));
            // The pie starts at the sector's clockwise edge and its positive span runs
            // counter-clockwise. For a middle of 90 the start is (90 - 112.5) * 16 = -360, and 720
            // more ends at 360, which is 67.5 on the plan.
            painter.drawPie(
                QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
                QtAngle(middle + 22.5), 45 * 16);
            painter.setPen(QPen(QColor(60, 60, 60), std::max(1.0, plan.width() / 400)));
            // Only the counter-clockwise edge is drawn here; the neighbouring sector's line closes
            // the other side.
            painter.drawLine(centre, centre + Step(middle - 22.5) * radius);
        }
        QFont font = painter.font();
        font.setPixelSize(
            std::max(8, static_cast<int>(std::min(plan.width(), plan.height()) / 40)));
        painter.setFont(font);
        // A second pass, so that no sector's tint or line covers a label painted before it.
        for (const THomeSector& sector : scene.Reading->Sectors) {
            const double middle = PlanDegreesOf(sector.CompassDegrees, geometry.North);
            PaintLabel(painter, centre + Step(middle) * labelReach, sector);
        }
    }
    painter.setBrush(Qt::black);
    painter.setPen(Qt::NoPen);
    const double dot = std::max(2.0, plan.width() / 150);
    painter.drawEllipse(centre, dot, dot);
    const double markSize = std::max(6.0, std::min(plan.width(), plan.height()) / 30);
    // Without a plan the box is drawn in by two mark sizes, which leaves room for the triangle's
    // 1.2 inside the clip.
    const QRectF doorBox =
        scene.Plan != nullptr && !scene.Plan->isNull()
            ? drawn
            : plan.adjusted(markSize * 2, markSize * 2, -markSize * 2, -markSize * 2);
    PaintDoorMark(painter, EdgeOf(doorBox, centre, Step(geometry.Door)), geometry.Door, markSize);
    // The arrow has a least size and may be larger than a very small plan, where the clip would
    // cut it.
    painter.setClipping(false);
    PaintNorthArrow(painter, plan, geometry.North);
    painter.restore();
}

} // namespace tessivar
