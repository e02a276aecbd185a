// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "profile/ProfileRecord.h"
#include "reports/ReportTexts.h"

#include <QDialog>
#include <cstdint>

class QPlainTextEdit;
class QPushButton;

namespace tessivar {

class TReportKeys;

// "Your Numerology Reading": the Talent and Life Numbers on two buttons; a
// click explains the number. It shows and changes nothing else.
class TNumerologyDialog : public QDialog {
    Q_OBJECT

public:
    TNumerologyDialog(QWidget& parent, const QWidget& ownerClientArea, const TProfile& profile,
                      std::int16_t talentValue, std::int16_t lifeValue);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* CreateNumberButton(const char* objectName, const std::string& caption, int y);
    void ReadCaption(const QPushButton& button);
    void TalentClicked();
    void LifeClicked();

    const TProfile& ProfileRef;
    std::int16_t TalentValue;
    std::int16_t LifeValue;
    QPushButton* TalentButton = nullptr;
    QPushButton* LifeButton = nullptr;
    QPlainTextEdit* DetailsBox = nullptr;
    TReportKeys* Keys = nullptr;
    TDetailsText DetailsText;
    TCaptionText CaptionText;
};

} // namespace tessivar
