// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/common/Phrase.h"

namespace tessivar {

enum class TStatus { NoProfile, SelectProfile, Report };

// The one rule of the main window's state: its status, and with it whether the
// commands that need a profile are on (only for Report).
constexpr TStatus StatusOf(int profileCount, bool profileSelected) {
    if (profileCount == 0) {
        return TStatus::NoProfile;
    }
    return profileSelected ? TStatus::Report : TStatus::SelectProfile;
}

// The whole text of the status box for a status.
TSourceText StatusTextOf(TStatus status);

} // namespace tessivar
