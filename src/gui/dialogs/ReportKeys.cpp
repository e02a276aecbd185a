// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/dialogs/ReportKeys.h"

#include "gui/dialogs/ReadingAnnouncer.h"
#include "gui/dialogs/ReportControls.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

namespace tessivar {
namespace {

// Steers the keyboard of a report dialog through an event filter on the reading buttons and the
// details box. The constructor chains the tab order and sets the first focus; afterwards
// eventFilter turns Enter into a click and hands other keys on a button to MoveFocus. A click
// handler in the dialog then calls ShowReading, which fills the box and has the text announced.
bool IsEnter(const QKeyEvent& key) {
    // The Enter of the number pad carries KeypadModifier, so that one is masked out; Ctrl+Enter or
    // Shift+Enter does not count.
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

// Needs at least one button, for front() and the tab order, and a nonzero column count, by which
// MoveFocus divides.
TReportKeys::TReportKeys(std::span<QPushButton* const> buttons, int columns,
                         QPlainTextEdit& detailsBox, QPushButton& ok, QDialog& dialog)
    : QObject(&dialog), Buttons(buttons.begin(), buttons.end()), Columns(columns),
      DetailsBox(detailsBox), Ok(ok), Announcer(new TReadingAnnouncer(dialog)) {
    QWidget* previous = nullptr;
    for (QPushButton* button : Buttons) {
        button->installEventFilter(this);
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, button);
        }
        previous = button;
    }
    QWidget::setTabOrder(previous, &DetailsBox);
    QWidget::setTabOrder(&DetailsBox, &Ok);
    DetailsBox.installEventFilter(this);
    Buttons.front()->setFocus(Qt::OtherFocusReason);
}

void TReportKeys::ShowReading(const QString& details) {
    DetailsBox.setPlainText(details);
    // Read back from the box, so that the line breaks announced are those the box holds.
    Announcer->Announce(DetailsBox.toPlainText());
}

bool TReportKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (watched == &DetailsBox) {
        // A dialog's multi-line box without a want-return style leaves Enter to OK.
        if (IsEnter(key)) {
            Ok.click();
            return true;
        }
        return false;
    }
    const auto at = std::find(Buttons.begin(), Buttons.end(), watched);
    if (at == Buttons.end()) {
        return false;
    }
    // The reading buttons are not auto-default, so an Enter let through would press the dialog's
    // default button instead.
    if (IsEnter(key)) {
        (*at)->click();
        return true;
    }
    return MoveFocus(static_cast<std::size_t>(at - Buttons.begin()), key.key());
}

// True when the key is an arrow, whether or not the focus could move.
bool TReportKeys::MoveFocus(std::size_t from, int key) {
    // Signed, so that Up from the top row goes below zero and fails the range test. With 3 columns
    // and 8 buttons, Down from 4 reaches 7, but from 5 it gives 8 and the focus stays.
    const int index = static_cast<int>(from);
    const int count = static_cast<int>(Buttons.size());
    const int column = index % Columns;
    int to = index;
    switch (key) {
    case Qt::Key_Up:
        to = index - Columns;
        break;
    case Qt::Key_Down:
        to = index + Columns;
        break;
    case Qt::Key_Left:
        // The column test keeps Left from running on to the end of the row above, as the one for
        // Right does at the other edge.
        to = column > 0 ? index - 1 : index;
        break;
    case Qt::Key_Right:
        to = column < Columns - 1 ? index + 1 : index;
        break;
    default:
        return false;
    }
    if (to >= 0 && to < count && to != index) {
        Buttons[static_cast<std::size_t>(to)]->setFocus(Qt::OtherFocusReason);
    }
    // Also swallowed at an edge, since QAbstractButton would otherwise move the focus by its own
    // arrow handling.
    return true;
}

} // namespace tessivar
