// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/dialogs/AboutDialog.h"

#include "core/ProgramFacts.h"
#include "core/layout/DialogTemplates.h"
#include "gui/widgets/TemplateLayout.h"
#include "gui/widgets/TessivarIcon.h"

#include <QKeyEvent>
#include <QLabel>

namespace tessivar {

// Builds the About box wholly from its dialog template: the constructor sets up the dialog, then
// makes a widget for each template control, filling in the icon and the release number and giving
// the focus to the control marked as a tab stop. After that only key presses matter, and they
// close the box.
TAboutDialog::TAboutDialog(const QWidget& ownerClientArea, QWidget* parent) : QDialog(parent) {
    ApplyDialogTemplate(*this, AboutDialogTemplate, ownerClientArea);
    for (const TControlTemplate& control : AboutDialogTemplate.Controls) {
        QWidget* widget = CreateStandardControl(control, *this);
        if (control.Kind == TControlKind::Icon) {
            auto* label = static_cast<QLabel*>(widget);
            label->setPixmap(TessivarIcon().pixmap(ToPixels(control).size()));
        }
        if (control.Id == AboutTitleId) {
            auto* label = static_cast<QLabel*>(widget);
            label->setText(label->text().arg(QString::fromLatin1(TESSIVAR_RELEASE)));
        }
        if (control.TabStop) {
            widget->setFocus(Qt::OtherFocusReason);
        }
    }
}

// With no button to press, the keys that would press one close the box.
void TAboutDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        accept();
        return;
    default:
        // Escape goes this way too: QDialog answers it with reject(), so the box ends without the
        // accepted result the other keys give.
        QDialog::keyPressEvent(event);
    }
}

} // namespace tessivar
