/*
 * Lays out the About box from its dialog template, then makes each control in turn as a child of
 * the dialog.
 */
#include "app/AboutDialog.h"

#include "resources/DialogTemplates.h"
#include "resources/TessivarIcon.h"
#include "ui/TemplateLayout.h"

#include <QLabel>

namespace tessivar {

TAboutDialog::TAboutDialog(const QWidget& ownerClientArea, QWidget* parent) : QDialog(parent) {
    ApplyDialogTemplate(*this, AboutDialogTemplate, ownerClientArea);
    for (const TControlTemplate& control : AboutDialogTemplate.Controls) {
        QWidget* widget = CreateStandardControl(control, *this);
        if (control.Kind == TControlKind::Icon) {
            // The cast relies on icon controls being made as labels; the pixmap is requested at
            // the control's size in pixels.
            auto* label = static_cast<QLabel*>(widget);
            label->setPixmap(TessivarIcon().pixmap(ToPixels(control).size()));
        }
    }
}

} // namespace tessivar
