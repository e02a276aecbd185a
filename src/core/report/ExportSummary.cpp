// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/report/ExportSummary.h"

#include "core/common/PhraseList.h"

#include <vector>

namespace tessivar {

TSummaryRow SummaryRowOf(const TReading& house) {
    std::vector<TPhrase> good;
    for (const TReadingButton& button : house.Buttons) {
        if (IsGoodSector(button.Kind)) {
            good.push_back(TPhrase::Of(button.Description));
        }
    }
    return {house.ListText,
            house.GroupLine ? *house.GroupLine : house.KuaLine.value_or(TPhrase::Verbatim({})),
            PhraseList(std::move(good))};
}

std::array<TSourceText, SummaryColumns> SummaryHeadings() {
    return {
        //: The summary page's column of each profile's list text.
        TESSIVAR_TEXT("ExportSummary", "Profile"),
        //: The column of each profile's trigram, kua, group and element.
        TESSIVAR_TEXT("ExportSummary", "Kua and group"),
        //: The column of each profile's four good directions.
        TESSIVAR_TEXT("ExportSummary", "Good directions"),
        //: The column of the page where each profile's readings start.
        TESSIVAR_TEXT("ExportSummary", "Readings"),
    };
}

TPhrase SummaryPageText(int page) {
    //: Where a profile's readings start in the PDF; %1 is the page number.
    return TPhrase::Of(TESSIVAR_TEXT("ExportSummary", "Page %1"), {TPhrase::NumberOf(page)});
}

} // namespace tessivar
