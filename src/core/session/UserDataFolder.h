// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/common/Failure.h"

#include <filesystem>

namespace tessivar {

// Where a start from the desktop menu keeps TESSIVAR.DB, or why there is no
// such place (one line): $XDG_DATA_HOME/tessivar, by default ~/.local/share/tessivar, made with
// mode 0700 where missing. A TESSIVAR.DB that an earlier version left in the home folder is used
// where it lies while the data folder has none.
TResult<std::filesystem::path> ChooseUserDataFolder();

} // namespace tessivar
