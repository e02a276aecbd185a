// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of the real program, from exec to the first painted main window,
// with a full profile list file against no file, and the peak memory of both.
// Each start-up is a child process of its own, the two kinds taking turns.
#include "BenchProfiles.h"
#include "ProcessFigures.h"
#include "core/profile/ProfileFile.h"
#include "gui/app/TessivarApp.h"
#include "gui/window/MainWindow.h"
#include "tests/support/core/TempDir.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace tessivar {
namespace {

namespace fs = std::filesystem;

constexpr const char* ChildFlag = "--start-up-in";
constexpr int Rounds = 15;
constexpr double TimeGoal = 1.3;
constexpr double MemoryGoalPerFileByte = 2.0;

// The child: the program's own start-up in `dir`; once the main window has been
// painted, it writes its peak memory to `reportFd` and ends.
int StartUpChild(const char* dir, int reportFd, int argc, char** argv) {
    if (::chdir(dir) != 0) {
        return 1;
    }
    TTessivarApp app(argc, argv);
    struct TFirstPaint : QObject {
        int ReportFd;
        bool Seen = false;
        bool eventFilter(QObject* watched, QEvent* event) override {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (!Seen && event->type() == QEvent::Paint && widget != nullptr &&
                qobject_cast<TMainWindow*>(widget->window()) != nullptr) {
                Seen = true;
                // After this paint and the others of the same update.
                QTimer::singleShot(0, [this] {
                    const std::string line = std::to_string(PeakResidentBytes()) + "\n";
                    if (::write(ReportFd, line.data(), line.size()) < 0) {
                        std::_Exit(1);
                    }
                    QCoreApplication::quit();
                });
            }
            return false;
        }
    } firstPaint;
    firstPaint.ReportFd = reportFd;
    app.installEventFilter(&firstPaint);
    app.CreateMainWindow();
    return app.exec();
}

struct TStartUp {
    double Seconds;
    long PeakBytes;
};

TStartUp MeasureStartUp(const char* self, const fs::path& dir) {
    const TChildReport report = RunMeasuringChild(self, ChildFlag, dir);
    return {report.Seconds, std::atol(report.Line.c_str())};
}

int Run(const char* self) {
    const TTempDir rootDir;
    const fs::path& root = rootDir.Get();
    const fs::path empty = root / "empty";
    const fs::path full = root / "full";
    fs::create_directories(empty);
    fs::create_directories(full);
    if (!SaveProfileFile(SortedProfiles(TProfileCollection::MaxCount), full / ProfileFileName)) {
        std::fprintf(stderr, "cannot write the full file\n");
        return 1;
    }
    const double fileBytes = static_cast<double>(fs::file_size(full / ProfileFileName));

    std::vector<double> emptyTimes, fullTimes;
    std::vector<long> emptyPeaks, fullPeaks;
    MeasureStartUp(self, empty); // warms the file system cache and the fonts
    MeasureStartUp(self, full);
    for (int round = 0; round < Rounds; ++round) {
        const TStartUp withoutFile = MeasureStartUp(self, empty);
        const TStartUp withFile = MeasureStartUp(self, full);
        emptyTimes.push_back(withoutFile.Seconds);
        fullTimes.push_back(withFile.Seconds);
        emptyPeaks.push_back(withoutFile.PeakBytes);
        fullPeaks.push_back(withFile.PeakBytes);
    }

    const double emptyTime = Median(emptyTimes);
    const double fullTime = Median(fullTimes);
    const double ratio = fullTime / emptyTime;
    std::printf("start-up to first paint, no file: %.1f ms; 16380 profiles: %.1f ms "
                "(medians of %d)\n",
                emptyTime * 1e3, fullTime * 1e3, Rounds);
    std::printf("start-up with 16380 profiles / with no file = %.2f (goal <= %.1f)%s\n", ratio,
                TimeGoal, ratio <= TimeGoal ? "" : "  MISSED");

    const double emptyPeak = static_cast<double>(Median(emptyPeaks));
    const double fullPeak = static_cast<double>(Median(fullPeaks));
    const double extra = fullPeak - emptyPeak;
    const double perFileByte = extra / fileBytes;
    std::printf("peak memory, no file: %.1f MB; 16380 profiles: %.1f MB; difference %.1f MB "
                "for a %.1f MB file\n",
                emptyPeak / 1e6, fullPeak / 1e6, extra / 1e6, fileBytes / 1e6);
    std::printf("extra peak memory / file size = %.2f (goal <= %.1f)%s\n", perFileByte,
                MemoryGoalPerFileByte, perFileByte <= MemoryGoalPerFileByte ? "" : "  MISSED");
    return 0;
}

} // namespace
} // namespace tessivar

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc == 4 && std::strcmp(argv[1], tessivar::ChildFlag) == 0) {
        int childArgc = 1;
        return tessivar::StartUpChild(argv[2], std::atoi(argv[3]), childArgc, argv);
    }
    return tessivar::Run("/proc/self/exe");
}
