// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/layout/DialogTemplate.h"
#include "core/report/Reading.h"

#include <QDialog>
#include <QString>
#include <cstddef>

class QPainter;
class QPlainTextEdit;
class QPushButton;

namespace tessivar {

class TReportKeys;

// What both report dialogs share: the template with its OK button and details
// box, the reading's buttons, the profile heading painted on a grey client
// area, the instruction the details box opens with, the keyboard, and Print
// and Save as PDF beside OK.
class TReportDialog : public QDialog {
    Q_OBJECT

protected:
    // `buttonName` gives the object name of the reading's button at an index.
    TReportDialog(QWidget& parent, const QWidget& ownerClientArea, TReading reading,
                  const TDialogTemplate& layout, int detailsBoxId,
                  QString (*buttonName)(std::size_t index));

    // Between the background and the profile heading.
    virtual void PaintChart(QPainter& painter);

    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

    const TReading Reading;

private:
    void CreateProfileLine();
    QString HeadingListText() const;
    void CreateReadingButtons(QString (*buttonName)(std::size_t index));
    void CreateOutputButtons(const TDialogTemplate& layout, int detailsBoxId);

    QPushButton* Ok = nullptr;
    QPlainTextEdit* DetailsBox = nullptr;
    TReportKeys* Keys = nullptr;
};

} // namespace tessivar
