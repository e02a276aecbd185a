// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A damaged file with a huge sparse tail (a well-formed file, then truncate
// -s 2G): keeping it as a backup costs no time and no room, a kill never
// leaves half a backup, and a file-size limit fails the save by its error.
#include "core/files/FileBackup.h"
#include "core/files/FileSizeSignal.h"
#include "core/profile/ProfileCollection.h"
#include "core/profile/ProfileFile.h"
#include "tests/support/core/FileTestSupport.h"
#include "tests/support/core/ProfileFileBytes.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tessivar {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

constexpr off_t HugeSize = off_t{2} << 30;

struct stat StatOf(const fs::path& file) {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
    return info;
}

bool IsBackupName(const std::string& name) {
    return name.starts_with(std::string(ProfileFileName) + ".bak");
}

class HugeFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        MakeDamagedFile(HugeSize);
        if (StatOf(File).st_blocks * 512 > HugeSize / 2) {
            GTEST_SKIP() << "the temporary folder's filesystem keeps no sparse files";
        }
    }

    // The well-formed head, then zeros up to `size`: holes where it can.
    void MakeDamagedFile(off_t size) {
        WriteBytes(File, Head);
        ASSERT_EQ(::truncate(File.c_str(), size), 0);
    }

    TBytes HeadOnDisk() const { return ReadFirstBytes(File, Head.size()); }

    static TBytes ReadFirstBytes(const fs::path& file, std::size_t count) {
        std::ifstream in(file, std::ios::binary);
        TBytes bytes(count);
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
        bytes.resize(static_cast<std::size_t>(in.gcount()));
        return bytes;
    }

    TTempDir Dir;
    fs::path File = Dir / ProfileFileName;
    const TBytes Head = WellFormedFile({RandomRecord(1), RandomRecord(2)}, 10);
};

TEST_F(HugeFileTest, BackupIsALinkAndTheSaveTakesNoTime) {
    TLoadReport report;
    const auto profiles = LoadProfileFile(File, &report);
    ASSERT_EQ(report.Outcome, TLoadReport::TOutcome::Damaged);
    ASSERT_EQ(profiles->ProfileCount(), 2);
    const struct stat before = StatOf(File);

    const auto start = steady_clock::now();
    const TSaveResult saved = SaveProfileFile(*profiles, File, {.BackUpExistingFirst = true});
    const auto took = duration_cast<milliseconds>(steady_clock::now() - start);
    ASSERT_TRUE(saved) << saved.Error;

    ASSERT_EQ(saved.Backup, Dir / "TESSIVAR.DB.bak");
    const struct stat backup = StatOf(saved.Backup);
    EXPECT_EQ(backup.st_ino, before.st_ino) << "the backup is a copy, not a link";
    EXPECT_EQ(backup.st_blocks, before.st_blocks);
    EXPECT_EQ(backup.st_size, HugeSize);
    EXPECT_EQ(backup.st_nlink, 1u);
    EXPECT_EQ(ReadBytes(File), Head);
    EXPECT_EQ(Dir.Names(), (std::set<std::string>{ProfileFileName, "TESSIVAR.DB.bak"}));
    // Loose: it catches a byte-by-byte copy, which takes seconds.
    EXPECT_LT(took, seconds(5));
    std::cout << "save with the backup of a 2 GiB sparse file: " << took.count() << " ms\n";
}

// A save killed at random moments leaves the damaged file or the new one,
// and under a backup name only the whole damaged file: the file itself, moved
// aside, or where it is copied a complete copy.
TEST_F(HugeFileTest, KilledSaveLeavesNoPartialBackup) {
    const struct Case {
        const char* Name;
        off_t Size;
        bool HardLinks;
    } cases[] = {{"2 GiB moved aside", HugeSize, true}, {"copy of 4 MiB", off_t{4} << 20, false}};
    std::mt19937 random(20240612);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto save = [&] {
            TLoadReport report;
            const auto profiles = LoadProfileFile(File, &report);
            if (c.HardLinks) {
                return SaveProfileFile(*profiles, File, {.BackUpExistingFirst = true}).Saved;
            }
            return BackUpFile(File).Status && SaveProfileFile(*profiles, File).Saved;
        };
        const auto reset = [&] {
            for (const std::string& name : Dir.Names()) {
                fs::remove(Dir / name);
            }
            MakeDamagedFile(c.Size);
        };
        reset();
        const auto start = steady_clock::now();
        ASSERT_TRUE(save());
        const auto once = duration_cast<microseconds>(steady_clock::now() - start);
        std::uniform_int_distribution<long> delay(0, 2 * once.count() + 200);

        int killsLeavingABackup = 0;
        for (int kill = 0; kill < 40; ++kill) {
            reset();
            const ino_t damaged = StatOf(File).st_ino;
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::_exit(save() ? 0 : 1);
            }
            std::this_thread::sleep_for(microseconds(delay(random)));
            ::kill(child, SIGKILL);
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status) || WEXITSTATUS(status) == 0) << "a save failed";
            for (const std::string& name : Dir.Names()) {
                if (!IsBackupName(name)) {
                    continue;
                }
                ++killsLeavingABackup;
                const struct stat backup = StatOf(Dir / name);
                ASSERT_EQ(backup.st_size, c.Size) << name << " after kill " << kill;
                if (c.HardLinks) {
                    EXPECT_EQ(backup.st_ino, damaged) << name;
                } else {
                    EXPECT_EQ(ReadFirstBytes(Dir / name, Head.size()), Head) << name;
                }
            }
        }
        std::cout << c.Name << ": save " << once.count() << " us, kills that left a backup "
                  << killsLeavingABackup << " of 40\n";
    }
}

// What a save says in a child whose files may not grow past `limit` bytes.
std::string SaveUnderFileSizeLimit(const fs::path& file, rlim_t limit, bool backUp) {
    bool lived = false;
    const std::string said = RunInChild(
        [&] {
            IgnoreFileSizeSignal();
            const rlimit limited{limit, limit};
            ::setrlimit(RLIMIT_FSIZE, &limited);
            const auto profiles = LoadProfileFile(file);
            const TSaveResult saved =
                SaveProfileFile(*profiles, file, {.BackUpExistingFirst = backUp});
            return saved ? std::string("saved")
                         : std::to_string(static_cast<int>(saved.Error.Operation)) + " " +
                               std::to_string(saved.Error.Code.value());
        },
        lived);
    EXPECT_TRUE(lived) << "the saving process died";
    return said;
}

TEST_F(HugeFileTest, FileSizeLimitFailsTheSaveByItsError) {
    for (const bool backUp : {true, false}) {
        SCOPED_TRACE(backUp);
        const std::string said = SaveUnderFileSizeLimit(File, 100, backUp);
        EXPECT_EQ(said, std::to_string(static_cast<int>(TFileOperation::WriteTemporary)) + " " +
                            std::to_string(EFBIG));
        EXPECT_EQ(StatOf(File).st_size, HugeSize);
        EXPECT_EQ(HeadOnDisk(), Head);
        // The file is kept as it goes, and it did not go.
        EXPECT_EQ(Dir.Names(), std::set<std::string>{ProfileFileName});
    }
}

} // namespace
} // namespace tessivar
