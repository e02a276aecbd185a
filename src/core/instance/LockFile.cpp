// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/instance/LockFile.h"

#include "core/files/FileError.h"
#include "core/files/FileLinks.h"
#include "core/files/FileStamp.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// Process `pid` as /proc/PID/stat shows it: its start in clock ticks since
// boot (0 when it cannot be read), and whether it has ended but not yet been
// waited for.
struct TProcessSeen {
    unsigned long long Start = 0;
    bool Ended = false;
};

TProcessSeen SeeProcess(pid_t pid) {
    const std::string name = "/proc/" + std::to_string(pid) + "/stat";
    const TFileDescriptor stat(::open(name.c_str(), O_RDONLY | O_CLOEXEC));
    char text[1024] = {};
    const ssize_t got = stat ? ::read(stat.Get(), text, sizeof text - 1) : -1;
    if (got <= 0) {
        return {};
    }
    // After the name in parentheses, which may hold anything: the state, and
    // field 22.
    const char* field = std::strrchr(text, ')');
    TProcessSeen seen;
    seen.Ended = field != nullptr && (field[2] == 'Z' || field[2] == 'X');
    for (int number = 2; field != nullptr && number < 22; ++number) {
        field = std::strchr(field + 1, ' ');
    }
    seen.Start = field != nullptr ? std::strtoull(field + 1, nullptr, 10) : 0;
    return seen;
}

// The lock file says whose process holds it: its owner need not be (root's
// lock in a user's folder is the user's file), and a lock taken through
// another path to the same file (a FUSE mirror such as bindfs) that flock(2)
// does not meet is found by it.
void NameTheHolder(int file) {
    const TLockFileHolder self = ThisProcessAsHolder();
    const std::string holder = std::to_string(self.User) + " " + std::to_string(self.Process) +
                               " " + std::to_string(self.Start) + "\n";
    if (::ftruncate(file, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(file, holder.data(), holder.size(), 0);
    }
}

TLockFileHolder HolderIn(int file) {
    char text[80] = {};
    const ssize_t got = ::pread(file, text, sizeof text - 1, 0);
    TLockFileHolder holder;
    unsigned long user = 0;
    long process = 0;
    unsigned long long start = 0;
    if (got > 0 && std::sscanf(text, "%lu %ld %llu", &user, &process, &start) >= 1 &&
        user < static_cast<unsigned long>(static_cast<uid_t>(-1))) {
        holder = {static_cast<uid_t>(user), static_cast<pid_t>(process), start};
    }
    return holder;
}

// Whether the holder named is a process that still runs, other than this one.
bool StillHeldElsewhere(const TLockFileHolder& holder) {
    if (holder.Process <= 0 || holder.Process == ::getpid()) {
        return false;
    }
    if (::kill(holder.Process, 0) != 0 && errno == ESRCH) {
        return false; // ended without removing the file
    }
    // A process number taken again by another process is no holder.
    const TProcessSeen seen = SeeProcess(holder.Process);
    return !seen.Ended && (seen.Start == 0 || holder.Start == 0 || seen.Start == holder.Start);
}

} // namespace

TLockRefusal LockRefusalOf(TLockStep step, int error) {
    switch (step) {
    case TLockStep::SetLook:
        return KeepsNoModes(error) ? TLockRefusal::NoModes : TLockRefusal::Failure;
    case TLockStep::Lock:
        return error == ENOLCK || error == EOPNOTSUPP || error == EINVAL || error == ENOSYS
                   ? TLockRefusal::NoLocks
                   : TLockRefusal::Failure;
    }
    return TLockRefusal::Failure;
}

TLockFileHolder ThisProcessAsHolder() {
    return {::geteuid(), ::getpid(), SeeProcess(::getpid()).Start};
}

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
            // Where the file system keeps neither, who may open the file is
            // its own rule, as for the profile file beside it.
            const bool givenAway = ::geteuid() == 0 && owner != 0;
            if ((::fchmod(File.Get(), mode) != 0 ||
                 (givenAway && ::fchown(File.Get(), owner, group) != 0)) &&
                LockRefusalOf(TLockStep::SetLook, errno) != TLockRefusal::NoModes) {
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
                if (const TLockFileHolder holder = HolderIn(File.Get()); holder.Process != 0) {
                    FileOwner = holder.User;
                    Named = holder;
                }
                return TOutcome::Busy;
            }
            return LockRefusalOf(TLockStep::Lock, error) == TLockRefusal::NoLocks
                       ? TOutcome::NoLocks
                       : TOutcome::NotOpened;
        }
        // The holder before may have removed the name between the open and
        // the lock; then the lock is on a file no one else will find.
        if (::fstatat(Folder.Get(), Name.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0 &&
            SameFile(found, opened)) {
            Named = HolderIn(File.Get());
            if (StillHeldElsewhere(Named)) {
                FileOwner = Named.User;
                Why = SystemError(EWOULDBLOCK);
                return TOutcome::Busy;
            }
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
        Named = other.Named;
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
