// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QPainter;

namespace tessivar {

// The program places text by its top-left corner; Qt draws from the baseline.
// Uses the painter's pen and font.
void DrawTextFromTopLeft(QPainter& painter, int x, int y, const QString& text);

} // namespace tessivar
