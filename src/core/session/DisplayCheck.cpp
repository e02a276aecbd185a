// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/session/DisplayCheck.h"

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <vector>

namespace tessivar {
namespace {

// Decides before the user interface starts whether the chosen platform can reach a display, and
// words the failure if not. Each row ties a platform name to its environment variable and to the
// setting that holds that variable's value. DisplayReachable splits the platform list, finds each
// entry's row and stops at the first usable entry; a failure is reported only when all entries
// fail. Nothing is connected to here: the verdict rests on the settings passed in.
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
    // Options after the colon are cut off, so "offscreen:size=800x600" is compared as "offscreen".
    const std::string_view name = entry.substr(0, entry.find(':'));
    for (const TDisplayServer& server : DisplayServers) {
        if (name.starts_with(server.Platform)) {
            return &server;
        }
    }
    return nullptr;
}

std::vector<std::string_view> Entries(std::string_view platforms) {
    std::vector<std::string_view> entries;
    while (!platforms.empty()) {
        const std::size_t end = platforms.find(';');
        entries.push_back(platforms.substr(0, end));
        // The last entry has no separator after it; npos + 1 would wrap to 0, remove nothing and
        // loop forever.
        platforms.remove_prefix(end == std::string_view::npos ? platforms.size() : end + 1);
    }
    return entries;
}

bool Reachable(const TDisplaySettings& settings, const TDisplayServer& server) {
    // A set variable is enough for X11; Wayland must also have no missing socket on record.
    return !(settings.*server.Value).empty() &&
           (server.Value != &TDisplaySettings::WaylandDisplay ||
            settings.MissingWaylandSocket.empty());
}

TFailure UnreachableWayland(const TDisplaySettings& settings) {
    //: %1 is the Wayland display's name, %2 the socket's path, %3 what to check
    return {.What = TPhrase::Of(
                TESSIVAR_TEXT("DisplayCheck", "could not connect to Wayland display %1 (no socket "
                                              "%2); %3"),
                {TPhrase::Verbatim(settings.WaylandDisplay),
                 TPhrase::Verbatim(settings.MissingWaylandSocket), TPhrase::Of(DisplayAdvice)}),
            .Subject = settings.MissingWaylandSocket,
            .Code = SystemError(ENOENT)};
}

} // namespace

std::string WaylandSocketPath(const std::string& display, const std::string& runtimeFolder) {
    if (display.starts_with('/')) {
        return display;
    }
    // A display of "wayland-0" in "/run/user/1000" gives "/run/user/1000/wayland-0". Without a
    // folder the variable's name stands in the path unexpanded.
    return (runtimeFolder.empty() ? std::string("$XDG_RUNTIME_DIR") : runtimeFolder) + "/" +
           display;
}

TResult<> DisplayReachable(const TDisplaySettings& settings) {
    if (settings.Platform.empty()) {
        // Qt tries Wayland first, then X11.
        if (!settings.X11Display.empty() || Reachable(settings, *ServerOf("wayland"))) {
            return {};
        }
        if (!settings.WaylandDisplay.empty()) {
            return UnreachableWayland(settings);
        }
        return TFailure{TPhrase::Of(
            TESSIVAR_TEXT("DisplayCheck", "no display; neither DISPLAY nor WAYLAND_DISPLAY is set "
                                          "(start it from a desktop session, or over ssh -X)"))};
    }
    std::vector<std::string_view> missing;
    bool waylandUnreachable = false;
    for (const std::string_view entry : Entries(settings.Platform)) {
        const TDisplayServer* server = ServerOf(entry);
        // An entry that needs no display server settles the matter as well as a reachable one.
        if (server == nullptr || Reachable(settings, *server)) {
            return {};
        }
        // The variable is set, yet the server was not reachable: that can only be Wayland with its
        // socket missing, since a set DISPLAY counts as reachable.
        if (!(settings.*server->Value).empty()) {
            waylandUnreachable = true;
            continue;
        }
        // "wayland;wayland-egl" needs the same variable twice. Listing it once keeps the size
        // below true to the number of different variables.
        if (std::find(missing.begin(), missing.end(), server->Variable) == missing.end()) {
            missing.push_back(server->Variable);
        }
    }
    // A socket that is missing comes before unset variables, even when another entry lacks its
    // variable.
    if (waylandUnreachable) {
        return UnreachableWayland(settings);
    }
    const TPhrase platform = TPhrase::Verbatim(settings.Platform);
    // The list cannot be empty here: a platform that is not empty has at least one entry, and each
    // entry has returned, set the flag or added its variable. With two servers in the table it
    // holds two at most, so front and back name them all.
    const TPhrase first = TPhrase::Verbatim(std::string(missing.front()));
    if (missing.size() == 1) {
        //: %1 is the platform asked for, %2 the variable it needs
        return TFailure{
            TPhrase::Of(TESSIVAR_TEXT("DisplayCheck",
                                      "no display; the platform \"%1\" needs %2, which is not set"),
                        {platform, first})};
    }
    //: %1 is the platform asked for, %2 and %3 the variables it needs
    return TFailure{
        TPhrase::Of(TESSIVAR_TEXT("DisplayCheck", "no display; the platform \"%1\" needs %2 or %3, "
                                                  "and neither is set"),
                    {platform, first, TPhrase::Verbatim(std::string(missing.back()))})};
}

} // namespace tessivar
