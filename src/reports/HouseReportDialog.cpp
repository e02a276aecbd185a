// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reports/HouseReportDialog.h"

#include "reports/ReportPainting.h"
#include "resources/DialogTemplates.h"
#include "ui/Cp1252.h"

#include <QPainter>

namespace tessivar {
namespace {

// Adds to TReportDialog what the house report needs: its template, the names of its sector buttons
// and its chart. The base calls PaintChart while painting, between the background and the profile
// heading.
constexpr int FirstSectorButtonId = 1002;

QString SectorButtonName(std::size_t index) {
    // The index counts from 0: index 0 gives SectorButton1002, index 8 SectorButton1010.
    return QStringLiteral("SectorButton%1").arg(FirstSectorButtonId + static_cast<int>(index));
}

} // namespace

THouseReportDialog::THouseReportDialog(QWidget& parent, const QWidget& ownerClientArea,
                                       TReading reading)
    : TReportDialog(parent, ownerClientArea, std::move(reading), HouseReportDialogTemplate,
                    HouseDetailsBoxId, SectorButtonName) {}

void THouseReportDialog::PaintChart(QPainter& painter) {
    PaintCompassLabels(painter, height());
    // The notice is painted after the compass labels, so it lies on top where they meet.
    if (!Reading.Notice.empty()) {
        painter.setPen(Qt::black);
        painter.drawText(QRect(NoticeX, NoticeY, NoticeWidth, NoticeHeight), Qt::TextWordWrap,
                         DecodeCp1252(Reading.Notice));
    }
}

} // namespace tessivar
