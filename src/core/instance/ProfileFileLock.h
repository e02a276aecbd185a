// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/FileError.h"
#include "core/instance/ComeForwardHandshake.h"
#include "core/instance/LockDoubt.h"
#include "core/instance/LockFile.h"
#include "core/instance/ProfileFileName.h"
#include "core/instance/RuntimeFolder.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

namespace tessivar {

// The name of the lock file beside the profile file, in the folder that
// really holds it.
inline constexpr const char* FolderLockName = ".TESSIVAR.DB.lock";
static_assert(std::string_view(FolderLockName).starts_with('.') &&
              std::string_view(FolderLockName).substr(1).starts_with(ProfileFileName) &&
              std::string_view(FolderLockName)
                      .substr(1 + std::string_view(ProfileFileName).size()) == ".lock");

// Only one process at a time may write the profile file of a folder, the
// folder that really holds the file a save writes, links followed. Two locks
// keep it so, both flock(2)s on files that the kernel frees with the process
// however it ends:
// - one in this user's runtime folder, named after the folder's device and
//   inode, which no other user may reach; whoever holds it listens there for
//   later starts of this user's (see ComeForwardHandshake.h);
// - FolderLockName in the folder itself, with no access for anyone who may
//   not write the folder, so that no stranger can take it, while this user in
//   another session or namespace, root, and the folder's group where it may
//   write there, find it held.
// Where the folder takes no new file from this user, or has no such locks,
// the first lock alone does: no save could write there, or only this user's.
// A start that cannot be sure that no other process writes the file is told
// so (Unavailable): it must write nothing. The holder of both listens under
// its process's name too, so that a later start of this user's that meets
// only the lock file's words on it (through a FUSE mirror of the folder, whose
// device and inode differ) can still ask it to come forward.
class TProfileFileLock {
public:
    enum class TState {
        Held,          // by this object, until it goes
        HeldElsewhere, // by this user's process that listens at ComeForwardSocket
        Unavailable,   // not sure to be the only writer: Failure says why
    };

    TProfileFileLock(const std::filesystem::path& file, const TRuntimeFolder& runtime);

    TState State() const { return Current; }
    const TFileError& Failure() const { return Why; }
    // The user whose lock or lock file stands in the way, as the system
    // names users; empty when none is known.
    const std::string& Holder() const { return HolderName; }
    // Set while Held where the folder's file system takes no locks: this
    // user's windows here meet by the runtime folder's lock alone, and one of
    // another user's or on another computer cannot be seen.
    const TFileError& OthersUnseen() const { return Unseen; }
    // Empty unless Unavailable.
    TLockDoubt Doubt() const {
        return Current == TState::Unavailable ? TLockDoubt{Why, HolderName, HeldByThisUser}
                                              : TLockDoubt{};
    }
    // Where this user's process that holds the lock waits for later starts:
    // this one while Held; the holder when HeldElsewhere, or when Unavailable
    // because the lock file names a process of this user's, worth asking
    // before a start that only reads; else empty.
    const std::filesystem::path& ComeForwardSocket() const { return Socket; }
    // The process to ask there, when the lock file names it; else 0.
    pid_t ComeForwardProcess() const { return SocketProcess; }
    // Readable while a later start waits to be taken; -1 when there is no
    // socket to listen on (not this one's, or none could be made).
    int Descriptor() const { return Listener.Descriptor(); }
    std::vector<TFileDescriptor> TakeLaterStarts(std::size_t limit) const {
        return Listener.TakeLaterStarts(limit);
    }

private:
    void Decide(const std::filesystem::path& directory, const TRuntimeFolder& runtime);
    void DecideByFolderLock(const std::filesystem::path& directory, int folder,
                            const struct stat& info, const TRuntimeFolder& runtime);

    // Destroyed in reverse: the socket's name goes while the locks still hold.
    TLockFile InRuntime;
    TLockFile InFolder;
    TComeForwardListener Listener;
    std::filesystem::path Socket;
    pid_t SocketProcess = 0;
    TState Current = TState::Unavailable;
    TFileError Why;
    TFileError Unseen;
    std::string HolderName;
    bool HeldByThisUser = false;
};

// What a start may do, from what became of the lock file in the folder
// (with the error of the step that failed) and whether it holds this user's
// lock in the runtime folder.
enum class TFolderLockUse {
    Writes,       // the file's only writer
    WritesUnseen, // this user's only writer here; others' windows cannot be seen
    Reads,        // not sure to be the only writer
};
TFolderLockUse FolderLockUse(TLockFile::TOutcome folderLock, int error, bool runtimeHeld);

// Where the holder of the lock on `file` listens, with `runtime` this user's
// runtime folder; empty when the file's folder cannot be found.
std::filesystem::path ComeForwardSocketOf(const std::filesystem::path& file,
                                          const TRuntimeFolder& runtime);

} // namespace tessivar
