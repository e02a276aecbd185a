// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gui/dialogs/ReportDialog.h"

namespace tessivar {

// "Finding your Suitable House": the compass of the profile's sectors as nine
// buttons; a click explains the sector, or at the centre names the direction
// the main door should face. It shows and changes nothing else.
class THouseReportDialog : public TReportDialog {
    Q_OBJECT

public:
    THouseReportDialog(QWidget& parent, const QWidget& ownerClientArea, TReading reading);

protected:
    void PaintChart(QPainter& painter) override;
};

} // namespace tessivar
