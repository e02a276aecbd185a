// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QString>

class QFontMetrics;
class QPainter;
class QRect;

namespace tessivar {

inline const QColor ReportBackground(200, 200, 200);
inline const QColor ListTextColour(0, 0, 255);
// Good and bad sectors on the screen and on paper. Light enough for black
// text; apart in hue on a colour print, and a word beside the name tells them
// apart on a grey one.
inline const QColor GoodSectorColour(196, 230, 196);
inline const QColor BadSectorColour(240, 190, 190);

// Both report dialogs paint their client area light grey and head it with the
// reported profile's list text.
void PaintReportBackground(QPainter& painter, const QRect& clientArea);

// Sets the pen to the colour first; x and y give the top-left corner of the
// text, in the painter's font.
void DrawTextInColour(QPainter& painter, int x, int y, const QString& text, const QColor& colour);

// North, South, West and East around the house reading's chart, for a client
// area `clientHeight` pixels high.
void PaintCompassLabels(QPainter& painter, int clientHeight);

// The word before the list text in a reading's heading.
QString ProfileLabel();
// The same heading as one line of a reading's paper, e.g. "Profile: Ann Kivu, ...".
QString ProfileLine(const QString& listText);

// "Profile:" in black and the list text in blue beside it.
void PaintProfileHeading(QPainter& painter, const QString& listText);

// Where the heading's list text starts, and the room it has in a dialog
// `dialogWidth` pixels wide.
QRect ProfileListTextArea(int dialogWidth, int lineHeight);

// The list text in `width` pixels: whole where it fits, else the name is cut
// short and the gender and date after it stay.
QString FittedListText(const QFontMetrics& metrics, const QString& name, const QString& listText,
                       int width);

// The word before the members' names in a household reading's heading.
QString HouseholdLabel();
// The same heading as one line of a household reading's paper.
QString HouseholdLine(const QString& household);

// "Household:" and the members' names beside it, as the profile heading stands.
void PaintHouseholdHeading(QPainter& painter, const QString& household);

} // namespace tessivar
