// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <filesystem>
#include <sys/stat.h>

namespace tessivar {

// What a file was when this program last read or wrote it, to tell that
// another program has been at it since: a replaced file has another inode, a
// rewritten one another size, modification time or change time; the change
// time no writer can put back, as `cp -p` and `rsync -t` put back the other.
// Where the filesystem's clock counts whole seconds, a rewrite of the same
// size within the second of the last look leaves every time as it was: there
// the content's hash tells.
struct TFileStamp {
    bool Exists = false;
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::int64_t Size = 0;
    std::int64_t ModifiedSeconds = 0;
    std::int64_t ModifiedNanoseconds = 0;
    std::int64_t ChangedSeconds = 0;
    std::int64_t ChangedNanoseconds = 0;
    std::uint64_t ContentHash = 0; // 0 where the times tell

    bool operator==(const TFileStamp&) const = default;
};

// The same file: the same inode on the same device.
inline bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The times alone; ContentHash 0.
TFileStamp StampOf(const struct stat& info);

// The stamp of the file open as `fd`, with the hash of its content where the
// times cannot tell.
TFileStamp StampOfOpenFile(int fd, const struct stat& info);

// Whether the file `name`, which is as `info` says, is still the one `known`
// describes; its content is read only where the times cannot tell.
bool IsStill(const TFileStamp& known, const std::filesystem::path& name, const struct stat& info);

// As fstatat(at, name, AT_SYMLINK_NOFOLLOW | AT_EMPTY_PATH), but what the
// filesystem has now: a FUSE or network mount may otherwise answer from its
// cache, from before a write made through it.
int LookNow(int at, const char* name, struct stat& info);

// The file that a write to `file` lands in, links followed; a stamp with
// Exists false when there is none, or it cannot be looked at.
TFileStamp StampOnDisk(const std::filesystem::path& file);

} // namespace tessivar
