// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "readings/DirectionChart.h"
#include "reports/ReportDialog.h"

#include <cstdint>

namespace tessivar {

// "Finding your Suitable House": the compass of the profile's sectors as nine
// buttons; a click explains the sector, or at the centre names the direction
// the main door should face. It shows and changes nothing else.
class THouseReportDialog : public TReportDialog {
    Q_OBJECT

public:
    THouseReportDialog(QWidget& parent, const QWidget& ownerClientArea, const TProfile& profile,
                       const TDirectionChart& chart, std::int16_t kua);

protected:
    virtual void ComposeSectorHeading();
    virtual void AppendSectorDescription(TSectorKind kind);

    void PaintChart(QPainter& painter) override;

private:
    void CreateSectorButtons(std::int16_t kua);
    void SectorClicked(const QPushButton& button, std::size_t cell);
    void CentreClicked(const QPushButton& button);

    TDirectionChart Chart;
};

} // namespace tessivar
