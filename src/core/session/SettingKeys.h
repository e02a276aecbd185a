// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

namespace tessivar {

// What the user's settings file keeps, never the profile file.
enum class TSetting {
    CountFromStartOfSpring, // on or off; off until chosen
    PdfFolder,              // where the last PDF went
};

// Each setting's key, as earlier versions named it through QSettings.
inline constexpr std::array<std::string_view, 2> SettingKeys = {
    "Readings/CountFromStartOfSpring",
    "Readings/PdfFolder",
};

constexpr std::string_view SettingKey(TSetting setting) {
    return SettingKeys[static_cast<std::size_t>(setting)];
}

} // namespace tessivar
