// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/widgets/TemplateLayout.h"

#include "gui/text/Translated.h"
#include "gui/text/Translations.h"
#include "gui/widgets/TextFit.h"

#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace tessivar {

// Builds dialogs from templates measured in dialog units, which become pixels by one factor for
// both directions. ApplyDialogTemplate sizes and places the dialog itself; CreateStandardControl
// makes a child and hands it to PlaceControl, which also serves controls the dialog makes itself.
// With a translation in use, a filter left on the dialog refits the children at the first show.
// Controls must therefore be in place before that show, since the fit runs once and starts from
// their geometry.
QRect ToPixels(int x, int y, int width, int height) {
    return {x * PixelsPerDialogUnit, y * PixelsPerDialogUnit, width * PixelsPerDialogUnit,
            height * PixelsPerDialogUnit};
}

QRect ToPixels(const TControlTemplate& control) {
    return ToPixels(control.X, control.Y, control.Width, control.Height);
}

namespace {

// Fits a dialog to its texts as it is first shown, once every control is there.
class TFitOnShow : public QObject {
public:
    // The dialog becomes the filter's parent and deletes it, so ApplyDialogTemplate keeps no
    // pointer to it.
    explicit TFitOnShow(QDialog& dialog) : QObject(&dialog), Dialog(dialog) {
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &Dialog && event->type() == QEvent::Show) {
            // Taken off before fitting, so that later shows leave the sizes alone.
            Dialog.removeEventFilter(this);
            // The call moves and resizes the children itself and returns the size the dialog
            // needs, at least the one passed in. As the dialog's size is fixed, only a new fixed
            // size can make it grow.
            if (const QSize size = FitChildrenToTexts(Dialog, Dialog.size());
                size != Dialog.size()) {
                Dialog.setFixedSize(size);
            }
        }
        // The event is only observed; the dialog still handles its own show.
        return false;
    }

private:
    QDialog& Dialog;
};

} // namespace

void ApplyDialogTemplate(QDialog& dialog, const TDialogTemplate& dialogTemplate,
                         const QWidget& ownerClientArea) {
    const QRect client =
        ToPixels(dialogTemplate.X, dialogTemplate.Y, dialogTemplate.Width, dialogTemplate.Height);
    dialog.setObjectName(QString::fromLatin1(dialogTemplate.Name));
    dialog.setWindowTitle(Translated(dialogTemplate.Caption));
    dialog.setFixedSize(client.size());
    // setGeometry, unlike move, places the client area rather than the frame.
    dialog.setGeometry(QRect(ownerClientArea.mapToGlobal(client.topLeft()), client.size()));
    // The original's places and sizes, which a longer language's words outgrow.
    if (TranslationInUse()) {
        new TFitOnShow(dialog);
    }
}

// The result belongs to `parent`. Lists, tables and combo boxes start empty: the template's text
// is not used for them.
QWidget* CreateStandardControl(const TControlTemplate& control, QWidget& parent) {
    const QString text = Translated(control.Text);
    // Each kind must set this, as PlaceControl takes it by reference; a new kind needs its own
    // case.
    QWidget* widget = nullptr;
    switch (control.Kind) {
    case TControlKind::Edit:
        widget = new QLineEdit(text, &parent);
        break;
    case TControlKind::MultiLineEdit: {
        auto* edit = new QPlainTextEdit(text, &parent);
        edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // A bar that is there from the start keeps the wrapping width the same however long the
        // text gets.
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Tab leaves the box rather than typing a tab into the text.
        edit->setTabChangesFocus(true);
        widget = edit;
        break;
    }
    case TControlKind::PushButton:
        widget = new QPushButton(text, &parent);
        break;
    case TControlKind::DefaultPushButton: {
        auto* button = new QPushButton(text, &parent);
        button->setDefault(true);
        widget = button;
        break;
    }
    case TControlKind::RadioButton:
        widget = new QRadioButton(text, &parent);
        break;
    case TControlKind::GroupBox:
        widget = new QGroupBox(text, &parent);
        break;
    case TControlKind::CheckList:
        widget = new QListWidget(&parent);
        break;
    case TControlKind::Table:
        widget = new QTableWidget(&parent);
        break;
    case TControlKind::ComboBox:
        widget = new QComboBox(&parent);
        break;
    case TControlKind::StaticText:
    case TControlKind::CentredText:
    case TControlKind::Icon: {
        auto* label = new QLabel(&parent);
        // A name or a path put in later may look like markup; it stays text.
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
        // Wrapping also steers the later fit: a wrapped label is measured at its present width and
        // mostly gains height, while the other labels are measured on open space and gain width.
        if (control.Kind == TControlKind::CentredText) {
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            label->setWordWrap(true);
        }
        widget = label;
        break;
    }
    }
    PlaceControl(*widget, control);
    return widget;
}

void PlaceControl(QWidget& widget, const TControlTemplate& control) {
    widget.setGeometry(ToPixels(control));
    // Replaces the widget's own policy: with a tab stop both Tab and a click give it the focus,
    // without one neither does.
    widget.setFocusPolicy(control.TabStop ? Qt::StrongFocus : Qt::NoFocus);
    // Text must point to a string, if only an empty one, which leaves the name unset. For a button
    // without a caption, the fit measures this name instead.
    if (*control.AccessibleName.Text != '\0') {
        widget.setAccessibleName(Translated(control.AccessibleName));
    }
    if (*control.AccessibleDescription.Text != '\0') {
        widget.setAccessibleDescription(Translated(control.AccessibleDescription));
    }
}

} // namespace tessivar
