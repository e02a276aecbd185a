// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "profile/FileStamp.h"

namespace tessivar {

// Both functions reduce a stat result to the fields that tell one state of a file from another.
// StampOf sets Exists without looking, so it must be given a stat that succeeded; StampOnDisk
// checks that first.
TFileStamp StampOf(const struct stat& info) {
    return {true,
            static_cast<std::uint64_t>(info.st_dev),
            static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::int64_t>(info.st_size),
            static_cast<std::int64_t>(info.st_mtim.tv_sec),
            static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
}

TFileStamp StampOnDisk(const std::filesystem::path& file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 ? StampOf(info) : TFileStamp{};
}

} // namespace tessivar
