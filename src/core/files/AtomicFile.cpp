// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/AtomicFile.h"

#include "core/files/CreatedFile.h"
#include "core/files/FileBackup.h"
#include "core/files/FileDescriptor.h"
#include "core/files/FileLinks.h"
#include "core/files/ProtectedFiles.h"
#include "core/files/SavingNames.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace tessivar {
namespace {

namespace fs = std::filesystem;
using enum TFileOperation;

// A taken name is drawn again, a few times before giving up.
constexpr int SavingNameDraws = 100;
// A file that comes and goes between the exchange and the rename that takes a
// free name is looked at again, a few times.
constexpr int PlacingTries = 10;

// What creat() would give: 0666 without the umask's bits. The umask is read
// from /proc, never set: the process has more than one thread. Without /proc,
// only the owner.
mode_t NewFileMode() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        unsigned int mask = 0;
        if (std::sscanf(line.c_str(), "Umask: %o", &mask) == 1) {
            return 0666 & ~static_cast<mode_t>(mask);
        }
    }
    return 0600;
}

// What the new file is to be like: the old one's mode, owner and group, or a
// new file's.
struct TNewFileLook {
    mode_t Mode = 0;
    std::optional<std::pair<uid_t, gid_t>> Owner;
};

// Exchanged, a directory or a pipe would come out to be thrown away.
TFileStatus RefuseNonRegular(TFileOperation operation, const fs::path& path,
                             const struct stat& info) {
    if (S_ISREG(info.st_mode)) {
        return {};
    }
    return Failed(operation, path,
                  S_ISDIR(info.st_mode) ? SystemError(EISDIR)
                                        : ProblemError(TFileProblem::NotRegularFile));
}

// What the name itself leads to, before its links are resolved by hand: a
// link of /proc (/dev/stdout) names a pipe or a terminal by no path.
TFileStatus CheckNamedFile(const fs::path& file, TReplacing replacing) {
    struct stat named {};
    if (::stat(file.c_str(), &named) == 0) {
        if (TFileStatus regular = RefuseNonRegular(Write, file, named); !regular) {
            return regular;
        }
    }
    if (replacing == TReplacing::Output && IsProtected(file)) {
        return Failed(Write, file, ProblemError(TFileProblem::ProtectedFile));
    }
    return {};
}

// What an output may replace, and the file that was there when it began.
struct TReplaceCheck {
    TMayReplace May;
    struct stat Checked {}; // st_ino 0 while nothing was there

    // Why the file at `name` now may not be replaced: none when it is the one
    // checked, when nothing is there, or when it passes.
    std::error_code WhyNot(const fs::path& name) const {
        struct stat now {};
        if (!May || (::lstat(name.c_str(), &now) != 0 && errno == ENOENT) ||
            (Checked.st_ino != 0 && SameFile(now, Checked))) {
            return {};
        }
        const TFileDescriptor fd(
            ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!fd || ::fstat(fd.Get(), &now) != 0) {
            return SystemError(errno);
        }
        if (!S_ISREG(now.st_mode)) {
            return ProblemError(TFileProblem::NotRegularFile);
        }
        return May(name, fd.Get(), now);
    }
};

// The existing file an output is about to replace, opened as the very file
// the link check found, so that what is judged is what is there.
TFileStatus CheckReplaceable(const fs::path& file, const TResolvedPath& target,
                             TReplaceCheck& check) {
    if (!check.May || !target.Exists) {
        return {};
    }
    const TCheckedOpen opened = OpenResolved(target.Path, O_RDONLY, [](const struct stat& info) {
        return S_ISREG(info.st_mode) ? std::error_code()
                                     : ProblemError(TFileProblem::NotRegularFile);
    });
    if (opened.Refused) {
        return Failed(Write, file, opened.Refused);
    }
    if (!opened.Fd) {
        return Failed(Open, target.Path, opened.OpenError != 0 ? opened.OpenError : ENOENT);
    }
    check.Checked = opened.Target.Info;
    if (const std::error_code refused =
            check.May(opened.Target.Path, opened.Fd.Get(), opened.Target.Info)) {
        return Failed(Write, file, refused);
    }
    return {};
}

// The file as the link check found it, so that the look is of the file the
// check passed.
TFileStatus LookForReplacing(const TResolvedPath& target, TNewFileLook& look) {
    if (!target.Exists) {
        look.Mode = NewFileMode();
        return {};
    }
    const struct stat& old = target.Info;
    if (TFileStatus regular = RefuseNonRegular(Replace, target.Path, old); !regular) {
        return regular;
    }
    look.Mode = old.st_mode & 07777;
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
        look.Owner.emplace(old.st_uid, old.st_gid);
    }
    return {};
}

// What linkat(2) can give a name to: the open file as /proc shows it.
std::string ProcPathOf(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

bool ProcShows(int fd) {
    struct stat opened {};
    struct stat shown {};
    return ::fstat(fd, &opened) == 0 && ::stat(ProcPathOf(fd).c_str(), &shown) == 0 &&
           SameFile(opened, shown);
}

// The filesystem, or a kernel before 3.11, has no unnamed files.
bool MeansNoUnnamedFiles(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// The filesystem, or the kernel, cannot exchange two names.
bool MeansNoExchange(int error) {
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

// The new file of a save while it is written: unnamed, or where that cannot
// be, under a saving name that goes again unless the save succeeds. Errors
// name the file being saved: the temporary name means nothing to a reader.
struct TTemporaryFile {
    TFileDescriptor Fd;
    std::optional<TCreatedFile> Named;
};

// For an output, a folder that takes no new file from this user is what to
// name; a save names its file (its folder was told at start-up).
TFileStatus CreatingFailed(const fs::path& target, int error, TReplacing replacing) {
    const bool folderRefuses = FolderTakesNoFile(error);
    return folderRefuses && replacing == TReplacing::Output
               ? Failed(WriteDirectory, DirectoryOf(target), error)
               : Failed(CreateTemporary, target, error);
}

// Unnamed until complete, so that a kill before leaves nothing behind; linkat
// names it through /proc, so without /proc it is named from the start.
TFileStatus CreateTemporaryFile(const TFileDescriptor& directoryFd, const fs::path& target,
                                TReplacing replacing, TSystemCalls& calls,
                                TTemporaryFile& temporary) {
    temporary.Fd = TFileDescriptor(calls.OpenUnnamed(directoryFd.Get(), 0600));
    if (!temporary.Fd && !MeansNoUnnamedFiles(errno)) {
        return CreatingFailed(target, errno, replacing);
    }
    if (temporary.Fd && !ProcShows(temporary.Fd.Get())) {
        temporary.Fd.Close();
    }
    if (!temporary.Fd) {
        std::string name = SavingTemplateOf(target);
        temporary.Fd = TFileDescriptor(calls.CreateNamed(name.data()));
        if (!temporary.Fd) {
            return CreatingFailed(target, errno, replacing);
        }
        temporary.Named.emplace(std::move(name));
    }
    return {};
}

// The owner and group this user may give the file, the owner first, since
// giving away a file clears its set-id bits; then the mode. Where the file
// system keeps none, the file has what it gives.
TFileStatus TakeLook(int fd, const fs::path& target, const TNewFileLook& look,
                     TSystemCalls& calls) {
    if (look.Owner) {
        const auto [owner, group] = *look.Owner;
        if (calls.SetOwner(fd, owner, group) != 0 &&
            (!KeepsNoModes(errno) ||
             (errno == EPERM && calls.SetOwner(fd, static_cast<uid_t>(-1), group) != 0 &&
              !KeepsNoModes(errno)))) {
            return Failed(SetTemporaryMode, target, errno);
        }
    }
    if (calls.SetMode(fd, look.Mode) != 0 && !KeepsNoModes(errno)) {
        return Failed(SetTemporaryMode, target, errno);
    }
    return {};
}

// Gives the complete unnamed file a free saving name of `target`.
TFileStatus NameUnnamed(TTemporaryFile& temporary, const fs::path& target, TSystemCalls& calls) {
    if (temporary.Named) {
        return {};
    }
    const std::string unnamed = ProcPathOf(temporary.Fd.Get());
    for (int draw = 0; draw < SavingNameDraws; ++draw) {
        fs::path name = RandomSavingNameOf(target);
        if (calls.Link(unnamed.c_str(), name.c_str()) == 0) {
            temporary.Named.emplace(std::move(name));
            return {};
        }
        if (errno != EEXIST) {
            return Failed(NameTemporary, target, errno);
        }
    }
    return Failed(NameTemporary, target, EEXIST);
}

// The file that came out of the exchange, under the temporary name: kept as
// a backup when wanted, else removed with the temporary name. Should it be
// wanted and cannot be kept, the exchange is undone, and the save fails.
TFileStatus DealWithReplaced(TTemporaryFile& temporary, const fs::path& target,
                             const struct stat& lookedAt, const TKeepReplaced& keepReplaced,
                             const TReplaceCheck& check, TSystemCalls& calls,
                             TReplaceResult& result) {
    const fs::path& name = temporary.Named->Get();
    // What came in since the replace began goes back where it was.
    if (const std::error_code refused = check.WhyNot(name)) {
        if (calls.RenameWith(name.c_str(), target.c_str(), RENAME_EXCHANGE) == 0) {
            result.Placed = false;
        } else {
            temporary.Named->Keep();
        }
        return Failed(Write, target, refused);
    }
    if (LookNow(AT_FDCWD, name.c_str(), result.Replaced) != 0) {
        return {};
    }
    // The exchange itself sets the change time: the one from just before
    // counts, if it was the same file then.
    if (SameFile(result.Replaced, lookedAt)) {
        result.Replaced.st_ctim = lookedAt.st_ctim;
    }
    if (!keepReplaced || !keepReplaced(name, result.Replaced)) {
        return {};
    }
    TBackupResult kept = MoveToBackup(name, target, calls);
    if (kept.Status) {
        result.Backup = std::move(kept.Backup);
        return {};
    }
    if (calls.RenameWith(name.c_str(), target.c_str(), RENAME_EXCHANGE) == 0) {
        result.Placed = false;
    } else {
        // Neither kept nor put back: it stays under the temporary name, to be found.
        temporary.Named->Keep();
    }
    return std::move(kept.Status);
}

// Where there is no exchange: a look, a copy when wanted, then the rename. A
// program that puts its file in place between the look and the rename loses it.
TFileStatus RenameOverAfterACopy(TTemporaryFile& temporary, const fs::path& target,
                                 const TKeepReplaced& keepReplaced, const TReplaceCheck& check,
                                 TSystemCalls& calls, TReplaceResult& result) {
    if (const std::error_code refused = check.WhyNot(target)) {
        return Failed(Write, target, refused);
    }
    if (keepReplaced && LookNow(AT_FDCWD, target.c_str(), result.Replaced) == 0 &&
        keepReplaced(target, result.Replaced)) {
        TBackupResult kept = BackUpFile(target, calls);
        if (!kept.Status) {
            return std::move(kept.Status);
        }
        result.Backup = std::move(kept.Backup);
    }
    if (calls.Rename(temporary.Named->Get().c_str(), target.c_str()) != 0) {
        const int error = errno;
        if (!result.Backup.empty()) {
            ::unlink(result.Backup.c_str());
            result.Backup.clear();
        }
        return Failed(Replace, target, error);
    }
    temporary.Named->Keep();
    result.Placed = true;
    return {};
}

// The filesystem, or its rule for this file, gives no file a second name.
bool MeansNoHardLinks(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == EMLINK || error == ENOSYS;
}

// The file about to be renamed over, given a free backup name as a second
// name, so that what is written into it until it goes stays there to be
// looked at. Neither linked nor failed where it cannot be so linked.
struct TLinkedOld {
    TFileStatus Status;
    fs::path Backup;         // set when linked
    struct stat LookedAt {}; // just before the link
};

TLinkedOld LinkOldToBackup(const fs::path& target, TSystemCalls& calls) {
    // Through its descriptor, so that the name linked is the regular file
    // looked at, never what a link put there meanwhile names.
    const TFileDescriptor old(::open(target.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    TLinkedOld linked;
    if (!old || LookNow(old.Get(), "", linked.LookedAt) != 0 || !S_ISREG(linked.LookedAt.st_mode) ||
        !ProcShows(old.Get())) {
        return linked;
    }
    TBackupResult backup = LinkToBackup(ProcPathOf(old.Get()), target, calls);
    if (backup.Status) {
        linked.Backup = std::move(backup.Backup);
    } else if (!MeansNoHardLinks(backup.Status.Failure.Code.value())) {
        linked.Status = std::move(backup.Status);
    }
    return linked;
}

// After the rename: the old file under its backup name, kept when wanted,
// else removed.
void KeepOrDropLinkedOld(const TLinkedOld& old, const TKeepReplaced& keepReplaced,
                         TReplaceResult& result) {
    if (LookNow(AT_FDCWD, old.Backup.c_str(), result.Replaced) != 0) {
        return;
    }
    // The link and the rename set the change time: the one from just before
    // counts, as after an exchange.
    if (SameFile(result.Replaced, old.LookedAt)) {
        result.Replaced.st_ctim = old.LookedAt.st_ctim;
    }
    if (keepReplaced(old.Backup, result.Replaced)) {
        result.Backup = old.Backup;
    } else {
        ::unlink(old.Backup.c_str());
    }
}

// Where there is no exchange but there are hard links: the old file keeps a
// second name over the rename, and where there is none, the new file is
// linked in, which no file that appears meanwhile can lose. Only a program
// that renames its own file over the old one between the link and the rename
// loses it. Unset: look again.
std::optional<TFileStatus> RenameOverKeepingTheOld(TTemporaryFile& temporary,
                                                   const fs::path& target,
                                                   const TKeepReplaced& keepReplaced,
                                                   const TReplaceCheck& check, TSystemCalls& calls,
                                                   TReplaceResult& result) {
    const fs::path& name = temporary.Named->Get();
    struct stat there {};
    if (::lstat(target.c_str(), &there) != 0 && errno == ENOENT) {
        if (calls.Link(name.c_str(), target.c_str()) == 0) {
            // Gone before the new file's stamp is taken, as its link count
            // sets the change time.
            ::unlink(name.c_str());
            temporary.Named->Keep();
            result.Placed = true;
            return TFileStatus{};
        }
        if (errno == EEXIST) {
            return std::nullopt;
        }
        if (!MeansNoHardLinks(errno)) {
            return Failed(Replace, target, errno);
        }
        return RenameOverAfterACopy(temporary, target, keepReplaced, check, calls, result);
    }
    if (const std::error_code refused = check.WhyNot(target)) {
        return Failed(Write, target, refused);
    }
    if (!keepReplaced) {
        return RenameOverAfterACopy(temporary, target, keepReplaced, check, calls, result);
    }
    TLinkedOld old = LinkOldToBackup(target, calls);
    if (!old.Status) {
        return std::move(old.Status);
    }
    if (old.Backup.empty()) {
        return RenameOverAfterACopy(temporary, target, keepReplaced, check, calls, result);
    }
    // Another file renamed in meanwhile is looked at again, with its own link.
    if (::lstat(target.c_str(), &there) != 0 || !SameFile(there, old.LookedAt)) {
        ::unlink(old.Backup.c_str());
        return std::nullopt;
    }
    if (calls.Rename(name.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(old.Backup.c_str());
        return Failed(Replace, target, error);
    }
    temporary.Named->Keep();
    result.Placed = true;
    KeepOrDropLinkedOld(old, keepReplaced, result);
    return TFileStatus{};
}

// From here on the new file is the file. Exchanged with what is there, or
// where nothing is, given the free name; a file that appears or goes meanwhile
// is looked at again.
TFileStatus PutInPlace(TTemporaryFile& temporary, const fs::path& target,
                       const TKeepReplaced& keepReplaced, const TReplaceCheck& check,
                       TSystemCalls& calls, TReplaceResult& result) {
    const fs::path& name = temporary.Named->Get();
    for (int tries = 0; tries < PlacingTries; ++tries) {
        struct stat lookedAt {};
        ::lstat(target.c_str(), &lookedAt);
        if (calls.RenameWith(name.c_str(), target.c_str(), RENAME_EXCHANGE) == 0) {
            result.Placed = true;
            return DealWithReplaced(temporary, target, lookedAt, keepReplaced, check, calls,
                                    result);
        }
        if (MeansNoExchange(errno)) {
            if (std::optional<TFileStatus> placed = RenameOverKeepingTheOld(
                    temporary, target, keepReplaced, check, calls, result)) {
                return std::move(*placed);
            }
            continue;
        }
        if (errno != ENOENT) {
            return Failed(Replace, target, errno);
        }
        if (calls.RenameWith(name.c_str(), target.c_str(), RENAME_NOREPLACE) == 0) {
            temporary.Named->Keep();
            result.Placed = true;
            return {};
        }
        if (MeansNoExchange(errno)) {
            if (std::optional<TFileStatus> placed = RenameOverKeepingTheOld(
                    temporary, target, keepReplaced, check, calls, result)) {
                return std::move(*placed);
            }
            continue;
        }
        if (errno != EEXIST) {
            return Failed(Replace, target, errno);
        }
    }
    return Failed(Replace, target, EEXIST);
}

} // namespace

struct TAtomicReplace::TState {
    fs::path Target; // links resolved
    fs::path Directory;
    TFileDescriptor DirectoryFd;
    TTemporaryFile Temporary;
    TReplaceCheck Check;
};

TAtomicReplace::TAtomicReplace(fs::path file, TSystemCalls& calls, TReplacing replacing,
                               TMayReplace mayReplace)
    : Calls(calls), State(std::make_unique<TState>()) {
    State->Check.May = std::move(mayReplace);
    if (Progress = CheckNamedFile(file, replacing); !Progress) {
        return;
    }
    const TResolvedPath target = ResolveLinks(file);
    if (target.Error != 0) {
        // The link that is not followed, which need not be the first.
        Progress = Failed(FollowLink, target.Untrusted ? target.Path : file, LinkError(target));
        return;
    }
    State->Target = target.Path;
    TNewFileLook look;
    if (Progress = LookForReplacing(target, look); !Progress) {
        return;
    }
    if (Progress = CheckReplaceable(file, target, State->Check); !Progress) {
        return;
    }
    // Opened first, so that nothing short of a failing disk stops the save
    // once the new file has taken the old one's place.
    State->Directory = DirectoryOf(State->Target);
    State->DirectoryFd =
        TFileDescriptor(::open(State->Directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!State->DirectoryFd) {
        Progress = Failed(OpenDirectory, State->Directory, errno);
        return;
    }
    Progress =
        CreateTemporaryFile(State->DirectoryFd, State->Target, replacing, Calls, State->Temporary);
    // The look goes first, so that the flush covers it too.
    if (Progress) {
        Progress = TakeLook(State->Temporary.Fd.Get(), State->Target, look, Calls);
    }
}

TAtomicReplace::~TAtomicReplace() = default;

const TFileStatus& TAtomicReplace::Write(TPieces pieces) {
    if (Progress) {
        if (const int error = WriteAll(State->Temporary.Fd.Get(), pieces, Calls); error != 0) {
            Progress = Failed(WriteTemporary, State->Target, error);
        }
    }
    return Progress;
}

TReplaceResult TAtomicReplace::Commit(const TKeepReplaced& keepReplaced) {
    TReplaceResult result;
    TFileStatus& status = result.Status;
    status = std::exchange(Progress, Failed(TFileOperation::Write, State->Target, EALREADY));
    if (!status) {
        return result;
    }
    const fs::path& target = State->Target;
    TTemporaryFile& temporary = State->Temporary;
    if (Calls.Sync(temporary.Fd.Get()) != 0) {
        status = Failed(FlushTemporary, target, errno);
    }
    if (status) {
        status = NameUnnamed(temporary, target, Calls);
    }
    if (status) {
        status = PutInPlace(temporary, target, keepReplaced, State->Check, Calls, result);
    }
    // Renaming changes the new file's change time: looked at once in place.
    if (result.Placed) {
        struct stat written {};
        if (::fstat(temporary.Fd.Get(), &written) != 0) {
            status = status ? Failed(Check, target, errno) : status;
        } else {
            result.Written = StampOfOpenFile(temporary.Fd.Get(), written);
        }
    }
    if (temporary.Fd.Close() != 0 && status) {
        status = Failed(CloseTemporary, target, errno);
    }
    if (!result.Placed) {
        return result;
    }
    RemoveLeftSavings(State->DirectoryFd.Get(), target);
    if (Calls.Sync(State->DirectoryFd.Get()) != 0 && status) {
        status = Failed(FlushDirectory, State->Directory, errno);
    }
    return result;
}

TReplaceResult ReplaceFileAtomically(const fs::path& file, const TNextPieces& nextPieces,
                                     TSystemCalls& calls, const TKeepReplaced& keepReplaced,
                                     TReplacing replacing) {
    TAtomicReplace replace(file, calls, replacing);
    for (TPieces pieces = nextPieces(); replace.Status() && !pieces.empty();
         pieces = nextPieces()) {
        replace.Write(pieces);
    }
    return replace.Commit(keepReplaced);
}

} // namespace tessivar
