// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tessivar {

// Command ids of the menu "TessivarMenu"; the main window's command table
// (app/CommandTable) gives each its caption, button and handler.
inline constexpr int cmExit = 24340;
inline constexpr int cmCreateProfile = 201;
inline constexpr int cmEditProfile = 202;
inline constexpr int cmDeleteProfile = 203;
inline constexpr int cmHouseReport = 301;
inline constexpr int cmNumerologyReport = 302;
inline constexpr int cmSolarYear = 303;
inline constexpr int cmAbout = 401;
inline constexpr int cmExportReadings = 501;

} // namespace tessivar
