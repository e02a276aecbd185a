// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/astronomy/DeltaT.h"

#include <array>
#include <cstddef>

namespace tessivar {
namespace {

// Coefficients of u^0, u^1, ... where u = (year - Origin) / Scale.
struct TPolynomial {
    double Origin;
    double Scale;
    // Coefficients not listed are zero, so shorter polynomials fit the same array.
    std::array<double, 8> Coefficients;
};

// Until is exclusive. The polynomial's origin need not be where the span begins: the one for 1941
// to 1961 counts from 1950.
struct TDeltaTSpan {
    double Until;
    TPolynomial Polynomial;
};

// Used at both ends, before 500 and from 2150 on.
constexpr TPolynomial LongTermParabola = {1820, 100, {-20, 0, 32}};

// In order; each span begins where the one before ends.
constexpr TDeltaTSpan DeltaTSpans[] = {
    {500, LongTermParabola},
    {1600,
     {1000, 100, {1574.2, -556.01, 71.23472, 0.319781, -0.8503463, -0.005050998, 0.0083572073}}},
    {1700, {1600, 1, {120, -0.9808, -0.01532, 1.0 / 7129}}},
    {1800, {1700, 1, {8.83, 0.1603, -0.0059285, 0.00013336, -1.0 / 1174000}}},
    {1860,
     {1800,
      1,
      {13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436, 0.0000121272, -0.0000001699,
       0.000000000875}}},
    {1900, {1860, 1, {7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1.0 / 233174}}},
    {1920, {1900, 1, {-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197}}},
    {1941, {1920, 1, {21.20, 0.84493, -0.076100, 0.0020936}}},
    {1961, {1950, 1, {29.07, 0.407, -1.0 / 233, 1.0 / 2547}}},
    {1986, {1975, 1, {45.45, 1.067, -1.0 / 260, -1.0 / 718}}},
    {2005, {2000, 1, {63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599}}},
    {2050, {2000, 1, {62.92, 0.32217, 0.005589}}},
    // The parabola less 0.5628 * (2150 - year), written in u.
    {2150, {1820, 100, {-20 - 0.5628 * 330, 0.5628 * 100, 32}}},
};

// Horner's scheme from the highest power down; unused high coefficients leave value at 0. For
// 2010, u is 10 and the sum 62.92 + 3.2217 + 0.5589 = 66.7006 seconds. Testing k before
// decrementing it lets the unsigned index reach 0 and stop.
double Evaluate(const TPolynomial& polynomial, double decimalYear) {
    const double u = (decimalYear - polynomial.Origin) / polynomial.Scale;
    double value = 0;
    for (std::size_t k = polynomial.Coefficients.size(); k-- > 0;) {
        value = value * u + polynomial.Coefficients[k];
    }
    return value;
}

} // namespace

double DeltaT(double decimalYear) {
    for (const TDeltaTSpan& span : DeltaTSpans) {
        // The first span that ends after the year is taken, so the table must stay in ascending
        // order.
        if (decimalYear < span.Until) {
            return Evaluate(span.Polynomial, decimalYear);
        }
    }
    // At 2150 the last span's extra term is zero, so both formulas give 328.48 and the curve has
    // no jump there.
    return Evaluate(LongTermParabola, decimalYear);
}

} // namespace tessivar
