// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <optional>

namespace tessivar {

// Keeps TESSIVAR.DB in `folder` (the current directory for none) to this
// process for as long as it runs, so that no second window writes it; a later
// start on the same file brings this one's main window to the front instead.
// When another process has the file already, asks it to come forward and
// returns the status this start ends with. Needs the application object.
std::optional<int> KeepProfileFileToThisProcess(const std::filesystem::path& folder);

} // namespace tessivar
