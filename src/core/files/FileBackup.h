// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/FileError.h"
#include "core/files/SystemCalls.h"

#include <filesystem>
#include <string_view>

namespace tessivar {

struct TBackupResult {
    TFileStatus Status;
    std::filesystem::path Backup; // empty when there was no file to back up
};

// What a file's name takes to become its backup's: FILE.bak, FILE.bak.1, ...
inline constexpr std::string_view BackupSuffix = ".bak";

// Moves `from` to the first free name of FILE.bak, FILE.bak.1, FILE.bak.2, ...
// next to `file`, taken exclusively: an earlier backup is never overwritten.
TBackupResult MoveToBackup(const std::filesystem::path& from, const std::filesystem::path& file,
                           TSystemCalls& calls = SystemCalls());

// Gives `existing` (a path link(2) takes, such as /proc/self/fd/N) the first
// free backup name of `file` as a second name, taken only where free.
TBackupResult LinkToBackup(const std::filesystem::path& existing, const std::filesystem::path& file,
                           TSystemCalls& calls = SystemCalls());

// Keeps the bytes of `file` (links followed) under the first free backup name,
// as a copy written under a saving name and renamed into place, so that a kill
// cannot leave half of it and no later write to the file changes it. No file,
// no backup.
TBackupResult BackUpFile(const std::filesystem::path& file, TSystemCalls& calls = SystemCalls());

} // namespace tessivar
