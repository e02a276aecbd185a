// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tessivar {

// The file of profiles in a folder, which the lock beside it is named after.
inline constexpr const char* ProfileFileName = "TESSIVAR.DB";

} // namespace tessivar
