// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reports/ReportDialog.h"

#include "profile/FieldText.h"
#include "reports/ReportControls.h"
#include "reports/ReportKeys.h"
#include "reports/ReportPainting.h"
#include "ui/Cp1252.h"
#include "ui/TemplateLayout.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

namespace tessivar {

// Builds the frame the report dialogs share and runs their display. A click handler in a derived
// class fills DetailsText, often from the caption that ReadCaption fetched, and calls ShowReading.
// That goes through Keys, which stays unset until the derived constructor has made its buttons and
// called SetUpKeys.
TReportDialog::TReportDialog(QWidget& parent, const QWidget& ownerClientArea,
                             const TProfile& profile, const TDialogTemplate& layout,
                             int detailsBoxId, std::string_view instruction)
    : QDialog(&parent), ProfileRef(profile), Instruction(instruction) {
    ApplyDialogTemplate(*this, layout, ownerClientArea);
    Ok = CreateOkButton(layout, *this);
    DetailsBox = CreateDetailsBox(layout.Control(detailsBoxId), *this);
    setAccessibleDescription(DecodeCp1252(FieldText(ProfileRef.Data.ListText)));
}

void TReportDialog::SetUpKeys(std::span<QPushButton* const> buttons, int columns) {
    Keys = new TReportKeys(buttons, columns, *DetailsBox, *Ok, *this);
}

void TReportDialog::ReadCaption(const QPushButton& button) {
    // Back from Qt's Unicode to the Cp1252 bytes in which the report texts are kept.
    CaptionText.Assign(EncodeCp1252(button.text()));
}

void TReportDialog::ShowReading() {
    Keys->ShowReading(DetailsText.View());
}

void TReportDialog::PaintChart(QPainter&) {}

void TReportDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, as when a minimized window is restored; the
    // reading on display then stays. Only a show by the program resets the box to the instruction.
    if (!event->spontaneous()) {
        DetailsText.Assign(Instruction);
        ShowDetailsText(*DetailsBox, DetailsText.View());
    }
}

void TReportDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The background covers the whole client area, so it must come before the chart and heading.
    PaintReportBackground(painter, rect());
    PaintChart(painter);
    PaintProfileHeading(painter, DecodeCp1252(FieldText(ProfileRef.Data.ListText)));
}

} // namespace tessivar
