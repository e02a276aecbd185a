// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/templates/Menu.h"

#include <optional>
#include <span>

namespace tessivar {

class TMainWindow;

// The button of a command in the main window; pixels in its client area.
struct TCommandButtonPlace {
    int Id;
    const char* Name;
    int X, Y, Width, Height;
    bool IsDefault = false;
};

// One command of the main window: its menu item and, if it has one, its
// button, which show one QAction, so that both run the same handler and are
// on and off together. Caption is the menu item's text; the button shows it
// without its & mnemonic.
struct TCommand {
    int Id;
    const char* Name; // the action's object name
    const char* Popup;
    const char* SubPopup; // the popup inside Popup that holds the item, or none
    const char* Caption;
    // A standard key for the command, shown only as the item's hint.
    const char* Shortcut;
    std::optional<TCommandButtonPlace> Button;
    // Off, with its button's caption gone, while no profile is selected.
    bool NeedsSelection;
    void (TMainWindow::*Handler)();
    // An option the menu item shows as on or off; the handler reads which.
    bool Checkable = false;
};

// Every command, in menu order.
std::span<const TCommand> MainWindowCommands();

} // namespace tessivar
