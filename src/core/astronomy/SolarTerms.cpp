// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/astronomy/SolarTerms.h"

#include "core/astronomy/DeltaT.h"
#include "core/astronomy/SunLongitude.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace tessivar {
namespace {

using namespace std::chrono;

constexpr double UnixEpochJulianDay = 2440587.5;
constexpr double SecondsPerDay = 86400;
constexpr double DaysPerJulianYear = 365.25;
constexpr double StartOfSpringLongitude = 315 * std::numbers::pi / 180;

// The Sun's mean motion, radians a day, is the slope of each step; the true
// one differs by a few per cent, so each step gains more than a decimal digit.
constexpr double MeanMotion = 2 * std::numbers::pi / 365.2422;
constexpr double ToleranceDays = 1e-7;
constexpr int MaxSteps = 20;

double JulianDay(sys_seconds instant) {
    return UnixEpochJulianDay +
           static_cast<double>(instant.time_since_epoch().count()) / SecondsPerDay;
}

// Into -pi..pi, so that the step goes to the nearest crossing.
double Wrapped(double angle) {
    return std::remainder(angle, 2 * std::numbers::pi);
}

} // namespace

sys_seconds StartOfSpring(int year) {
    // The crossing is within two days of 4 February.
    double julianDay = JulianDay(sys_days{std::chrono::year{year} / February / 4});
    for (int step = 0; step < MaxSteps; ++step) {
        const double change =
            Wrapped(StartOfSpringLongitude - ApparentSunLongitude(julianDay)) / MeanMotion;
        julianDay += change;
        if (std::abs(change) < ToleranceDays) {
            break;
        }
    }
    const double decimalYear = 2000 + (julianDay - J2000JulianDay) / DaysPerJulianYear;
    const double universal = julianDay - DeltaT(decimalYear) / SecondsPerDay;
    return sys_seconds{seconds{std::llround((universal - UnixEpochJulianDay) * SecondsPerDay)}};
}

TSolarYear SolarYearOf(int year, unsigned month, unsigned day) {
    const year_month_day spring{floor<days>(StartOfSpring(year) + ChinaStandardTime)};
    const std::pair born{month, day};
    const std::pair begins{static_cast<unsigned>(spring.month()),
                           static_cast<unsigned>(spring.day())};
    if (born < begins) {
        return {year - 1, false};
    }
    return {year, born == begins};
}

} // namespace tessivar
