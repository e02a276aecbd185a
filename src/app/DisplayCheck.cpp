// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/DisplayCheck.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace tessivar {
namespace {

// Ties a platform to the variable it needs and to the setting holding that variable's value. The
// member pointer lets one table serve whichever settings are passed in.
struct TDisplayServer {
    std::string_view Platform; // a plugin name, or the start of one ("wayland-egl")
    std::string_view Variable;
    std::string TDisplaySettings::*Value;
};

// Every other platform (offscreen, minimal, vnc, eglfs, linuxfb...) draws
// without a display server.
const TDisplayServer DisplayServers[] = {
    {"xcb", "DISPLAY", &TDisplaySettings::X11Display},
    {"wayland", "WAYLAND_DISPLAY", &TDisplaySettings::WaylandDisplay},
};

// The display server a platform entry ("xcb", "offscreen:size=800x600") needs.
const TDisplayServer* ServerOf(std::string_view entry) {
    // Without a colon, find gives npos and the whole entry is the name. "offscreen:size=800x600"
    // is cut to "offscreen", which matches no row and so needs no server.
    const std::string_view name = entry.substr(0, entry.find(':'));
    for (const TDisplayServer& server : DisplayServers) {
        if (name.starts_with(server.Platform)) {
            return &server;
        }
    }
    return nullptr;
}

// Splits at semicolons: "xcb;wayland" gives two entries, and "xcb;" only one. The entries are
// views into the caller's text, which must outlive them.
std::vector<std::string_view> Entries(std::string_view platforms) {
    std::vector<std::string_view> entries;
    while (!platforms.empty()) {
        const std::size_t end = platforms.find(';');
        entries.push_back(platforms.substr(0, end));
        platforms.remove_prefix(end == std::string_view::npos ? platforms.size() : end + 1);
    }
    return entries;
}

} // namespace

// No value means no problem was found; otherwise the result is the full sentence to show.
std::optional<std::string> DisplayProblem(const TDisplaySettings& settings) {
    if (settings.Platform.empty()) {
        // With no platform named, either display will do.
        if (!settings.X11Display.empty() || !settings.WaylandDisplay.empty()) {
            return std::nullopt;
        }
        return "no display; neither DISPLAY nor WAYLAND_DISPLAY is set (start it from a desktop "
               "session, or over ssh -X)";
    }
    std::vector<std::string_view> missing;
    for (const std::string_view entry : Entries(settings.Platform)) {
        const TDisplayServer* server = ServerOf(entry);
        // The entries are alternatives, so one that needs no server, or whose variable is set,
        // settles the matter.
        if (server == nullptr || !(settings.*server->Value).empty()) {
            return std::nullopt;
        }
        // "wayland;wayland-egl" needs the same variable twice, but the message must name it once.
        if (std::find(missing.begin(), missing.end(), server->Variable) == missing.end()) {
            missing.push_back(server->Variable);
        }
    }
    std::string problem = "no display; the platform \"" + settings.Platform + "\" needs ";
    // Never empty here: a non-empty platform gives at least one entry, and the first to get past
    // the return above adds its variable.
    problem += missing.front();
    if (missing.size() == 1) {
        return problem + ", which is not set";
    }
    // The table knows two variables, so front and back name all that are missing.
    return problem + " or " + std::string(missing.back()) + ", and neither is set";
}

} // namespace tessivar
