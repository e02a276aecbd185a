// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/window/CommandTable.h"

#include "core/report/Household.h"
#include "gui/window/MainWindow.h"

#include <QCoreApplication>
#include <array>

namespace tessivar {

// Captions and their & mnemonics are the original menu resource's, word for
// word; MainWindowTest's menuMatchesTheMenuResource holds them to the letter.
// The handlers are the window's own; this table alone may name them.
std::span<const TCommand> MainWindowCommands() {
    static const std::array Commands = {
        TCommand{501, "cmExportReadings", QT_TRANSLATE_NOOP("MainMenu", "&File"), nullptr,
                 QT_TRANSLATE_NOOP("MainMenu", "Export Readings as PDF\u2026"), nullptr,
                 std::nullopt, false, [](TMainWindow& window) { window.ExportReadings(); }},
        TCommand{24340, "cmExit", QT_TRANSLATE_NOOP("MainMenu", "&File"), nullptr,
                 QT_TRANSLATE_NOOP("MainMenu", "Exit"), "Ctrl+Q", std::nullopt, false,
                 [](TMainWindow& window) { window.Exit(); }},
        TCommand{201, "cmCreateProfile", QT_TRANSLATE_NOOP("MainMenu", "&Profile"), nullptr,
                 QT_TRANSLATE_NOOP("MainMenu", "&Create Profile"), "Ctrl+N",
                 TCommandButtonPlace{101, "CreateButton", QRect(490, 75, 120, 23), 1, true}, false,
                 [](TMainWindow& window) { window.CreateProfile(); }},
        TCommand{202, "cmEditProfile", QT_TRANSLATE_NOOP("MainMenu", "&Profile"), nullptr,
                 QT_TRANSLATE_NOOP("MainMenu", "&Edit Profile"), nullptr,
                 TCommandButtonPlace{102, "EditButton", QRect(490, 102, 120, 23), 2}, true,
                 [](TMainWindow& window) { window.EditProfile(); }},
        TCommand{203, "cmDeleteProfile", QT_TRANSLATE_NOOP("MainMenu", "&Profile"), nullptr,
                 QT_TRANSLATE_NOOP("MainMenu", "&Delete Profile"), nullptr,
                 TCommandButtonPlace{103, "DeleteButton", QRect(490, 130, 120, 23), 3}, true,
                 [](TMainWindow& window) { window.DeleteProfile(); }, false, QKeySequence::Delete},
        TCommand{301, "cmHouseReport", QT_TRANSLATE_NOOP("MainMenu", "&View"),
                 QT_TRANSLATE_NOOP("MainMenu", "Reports"),
                 QT_TRANSLATE_NOOP("MainMenu", "Finding your &Suitable Home or Office"), nullptr,
                 TCommandButtonPlace{105, "HouseReportButton", QRect(20, 275, 290, 25), 6}, true,
                 [](TMainWindow& window) { window.ShowHouseReport(); }},
        TCommand{302, "cmNumerologyReport", QT_TRANSLATE_NOOP("MainMenu", "&View"),
                 QT_TRANSLATE_NOOP("MainMenu", "Reports"),
                 QT_TRANSLATE_NOOP("MainMenu", "Your &Numerology Reading"), nullptr,
                 TCommandButtonPlace{106, "NumerologyButton", QRect(320, 275, 290, 25), 7}, true,
                 [](TMainWindow& window) { window.ShowNumerologyReport(); }},
        // Beyond the menu resource: a reading of several profiles together.
        TCommand{304, "cmHouseholdReport", QT_TRANSLATE_NOOP("MainMenu", "&View"), nullptr,
                 QT_TRANSLATE_NOOP("MainMenu", "&Household Reading\u2026"), nullptr, std::nullopt,
                 false, [](TMainWindow& window) { window.ShowHouseholdReport(); }, false,
                 QKeySequence::UnknownKey, static_cast<int>(HouseholdMinMembers)},
        TCommand{303, "cmSolarYear", QT_TRANSLATE_NOOP("MainMenu", "&View"), nullptr,
                 QT_TRANSLATE_NOOP("MainMenu", "Count Years from the &Start of Spring"), nullptr,
                 std::nullopt, false, [](TMainWindow& window) { window.ChooseSolarYear(); }, true},
        TCommand{401, "cmAbout", QT_TRANSLATE_NOOP("MainMenu", "&Help"), nullptr,
                 QT_TRANSLATE_NOOP("MainMenu", "&About Tessivar..."), nullptr, std::nullopt, false,
                 [](TMainWindow& window) { window.ShowAbout(); }},
    };
    return Commands;
}

QString MenuText(const char* text) {
    return QCoreApplication::translate("MainMenu", text);
}

} // namespace tessivar
