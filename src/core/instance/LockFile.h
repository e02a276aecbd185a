// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/FileDescriptor.h"

#include <string>
#include <sys/types.h>
#include <system_error>

namespace tessivar {

// A lock file's holder as the file names it: the process that took it, and
// the process's start (in clock ticks since boot, 0 when not known), so that
// a number taken again by another process is no holder.
struct TLockFileHolder {
    uid_t User = static_cast<uid_t>(-1);
    pid_t Process = 0;
    unsigned long long Start = 0;
};

// This process, as the lock files it takes name it.
TLockFileHolder ThisProcessAsHolder();

// The steps of taking a lock file that may tell what its file system lacks.
enum class TLockStep {
    SetLook, // fchmod(2), and fchown(2) for root, of the file just made
    Lock,    // flock(2)
};

// What the system's refusal of a step says.
enum class TLockRefusal {
    Failure, // the lock cannot be taken
    NoModes, // the file system keeps no modes or owners: the file is taken as it is
    NoLocks, // the file system takes no locks
};

TLockRefusal LockRefusalOf(TLockStep step, int error);

// One file, named in a folder, whose flock(2) only one process holds. Who
// cannot open the file cannot take its lock, so its mode says who may; a
// file some other process unlinked or replaced while this one waited is not
// taken. The holder removes the name again when it lets go; the kernel drops
// the lock itself however the process ends.
class TLockFile {
public:
    enum class TOutcome {
        Taken,
        Busy,       // another process holds it
        NotOpened,  // it is there, but not to be opened by this user
        NotCreated, // it is not there, and this user may not make it
        NoLocks,    // the file system takes no such locks
    };

    TLockFile() = default;
    // In the folder open at `folder` (O_PATH will do); made with `mode`, in
    // `group` where the mode lets the group in, and, when root makes it,
    // given to `owner`, so that root's lock left behind by a crash does not
    // keep that user out.
    TLockFile(int folder, std::string name, mode_t mode, uid_t owner, gid_t group);
    TLockFile(TLockFile&& other) noexcept = default;
    TLockFile& operator=(TLockFile&& other) noexcept;
    TLockFile(const TLockFile&) = delete;
    TLockFile& operator=(const TLockFile&) = delete;
    ~TLockFile();

    TOutcome Outcome() const { return Result; }
    // Why the step that failed did, for all but Taken and Busy.
    std::error_code Error() const { return Why; }
    // The user whose process holds the lock, as the file names it, else the
    // file's owner, when it is there; -1 when not known.
    uid_t Owner() const { return FileOwner; }
    // The process the file names: when Busy, the holder; when Taken, one that
    // ended without removing it. Process is 0 when it names none.
    const TLockFileHolder& Holder() const { return Named; }

private:
    TOutcome Take(mode_t mode, uid_t owner, gid_t group);
    void Release();

    TFileDescriptor Folder; // a copy of the caller's, for the removal
    std::string Name;
    TFileDescriptor File;
    TOutcome Result = TOutcome::NotCreated;
    std::error_code Why;
    uid_t FileOwner = static_cast<uid_t>(-1);
    TLockFileHolder Named;
};

} // namespace tessivar
