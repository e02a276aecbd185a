// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/settings/SolarYearSetting.h"

#include "gui/settings/UserSettings.h"

namespace tessivar {
namespace {

const QString SolarYearKey = QStringLiteral("Readings/CountFromStartOfSpring");

} // namespace

bool SavedSolarYearChoice() {
    return UserSettings().value(SolarYearKey, false).toBool();
}

std::optional<QString> SaveSolarYearChoice(bool fromStartOfSpring) {
    QSettings settings = UserSettings();
    settings.setValue(SolarYearKey, fromStartOfSpring);
    // A failed write is seen only here: setValue keeps the value in memory.
    settings.sync();
    if (settings.status() == QSettings::NoError) {
        return std::nullopt;
    }
    return settings.fileName();
}

} // namespace tessivar
