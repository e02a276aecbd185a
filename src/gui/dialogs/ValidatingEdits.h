// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>
#include <string_view>

namespace tessivar {

// What one field of the profile dialog accepts, what it says when it refuses,
// and what it shows while empty (nothing for none).
struct TFieldCheck {
    int MaxLength;
    bool (*Rule)(std::string_view text);
    const char* Message;
    const char* Hint = nullptr;
};

// A single-line edit that checks its text when the dialog is about to close
// with OK.
class TValidatingEdit : public QLineEdit {
    Q_OBJECT

public:
    TValidatingEdit(const TFieldCheck& check, QWidget* parent);

    // On refusal: tells the user, selects the whole text and takes the focus.
    virtual bool AllowClose();

private:
    const TFieldCheck& Check;
};

class TNameEdit : public TValidatingEdit {
    Q_OBJECT

public:
    explicit TNameEdit(QWidget* parent);
};

class TDayEdit : public TValidatingEdit {
    Q_OBJECT

public:
    explicit TDayEdit(QWidget* parent);
};

class TMonthEdit : public TValidatingEdit {
    Q_OBJECT

public:
    explicit TMonthEdit(QWidget* parent);
};

class TYearEdit : public TValidatingEdit {
    Q_OBJECT

public:
    explicit TYearEdit(QWidget* parent);
};

} // namespace tessivar
