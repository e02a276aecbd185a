// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/FileDescriptor.h"
#include "core/files/FileError.h"

#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <system_error>

namespace tessivar {

struct TResolvedPath {
    std::filesystem::path Path; // on Untrusted, the link that is not followed
    int Error = 0;              // errno of the step that failed, or 0
    bool Untrusted = false;     // Error is EACCES for a link that is not followed
    bool Exists = false;        // Path was there, and Info says what it was
    struct stat Info {};
};

// The file a write to `file` lands in, symbolic links followed; it need not
// exist yet. As the kernel's protected_symlinks rule does in sticky folders,
// but in every folder, a link is followed only when this user or the owner of
// its folder made it: another user's link in a shared folder may name any
// file of this user's. Each link is read from the very link whose owner was
// looked at.
TResolvedPath ResolveLinks(std::filesystem::path file);

// Why the links of a path could not be followed.
inline std::error_code LinkError(const TResolvedPath& resolved) {
    return resolved.Untrusted ? ProblemError(TFileProblem::UntrustedLink)
                              : SystemError(resolved.Error);
}

// Why a file, as fstat(2) shows it, is not to be opened; none when it may be.
using TMayOpen = std::function<std::error_code(const struct stat& info)>;

// The file at the end of `file`'s links, opened as open(2) with `flags` only
// when it is the very file that was resolved and checked: a name that another
// user turns into a link, or swaps for another file, between the look and the
// open is looked at again, a few times, and then refused.
struct TCheckedOpen {
    TFileDescriptor Fd;      // open when nothing below is set
    TResolvedPath Target;    // Info of what Fd opened, once open
    std::error_code Refused; // the reason `mayOpen` gave
    int OpenError = 0;       // errno of open(2), or EAGAIN when the name kept changing
};

TCheckedOpen OpenResolved(const std::filesystem::path& file, int flags, const TMayOpen& mayOpen);

// The directory that holds `file`; "." for a bare name.
std::filesystem::path DirectoryOf(const std::filesystem::path& file);

// An errno of making a file that says the folder takes no new file from this
// user, so no save or output could write one there.
bool FolderTakesNoFile(int error);

// An errno of fchmod(2) or fchown(2) of a file this process made that says
// the file system keeps no mode or owner of a file's own (FAT: ENOSYS through
// FUSE, EPERM from the kernel's vfat): it has what the file system gives all.
bool KeepsNoModes(int error);

} // namespace tessivar
