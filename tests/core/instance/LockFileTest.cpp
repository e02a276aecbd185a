// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a refused step of the lock says of the file system, and what a start
// may then do.
#include "core/instance/LockFile.h"

#include "core/instance/ProfileFileLock.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

namespace tessivar {
namespace {

TEST(LockFile, ARefusedStepTellsWhatTheFileSystemLacks) {
    const struct Case {
        TLockStep Step;
        int Error;
        TLockRefusal Means;
    } cases[] = {
        // fusefat has no chmod, the kernel's vfat refuses most modes, both
        // keep no owners
        {TLockStep::SetLook, ENOSYS, TLockRefusal::NoModes},
        {TLockStep::SetLook, ENOTSUP, TLockRefusal::NoModes},
        {TLockStep::SetLook, EOPNOTSUPP, TLockRefusal::NoModes},
        {TLockStep::SetLook, EPERM, TLockRefusal::NoModes},
        {TLockStep::SetLook, EIO, TLockRefusal::Failure},
        {TLockStep::SetLook, ENOSPC, TLockRefusal::Failure},
        {TLockStep::SetLook, ENOLCK, TLockRefusal::Failure},
        // NFS without its lock service, file systems without flock
        {TLockStep::Lock, ENOLCK, TLockRefusal::NoLocks},
        {TLockStep::Lock, ENOSYS, TLockRefusal::NoLocks},
        {TLockStep::Lock, ENOTSUP, TLockRefusal::NoLocks},
        {TLockStep::Lock, EINVAL, TLockRefusal::NoLocks},
        {TLockStep::Lock, EPERM, TLockRefusal::Failure},
        {TLockStep::Lock, EIO, TLockRefusal::Failure},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Step == TLockStep::Lock ? "flock: " : "fchmod: ") +
                     std::strerror(c.Error));
        EXPECT_EQ(LockRefusalOf(c.Step, c.Error), c.Means);
    }
}

// Only a lock file of its own lets a start write, or else where nothing of
// another's could be in the way: a folder no save could write in, or a file
// system without locks while this user's own lock holds (said at start).
TEST(ProfileFileLock, WhatBecameOfTheFolderLockDecidesWhetherAStartWrites) {
    using enum TLockFile::TOutcome;
    const struct Case {
        const char* Name;
        TLockFile::TOutcome FolderLock;
        int Error;
        bool RuntimeHeld;
        TFolderLockUse Use;
    } cases[] = {
        {"taken", Taken, 0, true, TFolderLockUse::Writes},
        {"taken, no runtime folder", Taken, 0, false, TFolderLockUse::Writes},
        {"held by another", Busy, EWOULDBLOCK, true, TFolderLockUse::Reads},
        {"another's, not to be opened", NotOpened, EACCES, true, TFolderLockUse::Reads},
        {"a folder that takes no file", NotCreated, EACCES, true, TFolderLockUse::Writes},
        {"a read-only file system", NotCreated, EROFS, true, TFolderLockUse::Writes},
        {"a folder that takes no file, no runtime folder", NotCreated, EACCES, false,
         TFolderLockUse::Reads},
        {"a failing disk", NotCreated, EIO, true, TFolderLockUse::Reads},
        {"no locks", NoLocks, ENOLCK, true, TFolderLockUse::WritesUnseen},
        {"no locks, no runtime folder", NoLocks, ENOLCK, false, TFolderLockUse::Reads},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(FolderLockUse(c.FolderLock, c.Error, c.RuntimeHeld), c.Use);
    }
}

} // namespace
} // namespace tessivar
