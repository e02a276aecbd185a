// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/FileError.h"

#include <filesystem>
#include <system_error>

namespace tessivar {

struct TResolvedPath {
    std::filesystem::path Path;
    int Error = 0;          // errno of the step that failed, or 0
    bool Untrusted = false; // Error is EACCES for a link that is not followed
};

// The file a write to `file` lands in, symbolic links followed; it need not
// exist yet. As the kernel's protected_symlinks rule does in sticky folders,
// but in every folder, a link is followed only when this user or the owner of
// its folder made it: another user's link in a shared folder may name any
// file of this user's.
TResolvedPath ResolveLinks(std::filesystem::path file);

// Why the links of a path could not be followed.
inline std::error_code LinkError(const TResolvedPath& resolved) {
    return resolved.Untrusted ? ProblemError(TFileProblem::UntrustedLink)
                              : SystemError(resolved.Error);
}

// The directory that holds `file`; "." for a bare name.
std::filesystem::path DirectoryOf(const std::filesystem::path& file);

} // namespace tessivar
