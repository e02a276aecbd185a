// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/paper/ReportPainting.h"

#include "core/reading/ReadingLayout.h"
#include "gui/kit/Cp1252.h"
#include "gui/kit/TextPainting.h"

#include <QPainter>

namespace tessivar {
void PaintReportBackground(QPainter& painter, const QRect& clientArea) {
    painter.fillRect(clientArea, ReportBackground);
}

void DrawTextInColour(QPainter& painter, int x, int y, const QString& text, const QColor& colour) {
    painter.setPen(colour);
    DrawTextFromTopLeft(painter, x, y, text);
}

void PaintCompassLabels(QPainter& painter, int clientHeight) {
    const int middle = clientHeight / 2;
    for (const TCompassLabel& label : CompassLabels()) {
        DrawTextInColour(painter, label.X, label.AboveMiddle ? middle - label.Y : label.Y,
                         DecodeCp1252(label.Text), Qt::black);
    }
}

QString ProfileLabel() {
    return QStringLiteral("Profile:");
}

void PaintProfileHeading(QPainter& painter, const QString& listText) {
    DrawTextInColour(painter, 15, 5, ProfileLabel(), Qt::black);
    DrawTextInColour(painter, 65, 5, listText, ListTextColour);
}

} // namespace tessivar
