// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"
#include "app/DisplayFailureGuard.h"
#include "app/SingleInstance.h"
#include "app/TessivarApp.h"

int main(int argc, char** argv) {
    // Decided before any display is opened, so --help and a refusal work without one.
    const tessivar::TStartChoice start = tessivar::ChooseStart(tessivar::ArgumentList(argc, argv));
    if (start.ExitStatus) {
        return tessivar::EndEarly(start);
    }
    if (start.Export) {
        return tessivar::RunExport(argc, argv, start.Folder, *start.Export);
    }

    tessivar::TDisplayFailureGuard guard;
    tessivar::TTessivarApp app(argc, argv);
    guard.Release();

    // One window per profile file: a later start on it ends here.
    if (const auto ended = tessivar::KeepProfileFileToThisProcess(start.Folder)) {
        return *ended;
    }
    app.CreateMainWindow(start.Folder);
    return app.exec();
}
