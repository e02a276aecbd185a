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

// Composes the line by which the list shows a profile, with the month number turned into a word.
// The empty entry at 0 lets the number serve as the index.
constexpr std::array<std::string_view, 13> MonthAbbreviations = {
    "", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

} // namespace

std::string_view MonthWord(std::string_view month) {
    int value = 0;
    for (char c : month) {
        if (c < '0' || c > '9') {
            return month;
        }
        value = value * 10 + (c - '0');
    }
    // An empty text leaves value at 0 and is given back, as "13" is; "03" counts as 3 and gives
    // "Mar".
    if (value < 1 || value > 12) {
        return month;
    }
    return MonthAbbreviations[static_cast<std::size_t>(value)];
}

void BuildListText(TProfileRecord& record) {
    std::string text;
    text.reserve(sizeof record.ListText);
    text += FieldText(record.Name);
    text += ", ";
    // Male alone decides; any value but 1 reads as Female, whatever the Female flag holds.
    text += record.Male == 1 ? "Male" : "Female";
    text += ", ";
    text += FieldText(record.Day);
    text += ' ';
    text += MonthWord(FieldText(record.Month));
    text += ' ';
    text += FieldText(record.Year);
    StoreFieldText(record.ListText, text);
}

} // namespace tessivar
