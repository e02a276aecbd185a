// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/TessivarApp.h"

#include "app/EndingSignals.h"
#include "app/MainWindow.h"
#include "app/MainWindowControls.h"
#include "profile/AtomicFile.h"
#include "ui/AccessibleStyle.h"

namespace tessivar {

TTessivarApp::TTessivarApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QString::fromLatin1(ProgramName));
    setApplicationVersion(QStringLiteral(TESSIVAR_VERSION));
    setDesktopFileName(QStringLiteral(TESSIVAR_APP_ID));
    IgnoreFileSizeSignal();
    setStyle(new TAccessibleStyle);
}

// The main window goes before the application it belongs to.
TTessivarApp::~TTessivarApp() = default;

void TTessivarApp::CreateMainWindow(const std::filesystem::path& folder) {
    MainWindow = std::make_unique<TMainWindow>(folder);
    EndOnSignals(this, [window = MainWindow.get()] { return window->SaveBeforeEnding(); });
    MainWindow->show();
    // Takes the keyboard also where no window manager hands it out.
    MainWindow->activateWindow();
}

} // namespace tessivar
