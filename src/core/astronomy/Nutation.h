// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tessivar {

// Nutation in longitude (radians) by the IAU 1980 theory, in the 63 terms
// Meeus's Astronomical Algorithms keeps (those left out are below 0.0003"
// each); t counts Julian centuries of dynamical time from J2000.0.
double NutationInLongitude(double t);

} // namespace tessivar
