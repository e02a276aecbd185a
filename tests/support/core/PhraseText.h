// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/common/Phrase.h"

#include <cstddef>
#include <string>

namespace tessivar {

// A phrase in the program's English, its placeholders filled, as the UI would
// show it without a translation.
inline std::string EnglishOf(const TPhrase& phrase) {
    if (phrase.IsLiteral) {
        return phrase.Literal;
    }
    const std::string sentence = phrase.Source.Text;
    std::string text;
    for (std::size_t at = 0; at < sentence.size(); ++at) {
        const bool placeholder = sentence[at] == '%' && at + 1 < sentence.size() &&
                                 sentence[at + 1] >= '1' && sentence[at + 1] <= '9';
        const auto number = placeholder ? static_cast<std::size_t>(sentence[at + 1] - '1') : 0;
        if (placeholder && number < phrase.Values.size()) {
            text += EnglishOf(phrase.Values[number]);
            ++at;
        } else {
            text += sentence[at];
        }
    }
    return text;
}

} // namespace tessivar
