// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/FileError.h"
#include "core/files/FileStamp.h"
#include "core/files/SystemCalls.h"
#include "core/session/SettingsText.h"

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace tessivar {

// Far more than the program writes; a longer file is taken as damaged.
inline constexpr std::size_t SettingsFileLimit = 1024 * 1024;

struct TSettingsRead {
    enum class TOutcome { Read, Missing, Damaged, Unreadable };
    TOutcome Outcome = TOutcome::Missing;
    TSettingsText Text; // empty unless Read
    TFileError Error;   // why, for Unreadable
    TFileStamp Stamp;   // of the file read, for Read and Damaged
};

// The settings file, at most SettingsFileLimit bytes. A symbolic link in its
// place is never followed: its folder's links are the user's own doing, a
// link in the folder may lead to any file, the profile file too.
TSettingsRead ReadSettingsFile(const std::filesystem::path& file);

struct TSettingsChange {
    TFileStatus Status;
    // Where the file that was there was kept: one that was damaged, or that
    // another program changed between the read and the replace.
    std::filesystem::path Backup;
};

// Sets `key` to `value` in the settings file, every other line kept: the file
// is read, changed and put in its place whole through the atomic replace, so
// that a failure or a signal leaves it as it was. Its folders are made,
// private to the user, where missing. A file that cannot be read is not
// replaced, nor a link.
TSettingsChange ChangeSettingsFile(const std::filesystem::path& file, std::string_view key,
                                   std::string_view value, TSystemCalls& calls = SystemCalls());

} // namespace tessivar
