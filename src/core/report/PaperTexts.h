// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/report/Reading.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tessivar {

// The words a printed reading adds around the program's own texts, which it
// gives unchanged. UTF-8, like the reading.

// The title of the reading's dialog, which also heads it on paper.
std::string_view ReadingTitleText(const TReading& reading);

// "North West: Death"; the direction alone where the chart is blank.
std::string SectorPageHeading(const TReadingButton& sector);

enum class TSectorGroup { Good, Bad };

// "Good directions: North (Excellent), East (Health), ..." in chart order;
// empty when the chart has no such sector.
std::string DirectionsLine(const TReading& reading, TSectorGroup group);

// What a chart cell says under its sector's name, so that a print without
// colour tells the groups apart too: "good", "bad", or nothing.
std::string_view SectorGroupWord(TSectorKind kind);

// "Page 2 of 3".
std::string PageNumberText(int page, int pageCount);

// The PDF's title: "Finding your ...: Zevo Dodo, Male, 5 Mar 1960" for one
// reading; "Readings of Zevo Dodo, ..." or "Readings of 5 profiles" for an
// export.
std::string ReadingDocumentTitle(const TReading& reading);
std::string ExportDocumentTitle(std::size_t profileCount, std::string_view onlyListText);

} // namespace tessivar
