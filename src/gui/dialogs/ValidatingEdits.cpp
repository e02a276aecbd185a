// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/dialogs/ValidatingEdits.h"

#include "core/profile/ProfileRecord.h"
#include "core/rules/FieldRules.h"
#include "gui/kit/Cp1252.h"
#include "gui/kit/DataErrorBox.h"

namespace tessivar {
namespace {

// Each edit holds what its record field holds, less the NUL.
constexpr int LimitOf(std::size_t fieldSize) {
    return static_cast<int>(fieldSize) - 1;
}

// The messages are the original program's, word for word: the year's lacks its
// "must" ("Year field be Numeric") and gives its range with a dash. Do not
// correct them; ProfileDialogTest holds them to the letter. The hints make the
// day-month-year order plain before the first refusal.
constexpr TFieldCheck NameCheck{LimitOf(sizeof TProfileRecord::Name), ValidateName,
                                "Invalid character in Name"};
constexpr TFieldCheck DayCheck{LimitOf(sizeof TProfileRecord::Day), ValidateDay,
                               "Invalid Date: Day field must be Numeric (1 to 31)!", "DD"};
constexpr TFieldCheck MonthCheck{LimitOf(sizeof TProfileRecord::Month), ValidateMonth,
                                 "Invalid Date: Month field must be Numeric (1 to 12)!", "MM"};
constexpr TFieldCheck YearCheck{LimitOf(sizeof TProfileRecord::Year), ValidateYear,
                                "Invalid Date: Year field be Numeric (1000-9999)!", "YYYY"};

} // namespace

TValidatingEdit::TValidatingEdit(const TFieldCheck& check, QWidget* parent)
    : QLineEdit(parent), Check(check) {
    setMaxLength(check.MaxLength);
    setPlaceholderText(QString::fromLatin1(check.Hint));
}

bool TValidatingEdit::AllowClose() {
    if (Check.Rule(EncodeCp1252(text()))) {
        return true;
    }
    ShowDataError(this, QString::fromLatin1(Check.Message));
    selectAll();
    setFocus(Qt::OtherFocusReason);
    return false;
}

TNameEdit::TNameEdit(QWidget* parent) : TValidatingEdit(NameCheck, parent) {}
TDayEdit::TDayEdit(QWidget* parent) : TValidatingEdit(DayCheck, parent) {}
TMonthEdit::TMonthEdit(QWidget* parent) : TValidatingEdit(MonthCheck, parent) {}
TYearEdit::TYearEdit(QWidget* parent) : TValidatingEdit(YearCheck, parent) {}

} // namespace tessivar
