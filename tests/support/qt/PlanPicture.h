// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>

namespace tessivar::testing {

// A floor plan to read a home over: the house's walls in black on white, and
// with two rooms a wall across the middle.
inline QImage HousePlan(QSize size, QRect walls, bool twoRooms) {
    QImage plan(size, QImage::Format_ARGB32);
    plan.fill(Qt::white);
    QPainter painter(&plan);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawRect(walls);
    if (twoRooms) {
        painter.drawLine(walls.center().x(), walls.top(), walls.center().x(), walls.bottom());
    }
    return plan;
}

} // namespace tessivar::testing
