// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/FileStamp.h"

#include "core/files/FileDescriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace tessivar {
namespace {

// A clock of whole seconds stamps no file with nanoseconds.
bool TimesCannotTell(const TFileStamp& stamp) {
    // Both parts must be 0: a stamp changed at 12 s and 500 ns comes from a finer clock and needs
    // no hash, even if its modification time is a whole second.
    return stamp.ModifiedNanoseconds == 0 && stamp.ChangedNanoseconds == 0;
}

// FNV-1a over the whole file; never 0, which means "no hash".
std::uint64_t ContentHashOf(int fd) {
    std::uint64_t hash = 14695981039346656037ULL;
    unsigned char buffer[64 * 1024];
    off_t at = 0;
    for (;;) {
        // Reading at an explicit offset leaves the descriptor's own file position where the caller
        // had it.
        const ssize_t got = ::pread(fd, buffer, sizeof buffer, at);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        for (ssize_t i = 0; i < got; ++i) {
            hash = (hash ^ buffer[i]) * 1099511628211ULL;
        }
        at += got;
    }
    return hash == 0 ? 1 : hash;
}

} // namespace

TFileStamp StampOf(const struct stat& info) {
    return {true,
            static_cast<std::uint64_t>(info.st_dev),
            static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::int64_t>(info.st_size),
            static_cast<std::int64_t>(info.st_mtim.tv_sec),
            static_cast<std::int64_t>(info.st_mtim.tv_nsec),
            static_cast<std::int64_t>(info.st_ctim.tv_sec),
            static_cast<std::int64_t>(info.st_ctim.tv_nsec),
            0};
}

TFileStamp StampOfOpenFile(int fd, const struct stat& info) {
    TFileStamp stamp = StampOf(info);
    // Only here is content read, so `fd` has to be open for reading when both times are whole
    // seconds.
    if (TimesCannotTell(stamp)) {
        stamp.ContentHash = ContentHashOf(fd);
    }
    return stamp;
}

bool IsStill(const TFileStamp& known, const std::filesystem::path& name, const struct stat& info) {
    TFileStamp now = StampOf(info);
    // The fresh stamp has hash 0, so it takes over the known one; the comparison then judges only
    // existence, device, inode, size and times.
    now.ContentHash = known.ContentHash;
    if (now != known) {
        return false;
    }
    if (known.ContentHash == 0) {
        return true;
    }
    const TFileDescriptor fd(::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    // A name that cannot be opened, or has become a symbolic link, counts as changed.
    return fd && ContentHashOf(fd.Get()) == known.ContentHash;
}

int LookNow(int at, const char* name, struct stat& info) {
    struct statx now {};
    // With an empty `name`, AT_EMPTY_PATH makes this look at the file open as `at`. On failure
    // `info` is left untouched and errno says why.
    if (::statx(at, name, AT_SYMLINK_NOFOLLOW | AT_EMPTY_PATH | AT_STATX_FORCE_SYNC,
                STATX_BASIC_STATS, &now) != 0) {
        return -1;
    }
    const auto time = [](const statx_timestamp& t) {
        return timespec{static_cast<time_t>(t.tv_sec), static_cast<long>(t.tv_nsec)};
    };
    info = {};
    // Put together from major and minor so that it compares equal to the st_dev of fstat, on which
    // SameFile and the stamps rely.
    info.st_dev = makedev(now.stx_dev_major, now.stx_dev_minor);
    info.st_ino = now.stx_ino;
    info.st_mode = now.stx_mode;
    info.st_nlink = now.stx_nlink;
    info.st_uid = now.stx_uid;
    info.st_gid = now.stx_gid;
    info.st_rdev = makedev(now.stx_rdev_major, now.stx_rdev_minor);
    info.st_size = static_cast<off_t>(now.stx_size);
    info.st_blksize = static_cast<blksize_t>(now.stx_blksize);
    info.st_blocks = static_cast<blkcnt_t>(now.stx_blocks);
    info.st_atim = time(now.stx_atime);
    info.st_mtim = time(now.stx_mtime);
    info.st_ctim = time(now.stx_ctime);
    return 0;
}

TFileStamp StampOnDisk(const std::filesystem::path& file) {
    struct stat info {};
    // The hash stays 0 even where the times cannot tell, so this stamp equals one of
    // StampOfOpenFile only if that one needed no hash.
    return ::stat(file.c_str(), &info) == 0 ? StampOf(info) : TFileStamp{};
}

} // namespace tessivar
