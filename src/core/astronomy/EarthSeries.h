// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tessivar {

// The Earth's heliocentric longitude (radians, not reduced to one turn) and
// distance from the Sun (astronomical units), on the mean ecliptic and equinox
// of date, from the VSOP87 series as truncated in Meeus's Astronomical
// Algorithms. tau counts Julian millennia of dynamical time from J2000.0.
double EarthLongitude(double tau);
double EarthDistance(double tau);

} // namespace tessivar
