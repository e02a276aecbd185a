// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/common/Failure.h"
#include "core/common/Phrase.h"

#include <string>

namespace tessivar {

// What decides whether Qt can reach a display: the platform asked for (the
// -platform option, else QT_QPA_PLATFORM; may list several, "wayland;xcb"),
// the X display (-display, else DISPLAY) and WAYLAND_DISPLAY.
struct TDisplaySettings {
    std::string Platform;
    std::string X11Display;
    std::string WaylandDisplay;
    // The socket WaylandDisplay names, where no such socket exists; else empty.
    std::string MissingWaylandSocket{};
};

// What the line of a display that cannot be reached ends with.
inline constexpr TSourceText DisplayAdvice =
    TESSIVAR_TEXT("DisplayCheck", "check DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM");

// The socket a Wayland client connects to: WAYLAND_DISPLAY itself when it is a
// path, else that name in XDG_RUNTIME_DIR.
std::string WaylandSocketPath(const std::string& display, const std::string& runtimeFolder);

// Done when a display, or a platform that needs none, is there; else why no
// window can be opened, as the end of the line "cannot open a window: ...".
TResult<> DisplayReachable(const TDisplaySettings& settings);

} // namespace tessivar
