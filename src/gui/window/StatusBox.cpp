// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/window/StatusBox.h"

#include "gui/widgets/TypingLimit.h"

namespace tessivar {

TStatusBox::TStatusBox(int typingLimit, QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab leaves the box instead of going into the text.
    setTabChangesFocus(true);
    LimitTyping(*this, typingLimit, [this] { return ShowingText; });
}

void TStatusBox::ShowText(const QString& text) {
    ShowingText = true;
    setPlainText(text);
    ShowingText = false;
}

} // namespace tessivar
