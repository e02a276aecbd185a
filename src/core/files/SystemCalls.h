// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>

namespace tessivar {

// Every call of the file layer that changes or reads what is on disk, so that a
// test can fail any one of them. Each is as the system call of its name:
// -1 (or a null descriptor) with errno set on failure.
class TSystemCalls {
public:
    virtual ~TSystemCalls() = default;
    virtual ssize_t Write(int fd, const iovec* pieces, int count);
    virtual ssize_t Read(int fd, void* buffer, std::size_t size);
    virtual int Sync(int fd);
    // As openat(directory, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode): a new
    // file without a name, read back for its hash where the clock is coarse. Tests fail it with
    // EOPNOTSUPP to take the way of the filesystems that have no such files.
    virtual int OpenUnnamed(int directory, mode_t mode);
    // As mkostemp(nameTemplate, O_CLOEXEC).
    virtual int CreateNamed(char* nameTemplate);
    // As linkat(AT_FDCWD, existing, AT_FDCWD, name, AT_SYMLINK_FOLLOW).
    virtual int Link(const char* existing, const char* name);
    virtual int SetMode(int fd, mode_t mode);
    virtual int SetOwner(int fd, uid_t owner, gid_t group);
    virtual int Rename(const char* from, const char* to);
    // As renameat2(AT_FDCWD, from, AT_FDCWD, to, flags).
    virtual int RenameWith(const char* from, const char* to, unsigned int flags);
};

TSystemCalls& SystemCalls();

// The new contents a piece at a time; no pieces end them.
using TPieces = std::span<const std::span<const unsigned char>>;
using TNextPieces = std::function<TPieces()>;

// errno of the failed call, or 0. Carries on after a short or interrupted write.
int WriteAll(int fd, TPieces pieces, TSystemCalls& calls);

// Copies what is left of `from` into `to`; errno of the failed call, or 0,
// and whether it was the read that failed.
int CopyBytes(int from, int to, TSystemCalls& calls, bool& readFailed);

} // namespace tessivar
