// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/common/Phrase.h"

#include <vector>

namespace tessivar {

// A list in the reader's way of listing: each item joined to those before it
// by a pattern a language may change (", " in English, "、" in Chinese).
inline TPhrase PhraseList(std::vector<TPhrase> items) {
    if (items.empty()) {
        return TPhrase::Verbatim({});
    }
    TPhrase list = std::move(items.front());
    for (std::size_t at = 1; at < items.size(); ++at) {
        //: A list: %1 the items before, %2 the next one.
        list = TPhrase::Of(TESSIVAR_TEXT("ReportTexts", "%1, %2"),
                           {std::move(list), std::move(items[at])});
    }
    return list;
}

} // namespace tessivar
