// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPlainTextEdit>

namespace tessivar {

// The main window's status box: editable, but the user can type at most
// typingLimit characters into it; the program's own texts are not limited.
class TStatusBox : public QPlainTextEdit {
    Q_OBJECT
public:
    TStatusBox(int typingLimit, QWidget* parent);

    // Replaces whatever is in the box, typed or not.
    void ShowText(const QString& text);

private:
    bool ShowingText = false;
};

} // namespace tessivar
