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
    return Rule(EncodeText(text)) ? QString() : Words(Message);
}

// The bytes of what is stored, as the limit counts them: a letter outside
// Windows-1252 takes two to four.
QString NameLengthRefusal(const std::string& stored) {
    constexpr std::size_t Limit = sizeof TProfileRecord::Name - 1;
    if (stored.size() <= Limit) {
        return {};
    }
    //: %1 the bytes the name takes in the file, %2 the most a name may take.
    return QCoreApplication::translate(
               "TValidatingEdit",
               "The name is too long: it takes %1 bytes, and a name may take at most %2. Each "
               "letter beyond those of Western Europe takes two to four bytes.")
        .arg(stored.size())
        .arg(Limit);
}

QString NameRefusal(const QString& text) {
    const std::string stored = EncodeText(text);
    const TNameCheck check = CheckName(stored);
    switch (check.Fault) {
    case TNameCheck::TFault::None:
        return NameLengthRefusal(std::string(TrimmedName(stored)));
    case TNameCheck::TFault::Missing:
        return Words(NameMissingMessage);
    case TNameCheck::TFault::Character:
        break;
    }
    const QString character = QString::fromUcs4(&check.Character, 1);
    return Words(NameCharacterMessage)
        .arg(character, QStringLiteral("U+%1")
                            .arg(static_cast<uint>(check.Character), 4, 16, QLatin1Char('0'))
                            .toUpper());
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
    if (ValidateDate(EncodeText(day), EncodeText(month), EncodeText(year))) {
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
