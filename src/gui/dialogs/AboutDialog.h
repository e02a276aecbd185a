// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

namespace tessivar {

// "AboutDialog": the program icon and its title line; no button. Escape,
// Enter, Space or the close button end it.
class TAboutDialog : public QDialog {
    Q_OBJECT
public:
    TAboutDialog(const QWidget& ownerClientArea, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace tessivar
