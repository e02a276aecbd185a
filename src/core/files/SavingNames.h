// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tessivar {

// The new file of a save is named FILE + SavingMark + six letters or digits,
// next to FILE: from the moment it is complete until it is renamed over FILE
// where the filesystem has unnamed files (Linux's O_TMPFILE), for the whole
// save where it has not. So that a killed save leaves nothing behind for long,
// every save that succeeds removes the regular files so named next to FILE.
// Where that name would be longer than the folder allows, FILE's name is cut
// and a hash of the whole name added, so that any name FILE may have fits.
inline constexpr std::string_view SavingMark = ".saving-";

// The saving name of `file` for mkstemp(3) to fill in.
std::string SavingTemplateOf(const std::filesystem::path& file);

// A saving name of `file` drawn at random, which may be taken.
std::filesystem::path RandomSavingNameOf(const std::filesystem::path& file);

// Removes the saving names of `file` that killed saves left, in the directory
// open as `directoryFd`. Only regular files: a link or a directory so named is
// nothing a save made. A save of another process caught between its link and
// its rename loses its new file and says so.
void RemoveLeftSavings(int directoryFd, const std::filesystem::path& file);

} // namespace tessivar
