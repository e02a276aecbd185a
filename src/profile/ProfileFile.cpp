// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "profile/ProfileFile.h"

#include "profile/AtomicFile.h"
#include "profile/FileDescriptor.h"
#include "profile/ProfileFormat.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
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
    std::string ReadOnlyReason;
};

std::string ReadOnlyReasonOf(const struct stat& info) {
    if (S_ISDIR(info.st_mode)) {
        return std::generic_category().message(EISDIR);
    }
    if (!S_ISREG(info.st_mode)) {
        return "it is not a regular file";
    }
    return IsReadOnly(info) ? "the file is read-only" : std::string();
}

TOpenedFile OpenForReadingAndWriting(const fs::path& file) {
    TOpenedFile opened;
    // Looked at before it is opened: opening a pipe or a device may block or
    // do something.
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        opened.Missing = errno == ENOENT || errno == ENOTDIR;
        opened.ReadOnlyReason = std::generic_category().message(errno);
        return opened;
    }
    if (opened.ReadOnlyReason = ReadOnlyReasonOf(info); !opened.ReadOnlyReason.empty()) {
        return opened;
    }
    opened.Fd = TFileDescriptor(::open(file.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY));
    if (!opened.Fd) {
        opened.ReadOnlyReason = std::generic_category().message(errno);
    } else if (::fstat(opened.Fd.Get(), &opened.Info) != 0) {
        opened.ReadOnlyReason = std::generic_category().message(errno);
    } else {
        // What was opened is what counts, should the name have changed meanwhile.
        opened.ReadOnlyReason = ReadOnlyReasonOf(opened.Info);
    }
    if (!opened.ReadOnlyReason.empty()) {
        opened.Fd.Close();
    }
    return opened;
}

TParsedProfileFile MissingFile() {
    return {std::make_unique<TProfileCollection>(), {TLoadReport::TOutcome::Missing, 0, {}, {}}};
}

TParsedProfileFile ReadOnlyFile(std::string reason) {
    return {std::make_unique<TProfileCollection>(),
            {TLoadReport::TOutcome::ReadOnly, 0, std::move(reason), {}}};
}

TParsedProfileFile ReadProfileFile(const fs::path& file) {
    const TOpenedFile opened = OpenForReadingAndWriting(file);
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
    parsed.Report.Stamp = StampOf(opened.Info);
    return parsed;
}

// Why the file must not be replaced, before anything is written; empty when it
// may. `onDisk` is what the same look found there: nothing when it is missing.
TFileStatus CheckReplaceable(const fs::path& file, TFileStamp& onDisk) {
    const TOpenedFile opened = OpenForReadingAndWriting(file);
    if (opened.Fd) {
        onDisk = StampOf(opened.Info);
    }
    if (opened.Missing || opened.Fd) {
        return {};
    }
    return FileFailure("Cannot save", file, opened.ReadOnlyReason);
}

} // namespace

fs::path ProfileFileIn(const fs::path& folder) {
    return folder.empty() ? fs::path(ProfileFileName) : folder / ProfileFileName;
}

std::unique_ptr<TProfileCollection> LoadProfileFile(const fs::path& file, TLoadReport* report) {
    TParsedProfileFile parsed = ReadProfileFile(file);
    if (report != nullptr) {
        *report = parsed.Report;
    }
    return std::move(parsed.Profiles);
}

TSaveResult SaveProfileFile(const TProfileCollection& profiles, const fs::path& file,
                            const TSaveOptions& options,
                            const std::optional<TFileStamp>& lastKnown) {
    TSaveResult result;
    TFileStamp onDisk;
    if (TFileStatus replaceable = CheckReplaceable(file, onDisk); !replaceable) {
        result.Reason = std::move(replaceable.Failure);
        return result;
    }
    // A file that has vanished since has nothing to keep.
    const bool changed = lastKnown && onDisk.Exists && onDisk != *lastKnown;
    if (options.BackUpExistingFirst || changed) {
        TBackupResult backup = BackUpFile(file);
        if (!backup.Status) {
            result.Reason = std::move(backup.Status.Failure);
            return result;
        }
        result.Backup = std::move(backup.Backup);
        result.KeptChangedFile = changed && !result.Backup.empty();
    }
    TProfileFileEncoder encoder(profiles);
    struct stat written {};
    TFileStatus replaced = ReplaceFileAtomically(
        file, [&encoder] { return encoder.Next(); }, SystemFileWriter(), &written);
    result.Saved = static_cast<bool>(replaced);
    result.Reason = std::move(replaced.Failure);
    if (result.Saved) {
        result.Stamp = StampOf(written);
    } else if (result.KeptChangedFile) {
        result.Stamp = onDisk;
    }
    return result;
}

} // namespace tessivar
