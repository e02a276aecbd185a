// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>

namespace tessivar {

// The almanacs print the solar terms in China Standard Time.
inline constexpr std::chrono::hours ChinaStandardTime{8};

inline constexpr int FirstSolarYear = 1000;
inline constexpr int LastSolarYear = 9999;

// The instant, to the second, at which the Sun's apparent longitude reaches
// 315 degrees in a year of the proleptic Gregorian calendar, FirstSolarYear to
// LastSolarYear. Universal time stands in for UTC: they differ by less than a
// second.
std::chrono::sys_seconds StartOfSpring(int year);

struct TSolarYear {
    int Year;
    bool OnStartOfSpringDay;
};

// A birth date, taken as a date in China Standard Time, counted from the Start
// of Spring: before its date, to the year before; on it or later, to its own
// year.
TSolarYear SolarYearOf(int year, unsigned month, unsigned day);

} // namespace tessivar
