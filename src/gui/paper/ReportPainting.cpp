// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/paper/ReportPainting.h"

#include "core/report/ReadingLayout.h"
#include "gui/text/Translated.h"
#include "gui/widgets/TextPainting.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>

namespace tessivar {
// Paints the fixed parts of a reading's view (background, compass labels, heading line) and
// supplies the translated heading texts, with separate forms for paper. Coloured text goes through
// DrawTextInColour, and the heading functions share one set of positions, so ProfileListTextArea
// describes the place where PaintProfileHeading draws.
void PaintReportBackground(QPainter& painter, const QRect& clientArea) {
    painter.fillRect(clientArea, ReportBackground);
}

void DrawTextInColour(QPainter& painter, int x, int y, const QString& text, const QColor& colour) {
    // The pen is not restored, so the painter keeps this colour after the call.
    painter.setPen(colour);
    DrawTextFromTopLeft(painter, x, y, text);
}

void PaintCompassLabels(QPainter& painter, int clientHeight) {
    const int middle = clientHeight / 2;
    for (const TCompassLabel& label : CompassLabels()) {
        // A label marked AboveMiddle measures Y upwards from the middle: at a height of 400, a Y
        // of 30 is drawn at 170. The others measure it down from the top.
        DrawTextInColour(painter, label.X, label.AboveMiddle ? middle - label.Y : label.Y,
                         Translated(label.Text), Qt::black);
    }
}

QString ProfileLabel() {
    return QCoreApplication::translate("ReportPainting", "Profile:");
}

QString HouseholdLabel() {
    return QCoreApplication::translate("ReportPainting", "Household:");
}

QString ProfileLine(const QString& listText) {
    //: A reading's heading on paper; %1 is the profile's list text (name, gender, birth date).
    return QCoreApplication::translate("ReportPainting", "Profile: %1").arg(listText);
}

QString HouseholdLine(const QString& household) {
    //: A household reading's heading on paper; %1 is the members' names.
    return QCoreApplication::translate("ReportPainting", "Household: %1").arg(household);
}

namespace {

constexpr int LabelX = 15;
constexpr int ListTextX = 65;
constexpr int HeadingY = 5;

} // namespace

void PaintProfileHeading(QPainter& painter, const QString& listText) {
    DrawTextInColour(painter, LabelX, HeadingY, ProfileLabel(), Qt::black);
    DrawTextInColour(painter, ListTextX, HeadingY, listText, ListTextColour);
}

// As far from the right edge as "Profile:" stands from the left.
QRect ProfileListTextArea(int dialogWidth, int lineHeight) {
    // A dialog 400 wide leaves 400 - 65 - 15 = 320, so the area runs from 65 to 385.
    return QRect(ListTextX, HeadingY, dialogWidth - ListTextX - LabelX, lineHeight);
}

QString FittedListText(const QFontMetrics& metrics, const QString& name, const QString& listText,
                       int width) {
    if (metrics.horizontalAdvance(listText) <= width) {
        return listText;
    }
    // Without a name at the front there is nothing to shorten separately, so the end of the whole
    // text is cut.
    if (name.isEmpty() || !listText.startsWith(name)) {
        return metrics.elidedText(listText, Qt::ElideRight, width);
    }
    const QString rest = listText.mid(name.size());
    // Only the name is shortened, and what follows it stays readable: with a width of 200 and a
    // rest of 120, the name gets 80.
    return metrics.elidedText(name, Qt::ElideRight, width - metrics.horizontalAdvance(rest)) + rest;
}

void PaintHouseholdHeading(QPainter& painter, const QString& household) {
    const QString label = HouseholdLabel();
    DrawTextInColour(painter, LabelX, HeadingY, label, Qt::black);
    // The names start after the measured label and a space, not at a fixed column as in the
    // profile heading, so a longer translation moves them along. The painter's font must be set
    // before the call, since it decides the width.
    DrawTextInColour(painter,
                     LabelX + painter.fontMetrics().horizontalAdvance(label + QLatin1Char(' ')),
                     HeadingY, household, ListTextColour);
}

} // namespace tessivar
