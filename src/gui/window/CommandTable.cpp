// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/window/CommandTable.h"

#include "core/reading/SolarYearNote.h"
#include "gui/window/MainWindow.h"

#include <array>

namespace tessivar {
namespace {

// Captions and their & mnemonics are the original menu resource's, word for
// word; MainWindowTest's menuMatchesTheMenuResource holds them to the letter.
const std::array Commands = {
    TCommand{cmExportReadings, "cmExportReadings", "&File", nullptr, "Export Readings as PDF\u2026",
             nullptr, std::nullopt, false, &TMainWindow::ExportReadings},
    TCommand{cmExit, "cmExit", "&File", nullptr, "Exit", "Ctrl+Q", std::nullopt, false,
             &TMainWindow::Exit},
    TCommand{cmCreateProfile, "cmCreateProfile", "&Profile", nullptr, "&Create Profile", "Ctrl+N",
             TCommandButtonPlace{101, "CreateButton", 490, 75, 120, 23, true}, false,
             &TMainWindow::CreateProfile},
    TCommand{cmEditProfile, "cmEditProfile", "&Profile", nullptr, "&Edit Profile", nullptr,
             TCommandButtonPlace{102, "EditButton", 490, 102, 120, 23}, true,
             &TMainWindow::EditProfile},
    TCommand{cmDeleteProfile, "cmDeleteProfile", "&Profile", nullptr, "&Delete Profile", nullptr,
             TCommandButtonPlace{103, "DeleteButton", 490, 130, 120, 23}, true,
             &TMainWindow::DeleteProfile},
    TCommand{cmHouseReport, "cmHouseReport", "&View", "Reports",
             "Finding your &Suitable Home or Office", nullptr,
             TCommandButtonPlace{105, "HouseReportButton", 20, 275, 290, 25}, true,
             &TMainWindow::ShowHouseReport},
    TCommand{cmNumerologyReport, "cmNumerologyReport", "&View", "Reports",
             "Your &Numerology Reading", nullptr,
             TCommandButtonPlace{106, "NumerologyButton", 320, 275, 290, 25}, true,
             &TMainWindow::ShowNumerologyReport},
    TCommand{cmSolarYear, "cmSolarYear", "&View", nullptr, SolarYearCommandText.data(), nullptr,
             std::nullopt, false, &TMainWindow::ChooseSolarYear, true},
    TCommand{cmAbout, "cmAbout", "&Help", nullptr, "&About Tessivar...", nullptr, std::nullopt,
             false, &TMainWindow::ShowAbout},
};

} // namespace

std::span<const TCommand> MainWindowCommands() {
    return Commands;
}

} // namespace tessivar
