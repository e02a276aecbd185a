// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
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

// What to say. A sentence: a whole one with numbered placeholders (%1, %2, ...)
// and their values, each a phrase of its own, so that each is translated too.
// A literal (UTF-8) or a record's field (its bytes as stored) that no language
// changes, such as a name. A number and a date, which each reader writes in
// their own way; a date's values are the day, month and year fields. Lines:
// the values one under the other.
struct TPhrase {
    enum class TKind { Sentence, Literal, Field, Number, Date, Lines };

    TKind Kind = TKind::Sentence;
    TSourceText Source;
    std::vector<TPhrase> Values;
    std::string Literal;
    std::int64_t Number = 0;
    // What a reader of the source language sees instead, as the program has
    // always shown it: a list text as stored, a date as the original wrote it.
    std::optional<std::string> Stored;
    // The most a reader gets of it, in the bytes of the source language's form
    // (a line break counts two, CR LF); 0 for no limit.
    std::size_t Limit = 0;

    static TPhrase Of(TSourceText source, std::vector<TPhrase> values = {}) {
        TPhrase phrase;
        phrase.Source = source;
        phrase.Values = std::move(values);
        return phrase;
    }
    static TPhrase Verbatim(std::string text) { return Holding(TKind::Literal, std::move(text)); }
    static TPhrase Field(std::string bytes) { return Holding(TKind::Field, std::move(bytes)); }
    static TPhrase NumberOf(std::int64_t number) {
        TPhrase phrase = Holding(TKind::Number, {});
        phrase.Number = number;
        return phrase;
    }
    // The fields as typed; `stored` the source language's form of the date.
    static TPhrase Date(std::string day, std::string month, std::string year, std::string stored) {
        TPhrase phrase = Holding(TKind::Date, {});
        phrase.Values = {Field(std::move(day)), Field(std::move(month)), Field(std::move(year))};
        phrase.Stored = std::move(stored);
        return phrase;
    }
    static TPhrase Lines(std::vector<TPhrase> lines) {
        TPhrase phrase = Holding(TKind::Lines, {});
        phrase.Values = std::move(lines);
        return phrase;
    }

    TPhrase&& ShownAs(std::string stored) && {
        Stored = std::move(stored);
        return std::move(*this);
    }
    TPhrase&& BoundedTo(std::size_t limit) && {
        Limit = limit;
        return std::move(*this);
    }

private:
    static TPhrase Holding(TKind kind, std::string literal) {
        TPhrase phrase;
        phrase.Kind = kind;
        phrase.Literal = std::move(literal);
        return phrase;
    }
};

} // namespace tessivar
