// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "profile/ProfileRecord.h"
#include "readings/DirectionChart.h"
#include "reports/ReportTexts.h"

#include <QDialog>
#include <array>
#include <cstdint>

class QPlainTextEdit;
class QPushButton;

namespace tessivar {

class TReportKeys;

// "Finding your Suitable House": the compass of the profile's sectors as nine
// buttons; a click explains the sector, or at the centre names the direction
// the main door should face. It shows and changes nothing else.
class THouseReportDialog : public QDialog {
    Q_OBJECT

public:
    THouseReportDialog(QWidget& parent, const QWidget& ownerClientArea, const TProfile& profile,
                       const TDirectionChart& chart, std::int16_t kua);

protected:
    virtual void ComposeSectorHeading();
    virtual void AppendSectorDescription(TSectorKind kind);

    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateSectorButtons(std::int16_t kua);
    void ReadCaption(const QPushButton& button);
    void SectorClicked(const QPushButton& button, std::size_t cell);
    void CentreClicked(const QPushButton& button);

    TDirectionChart Chart;
    const TProfile& ProfileRef;
    std::array<QPushButton*, 9> SectorButtons{};
    QPlainTextEdit* DetailsBox = nullptr;
    TReportKeys* Keys = nullptr;
    TDetailsText DetailsText;
    TCaptionText CaptionText;
};

} // namespace tessivar
