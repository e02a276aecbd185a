// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/FileLinks.h"

#include "core/files/FileStamp.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace tessivar {
namespace {

namespace fs = std::filesystem;

// As many links as the kernel follows in one path lookup.
constexpr int MaxLinkHops = 40;
// A name that changes between the look and the open is looked at again, a few
// times: only someone swapping it on purpose keeps it changing.
constexpr int OpenTries = 10;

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
        // The name itself, not what it names: its owner is looked at and its
        // target read through the one descriptor, so a swap cannot slip in.
        const TFileDescriptor name(::open(file.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (!name) {
            return {file, errno == ENOENT ? 0 : errno};
        }
        TResolvedPath resolved{file};
        if (::fstat(name.Get(), &resolved.Info) != 0) {
            return {file, errno};
        }
        if (!S_ISLNK(resolved.Info.st_mode)) {
            resolved.Exists = true;
            return resolved;
        }
        if (!Trusted(file, resolved.Info)) {
            return {file, EACCES, true};
        }
        char target[PATH_MAX];
        const ssize_t length = ::readlinkat(name.Get(), "", target, sizeof target);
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

TCheckedOpen OpenResolved(const fs::path& file, int flags, const TMayOpen& mayOpen) {
    TCheckedOpen opened;
    for (int tries = 0; tries < OpenTries; ++tries) {
        opened.Target = ResolveLinks(file);
        if (opened.Target.Error != 0 || !opened.Target.Exists) {
            return opened;
        }
        // Looked at before it is opened: opening a pipe or a device may block
        // or do something.
        if ((opened.Refused = mayOpen(opened.Target.Info))) {
            return opened;
        }
        // What the name is now, without following it: a link put there since
        // fails, and a pipe opens without waiting, to be found out below.
        opened.Fd = TFileDescriptor(::open(opened.Target.Path.c_str(),
                                           flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!opened.Fd) {
            if (errno == ELOOP || errno == ENOENT || errno == ENXIO) {
                continue;
            }
            opened.OpenError = errno;
            return opened;
        }
        struct stat now {};
        if (::fstat(opened.Fd.Get(), &now) != 0) {
            opened.OpenError = errno;
            opened.Fd.Close();
            return opened;
        }
        if (!SameFile(now, opened.Target.Info)) {
            opened.Fd.Close();
            continue;
        }
        opened.Target.Info = now;
        if ((opened.Refused = mayOpen(now))) {
            opened.Fd.Close();
            return opened;
        }
        const int status = ::fcntl(opened.Fd.Get(), F_GETFL);
        if (status < 0 || ::fcntl(opened.Fd.Get(), F_SETFL, status & ~O_NONBLOCK) != 0) {
            opened.OpenError = errno;
            opened.Fd.Close();
        }
        return opened;
    }
    opened.OpenError = EAGAIN;
    return opened;
}

fs::path DirectoryOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

bool FolderTakesNoFile(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

bool KeepsNoModes(int error) {
    return error == ENOSYS || error == EOPNOTSUPP || error == EPERM;
}

} // namespace tessivar
