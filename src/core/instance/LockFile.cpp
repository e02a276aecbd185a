// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/instance/LockFile.h"

#include "core/files/FileError.h"
#include "core/files/FileStamp.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tessivar {
namespace {

// A file unlinked or replaced after it was opened is tried again this often.
constexpr int TakeAttempts = 8;
constexpr int OpenFlags = O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK;

bool WithoutLocks(int error) {
    return error == ENOLCK || error == EOPNOTSUPP || error == EINVAL;
}

// The lock file says whose process holds it: its owner need not be (root's
// lock in a user's folder is the user's file).
void NameTheHolder(int file) {
    const std::string holder = std::to_string(::geteuid()) + "\n";
    if (::ftruncate(file, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(file, holder.data(), holder.size(), 0);
    }
}

// The user the lock file names, else `otherwise`.
uid_t HolderIn(int file, uid_t otherwise) {
    char text[24] = {};
    const ssize_t got = ::pread(file, text, sizeof text - 1, 0);
    if (got <= 0) {
        return otherwise;
    }
    char* end = nullptr;
    errno = 0;
    const unsigned long user = std::strtoul(text, &end, 10);
    const bool whole = end != text && *end == '\n' && errno == 0;
    return whole && user < static_cast<unsigned long>(static_cast<uid_t>(-1))
               ? static_cast<uid_t>(user)
               : otherwise;
}

} // namespace

TLockFile::TLockFile(int folder, std::string name, mode_t mode, uid_t owner, gid_t group)
    : Folder(::fcntl(folder, F_DUPFD_CLOEXEC, 0)), Name(std::move(name)) {
    Result = Take(mode, owner, group);
    if (Result != TOutcome::Taken) {
        File.Close();
    }
}

TLockFile::TOutcome TLockFile::Take(mode_t mode, uid_t owner, gid_t group) {
    for (int attempt = 0; attempt < TakeAttempts; ++attempt) {
        bool made = true;
        File = TFileDescriptor(
            ::openat(Folder.Get(), Name.c_str(), OpenFlags | O_CREAT | O_EXCL, mode));
        if (!File && errno == EEXIST) {
            made = false;
            File = TFileDescriptor(::openat(Folder.Get(), Name.c_str(), OpenFlags));
            if (!File && errno == ENOENT) {
                continue; // removed meanwhile by the one that let go
            }
        }
        struct stat found {};
        if (!File) {
            Why = SystemError(errno);
            if (made) {
                return TOutcome::NotCreated;
            }
            if (::fstatat(Folder.Get(), Name.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0) {
                FileOwner = found.st_uid;
            }
            return TOutcome::NotOpened;
        }
        struct stat opened {};
        if (::fstat(File.Get(), &opened) != 0) {
            Why = SystemError(errno);
            return TOutcome::NotOpened;
        }
        FileOwner = opened.st_uid;
        if (!S_ISREG(opened.st_mode)) {
            Why = SystemError(EINVAL);
            return TOutcome::NotOpened;
        }
        if (made) {
            // The mode exactly, whatever the umask; root's file to the user.
            const bool givenAway = ::geteuid() == 0 && owner != 0;
            if (::fchmod(File.Get(), mode) != 0 ||
                (givenAway && ::fchown(File.Get(), owner, group) != 0)) {
                Why = SystemError(errno);
                ::unlinkat(Folder.Get(), Name.c_str(), 0);
                return TOutcome::NotCreated;
            }
            // For the group's members to open it, where the mode lets them;
            // a user outside that group leaves it to its own.
            if (!givenAway && (mode & S_IRWXG) != 0 && opened.st_gid != group) {
                [[maybe_unused]] const int kept =
                    ::fchown(File.Get(), static_cast<uid_t>(-1), group);
            }
            FileOwner = givenAway ? owner : opened.st_uid;
        }
        if (::flock(File.Get(), LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            Why = SystemError(error);
            if (error == EWOULDBLOCK) {
                FileOwner = HolderIn(File.Get(), FileOwner);
                return TOutcome::Busy;
            }
            return WithoutLocks(error) ? TOutcome::NoLocks : TOutcome::NotOpened;
        }
        // The holder before may have removed the name between the open and
        // the lock; then the lock is on a file no one else will find.
        if (::fstatat(Folder.Get(), Name.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0 &&
            SameFile(found, opened)) {
            NameTheHolder(File.Get());
            return TOutcome::Taken;
        }
        File.Close();
    }
    Why = SystemError(EAGAIN);
    return TOutcome::Busy;
}

TLockFile& TLockFile::operator=(TLockFile&& other) noexcept {
    if (this != &other) {
        Release();
        Folder = std::move(other.Folder);
        Name = std::move(other.Name);
        File = std::move(other.File);
        Result = other.Result;
        Why = other.Why;
        FileOwner = other.FileOwner;
    }
    return *this;
}

TLockFile::~TLockFile() {
    Release();
}

void TLockFile::Release() {
    if (!File) {
        return;
    }
    // Removed while still held, and only while the name is still this file.
    struct stat named {};
    struct stat held {};
    if (::fstatat(Folder.Get(), Name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        ::fstat(File.Get(), &held) == 0 && SameFile(named, held)) {
        ::unlinkat(Folder.Get(), Name.c_str(), 0);
    }
    File.Close();
}

} // namespace tessivar
