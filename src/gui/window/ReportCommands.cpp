// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/report/Reading.h"
#include "gui/dialogs/HouseReportDialog.h"
#include "gui/dialogs/NumerologyDialog.h"
#include "gui/widgets/ModalResult.h"
#include "gui/window/ExportReadingsCommand.h"
#include "gui/window/MainWindow.h"
#include "gui/window/StatusBox.h"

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

// Said in the status box, where it waits for the next change without a box
// to dismiss.
void TMainWindow::ExportReadings() {
    const QString written = ExportReadingsAsPdf(
        *this, Document.Profiles(), Document.File(),
        HasSelection() ? std::optional(SelectedIndex()) : std::nullopt, CountFromStartOfSpring);
    if (!written.isEmpty()) {
        StatusBox->ShowText(ExportedStatusText(written));
    }
}

} // namespace tessivar
