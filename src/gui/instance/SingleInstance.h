// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/instance/LockDoubt.h"

#include <filesystem>
#include <optional>

namespace tessivar {

struct TKeptFile {
    // The status this start ends with, when it ends here.
    std::optional<int> Ended;
    // Set when this start cannot be sure to be the file's only writer: its
    // window must write nothing, and say why.
    TLockDoubt NotLocked;
};

// Keeps TESSIVAR.DB in `folder` (the current directory for none) to this
// process for as long as it runs, so that no second window writes it; a later
// start on the same file brings this one's main window to the front instead.
// When another process of this user's has the file already, asks it to come
// forward and ends. Needs the application object.
TKeptFile KeepProfileFileToThisProcess(const std::filesystem::path& folder);

} // namespace tessivar
