// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/instance/RuntimeFolder.h"

#include "core/common/UserHome.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace tessivar {
namespace {

namespace fs = std::filesystem;

// Room left in a socket's path for the names put in the folder.
constexpr std::size_t NameRoom = 48;

// Why `info` is no folder of this user's alone to write in; 0 when it is.
int NotPrivate(const struct stat& info) {
    if (!S_ISDIR(info.st_mode)) {
        return ENOTDIR;
    }
    return info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0 ? 0 : EPERM;
}

bool Usable(const char* folder) {
    struct stat info {};
    return folder != nullptr && folder[0] == '/' &&
           std::char_traits<char>::length(folder) + NameRoom < sizeof(sockaddr_un::sun_path) &&
           ::stat(folder, &info) == 0 && NotPrivate(info) == 0;
}

// `folder`, made with mode 0700 where missing (its parents as the umask
// has them), when it is this user's alone and its sockets' paths fit.
TRuntimeFolder PrivateFolder(const fs::path& folder, bool withParents) {
    std::error_code ignored;
    if (withParents) {
        fs::create_directories(folder.parent_path(), ignored);
    }
    if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
        return {{}, {TFileOperation::OpenDirectory, folder, SystemError(errno)}, {}};
    }
    // Not followed: in a folder every user writes in, a link could be anyone's.
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0) {
        return {{}, {TFileOperation::Check, folder, SystemError(errno)}, {}};
    }
    if (const int error = NotPrivate(info)) {
        return {{}, {TFileOperation::OpenDirectory, folder, SystemError(error)}, {}};
    }
    if (folder.native().size() + NameRoom >= sizeof(sockaddr_un::sun_path)) {
        return {{}, {TFileOperation::OpenDirectory, folder, SystemError(ENAMETOOLONG)}, {}};
    }
    return {folder, {}, {}};
}

} // namespace

TRuntimeFolder RuntimeFolderFrom(const char* xdgRuntimeDir, const fs::path& fallbackParent,
                                 const fs::path& ownFolder) {
    if (Usable(xdgRuntimeDir)) {
        return {xdgRuntimeDir, {}, {}};
    }
    TRuntimeFolder shared =
        PrivateFolder(fallbackParent / ("tessivar-" + std::to_string(::geteuid())), false);
    if (!shared.Path.empty() || ownFolder.empty()) {
        return shared;
    }
    TRuntimeFolder own = PrivateFolder(ownFolder, true);
    own.PassedOver = shared.Error;
    return own;
}

TRuntimeFolder UserRuntimeFolder() {
    fs::path cache = AbsoluteFromEnvironment("XDG_CACHE_HOME");
    if (cache.empty() && !HomeFolder().empty()) {
        cache = HomeFolder() / ".cache";
    }
    return RuntimeFolderFrom(std::getenv("XDG_RUNTIME_DIR"), "/tmp",
                             cache.empty() ? fs::path() : cache / "tessivar" / "runtime");
}

} // namespace tessivar
