// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/app/TessivarApp.h"

#include "core/ProgramFacts.h"
#include "core/files/FileSizeSignal.h"
#include "gui/settings/UserSettings.h"
#include "gui/text/ScriptFonts.h"
#include "gui/widgets/AccessibleStyle.h"
#include "gui/window/MainWindow.h"

namespace tessivar {

TTessivarApp::TTessivarApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QString::fromLatin1(ProgramName));
    setApplicationVersion(QString::fromLatin1(ProgramVersion));
    setDesktopFileName(QString::fromLatin1(AppId));
    KeepQtFromWritingSettings();
    IgnoreFileSizeSignal();
    setStyle(new TAccessibleStyle);
    UseHanFontOfReader();
}

QString TTessivarApp::SaveBeforeEnding() {
    return MainWindow ? MainWindow->SaveBeforeEnding() : QString();
}

// The main window goes before the application it belongs to.
TTessivarApp::~TTessivarApp() = default;

void TTessivarApp::CreateMainWindow(const std::filesystem::path& folder,
                                    std::optional<bool> fromStartOfSpring,
                                    const TLockDoubt& notLocked) {
    MainWindow = std::make_unique<TMainWindow>(folder, fromStartOfSpring, notLocked);
    MainWindow->show();
    // Takes the keyboard also where no window manager hands it out.
    MainWindow->activateWindow();
}

} // namespace tessivar
