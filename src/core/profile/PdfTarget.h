// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <sys/stat.h>
#include <system_error>

namespace tessivar {

// Why a PDF may not replace the existing regular file `info` at `path`, open
// for reading at its start at `fd`; none when it may. A PDF replaces only a
// PDF, or an empty file with no other name, and never one of the program's
// own files (a profile file, its backups, its lock, the homes and their
// plans), whatever it holds: it is judged by what it is, so that no name or
// link that leads to it lets a PDF over it.
std::error_code WhyNoPdfReplaces(const std::filesystem::path& path, int fd,
                                 const struct stat& info);

} // namespace tessivar
