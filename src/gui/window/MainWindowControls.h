// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/templates/Menu.h"

#include <array>

namespace tessivar {

inline constexpr int ProfileListId = 104;
inline constexpr int StatusBoxId = 107;

inline constexpr int StatusBoxTypingLimit = 512;

enum class TChildKind { CommandButton, List, StatusBox };

// One child of the main window. A command's button takes its id, name,
// caption and place from the command table; the others have theirs here, in
// pixels of the client area. AccessibleName is what a screen reader calls a
// child whose heading is only painted above it.
struct TChildControl {
    TChildKind Kind;
    int CommandId = 0; // for a command's button
    int Id = 0;
    const char* Name = nullptr;
    int X = 0, Y = 0, Width = 0, Height = 0;
    const char* AccessibleName = nullptr;
};

constexpr TChildControl ButtonOf(int commandId) {
    return {TChildKind::CommandButton, commandId};
}

// In creation order, which is also the tab order.
inline constexpr std::array MainWindowChildren = {
    ButtonOf(cmCreateProfile),
    ButtonOf(cmEditProfile),
    ButtonOf(cmDeleteProfile),
    TChildControl{TChildKind::List, 0, ProfileListId, "ProfileList", 20, 75, 445, 90,
                  "List of User Profile"},
    TChildControl{TChildKind::StatusBox, 0, StatusBoxId, "StatusBox", 20, 185, 590, 60,
                  "Help Menu"},
    ButtonOf(cmHouseReport),
    ButtonOf(cmNumerologyReport),
};

} // namespace tessivar
