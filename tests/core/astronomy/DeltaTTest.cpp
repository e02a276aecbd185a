// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/astronomy/DeltaT.h"

#include <cmath>
#include <gtest/gtest.h>

namespace tessivar {
namespace {

TEST(DeltaT, MatchesTheTabulatedValues) {
    struct Case {
        double Year;
        double Seconds;
        double Within;
    };
    // From the historical table the polynomials were fitted to.
    const Case cases[] = {
        {1000, 1570, 10}, {1500, 200, 5},  {1700, 9, 1},    {1800, 13.7, 1},
        {1900, -2.7, 1},  {1950, 29.1, 1}, {1960, 33.2, 1}, {1970, 40.2, 1},
        {1980, 50.5, 1},  {1990, 56.9, 1}, {2000, 63.8, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Year);
        EXPECT_NEAR(DeltaT(c.Year), c.Seconds, c.Within);
    }
}

// A slip in one coefficient shows as a step where two polynomials meet.
TEST(DeltaT, RunsOnWithoutAStepWhereThePolynomialsMeet) {
    for (const double join :
         {1600, 1700, 1800, 1860, 1900, 1920, 1941, 1961, 1986, 2005, 2050, 2150}) {
        SCOPED_TRACE(join);
        EXPECT_NEAR(DeltaT(join - 1e-9), DeltaT(join), 0.5);
    }
}

} // namespace
} // namespace tessivar
