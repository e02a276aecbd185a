// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <span>
#include <vector>

class QDialog;
class QPlainTextEdit;
class QPushButton;

namespace tessivar {

class TReadingAnnouncer;

// The keyboard of a report dialog. Tab runs through the buttons in reading
// order, then the details box, then OK; the arrows move through the buttons as
// they stand on the screen, `columns` to a row, stopping at the edges; Enter
// presses the focused button, and anywhere else it is OK. The focus starts on
// the first button.
class TReportKeys : public QObject {
    Q_OBJECT

public:
    TReportKeys(std::span<QPushButton* const> buttons, int columns, QPlainTextEdit& detailsBox,
                QPushButton& ok, QDialog& dialog);

    // Puts a composed reading into the details box and has a screen reader
    // speak it, while the focus stays on the button that asked for it.
    void ShowReading(const QString& details);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool MoveFocus(std::size_t from, int key);

    std::vector<QPushButton*> Buttons;
    int Columns;
    QPlainTextEdit& DetailsBox;
    QPushButton& Ok;
    TReadingAnnouncer* Announcer;
};

} // namespace tessivar
