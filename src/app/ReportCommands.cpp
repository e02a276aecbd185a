// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ExportReadingsCommand.h"
#include "app/MainWindow.h"
#include "reports/HouseReportDialog.h"
#include "reports/NumerologyDialog.h"
#include "reports/Reading.h"
#include "ui/ModalResult.h"

namespace tessivar {

// Both readings are composed from the selected profile as it is stored, and
// write nothing back.

void TMainWindow::ShowHouseReport() {
    if (!HasSelection()) {
        return;
    }
    THouseReportDialog dialog(
        *this, ClientArea(),
        ComposeHouseReading(Document.Profiles().ProfileAt(SelectedIndex()).Data,
                            CountFromStartOfSpring));
    RunModal(dialog);
}

void TMainWindow::ShowNumerologyReport() {
    if (!HasSelection()) {
        return;
    }
    TNumerologyDialog dialog(
        *this, ClientArea(),
        ComposeNumerologyReading(Document.Profiles().ProfileAt(SelectedIndex()).Data));
    RunModal(dialog);
}

void TMainWindow::ExportReadings() {
    ExportReadingsAsPdf(*this, Document.Profiles(),
                        HasSelection() ? std::optional(SelectedIndex()) : std::nullopt,
                        CountFromStartOfSpring);
}

} // namespace tessivar
