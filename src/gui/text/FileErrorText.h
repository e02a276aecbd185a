// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/FileError.h"

#include <QString>
#include <filesystem>
#include <system_error>

namespace tessivar {

// A file refusal in words, the one place they are made: what was being done,
// to which file (its full path), and why, e.g. "Cannot write the temporary
// file for /home/ann/TESSIVAR.DB: No space left on device".
QString FileErrorText(const TFileError& error);

// A path as the user is told it: in full, "." and ".." gone.
QString FullPathText(const std::filesystem::path& path);

// Only the why: "Permission denied", "the file is read-only".
QString FileProblemText(std::error_code code);

// The why of a refusal of `file`, naming the link another user made where it
// is not `file` itself but one on the way to it.
QString FileReasonText(const TFileError& reason, const std::filesystem::path& file);

} // namespace tessivar
