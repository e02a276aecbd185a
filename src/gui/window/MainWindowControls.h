// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <array>

namespace tessivar {

inline constexpr int StatusBoxTypingLimit = 512;

enum class TChildKind { List, StatusBox };

// A child of the main window that is not a command's button (those are rows
// of the command table), in pixels of the client area. Order is its place
// among all the children, buttons included: the creation order, which is
// also the tab order. AccessibleName is what a screen reader calls a child
// whose heading is only painted above it.
struct TChildControl {
    TChildKind Kind;
    const char* Name;
    QRect Place;
    int Order;
    const char* AccessibleName;
};

inline constexpr std::array MainWindowChildren = {
    TChildControl{TChildKind::List, "ProfileList", QRect(20, 75, 445, 90), 4,
                  QT_TRANSLATE_NOOP("TMainWindow", "List of User Profile")},
    TChildControl{TChildKind::StatusBox, "StatusBox", QRect(20, 185, 590, 60), 5,
                  QT_TRANSLATE_NOOP("TMainWindow", "Help Menu")},
};

} // namespace tessivar
