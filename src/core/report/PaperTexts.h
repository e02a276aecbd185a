// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/common/Phrase.h"
#include "core/report/Reading.h"

#include <cstddef>
#include <optional>

namespace tessivar {

// The words a printed reading adds around the program's own texts, which it
// gives unchanged.

// The title of the reading's dialog, which also heads it on paper.
TSourceText ReadingTitleText(const TReading& reading);

// "North West: Death"; the direction alone where the chart is blank.
TPhrase SectorPageHeading(const TReadingButton& sector);

enum class TSectorGroup { Good, Bad };

// "Good directions: North (Excellent), East (Health), ..." in chart order;
// none when the chart has no such sector.
std::optional<TPhrase> DirectionsLine(const TReading& reading, TSectorGroup group);

// What a chart cell says under its sector's name, so that a print without
// colour tells the groups apart too: "good", "bad", or nothing.
TSourceText SectorGroupWord(TSectorKind kind);

// "Page 2 of 3".
TPhrase PageNumberText(int page, int pageCount);

// The PDF's title: "Finding your ...: Zevo Dodo, Male, 5 Mar 1960" for one
// reading; "Readings of Zevo Dodo, ..." or "Readings of 5 profiles" for an
// export.
TPhrase ReadingDocumentTitle(const TReading& reading);
TPhrase ExportDocumentTitle(std::size_t profileCount, const TPhrase& onlyListText);

} // namespace tessivar
