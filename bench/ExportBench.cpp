// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The PDF export of the real program's readings: 16380 profiles against 100,
// per profile, and the peak memory of both. Each export runs in a child
// process of its own, so that its peak is its own; the two sizes take turns.
#include "BenchProfiles.h"
#include "ProcessFigures.h"
#include "core/profile/ProfileFile.h"
#include "core/report/Reading.h"
#include "gui/app/TessivarApp.h"
#include "gui/paper/ReadingPdf.h"
#include "tests/support/core/TempDir.h"

#include <chrono>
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
using TClock = std::chrono::steady_clock;

// Checks that export time per profile and peak memory hardly grow with the number of profiles. The
// same executable plays two parts: started plainly, it writes a small and a full profile file and
// runs itself again for each export; started with the flag, a directory and a descriptor, it does
// one export and reports a line through the pipe. The parent takes medians of those lines and
// prints their ratios against the goals.
constexpr const char* ChildFlag = "--export-in";
constexpr int Rounds = 3;
constexpr int FewProfiles = 100;
constexpr double TimeGoal = 1.2;
constexpr double MemoryGoal = 1.5;

// The child: exports the profiles of `dir`, then writes the seconds the export
// took and its peak memory to `reportFd`.
int ExportChild(const char* dir, int reportFd, int argc, char** argv) {
    // Starting the application and loading the file come before the clock starts, so they count
    // towards the peak memory but not the time.
    TTessivarApp app(argc, argv);
    const std::unique_ptr<TProfileCollection> profiles =
        LoadProfileFile(fs::path(dir) / ProfileFileName);
    const auto started = TClock::now();
    const TFileStatus written = WriteReadingsPdf(
        fs::path(dir) / "readings.pdf", static_cast<std::size_t>(profiles->ProfileCount()),
        [&](std::size_t profile) {
            // The cast holds because an index stays below 16380, within the 32767 of a 16-bit
            // integer.
            return ComposeReadings(profiles->ProfileAt(static_cast<std::int16_t>(profile)).Data);
        });
    const double seconds = std::chrono::duration<double>(TClock::now() - started).count();
    if (!written) {
        return 1;
    }
    // Seconds first, then bytes, as MeasureExport scans them; the newline ends the parent's read
    // loop.
    const std::string line =
        std::to_string(seconds) + " " + std::to_string(PeakResidentBytes()) + "\n";
    return ::write(reportFd, line.data(), line.size()) < 0 ? 1 : 0;
}

struct TExport {
    double Seconds;
    long PeakBytes;
};

TExport MeasureExport(const char* self, const fs::path& dir) {
    const TChildReport report = RunMeasuringChild(self, ChildFlag, dir);
    TExport measured{};
    // Takes the child's own seconds, since report.Seconds also spans process start, application
    // start and loading.
    if (std::sscanf(report.Line.c_str(), "%lf %ld", &measured.Seconds, &measured.PeakBytes) != 2) {
        std::exit(1);
    }
    return measured;
}

int Run(const char* self) {
    const TTempDir rootDir;
    const fs::path few = rootDir / "few";
    const fs::path many = rootDir / "many";
    fs::create_directories(few);
    fs::create_directories(many);
    if (!SaveProfileFile(SortedProfiles(FewProfiles), few / ProfileFileName) ||
        !SaveProfileFile(SortedProfiles(TProfileCollection::MaxCount), many / ProfileFileName)) {
        std::fprintf(stderr, "cannot write the profile files\n");
        return 1;
    }
    std::vector<double> fewTimes, manyTimes;
    std::vector<long> fewPeaks, manyPeaks;
    MeasureExport(self, few); // warms the fonts and the file system cache
    for (int round = 0; round < Rounds; ++round) {
        const TExport small = MeasureExport(self, few);
        const TExport large = MeasureExport(self, many);
        // Dividing by the count makes the sizes comparable: 0.2 s for 100 profiles is 2 ms each,
        // 36.036 s for 16380 is 2.2 ms each, a ratio of 1.10 that meets the goal of 1.2.
        fewTimes.push_back(small.Seconds / FewProfiles);
        manyTimes.push_back(large.Seconds / TProfileCollection::MaxCount);
        fewPeaks.push_back(small.PeakBytes);
        manyPeaks.push_back(large.PeakBytes);
    }
    // Median indexes its sorted values unchecked, so Rounds must be at least 1; with 3 it picks
    // the middle one.
    const double fewTime = Median(fewTimes);
    const double manyTime = Median(manyTimes);
    const double timeRatio = manyTime / fewTime;
    std::printf("export per profile, 100 profiles: %.2f ms; 16380 profiles: %.2f ms "
                "(medians of %d)\n",
                fewTime * 1e3, manyTime * 1e3, Rounds);
    std::printf("export of 16380 profiles / of 100 profiles, per profile = %.2f (goal <= %.1f)%s\n",
                timeRatio, TimeGoal, timeRatio <= TimeGoal ? "" : "  MISSED");
    const double fewPeak = static_cast<double>(Median(fewPeaks));
    const double manyPeak = static_cast<double>(Median(manyPeaks));
    // Whole peaks, not per profile: 60 MB against 81 MB gives 1.35, though the profiles are 163.8
    // times as many.
    const double memoryRatio = manyPeak / fewPeak;
    std::printf("peak memory exporting 100 profiles: %.1f MB; 16380 profiles: %.1f MB\n",
                fewPeak / 1e6, manyPeak / 1e6);
    std::printf("peak memory exporting 16380 profiles / 100 profiles = %.2f (goal <= %.1f)%s\n",
                memoryRatio, MemoryGoal, memoryRatio <= MemoryGoal ? "" : "  MISSED");
    // A missed goal only shows in the printed line; the exit status stays 0.
    return 0;
}

} // namespace
} // namespace tessivar

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc == 4 && std::strcmp(argv[1], tessivar::ChildFlag) == 0) {
        // Leaves the application just the program name, without the benchmark's own arguments.
        int childArgc = 1;
        return tessivar::ExportChild(argv[2], std::atoi(argv[3]), childArgc, argv);
    }
    // This path names the running executable whatever the working directory, and still does so in
    // the forked child.
    return tessivar::Run("/proc/self/exe");
}
