// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tessivar {

// A text in English as the program's source, with the context a translator sees
// it under. The core says which text; the UI picks the reader's words for it.
struct TSourceText {
    const char* Context = "";
    const char* Text = "";
};

// lupdate reads this as QT_TRANSLATE_NOOP (the translations' CMake says so).
#define TESSIVAR_TEXT(context, text)                                                               \
    ::tessivar::TSourceText {                                                                      \
        context, text                                                                              \
    }

// What to say: a whole sentence with numbered placeholders (%1, %2, ...) and
// their values, each a phrase of its own, so that each is translated too, or a
// literal (UTF-8) that no language changes, such as a name.
struct TPhrase {
    TSourceText Source;
    std::vector<TPhrase> Values;
    std::string Literal;
    bool IsLiteral = false;

    static TPhrase Of(TSourceText source, std::vector<TPhrase> values = {}) {
        return TPhrase{source, std::move(values), {}, false};
    }
    static TPhrase Verbatim(std::string text) { return TPhrase{{}, {}, std::move(text), true}; }
};

} // namespace tessivar
