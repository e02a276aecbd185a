/*
 * Drives ReplaceFileAtomically and BackUpFile with system calls that fail on demand, and checks
 * what is left in the folder afterwards. TLimitedWriter stands between the code under test and the
 * system, PiecesOf feeds it the new contents in batches, and the fixture puts an old file in place
 * before the test body runs. The checks come in three kinds: the failure text, the bytes of the
 * target, and the full list of names in the folder, which shows up a stray temporary file.
 */
#include "profile/AtomicFile.h"

#include "FileTestSupport.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <sys/uio.h>
#include <unistd.h>
#include <vector>

namespace tessivar {
namespace {

namespace fs = std::filesystem;

// Writes like the system, but only `budget` bytes in all, at most `chunk` per
// call, and fails the `failingSync`-th flush (counting from 1; 0: none).
class TLimitedWriter final : public TFileWriter {
public:
    // With the defaults the budget is the one limit: calls are not shortened and no flush fails.
    TLimitedWriter(std::size_t budget, std::size_t chunk = SIZE_MAX, int failingSync = 0)
        : Budget(budget), Chunk(chunk), FailingSync(failingSync) {}

    // Failures come in a fixed order: a pending interrupt first, then an exhausted budget, then a
    // short write. A budget of 1 therefore gives one successful write of 1 byte, and ENOSPC on the
    // next call.
    ssize_t Write(int fd, const iovec* pieces, int count) override {
        // The flag clears itself, so a caller that retries gets through; the interrupted call
        // spends none of the budget.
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
        // With three pieces of 100 bytes and a room of 250, the loop passes on 100, 100 and 50.
        // With a chunk of 3 it passes on 3 bytes of the first piece and stops.
        std::size_t room = std::min(Budget, Chunk);
        for (int i = 0; i < count && room > 0; ++i) {
            allowed.push_back({pieces[i].iov_base, std::min(pieces[i].iov_len, room)});
            room -= allowed.back().iov_len;
        }
        const ssize_t written = ::writev(fd, allowed.data(), static_cast<int>(allowed.size()));
        // Just the bytes the system really took are charged; a failed writev returns -1 and must
        // not be subtracted.
        if (written > 0) {
            Budget -= static_cast<std::size_t>(written);
        }
        return written;
    }
    int Sync(int fd) override {
        // The count goes up before the comparison, so the first flush is number 1 and a
        // FailingSync of 0 matches none.
        if (++Syncs == FailingSync) {
            errno = EIO;
            return -1;
        }
        return ::fsync(fd);
    }

    bool Interrupt = false;

private:
    std::size_t Budget, Chunk;
    int FailingSync;
    int Syncs = 0;
};

// The bytes in pieces of `size`, a few pieces at a time, as the profile file
// encoder hands them over.
TNextPieces PiecesOf(const TBytes& bytes, std::size_t size) {
    // The list is shared rather than captured by value, so it stays at one address when the
    // returned function is copied or moved. A batch that merely views it lasts until the next call
    // clears it.
    auto pieces = std::make_shared<std::vector<std::span<const unsigned char>>>();
    // `bytes` is held by reference and must outlive the returned function. For 250 bytes in pieces
    // of 100 the first call gives 100, 100 and 50, and the next an empty batch, which marks the
    // end. A `size` of 0 would leave `at` standing still.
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
    // Built from Dir, so it has to be declared after it.
    fs::path File = Dir / "TESSIVAR.DB";
    const TBytes OldBytes = WellFormedFile({RandomRecord(1)}, 10);
    const TBytes NewBytes = WellFormedFile({RandomRecord(2), RandomRecord(3)}, 10);
};

TEST_F(AtomicFileTest, WriteFailingPartWayLeavesTheOldFileAndNoTemporaryFile) {
    // Each budget has to stay below the size of NewBytes, or the save would succeed. 0 fails on
    // the first write, 8 is just the file's four header words, and 100 is one whole piece.
    for (const std::size_t budget : {0, 1, 8, 100, 362, 363, 716}) {
        SCOPED_TRACE(budget);
        TLimitedWriter writer(budget);
        const TFileStatus status = ReplaceFileAtomically(File, PiecesOf(NewBytes, 100), writer);
        EXPECT_FALSE(status);
        EXPECT_NE(status.Failure.find("Cannot write the temporary file"), std::string::npos)
            << status.Failure;
        EXPECT_NE(status.Failure.find("No space left on device"), std::string::npos)
            << status.Failure;
        EXPECT_EQ(ReadBytes(File), OldBytes);
        EXPECT_EQ(Dir.Names(), std::set<std::string>{"TESSIVAR.DB"});
    }
}

TEST_F(AtomicFileTest, ShortAndInterruptedWritesAreCarriedOn) {
    // The budget is exactly the size of the new file, so a caller that sent a byte twice after a
    // short write would run into ENOSPC.
    TLimitedWriter writer(NewBytes.size(), 3);
    writer.Interrupt = true;
    const TFileStatus status = ReplaceFileAtomically(File, PiecesOf(NewBytes, 100), writer);
    ASSERT_TRUE(status) << status.Failure;
    EXPECT_EQ(ReadBytes(File), NewBytes);
    EXPECT_EQ(Dir.Names(), std::set<std::string>{"TESSIVAR.DB"});
}

TEST_F(AtomicFileTest, FailedFlushOfTheTemporaryFileLeavesTheOldFile) {
    // Flush 1 is the temporary file's and comes before the rename, so the target still holds the
    // old bytes.
    TLimitedWriter writer(SIZE_MAX, SIZE_MAX, 1);
    const TFileStatus status = ReplaceFileAtomically(File, PiecesOf(NewBytes, 100), writer);
    EXPECT_FALSE(status);
    EXPECT_NE(status.Failure.find("Cannot flush the temporary file"), std::string::npos)
        << status.Failure;
    EXPECT_EQ(ReadBytes(File), OldBytes);
    EXPECT_EQ(Dir.Names(), std::set<std::string>{"TESSIVAR.DB"});
}

// The new file is in place by then, but it may not last a crash: say so.
TEST_F(AtomicFileTest, FailedFlushOfTheDirectoryIsReported) {
    // Flush 2 is the directory's, after the rename. A failed status therefore does not by itself
    // mean that the old file is still there.
    TLimitedWriter writer(SIZE_MAX, SIZE_MAX, 2);
    const TFileStatus status = ReplaceFileAtomically(File, PiecesOf(NewBytes, 100), writer);
    EXPECT_FALSE(status);
    EXPECT_NE(status.Failure.find("Cannot flush the directory"), std::string::npos)
        << status.Failure;
    EXPECT_EQ(ReadBytes(File), NewBytes);
    EXPECT_EQ(Dir.Names(), std::set<std::string>{"TESSIVAR.DB"});
}

TEST_F(AtomicFileTest, FailedRenameRemovesTheTemporaryFile) {
    // A file cannot be renamed over a directory, so the save gets as far as the rename and fails
    // there.
    const fs::path directory = Dir / "occupied";
    fs::create_directory(directory);
    WriteBytes(directory / "inside", OldBytes);
    const TFileStatus status = ReplaceFileAtomically(directory, PiecesOf(NewBytes, 100));
    EXPECT_FALSE(status);
    EXPECT_NE(status.Failure.find("Cannot rename"), std::string::npos) << status.Failure;
    EXPECT_NE(status.Failure.find("Is a directory"), std::string::npos) << status.Failure;
    EXPECT_EQ(ReadBytes(directory / "inside"), OldBytes);
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(Dir.Names(), (std::set<std::string>{"TESSIVAR.DB", "occupied"}));
}

TEST_F(AtomicFileTest, BackupFailingPartWayLeavesNoPartialBackup) {
    // With this name taken, the backup has to go to TESSIVAR.DB.bak.1, and the existing backup
    // must come through unchanged.
    WriteBytes(Dir / "TESSIVAR.DB.bak", NewBytes);
    for (const std::size_t budget : {0, 1, 200, 362}) {
        SCOPED_TRACE(budget);
        TLimitedWriter writer(budget, 100);
        const TBackupResult backup = BackUpFile(File, writer);
        EXPECT_FALSE(backup.Status);
        EXPECT_NE(backup.Status.Failure.find("Cannot write the backup " +
                                             (Dir / "TESSIVAR.DB.bak.1").string()),
                  std::string::npos)
            << backup.Status.Failure;
        EXPECT_TRUE(backup.Backup.empty());
        EXPECT_EQ(Dir.Names(), (std::set<std::string>{"TESSIVAR.DB", "TESSIVAR.DB.bak"}));
        EXPECT_EQ(ReadBytes(Dir / "TESSIVAR.DB.bak"), NewBytes);
    }
    // Now the budget just suffices. Getting the same name, .bak.1, shows that the failed attempts
    // did not use it up.
    TLimitedWriter writer(OldBytes.size(), 100);
    const TBackupResult backup = BackUpFile(File, writer);
    ASSERT_TRUE(backup.Status) << backup.Status.Failure;
    EXPECT_EQ(backup.Backup, Dir / "TESSIVAR.DB.bak.1");
    EXPECT_EQ(ReadBytes(backup.Backup), OldBytes);
}

TEST_F(AtomicFileTest, BackupTakesTheFirstFreeNameAndFollowsNoLinkThere) {
    WriteBytes(Dir / "TESSIVAR.DB.bak", NewBytes);
    // A link to nothing: a check that follows links would call this name free, and writing through
    // it would create "elsewhere" in this folder, which the last check rules out.
    fs::create_symlink("elsewhere", Dir / "TESSIVAR.DB.bak.1");
    fs::create_directory(Dir / "TESSIVAR.DB.bak.2");
    const TBackupResult backup = BackUpFile(File);
    ASSERT_TRUE(backup.Status) << backup.Status.Failure;
    EXPECT_EQ(backup.Backup, Dir / "TESSIVAR.DB.bak.3");
    EXPECT_EQ(ReadBytes(backup.Backup), OldBytes);
    EXPECT_EQ(ReadBytes(Dir / "TESSIVAR.DB.bak"), NewBytes);
    EXPECT_FALSE(fs::exists(Dir / "elsewhere"));
}

} // namespace
} // namespace tessivar
