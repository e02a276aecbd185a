// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/FileError.h"
#include "core/files/SystemCalls.h"
#include "tests/support/core/FailingCalls.h"
#include "tests/support/core/FileBytes.h"
#include "tests/support/core/TempDir.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <sys/uio.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace tessivar {

// For the messages of failed checks; the words the user gets are the UI's.
inline std::ostream& operator<<(std::ostream& out, const TFileError& error) {
    return out << "operation " << static_cast<int>(error.Operation) << " on " << error.Path << ": "
               << error.Code.message();
}

inline void PrintTo(const TFileError& error, std::ostream* out) {
    *out << error;
}

// What `work` said, run in a child process, so that what it changes of the
// process (its user, its limits) stays there. Empty when the child died
// before it could tell; `exited` says whether it ended by itself.
inline std::string RunInChild(const std::function<std::string()>& work, bool& exited) {
    exited = false;
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        const std::string said = work();
        const bool told =
            ::write(pipeFds[1], said.data(), said.size()) == static_cast<ssize_t>(said.size());
        ::_exit(told ? 0 : 1);
    }
    ::close(pipeFds[1]);
    std::string said;
    char buffer[512];
    for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
        said.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipeFds[0]);
    int status = 0;
    exited = child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
             WEXITSTATUS(status) == 0;
    return said;
}

} // namespace tessivar
