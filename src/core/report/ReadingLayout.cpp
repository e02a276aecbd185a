// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/report/ReadingLayout.h"

#include <array>

namespace tessivar {
namespace {

// Holds the fixed pixel places for the buttons of both readings and for the compass points around
// the house chart. The places are built at compile time into static tables; the layouts and the
// returned spans only point into those, so they stay valid for the whole run. A place belongs to
// the button with the same index in the reading, so the two orders must change together.
constexpr int SectorButtonSize = 80;

constexpr TButtonPlace SectorPlace(int x, int y) {
    return {x, y, SectorButtonSize, SectorButtonSize};
}

// By chart cell 1..9, row by row from North West.
constexpr std::array<TButtonPlace, 9> SectorPlaces = {
    SectorPlace(70, 50),  SectorPlace(150, 50),  SectorPlace(230, 50),
    SectorPlace(70, 130), SectorPlace(150, 130), SectorPlace(230, 130),
    SectorPlace(70, 210), SectorPlace(150, 210), SectorPlace(230, 210),
};

// The two number buttons stand one under the other.
constexpr std::array<TButtonPlace, 2> NumberPlaces = {{
    {40, 50, 300, 25},
    {40, 80, 300, 25},
}};

// Three columns match the row-by-row order of the table: index 3 starts the second row.
constexpr TReadingLayout HouseLayout{SectorPlaces, 3};
constexpr TReadingLayout NumerologyLayout{NumberPlaces, 1};

constexpr std::array<TCompassLabel, 4> CompassLabelTable = {{
    {TESSIVAR_TEXT("Direction", "North"), 170, 30, false},
    {TESSIVAR_TEXT("Direction", "South"), 170, 295, false},
    {TESSIVAR_TEXT("Direction", "West"), 30, 60, true},
    {TESSIVAR_TEXT("Direction", "East"), 320, 60, true},
}};

} // namespace

const TReadingLayout& ReadingLayoutOf(TReadingKind kind) {
    // There is no default case, so a compiler can warn when a new kind is not handled here.
    switch (kind) {
    case TReadingKind::House:
        break;
    case TReadingKind::Numerology:
        return NumerologyLayout;
    }
    return HouseLayout;
}

std::span<const TCompassLabel> CompassLabels() {
    return CompassLabelTable;
}

} // namespace tessivar
