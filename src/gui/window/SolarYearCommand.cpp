// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/ProgramFacts.h"
#include "gui/settings/SolarYearSetting.h"
#include "gui/settings/UserSettings.h"
#include "gui/text/FileErrorText.h"
#include "gui/widgets/ModalResult.h"
#include "gui/widgets/PlainMessageBox.h"
#include "gui/window/CommandTable.h"
#include "gui/window/MainWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QMessageBox>

namespace tessivar {
namespace {

//: %1 is the settings file's path, %2 the program's name
const char* const NotKeptText =
    QT_TRANSLATE_NOOP("TMainWindow", "The choice could not be kept in %1; it holds until %2 ends.");

} // namespace

// The command line decides for one run and leaves the setting alone; the
// user's own choice in the menu is kept for the next start.
void TMainWindow::SetUpSolarYearCommand(std::optional<bool> fromStartOfSpring) {
    CountFromStartOfSpring = fromStartOfSpring ? *fromStartOfSpring : SavedSolarYearChoice();
    Action(TCommandId::SolarYear)->setChecked(CountFromStartOfSpring);
}

// The choice holds for the run whatever the settings file does; that it will
// not last is told the first time only, not at every change.
void TMainWindow::ChooseSolarYear() {
    CountFromStartOfSpring = Action(TCommandId::SolarYear)->isChecked();
    const TFileStatus kept = SaveSolarYearChoice(CountFromStartOfSpring);
    if (kept || SolarYearNotKeptTold) {
        return;
    }
    SolarYearNotKeptTold = true;
    const QString program = QString::fromLatin1(ProgramName);
    TPlainMessageBox box(QMessageBox::Warning, program,
                         QCoreApplication::translate("TMainWindow", NotKeptText)
                             .arg(FullPathText(UserSettingsFile()), program),
                         QMessageBox::Ok, this);
    box.setDetailedText(FileErrorText(kept.Failure));
    ExecModal(box);
}

} // namespace tessivar
