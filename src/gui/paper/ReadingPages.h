// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/reading/Household.h"
#include "core/reading/Reading.h"

#include <QFont>
#include <QPainter>
#include <QString>

class QPagedPaintDevice;

namespace tessivar {

// The title of the reading's dialog.
QString ReadingTitle(const TReading& reading);

// Readings laid out on the pages of a PDF writer or a printer, in points: the
// heading, the house reading's chart as the dialog draws it, then each text
// of the reading whole on one page, a page number and the profile's list text
// at the foot of every page. Each reading starts a page. A page is handed to
// the device when the next one starts.
class TReadingPages {
public:
    explicit TReadingPages(QPagedPaintDevice& device);

    void Add(const TReading& reading);
    // A household's reading: its heading and members, the table of sectors
    // by direction and member, then the lines under it.
    void Add(const THouseholdReading& household);
    // False when the device could not be written.
    bool Finish();

private:
    void StartPage();
    void PaintFooter();
    // Starts a new page unless `height` more points fit on this one.
    void MakeRoom(double height);
    double TextHeight(const QString& text, const QFont& font);
    void PaintText(const QString& text, const QFont& font, const QColor& colour);
    void PaintHeading(const TReading& reading);
    // "Profile:" or "Household:" in black, what it names in the dialog's blue.
    void PaintLabelledLine(const QString& label, const QString& text);
    void PaintChart(const TReading& reading);
    double TableCellHeight(const QString& text, const QFont& font, double width);
    void PaintHouseholdTable(const THouseholdReading& household);

    QPagedPaintDevice& Device;
    QPainter Painter;
    double PageWidth = 0;
    double PageHeight = 0;
    double Y = 0;
    int PageNumber = 0;
    QString FooterText;
    QFont BodyFont;
    QFont TitleFont;
    QFont FooterFont;
    QFont ChartFont;
    QFont TableFont;
    QFont TableHeaderFont;
};

} // namespace tessivar
