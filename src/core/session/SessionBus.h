// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tessivar {

// The address libdbus is given where no session bus runs: a transport it does
// not know, so it connects to nothing and starts nothing.
inline constexpr const char* NoSessionBusAddress = "disabled:";

// Where DBUS_SESSION_BUS_ADDRESS is unset and the user's bus socket is not at
// $XDG_RUNTIME_DIR/bus, libdbus would start a bus of its own for the X display
// (dbus-launch --autolaunch), which outlives the program. Sets the variable to
// NoSessionBusAddress then; else leaves it for libdbus to find the bus. Called
// before Qt starts, while the process has one thread.
void NeverAutolaunchSessionBus();

} // namespace tessivar
