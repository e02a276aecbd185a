// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/dialogs/ReportControls.h"

#include "core/words/ReportTexts.h"
#include "gui/text/Translated.h"
#include "gui/widgets/TemplateLayout.h"
#include "gui/widgets/TypingLimit.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStringList>

namespace tessivar {
namespace {

// Makes the buttons and the details box of a report dialog and composes the text the box shows. OK
// and the details box come from the dialog template; the other buttons are made at run time and go
// through PlaceRunTimeButton, which gives them the same focus rules. CreateOutputButtons needs OK
// to exist already, since it hangs its two buttons behind it in the tab order. The dialog connects
// the work of printing and saving itself.
struct TOutputButton {
    const char* Caption;
    const char* ObjectName;
    const char* AccessibleName;
};
// The macro only marks the words for translation; CreateOutputButton looks them up, so the context
// must be "ReportControls" in both places.
const TOutputButton PrintButton = {QT_TRANSLATE_NOOP("ReportControls", "Print\u2026"),
                                   "PrintButton", QT_TRANSLATE_NOOP("ReportControls", "Print")};
const TOutputButton SavePdfButton = {QT_TRANSLATE_NOOP("ReportControls", "Save as PDF\u2026"),
                                     "SavePdfButton",
                                     QT_TRANSLATE_NOOP("ReportControls", "Save as PDF")};

QPushButton* CreateOutputButton(QDialog& dialog, const TOutputButton& kind, QPoint place) {
    QPushButton* button = CreateRunTimeButton(
        QCoreApplication::translate("ReportControls", kind.Caption),
        QString::fromLatin1(kind.ObjectName), QRect(place, OutputButtonSize), dialog);
    button->setAccessibleName(QCoreApplication::translate("ReportControls", kind.AccessibleName));
    return button;
}

} // namespace

QPushButton* CreateOkButton(const TDialogTemplate& dialogTemplate, QDialog& dialog) {
    // The cast is unchecked: the template's OkId control must be a push button.
    auto* ok =
        static_cast<QPushButton*>(CreateStandardControl(dialogTemplate.Control(OkId), dialog));
    ok->setObjectName(QStringLiteral("OkButton"));
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    return ok;
}

QPushButton* CreateRunTimeButton(const QString& caption, const QString& objectName,
                                 const QRect& place, QDialog& dialog) {
    return PlaceRunTimeButton(*new QPushButton(caption, &dialog), objectName, place);
}

QPushButton* PlaceRunTimeButton(QPushButton& button, const QString& objectName,
                                const QRect& place) {
    button.setObjectName(objectName);
    button.setGeometry(place);
    // Qt makes a push button in a dialog auto-default, so that it would become the default while
    // focused and take Enter from OK.
    button.setAutoDefault(false);
    button.setFocusPolicy(Qt::StrongFocus);
    return &button;
}

TOutputButtons CreateOutputButtons(QDialog& dialog, QPushButton& ok, QPoint print, QPoint savePdf) {
    const TOutputButtons buttons = {CreateOutputButton(dialog, PrintButton, print),
                                    CreateOutputButton(dialog, SavePdfButton, savePdf)};
    // Each call puts its second widget right after its first, so the chain is built front to back:
    // OK, Print, Save as PDF.
    QWidget::setTabOrder(&ok, buttons.Print);
    QWidget::setTabOrder(buttons.Print, buttons.SavePdf);
    auto* printKey = new QShortcut(QKeySequence::Print, &dialog);
    // The key goes through click(), so whatever the dialog connects to the button's clicked signal
    // serves both, and a disabled button ignores the key too.
    QObject::connect(printKey, &QShortcut::activated, buttons.Print, &QPushButton::click);
    return buttons;
}

QPlainTextEdit* CreateDetailsBox(const TControlTemplate& control, QWidget& parent) {
    auto* box = static_cast<QPlainTextEdit*>(CreateStandardControl(control, parent));
    box->setObjectName(QStringLiteral("DetailsBox"));
    LimitTyping(*box, static_cast<int>(DetailsBoxLimit));
    return box;
}

void ShowDetailsText(QPlainTextEdit& box, const TPhrase& details) {
    box.setPlainText(Translated(details));
}

QString ReadingButtonText(const TReadingButton& button) {
    QString text = Translated(button.Text);
    if (!button.AddedLines.empty()) {
        QStringList lines;
        for (const TPhrase& line : button.AddedLines) {
            lines << Translated(line);
        }
        // A blank line parts the text from its added lines: "A" with "B" and "C" gives "A", an
        // empty line, "B", "C". Without added lines nothing is appended.
        text += QStringLiteral("\n\n") + lines.join(QLatin1Char('\n'));
    }
    return text;
}

} // namespace tessivar
