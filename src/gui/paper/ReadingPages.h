// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/reading/Household.h"
#include "core/reading/Reading.h"
#include "gui/paper/PageFlow.h"

#include <QString>
#include <span>

class QPagedPaintDevice;

namespace tessivar {

// The title of the reading's dialog.
QString ReadingTitle(const TReading& reading);

// Readings laid out on the pages of a PDF writer or a printer for the person
// who holds them: the heading, then for the house reading the answer (the
// kua group and the door, the good and the bad directions), the chart, and
// each sector's text under its direction; for numerology each number as a
// heading over its text. Each reading starts a page; every page's foot gives
// the profile's list text and "Page N of M", so the pages are counted first.
class TReadingPages {
public:
    explicit TReadingPages(QPagedPaintDevice& device);

    int PagesOf(const TReading& reading);
    void SetPageCount(int pageCount) { Flow.SetPageCount(pageCount); }
    void Add(const TReading& reading);
    // Counts the pages of all, then adds them; an ending signal stops it.
    void AddAll(std::span<const TReading> readings);
    // A household's reading alone, its pages counted first: the heading and
    // the members, the table of sectors by direction and member, the lines
    // under it.
    void AddHousehold(const THouseholdReading& household);
    // False when the device could not be written.
    bool Finish() { return Flow.Finish(); }

private:
    void Lay(const TReading& reading);
    void LayHouse(const TReading& reading);
    void LayNumerology(const TReading& reading);
    void PaintChart(const TReading& reading);
    void LayHousehold(const THouseholdReading& household);
    void PaintHouseholdTable(const THouseholdReading& household);

    TPageFlow Flow;
};

} // namespace tessivar
