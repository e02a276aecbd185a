// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/instance/RuntimeFolder.h"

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

} // namespace

TRuntimeFolder RuntimeFolderFrom(const char* xdgRuntimeDir, const fs::path& fallbackParent) {
    if (Usable(xdgRuntimeDir)) {
        return {xdgRuntimeDir, {}};
    }
    const fs::path folder = fallbackParent / ("tessivar-" + std::to_string(::geteuid()));
    if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
        return {{}, {TFileOperation::OpenDirectory, folder, SystemError(errno)}};
    }
    // Not followed: in a folder every user writes in, a link could be anyone's.
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0) {
        return {{}, {TFileOperation::Check, folder, SystemError(errno)}};
    }
    if (const int error = NotPrivate(info)) {
        return {{}, {TFileOperation::OpenDirectory, folder, SystemError(error)}};
    }
    return {folder, {}};
}

TRuntimeFolder UserRuntimeFolder() {
    return RuntimeFolderFrom(std::getenv("XDG_RUNTIME_DIR"), "/tmp");
}

} // namespace tessivar
