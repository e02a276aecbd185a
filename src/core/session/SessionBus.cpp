// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/session/SessionBus.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace tessivar {
namespace {

// As libdbus looks for it: a socket of this user's, the link followed.
bool UserBusRuns() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0') {
        return false;
    }
    struct stat seen {};
    const std::string socket = std::string(runtime) + "/bus";
    return ::stat(socket.c_str(), &seen) == 0 && S_ISSOCK(seen.st_mode) &&
           seen.st_uid == ::getuid();
}

} // namespace

void NeverAutolaunchSessionBus() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr || UserBusRuns()) {
        return;
    }
    ::setenv("DBUS_SESSION_BUS_ADDRESS", NoSessionBusAddress, 1);
}

} // namespace tessivar
