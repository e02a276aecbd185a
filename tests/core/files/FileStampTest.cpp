// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/FileStamp.h"

#include "tests/support/core/FileTestSupport.h"

#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessivar {
namespace {

namespace fs = std::filesystem;

// What a filesystem whose clock counts whole seconds shows of the file.
struct stat InWholeSeconds(const fs::path& file) {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0);
    info.st_mtim.tv_nsec = 0;
    info.st_ctim.tv_nsec = 0;
    return info;
}

TFileStamp StampInWholeSeconds(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_GE(fd, 0);
    const TFileStamp stamp = StampOfOpenFile(fd, InWholeSeconds(file));
    ::close(fd);
    return stamp;
}

// Where every time may be the same after a rewrite, the content tells; where
// the times have nanoseconds, they tell and the content is not read.
TEST(FileStamp, WhereTheTimesCannotTellTheContentDoes) {
    TTempDir dir;
    const fs::path file = dir / "TESSIVAR.DB";
    const TBytes before = {1, 2, 3, 4};
    const TBytes sameSize = {1, 2, 3, 5};
    WriteBytes(file, before);
    const TFileStamp coarse = StampInWholeSeconds(file);
    EXPECT_NE(coarse.ContentHash, 0u);
    EXPECT_TRUE(IsStill(coarse, file, InWholeSeconds(file)));

    const struct stat times = InWholeSeconds(file);
    WriteBytes(file, sameSize);
    EXPECT_FALSE(IsStill(coarse, file, times));
    WriteBytes(file, before);
    EXPECT_TRUE(IsStill(coarse, file, times));

    struct stat fine {};
    ASSERT_EQ(::stat(file.c_str(), &fine), 0);
    fine.st_mtim.tv_nsec |= 1;
    const TFileStamp stamp = StampOf(fine);
    EXPECT_EQ(stamp.ContentHash, 0u);
    WriteBytes(file, sameSize);
    EXPECT_TRUE(IsStill(stamp, file, fine)) << "the content was read though the times tell";
}

} // namespace
} // namespace tessivar
