// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tessivar {

// One command at a time. A command's dialog or question runs an event loop of
// its own; a command that arrives meanwhile (a key pressed twice before the
// first box showed, a click queued behind it) is dropped instead of running
// inside the first one and acting on what that one is about to change.
class TCommandGuard {
public:
    // Runs `command` unless another is running; says whether it ran.
    template <class TWork>
    bool Run(TWork&& command) {
        if (Running) {
            return false;
        }
        Running = true;
        const TRelease release{Running};
        command();
        return true;
    }

    bool IsRunning() const { return Running; }

private:
    struct TRelease {
        bool& Running;
        ~TRelease() { Running = false; }
    };

    bool Running = false;
};

} // namespace tessivar
