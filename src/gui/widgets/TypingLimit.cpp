// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/widgets/TypingLimit.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <utility>

namespace tessivar {
namespace {

void CutAddition(QTextDocument& document, int limit, int position, int charsAdded) {
    const int length = document.characterCount() - 1; // without the final paragraph mark
    // A change that reaches the end of the text counts that paragraph mark too.
    const int addedEnd = std::min(position + charsAdded, length);
    const int excess = std::min(length - limit, addedEnd - position);
    if (excess <= 0) {
        return;
    }
    QTextCursor cursor(&document);
    cursor.setPosition(addedEnd - excess);
    cursor.setPosition(addedEnd, QTextCursor::KeepAnchor);
    // A cut of its own would be an undo step of its own, and undoing the paste
    // alone would then address text that is no longer there.
    cursor.joinPreviousEditBlock();
    cursor.removeSelectedText();
    cursor.endEditBlock();
}

} // namespace

void LimitTyping(QPlainTextEdit& box, int limit, std::function<bool()> exempt) {
    QTextDocument* document = box.document();
    QObject::connect(
        document, &QTextDocument::contentsChange, &box,
        [document, limit, exempt = std::move(exempt)](int position, int, int charsAdded) {
            if (charsAdded > 0 && !(exempt && exempt())) {
                CutAddition(*document, limit, position, charsAdded);
            }
        });
}

} // namespace tessivar
