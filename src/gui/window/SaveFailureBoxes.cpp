// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/window/SaveFailureBoxes.h"

#include "gui/text/FileErrorText.h"
#include "gui/text/Translated.h"
#include "gui/widgets/DataErrorBox.h"
#include "gui/widgets/PlainMessageBox.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>

namespace tessivar {

// Words and shows the messages for a failed save. Both boxes start from the same sentence and add
// a paragraph on what becomes of the changes; one only informs, the other turns the pressed button
// into an answer. Saving again or quitting is left to the caller.
QString NotSavedText(const TFileError& reason) {
    //: %1 says which file could not be written and why
    return QCoreApplication::translate("SaveFailureBoxes", "The profiles could not be saved: %1")
        .arg(FileErrorText(reason));
}

namespace {

QString SaveFailedText(const TFileError& reason) {
    return NotSavedText(reason) + QStringLiteral("\n\n") +
           QCoreApplication::translate("SaveFailureBoxes",
                                       "The change is kept until the program ends.");
}

QString UnsavedChangesText(const TFileError& reason) {
    return NotSavedText(reason) + QStringLiteral("\n\n") +
           QCoreApplication::translate("SaveFailureBoxes",
                                       "If the program ends now, the changes since the last "
                                       "successful save are lost.");
}

// The macro only marks the text for the translation tools; the lookup happens when the box is
// built, in the same "SaveFailureBoxes" context.
constexpr const char* QuitWithoutSavingCaption =
    QT_TRANSLATE_NOOP("SaveFailureBoxes", "Quit without saving");

} // namespace

void ShowSaveFailure(QWidget* owner, const TFileError& reason) {
    ShowDataError(owner, SaveFailedText(reason));
}

TUnsavedChangesAnswer AskAboutUnsavedChanges(QWidget* owner, const TFileError& reason) {
    TPlainMessageBox box(QMessageBox::Warning, Translated(DataErrorTitle),
                         UnsavedChangesText(reason),
                         QMessageBox::Retry | QMessageBox::Discard | QMessageBox::Cancel, owner);
    // Only the caption changes: the button is still Discard to exec() and the switch below.
    box.button(QMessageBox::Discard)
        ->setText(QCoreApplication::translate("SaveFailureBoxes", QuitWithoutSavingCaption));
    // Enter tries again and Escape cancels, so neither key pressed in haste gives up the changes.
    box.setDefaultButton(QMessageBox::Retry);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Retry:
        return TUnsavedChangesAnswer::Retry;
    case QMessageBox::Discard:
        return TUnsavedChangesAnswer::QuitWithoutSaving;
    // Any result other than Retry or Discard counts as Cancel, the answer that neither saves nor
    // quits.
    default:
        return TUnsavedChangesAnswer::Cancel;
    }
}

} // namespace tessivar
