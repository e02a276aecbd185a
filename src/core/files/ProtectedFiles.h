// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/FileDescriptor.h"

#include <filesystem>
#include <sys/stat.h>

namespace tessivar {

// Keeps the outputs of this process (a PDF) off a file it holds its data in,
// for as long as it lives: no output may replace that file by any of its
// names (another path, a symbolic or a hard link), nor take its name while
// it is not there yet. The file's own save is no output. Its folder is held
// open, so that a renamed or moved folder keeps it protected.
class TProtectedFile {
public:
    explicit TProtectedFile(const std::filesystem::path& file);
    ~TProtectedFile();
    TProtectedFile(const TProtectedFile&) = delete;
    TProtectedFile& operator=(const TProtectedFile&) = delete;

    // Whether `target` (what stat(2) shows, null when nothing is there), at
    // `targetPlace` (absolute, links resolved), is this file or takes its place.
    bool Is(const struct stat* target, const std::filesystem::path& targetPlace) const;

private:
    std::filesystem::path Name;
    TFileDescriptor Folder;
};

// Whether `target`, its links resolved, is one of the protected files or would
// take the place of one that is not there. Looked at when asked, since every
// save gives the protected file a new inode.
bool IsProtected(const std::filesystem::path& target);

} // namespace tessivar
