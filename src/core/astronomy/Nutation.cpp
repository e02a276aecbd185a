// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/astronomy/Nutation.h"

#include <array>
#include <cmath>
#include <iterator>
#include <numbers>

namespace tessivar {
namespace {

// Multiples of D, M, M', F and Omega, and the coefficient of the sine,
// (Sine + SineRate * t) in units of 0.0001".
struct TNutationTerm {
    // The order must match the rows of Arguments, as the two are paired by index.
    std::array<int, 5> Multiples;
    double Sine;
    // Change of the coefficient per Julian century.
    double SineRate;
};

constexpr TNutationTerm NutationTerms[] = {
    {{0, 0, 0, 0, 1}, -171996, -174.2},
    {{-2, 0, 0, 2, 2}, -13187, -1.6},
    {{0, 0, 0, 2, 2}, -2274, -0.2},
    {{0, 0, 0, 0, 2}, 2062, 0.2},
    {{0, 1, 0, 0, 0}, 1426, -3.4},
    {{0, 0, 1, 0, 0}, 712, 0.1},
    {{-2, 1, 0, 2, 2}, -517, 1.2},
    {{0, 0, 0, 2, 1}, -386, -0.4},
    {{0, 0, 1, 2, 2}, -301, 0},
    {{-2, -1, 0, 2, 2}, 217, -0.5},
    {{-2, 0, 1, 0, 0}, -158, 0},
    {{-2, 0, 0, 2, 1}, 129, 0.1},
    {{0, 0, -1, 2, 2}, 123, 0},
    {{2, 0, 0, 0, 0}, 63, 0},
    {{0, 0, 1, 0, 1}, 63, 0.1},
    {{2, 0, -1, 2, 2}, -59, 0},
    {{0, 0, -1, 0, 1}, -58, -0.1},
    {{0, 0, 1, 2, 1}, -51, 0},
    {{-2, 0, 2, 0, 0}, 48, 0},
    {{0, 0, -2, 2, 1}, 46, 0},
    {{2, 0, 0, 2, 2}, -38, 0},
    {{0, 0, 2, 2, 2}, -31, 0},
    {{0, 0, 2, 0, 0}, 29, 0},
    {{-2, 0, 1, 2, 2}, 29, 0},
    {{0, 0, 0, 2, 0}, 26, 0},
    {{-2, 0, 0, 2, 0}, -22, 0},
    {{0, 0, -1, 2, 1}, 21, 0},
    {{0, 2, 0, 0, 0}, 17, -0.1},
    {{2, 0, -1, 0, 1}, 16, 0},
    {{-2, 2, 0, 2, 2}, -16, 0.1},
    {{0, 1, 0, 0, 1}, -15, 0},
    {{-2, 0, 1, 0, 1}, -13, 0},
    {{0, -1, 0, 0, 1}, -12, 0},
    {{0, 0, 2, -2, 0}, 11, 0},
    {{2, 0, -1, 2, 1}, -10, 0},
    {{2, 0, 1, 2, 2}, -8, 0},
    {{0, 1, 0, 2, 2}, 7, 0},
    {{-2, 1, 1, 0, 0}, -7, 0},
    {{0, -1, 0, 2, 2}, -7, 0},
    {{2, 0, 0, 2, 1}, -7, 0},
    {{2, 0, 1, 0, 0}, 6, 0},
    {{-2, 0, 2, 2, 2}, 6, 0},
    {{-2, 0, 1, 2, 1}, 6, 0},
    {{2, 0, -2, 0, 1}, -6, 0},
    {{2, 0, 0, 0, 1}, -6, 0},
    {{0, -1, 1, 0, 0}, 5, 0},
    {{-2, -1, 0, 2, 1}, -5, 0},
    {{-2, 0, 0, 0, 1}, -5, 0},
    {{0, 0, 2, 2, 1}, -5, 0},
    {{-2, 0, 2, 0, 1}, 4, 0},
    {{-2, 1, 0, 2, 1}, 4, 0},
    {{0, 0, 1, -2, 0}, 4, 0},
    {{-1, 0, 1, 0, 0}, -4, 0},
    {{-2, 1, 0, 0, 0}, -4, 0},
    {{1, 0, 0, 0, 0}, -4, 0},
    {{0, 0, 1, 2, 0}, 3, 0},
    {{0, 0, -2, 2, 2}, -3, 0},
    {{-1, -1, 1, 0, 0}, -3, 0},
    {{0, 1, 1, 0, 0}, -3, 0},
    {{0, -1, 1, 2, 2}, -3, 0},
    {{2, -1, -1, 2, 2}, -3, 0},
    {{0, 0, 3, 2, 2}, -3, 0},
    {{2, -1, 0, 2, 2}, -3, 0},
};

// D, M, M', F and Omega in degrees: a0 + a1 t + a2 t^2 + a3 t^3.
constexpr std::array<std::array<double, 4>, 5> Arguments = {{
    {297.85036, 445267.111480, -0.0019142, 1.0 / 189474},
    {357.52772, 35999.050340, -0.0001603, -1.0 / 300000},
    {134.96298, 477198.867398, 0.0086972, 1.0 / 56250},
    {93.27191, 483202.017538, -0.0036825, 1.0 / 327270},
    {125.04452, -1934.136261, 0.0020708, 1.0 / 450000},
}};

// The table takes its size from its rows, so a row lost or added in an edit stops the build here.
static_assert(std::size(NutationTerms) == 63);

constexpr double RadiansPerDegree = std::numbers::pi / 180;
// From the table's unit to radians: the first term, -171996, stands for -17.1996".
constexpr double TenThousandthArcsecond = RadiansPerDegree / 3600 / 10000;

} // namespace

// Works out the five arguments once for the given t, then adds up one sine per table row. t is in
// centuries, so ApparentSunLongitude, which counts in millennia, passes ten times its own tau.
double NutationInLongitude(double t) {
    std::array<double, 5> argument{};
    for (std::size_t i = 0; i < Arguments.size(); ++i) {
        const std::array<double, 4>& a = Arguments[i];
        // The cubic in nested form, in degrees, then turned into radians because std::sin takes
        // them. The angle is not reduced to one turn, which the sine does not need.
        argument[i] = (a[0] + t * (a[1] + t * (a[2] + t * a[3]))) * RadiansPerDegree;
    }
    double sum = 0;
    for (const TNutationTerm& term : NutationTerms) {
        double angle = 0;
        for (std::size_t i = 0; i < argument.size(); ++i) {
            // A row such as -2, 0, 0, 2, 2 gives the angle -2D + 2F + 2 Omega; a zero multiple
            // drops its argument.
            angle += term.Multiples[i] * argument[i];
        }
        // The coefficient drifts with time: one century after J2000.0 the first is -171996 - 174.2
        // = -172170.2.
        sum += (term.Sine + term.SineRate * t) * std::sin(angle);
    }
    // Scaled once at the end, so the sum stays in the table's unit until then.
    return sum * TenThousandthArcsecond;
}

} // namespace tessivar
