// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/SystemCalls.h"

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>

namespace tessivar {

// The calls of a replace, one of which a test fails.
enum class TCall {
    Write,
    Read,
    Sync,
    OpenUnnamed,
    CreateNamed,
    Link,
    SetMode,
    SetOwner,
    Rename,
    Exchange,
    RenameIfFree,
    None, // the system's calls as they are
};

// The system's calls, but every call of one kind fails with `error`; on
// request also the way of a filesystem without unnamed files or without
// exchange.
class TFailingCalls final : public TSystemCalls {
public:
    TFailingCalls(TCall failing, int error) : Failing(failing), Error(error) {}

    ssize_t Write(int fd, const iovec* pieces, int count) override {
        return Fails(TCall::Write) ? -1 : TSystemCalls::Write(fd, pieces, count);
    }
    ssize_t Read(int fd, void* buffer, std::size_t size) override {
        return Fails(TCall::Read) ? -1 : TSystemCalls::Read(fd, buffer, size);
    }
    int Sync(int fd) override { return Fails(TCall::Sync) ? -1 : TSystemCalls::Sync(fd); }
    int OpenUnnamed(int directory, mode_t mode) override {
        if (NoUnnamedFiles) {
            errno = EOPNOTSUPP;
            return -1;
        }
        return Fails(TCall::OpenUnnamed) ? -1 : TSystemCalls::OpenUnnamed(directory, mode);
    }
    int CreateNamed(char* nameTemplate) override {
        return Fails(TCall::CreateNamed) ? -1 : TSystemCalls::CreateNamed(nameTemplate);
    }
    int Link(const char* existing, const char* name) override {
        if (NoHardLinks) {
            errno = EPERM;
            return -1;
        }
        return Fails(TCall::Link) ? -1 : TSystemCalls::Link(existing, name);
    }
    int SetMode(int fd, mode_t mode) override {
        return Fails(TCall::SetMode) ? -1 : TSystemCalls::SetMode(fd, mode);
    }
    int SetOwner(int fd, uid_t owner, gid_t group) override {
        return Fails(TCall::SetOwner) ? -1 : TSystemCalls::SetOwner(fd, owner, group);
    }
    int Rename(const char* from, const char* to) override {
        return Fails(TCall::Rename) ? -1 : TSystemCalls::Rename(from, to);
    }
    int RenameWith(const char* from, const char* to, unsigned int flags) override {
        const bool exchange = (flags & RENAME_EXCHANGE) != 0;
        if (exchange && NoExchange) {
            errno = EINVAL;
            return -1;
        }
        return Fails(exchange ? TCall::Exchange : TCall::RenameIfFree)
                   ? -1
                   : TSystemCalls::RenameWith(from, to, flags);
    }

    bool NoUnnamedFiles = false;
    bool NoExchange = false;
    // As vfat, which has no unnamed files either.
    bool NoHardLinks = false;

private:
    bool Fails(TCall call) const {
        if (call != Failing) {
            return false;
        }
        errno = Error;
        return true;
    }

    TCall Failing;
    int Error;
};

} // namespace tessivar
