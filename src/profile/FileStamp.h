// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <filesystem>
#include <sys/stat.h>

namespace tessivar {

// What a file was when this program last read or wrote it, to tell that
// another program has been at it since: a replaced file has another inode, a
// rewritten one another size or modification time. The kernel's file clock
// ticks every few milliseconds, so a rewrite of the same size within the tick
// of the last save goes unseen.
struct TFileStamp {
    bool Exists = false;
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::int64_t Size = 0;
    std::int64_t ModifiedSeconds = 0;
    std::int64_t ModifiedNanoseconds = 0;

    bool operator==(const TFileStamp&) const = default;
};

TFileStamp StampOf(const struct stat& info);

// The file that a write to `file` lands in, links followed; a stamp with
// Exists false when there is none, or it cannot be looked at.
TFileStamp StampOnDisk(const std::filesystem::path& file);

} // namespace tessivar
