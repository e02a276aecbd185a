// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/dialogs/ValidatingEdits.h"

#include "core/profile/ProfileRecord.h"
#include "core/rules/FieldRules.h"
#include "gui/text/Cp1252.h"
#include "gui/widgets/DataErrorBox.h"

#include <QCoreApplication>
#include <array>
#include <string_view>

namespace tessivar {
namespace {

// Each edit holds what its record field holds, less the NUL.
constexpr int LimitOf(std::size_t fieldSize) {
    return static_cast<int>(fieldSize) - 1;
}

// The date messages are the original program's, word for word: the year's
// lacks its "must" ("Year field be Numeric") and gives its range with a dash.
// Do not correct them; ProfileDialogTest holds them to the letter. The hints
// make the day-month-year order plain before the first refusal.
constexpr char DayMessage[] =
    QT_TRANSLATE_NOOP("ValidatingEdits", "Invalid Date: Day field must be Numeric (1 to 31)!");
constexpr char MonthMessage[] =
    QT_TRANSLATE_NOOP("ValidatingEdits", "Invalid Date: Month field must be Numeric (1 to 12)!");
constexpr char YearMessage[] =
    QT_TRANSLATE_NOOP("ValidatingEdits", "Invalid Date: Year field be Numeric (1000-9999)!");

constexpr char NameMissingMessage[] = QT_TRANSLATE_NOOP("ValidatingEdits", "Please enter a name.");
//: %1 is the character, %2 its code, as "U+0141"
constexpr char NameCharacterMessage[] = QT_TRANSLATE_NOOP(
    "ValidatingEdits",
    "Invalid character in Name: \"%1\" (%2). A name may hold letters, accented ones too, "
    "digits, blanks, full stops, hyphens and apostrophes.");
//: %1 is the month's name, %2 the year, %3 the month's number of days
constexpr char MissingDayMessage[] =
    QT_TRANSLATE_NOOP("ValidatingEdits", "Invalid Date: %1 %2 has %3 days!");

constexpr std::array<const char*, 12> MonthNames = {
    QT_TRANSLATE_NOOP("ValidatingEdits", "January"),
    QT_TRANSLATE_NOOP("ValidatingEdits", "February"),
    QT_TRANSLATE_NOOP("ValidatingEdits", "March"),
    QT_TRANSLATE_NOOP("ValidatingEdits", "April"),
    QT_TRANSLATE_NOOP("ValidatingEdits", "May"),
    QT_TRANSLATE_NOOP("ValidatingEdits", "June"),
    QT_TRANSLATE_NOOP("ValidatingEdits", "July"),
    QT_TRANSLATE_NOOP("ValidatingEdits", "August"),
    QT_TRANSLATE_NOOP("ValidatingEdits", "September"),
    QT_TRANSLATE_NOOP("ValidatingEdits", "October"),
    QT_TRANSLATE_NOOP("ValidatingEdits", "November"),
    QT_TRANSLATE_NOOP("ValidatingEdits", "December")};

QString Words(const char* text) {
    return QCoreApplication::translate("ValidatingEdits", text);
}

template <bool (*Rule)(std::string_view), const char* Message>
QString RefusalByRule(const QString& text) {
    return Rule(EncodeCp1252(text)) ? QString() : Words(Message);
}

// The character as typed, not the '?' that stands for it in the bytes; one
// byte stands for each UTF-16 unit.
QString CharacterAt(const QString& text, qsizetype position) {
    const qsizetype length =
        text.at(position).isHighSurrogate() && position + 1 < text.size() ? 2 : 1;
    return text.mid(position, length);
}

QString NameRefusal(const QString& text) {
    const TNameCheck check = CheckName(EncodeCp1252(text));
    switch (check.Fault) {
    case TNameCheck::TFault::None:
        return {};
    case TNameCheck::TFault::Missing:
        return Words(NameMissingMessage);
    case TNameCheck::TFault::Character:
        break;
    }
    const QString character = CharacterAt(text, static_cast<qsizetype>(check.Position));
    const char32_t code = character.toUcs4().value(0);
    return Words(NameCharacterMessage)
        .arg(character, QStringLiteral("U+%1").arg(code, 4, 16, QLatin1Char('0')).toUpper());
}

} // namespace

const TFieldCheck NameCheck{LimitOf(sizeof TProfileRecord::Name), NameRefusal};
const TFieldCheck DayCheck{LimitOf(sizeof TProfileRecord::Day),
                           RefusalByRule<ValidateDay, DayMessage>,
                           //: What the empty day box shows: two digits of the day
                           QT_TRANSLATE_NOOP("ValidatingEdits", "DD")};
const TFieldCheck MonthCheck{LimitOf(sizeof TProfileRecord::Month),
                             RefusalByRule<ValidateMonth, MonthMessage>,
                             //: What the empty month box shows: two digits of the month
                             QT_TRANSLATE_NOOP("ValidatingEdits", "MM")};
const TFieldCheck YearCheck{LimitOf(sizeof TProfileRecord::Year),
                            RefusalByRule<ValidateYear, YearMessage>,
                            //: What the empty year box shows: four digits of the year
                            QT_TRANSLATE_NOOP("ValidatingEdits", "YYYY")};

QString DateRefusal(const QString& day, const QString& month, const QString& year) {
    if (ValidateDate(EncodeCp1252(day), EncodeCp1252(month), EncodeCp1252(year))) {
        return {};
    }
    const int monthNumber = month.toInt();
    const int yearNumber = year.toInt();
    return Words(MissingDayMessage)
        .arg(Words(MonthNames.at(static_cast<std::size_t>(monthNumber - 1))),
             QString::number(yearNumber), QString::number(DaysInMonth(monthNumber, yearNumber)));
}

TValidatingEdit::TValidatingEdit(const TFieldCheck& check, QWidget* parent)
    : QLineEdit(parent), Check(check) {
    setMaxLength(check.MaxLength);
    setPlaceholderText(check.Hint == nullptr ? QString() : Words(check.Hint));
}

bool TValidatingEdit::AllowClose() {
    const QString refusal = Check.Refusal(text());
    if (refusal.isEmpty()) {
        return true;
    }
    Refuse(refusal);
    return false;
}

void TValidatingEdit::Refuse(const QString& message) {
    ShowDataError(this, message);
    selectAll();
    setFocus(Qt::OtherFocusReason);
}

} // namespace tessivar
