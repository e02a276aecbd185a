// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/FileError.h"
#include "core/session/SettingKeys.h"

#include <QString>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tessivar {

// The user's settings, $XDG_CONFIG_HOME/tessivar/tessivar.conf (by default
// ~/.config/tessivar/), where earlier versions kept them through QSettings;
// never the profile file.
std::filesystem::path UserSettingsFile();

// A setting as kept: in the user's file, else where QSettings looked as well
// (tessivar.conf beside the user's folder, then the same two under each of
// $XDG_CONFIG_DIRS). None where none holds it; a file that cannot be read
// holds nothing, which TakeSettingsNote tells.
std::optional<std::string> SavedSetting(TSetting setting);

// Keeps `value` in the user's file for the next start, or gives why not.
TFileStatus KeepSetting(TSetting setting, std::string_view value);

// What is wrong with a settings file that could not be read, in one line;
// each such note once a run, empty after that and when all is well.
QString TakeSettingsNote();

// Qt's own file dialog keeps its history and layout through QSettings in
// $XDG_CONFIG_HOME/QtProject.conf, with Qt's writer, which follows a link
// there to whatever file it names. Pointed at a folder that can never be
// made, QSettings writes nothing for Qt anywhere; the dialogs start where
// the program tells them. Before any window.
void KeepQtFromWritingSettings();

} // namespace tessivar
