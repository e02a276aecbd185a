// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A FUSE mirror of a folder that takes no locks: flock(2) and fcntl(2) locks
// on its files fail with ENOLCK, as on an NFS share without its lock service;
// everything else is passed to the folder. For the tests of a start there:
//   tessivar_nolocks_fs SOURCE MOUNTPOINT [FUSE OPTIONS]
#define FUSE_USE_VERSION 31

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fuse.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace {

// Requests arrive through the table that main fills, with paths counted from the mount's root, and
// are replayed relative to this one descriptor. Open and Create leave a descriptor in the
// request's fh; reads, writes and syncs work on it until Release closes it. Handlers answer FUSE
// with zero or a byte count, or with a negated errno. The descriptor is set before fuse_main
// starts and not changed afterwards.
int Source = -1;

// The path inside the source folder, as openat(2) takes it.
const char* Inside(const char* path) {
    // "/a/b" becomes "a/b" and the root "/" becomes "."; with its leading slash kept, openat would
    // ignore Source and start at the machine's root.
    return path[1] == '\0' ? "." : path + 1;
}

int Result(int returned) {
    return returned < 0 ? -errno : 0;
}

// Links are not followed without a handle, so a symlink is reported as a link and its target is
// then asked of ReadLink.
int GetAttr(const char* path, struct stat* info, fuse_file_info* file) {
    return Result(file != nullptr ? ::fstat(static_cast<int>(file->fh), info)
                                  : ::fstatat(Source, Inside(path), info, AT_SYMLINK_NOFOLLOW));
}

int ReadLink(const char* path, char* buffer, size_t size) {
    // readlinkat adds no NUL, so one byte is kept back for it; a longer target is cut to fit.
    const ssize_t got = ::readlinkat(Source, Inside(path), buffer, size - 1);
    if (got < 0) {
        return -errno;
    }
    buffer[got] = '\0';
    return 0;
}

int Open(const char* path, fuse_file_info* file) {
    const int fd = ::openat(Source, Inside(path), file->flags & ~O_NOFOLLOW);
    file->fh = static_cast<uint64_t>(fd);
    return fd < 0 ? -errno : 0;
}

// O_CREAT is added whatever the flags carry, and the mode still passes through this process's
// umask.
int Create(const char* path, mode_t mode, fuse_file_info* file) {
    const int fd = ::openat(Source, Inside(path), file->flags | O_CREAT, mode);
    file->fh = static_cast<uint64_t>(fd);
    return fd < 0 ? -errno : 0;
}

int Read(const char*, char* buffer, size_t size, off_t at, fuse_file_info* file) {
    // Reading at an explicit offset leaves the descriptor's position alone, so requests served by
    // several threads do not disturb each other.
    const ssize_t got = ::pread(static_cast<int>(file->fh), buffer, size, at);
    return got < 0 ? -errno : static_cast<int>(got);
}

int Write(const char*, const char* buffer, size_t size, off_t at, fuse_file_info* file) {
    const ssize_t put = ::pwrite(static_cast<int>(file->fh), buffer, size, at);
    return put < 0 ? -errno : static_cast<int>(put);
}

int Truncate(const char* path, off_t size, fuse_file_info* file) {
    if (file != nullptr) {
        return Result(::ftruncate(static_cast<int>(file->fh), size));
    }
    const int fd = ::openat(Source, Inside(path), O_WRONLY);
    // The result is taken before the close below, which could overwrite errno.
    const int truncated = fd < 0 ? -errno : Result(::ftruncate(fd, size));
    if (fd >= 0) {
        ::close(fd);
    }
    return truncated;
}

int ChangeMode(const char* path, mode_t mode, fuse_file_info* file) {
    return Result(file != nullptr ? ::fchmod(static_cast<int>(file->fh), mode)
                                  : ::fchmodat(Source, Inside(path), mode, 0));
}

int ChangeOwner(const char* path, uid_t owner, gid_t group, fuse_file_info* file) {
    return Result(file != nullptr
                      ? ::fchown(static_cast<int>(file->fh), owner, group)
                      : ::fchownat(Source, Inside(path), owner, group, AT_SYMLINK_NOFOLLOW));
}

int SetTimes(const char* path, const timespec times[2], fuse_file_info* file) {
    return Result(file != nullptr ? ::futimens(static_cast<int>(file->fh), times)
                                  : ::utimensat(Source, Inside(path), times, AT_SYMLINK_NOFOLLOW));
}

int Unlink(const char* path) {
    return Result(::unlinkat(Source, Inside(path), 0));
}

int MakeDirectory(const char* path, mode_t mode) {
    return Result(::mkdirat(Source, Inside(path), mode));
}

int RemoveDirectory(const char* path) {
    return Result(::unlinkat(Source, Inside(path), AT_REMOVEDIR));
}

int Rename(const char* from, const char* to, unsigned int flags) {
    // RENAME_NOREPLACE is refused too: plain renameat would overwrite the target.
    if (flags != 0) {
        return -EINVAL; // no exchange, as FUSE mounts such as bindfs
    }
    return Result(::renameat(Source, Inside(from), Source, Inside(to)));
}

int Link(const char* existing, const char* name) {
    return Result(::linkat(Source, Inside(existing), Source, Inside(name), 0));
}

int Symlink(const char* target, const char* name) {
    // The target is stored as given, without Inside, so an absolute one points outside the folder.
    return Result(::symlinkat(target, Source, Inside(name)));
}

int Release(const char*, fuse_file_info* file) {
    ::close(static_cast<int>(file->fh));
    return 0;
}

// The ignored int asks for data only; a full fsync covers that as well.
int Sync(const char*, int, fuse_file_info* file) {
    return Result(::fsync(static_cast<int>(file->fh)));
}

int ReadDirectory(const char* path, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info*,
                  fuse_readdir_flags) {
    const int fd = ::openat(Source, Inside(path), O_RDONLY | O_DIRECTORY);
    // From here the stream owns fd, and closedir closes both.
    DIR* dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (dir == nullptr) {
        return -errno;
    }
    while (const dirent* entry = ::readdir(dir)) {
        // Offset 0 tells FUSE that the whole listing comes in one pass, which is why the handler
        // ignores its own offset.
        fill(buffer, entry->d_name, nullptr, 0, static_cast<fuse_fill_dir_flags>(0));
    }
    ::closedir(dir);
    return 0;
}

int StatFs(const char*, struct statvfs* info) {
    return Result(::fstatvfs(Source, info));
}

// Needed as a handler: if it were left unset, the kernel would manage flock locks itself and they
// would succeed.
int NoLock(const char*, fuse_file_info*, int) {
    return -ENOLCK;
}

int NoRecordLock(const char*, fuse_file_info*, int, struct flock*) {
    return -ENOLCK;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SOURCE MOUNTPOINT [FUSE OPTIONS]\n", argv[0]);
        return 2;
    }
    // Opened before fuse_main, which changes to "/" when it goes into the background, so a
    // relative SOURCE still works.
    Source = ::open(argv[1], O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (Source < 0) {
        std::perror(argv[1]);
        return 1;
    }
    fuse_operations operations{};
    operations.getattr = GetAttr;
    operations.readlink = ReadLink;
    operations.mkdir = MakeDirectory;
    operations.unlink = Unlink;
    operations.rmdir = RemoveDirectory;
    operations.symlink = Symlink;
    operations.rename = Rename;
    operations.link = Link;
    operations.chmod = ChangeMode;
    operations.chown = ChangeOwner;
    operations.truncate = Truncate;
    operations.open = Open;
    operations.read = Read;
    operations.write = Write;
    operations.statfs = StatFs;
    operations.release = Release;
    operations.fsync = Sync;
    operations.readdir = ReadDirectory;
    operations.create = Create;
    operations.lock = NoRecordLock;
    operations.utimens = SetTimes;
    operations.flock = NoLock;
    // The program name, then all but the source.
    std::vector<char*> arguments{argv[0]};
    // "fs src mnt -f" becomes "fs mnt -f", the form fuse_main parses.
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    // Without -f the foreground process ends only once the mount is up, so TFuseMount can check it
    // right after Run.
    return fuse_main(static_cast<int>(arguments.size()), arguments.data(), &operations, nullptr);
}
