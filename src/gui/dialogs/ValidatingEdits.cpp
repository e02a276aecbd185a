// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/dialogs/ValidatingEdits.h"

#include "core/profile/ProfileRecord.h"
#include "core/rules/FieldRules.h"
#include "gui/text/Cp1252.h"
#include "gui/widgets/DataErrorBox.h"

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
constexpr char DayMessage[] = "Invalid Date: Day field must be Numeric (1 to 31)!";
constexpr char MonthMessage[] = "Invalid Date: Month field must be Numeric (1 to 12)!";
constexpr char YearMessage[] = "Invalid Date: Year field be Numeric (1000-9999)!";

constexpr char NameMissingMessage[] = "Please enter a name.";
// %1 is the character, %2 its code.
constexpr char NameCharacterMessage[] =
    "Invalid character in Name: \"%1\" (%2). A name may hold letters, accented ones too, "
    "digits, blanks, full stops, hyphens and apostrophes.";
// %1 the month, %2 the year, %3 its number of days.
constexpr char MissingDayMessage[] = "Invalid Date: %1 %2 has %3 days!";

constexpr std::array<const char*, 12> MonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

template <bool (*Rule)(std::string_view), const char* Message>
QString RefusalByRule(const QString& text) {
    return Rule(EncodeCp1252(text)) ? QString() : QString::fromLatin1(Message);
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
        return QString::fromLatin1(NameMissingMessage);
    case TNameCheck::TFault::Character:
        break;
    }
    const QString character = CharacterAt(text, static_cast<qsizetype>(check.Position));
    const char32_t code = character.toUcs4().value(0);
    return QString::fromLatin1(NameCharacterMessage)
        .arg(character, QStringLiteral("U+%1").arg(code, 4, 16, QLatin1Char('0')).toUpper());
}

} // namespace

const TFieldCheck NameCheck{LimitOf(sizeof TProfileRecord::Name), NameRefusal};
const TFieldCheck DayCheck{LimitOf(sizeof TProfileRecord::Day),
                           RefusalByRule<ValidateDay, DayMessage>, "DD"};
const TFieldCheck MonthCheck{LimitOf(sizeof TProfileRecord::Month),
                             RefusalByRule<ValidateMonth, MonthMessage>, "MM"};
const TFieldCheck YearCheck{LimitOf(sizeof TProfileRecord::Year),
                            RefusalByRule<ValidateYear, YearMessage>, "YYYY"};

QString DateRefusal(const QString& day, const QString& month, const QString& year) {
    if (ValidateDate(EncodeCp1252(day), EncodeCp1252(month), EncodeCp1252(year))) {
        return {};
    }
    const int monthNumber = month.toInt();
    const int yearNumber = year.toInt();
    return QString::fromLatin1(MissingDayMessage)
        .arg(QString::fromLatin1(MonthNames.at(static_cast<std::size_t>(monthNumber - 1))))
        .arg(yearNumber)
        .arg(DaysInMonth(monthNumber, yearNumber));
}

TValidatingEdit::TValidatingEdit(const TFieldCheck& check, QWidget* parent)
    : QLineEdit(parent), Check(check) {
    setMaxLength(check.MaxLength);
    setPlaceholderText(QString::fromLatin1(check.Hint));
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
