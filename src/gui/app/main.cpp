// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/session/SessionBus.h"
#include "gui/app/CommandLine.h"
#include "gui/app/CommandLineProfiles.h"
#include "gui/app/DisplayFailureGuard.h"
#include "gui/app/EndingSignals.h"
#include "gui/app/QtRuntimeFolder.h"
#include "gui/app/TessivarApp.h"
#include "gui/instance/SingleInstance.h"
#include "gui/text/Translations.h"

int main(int argc, char** argv) {
    // Before Qt, whose accessibility bridge asks for the session bus.
    tessivar::NeverAutolaunchSessionBus();
    // The desktop's language, for the command line's words too.
    tessivar::UseReaderLanguage();
    // Decided before any display is opened, so --help and a refusal work without one.
    const tessivar::TStartChoice start = tessivar::ChooseStart(tessivar::ArgumentList(argc, argv));
    if (start.ExitStatus) {
        return tessivar::EndEarly(start);
    }
    if (start.List) {
        return tessivar::RunList(start.Folder);
    }
    if (start.Export) {
        return tessivar::RunExport(argc, argv, start.Folder, *start.Export,
                                   start.FromStartOfSpring);
    }

    // The one the window's lock and socket take anyway.
    tessivar::HandQtARuntimeFolder(tessivar::UserRuntimeFolder);
    tessivar::TDisplayFailureGuard guard;
    tessivar::TQtArguments qtArguments(argc, argv);
    tessivar::TTessivarApp app(qtArguments.Count, qtArguments.Values());
    guard.Release();
    // From here on, so that a signal while the start is still under way ends it
    // cleanly too, once the event loop runs.
    tessivar::EndOnSignals(&app, [&app] { return app.SaveBeforeEnding(); });

    // One window per profile file: a later start on it ends here.
    const tessivar::TKeptFile kept = tessivar::KeepProfileFileToThisProcess(start.Folder);
    if (kept.Ended) {
        return *kept.Ended;
    }
    app.CreateMainWindow(start.Folder, start.FromStartOfSpring, kept.NotLocked);
    return app.exec();
}
