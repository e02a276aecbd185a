// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/dialogs/ProfileDialog.h"

#include "core/layout/DialogTemplates.h"
#include "core/profile/FieldText.h"
#include "core/profile/ProfileRecord.h"
#include "core/rules/FieldRules.h"
#include "gui/dialogs/ValidatingEdits.h"
#include "gui/text/Cp1252.h"
#include "gui/widgets/TemplateLayout.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>
#include <array>
#include <map>

namespace tessivar {
namespace {

struct TControlName {
    int Id;
    const char* ObjectName;
};

constexpr std::array ControlNames = {
    TControlName{NameEditId, "NameEdit"},         TControlName{MaleButtonId, "MaleButton"},
    TControlName{FemaleButtonId, "FemaleButton"}, TControlName{GenderBoxId, "GenderBox"},
    TControlName{DayEditId, "DayEdit"},           TControlName{MonthEditId, "MonthEdit"},
    TControlName{YearEditId, "YearEdit"},         TControlName{OkId, "OkButton"},
    TControlName{CancelId, "CancelButton"},
};

// The day, month and year boxes are only 22 and 40 pixels wide: their font is
// made small enough for the longest text they hold to show whole.
QFont FontFitting(const QLineEdit& edit, const QString& text) {
    constexpr int InnerMargin = 2; // a line edit's own margin each side of the text
    constexpr int CursorWidth = 1;
    constexpr qreal SmallestPointSize = 6;
    const int frame = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &edit);
    const int room = edit.width() - 2 * (frame + InnerMargin) - CursorWidth;
    QFont font = edit.font();
    while (QFontMetrics(font).horizontalAdvance(text) > room &&
           font.pointSizeF() > SmallestPointSize) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    return font;
}

// The hint of an empty box ("DD") is wider than the digits it stands for: it
// alone gets a smaller font, what is typed keeps the digits' one.
void FitNarrowEdit(QLineEdit& edit) {
    const QFont textFont = FontFitting(edit, QString(edit.maxLength(), QLatin1Char('0')));
    const QFont hintFont = FontFitting(edit, edit.placeholderText());
    const auto fit = [&edit, textFont, hintFont](const QString& text) {
        edit.setFont(text.isEmpty() ? hintFont : textFont);
    };
    QObject::connect(&edit, &QLineEdit::textChanged, &edit, fit);
    fit(edit.text());
}

std::uint16_t FlagOf(const QAbstractButton& button) {
    return button.isChecked() ? 1 : 0;
}

} // namespace

const char* ProfileControlName(int id) {
    const auto* found = std::find_if(ControlNames.begin(), ControlNames.end(),
                                     [id](const TControlName& name) { return name.Id == id; });
    return found == ControlNames.end() ? nullptr : found->ObjectName;
}

TProfileDialog::TProfileDialog(QWidget& ownerClientArea, const TProfileRecord& record)
    : QDialog(ownerClientArea.window()), Profile(record) {
    ApplyDialogTemplate(*this, CreateProfileDialogTemplate, ownerClientArea);
    std::map<int, QWidget*> byId;
    for (const TControlTemplate& control : CreateProfileDialogTemplate.Controls) {
        QWidget* widget = CreateControl(control);
        if (const char* name = ProfileControlName(control.Id)) {
            widget->setObjectName(QString::fromLatin1(name));
        }
        byId[control.Id] = widget;
        // The template puts each label after the control it names.
        if (control.LabelFor != 0) {
            qobject_cast<QLabel*>(widget)->setBuddy(byId.at(control.LabelFor));
        }
    }
    // The group box comes after the radio buttons, so it lies over them; like
    // the platform's group box it must let their clicks through.
    GenderBox->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(qobject_cast<QAbstractButton*>(OkButton), &QAbstractButton::clicked, this,
            &TProfileDialog::accept);
    connect(qobject_cast<QAbstractButton*>(CancelButton), &QAbstractButton::clicked, this,
            &TProfileDialog::reject);
    SetTabOrder();
}

void TProfileDialog::showEvent(QShowEvent* event) {
    // Not when the window system shows it again, after a minimise say.
    if (!event->spontaneous()) {
        TransferIn();
    }
    QDialog::showEvent(event);
}

QWidget* TProfileDialog::CreateControl(const TControlTemplate& control) {
    if (TValidatingEdit* edit = CreateValidatingEdit(control.Id)) {
        PlaceControl(*edit, control);
        // The date edits do not scroll: their whole text has to show.
        if (edit != NameEdit) {
            FitNarrowEdit(*edit);
        }
        CheckedChildren.push_back(edit);
        return edit;
    }
    QWidget* widget = CreateStandardControl(control, *this);
    switch (control.Id) {
    case GenderBoxId:
        GenderBox = qobject_cast<QGroupBox*>(widget);
        break;
    case MaleButtonId:
        MaleButton = qobject_cast<QRadioButton*>(widget);
        break;
    case FemaleButtonId:
        FemaleButton = qobject_cast<QRadioButton*>(widget);
        break;
    case OkId:
        OkButton = widget;
        break;
    case CancelId:
        CancelButton = widget;
        break;
    default:
        break;
    }
    return widget;
}

TValidatingEdit* TProfileDialog::CreateValidatingEdit(int id) {
    switch (id) {
    case NameEditId:
        return NameEdit = new TValidatingEdit(NameCheck, this);
    case DayEditId:
        return DayEdit = new TValidatingEdit(DayCheck, this);
    case MonthEditId:
        return MonthEdit = new TValidatingEdit(MonthCheck, this);
    case YearEditId:
        return YearEdit = new TValidatingEdit(YearCheck, this);
    default:
        return nullptr;
    }
}

void TProfileDialog::SetTabOrder() {
    TabOrder = {NameEdit,  MaleButton, FemaleButton, DayEdit,
                MonthEdit, YearEdit,   OkButton,     CancelButton};
    for (std::size_t i = 1; i < TabOrder.size(); ++i) {
        setTabOrder(TabOrder[i - 1], TabOrder[i]);
    }
}

// Qt's own Tab passes over the unchecked button of an exclusive pair; here
// each radio button is a tab stop of its own, as the template has it.
bool TProfileDialog::focusNextPrevChild(bool next) {
    const auto at = std::find(TabOrder.begin(), TabOrder.end(), focusWidget());
    if (at == TabOrder.end()) {
        return QDialog::focusNextPrevChild(next);
    }
    const std::size_t count = TabOrder.size();
    const auto index = static_cast<std::size_t>(at - TabOrder.begin());
    QWidget* target = TabOrder[(index + (next ? 1 : count - 1)) % count];
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void TProfileDialog::accept() {
    if (!ChildrenAllowClose() || !DateAllowsClose()) {
        return;
    }
    const TProfileRecord given = Profile;
    TransferOut();
    if (StoreAttempt) {
        if (const QString refusal = StoreAttempt(Profile); !refusal.isEmpty()) {
            Profile = given;
            NameEdit->Refuse(refusal);
            return;
        }
    }
    QDialog::accept();
}

bool TProfileDialog::ChildrenAllowClose() const {
    return std::all_of(CheckedChildren.begin(), CheckedChildren.end(),
                       [](TValidatingEdit* child) { return child->AllowClose(); });
}

// After the fields one by one, as the day is wrong only for its month and year.
bool TProfileDialog::DateAllowsClose() const {
    const QString refusal = DateRefusal(DayEdit->text(), MonthEdit->text(), YearEdit->text());
    if (refusal.isEmpty()) {
        return true;
    }
    DayEdit->Refuse(refusal);
    return false;
}

void TProfileDialog::TransferIn() {
    NameEdit->setText(DecodeText(FieldText(Profile.Name)));
    // Each button shows its own flag, as the record has it; a record with both
    // flags 0 shows both off.
    for (QRadioButton* button : {MaleButton, FemaleButton}) {
        button->setAutoExclusive(false);
    }
    MaleButton->setChecked(Profile.Male == 1);
    FemaleButton->setChecked(Profile.Female == 1);
    for (QRadioButton* button : {MaleButton, FemaleButton}) {
        button->setAutoExclusive(true);
    }
    DayEdit->setText(DecodeText(FieldText(Profile.Day)));
    MonthEdit->setText(DecodeText(FieldText(Profile.Month)));
    YearEdit->setText(DecodeText(FieldText(Profile.Year)));
}

void TProfileDialog::TransferOut() {
    StoreFieldText(Profile.Name, TrimmedName(EncodeText(NameEdit->text())));
    Profile.Male = FlagOf(*MaleButton);
    Profile.Female = FlagOf(*FemaleButton);
    StoreFieldText(Profile.Day, EncodeText(DayEdit->text()));
    StoreFieldText(Profile.Month, EncodeText(MonthEdit->text()));
    StoreFieldText(Profile.Year, EncodeText(YearEdit->text()));
}

} // namespace tessivar
