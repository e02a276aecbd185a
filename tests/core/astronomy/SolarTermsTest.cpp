// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/astronomy/SolarTerms.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>

namespace tessivar {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

sys_seconds ChinaTime(year_month_day date, seconds timeOfDay) {
    return sys_days{date} + timeOfDay - ChinaStandardTime;
}

// Seconds by which an instant lies outside a published span (0 inside it).
seconds MissedBy(sys_seconds instant, sys_seconds earliest, sys_seconds latest) {
    if (instant < earliest) {
        return earliest - instant;
    }
    return instant > latest ? instant - latest : 0s;
}

TEST(StartOfSpring, IsWithinAMinuteOfThePublishedInstants) {
    struct Case {
        year_month_day Date;
        seconds Earliest;
        seconds Latest;
    };
    // China Standard Time; the almanacs differ by some seconds among themselves.
    const Case cases[] = {
        {2021y / February / 3, 22h + 58min, 22h + 59min},
        {2022y / February / 4, 4h + 50min + 36s, 4h + 50min + 36s},
        {2024y / February / 4, 16h + 26min, 16h + 27min},
        {2026y / February / 4, 4h + 1min + 51s, 4h + 2min + 8s},
    };
    for (const Case& c : cases) {
        const int year = static_cast<int>(c.Date.year());
        SCOPED_TRACE(year);
        EXPECT_LE(MissedBy(StartOfSpring(year), ChinaTime(c.Date, c.Earliest),
                           ChinaTime(c.Date, c.Latest)),
                  1min);
    }
}

TEST(StartOfSpring, FallsOnTheThirdToTheFifthOfFebruaryChinaTimeFrom1900To2100) {
    for (int year = 1900; year <= 2100; ++year) {
        SCOPED_TRACE(year);
        const year_month_day date{floor<days>(StartOfSpring(year) + ChinaStandardTime)};
        EXPECT_EQ(date.year(), std::chrono::year{year});
        EXPECT_EQ(date.month(), February);
        EXPECT_GE(date.day(), 3d);
        EXPECT_LE(date.day(), 5d);
    }
}

// The Moon, the planets and nutation move each crossing by up to some ten
// minutes around the mean; a wrong series term or a slip of a day shows far
// beyond that.
TEST(StartOfSpring, FollowsTheYearBeforeByATropicalYear) {
    constexpr auto TropicalYear = duration_cast<seconds>(duration<double, days::period>{365.24219});
    sys_seconds previous = StartOfSpring(FirstSolarYear);
    for (int year = FirstSolarYear + 1; year <= LastSolarYear; ++year) {
        SCOPED_TRACE(year);
        const sys_seconds instant = StartOfSpring(year);
        EXPECT_LE(abs(instant - previous - TropicalYear), 20min);
        previous = instant;
    }
}

TEST(SolarYearOf, CountsTheStartOfSpringsDateToTheNewYear) {
    struct Case {
        int Year;
        unsigned Month;
        unsigned Day;
        int SolarYear;
        bool OnStartOfSpringDay;
    };
    const Case cases[] = {
        // 4 Feb 2024, 16:27 China time.
        {2024, 2, 3, 2023, false},
        {2024, 2, 4, 2024, true},
        {2024, 2, 5, 2024, false},
        // 3 Feb 2021, 22:58 China time.
        {2021, 2, 2, 2020, false},
        {2021, 2, 3, 2021, true},
        {2021, 2, 4, 2021, false},
        // 4 Feb 2022, 04:50 China time, still 3 Feb by UTC.
        {2022, 2, 3, 2021, false},
        {2022, 2, 4, 2022, true},
        {2022, 2, 5, 2022, false},
        {1985, 1, 1, 1984, false},
        {1985, 12, 31, 1985, false},
        {1000, 1, 1, 999, false},
        {9999, 1, 1, 9998, false},
        {9999, 12, 31, 9999, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Year) + "-" + std::to_string(c.Month) + "-" +
                     std::to_string(c.Day));
        const TSolarYear solar = SolarYearOf(c.Year, c.Month, c.Day);
        EXPECT_EQ(solar.Year, c.SolarYear);
        EXPECT_EQ(solar.OnStartOfSpringDay, c.OnStartOfSpringDay);
    }
}

} // namespace
} // namespace tessivar
