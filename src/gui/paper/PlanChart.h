// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/profile/HomesFile.h"
#include "core/report/HomeReading.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace tessivar {

// The tint of a sector over the plan, light enough for the plan to show.
QColor SectorTintColour(TSectorTint tint);

// What the chart over a plan is drawn from: the plan (null for none, when the
// chart stands alone with North up and the door where the bearing says), the
// placement, and the reading of the home.
struct TPlanScene {
    const QImage* Plan = nullptr;
    TPlanPlacement Placement;
    const THomeReading* Reading = nullptr;
};

// Where North lies, clockwise from the plan's top; where the door looks; and
// the centre, as a fraction of the plan (the drawn area's middle unless set).
struct TPlanGeometry {
    double North = 0;
    double Door = 0;
    QPointF Centre{0.5, 0.5};
    // The box of what is drawn, as fractions; the door mark sits on it.
    QRectF Drawn{0, 0, 1, 1};
};
TPlanGeometry GeometryOf(const TPlanScene& scene);

// The plan fitted into `area`, keeping its shape; the whole area without one.
QRectF PlanRectIn(const QRectF& area, const TPlanScene& scene);

// The plan, the eight sectors from the centre with their names and tints, the
// North arrow and the door's mark.
void PaintPlanChart(QPainter& painter, const QRectF& area, const TPlanScene& scene);

} // namespace tessivar
