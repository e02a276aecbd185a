// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/session/UserDataFolder.h"

#include "core/common/UserHome.h"
#include "core/instance/ProfileFileName.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessivar {
namespace {

// Picks the folder for a start that uses the user's data folder: XDG_DATA_HOME if it gives a path,
// else .local/share under the home folder. A profile file in the home folder wins only while the
// data folder holds none, and that choice comes before anything is made, so no empty data folder
// appears beside it. A look for the file that fails counts as no file.
bool HasProfileFile(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::exists(folder / ProfileFileName, error);
}

// Like mkdir -p, but every folder it makes is private to the user; the
// system's reason when that fails.
std::error_code MakePrivateFolders(const std::filesystem::path& folder) {
    std::filesystem::path partial;
    for (const std::filesystem::path& part : folder) {
        partial /= part;
        // A folder that is already there keeps its mode. For an absolute path the first part is
        // "/", where EEXIST is the expected answer.
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
            return SystemError(errno);
        }
    }
    std::error_code error;
    // EEXIST also comes when a plain file has the name, so the finished path is looked at once
    // more.
    if (!std::filesystem::is_directory(folder, error)) {
        return SystemError(ENOTDIR);
    }
    return {};
}

} // namespace

TResult<std::filesystem::path> ChooseUserDataFolder() {
    const std::filesystem::path home = HomeFolder();
    std::filesystem::path dataHome = AbsoluteFromEnvironment("XDG_DATA_HOME");
    if (dataHome.empty()) {
        if (home.empty()) {
            return TFailure{TPhrase::Of(TESSIVAR_TEXT(
                "UserDataFolder", "cannot find the home folder; set HOME or XDG_DATA_HOME"))};
        }
        dataHome = home / ".local" / "share";
    }
    const std::filesystem::path folder = dataHome / "tessivar";
    if (!HasProfileFile(folder) && !home.empty() && HasProfileFile(home)) {
        return home;
    }
    if (const std::error_code code = MakePrivateFolders(folder)) {
        //: %1 is the folder's path, %2 why it could not be made
        return TFailure{
            .What = TPhrase::Of(
                TESSIVAR_TEXT("UserDataFolder", "cannot make the data folder '%1': %2"),
                {TPhrase::Verbatim(folder.string()), TPhrase::Verbatim(code.message())}),
            .Subject = folder,
            .Code = code};
    }
    return folder;
}

} // namespace tessivar
