// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reports/ReportPainting.h"

#include "ui/TextPainting.h"

#include <QPainter>

namespace tessivar {
namespace {

// Paints what lies behind a report: a grey fill over the whole client area, then the profile
// heading, a black label with the blue list text to its right on the same line.
const QColor ReportBackground(200, 200, 200);
const QColor ListTextColour(0, 0, 255);

} // namespace

void PaintReportBackground(QPainter& painter, const QRect& clientArea) {
    painter.fillRect(clientArea, ReportBackground);
}

void DrawTextInColour(QPainter& painter, int x, int y, const QString& text, const QColor& colour) {
    // The pen stays set afterwards, so later drawing with this painter starts in this colour.
    painter.setPen(colour);
    DrawTextFromTopLeft(painter, x, y, text);
}

void PaintProfileHeading(QPainter& painter, const QString& listText) {
    DrawTextInColour(painter, 15, 5, QStringLiteral("Profile:"), Qt::black);
    DrawTextInColour(painter, 65, 5, listText, ListTextColour);
}

} // namespace tessivar
