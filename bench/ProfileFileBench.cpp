// Loading and saving a full profile list file, each against the bare system
// calls that it cannot do without.
#include "BenchProfiles.h"
#include "RatioReport.h"
#include "profile/ProfileFile.h"
#include "profile/ProfileFormat.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <malloc.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tessivar {
namespace {

namespace fs = std::filesystem;

// A directory on the disk that holds the temporary directory, with a full file.
struct TFullFile {
    TFullFile() {
        std::string pattern = (fs::temp_directory_path() / "tessivar-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        Dir = pattern;
        File = Dir / ProfileFileName;
        Bytes = EncodeProfileFile(Profiles);
        if (!SaveProfileFile(Profiles, File)) {
            std::abort();
        }
    }
    ~TFullFile() { fs::remove_all(Dir); }

    TProfileCollection Profiles = SortedProfiles(TProfileCollection::MaxCount);
    fs::path Dir, File;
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

void SaveFullFile(benchmark::State& state) {
    for (auto _ : state) {
        if (!SaveProfileFile(Full().Profiles, Full().File)) {
            state.SkipWithError("save failed");
        }
    }
}

void ReplaceWithTheSameSystemCalls(benchmark::State& state) {
    const std::vector<unsigned char>& bytes = Full().Bytes;
    for (auto _ : state) {
        std::string name = Full().File.string() + ".XXXXXX";
        const int fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
            state.SkipWithError("write failed");
        }
        ::fsync(fd);
        ::close(fd);
        ::rename(name.c_str(), Full().File.c_str());
        const int directory = ::open(Full().Dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::fsync(directory);
        ::close(directory);
    }
}

BENCHMARK(LoadFullFile)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadBytesInOnePass)->UseRealTime()->Unit(benchmark::kMicrosecond);
// Each flush takes milliseconds and varies, so both are repeated for a median.
BENCHMARK(SaveFullFile)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly();
BENCHMARK(ReplaceWithTheSameSystemCalls)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly();

const TRatioGoal Goals[] = {
    {"LoadFullFile", "ReadBytesInOnePass", "load 16380 profiles / read bytes in one pass", 1.5},
    {"SaveFullFile", "ReplaceWithTheSameSystemCalls",
     "save 16380 profiles / write, fsync and rename the same bytes", 1.2},
};

} // namespace
} // namespace tessivar

int main(int argc, char** argv) {
    // The program loads once, into a fresh process whose memory is untouched:
    // fixed thresholds make freed memory go back to the system between runs,
    // for the baseline's buffer as for the profiles.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
    return tessivar::RunWithRatios(argc, argv, tessivar::Goals);
}
