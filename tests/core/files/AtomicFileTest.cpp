// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/AtomicFile.h"

#include "core/files/FileBackup.h"
#include "tests/support/core/FatMount.h"
#include "tests/support/core/FileTestSupport.h"
#include "tests/support/core/ProfileFileBytes.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#include <vector>

namespace tessivar {
namespace {

namespace fs = std::filesystem;

// Writes like the system, but only `budget` bytes in all, at most `chunk` per
// call, and fails the `failingSync`-th flush (counting from 1; 0: none).
class TLimitedWriter final : public TSystemCalls {
public:
    TLimitedWriter(std::size_t budget, std::size_t chunk = SIZE_MAX, int failingSync = 0)
        : Budget(budget), Chunk(chunk), FailingSync(failingSync) {}

    ssize_t Write(int fd, const iovec* pieces, int count) override {
        if (Watched != nullptr) {
            const std::set<std::string> names = Watched->Names();
            NamesWhileWriting.insert(names.begin(), names.end());
        }
        if (Interrupt) {
            Interrupt = false;
            errno = EINTR;
            return -1;
        }
        if (Budget == 0) {
            errno = ENOSPC;
            return -1;
        }
        // The same pieces, cut off where the budget or the chunk ends.
        std::vector<iovec> allowed;
        std::size_t room = std::min(Budget, Chunk);
        for (int i = 0; i < count && room > 0; ++i) {
            allowed.push_back({pieces[i].iov_base, std::min(pieces[i].iov_len, room)});
            room -= allowed.back().iov_len;
        }
        const ssize_t written = ::writev(fd, allowed.data(), static_cast<int>(allowed.size()));
        if (written > 0) {
            Budget -= static_cast<std::size_t>(written);
        }
        return written;
    }
    int Sync(int fd) override {
        if (++Syncs == FailingSync) {
            errno = EIO;
            return -1;
        }
        return ::fsync(fd);
    }
    int OpenUnnamed(int directory, mode_t mode) override {
        if (UnnamedError != 0) {
            errno = UnnamedError;
            return -1;
        }
        return TSystemCalls::OpenUnnamed(directory, mode);
    }

    bool Interrupt = false;
    // Not 0: the filesystem has no unnamed files, or fails to make one.
    int UnnamedError = 0;
    const TTempDir* Watched = nullptr;
    std::set<std::string> NamesWhileWriting;

private:
    std::size_t Budget, Chunk;
    int FailingSync;
    int Syncs = 0;
};

// The bytes in pieces of `size`, a few pieces at a time: more than the
// profile file encoder, which hands over one 64 KiB buffer at a time, asks of
// the writer.
TNextPieces PiecesOf(const TBytes& bytes, std::size_t size) {
    auto pieces = std::make_shared<std::vector<std::span<const unsigned char>>>();
    return [&bytes, size, pieces, at = std::size_t{0}]() mutable -> TPieces {
        pieces->clear();
        for (int i = 0; i < 3 && at < bytes.size(); ++i) {
            pieces->push_back(std::span(bytes).subspan(at, std::min(size, bytes.size() - at)));
            at += pieces->back().size();
        }
        return *pieces;
    };
}

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override { WriteBytes(File, OldBytes); }

    TTempDir Dir;
    fs::path File = Dir / "TESSIVAR.DB";
    const TBytes OldBytes = WellFormedFile({RandomRecord(1)}, 10);
    const TBytes NewBytes = WellFormedFile({RandomRecord(2), RandomRecord(3)}, 10);
};

// Where the new file is written: unnamed until complete, or, on filesystems
// without unnamed files, under its saving name from the start.
enum class TWay { Unnamed, Named };

const char* NameOf(TWay way) {
    return way == TWay::Unnamed ? "Unnamed" : "Named";
}

void PrintTo(TWay way, std::ostream* out) {
    *out << NameOf(way);
}

class ReplaceTest : public AtomicFileTest, public ::testing::WithParamInterface<TWay> {
protected:
    void SetUp() override {
        AtomicFileTest::SetUp();
        if (GetParam() == TWay::Unnamed && !HasUnnamedFiles()) {
            GTEST_SKIP() << "no unnamed files on this filesystem";
        }
    }

    bool HasUnnamedFiles() const {
        const int directory = ::open(Dir.Get().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const int fd = SystemCalls().OpenUnnamed(directory, 0600);
        const bool has = fd >= 0;
        ::close(fd);
        ::close(directory);
        return has;
    }

    TLimitedWriter WriterFor(std::size_t budget = SIZE_MAX, std::size_t chunk = SIZE_MAX,
                             int failingSync = 0) const {
        TLimitedWriter writer(budget, chunk, failingSync);
        writer.UnnamedError = GetParam() == TWay::Named ? EOPNOTSUPP : 0;
        return writer;
    }
};

INSTANTIATE_TEST_SUITE_P(Ways, ReplaceTest, ::testing::Values(TWay::Unnamed, TWay::Named),
                         [](const auto& way) { return NameOf(way.param); });

bool IsSavingName(const std::string& name) {
    const std::string prefix = "TESSIVAR.DB.saving-";
    return name.size() == prefix.size() + 6 && name.starts_with(prefix) &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
}

TEST_P(ReplaceTest, NewFileIsNamedOnlyWhereTheFilesystemHasNoUnnamedFiles) {
    TLimitedWriter writer = WriterFor();
    writer.Watched = &Dir;
    const TFileStatus status = ReplaceFileAtomically(File, PiecesOf(NewBytes, 100), writer).Status;
    ASSERT_TRUE(status) << status.Failure;
    EXPECT_EQ(ReadBytes(File), NewBytes);
    EXPECT_EQ(Dir.Names(), std::set<std::string>{"TESSIVAR.DB"});
    std::set<std::string> temporary = writer.NamesWhileWriting;
    ASSERT_EQ(temporary.erase("TESSIVAR.DB"), 1u);
    if (GetParam() == TWay::Unnamed) {
        EXPECT_TRUE(temporary.empty()) << *temporary.begin();
    } else {
        ASSERT_EQ(temporary.size(), 1u);
        EXPECT_TRUE(IsSavingName(*temporary.begin())) << *temporary.begin();
    }
}

TEST_P(ReplaceTest, WriteFailingPartWayLeavesTheOldFileAndNoTemporaryFile) {
    for (const std::size_t budget : {0, 1, 8, 100, 362, 363, 716}) {
        SCOPED_TRACE(budget);
        TLimitedWriter writer = WriterFor(budget);
        const TFileStatus status =
            ReplaceFileAtomically(File, PiecesOf(NewBytes, 100), writer).Status;
        EXPECT_EQ(status.Failure,
                  (TFileError{TFileOperation::WriteTemporary, File, SystemError(ENOSPC)}));
        EXPECT_EQ(ReadBytes(File), OldBytes);
        EXPECT_EQ(Dir.Names(), std::set<std::string>{"TESSIVAR.DB"});
    }
}

TEST_P(ReplaceTest, ShortAndInterruptedWritesAreCarriedOn) {
    TLimitedWriter writer = WriterFor(NewBytes.size(), 3);
    writer.Interrupt = true;
    const TFileStatus status = ReplaceFileAtomically(File, PiecesOf(NewBytes, 100), writer).Status;
    ASSERT_TRUE(status) << status.Failure;
    EXPECT_EQ(ReadBytes(File), NewBytes);
    EXPECT_EQ(Dir.Names(), std::set<std::string>{"TESSIVAR.DB"});
}

TEST_P(ReplaceTest, FailedFlushOfTheTemporaryFileLeavesTheOldFile) {
    TLimitedWriter writer = WriterFor(SIZE_MAX, SIZE_MAX, 1);
    const TFileStatus status = ReplaceFileAtomically(File, PiecesOf(NewBytes, 100), writer).Status;
    EXPECT_EQ(status.Failure, (TFileError{TFileOperation::FlushTemporary, File, SystemError(EIO)}));
    EXPECT_EQ(ReadBytes(File), OldBytes);
    EXPECT_EQ(Dir.Names(), std::set<std::string>{"TESSIVAR.DB"});
}

// The new file is in place by then, but it may not last a crash: say so.
TEST_P(ReplaceTest, FailedFlushOfTheDirectoryIsReported) {
    TLimitedWriter writer = WriterFor(SIZE_MAX, SIZE_MAX, 2);
    const TFileStatus status = ReplaceFileAtomically(File, PiecesOf(NewBytes, 100), writer).Status;
    EXPECT_EQ(status.Failure,
              (TFileError{TFileOperation::FlushDirectory, Dir.Get(), SystemError(EIO)}));
    EXPECT_EQ(ReadBytes(File), NewBytes);
    EXPECT_EQ(Dir.Names(), std::set<std::string>{"TESSIVAR.DB"});
}

TEST_P(ReplaceTest, FailedRenameRemovesTheTemporaryFile) {
    const fs::path directory = Dir / "occupied";
    fs::create_directory(directory);
    WriteBytes(directory / "inside", OldBytes);
    TLimitedWriter writer = WriterFor();
    const TFileStatus status =
        ReplaceFileAtomically(directory, PiecesOf(NewBytes, 100), writer).Status;
    // Refused before a temporary file is made: no rename is tried.
    EXPECT_EQ(status.Failure.Operation, TFileOperation::Write) << status.Failure;
    EXPECT_EQ(status.Failure.Code, SystemError(EISDIR)) << status.Failure;
    EXPECT_EQ(ReadBytes(directory / "inside"), OldBytes);
    EXPECT_EQ(Dir.Names(), (std::set<std::string>{"TESSIVAR.DB", "occupied"}));
}

// Only the errors that say the filesystem has no unnamed files lead to the
// named way; any other is the save's failure, which names the folder where it
// takes no new file.
TEST_F(AtomicFileTest, FailureToMakeAnUnnamedFileFallsBackOnlyWhereThereAreNone) {
    const struct Case {
        int Error;
        bool Saved;
        TFileOperation Failing = TFileOperation::CreateTemporary;
    } cases[] = {
        {EOPNOTSUPP, true},
        {EISDIR, true},
        {EINVAL, true},
        {EROFS, false, TFileOperation::WriteDirectory},
        {EACCES, false, TFileOperation::WriteDirectory},
        {ENOSPC, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Error);
        WriteBytes(File, OldBytes);
        TLimitedWriter writer(SIZE_MAX);
        writer.UnnamedError = c.Error;
        const TFileStatus status =
            ReplaceFileAtomically(File, PiecesOf(NewBytes, 100), writer).Status;
        EXPECT_EQ(static_cast<bool>(status), c.Saved) << status.Failure;
        EXPECT_EQ(ReadBytes(File), c.Saved ? NewBytes : OldBytes);
        if (!c.Saved) {
            const bool folder = c.Failing == TFileOperation::WriteDirectory;
            EXPECT_EQ(status.Failure,
                      (TFileError{c.Failing, folder ? Dir.Get() : File, SystemError(c.Error)}));
        }
        EXPECT_EQ(Dir.Names(), std::set<std::string>{"TESSIVAR.DB"});
    }
}

// Whichever call of a save fails, the file stays as it was, nothing is left
// beside it, and the save says which step failed and why. Each save keeps
// the file it replaces, so that the backup's calls are on the way too.
TEST_F(AtomicFileTest, AnyFailingCallLeavesTheFileAsItWasAndSaysWhich) {
    using enum TFileOperation;
    const struct Case {
        const char* Name;
        TCall Call;
        bool NoUnnamedFiles, NoExchange, OtherOwner;
        TFileOperation Operation;
        bool NoHardLinks = false;
    } cases[] = {
        {"openat O_TMPFILE", TCall::OpenUnnamed, false, false, false, CreateTemporary},
        {"mkostemp", TCall::CreateNamed, true, false, false, CreateTemporary},
        {"fchown", TCall::SetOwner, false, false, true, SetTemporaryMode},
        {"fchmod", TCall::SetMode, false, false, false, SetTemporaryMode},
        {"write", TCall::Write, false, false, false, WriteTemporary},
        {"fsync", TCall::Sync, false, false, false, FlushTemporary},
        {"linkat", TCall::Link, false, false, false, NameTemporary},
        {"renameat2 RENAME_EXCHANGE", TCall::Exchange, false, false, false, Replace},
        {"renameat2 RENAME_NOREPLACE to the backup name", TCall::RenameIfFree, false, false, false,
         RenameBackup},
        {"rename without exchange", TCall::Rename, true, true, false, Replace},
        {"read of the copied backup", TCall::Read, true, true, false, Read, true},
        {"linkat of the old file to the backup name", TCall::Link, true, true, false, RenameBackup},
    };
    const uid_t otherUser = 65534;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.OtherOwner && ::geteuid() != 0) {
            std::cout << c.Name << ": skipped, needs root to give the file to another user\n";
            continue;
        }
        WriteBytes(File, OldBytes);
        if (c.OtherOwner) {
            ASSERT_EQ(::chown(File.c_str(), otherUser, otherUser), 0);
        }
        struct stat before {};
        ASSERT_EQ(::stat(File.c_str(), &before), 0);
        TFailingCalls writer(c.Call, EIO);
        writer.NoUnnamedFiles = c.NoUnnamedFiles;
        writer.NoExchange = c.NoExchange;
        writer.NoHardLinks = c.NoHardLinks;
        const TReplaceResult replaced =
            ReplaceFileAtomically(File, PiecesOf(NewBytes, 100), writer,
                                  [](const fs::path&, const struct stat&) { return true; });
        EXPECT_EQ(replaced.Status.Failure.Operation, c.Operation) << replaced.Status.Failure;
        EXPECT_EQ(replaced.Status.Failure.Code, SystemError(EIO)) << replaced.Status.Failure;
        EXPECT_FALSE(replaced.Placed);
        EXPECT_TRUE(replaced.Backup.empty());
        struct stat after {};
        ASSERT_EQ(::stat(File.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(ReadBytes(File), OldBytes);
        EXPECT_EQ(Dir.Names(), std::set<std::string>{"TESSIVAR.DB"});
    }
}

// Where the file system keeps no mode or owner of a file's own (FAT through
// FUSE: ENOSYS; the kernel's vfat: EPERM), a save and its copied backup go
// through with what the file system gives; the mode itself is no saving step.
TEST_F(AtomicFileTest, AFileSystemWithoutModesTakesTheSaveAndItsBackup) {
    const struct Case {
        const char* Name;
        TCall Call;
        int Error;
        bool OtherOwner;
    } cases[] = {
        {"fchmod: ENOSYS", TCall::SetMode, ENOSYS, false},
        {"fchmod: EOPNOTSUPP", TCall::SetMode, EOPNOTSUPP, false},
        {"fchmod: EPERM", TCall::SetMode, EPERM, false},
        {"fchown: ENOSYS", TCall::SetOwner, ENOSYS, true},
        {"fchown: EOPNOTSUPP", TCall::SetOwner, EOPNOTSUPP, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.OtherOwner && ::geteuid() != 0) {
            std::cout << c.Name << ": skipped, needs root to give the file to another user\n";
            continue;
        }
        WriteBytes(File, OldBytes);
        if (c.OtherOwner) {
            ASSERT_EQ(::chown(File.c_str(), 65534, 65534), 0);
        }
        // As on FAT: no unnamed files, no exchange, no hard links, so the
        // backup is a copy whose mode is set too.
        TFailingCalls writer(c.Call, c.Error);
        writer.NoUnnamedFiles = writer.NoExchange = writer.NoHardLinks = true;
        const TReplaceResult replaced =
            ReplaceFileAtomically(File, PiecesOf(NewBytes, 100), writer,
                                  [](const fs::path&, const struct stat&) { return true; });
        ASSERT_TRUE(replaced.Status) << replaced.Status.Failure;
        EXPECT_EQ(ReadBytes(File), NewBytes);
        EXPECT_EQ(replaced.Backup, Dir / "TESSIVAR.DB.bak");
        EXPECT_EQ(ReadBytes(replaced.Backup), OldBytes);
        fs::remove(replaced.Backup);
    }
}

// FAT through fusefat, for real: each save replaces the file and keeps the
// one before as asked, and leaves nothing else behind.
TEST_F(AtomicFileTest, AFatFileSystemThroughFuseTakesSavesAndBackups) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to mount fusefat";
    }
    if (const std::optional<std::string> whyNot = TFatMount::WhyNot()) {
        GTEST_SKIP() << *whyNot;
    }
    fs::create_directory(Dir / "fat");
    const TFatMount mount(Dir / "fat.img", Dir / "fat");
    ASSERT_TRUE(mount.Mounted) << "fusefat did not mount";
    const fs::path file = Dir / "fat" / "TESSIVAR.DB";
    const auto keep = [](const fs::path&, const struct stat&) { return true; };
    ASSERT_TRUE(ReplaceFileAtomically(file, PiecesOf(OldBytes, 100), SystemCalls(), keep).Status);
    const TReplaceResult replaced =
        ReplaceFileAtomically(file, PiecesOf(NewBytes, 100), SystemCalls(), keep);
    ASSERT_TRUE(replaced.Status) << replaced.Status.Failure;
    EXPECT_EQ(ReadBytes(file), NewBytes);
    EXPECT_EQ(replaced.Backup, Dir / "fat" / "TESSIVAR.DB.bak");
    EXPECT_EQ(ReadBytes(replaced.Backup), OldBytes);
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(Dir / "fat")) {
        names.insert(entry.path().filename().string());
    }
    EXPECT_EQ(names, (std::set<std::string>{"TESSIVAR.DB", "TESSIVAR.DB.bak"}));
}

// A save killed while its new file had a name leaves it behind; the next save
// that succeeds removes it, and nothing else.
TEST_P(ReplaceTest, SuccessfulSaveRemovesTheSavingFilesThatKilledSavesLeft) {
    const std::set<std::string> left = {"TESSIVAR.DB.saving-Ab3dE9", "TESSIVAR.DB.saving-000000"};
    const std::set<std::string> others = {
        "TESSIVAR.DB.saving-Ab3dE",
        "TESSIVAR.DB.saving-Ab3dE90",
        "TESSIVAR.DB.saving-Ab3-E9",
        "TESSIVAR.DB.saving-Ab3dE9~",
        "TESSIVAR.DB.x8Kq2a",
        "tessivar.db.saving-Ab3dE9",
        "OTHER.DB.saving-Ab3dE9",
        "TESSIVAR.DB.bak",
        "saving-Ab3dE9",
    };
    for (const std::string& name : left) {
        WriteBytes(Dir / name, OldBytes);
    }
    for (const std::string& name : others) {
        WriteBytes(Dir / name, OldBytes);
    }
    // Named so, but no file a save made.
    WriteBytes(Dir / "elsewhere", OldBytes);
    fs::create_symlink("elsewhere", Dir / "TESSIVAR.DB.saving-Link00");
    fs::create_directory(Dir / "TESSIVAR.DB.saving-Dir000");
    std::set<std::string> kept = others;
    kept.insert(
        {"TESSIVAR.DB", "elsewhere", "TESSIVAR.DB.saving-Link00", "TESSIVAR.DB.saving-Dir000"});

    TLimitedWriter failing = WriterFor(100);
    EXPECT_FALSE(ReplaceFileAtomically(File, PiecesOf(NewBytes, 100), failing).Status);
    std::set<std::string> all = kept;
    all.insert(left.begin(), left.end());
    EXPECT_EQ(Dir.Names(), all) << "a failed save removed files";

    TLimitedWriter writer = WriterFor();
    const TFileStatus status = ReplaceFileAtomically(File, PiecesOf(NewBytes, 100), writer).Status;
    ASSERT_TRUE(status) << status.Failure;
    EXPECT_EQ(Dir.Names(), kept);
    EXPECT_EQ(ReadBytes(File), NewBytes);
    EXPECT_EQ(ReadBytes(Dir / "elsewhere"), OldBytes);
}

// A copy that fails part-way leaves nothing, under the backup's name or any
// other.
TEST_F(AtomicFileTest, CopiedBackupFailingPartWayLeavesNoPartialBackup) {
    WriteBytes(Dir / "TESSIVAR.DB.bak", NewBytes);
    for (const std::size_t budget : {0, 1, 200, 362}) {
        SCOPED_TRACE(budget);
        TLimitedWriter writer(budget, 100);
        const TBackupResult backup = BackUpFile(File, writer);
        EXPECT_EQ(backup.Status.Failure,
                  (TFileError{TFileOperation::WriteBackup, File, SystemError(ENOSPC)}));
        EXPECT_TRUE(backup.Backup.empty());
        EXPECT_EQ(Dir.Names(), (std::set<std::string>{"TESSIVAR.DB", "TESSIVAR.DB.bak"}));
        EXPECT_EQ(ReadBytes(Dir / "TESSIVAR.DB.bak"), NewBytes);
    }
}

ino_t InodeOf(const fs::path& file) {
    struct stat info {};
    EXPECT_EQ(::lstat(file.c_str(), &info), 0) << file;
    return info.st_ino;
}

// What a backup keeps stays as it was: a copy, never a second name of the
// file, which a later write in place would change too.
TEST_F(AtomicFileTest, BackupIsACopyThatAWriteToTheFileLeavesAlone) {
    const TBackupResult backup = BackUpFile(File);
    ASSERT_TRUE(backup.Status) << backup.Status.Failure;
    EXPECT_EQ(backup.Backup, Dir / "TESSIVAR.DB.bak");
    EXPECT_NE(InodeOf(backup.Backup), InodeOf(File));
    {
        std::fstream inPlace(File, std::ios::binary | std::ios::in | std::ios::out);
        inPlace.write("\xFF", 1);
    }
    EXPECT_EQ(ReadBytes(backup.Backup), OldBytes);
    EXPECT_EQ(Dir.Names(), (std::set<std::string>{"TESSIVAR.DB", "TESSIVAR.DB.bak"}));
}

// Both the copy and the move take the first free name and never write through
// what holds one.
TEST_F(AtomicFileTest, BackupTakesTheFirstFreeNameAndFollowsNoLinkThere) {
    for (const bool moved : {false, true}) {
        SCOPED_TRACE(moved);
        WriteBytes(Dir / "TESSIVAR.DB.bak", NewBytes);
        fs::create_symlink("elsewhere", Dir / "TESSIVAR.DB.bak.1");
        fs::create_directory(Dir / "TESSIVAR.DB.bak.2");
        WriteBytes(Dir / "aside", OldBytes);
        const TBackupResult backup = moved ? MoveToBackup(Dir / "aside", File) : BackUpFile(File);
        ASSERT_TRUE(backup.Status) << backup.Status.Failure;
        EXPECT_EQ(backup.Backup, Dir / "TESSIVAR.DB.bak.3");
        EXPECT_EQ(ReadBytes(backup.Backup), OldBytes);
        EXPECT_EQ(ReadBytes(Dir / "TESSIVAR.DB.bak"), NewBytes);
        EXPECT_FALSE(fs::exists(Dir / "elsewhere"));
        EXPECT_TRUE(fs::is_symlink(Dir / "TESSIVAR.DB.bak.1"));
        EXPECT_TRUE(fs::is_directory(Dir / "TESSIVAR.DB.bak.2"));
        for (const char* name : {"TESSIVAR.DB.bak", "TESSIVAR.DB.bak.1", "TESSIVAR.DB.bak.2",
                                 "TESSIVAR.DB.bak.3", "aside"}) {
            fs::remove(Dir / name);
        }
        EXPECT_EQ(Dir.Names(), std::set<std::string>{"TESSIVAR.DB"});
    }
}

} // namespace
} // namespace tessivar
