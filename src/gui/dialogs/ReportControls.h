// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/common/Phrase.h"
#include "core/layout/DialogTemplate.h"
#include "core/report/Reading.h"

#include <QPoint>
#include <QSize>
#include <QString>

class QDialog;
class QPlainTextEdit;
class QPushButton;
class QRect;
class QWidget;

namespace tessivar {

// The template's OK button, which accepts the dialog.
QPushButton* CreateOkButton(const TDialogTemplate& dialogTemplate, QDialog& dialog);

// A button the dialog adds at run time, in pixels of its client area: a tab
// stop that never takes the default from OK.
QPushButton* CreateRunTimeButton(const QString& caption, const QString& objectName,
                                 const QRect& place, QDialog& dialog);
// The same for a button made already, as a child of the dialog.
QPushButton* PlaceRunTimeButton(QPushButton& button, const QString& objectName, const QRect& place);

inline constexpr QSize OutputButtonSize(100, 24);

struct TOutputButtons {
    QPushButton* Print;
    QPushButton* SavePdf;
};

// Print... and Save as PDF... at their top-left corners, after OK in the tab
// order; the standard Print key presses Print.
TOutputButtons CreateOutputButtons(QDialog& dialog, QPushButton& ok, QPoint print, QPoint savePdf);

// The multi-line box of a report dialog, at its template place. What the user
// types or pastes is cut at DetailsBoxLimit characters.
QPlainTextEdit* CreateDetailsBox(const TControlTemplate& control, QWidget& parent);

// Shows a composed text; its CR LF line breaks become the box's lines.
void ShowDetailsText(QPlainTextEdit& box, const TPhrase& details);

// What a click on the button shows: its text, then the lines added to it.
QString ReadingButtonText(const TReadingButton& button);

} // namespace tessivar
