// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace tessivar {

// The main window's client area under the menu bar: parent of the seven
// children, painted with the banner.
class TClientArea : public QWidget {
    Q_OBJECT
public:
    explicit TClientArea(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tessivar
