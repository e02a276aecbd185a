// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

class QWidget;

namespace tessivar {

// How much wider and taller a child's rectangle must be for its text: a
// label's, a button's, a group box's title. A command button that is off
// shows no caption; its accessible name holds the words it shows when on.
QSize TextShortfall(const QWidget& widget);

// With a translation in use, grows each direct child of `container` that its
// text does not fit, moves the children right of it or below it along, widens
// the group boxes round them, and returns the size the container needs: never
// below `original`, and `original` itself when every text fits, as in English.
QSize FitChildrenToTexts(QWidget& container, QSize original);

} // namespace tessivar
