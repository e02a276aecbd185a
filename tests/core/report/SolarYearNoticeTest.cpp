// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/report/SolarYearNotice.h"

#include "tests/support/core/SourceWords.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string_view>

namespace tessivar {
namespace {

// Checks the sentence that tells which year a birth date counts in when years run from the Start
// of Spring instead of 1 January. A row's date strings go to KuaYearOf, its result goes to
// SolarYearNotice, and the notice passes through SourceWords before it is compared. Both calls get
// the row's same counting flag, so that the year and the wording belong to one count. The first
// test takes the default reader, the second the reader on paper.
TEST(SolarYearNotice, SaysWhichYearWasCountedAndWhyOrNothing) {
    struct Case {
        std::string_view Year;
        std::string_view Month;
        std::string_view Day;
        // The kua depends on it: with 1 it falls from 7 in 2020 to 6 in 2021, with 0 it rises from
        // 2 in 2023 to 3 in 2024.
        std::uint16_t Male;
        bool FromStartOfSpring;
        std::string_view Note;
    };
    // The rows carry no hour, so on the day spring starts a count from it must give both years, as
    // for 4 Feb 2024, while the day after needs no note. The year 1000 row shows that the counted
    // year may fall to 999, though a birth year of 999 is itself no date to count from.
    const Case cases[] = {
        {"1985", "1", "1", 1, true,
         "Counted from the Start of Spring: born before 4 Feb 1985, 05:11 China time, so the "
         "year is 1984."},
        {"1000", "2", "3", 1, true,
         "Counted from the Start of Spring: born before 4 Feb 1000, 03:23 China time, so the "
         "year is 999."},
        {"2024", "2", "4", 0, true,
         "Counted from the Start of Spring: it began on 4 Feb 2024, 16:27 China time, so the kua "
         "depends on the hour of birth: from then on the year is 2024 and the kua is 3; before "
         "then the year is 2023 and the kua is 2."},
        {"2021", "2", "3", 1, true,
         "Counted from the Start of Spring: it began on 3 Feb 2021, 22:58 China time, so the kua "
         "depends on the hour of birth: from then on the year is 2021 and the kua is 6; before "
         "then the year is 2020 and the kua is 7."},
        {"1985", "1", "1", 1, false,
         "By the solar year, from the Start of Spring on 4 Feb 1985, 05:11 China time, the year "
         "is 1984 and the kua would be 7; to count so, choose Count Years from the Start of "
         "Spring in the View menu."},
        {"2024", "2", "3", 1, false,
         "By the solar year, from the Start of Spring on 4 Feb 2024, 16:27 China time, the year "
         "is 2023 and the kua would be 4; to count so, choose Count Years from the Start of "
         "Spring in the View menu."},
        // The solar year is the calendar year: nothing to say.
        {"2024", "2", "4", 1, false, ""},
        {"2024", "2", "5", 1, true, ""},
        {"2024", "2", "5", 1, false, ""},
        {"2024", "12", "31", 1, true, ""},
        // No date to count from.
        {"2024", "13", "1", 1, true, ""},
        {"999", "1", "1", 1, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Year << "-" << c.Month << "-" << c.Day << " male "
                                        << c.Male << " " << c.FromStartOfSpring);
        EXPECT_EQ(
            SourceWords(SolarYearNotice(KuaYearOf(c.Year, c.Month, c.Day, c.FromStartOfSpring),
                                        c.Male, c.FromStartOfSpring)),
            c.Note);
    }
}

// Paper points to no menu: it gives the year and the kua by both counts.
TEST(SolarYearNotice, OnPaperGivesBothCountsAndNamesNoControl) {
    struct Case {
        std::string_view Year;
        std::string_view Month;
        std::string_view Day;
        bool FromStartOfSpring;
        std::string_view Note;
    };
    // On the day itself, 3 Feb 2021, the words are the same as in the test above, since they
    // already give both years with their kua and name no menu.
    const Case cases[] = {
        {"1985", "1", "1", true,
         "Counted from the Start of Spring: born before 4 Feb 1985, 05:11 China time, so the "
         "year is 1984 and the kua is 7; by the calendar, the year is 1985 and the kua is 6."},
        {"1985", "1", "1", false,
         "By the solar year, from the Start of Spring on 4 Feb 1985, 05:11 China time, the year "
         "is 1984 and the kua would be 7; by the calendar, the year is 1985 and the kua is 6."},
        {"2021", "2", "3", true,
         "Counted from the Start of Spring: it began on 3 Feb 2021, 22:58 China time, so the kua "
         "depends on the hour of birth: from then on the year is 2021 and the kua is 6; before "
         "then the year is 2020 and the kua is 7."},
        {"2024", "2", "5", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.Year << "-" << c.Month << "-" << c.Day << " " << c.FromStartOfSpring);
        // Male is fixed at 1, so the rows have no field for it; the expected 7 for 1984 and 6 for
        // 1985 belong to that value.
        EXPECT_EQ(
            SourceWords(SolarYearNotice(KuaYearOf(c.Year, c.Month, c.Day, c.FromStartOfSpring), 1,
                                        c.FromStartOfSpring, TNoticeReader::Paper)),
            c.Note);
    }
}

} // namespace
} // namespace tessivar
