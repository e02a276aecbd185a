/*
 * Saves and loads profile files on a real filesystem that is full or read-only, where the errors
 * come from the kernel and not from a substitute writer. The fixture mounts a small tmpfs over its
 * temporary folder and unmounts it afterwards; where mounting is not permitted the tests are
 * skipped. Each test first puts a file in place, then takes away the space or the right to write,
 * and checks that the file and the folder's names are unchanged.
 */
#include "FileTestSupport.h"
#include "profile/ProfileCollection.h"
#include "profile/ProfileFile.h"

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

// The index is the seed, so the contents repeat from run to run, and CollectionOf(1) holds the
// same record as the first of CollectionOf(12).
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
        // Reached just when the mount succeeded. TearDown also runs after a skip and must not
        // unmount anything then.
        Mounted = true;
    }
    void TearDown() override {
        // Runs before Dir is destroyed, so the folder is no longer a mount point by then.
        // MNT_DETACH works even if a file there is still open.
        if (Mounted) {
            ::umount2(Dir.Get().c_str(), MNT_DETACH);
        }
    }

    // Takes every free block.
    void Fill() {
        const int fd = ::open((Dir / "filler").c_str(), O_WRONLY | O_CREAT, 0644);
        // A failure here leaves Fill but not the test that called it.
        ASSERT_GE(fd, 0);
        const std::vector<char> block(4096, 'x');
        // At most 16 blocks of 4096 bytes fit in 64 KiB; the loop ends at the first write that
        // takes nothing.
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        // Single bytes use up whatever room a whole block no longer fitted into.
        for (char byte = 'x'; ::write(fd, &byte, 1) == 1;) {
        }
        ::close(fd);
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
    EXPECT_NE(saved.Reason.find("No space left on device"), std::string::npos) << saved.Reason;
    EXPECT_EQ(ReadBytes(File), old);
    EXPECT_EQ(Dir.Names(), (std::set<std::string>{ProfileFileName, "filler"}));

    // With the space back, the same save succeeds, so the failed one left nothing in its way.
    fs::remove(Dir / "filler");
    ASSERT_TRUE(SaveProfileFile(after, File));
    TLoadReport report;
    EXPECT_EQ(LoadProfileFile(File, &report)->ProfileCount(), 12);
    EXPECT_EQ(report.Outcome, TOutcome::Loaded);
}

TEST_F(SmallFilesystemTest, FullDiskRefusesTheBackupAndSoTheSave) {
    // The header announces 4 profiles but one follows, and the closing byte is missing.
    const TBytes damaged = TFileBuilder().Header(4, 10, 5).Profile(RandomRecord(9)).Get();
    WriteBytes(File, damaged);
    Fill();
    // The backup comes before the replacement, so when it fails the damaged file, still the sole
    // copy, is not touched.
    const TSaveResult saved =
        SaveProfileFile(TProfileCollection(), File, {.BackUpExistingFirst = true});
    EXPECT_FALSE(saved);
    EXPECT_NE(saved.Reason.find("backup"), std::string::npos) << saved.Reason;
    EXPECT_NE(saved.Reason.find("No space left on device"), std::string::npos) << saved.Reason;
    EXPECT_TRUE(saved.Backup.empty());
    EXPECT_EQ(ReadBytes(File), damaged);
    EXPECT_EQ(Dir.Names(), (std::set<std::string>{ProfileFileName, "filler"}));
}

// Root may write anywhere on a writable filesystem; this one is not writable.
TEST_F(SmallFilesystemTest, ReadOnlyFilesystemIsNotWrittenAndLoadsAsMissing) {
    ASSERT_TRUE(SaveProfileFile(CollectionOf(2), File));
    const TBytes old = ReadBytes(File);
    // A remount changes the flags of the existing mount and keeps its files, so the file saved
    // above is still there.
    ASSERT_EQ(::mount("tmpfs", Dir.Get().c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr), 0)
        << std::strerror(errno);

    TLoadReport report;
    // The bytes can still be read, as ReadBytes shows below, yet the load gives an empty
    // collection and the outcome Missing.
    EXPECT_EQ(LoadProfileFile(File, &report)->ProfileCount(), 0);
    EXPECT_EQ(report.Outcome, TOutcome::Missing);
    for (const bool backUp : {false, true}) {
        const TSaveResult saved =
            SaveProfileFile(CollectionOf(3), File, {.BackUpExistingFirst = backUp});
        EXPECT_FALSE(saved);
        EXPECT_NE(saved.Reason.find("Read-only file system"), std::string::npos) << saved.Reason;
    }
    EXPECT_EQ(ReadBytes(File), old);
    EXPECT_EQ(Dir.Names(), std::set<std::string>{ProfileFileName});
}

} // namespace
} // namespace tessivar
