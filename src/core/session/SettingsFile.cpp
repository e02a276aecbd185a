// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/session/SettingsFile.h"

#include "core/files/AtomicFile.h"
#include "core/files/FileLinks.h"
#include "core/files/WholeFile.h"

#include <cerrno>
#include <span>
#include <string>
#include <sys/stat.h>

namespace tessivar {
namespace {

namespace fs = std::filesystem;
using TOutcome = TSettingsRead::TOutcome;

// Looks at the name itself, not at what a link leads to. A name that cannot be looked up counts as
// no link, so a file not yet there passes.
bool IsLink(const fs::path& file) {
    struct stat named {};
    return ::lstat(file.c_str(), &named) == 0 && S_ISLNK(named.st_mode);
}

// Each missing folder on the way, private to the user as the XDG base
// directories ask; one that is there is left as it is.
TFileStatus MakeFolders(const fs::path& folder) {
    struct stat info {};
    // The empty path ends the recursion: for "a/b" the calls go to "a", then to "". A link to an
    // existing folder counts as there, since stat follows it.
    if (folder.empty() || ::stat(folder.c_str(), &info) == 0) {
        return {};
    }
    if (errno != ENOENT) {
        return Failed(TFileOperation::OpenDirectory, folder, errno);
    }
    // The parent comes first, since mkdir makes one level only.
    if (TFileStatus parent = MakeFolders(folder.parent_path()); !parent) {
        return parent;
    }
    // EEXIST is no failure: another process may have made the folder since the stat above.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return Failed(TFileOperation::WriteDirectory, DirectoryOf(folder), errno);
    }
    return {};
}

} // namespace

TSettingsRead ReadSettingsFile(const fs::path& file) {
    TSettingsRead read;
    struct stat named {};
    if (::lstat(file.c_str(), &named) != 0) {
        // Either error means that no file is there, so Outcome keeps its default, Missing.
        if (errno != ENOENT && errno != ENOTDIR) {
            read.Outcome = TOutcome::Unreadable;
            read.Error = {TFileOperation::Check, file, SystemError(errno)};
        }
        return read;
    }
    if (S_ISLNK(named.st_mode)) {
        read.Outcome = TOutcome::Unreadable;
        read.Error = {TFileOperation::Open, file, ProblemError(TFileProblem::NotFollowedLink)};
        return read;
    }
    TWholeFile whole = ReadWholeFile(file, SettingsFileLimit);
    // The file may have gone since the lstat above.
    if (whole.Missing) {
        return read;
    }
    // A file over the limit passes on to be Damaged, not Unreadable, so that a change can still
    // replace it.
    if (!whole.Status && !whole.TooLarge) {
        read.Outcome = TOutcome::Unreadable;
        read.Error = whole.Status.Failure;
        return read;
    }
    // Set before the parse, as a damaged file needs its stamp too.
    read.Stamp = whole.Stamp;
    std::optional<TSettingsText> text =
        whole.TooLarge ? std::nullopt : TSettingsText::Parse(whole.Bytes);
    if (!text) {
        read.Outcome = TOutcome::Damaged;
        return read;
    }
    read.Outcome = TOutcome::Read;
    read.Text = std::move(*text);
    return read;
}

TSettingsChange ChangeSettingsFile(const fs::path& file, std::string_view key,
                                   std::string_view value, TSystemCalls& calls) {
    TSettingsChange change;
    TSettingsRead read = ReadSettingsFile(file);
    if (read.Outcome == TOutcome::Unreadable) {
        change.Status = {read.Error};
        return change;
    }
    if (read.Outcome == TOutcome::Missing) {
        if (change.Status = MakeFolders(DirectoryOf(file)); !change.Status) {
            return change;
        }
    }
    // After Missing or Damaged the text is empty, so the new file holds just this key under its
    // section.
    read.Text.Set(key, value);
    const std::string text = read.Text.Text();
    // A link put in the file's place after the read is refused as well.
    TAtomicReplace replace(
        file, calls, TReplacing::Output, [&file](const fs::path&, int, const struct stat&) {
            return IsLink(file) ? ProblemError(TFileProblem::NotFollowedLink) : std::error_code();
        });
    const std::span<const unsigned char> bytes(reinterpret_cast<const unsigned char*>(text.data()),
                                               text.size());
    replace.Write({&bytes, 1});
    const TReplaceResult replaced =
        replace.Commit([&read](const fs::path& name, const struct stat& old) {
            // True asks for the old file to be kept as a backup. After Missing that covers a file
            // which appeared since the read; after Read, one whose stamp no longer matches.
            return read.Outcome != TOutcome::Read || !IsStill(read.Stamp, name, old);
        });
    change.Status = replaced.Status;
    change.Backup = replaced.Backup;
    return change;
}

} // namespace tessivar
