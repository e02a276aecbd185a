// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/WindowFacts.h"
#include "resources/Menu.h"

#include <array>
#include <cassert>

namespace tessivar {

inline constexpr int CreateButtonId = 101;
inline constexpr int EditButtonId = 102;
inline constexpr int DeleteButtonId = 103;
inline constexpr int ProfileListId = 104;
inline constexpr int HouseReportButtonId = 105;
inline constexpr int NumerologyButtonId = 106;
inline constexpr int StatusBoxId = 107;

inline constexpr int StatusBoxTypingLimit = 512;

enum class TChildKind { DefaultPushButton, PushButton, List, StatusBox };

// One child of the main window; pixels in its client area. Caption is a
// button's text while its command is available. AccessibleName is what a
// screen reader calls a child whose heading is only painted above it.
struct TChildControl {
    int Id;
    const char* Name;
    TChildKind Kind;
    const char* Caption;
    int X, Y, Width, Height;
    const char* AccessibleName = nullptr;
};

// In creation order, which is also the tab order.
inline constexpr std::array MainWindowChildren = {
    TChildControl{CreateButtonId, "CreateButton", TChildKind::DefaultPushButton, "Create Profile",
                  490, 75, 120, 23},
    TChildControl{EditButtonId, "EditButton", TChildKind::PushButton, "Edit Profile", 490, 102, 120,
                  23},
    TChildControl{DeleteButtonId, "DeleteButton", TChildKind::PushButton, "Delete Profile", 490,
                  130, 120, 23},
    TChildControl{ProfileListId, "ProfileList", TChildKind::List, "", 20, 75, 445, 90,
                  "List of User Profile"},
    TChildControl{StatusBoxId, "StatusBox", TChildKind::StatusBox, "", 20, 185, 590, 60,
                  "Help Menu"},
    TChildControl{HouseReportButtonId, "HouseReportButton", TChildKind::PushButton,
                  "Finding your Suitable Home or Office", 20, 275, 290, 25},
    TChildControl{NumerologyButtonId, "NumerologyButton", TChildKind::PushButton,
                  "Your Numerology Reading", 320, 275, 290, 25},
};

constexpr const TChildControl& MainWindowChild(int id) {
    for (const TChildControl& child : MainWindowChildren) {
        if (child.Id == id) {
            return child;
        }
    }
    assert(false && "no such child");
    return MainWindowChildren.front();
}

// The commands that need a selected profile: menu item and button, in the
// order they are switched on and off.
struct TProfileCommand {
    int CommandId;
    int ButtonId;
};

// What a screen reader adds to the button of a profile command while it is off.
inline constexpr const char* UnavailableDescription = "Unavailable: select a profile first";

inline constexpr std::array ProfileCommands = {
    TProfileCommand{cmEditProfile, EditButtonId},
    TProfileCommand{cmDeleteProfile, DeleteButtonId},
    TProfileCommand{cmHouseReport, HouseReportButtonId},
    TProfileCommand{cmNumerologyReport, NumerologyButtonId},
};

} // namespace tessivar
