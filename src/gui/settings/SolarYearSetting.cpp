// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/settings/SolarYearSetting.h"

#include "core/session/SettingsText.h"
#include "gui/settings/UserSettings.h"

namespace tessivar {

// Keeps a yes-or-no choice as text in the user's settings. Where no settings file holds it, the
// test of the optional fails before its value is read, and the choice counts as off.
bool SavedSolarYearChoice() {
    const std::optional<std::string> saved = SavedSetting(TSetting::CountFromStartOfSpring);
    return saved && SettingIsOn(*saved);
}

TFileStatus SaveSolarYearChoice(bool fromStartOfSpring) {
    return KeepSetting(TSetting::CountFromStartOfSpring, SettingOnOffText(fromStartOfSpring));
}

} // namespace tessivar
