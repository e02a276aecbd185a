// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/common/UserHome.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace tessivar {

// Finds the user's home folder from the environment first, then from the password database; an
// empty or relative value is refused by its first character.
std::filesystem::path AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/') {
        return {};
    }
    return value;
}

std::filesystem::path HomeFolder() {
    std::filesystem::path home = AbsoluteFromEnvironment("HOME");
    if (home.empty()) {
        // A user without an entry gives null, which leaves the path empty.
        if (const passwd* account = ::getpwuid(::getuid()); account != nullptr) {
            home = account->pw_dir;
        }
    }
    return home;
}

} // namespace tessivar
