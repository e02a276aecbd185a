// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

class QPainter;
class QRect;

namespace tessivar {

// A font of the banner: every one has the template's face and average
// character width, at its own cell height (ascent plus descent) in pixels and
// weight (0 the default).
QFont BannerFont(int cellHeight, int weight);

// Paints the whole banner into the client rectangle, everything that follows
// an edge placed from it; reads nothing else.
void PaintBanner(QPainter& painter, const QRect& client);

} // namespace tessivar
