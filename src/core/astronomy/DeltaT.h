// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tessivar {

// Dynamical time minus universal time, in seconds, at a decimal year (2000.5
// is the middle of 2000), by the polynomials of Espenak and Meeus from 500 on,
// and from 2150 on by their long-term parabola. Before 500, which no Start of
// Spring here needs, the parabola stands in for their polynomial of -500..500.
double DeltaT(double decimalYear);

} // namespace tessivar
