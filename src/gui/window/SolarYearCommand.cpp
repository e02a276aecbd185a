// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/app/SolarYearSetting.h"
#include "gui/window/MainWindow.h"

#include <QAction>

namespace tessivar {

// The command line decides for one run and leaves the setting alone; the
// user's own choice in the menu is kept for the next start.
void TMainWindow::SetUpSolarYearCommand(std::optional<bool> fromStartOfSpring) {
    CountFromStartOfSpring = fromStartOfSpring ? *fromStartOfSpring : SavedSolarYearChoice();
    Action("cmSolarYear")->setChecked(CountFromStartOfSpring);
}

void TMainWindow::ChooseSolarYear() {
    CountFromStartOfSpring = Action("cmSolarYear")->isChecked();
    SaveSolarYearChoice(CountFromStartOfSpring);
}

} // namespace tessivar
