// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tessivar {

// Whether the house reading counts years from the Start of Spring, as the user
// last chose it; kept in $XDG_CONFIG_HOME/tessivar/tessivar.conf, never in the
// profile file. Off until chosen.
bool SavedSolarYearChoice();
void SaveSolarYearChoice(bool fromStartOfSpring);

} // namespace tessivar
