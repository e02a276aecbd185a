// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "reports/ReportDialog.h"

#include <cstdint>
#include <string>

namespace tessivar {

// "Your Numerology Reading": the Talent and Life Numbers on two buttons; a
// click explains the number. It shows and changes nothing else.
class TNumerologyDialog : public TReportDialog {
    Q_OBJECT

public:
    TNumerologyDialog(QWidget& parent, const QWidget& ownerClientArea, const TProfile& profile,
                      std::int16_t talentValue, std::int16_t lifeValue);

private:
    QPushButton* CreateNumberButton(const char* objectName, const std::string& caption, int y);
    void TalentClicked();
    void LifeClicked();

    std::int16_t LifeValue;
    QPushButton* TalentButton = nullptr;
    QPushButton* LifeButton = nullptr;
};

} // namespace tessivar
