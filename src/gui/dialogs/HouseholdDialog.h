// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/report/Household.h"

#include <QDialog>
#include <functional>
#include <initializer_list>

class QLabel;
class QPlainTextEdit;
class QTableWidget;

namespace tessivar {

// A household's reading: its members with their kua, a table of each
// member's sector in each direction, and what the directions come to for all
// of them; Print and Save as PDF beside OK. It changes nothing.
class THouseholdDialog : public QDialog {
    Q_OBJECT

public:
    // Where the household's home reading opens from this dialog.
    using THomeReadingOpener = std::function<void(QDialog& over)>;

    THouseholdDialog(QWidget& parent, const QWidget& ownerClientArea, THouseholdReading reading,
                     THomeReadingOpener openHomeReading = {});

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTableWidget* CreateTable();
    void FitToContent(QLabel& members, QTableWidget& table, QPlainTextEdit& lines,
                      std::initializer_list<QWidget*> buttons);

    const THouseholdReading Reading;
};

} // namespace tessivar
