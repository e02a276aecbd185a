// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/arithmetic/KuaYear.h"

#include "core/rules/FieldRules.h"

#include <charconv>

namespace tessivar {
namespace {

// The field rules have let only digits through.
template <typename T>
T Number(std::string_view text) {
    // Stays 0 if from_chars reads no number; its result is not looked at, so the caller must
    // validate first.
    T value{};
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::optional<TSolarBirth> SolarBirthOf(std::string_view year, std::string_view month,
                                        std::string_view day) {
    if (!ValidateYear(year) || !ValidateMonth(month) || !ValidateDay(day)) {
        return std::nullopt;
    }
    const int calendarYear = Number<int>(year);
    // SolarYearOf and StartOfSpring are defined only for these years.
    if (calendarYear < FirstSolarYear || calendarYear > LastSolarYear) {
        return std::nullopt;
    }
    return TSolarBirth{calendarYear,
                       SolarYearOf(calendarYear, Number<unsigned>(month), Number<unsigned>(day)),
                       StartOfSpring(calendarYear)};
}

} // namespace

// Birth is filled whichever way the year is counted; the flag only decides whether Text is
// replaced. A birth on 1 January 1990 gives "1989" with the flag and "1990" without. An unusable
// date keeps the typed year.
TKuaYear KuaYearOf(std::string_view year, std::string_view month, std::string_view day,
                   bool fromStartOfSpring) {
    TKuaYear counted{std::string(year), SolarBirthOf(year, month, day)};
    if (fromStartOfSpring && counted.Birth) {
        counted.Text = std::to_string(counted.Birth->Solar.Year);
    }
    return counted;
}

} // namespace tessivar
