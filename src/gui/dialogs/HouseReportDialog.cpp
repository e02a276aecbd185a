// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/dialogs/HouseReportDialog.h"

#include "core/layout/DialogTemplates.h"
#include "gui/dialogs/NoticeLine.h"
#include "gui/paper/ReportPainting.h"
#include "gui/text/Translated.h"

#include <QPainter>

namespace tessivar {
namespace {

constexpr int FirstSectorButtonId = 1002;

QString SectorButtonName(std::size_t index) {
    return QStringLiteral("SectorButton%1").arg(FirstSectorButtonId + static_cast<int>(index));
}

} // namespace

THouseReportDialog::THouseReportDialog(QWidget& parent, const QWidget& ownerClientArea,
                                       TReading reading)
    : TReportDialog(parent, ownerClientArea, std::move(reading), HouseReportDialogTemplate,
                    HouseDetailsBoxId, SectorButtonName) {
    AddNoticeLine(*this, Reading.Notice ? Translated(*Reading.Notice) : QString());
}

void THouseReportDialog::PaintChart(QPainter& painter) {
    // The template's height: a line added below the template leaves the
    // compass where it stands.
    PaintCompassLabels(painter, HouseReportDialogTemplate.Height * PixelsPerDialogUnit);
}

} // namespace tessivar
