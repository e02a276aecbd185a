// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Opening the house reading of a profile born on 1 January, until its dialog
// has painted and closed, with years counted from the Start of Spring against
// the calendar year.
#include "PairedTimes.h"
#include "RatioReport.h"
#include "core/profile/ProfileCollection.h"
#include "core/profile/ProfileFile.h"
#include "gui/window/MainWindow.h"
#include "tests/support/core/RecordBuilder.h"
#include "tests/support/core/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QItemSelectionModel>
#include <QListView>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace tessivar {
namespace {

// One window for each way of counting, on the same file, its one profile
// selected.
struct TReadingWindows {
    TReadingWindows() {
        TProfileCollection profiles;
        profiles.AddProfile(MakeProfile(MakeRecord("Ina Janu", 1, "1", "1", "2000")));
        if (!SaveProfileFile(profiles, Dir / ProfileFileName)) {
            std::fprintf(stderr, "cannot write the profile file\n");
            std::exit(1);
        }
        for (const bool fromStartOfSpring : {false, true}) {
            auto window = std::make_unique<TMainWindow>(Dir.Get(), fromStartOfSpring);
            window->show();
            auto* list = window->findChild<QListView*>(QStringLiteral("ProfileList"));
            list->selectionModel()->select(list->model()->index(0, 0),
                                           QItemSelectionModel::ClearAndSelect);
            QCoreApplication::processEvents();
            Windows.push_back(std::move(window));
        }
    }

    TTempDir Dir;
    std::vector<std::unique_ptr<TMainWindow>> Windows;
};

TReadingWindows* CurrentWindows = nullptr;

using TClock = std::chrono::steady_clock;

// The command returns once the dialog it opened has painted and is closed.
double OpenHouseReportMilliseconds(TMainWindow& window) {
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&closer] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialog->repaint();
            dialog->reject();
            closer.stop();
        }
    });
    closer.start();
    const TClock::time_point start = TClock::now();
    window.findChild<QAction*>(QStringLiteral("cmHouseReport"))->trigger();
    return std::chrono::duration<double, std::milli>(TClock::now() - start).count();
}

// Counting from the Start of Spring beside counting the calendar year.
TPairedTimes SolarAndCalendarTimes;

void HouseReportBothWays(benchmark::State& state) {
    for (auto _ : state) {
        const double calendar = OpenHouseReportMilliseconds(*CurrentWindows->Windows[0]);
        const double solar = OpenHouseReportMilliseconds(*CurrentWindows->Windows[1]);
        SolarAndCalendarTimes.Add(solar, calendar);
        state.SetIterationTime((calendar + solar) / 1000);
    }
}

BENCHMARK(HouseReportBothWays)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

constexpr double Goal = 1.1;

void PrintRatio() {
    PrintPairedRatio("open the house reading counting from the Start of Spring",
                     "counting the calendar year", SolarAndCalendarTimes, Goal);
}

} // namespace
} // namespace tessivar

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    tessivar::TReadingWindows windows;
    tessivar::CurrentWindows = &windows;
    const int result = tessivar::RunWithRatios(argc, argv, {});
    tessivar::PrintRatio();
    return result;
}
