// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/profile/ProfileCollection.h"
#include "core/profile/ProfileFile.h"
#include "tests/support/core/FileTestSupport.h"
#include "tests/support/core/ProfileFileBytes.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tessivar {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

// Records together with the exact bytes that saving them must give, so a file on disk can be
// matched to its version as a whole.
struct TVersion {
    std::vector<TProfileRecord> Records;
    TBytes File;
};

TVersion VersionOf(int count, std::uint32_t seed) {
    TVersion version;
    for (int i = 0; i < count; ++i) {
        // Seeds run on from the first one, so versions starting at 1 and 1000 with 3 and 600
        // records share no seed.
        version.Records.push_back(RandomRecord(seed + static_cast<std::uint32_t>(i)));
    }
    // The capacity is part of the expected bytes and must match that of the collection being
    // saved. CollectionOf asks for 10, which the collection raises to its count if that is higher:
    // 3 records give 10, 600 give 600.
    version.File = WellFormedFile(version.Records, static_cast<std::int16_t>(std::max(count, 10)));
    return version;
}

TProfileCollection CollectionOf(const TVersion& version) {
    std::vector<std::unique_ptr<TProfile>> profiles;
    for (const TProfileRecord& record : version.Records) {
        profiles.push_back(std::make_unique<TProfile>(record));
    }
    return TProfileCollection(std::move(profiles), 10, 5, 0);
}

// A process saving two versions in turn is killed at random moments; the file
// must always be one of them, complete. A kill may leave the new file behind
// under its saving name; those are counted and left for the next save that
// succeeds to remove.
TEST(CrashSafety, KilledSaveLeavesOneCompleteVersionAndNoTemporaryFileForLong) {
    TTempDir dir;
    const fs::path file = dir / ProfileFileName;
    const TVersion versions[] = {VersionOf(3, 1), VersionOf(600, 1000)};
    const TProfileCollection collections[] = {CollectionOf(versions[0]), CollectionOf(versions[1])};
    ASSERT_TRUE(SaveProfileFile(collections[0], file));

    // One save of each version is timed, so the delays below fit the speed of the machine.
    const auto start = steady_clock::now();
    for (const TProfileCollection& collection : collections) {
        ASSERT_TRUE(SaveProfileFile(collection, file));
    }
    const auto pair = duration_cast<microseconds>(steady_clock::now() - start);

    std::mt19937 random(20240601);
    // Up to three pairs long, so that kills fall before, during and between saves of both
    // versions.
    std::uniform_int_distribution<long> delay(0, 3 * pair.count());
    int seen[2] = {0, 0};
    int killsLeavingOne = 0;
    std::set<std::string> left;
    constexpr int Kills = 200;
    // Every kill counts: the number is a sample size, not a time budget, so a
    // loaded machine takes longer instead of failing.
    for (int kill = 0; kill < Kills; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child has the collections from before the fork and loops until it is killed. If a
        // save fails it leaves by _exit, which skips the exit handlers and buffered output copied
        // from the parent.
        if (child == 0) {
            for (;;) {
                for (const TProfileCollection& collection : collections) {
                    if (!SaveProfileFile(collection, file)) {
                        ::_exit(1);
                    }
                }
            }
        }
        std::this_thread::sleep_for(microseconds(delay(random)));
        ::kill(child, SIGKILL);
        // Waiting until the child has ended means that nothing is writing when the file is read.
        // Any end but SIGKILL means that a save failed.
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "a save failed";

        TLoadReport report;
        const auto loaded = LoadProfileFile(file, &report);
        ASSERT_EQ(report.Outcome, TLoadReport::TOutcome::Loaded) << "after kill " << kill;
        const TBytes bytes = ReadBytes(file);
        // Equality of all the bytes is needed, so a mixture of the two versions or a shortened
        // file gives -1.
        const int version = bytes == versions[0].File ? 0 : bytes == versions[1].File ? 1 : -1;
        ASSERT_NE(version, -1) << "torn file after kill " << kill;
        EXPECT_EQ(loaded->ProfileCount(), static_cast<int>(versions[version].Records.size()));
        ++seen[version];

        std::set<std::string> now = dir.Names();
        now.erase(ProfileFileName);
        // Adds at most 1 for each kill, and only for a name absent after the previous one, so a
        // leftover that stays through several kills is counted once.
        killsLeavingOne +=
            std::ranges::any_of(now, [&](const std::string& name) { return !left.contains(name); });
        left = std::move(now);
    }
    // Both versions must have been met, or the kills would not have tested replacing each by the
    // other.
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);

    // One undisturbed save must clear away whatever the kills left.
    ASSERT_TRUE(SaveProfileFile(collections[0], file));
    EXPECT_EQ(dir.Names(), std::set<std::string>{ProfileFileName});
    EXPECT_EQ(ReadBytes(file), versions[0].File);
    std::cout << "kills " << seen[0] + seen[1] << ", first version " << seen[0] << ", second "
              << seen[1] << ", kills that left a temporary file " << killsLeavingOne
              << " (save pair " << pair.count() << " us)\n";
    // Recorded for the test report only; no particular number is required.
    RecordProperty("KillsLeavingATemporaryFile", killsLeavingOne);
}

} // namespace
} // namespace tessivar
