// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/FileLinks.h"

#include <cerrno>
#include <climits>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace tessivar {
namespace {

namespace fs = std::filesystem;

// As many links as the kernel follows in one path lookup.
constexpr int MaxLinkHops = 40;

bool Trusted(const fs::path& link, const struct stat& info) {
    if (info.st_uid == ::geteuid()) {
        return true;
    }
    struct stat folder {};
    return ::stat(DirectoryOf(link).c_str(), &folder) == 0 && folder.st_uid == info.st_uid;
}

} // namespace

TResolvedPath ResolveLinks(fs::path file) {
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(file.c_str(), &info) != 0) {
            return {file, errno == ENOENT ? 0 : errno};
        }
        if (!S_ISLNK(info.st_mode)) {
            return {file};
        }
        if (!Trusted(file, info)) {
            return {file, EACCES, true};
        }
        char target[PATH_MAX];
        const ssize_t length = ::readlink(file.c_str(), target, sizeof target);
        if (length < 0) {
            return {file, errno};
        }
        if (static_cast<std::size_t>(length) == sizeof target) {
            return {file, ENAMETOOLONG};
        }
        const fs::path next(std::string(target, static_cast<std::size_t>(length)));
        file = next.is_absolute() ? next : file.parent_path() / next;
    }
    return {file, ELOOP};
}

fs::path DirectoryOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

} // namespace tessivar
