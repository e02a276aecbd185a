// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeySequence>
#include <QRect>
#include <QString>
#include <optional>
#include <span>

namespace tessivar {

class TMainWindow;

// The button of a command in the main window: its id, and its place in pixels
// of the client area and among the window's children (MainWindowControls).
struct TCommandButtonPlace {
    int Id;
    const char* Name;
    QRect Place;
    int Order;
    bool IsDefault = false;
};

// One command of the main window: its menu item and, if it has one, its
// button, which show one QAction, so that both run the same handler and are
// on and off together. Caption is the menu item's text; the button shows it
// without its & mnemonic. Captions and titles are English, shown through MenuText.
struct TCommand {
    int Id;           // the menu resource's command id
    const char* Name; // the action's object name
    const char* Popup;
    const char* SubPopup; // the popup inside Popup that holds the item, or none
    const char* Caption;
    // A standard key for the command, shown only as the item's hint.
    const char* Shortcut;
    std::optional<TCommandButtonPlace> Button;
    // Off, with its button's caption gone, while no profile is selected.
    bool NeedsSelection;
    // The handler; the window binds it to itself.
    void (*Handler)(TMainWindow& window);
    // An option the menu item shows as on or off; the handler reads which.
    bool Checkable = false;
    // A key that runs the command while the profile list has the keyboard.
    QKeySequence::StandardKey ListKey = QKeySequence::UnknownKey;
    // Off while the list holds fewer profiles.
    int MinProfiles = 0;
};

// Every command, in menu order.
std::span<const TCommand> MainWindowCommands();

// A menu's title or a command's caption in the reader's words.
QString MenuText(const char* text);

} // namespace tessivar
