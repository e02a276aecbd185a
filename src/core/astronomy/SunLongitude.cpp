// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/astronomy/SunLongitude.h"

#include "core/astronomy/EarthSeries.h"
#include "core/astronomy/Nutation.h"

#include <numbers>

namespace tessivar {
namespace {

constexpr double Arcsecond = std::numbers::pi / 180 / 3600;
constexpr double DaysPerMillennium = 365250;

// From the dynamical frame of the series to FK5; the latitude term is below a
// thousandth of an arcsecond for the Sun and left out.
constexpr double FK5Correction = -0.09033 * Arcsecond;

// Divided by the distance in astronomical units.
constexpr double AberrationAtOneUnit = -20.4898 * Arcsecond;

} // namespace

double ApparentSunLongitude(double julianEphemerisDay) {
    const double tau = (julianEphemerisDay - J2000JulianDay) / DaysPerMillennium;
    const double geometric = EarthLongitude(tau) + std::numbers::pi;
    return geometric + FK5Correction + NutationInLongitude(tau * 10) +
           AberrationAtOneUnit / EarthDistance(tau);
}

} // namespace tessivar
