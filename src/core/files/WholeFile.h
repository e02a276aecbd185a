// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/FileError.h"
#include "core/files/FileStamp.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace tessivar {

struct TWholeFile {
    TFileStatus Status;
    bool Missing = false;  // no such file; Status says so too
    bool TooLarge = false; // more than the limit; nothing read
    std::string Bytes;
    TFileStamp Stamp;
};

// All of a regular file of at most `limit` bytes, its links followed as a
// save follows them (FileLinks).
TWholeFile ReadWholeFile(const std::filesystem::path& file, std::size_t limit);

} // namespace tessivar
