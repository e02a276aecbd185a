// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>

namespace tessivar {

struct TResolvedPath {
    std::filesystem::path Path;
    int Error = 0; // errno of the step that failed, or 0
};

// The file a write to `file` lands in, symbolic links followed; it need not
// exist yet.
TResolvedPath ResolveLinks(std::filesystem::path file);

// The directory that holds `file`; "." for a bare name.
std::filesystem::path DirectoryOf(const std::filesystem::path& file);

} // namespace tessivar
