#pragma once

#include <QPlainTextEdit>

namespace tessivar {

// The main window's status box: editable, but the user can type at most
// TypingLimit characters into it; the program's own texts are not limited.
class TStatusBox : public QPlainTextEdit {
    Q_OBJECT
public:
    TStatusBox(int typingLimit, QWidget* parent);

    // Replaces whatever is in the box, typed or not.
    void ShowText(const QString& text);

private:
    void TrimTyping(int position, int charsRemoved, int charsAdded);

    int TypingLimit;
    bool ShowingText = false;
};

} // namespace tessivar
