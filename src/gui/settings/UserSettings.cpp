// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/settings/UserSettings.h"

namespace tessivar {

QSettings UserSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("tessivar"),
                     QStringLiteral("tessivar"));
}

} // namespace tessivar
