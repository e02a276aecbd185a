// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/report/ExportSummary.h"
#include "core/report/HomeReading.h"
#include "core/report/Household.h"
#include "core/report/Reading.h"
#include "gui/paper/PageFlow.h"
#include "gui/paper/PlanChart.h"

#include <QString>
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

class QPagedPaintDevice;

namespace tessivar {

// Composes the readings of one profile of those being laid out.
using TReadingsOf = std::function<std::vector<TReading>(std::size_t profile)>;
// Told how many of the steps are done: each profile's pages are counted, then
// painted, so there are twice as many steps as profiles (see PdfSteps). False
// stops the work.
using TPdfProgress = std::function<bool(std::size_t stepsDone)>;
constexpr std::size_t PdfSteps(std::size_t profiles) {
    return 2 * profiles;
}

// The title of the reading's dialog.
QString ReadingTitle(const TReading& reading);

// Readings laid out on the pages of a PDF writer or a printer for the person
// who holds them: the heading, then for the house reading the answer (the
// kua group and the door, the group and element, the good and the bad
// directions, what goes where with the chart beside it), and each sector's
// text under its direction, two to a row; for numerology each number as a
// heading over its text, two to a row. Each profile starts a page, its
// numerology after its house reading where it fits; several profiles come
// after a summary page, one row each. Every page's foot gives the profile's
// list text and "Page N of M", so the pages are counted first.
class TReadingPages {
public:
    explicit TReadingPages(QPagedPaintDevice& device);

    // Counts the pages of the readings of `count` profiles, then adds them;
    // false when `progress` or an ending signal stopped it.
    bool AddAll(std::size_t count, const TReadingsOf& readingsOf,
                const TPdfProgress& progress = {});
    // A household's reading alone, its pages counted first: the heading and
    // the members, the table of sectors by direction and member, the lines
    // under it.
    void AddHousehold(const THouseholdReading& household);
    // Home readings over one plan (one for each person, or the household's),
    // each on a page of its own: the heading, the plan with the chart over it,
    // then the reading's lines.
    void AddHomes(std::span<const THomeReading> homes, const TPlanScene& scene);
    // False when the device could not be written.
    bool Finish() { return Flow.Finish(); }

private:
    int PagesOf(const std::vector<TReading>& readings);
    void SetPageCount(int pageCount) { Flow.SetPageCount(pageCount); }
    void LayProfile(const std::vector<TReading>& readings);
    // A reading on a page of its own, or after the one before where it fits.
    void Lay(const TReading& reading, bool followOn);
    void LaySummary(const std::vector<TSummaryRow>& rows, const std::vector<int>& starts,
                    int pagesBefore);
    void LayHouse(const TReading& reading);
    void LayNumerology(const TReading& reading);
    void PaintChart(const TReading& reading, double cellSize);
    void PaintPlacement(const TReading& reading);
    void LayHousehold(const THouseholdReading& household);
    void PaintHouseholdTable(const THouseholdReading& household);
    void LayHome(const THomeReading& home, const TPlanScene& scene);

    TPageFlow Flow;
};

} // namespace tessivar
