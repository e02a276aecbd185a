// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/FileDescriptor.h"

#include <filesystem>

namespace tessivar {

// A folder held open, so that the files named through it stay that folder's
// when it is renamed or moved: a path through its descriptor
// (/proc/self/fd/N/NAME), which the kernel walks from the folder itself.
// Where /proc does not show the descriptor, the folder's path as given.
class THeldFolder {
public:
    explicit THeldFolder(const std::filesystem::path& folder);

    // `name` in the folder.
    std::filesystem::path PathOf(const std::filesystem::path& name) const;

private:
    TFileDescriptor Fd;
    std::filesystem::path Through;
};

// The path as its reader knows it: one through a held folder's descriptor
// names where that folder is now. Any other path stays as it is.
std::filesystem::path PathShown(const std::filesystem::path& path);

} // namespace tessivar
