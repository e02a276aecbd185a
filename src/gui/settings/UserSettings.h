// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSettings>

namespace tessivar {

// The user's settings, $XDG_CONFIG_HOME/tessivar/tessivar.conf, never the
// profile file. Named here rather than from the application, whose name is
// the window's.
QSettings UserSettings();

} // namespace tessivar
