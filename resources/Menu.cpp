// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/Menu.h"

#include <array>

namespace tessivar {
namespace {

// Captions and their & mnemonics are the original menu resource's, word for
// word (Export Readings as PDF is new, and UTF-8); MainWindowTest's menuMatchesTheMenuResource
// holds them to the letter.
constexpr std::array TessivarMenuItems = {
    TMenuItem{"&File", nullptr, "Export Readings as PDF\u2026", cmExportReadings,
              "cmExportReadings", true},
    TMenuItem{"&File", nullptr, "Exit", cmExit, "cmExit", true, "Ctrl+Q"},
    TMenuItem{"&Profile", nullptr, "&Create Profile", cmCreateProfile, "cmCreateProfile", true,
              "Ctrl+N"},
    TMenuItem{"&Profile", nullptr, "&Edit Profile", cmEditProfile, "cmEditProfile", false},
    TMenuItem{"&Profile", nullptr, "&Delete Profile", cmDeleteProfile, "cmDeleteProfile", false},
    TMenuItem{"&View", "Reports", "Finding your &Suitable Home or Office", cmHouseReport,
              "cmHouseReport", false},
    TMenuItem{"&View", "Reports", "Your &Numerology Reading", cmNumerologyReport,
              "cmNumerologyReport", false},
    TMenuItem{"&Help", nullptr, "&About Tessivar...", cmAbout, "cmAbout", true},
};

} // namespace

std::span<const TMenuItem> TessivarMenu() {
    return TessivarMenuItems;
}

} // namespace tessivar
