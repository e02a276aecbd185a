// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/profile/ProfileRecord.h"

#include "core/profile/FieldText.h"

#include <array>
#include <string>
#include <string_view>

namespace tessivar {
namespace {

// Turns a stored profile's fields into the line that names it in the list, both as plain text kept
// in the record and as phrases that can be shown in the reader's language. The stored text and the
// phrases take their gender word and date from the same helpers, which keeps the two forms alike.
constexpr std::array<std::string_view, 13> MonthAbbreviations = {
    "", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

//: A gender, as a profile's line in the list names it.
constexpr TSourceText MaleWord = TESSIVAR_TEXT("ListText", "Male");
constexpr TSourceText FemaleWord = TESSIVAR_TEXT("ListText", "Female");
//: A profile's line in the list: %1 the name, %2 the gender, %3 the birth date.
constexpr TSourceText ListTextWords = TESSIVAR_TEXT("ListText", "%1, %2, %3");

// Only a Male value of exactly 1 gives the male word; the Female field is not consulted.
TSourceText GenderWord(const TProfileRecord& record) {
    return record.Male == 1 ? MaleWord : FemaleWord;
}

std::string SourceDate(std::string_view day, std::string_view month, std::string_view year) {
    std::string text(day);
    text += ' ';
    text += MonthWord(month);
    text += ' ';
    text += year;
    return text;
}

} // namespace

std::string_view MonthWord(std::string_view month) {
    int value = 0;
    for (char c : month) {
        if (c < '0' || c > '9') {
            return month;
        }
        value = value * 10 + (c - '0');
    }
    // An empty text leaves value at 0 and comes back empty. "03" gives 3 and so "Mar", while "13"
    // comes back as typed.
    if (value < 1 || value > 12) {
        return month;
    }
    return MonthAbbreviations[static_cast<std::size_t>(value)];
}

void BuildListText(TProfileRecord& record) {
    std::string text;
    text.reserve(sizeof record.ListText);
    text += FieldText(record.Name);
    // The order and separators repeat the pattern in ListTextWords, so a change to one needs the
    // other.
    text += ", ";
    text += GenderWord(record).Text;
    text += ", ";
    text += SourceDate(FieldText(record.Day), FieldText(record.Month), FieldText(record.Year));
    StoreFieldText(record.ListText, text);
}

TPhrase BirthDatePhrase(std::string_view day, std::string_view month, std::string_view year) {
    return TPhrase::Date(std::string(day), std::string(month), std::string(year),
                         SourceDate(day, month, year));
}

// Passes on ListText as stored, so BuildListText must run first after a field changes.
TPhrase ListTextPhrase(const TProfileRecord& record) {
    return TPhrase::Of(ListTextWords,
                       {TPhrase::Field(std::string(FieldText(record.Name))),
                        TPhrase::Of(GenderWord(record)),
                        BirthDatePhrase(FieldText(record.Day), FieldText(record.Month),
                                        FieldText(record.Year))})
        .ShownAs(std::string(FieldText(record.ListText)));
}

} // namespace tessivar
