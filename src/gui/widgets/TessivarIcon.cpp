// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/widgets/TessivarIcon.h"

#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <array>

namespace tessivar {
namespace {

constexpr std::array IconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

// The 32-pixel original: a 1-pixel border and a symbol of radius 12.
constexpr double BorderPerPixel = 1.0 / 32;
constexpr double RadiusPerPixel = 12.0 / 32;

constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb BrightRed = qRgb(255, 0, 0);

// The symbol's geometry at one size, in pixels from the top-left corner.
struct TIconGeometry {
    int Size;
    int Border;
    double Centre;
    double Outer;  // the black ring's outer edge
    double Radius; // inside the ring
    double Half;   // the two small discs
    double Dot;

    explicit TIconGeometry(int size)
        : Size(size), Border(std::max(1, static_cast<int>(size * BorderPerPixel))),
          Centre(size / 2.0), Outer(size * RadiusPerPixel), Radius(Outer - Border),
          Half(Radius / 2), Dot(Radius / 6) {}

    // Each pixel takes the colour of the shape under its centre: no blending,
    // so only the palette's colours appear, and the picture stays symmetric.
    QRgb ColourAt(int column, int row) const {
        if (column < Border || row < Border || column >= Size - Border || row >= Size - Border) {
            return Black;
        }
        const double x = column + 0.5 - Centre;
        const double y = row + 0.5 - Centre;
        const double fromCentre = x * x + y * y; // squared distances throughout
        if (fromCentre > Outer * Outer) {
            return BrightRed;
        }
        if (fromCentre > Radius * Radius) {
            return Black;
        }
        const double fromUpper = x * x + (y + Half) * (y + Half);
        const double fromLower = x * x + (y - Half) * (y - Half);
        if (fromUpper <= Dot * Dot) {
            return Black;
        }
        if (fromLower <= Dot * Dot) {
            return White;
        }
        if (fromUpper <= Half * Half) {
            return White;
        }
        if (fromLower <= Half * Half) {
            return Black;
        }
        return x < 0 ? White : Black;
    }
};

} // namespace

void PaintTessivarIcon(QPainter& painter, int size) {
    const TIconGeometry geometry(size);
    QImage image(size, size, QImage::Format_RGB32);
    for (int row = 0; row < size; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int column = 0; column < size; ++column) {
            line[column] = geometry.ColourAt(column, row);
        }
    }
    painter.drawImage(0, 0, image);
}

QImage TessivarIconImage(int size) {
    QImage image(size, size, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintTessivarIcon(painter, size);
    return image;
}

std::span<const int> TessivarIconSizes() {
    return IconSizes;
}

QIcon TessivarIcon() {
    QIcon icon;
    for (const int size : IconSizes) {
        icon.addPixmap(QPixmap::fromImage(TessivarIconImage(size)));
    }
    return icon;
}

} // namespace tessivar
