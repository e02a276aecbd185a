// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/arithmetic/KuaYear.h"

#include <gtest/gtest.h>
#include <string_view>

namespace tessivar {
namespace {

TEST(KuaYearOf, TakesTheSolarYearOnlyWhenAskedAndOnlyForADateTheDialogAccepts) {
    struct Case {
        std::string_view Year;
        std::string_view Month;
        std::string_view Day;
        bool FromStartOfSpring;
        std::string_view Text;
        bool HasBirth;
    };
    // With the flag set, a date before the start of spring counts for the year before: in 2024 the
    // change comes on February 4, so February 3 gives 2023. The result for 1000-1-1 is "999",
    // although a typed year 999 is refused. A refused date returns the year text unchanged, even
    // when it isn't a number.
    const Case cases[] = {
        {"1985", "1", "1", false, "1985", true},
        {"1985", "1", "1", true, "1984", true},
        {"1985", "01", "01", true, "1984", true},
        {"2024", "2", "3", true, "2023", true},
        {"2024", "2", "4", true, "2024", true},
        {"2024", "2", "5", true, "2024", true},
        {"1000", "1", "1", true, "999", true},
        {"9999", "12", "31", true, "9999", true},
        // Only a damaged file holds these; they count as typed.
        {"999", "1", "1", true, "999", false},
        {"1985", "13", "1", true, "1985", false},
        {"1985", "1", "32", true, "1985", false},
        {"1985", "", "1", true, "1985", false},
        {"19a5", "1", "1", true, "19a5", false},
        {"", "1", "1", true, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.Year << "-" << c.Month << "-" << c.Day << " " << c.FromStartOfSpring);
        const TKuaYear year = KuaYearOf(c.Year, c.Month, c.Day, c.FromStartOfSpring);
        EXPECT_EQ(year.Text, c.Text);
        // Birth depends on whether the date is accepted, not on the flag: the first row has it set
        // with the flag off.
        EXPECT_EQ(year.Birth.has_value(), c.HasBirth);
    }
}

} // namespace
} // namespace tessivar
