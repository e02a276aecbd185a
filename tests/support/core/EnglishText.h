// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/common/Phrase.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tessivar {

// A phrase as an English reader gets it: the source texts, their placeholders
// filled in one pass, as the UI fills them.
inline std::string EnglishText(const TPhrase& phrase) {
    if (phrase.IsLiteral) {
        return phrase.Literal;
    }
    const std::string sentence = phrase.Source.Text;
    std::string text;
    for (std::size_t at = 0; at < sentence.size(); ++at) {
        const char next = at + 1 < sentence.size() ? sentence[at + 1] : '\0';
        const std::size_t number = next >= '1' && next <= '9' ? std::size_t(next - '0') : 0;
        if (sentence[at] == '%' && number >= 1 && number <= phrase.Values.size()) {
            text += EnglishText(phrase.Values[number - 1]);
            ++at;
        } else {
            text += sentence[at];
        }
    }
    return text;
}

inline std::vector<std::string> EnglishLines(const std::vector<TPhrase>& phrases) {
    std::vector<std::string> lines;
    for (const TPhrase& phrase : phrases) {
        lines.push_back(EnglishText(phrase));
    }
    return lines;
}

} // namespace tessivar
