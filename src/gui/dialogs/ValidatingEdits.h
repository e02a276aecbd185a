// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>
#include <QString>

namespace tessivar {

// What one field of the profile dialog accepts: the words of its refusal of a
// text (none when it accepts it), and what it shows while empty (nothing for
// none).
struct TFieldCheck {
    int MaxLength;
    QString (*Refusal)(const QString& text);
    const char* Hint = nullptr;
};

extern const TFieldCheck NameCheck;
extern const TFieldCheck DayCheck;
extern const TFieldCheck MonthCheck;
extern const TFieldCheck YearCheck;

// The words for a day its month does not have, or none; each text has passed
// its own field's check.
QString DateRefusal(const QString& day, const QString& month, const QString& year);

// A single-line edit that checks its text, by the rule it was given, when the
// dialog is about to close with OK.
class TValidatingEdit : public QLineEdit {
    Q_OBJECT

public:
    TValidatingEdit(const TFieldCheck& check, QWidget* parent);

    // On refusal: as Refuse.
    bool AllowClose();

    // Tells the user, selects the whole text and takes the focus.
    void Refuse(const QString& message);

private:
    const TFieldCheck& Check;
};

} // namespace tessivar
