// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/app/SolarYearSetting.h"

#include <QSettings>

namespace tessivar {
namespace {

const QString SolarYearKey = QStringLiteral("Readings/CountFromStartOfSpring");

// Named here rather than from the application, whose name is the window's.
QSettings UserSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("tessivar"),
                     QStringLiteral("tessivar"));
}

} // namespace

bool SavedSolarYearChoice() {
    return UserSettings().value(SolarYearKey, false).toBool();
}

void SaveSolarYearChoice(bool fromStartOfSpring) {
    UserSettings().setValue(SolarYearKey, fromStartOfSpring);
}

} // namespace tessivar
