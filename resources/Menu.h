// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>

namespace tessivar {

// Command ids of the menu; the buttons with the same role run the same handlers.
inline constexpr int cmExit = 24340;
inline constexpr int cmCreateProfile = 201;
inline constexpr int cmEditProfile = 202;
inline constexpr int cmDeleteProfile = 203;
inline constexpr int cmHouseReport = 301;
inline constexpr int cmNumerologyReport = 302;
inline constexpr int cmAbout = 401;
inline constexpr int cmExportReadings = 501;

// One item of the menu bar. Popup is the top-level popup; SubPopup, when set,
// the popup inside it that holds the item.
struct TMenuItem {
    const char* Popup;
    const char* SubPopup;
    const char* Text;
    int CommandId;
    const char* ActionName;
    bool InitiallyEnabled;
    // A standard key for the command, shown only as the item's hint.
    const char* Shortcut = nullptr;
};

// "TessivarMenu", items in menu order.
std::span<const TMenuItem> TessivarMenu();

} // namespace tessivar
