// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

class QPainter;
class QRect;

namespace tessivar {

// The banner's font template, in the terms of a logical-font record: Height is
// the cell height (ascent plus descent), Width the average character width.
struct TLogicalFont {
    int Height;
    int Width;
    int Weight; // 0 is the default weight
    bool Italic;
    const char* FaceName;
};

inline constexpr TLogicalFont BannerFont = {30, 10, 700, false, "Arial"};

// A Qt font that matches the record: cell height and average width in pixels.
QFont MakeFont(const TLogicalFont& logicalFont);

// Paints the whole banner into the client rectangle, everything that follows
// an edge placed from it; reads nothing else.
void PaintBanner(QPainter& painter, const QRect& client);

} // namespace tessivar
