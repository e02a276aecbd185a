// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

namespace tessivar {

// The program's modal results: 1 for OK, 2 for everything that cancels.
enum TModalResult : int { ResultOk = 1, ResultCancel = 2 };

// Runs a dialog or message box and then gives its owner's window the keyboard
// back: without a window manager nobody else does, and keys would go nowhere.
inline int ExecModal(QDialog& dialog) {
    const int result = dialog.exec();
    if (QWidget* owner = dialog.parentWidget()) {
        owner->window()->activateWindow();
    }
    return result;
}

inline TModalResult RunModal(QDialog& dialog) {
    return ExecModal(dialog) == QDialog::Accepted ? ResultOk : ResultCancel;
}

} // namespace tessivar
