// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program as ending_signals_test drives it in a process of its own, on
// the TESSIVAR.DB of its current folder. "unsaved": a profile is created
// while no file may grow past 100 bytes, so its save fails, and Exit then
// asks about the unsaved change; "exporting": every profile is being
// exported to readings.pdf in the current folder, just begun after the file
// was chosen, or with the progress dialog up ("exporting progress");
// "printing": the first profile's house reading printed to the PDF file
// readings.pdf, which the process sends itself SIGTERM for just as the print
// begins; "idle": nothing is done. Prints "ready" in that state and waits
// for a signal.
#include "gui/app/EndingSignals.h"
#include "gui/app/TessivarApp.h"
#include "tests/support/qt/WindowDriver.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressDialog>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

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

// With no row selected the export asks only for the file. Ready once the file
// is chosen, or once the progress dialog shows, which the export's own loop
// keeps up to date; the export then runs on until it is done or stopped.
void ExportEveryProfile(TMainWindow& window, bool readyAtProgress) {
    const QString file = QDir::current().filePath("readings.pdf");
    if (readyAtProgress) {
        auto* progressShown = new QTimer(&window);
        QObject::connect(progressShown, &QTimer::timeout, [&window, progressShown] {
            auto* progress = window.findChild<QProgressDialog*>("ExportProgress");
            if (progress != nullptr && progress->isVisible()) {
                progressShown->stop();
                SayReady();
            }
        });
        ChoosePdfFile(file);
        progressShown->start(10);
    } else {
        // The export starts as the file dialog closes, with no event loop
        // turn between: a signal from now on finds it under way.
        auto* fileAsked = new QTimer(&window);
        QObject::connect(fileAsked, &QTimer::timeout, [fileAsked, file] {
            auto* dialog = QApplication::activeModalWidget();
            if (dialog == nullptr || dialog->objectName() != "PdfFileDialog") {
                return;
            }
            fileAsked->stop();
            auto* name = Child<QLineEdit>(*dialog, "fileNameEdit");
            name->setText(file);
            SayReady();
            QTest::keyClick(name, Qt::Key_Return);
        });
        fileAsked->start(10);
    }
    Child<QAction>(window, "cmExportReadings")->trigger();
}

// The signal comes once the print is under way, before its first page.
void PrintWhileEnding(TMainWindow& window) {
    ClickRow(window, 0);
    WhenModal([](QWidget* report) {
        WhenModal([](QWidget* modal) {
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(modal)) {
                preview->printer()->setOutputFileName(QDir::current().filePath("readings.pdf"));
                ::kill(::getpid(), SIGTERM);
                preview->findChild<QPrintPreviewWidget*>()->print();
            }
            modal->close();
        });
        QTest::mouseClick(Child<QPushButton>(*report, "PrintButton"), Qt::LeftButton);
    });
    Child<QAction>(window, "cmHouseReport")->trigger();
}

} // namespace

int main(int argc, char** argv) {
    const char* const mode = argc > 1 ? argv[1] : "idle";
    TTessivarApp app(argc, argv);
    EndOnSignals(&app, [&app] { return app.SaveBeforeEnding(); }); // as main() does
    app.CreateMainWindow();
    TMainWindow& window = *TheMainWindow();
    const bool progress = argc > 2 && std::strcmp(argv[2], "progress") == 0;
    QTimer::singleShot(0, &window, [&window, mode, progress] {
        if (std::strcmp(mode, "unsaved") == 0) {
            LeaveAChangeUnsavedAndAskToExit(window);
        } else if (std::strcmp(mode, "printing") == 0) {
            PrintWhileEnding(window);
        } else if (std::strcmp(mode, "exporting") == 0) {
            ExportEveryProfile(window, progress);
        } else {
            SayReady();
        }
    });
    return app.exec();
}
