// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/common/Phrase.h"
#include "core/report/Reading.h"

#include <array>

namespace tessivar {

// The page that opens an export of several profiles: one row a profile, in
// list order, with what tells them apart at a glance and where its readings
// start.
struct TSummaryRow {
    TPhrase ListText;
    // The trigram and kua with the group and element, or the kua line where
    // the chart is blank.
    TPhrase Kua;
    // The four good directions in chart order; an empty literal for none.
    TPhrase GoodDirections;
};

TSummaryRow SummaryRowOf(const TReading& house);

// The columns' headings: the profile, its kua, its good directions, its page.
inline constexpr std::size_t SummaryColumns = 4;
std::array<TSourceText, SummaryColumns> SummaryHeadings();

// "Page 3", where a profile's readings start.
TPhrase SummaryPageText(int page);

} // namespace tessivar
