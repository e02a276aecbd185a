// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading and saving a full profile list file, each against what it cannot do
// without: reading the bytes, and putting the bytes, ready made, in place the
// save's own way.
#include "BenchProfiles.h"
#include "RatioReport.h"
#include "core/files/AtomicFile.h"
#include "core/profile/ProfileFile.h"
#include "core/profile/ProfileFormat.h"
#include "tests/support/core/TempDir.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <malloc.h>
#include <memory>
#include <span>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tessivar {
namespace {

namespace fs = std::filesystem;

// A directory on the disk that holds the temporary directory, with a full file.
struct TFullFile {
    TFullFile() {
        Bytes = EncodeProfileFile(Profiles);
        if (!SaveProfileFile(Profiles, File)) {
            std::abort();
        }
    }

    TProfileCollection Profiles = SortedProfiles(TProfileCollection::MaxCount);
    TTempDir Dir;
    fs::path File = Dir / ProfileFileName;
    std::vector<unsigned char> Bytes;
};

TFullFile& Full() {
    static TFullFile full;
    return full;
}

void LoadFullFile(benchmark::State& state) {
    for (auto _ : state) {
        auto profiles = LoadProfileFile(Full().File);
        if (profiles->ProfileCount() != TProfileCollection::MaxCount) {
            state.SkipWithError("load failed");
        }
        // Releasing the profiles is no part of loading them.
        state.PauseTiming();
        profiles.reset();
        state.ResumeTiming();
    }
}

void ReadBytesInOnePass(benchmark::State& state) {
    for (auto _ : state) {
        const int fd = ::open(Full().File.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat info {};
        ::fstat(fd, &info);
        const auto size = static_cast<std::size_t>(info.st_size) + 1;
        const auto buffer = std::make_unique_for_overwrite<unsigned char[]>(size);
        std::size_t got = 0;
        for (ssize_t n = 1; n > 0 && got < size; got += static_cast<std::size_t>(n)) {
            n = ::read(fd, buffer.get() + got, size - got);
        }
        ::close(fd);
        benchmark::DoNotOptimize(buffer.get());
    }
}

// As the main window saves: against the file it last saved, which it checks
// first for a change by another program.
void SaveFullFile(benchmark::State& state) {
    TFileStamp lastSaved = StampOnDisk(Full().File);
    for (auto _ : state) {
        const TSaveResult saved = SaveProfileFile(Full().Profiles, Full().File, {}, lastSaved);
        if (!saved || !saved.Backup.empty()) {
            state.SkipWithError("save failed, or took the file for another program's");
        }
        lastSaved = saved.Stamp;
    }
}

// The save's own way to disk, given the bytes ready: what is left is encoding.
void ReplaceWithTheBytesReady(benchmark::State& state) {
    const std::span<const unsigned char> whole(Full().Bytes);
    for (auto _ : state) {
        bool given = false;
        const TFileStatus replaced =
            ReplaceFileAtomically(Full().File, [&]() -> TPieces {
                return std::exchange(given, true) ? TPieces{} : TPieces{&whole, 1};
            }).Status;
        if (!replaced) {
            state.SkipWithError(replaced.Failure.Code.message().c_str());
        }
    }
}

BENCHMARK(LoadFullFile)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadBytesInOnePass)->UseRealTime()->Unit(benchmark::kMicrosecond);
// Each flush takes milliseconds and varies, so both are repeated, in turns, for
// a median.
BENCHMARK(SaveFullFile)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly();
BENCHMARK(ReplaceWithTheBytesReady)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly();

const TRatioGoal Goals[] = {
    {"LoadFullFile", "ReadBytesInOnePass", "load 16380 profiles / read bytes in one pass", 1.5},
    {"SaveFullFile", "ReplaceWithTheBytesReady",
     "save 16380 profiles / replace the file with the same bytes ready", 1.2},
};

} // namespace
} // namespace tessivar

int main(int argc, char** argv) {
    // The program loads once, into a fresh process whose memory is untouched:
    // fixed thresholds make freed memory go back to the system between runs,
    // for the baseline's buffer as for the profiles.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
    // Repetitions of the saves and their baseline take turns, so that a slow
    // spell of the disk falls on both; a later argument may say otherwise.
    std::vector<char*> args(argv, argv + argc);
    char interleaved[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleaved);
    args.push_back(nullptr);
    return tessivar::RunWithRatios(static_cast<int>(args.size() - 1), args.data(), tessivar::Goals);
}
