// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/astronomy/SunLongitude.h"

#include "core/astronomy/EarthSeries.h"
#include "core/astronomy/Nutation.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace tessivar {
namespace {

constexpr double ArcsecondsPerRadian = 180 / std::numbers::pi * 3600;

// The worked examples of Meeus's Astronomical Algorithms: the Sun on 1992
// October 13.0 and nutation on 1987 April 10.0, both in dynamical time.
constexpr double October1992 = 2448908.5;
constexpr double April1987 = 2446895.5;

TEST(SunLongitude, ReproducesTheWorkedExamples) {
    const double tau = (October1992 - J2000JulianDay) / 365250;
    EXPECT_NEAR(EarthLongitude(tau), -43.63484796, 1e-8);
    EXPECT_NEAR(EarthDistance(tau), 0.99760775, 1e-8);

    // 199 degrees 54' 21.818"
    const double apparent = std::remainder(ApparentSunLongitude(October1992), 2 * std::numbers::pi);
    const double expected = (199 - 360) * 3600 + 54 * 60 + 21.818;
    EXPECT_NEAR(apparent * ArcsecondsPerRadian, expected, 0.01);

    EXPECT_NEAR(NutationInLongitude((April1987 - J2000JulianDay) / 36525) * ArcsecondsPerRadian,
                -3.788, 0.001);
}

} // namespace
} // namespace tessivar
