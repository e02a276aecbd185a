// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/settings/UserSettings.h"

#include "core/session/SettingsFile.h"
#include "gui/text/FileErrorText.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <set>
#include <vector>

namespace tessivar {
namespace {

namespace fs = std::filesystem;

// QSettings's organisation and application, both the program's command name.
constexpr const char* SettingsFolder = "tessivar";
constexpr const char* SettingsFileName = "tessivar.conf";

// The notes told this run.
std::set<QString>& NotesTold() {
    static std::set<QString> told;
    return told;
}

fs::path PathOf(const QString& folder) {
    return fs::path(QFile::encodeName(folder).toStdString());
}

// In the order QSettings read them: the user's folder before the system's
// ones, in each the application's file before the organisation's.
std::vector<fs::path> SettingsFilesRead() {
    const fs::path userFolder = UserSettingsFile().parent_path().parent_path();
    std::vector<fs::path> files = {UserSettingsFile(), userFolder / SettingsFileName};
    std::vector<fs::path> organisations;
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        if (PathOf(folder) != userFolder) {
            files.push_back(PathOf(folder) / SettingsFolder / SettingsFileName);
            organisations.push_back(PathOf(folder) / SettingsFileName);
        }
    }
    files.insert(files.end(), organisations.begin(), organisations.end());
    return files;
}

QString NoteOn(const fs::path& file, const TSettingsRead& read) {
    if (read.Outcome == TSettingsRead::TOutcome::Damaged) {
        //: %1 is the settings file's full path
        return QCoreApplication::translate(
                   "UserSettings",
                   "The settings file %1 is damaged, so the defaults are used; the next change of "
                   "a setting keeps the damaged file beside it as a backup.")
            .arg(FullPathText(file));
    }
    //: %1 says which settings file could not be read and why
    return QCoreApplication::translate(
               "UserSettings", "%1; the defaults are used instead of the settings kept there.")
        .arg(FileErrorText(read.Error));
}

} // namespace

void KeepQtFromWritingSettings() {
    // No folder can be made in a device file, not even by root.
    const QString nowhere = QStringLiteral("/dev/null/tessivar");
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, nowhere);
    }
}

fs::path UserSettingsFile() {
    return PathOf(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)) /
           SettingsFolder / SettingsFileName;
}

std::optional<std::string> SavedSetting(TSetting setting) {
    for (const fs::path& file : SettingsFilesRead()) {
        const TSettingsRead read = ReadSettingsFile(file);
        if (read.Outcome != TSettingsRead::TOutcome::Read) {
            continue;
        }
        if (std::optional<std::string> value = read.Text.Value(SettingKey(setting))) {
            return value;
        }
    }
    return std::nullopt;
}

TFileStatus KeepSetting(TSetting setting, std::string_view value) {
    return ChangeSettingsFile(UserSettingsFile(), SettingKey(setting), value).Status;
}

QString TakeSettingsNote() {
    for (const fs::path& file : SettingsFilesRead()) {
        const TSettingsRead read = ReadSettingsFile(file);
        if (read.Outcome == TSettingsRead::TOutcome::Damaged ||
            read.Outcome == TSettingsRead::TOutcome::Unreadable) {
            const QString note = NoteOn(file, read);
            return NotesTold().insert(note).second ? note : QString();
        }
    }
    return {};
}

} // namespace tessivar
