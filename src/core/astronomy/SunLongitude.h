// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tessivar {

inline constexpr double J2000JulianDay = 2451545.0;

// The Sun's apparent geocentric longitude, in radians and not reduced to one
// turn, on the ecliptic and equinox of date (nutation and aberration
// included), at a Julian day of dynamical time.
double ApparentSunLongitude(double julianEphemerisDay);

} // namespace tessivar
