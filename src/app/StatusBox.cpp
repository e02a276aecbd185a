#include "app/StatusBox.h"

#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace tessivar {

TStatusBox::TStatusBox(int typingLimit, QWidget* parent)
    : QPlainTextEdit(parent), TypingLimit(typingLimit) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab leaves the box instead of going into the text.
    setTabChangesFocus(true);
    connect(document(), &QTextDocument::contentsChange, this, &TStatusBox::TrimTyping);
}

void TStatusBox::ShowText(const QString& text) {
    ShowingText = true;
    setPlainText(text);
    ShowingText = false;
}

// Whatever a keystroke or a paste adds beyond the limit is taken out again from
// the end of what it added, as a limited edit control refuses it.
void TStatusBox::TrimTyping(int position, int /*charsRemoved*/, int charsAdded) {
    if (ShowingText || charsAdded <= 0) {
        return;
    }
    const int length = document()->characterCount() - 1; // without the final paragraph mark
    // A change that reaches the end of the text counts that paragraph mark too.
    const int addedEnd = std::min(position + charsAdded, length);
    const int excess = std::min(length - TypingLimit, addedEnd - position);
    if (excess <= 0) {
        return;
    }
    QTextCursor cursor(document());
    cursor.setPosition(addedEnd - excess);
    cursor.setPosition(addedEnd, QTextCursor::KeepAnchor);
    cursor.joinPreviousEditBlock();
    cursor.removeSelectedText();
    cursor.endEditBlock();
}

} // namespace tessivar
