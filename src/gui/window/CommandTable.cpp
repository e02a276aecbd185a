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
    // Built once, on the first call, and static because the returned span points into it. The
    // entries stand in menu order, which is not MenuId order (304, 305, then 303), so neither sort
    // by the id nor take it for an index. Designated initialisers must follow the order of
    // TCommand's members: Shortcut before Button, NeedsSelection before Handler, Checkable,
    // ListKey and OnForProfileCount after it. A member left out keeps its default, so an item
    // directly in its Popup has a null SubPopup. The handlers capture nothing, since only such a
    // lambda converts to the plain function pointer; the window comes in as the argument.
    static const std::array Commands = {
        TCommand{.Command = TCommandId::ExportReadings,
                 .MenuId = 501,
                 .Name = "cmExportReadings",
                 .Popup = QT_TRANSLATE_NOOP("MainMenu", "&File"),
                 .Caption = QT_TRANSLATE_NOOP("MainMenu", "Export Readings as PDF\u2026"),
                 .Handler = [](TMainWindow& window) { window.ExportReadings(); }},
        TCommand{.Command = TCommandId::Exit,
                 .MenuId = 24340,
                 .Name = "cmExit",
                 .Popup = QT_TRANSLATE_NOOP("MainMenu", "&File"),
                 .Caption = QT_TRANSLATE_NOOP("MainMenu", "Exit"),
                 .Shortcut = "Ctrl+Q",
                 .Handler = [](TMainWindow& window) { window.Exit(); }},
        TCommand{.Command = TCommandId::CreateProfile,
                 .MenuId = 201,
                 .Name = "cmCreateProfile",
                 .Popup = QT_TRANSLATE_NOOP("MainMenu", "&Profile"),
                 .Caption = QT_TRANSLATE_NOOP("MainMenu", "&Create Profile"),
                 .Shortcut = "Ctrl+N",
                 .Button = TCommandButtonPlace{.Name = "CreateButton",
                                               .Place = QRect(490, 75, 120, 23),
                                               .Order = 1,
                                               .IsDefault = true},
                 .Handler = [](TMainWindow& window) { window.CreateProfile(); }},
        TCommand{.Command = TCommandId::EditProfile,
                 .MenuId = 202,
                 .Name = "cmEditProfile",
                 .Popup = QT_TRANSLATE_NOOP("MainMenu", "&Profile"),
                 .Caption = QT_TRANSLATE_NOOP("MainMenu", "&Edit Profile"),
                 .Button = TCommandButtonPlace{.Name = "EditButton",
                                               .Place = QRect(490, 102, 120, 23),
                                               .Order = 2},
                 .NeedsSelection = true,
                 .Handler = [](TMainWindow& window) { window.EditProfile(); }},
        TCommand{.Command = TCommandId::DeleteProfile,
                 .MenuId = 203,
                 .Name = "cmDeleteProfile",
                 .Popup = QT_TRANSLATE_NOOP("MainMenu", "&Profile"),
                 .Caption = QT_TRANSLATE_NOOP("MainMenu", "&Delete Profile"),
                 .Button = TCommandButtonPlace{.Name = "DeleteButton",
                                               .Place = QRect(490, 130, 120, 23),
                                               .Order = 3},
                 .NeedsSelection = true,
                 .Handler = [](TMainWindow& window) { window.DeleteProfile(); },
                 .ListKey = QKeySequence::Delete},
        TCommand{.Command = TCommandId::HouseReport,
                 .MenuId = 301,
                 .Name = "cmHouseReport",
                 .Popup = QT_TRANSLATE_NOOP("MainMenu", "&View"),
                 .SubPopup = QT_TRANSLATE_NOOP("MainMenu", "Reports"),
                 .Caption = QT_TRANSLATE_NOOP("MainMenu", "Finding your &Suitable Home or Office"),
                 .Button = TCommandButtonPlace{.Name = "HouseReportButton",
                                               .Place = QRect(20, 275, 290, 25),
                                               .Order = 6},
                 .NeedsSelection = true,
                 .Handler = [](TMainWindow& window) { window.ShowHouseReport(); }},
        TCommand{.Command = TCommandId::NumerologyReport,
                 .MenuId = 302,
                 .Name = "cmNumerologyReport",
                 .Popup = QT_TRANSLATE_NOOP("MainMenu", "&View"),
                 .SubPopup = QT_TRANSLATE_NOOP("MainMenu", "Reports"),
                 .Caption = QT_TRANSLATE_NOOP("MainMenu", "Your &Numerology Reading"),
                 .Button = TCommandButtonPlace{.Name = "NumerologyButton",
                                               .Place = QRect(320, 275, 290, 25),
                                               .Order = 7},
                 .NeedsSelection = true,
                 .Handler = [](TMainWindow& window) { window.ShowNumerologyReport(); }},
        // Beyond the menu resource: a reading of several profiles together.
        TCommand{.Command = TCommandId::HouseholdReport,
                 .MenuId = 304,
                 .Name = "cmHouseholdReport",
                 .Popup = QT_TRANSLATE_NOOP("MainMenu", "&View"),
                 .Caption = QT_TRANSLATE_NOOP("MainMenu", "&Household Reading\u2026"),
                 .Handler = [](TMainWindow& window) { window.ShowHouseholdReport(); },
                 .OnForProfileCount = HouseholdCanBeChosenFrom},
        // Beyond the menu resource: the reading of the reader's own home.
        TCommand{.Command = TCommandId::HomeReport,
                 .MenuId = 305,
                 .Name = "cmHomeReport",
                 .Popup = "&View",
                 .Caption = QT_TRANSLATE_NOOP("MainMenu", "Home &Reading\u2026"),
                 .NeedsSelection = true,
                 .Handler = [](TMainWindow& window) { window.ShowHomeReport(); }},
        TCommand{.Command = TCommandId::SolarYear,
                 .MenuId = 303,
                 .Name = "cmSolarYear",
                 .Popup = QT_TRANSLATE_NOOP("MainMenu", "&View"),
                 .Caption = QT_TRANSLATE_NOOP("MainMenu", "Count Years from the &Start of Spring"),
                 .Handler = [](TMainWindow& window) { window.ChooseSolarYear(); },
                 .Checkable = true},
        TCommand{.Command = TCommandId::About,
                 .MenuId = 401,
                 .Name = "cmAbout",
                 .Popup = QT_TRANSLATE_NOOP("MainMenu", "&Help"),
                 .Caption = QT_TRANSLATE_NOOP("MainMenu", "&About Tessivar..."),
                 .Handler = [](TMainWindow& window) { window.ShowAbout(); }},
    };
    // The array converts to a span, a pointer and a length of 11, without copying an entry. Each
    // call therefore gives the same elements at the same addresses, and a pointer or reference to
    // one stays good until the program's statics are destroyed. With an automatic array the span
    // would dangle as soon as this function returned. A command added to the table lengthens the
    // span by itself, as the array's size is deduced from its entries.
    return Commands;
}

// The table keeps English because it is filled only once: a translation stored there would stay in
// the language of the first call. Looking the words up here, on each call, uses whichever
// translator is installed at that moment. Text already fetched and set on an action or a menu does
// not change with it; it has to be fetched and set again.
QString MenuText(const char* text) {
    // The context has to equal the one in the table's QT_TRANSLATE_NOOP marks, which only label a
    // literal for the translation tools and leave it as it is. The lookup goes by context and
    // text, so an unmarked "&View" finds the same translation as the marked ones. Without a
    // translation the English comes back, its & included: "&Edit Profile" stays so for the menu,
    // and WithoutMnemonic makes it "Edit Profile" for the button. A translation brings its own &
    // and so chooses its own mnemonic letter.
    return QCoreApplication::translate("MainMenu", text);
}

} // namespace tessivar
