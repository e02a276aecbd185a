// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace tessivar {

enum class TStatus { NoProfile, SelectProfile, Report };

// The whole text of the status box for a status, composed from its pieces.
std::string ComposeStatusText(TStatus status);

} // namespace tessivar
