// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/FileBackup.h"

#include "core/files/CreatedFile.h"
#include "core/files/FileDescriptor.h"
#include "core/files/FileLinks.h"
#include "core/files/SavingNames.h"

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tessivar {
namespace {

namespace fs = std::filesystem;
using enum TFileOperation;

// The one rule for backup names: FILE.bak, then FILE.bak.1, FILE.bak.2, ...
fs::path BackupName(const fs::path& file, int number) {
    fs::path name = file;
    name += std::string(BackupSuffix);
    if (number != 0) {
        name += "." + std::to_string(number);
    }
    return name;
}

// As renameat2(RENAME_NOREPLACE): 0 or errno. Where the filesystem cannot
// promise that, a name found free is taken; only another backup being made at
// that very moment could take it between the look and the rename.
int RenameIfFree(const fs::path& from, const fs::path& to, TSystemCalls& calls) {
    if (calls.RenameWith(from.c_str(), to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    struct stat taken {};
    if (::lstat(to.c_str(), &taken) == 0) {
        return EEXIST;
    }
    if (errno != ENOENT) {
        return errno;
    }
    return calls.Rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

TFileStatus FlushAndClose(TFileDescriptor& fd, const fs::path& source, TSystemCalls& calls) {
    if (calls.Sync(fd.Get()) != 0) {
        return Failed(FlushBackup, source, errno);
    }
    if (fd.Close() != 0) {
        return Failed(CloseBackup, source, errno);
    }
    return {};
}

// The bytes go to a saving name first, which the next save removes should
// this be killed, and only a complete copy takes a backup name.
TBackupResult CopyIntoBackup(const TFileDescriptor& in, const fs::path& source,
                             const struct stat& info, TSystemCalls& calls) {
    std::string name = SavingTemplateOf(source);
    TFileDescriptor out(calls.CreateNamed(name.data()));
    if (!out) {
        return {Failed(CreateBackup, source, errno), {}};
    }
    TCreatedFile copy(name);
    if (calls.SetMode(out.Get(), info.st_mode & 0777) != 0 && !KeepsNoModes(errno)) {
        return {Failed(SetBackupMode, source, errno), {}};
    }
    bool readFailed = false;
    if (const int error = CopyBytes(in.Get(), out.Get(), calls, readFailed); error != 0) {
        return {Failed(readFailed ? Read : WriteBackup, source, error), {}};
    }
    if (TFileStatus closed = FlushAndClose(out, source, calls); !closed) {
        return {std::move(closed), {}};
    }
    TBackupResult moved = MoveToBackup(copy.Get(), source, calls);
    if (moved.Status) {
        copy.Keep();
    }
    return moved;
}

// Puts the file under the first backup name that is free; `put` gives errno,
// or 0 once it is done.
template <typename TPut>
TBackupResult UnderFreeBackupName(const fs::path& file, TPut put) {
    for (int number = 0;; ++number) {
        fs::path name = BackupName(file, number);
        if (const int error = put(name); error != EEXIST) {
            return error != 0 ? TBackupResult{Failed(RenameBackup, std::move(name), error), {}}
                              : TBackupResult{{}, std::move(name)};
        }
    }
}

} // namespace

TBackupResult MoveToBackup(const fs::path& from, const fs::path& file, TSystemCalls& calls) {
    return UnderFreeBackupName(
        file, [&](const fs::path& name) { return RenameIfFree(from, name, calls); });
}

TBackupResult LinkToBackup(const fs::path& existing, const fs::path& file, TSystemCalls& calls) {
    return UnderFreeBackupName(file, [&](const fs::path& name) {
        return calls.Link(existing.c_str(), name.c_str()) == 0 ? 0 : errno;
    });
}

TBackupResult BackUpFile(const fs::path& file, TSystemCalls& calls) {
    // The file copied is the file whose links were checked.
    const TCheckedOpen in = OpenResolved(file, O_RDONLY, [](const struct stat& info) {
        return S_ISREG(info.st_mode) ? std::error_code()
                                     : ProblemError(TFileProblem::NotRegularFile);
    });
    const TResolvedPath& source = in.Target;
    if (source.Error != 0) {
        return {Failed(FollowLink, source.Untrusted ? source.Path : file, LinkError(source)), {}};
    }
    if (!source.Exists) {
        return {};
    }
    if (in.Refused) {
        return {Failed(CreateBackup, source.Path, in.Refused), {}};
    }
    if (!in.Fd) {
        return {Failed(Read, source.Path, in.OpenError), {}};
    }
    const fs::path directory = DirectoryOf(source.Path);
    const TFileDescriptor directoryFd(
        ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!directoryFd) {
        return {Failed(OpenDirectory, directory, errno), {}};
    }
    TBackupResult backup = CopyIntoBackup(in.Fd, source.Path, source.Info, calls);
    if (!backup.Status) {
        return backup;
    }
    // A backup that might not outlast a crash is no backup to count on.
    if (calls.Sync(directoryFd.Get()) != 0) {
        const int error = errno;
        ::unlink(backup.Backup.c_str());
        return {Failed(FlushDirectory, directory, error), {}};
    }
    return backup;
}

} // namespace tessivar
