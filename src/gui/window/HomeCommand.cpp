// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/dialogs/HomeDialog.h"
#include "gui/text/FileErrorText.h"
#include "gui/widgets/ModalResult.h"
#include "gui/window/MainWindow.h"

#include <QMessageBox>
#include <vector>

namespace tessivar {

THomesDocument& TMainWindow::Homes() {
    if (HomesRead) {
        return HomesBeside;
    }
    HomesRead = true;
    HomesBeside.SetReadOnly(Document.ReadOnly());
    const THomesLoad loaded = HomesBeside.Load();
    const QString file = QString::fromStdString(HomesBeside.File().string());
    QString problem;
    if (loaded.Outcome == THomesLoad::TOutcome::Damaged) {
        //: %1 is the homes file's full path.
        problem = THomeDialog::tr("The homes file %1 is damaged, or not one this program writes, "
                                  "so its homes are not shown. The profiles are not touched; the "
                                  "next home saved keeps that file as a backup beside it.")
                      .arg(file);
    } else if (loaded.Outcome == THomesLoad::TOutcome::Unreadable) {
        //: %1 is the homes file's full path, %2 the system's reason.
        problem = THomeDialog::tr("The homes file %1 could not be read: %2")
                      .arg(file, FileErrorText(loaded.Error));
    }
    if (!problem.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, THomeDialog::tr("Home Reading"), problem,
                        QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("HomesFileProblem"));
        ExecModal(box);
    }
    return HomesBeside;
}

// The selected profile as stored, read against the homes; nothing is written
// to the profiles.
void TMainWindow::ShowHomeReport() {
    if (!HasSelection()) {
        return;
    }
    THomeDialog dialog(*this, Homes(),
                       std::vector{Document.Profiles().ProfileAt(SelectedIndex()).Data},
                       CountFromStartOfSpring);
    RunModal(dialog);
}

} // namespace tessivar
