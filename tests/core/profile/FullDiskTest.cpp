// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/FileBackup.h"
#include "core/profile/ProfileCollection.h"
#include "core/profile/ProfileFile.h"
#include "tests/support/core/FileTestSupport.h"
#include "tests/support/core/ProfileFileBytes.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

namespace tessivar {
namespace {

namespace fs = std::filesystem;
using TOutcome = TLoadReport::TOutcome;

TProfileCollection CollectionOf(int count) {
    std::vector<std::unique_ptr<TProfile>> profiles;
    for (int i = 0; i < count; ++i) {
        profiles.push_back(std::make_unique<TProfile>(RandomRecord(static_cast<std::uint32_t>(i))));
    }
    return TProfileCollection(std::move(profiles), 10, 5, 0);
}

// A filesystem of its own, 64 KiB, so a test can fill it or make it read-only.
class SmallFilesystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (::mount("tmpfs", Dir.Get().c_str(), "tmpfs", 0, "size=64k,mode=0755") != 0) {
            GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
        }
        Mounted = true;
    }
    void TearDown() override {
        if (Mounted) {
            ::umount2(Dir.Get().c_str(), MNT_DETACH);
        }
    }

    // Takes every free block.
    void Fill() {
        const int fd = ::open((Dir / "filler").c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        const std::vector<char> block(4096, 'x');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        for (char byte = 'x'; ::write(fd, &byte, 1) == 1;) {
        }
        ::close(fd);
    }

    // Another program's version of the file, ready to be renamed over it.
    fs::path WriteOther(const TBytes& bytes) {
        const fs::path other = Dir / "other";
        WriteBytes(other, bytes);
        return other;
    }

    TTempDir Dir;
    fs::path File = Dir / ProfileFileName;
    bool Mounted = false;
};

TEST_F(SmallFilesystemTest, FullDiskLeavesTheOldFileAndNoTemporaryFile) {
    const TProfileCollection before = CollectionOf(1);
    ASSERT_TRUE(SaveProfileFile(before, File));
    const TBytes old = ReadBytes(File);
    Fill();

    const TProfileCollection after = CollectionOf(12);
    const TSaveResult saved = SaveProfileFile(after, File);
    EXPECT_FALSE(saved);
    EXPECT_EQ(saved.Error.Code, SystemError(ENOSPC)) << saved.Error;
    EXPECT_EQ(ReadBytes(File), old);
    EXPECT_EQ(Dir.Names(), (std::set<std::string>{ProfileFileName, "filler"}));

    fs::remove(Dir / "filler");
    ASSERT_TRUE(SaveProfileFile(after, File));
    TLoadReport report;
    EXPECT_EQ(LoadProfileFile(File, &report)->ProfileCount(), 12);
    EXPECT_EQ(report.Outcome, TOutcome::Loaded);
}

// The damaged file is kept as it goes, which needs no room; a save that
// fails before leaves it where it is, and no backup that could change with it.
TEST_F(SmallFilesystemTest, FullDiskLeavesTheDamagedFileInPlaceAndNoBackup) {
    const TBytes damaged = TFileBuilder().Header(4, 10, 5).Profile(RandomRecord(9)).Get();
    WriteBytes(File, damaged);
    Fill();
    const TSaveResult saved = SaveProfileFile(CollectionOf(3), File, {.BackUpExistingFirst = true});
    EXPECT_FALSE(saved);
    EXPECT_EQ(saved.Error.Code, SystemError(ENOSPC)) << saved.Error;
    EXPECT_TRUE(saved.Backup.empty());
    EXPECT_EQ(ReadBytes(File), damaged);
    EXPECT_EQ(Dir.Names(), (std::set<std::string>{ProfileFileName, "filler"}));
}

// A copied backup needs the room the disk has not.
TEST_F(SmallFilesystemTest, FullDiskRefusesACopiedBackup) {
    const TBytes damaged = TFileBuilder().Header(4, 10, 5).Profile(RandomRecord(9)).Get();
    WriteBytes(File, damaged);
    Fill();
    const TBackupResult backup = BackUpFile(File);
    EXPECT_FALSE(backup.Status);
    EXPECT_EQ(backup.Status.Failure.Operation, TFileOperation::WriteBackup)
        << backup.Status.Failure;
    EXPECT_EQ(backup.Status.Failure.Code, SystemError(ENOSPC)) << backup.Status.Failure;
    EXPECT_TRUE(backup.Backup.empty());
    EXPECT_EQ(ReadBytes(File), damaged);
    EXPECT_EQ(Dir.Names(), (std::set<std::string>{ProfileFileName, "filler"}));
}

// Another program's version must be kept before it is replaced: with no room
// for the backup, or none for the new file after it, nothing is replaced. A
// backup made all the same holds that version.
TEST_F(SmallFilesystemTest, FullDiskRefusesTheBackupOfAChangedFileAndSoTheSave) {
    const TSaveResult first = SaveProfileFile(CollectionOf(1), File);
    ASSERT_TRUE(first);
    const TBytes other = WellFormedFile({RandomRecord(7), RandomRecord(8)}, 10);
    ASSERT_EQ(::rename(WriteOther(other).c_str(), File.c_str()), 0);
    Fill();

    const TSaveResult saved = SaveProfileFile(CollectionOf(3), File, {}, first.Stamp);
    EXPECT_FALSE(saved);
    EXPECT_EQ(saved.Error.Code, SystemError(ENOSPC)) << saved.Error;
    EXPECT_EQ(ReadBytes(File), other);
    std::set<std::string> expected{ProfileFileName, "filler"};
    if (!saved.Backup.empty()) {
        EXPECT_EQ(ReadBytes(saved.Backup), other);
        expected.insert(saved.Backup.filename().string());
    }
    EXPECT_EQ(Dir.Names(), expected);
}

// Root may write anywhere on a writable filesystem; this one is not writable.
TEST_F(SmallFilesystemTest, ReadOnlyFilesystemIsNotWrittenAndLoadsAsReadOnly) {
    ASSERT_TRUE(SaveProfileFile(CollectionOf(2), File));
    const TBytes old = ReadBytes(File);
    ASSERT_EQ(::mount("tmpfs", Dir.Get().c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr), 0)
        << std::strerror(errno);

    TLoadReport report;
    EXPECT_EQ(LoadProfileFile(File, &report)->ProfileCount(), 0);
    EXPECT_EQ(report.Outcome, TOutcome::ReadOnly);
    EXPECT_EQ(report.ReadOnlyReason.Code, SystemError(EROFS));
    for (const bool backUp : {false, true}) {
        const TSaveResult saved =
            SaveProfileFile(CollectionOf(3), File, {.BackUpExistingFirst = backUp});
        EXPECT_FALSE(saved);
        EXPECT_EQ(saved.Error.Code, SystemError(EROFS)) << saved.Error;
    }
    EXPECT_EQ(ReadBytes(File), old);
    EXPECT_EQ(Dir.Names(), std::set<std::string>{ProfileFileName});
}

} // namespace
} // namespace tessivar
