// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

class QWidget;

namespace tessivar {

// With a translation in use, grows each direct child of `container` that its
// text does not fit (a label, a button, a group box's title; a command button
// that is off by the words of its accessible name, which it shows when on),
// moves the children right of it or below it along, widens the group boxes
// round them, and returns the size the container needs: never below
// `original`, and `original` itself when every text fits, as in English.
QSize FitChildrenToTexts(QWidget& container, QSize original);

} // namespace tessivar
