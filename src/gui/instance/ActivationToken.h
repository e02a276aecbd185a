// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace tessivar {

// A token with which another client's window may take the focus on Wayland
// (xdg-activation): the one this start was given (XDG_ACTIVATION_TOKEN, set by
// launchers), else a new one from the compositor. Empty on another display
// server, and where the compositor has no xdg-activation. Needs the
// application object.
std::string ActivationTokenForAnotherWindow();

} // namespace tessivar
