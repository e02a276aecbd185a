// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/instance/ProfileFileLock.h"

#include "core/files/FileLinks.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tessivar {
namespace {

namespace fs = std::filesystem;

struct TLockPlace {
    fs::path Directory;
    TFileError Error; // Code set when the place cannot be found
};

// The directory that really holds the file a save writes.
TLockPlace LockPlaceOf(const fs::path& file) {
    const TResolvedPath target = ResolveLinks(file);
    if (target.Error != 0) {
        // The link that is not followed, which need not be the first.
        return {
            {},
            {TFileOperation::FollowLink, target.Untrusted ? target.Path : file, LinkError(target)}};
    }
    return {DirectoryOf(target.Path), {}};
}

// The runtime folder's names for the folder that holds the file.
std::string KeyOf(const struct stat& folder) {
    char key[64];
    std::snprintf(key, sizeof key, "tessivar-%llx-%llx",
                  static_cast<unsigned long long>(folder.st_dev),
                  static_cast<unsigned long long>(folder.st_ino));
    return key;
}

fs::path SocketIn(const TRuntimeFolder& runtime, const struct stat& folder) {
    return runtime.Path / (KeyOf(folder) + ".socket");
}

// The holder's socket by the process that holds the lock, as its lock file
// names it.
fs::path SocketOf(const TRuntimeFolder& runtime, const TLockFileHolder& holder) {
    char name[64];
    std::snprintf(name, sizeof name, "tessivar-pid%ld-%llx.socket",
                  static_cast<long>(holder.Process), holder.Start);
    return runtime.Path / name;
}

std::string UserName(uid_t user) {
    if (user == static_cast<uid_t>(-1)) {
        return {};
    }
    const passwd* entry = ::getpwuid(user);
    return entry != nullptr ? std::string(entry->pw_name) : "uid " + std::to_string(user);
}

// The lock file may be opened only by those who may write the folder: its
// owner, and its group where the group may write there.
mode_t FolderLockMode(const struct stat& folder) {
    return S_IRUSR | S_IWUSR | ((folder.st_mode & S_IWGRP) != 0 ? S_IRGRP | S_IWGRP : 0);
}

} // namespace

TProfileFileLock::TProfileFileLock(const fs::path& file, const TRuntimeFolder& runtime) {
    const TLockPlace place = LockPlaceOf(file);
    Why = place.Error;
    if (!Why.Code) {
        Decide(place.Directory, runtime);
    }
}

void TProfileFileLock::Decide(const fs::path& directory, const TRuntimeFolder& runtime) {
    const TFileDescriptor folder(::open(directory.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat info {};
    if (!folder || ::fstat(folder.Get(), &info) != 0) {
        Why = {TFileOperation::Lock, directory, SystemError(errno)};
        return;
    }
    if (!runtime.Path.empty()) {
        const TFileDescriptor runtimeFolder(
            ::open(runtime.Path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        InRuntime = TLockFile(runtimeFolder.Get(), KeyOf(info) + ".lock", S_IRUSR | S_IWUSR,
                              ::geteuid(), ::getegid());
        if (InRuntime.Outcome() == TLockFile::TOutcome::Busy) {
            Socket = SocketIn(runtime, info);
            Current = TState::HeldElsewhere;
            return;
        }
    }
    DecideByFolderLock(directory, folder.Get(), info, runtime);
    if (InRuntime.Outcome() == TLockFile::TOutcome::Taken) {
        // Even a start that may not write comes forward for later ones; the
        // one the lock file names is found by its process too.
        const fs::path socket = SocketIn(runtime, info);
        const bool named = InFolder.Outcome() == TLockFile::TOutcome::Taken;
        if (const TLockFileHolder& ended = InFolder.Holder();
            named && ended.Process > 0 && ended.User == ::geteuid()) {
            ::unlink(SocketOf(runtime, ended).c_str()); // left by a holder that crashed
        }
        Listener = TComeForwardListener(socket, named ? SocketOf(runtime, ThisProcessAsHolder())
                                                      : fs::path());
        if (Current == TState::Held) {
            Socket = socket;
        }
    }
}

void TProfileFileLock::DecideByFolderLock(const fs::path& directory, int folder,
                                          const struct stat& info, const TRuntimeFolder& runtime) {
    InFolder = TLockFile(folder, FolderLockName, FolderLockMode(info), info.st_uid, info.st_gid);
    const fs::path lockFile = directory / FolderLockName;
    switch (FolderLockUse(InFolder.Outcome(), InFolder.Error().value(),
                          InRuntime.Outcome() == TLockFile::TOutcome::Taken)) {
    case TFolderLockUse::Writes:
        Current = TState::Held;
        return;
    case TFolderLockUse::WritesUnseen:
        Current = TState::Held;
        Unseen = {TFileOperation::Lock, lockFile, InFolder.Error()};
        return;
    case TFolderLockUse::Reads:
        break;
    }
    switch (InFolder.Outcome()) {
    case TLockFile::TOutcome::Busy: {
        Why = {TFileOperation::Lock, lockFile, ProblemError(TFileProblem::LockHeld)};
        HolderName = UserName(InFolder.Owner());
        // Only the lock file's words tell whose process it is.
        const TLockFileHolder& holder = InFolder.Holder();
        HeldByThisUser = holder.Process > 0 && holder.User == ::geteuid();
        if (HeldByThisUser && holder.Process != ::getpid() && !runtime.Path.empty()) {
            Socket = SocketOf(runtime, holder);
            SocketProcess = holder.Process;
        }
        return;
    }
    case TLockFile::TOutcome::NotOpened:
        Why = {TFileOperation::Lock, lockFile, InFolder.Error()};
        HolderName = UserName(InFolder.Owner());
        return;
    case TLockFile::TOutcome::Taken:
    case TLockFile::TOutcome::NotCreated:
    case TLockFile::TOutcome::NoLocks:
        break;
    }
    Why = {TFileOperation::Lock, lockFile, InFolder.Error()};
}

TFolderLockUse FolderLockUse(TLockFile::TOutcome folderLock, int error, bool runtimeHeld) {
    switch (folderLock) {
    case TLockFile::TOutcome::Taken:
        return TFolderLockUse::Writes;
    case TLockFile::TOutcome::NotCreated:
        // No save could write there either.
        return runtimeHeld && FolderTakesNoFile(error) ? TFolderLockUse::Writes
                                                       : TFolderLockUse::Reads;
    case TLockFile::TOutcome::NoLocks:
        return runtimeHeld ? TFolderLockUse::WritesUnseen : TFolderLockUse::Reads;
    case TLockFile::TOutcome::Busy:
    case TLockFile::TOutcome::NotOpened:
        break;
    }
    return TFolderLockUse::Reads;
}

fs::path ComeForwardSocketOf(const fs::path& file, const TRuntimeFolder& runtime) {
    const TLockPlace place = LockPlaceOf(file);
    struct stat info {};
    if (place.Error.Code || runtime.Path.empty() || ::stat(place.Directory.c_str(), &info) != 0) {
        return {};
    }
    return SocketIn(runtime, info);
}

} // namespace tessivar
