// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program as ending_signals_test drives it in a process of its own, on
// the TESSIVAR.DB of its current folder. "unsaved": a profile is created
// while no file may grow past 100 bytes, so its save fails, and Exit then
// asks about the unsaved change; "idle": nothing is done. Prints "ready" in
// that state and waits for a signal.
#include "gui/app/EndingSignals.h"
#include "gui/app/TessivarApp.h"
#include "tests/support/qt/WindowDriver.h"

#include <QAction>
#include <cstdio>
#include <cstring>

using namespace tessivar;
using namespace tessivar::testing;

namespace {

TMainWindow* TheMainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<TMainWindow*>(widget)) {
            return window;
        }
    }
    qFatal("no main window");
}

void SayReady() {
    std::puts("ready");
    std::fflush(stdout);
}

void LeaveAChangeUnsavedAndAskToExit(TMainWindow& window) {
    // Left low: the parent raises it again, or not.
    static TFileSizeLimit limit(100);
    WhenModal([](QWidget* dialog) {
        AnswerMessageBox(QMessageBox::Ok);
        EnterProfile(dialog, {"Bob", true, "2", "2", "1970"});
    });
    Child<QAction>(window, "cmCreateProfile")->trigger();
    WhenModal([](QWidget*) { SayReady(); });
    Child<QAction>(window, "cmExit")->trigger();
}

} // namespace

int main(int argc, char** argv) {
    const bool unsaved = argc > 1 && std::strcmp(argv[1], "unsaved") == 0;
    TTessivarApp app(argc, argv);
    EndOnSignals(&app, [&app] { return app.SaveBeforeEnding(); }); // as main() does
    app.CreateMainWindow();
    TMainWindow& window = *TheMainWindow();
    QTimer::singleShot(0, &window, [&window, unsaved] {
        if (unsaved) {
            LeaveAChangeUnsavedAndAskToExit(window);
        } else {
            SayReady();
        }
    });
    return app.exec();
}
