// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>

namespace tessivar {

// A message box that shows its text as written: Qt takes a text that looks
// like markup for rich text, and a folder, a name or an error may hold
// anything, "<!--" too, which would hide the rest of the message.
class TPlainMessageBox : public QMessageBox {
public:
    TPlainMessageBox(Icon icon, const QString& title, const QString& text,
                     StandardButtons buttons = NoButton, QWidget* parent = nullptr)
        : QMessageBox(icon, title, text, buttons, parent) {
        setTextFormat(Qt::PlainText);
    }
};

} // namespace tessivar
