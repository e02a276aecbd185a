// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/common/Phrase.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tessivar {

// A phrase in the program's English, as the original composed its texts: the
// source sentences, a record's bytes as they are, CR LF between lines, each
// text cut at its limit. The core tests read what the core composes through it;
// the UI's Translated gives the same in English (TranslatedTest holds the two
// together).
inline std::string SourceWords(const TPhrase& phrase) {
    using enum TPhrase::TKind;
    std::string text;
    if (phrase.Stored) {
        text = *phrase.Stored;
    } else if (phrase.Kind == Sentence) {
        const std::string sentence = phrase.Source.Text;
        for (std::size_t at = 0; at < sentence.size(); ++at) {
            const bool placeholder = sentence[at] == '%' && at + 1 < sentence.size() &&
                                     sentence[at + 1] >= '1' && sentence[at + 1] <= '9';
            const std::size_t number = placeholder ? std::size_t(sentence[at + 1] - '0') : 0;
            if (placeholder && number <= phrase.Values.size()) {
                text += SourceWords(phrase.Values[number - 1]);
                ++at;
            } else {
                text += sentence[at];
            }
        }
    } else if (phrase.Kind == Number) {
        text = std::to_string(phrase.Number);
    } else if (phrase.Kind == Lines) {
        for (std::size_t line = 0; line < phrase.Values.size(); ++line) {
            text += (line > 0 ? "\r\n" : "") + SourceWords(phrase.Values[line]);
        }
    } else {
        text = phrase.Literal;
    }
    if (phrase.Limit > 0 && text.size() > phrase.Limit) {
        text.resize(phrase.Limit);
    }
    return text;
}

// Nothing to say reads as nothing.
inline std::string SourceWords(const std::optional<TPhrase>& phrase) {
    return phrase ? SourceWords(*phrase) : std::string();
}

inline std::string SourceWords(TSourceText source) {
    return source.Text;
}

inline std::vector<std::string> SourceWords(const std::vector<TPhrase>& phrases) {
    std::vector<std::string> texts;
    for (const TPhrase& phrase : phrases) {
        texts.push_back(SourceWords(phrase));
    }
    return texts;
}

} // namespace tessivar
