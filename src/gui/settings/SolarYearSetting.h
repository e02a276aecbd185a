// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/FileError.h"

namespace tessivar {

// Whether the house reading counts years from the Start of Spring, as the user
// last chose it; kept in the user's settings (UserSettings.h), never in the
// profile file. Off until chosen.
bool SavedSolarYearChoice();

// Writes the choice through at once, or gives why it could not be kept there
// (a file where its folder should be, no right to write).
[[nodiscard]] TFileStatus SaveSolarYearChoice(bool fromStartOfSpring);

} // namespace tessivar
