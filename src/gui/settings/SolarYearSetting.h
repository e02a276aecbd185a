// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

namespace tessivar {

// Whether the house reading counts years from the Start of Spring, as the user
// last chose it; kept in $XDG_CONFIG_HOME/tessivar/tessivar.conf, never in the
// profile file. Off until chosen.
bool SavedSolarYearChoice();

// Writes the choice through at once; returns the settings file's path when it
// could not be kept there (a file where its folder should be, no right to
// write), else nothing.
[[nodiscard]] std::optional<QString> SaveSolarYearChoice(bool fromStartOfSpring);

} // namespace tessivar
