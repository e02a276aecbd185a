// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/astronomy/SolarTerms.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace tessivar {

// A birth date as counted from the Start of Spring of its calendar year.
struct TSolarBirth {
    int CalendarYear;
    TSolarYear Solar;
    std::chrono::sys_seconds StartOfSpring;
};

// The year the house reading takes the kua from.
struct TKuaYear {
    // What KuaNumber reads: the Year field as typed, or the solar year's
    // decimal text.
    std::string Text;
    // Only for a date the profile dialog accepts.
    std::optional<TSolarBirth> Birth;
};

// From the Day, Month and Year fields of a profile; without the count from the
// Start of Spring, the Year field as it stands.
TKuaYear KuaYearOf(std::string_view year, std::string_view month, std::string_view day,
                   bool fromStartOfSpring);

} // namespace tessivar
