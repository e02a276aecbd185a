// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tessivar {

// Dynamical time minus universal time, in seconds, at a decimal year (2000.5
// is the middle of 2000), by the polynomials of Espenak and Meeus; before 500
// and from 2150 on, their long-term parabola.
double DeltaT(double decimalYear);

} // namespace tessivar
