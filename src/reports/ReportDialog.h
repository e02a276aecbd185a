// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "profile/ProfileRecord.h"
#include "reports/ReportTexts.h"
#include "ui/DialogTemplate.h"

#include <QDialog>
#include <span>
#include <string_view>

class QPainter;
class QPlainTextEdit;
class QPushButton;

namespace tessivar {

class TReportKeys;

// What both report dialogs share: the template with its OK button and details
// box, the profile heading painted on a grey client area, the instruction the
// details box opens with, and the keyboard over the dialog's reading buttons.
class TReportDialog : public QDialog {
    Q_OBJECT

protected:
    TReportDialog(QWidget& parent, const QWidget& ownerClientArea, const TProfile& profile,
                  const TDialogTemplate& layout, int detailsBoxId, std::string_view instruction);

    // Once the reading buttons exist: `columns` of them to a row on the screen.
    void SetUpKeys(std::span<QPushButton* const> buttons, int columns);
    void ReadCaption(const QPushButton& button);
    // Shows DetailsText as composed.
    void ShowReading();
    // Between the background and the profile heading.
    virtual void PaintChart(QPainter& painter);

    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

    const TProfile& ProfileRef;
    TDetailsText DetailsText;
    TCaptionText CaptionText;

private:
    std::string_view Instruction;
    QPushButton* Ok = nullptr;
    QPlainTextEdit* DetailsBox = nullptr;
    TReportKeys* Keys = nullptr;
};

} // namespace tessivar
