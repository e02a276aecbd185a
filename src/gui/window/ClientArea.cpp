// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/window/ClientArea.h"

#include "gui/window/Banner.h"

#include <QPainter>

namespace tessivar {

TClientArea::TClientArea(QWidget* parent) : QWidget(parent) {
    // The system window colour, which Qt calls the base colour.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void TClientArea::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    PaintBanner(painter, rect());
}

} // namespace tessivar
