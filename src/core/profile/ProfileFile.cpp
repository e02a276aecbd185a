// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/profile/ProfileFile.h"

#include "core/files/AtomicFile.h"
#include "core/files/FileDescriptor.h"
#include "core/files/FileLinks.h"
#include "core/profile/ProfileFormat.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace tessivar {
namespace {

namespace fs = std::filesystem;

// No write bit for anyone: read-only even for root, whose open() would not
// mind the bits.
bool IsReadOnly(const struct stat& info) {
    return (info.st_mode & 0222) == 0;
}

// An existing file opened for reading and writing, or why not. Whatever keeps
// it from being opened so (permission, owner, a read-only mount, no regular
// file) makes it read-only; only a file that is not there is missing.
struct TOpenedFile {
    TFileDescriptor Fd;
    struct stat Info {}; // of what Fd opened
    bool Missing = false;
    TFileError ReadOnlyReason;
};

// Whether the file is opened to be saved over later, or only to be read.
enum class TAccess { ReadWrite, Read };

std::error_code ReadOnlyReasonOf(const struct stat& info, TAccess access) {
    if (S_ISDIR(info.st_mode)) {
        return SystemError(EISDIR);
    }
    if (!S_ISREG(info.st_mode)) {
        return ProblemError(TFileProblem::NotRegularFile);
    }
    return access == TAccess::ReadWrite && IsReadOnly(info)
               ? ProblemError(TFileProblem::ReadOnlyFile)
               : std::error_code();
}

TOpenedFile OpenProfileFile(const fs::path& file, TAccess access) {
    TOpenedFile opened;
    const auto refuse = [&](TFileOperation operation, const fs::path& path, std::error_code code) {
        opened.ReadOnlyReason = {operation, path, code};
    };
    TCheckedOpen checked =
        OpenResolved(file, access == TAccess::Read ? O_RDONLY : O_RDWR,
                     [access](const struct stat& info) { return ReadOnlyReasonOf(info, access); });
    const TResolvedPath& target = checked.Target;
    if (target.Untrusted) {
        // The link that is not followed, which need not be the first.
        refuse(TFileOperation::FollowLink, target.Path, LinkError(target));
    } else if (target.Error != 0 || !target.Exists) {
        opened.Missing = target.Error == 0 || target.Error == ENOTDIR;
        refuse(TFileOperation::Check, file, SystemError(target.Error != 0 ? target.Error : ENOENT));
    } else if (checked.Refused) {
        refuse(TFileOperation::Check, file, checked.Refused);
    } else if (!checked.Fd) {
        refuse(TFileOperation::Open, file, SystemError(checked.OpenError));
    } else {
        opened.Fd = std::move(checked.Fd);
        opened.Info = target.Info;
    }
    return opened;
}

TParsedProfileFile MissingFile() {
    return {std::make_unique<TProfileCollection>(),
            {TLoadReport::TOutcome::Missing, 0, {}, {}, {}}};
}

TParsedProfileFile ReadOnlyFile(TFileError reason) {
    return {std::make_unique<TProfileCollection>(),
            {TLoadReport::TOutcome::ReadOnly, 0, std::move(reason), {}, {}}};
}

TParsedProfileFile ReadProfileFile(const fs::path& file, TAccess access) {
    const TOpenedFile opened = OpenProfileFile(file, access);
    if (opened.Missing) {
        return MissingFile();
    }
    if (!opened.Fd) {
        return ReadOnlyFile(opened.ReadOnlyReason);
    }
    const TFileDescriptor& fd = opened.Fd;
    // One pass through a small buffer: the profiles are the only copy of the
    // file in memory, and reading stops where more bytes could change nothing.
    TProfileFileParser parser;
    unsigned char buffer[64 * 1024];
    bool readFailed = false;
    while (parser.WantsMore()) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            readFailed = got < 0;
            break;
        }
        parser.Feed({buffer, static_cast<std::size_t>(got)});
    }
    TParsedProfileFile parsed = parser.Finish();
    if (readFailed) {
        parsed.Report.Outcome = TLoadReport::TOutcome::Damaged;
    }
    parsed.Report.Stamp = StampOfOpenFile(fd.Get(), opened.Info);
    return parsed;
}

// Why the file must not be replaced, before anything is written; fine when it
// may.
TFileStatus CheckReplaceable(const fs::path& file) {
    const TOpenedFile opened = OpenProfileFile(file, TAccess::ReadWrite);
    if (opened.Missing || opened.Fd) {
        return {};
    }
    // The file, or the link of another user's on the way to it.
    return Failed(TFileOperation::Save, opened.ReadOnlyReason.Path, opened.ReadOnlyReason.Code);
}

// Whether a save could create its new file beside `file`, as this user.
TFileError CheckFolderWritable(const fs::path& file) {
    const fs::path folder = DirectoryOf(ResolveLinks(file).Path);
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0) {
        return {};
    }
    return {TFileOperation::WriteDirectory, folder, SystemError(errno)};
}

} // namespace

fs::path ProfileFileIn(const fs::path& folder) {
    return folder.empty() ? fs::path(ProfileFileName) : folder / ProfileFileName;
}

std::unique_ptr<TProfileCollection> LoadProfileFile(const fs::path& file, TLoadReport* report) {
    TParsedProfileFile parsed = ReadProfileFile(file, TAccess::ReadWrite);
    if (parsed.Report.Outcome != TLoadReport::TOutcome::ReadOnly) {
        parsed.Report.FolderReadOnly = CheckFolderWritable(file);
    }
    if (report != nullptr) {
        *report = parsed.Report;
    }
    return std::move(parsed.Profiles);
}

std::unique_ptr<TProfileCollection> ReadProfilesOnly(const fs::path& file, TLoadReport* report) {
    TParsedProfileFile parsed = ReadProfileFile(file, TAccess::Read);
    if (report != nullptr) {
        *report = parsed.Report;
    }
    return std::move(parsed.Profiles);
}

TSaveResult SaveProfileFile(const TProfileCollection& profiles, const fs::path& file,
                            const TSaveOptions& options, const std::optional<TFileStamp>& lastKnown,
                            TSystemCalls& calls) {
    TSaveResult result;
    if (TFileStatus replaceable = CheckReplaceable(file); !replaceable) {
        result.Error = std::move(replaceable.Failure);
        return result;
    }
    const auto changed = [&lastKnown](const fs::path& name, const struct stat& replaced) {
        return lastKnown && !IsStill(*lastKnown, name, replaced);
    };
    TProfileFileEncoder encoder(profiles);
    bool keptChanged = false;
    const TReplaceResult replaced = ReplaceFileAtomically(
        file, [&encoder] { return encoder.Next(); }, calls,
        [&](const fs::path& name, const struct stat& old) {
            keptChanged = changed(name, old);
            return options.BackUpExistingFirst || keptChanged;
        },
        TReplacing::ProtectedFile);
    result.Saved = static_cast<bool>(replaced.Status);
    result.Error = replaced.Status.Failure;
    result.Backup = replaced.Backup;
    result.KeptChangedFile = !replaced.Backup.empty() && keptChanged;
    if (replaced.Placed) {
        result.Stamp = replaced.Written;
    }
    return result;
}

} // namespace tessivar
