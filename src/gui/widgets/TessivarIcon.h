// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QImage>
#include <span>

class QPainter;

namespace tessivar {

// "TessivarIcon": a black-and-white yin-yang on a bright red square with a black
// border, in colours of the 16-colour palette only. Painted from its geometry,
// so it is sharp at every size; needs no application object.
void PaintTessivarIcon(QPainter& painter, int size);
QImage TessivarIconImage(int size);

// The sizes the desktop gets, 16 to 256 pixels.
std::span<const int> TessivarIconSizes();

// Every size of TessivarIconSizes(); needs a QGuiApplication.
QIcon TessivarIcon();

} // namespace tessivar
