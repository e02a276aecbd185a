// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/common/Phrase.h"
#include "core/report/Reading.h"

#include <span>

namespace tessivar {

// A reading button's place in pixels of the dialog's client area.
struct TButtonPlace {
    int X, Y, Width, Height;
};

// Where a reading's dialog puts its buttons, one place for each button of the
// reading, in the reading's order, `Columns` of them to a row on screen.
struct TReadingLayout {
    std::span<const TButtonPlace> ButtonPlaces;
    int Columns;
};

const TReadingLayout& ReadingLayoutOf(TReadingKind kind);

// A compass point painted beside the chart; West and East stand a fixed
// distance above the middle of the dialog's client area.
struct TCompassLabel {
    TSourceText Text;
    int X;
    int Y;
    bool AboveMiddle;
};

// The compass points of the house reading's chart.
std::span<const TCompassLabel> CompassLabels();

} // namespace tessivar
