// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/window/CommandTable.h"

#include "core/report/Household.h"
#include "gui/window/MainWindow.h"

#include <array>

namespace tessivar {

// Captions and their & mnemonics are the original menu resource's, word for
// word; MainWindowTest's menuMatchesTheMenuResource holds them to the letter.
// The handlers are the window's own; this table alone may name them.
std::span<const TCommand> MainWindowCommands() {
    static const std::array Commands = {
        TCommand{501, "cmExportReadings", "&File", nullptr, "Export Readings as PDF\u2026", nullptr,
                 std::nullopt, false, [](TMainWindow& window) { window.ExportReadings(); }},
        TCommand{24340, "cmExit", "&File", nullptr, "Exit", "Ctrl+Q", std::nullopt, false,
                 [](TMainWindow& window) { window.Exit(); }},
        TCommand{201, "cmCreateProfile", "&Profile", nullptr, "&Create Profile", "Ctrl+N",
                 TCommandButtonPlace{101, "CreateButton", QRect(490, 75, 120, 23), 1, true}, false,
                 [](TMainWindow& window) { window.CreateProfile(); }},
        TCommand{202, "cmEditProfile", "&Profile", nullptr, "&Edit Profile", nullptr,
                 TCommandButtonPlace{102, "EditButton", QRect(490, 102, 120, 23), 2}, true,
                 [](TMainWindow& window) { window.EditProfile(); }},
        TCommand{203, "cmDeleteProfile", "&Profile", nullptr, "&Delete Profile", nullptr,
                 TCommandButtonPlace{103, "DeleteButton", QRect(490, 130, 120, 23), 3}, true,
                 [](TMainWindow& window) { window.DeleteProfile(); }, false, QKeySequence::Delete},
        TCommand{301, "cmHouseReport", "&View", "Reports", "Finding your &Suitable Home or Office",
                 nullptr, TCommandButtonPlace{105, "HouseReportButton", QRect(20, 275, 290, 25), 6},
                 true, [](TMainWindow& window) { window.ShowHouseReport(); }},
        TCommand{302, "cmNumerologyReport", "&View", "Reports", "Your &Numerology Reading", nullptr,
                 TCommandButtonPlace{106, "NumerologyButton", QRect(320, 275, 290, 25), 7}, true,
                 [](TMainWindow& window) { window.ShowNumerologyReport(); }},
        // Beyond the menu resource: a reading of several profiles together.
        TCommand{304, "cmHouseholdReport", "&View", nullptr, "&Household Reading\u2026", nullptr,
                 std::nullopt, false, [](TMainWindow& window) { window.ShowHouseholdReport(); },
                 false, QKeySequence::UnknownKey, static_cast<int>(HouseholdMinMembers)},
        // Beyond the menu resource: the reading of the reader's own home.
        TCommand{305, "cmHomeReport", "&View", nullptr, "Home &Reading\u2026", nullptr,
                 std::nullopt, true, [](TMainWindow& window) { window.ShowHomeReport(); }},
        TCommand{303, "cmSolarYear", "&View", nullptr, "Count Years from the &Start of Spring",
                 nullptr, std::nullopt, false,
                 [](TMainWindow& window) { window.ChooseSolarYear(); }, true},
        TCommand{401, "cmAbout", "&Help", nullptr, "&About Tessivar...", nullptr, std::nullopt,
                 false, [](TMainWindow& window) { window.ShowAbout(); }},
    };
    return Commands;
}

} // namespace tessivar
