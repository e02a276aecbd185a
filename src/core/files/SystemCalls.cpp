// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/SystemCalls.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <iterator>
#include <unistd.h>

namespace tessivar {
namespace {

// errno of the failed call, or 0.
int WriteBatch(int fd, std::span<iovec> batch, TSystemCalls& calls) {
    for (;;) {
        // Empty pieces at the front go first, so that writev is called only with bytes to write
        // and a result of 0 below means no progress.
        while (!batch.empty() && batch.front().iov_len == 0) {
            batch = batch.subspan(1);
        }
        if (batch.empty()) {
            return 0;
        }
        const ssize_t written = calls.Write(fd, batch.data(), static_cast<int>(batch.size()));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            return errno;
        }
        // Trying again after 0 bytes could go on forever, so it counts as a failed write.
        if (written == 0) {
            return EIO;
        }
        auto done = static_cast<std::size_t>(written);
        // Passes over the pieces written whole. With pieces of 4, 0 and 10 bytes and 6 written,
        // done falls to 2, stays 2 over the empty piece and stops at the third, which then starts
        // 2 bytes further on with 8 left. The return at the last piece keeps front() from being
        // called on an empty batch.
        for (; done >= batch.front().iov_len; batch = batch.subspan(1)) {
            done -= batch.front().iov_len;
            if (batch.size() == 1) {
                return 0;
            }
        }
        batch.front().iov_base = static_cast<char*>(batch.front().iov_base) + done;
        batch.front().iov_len -= done;
    }
}

} // namespace

ssize_t TSystemCalls::Write(int fd, const iovec* pieces, int count) {
    return ::writev(fd, pieces, count);
}

ssize_t TSystemCalls::Read(int fd, void* buffer, std::size_t size) {
    return ::read(fd, buffer, size);
}

int TSystemCalls::Sync(int fd) {
    return ::fsync(fd);
}

int TSystemCalls::OpenUnnamed(int directory, mode_t mode) {
    return ::openat(directory, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
}

int TSystemCalls::CreateNamed(char* nameTemplate) {
    return ::mkostemp(nameTemplate, O_CLOEXEC);
}

int TSystemCalls::Link(const char* existing, const char* name) {
    // The flag makes a symbolic link given as `existing` stand for its target, which is how a
    // /proc/self/fd/N path gives a name to a file from OpenUnnamed.
    return ::linkat(AT_FDCWD, existing, AT_FDCWD, name, AT_SYMLINK_FOLLOW);
}

int TSystemCalls::SetMode(int fd, mode_t mode) {
    return ::fchmod(fd, mode);
}

int TSystemCalls::SetOwner(int fd, uid_t owner, gid_t group) {
    return ::fchown(fd, owner, group);
}

int TSystemCalls::Rename(const char* from, const char* to) {
    return ::rename(from, to);
}

int TSystemCalls::RenameWith(const char* from, const char* to, unsigned int flags) {
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, flags);
}

TSystemCalls& SystemCalls() {
    static TSystemCalls calls;
    return calls;
}

int WriteAll(int fd, TPieces pieces, TSystemCalls& calls) {
    // writev refuses more than IOV_MAX pieces in one call, so longer lists go out in rounds. The
    // array is refilled for each round, since WriteBatch changes its entries as it advances.
    iovec batch[IOV_MAX];
    while (!pieces.empty()) {
        std::size_t count = 0;
        for (; count < std::size(batch) && count < pieces.size(); ++count) {
            // writev only reads what the pieces point to.
            batch[count] = {const_cast<unsigned char*>(pieces[count].data()), pieces[count].size()};
        }
        pieces = pieces.subspan(count);
        // The first error ends it, and what earlier rounds wrote stays in the file.
        if (const int error = WriteBatch(fd, {batch, count}, calls); error != 0) {
            return error;
        }
    }
    return 0;
}

int CopyBytes(int from, int to, TSystemCalls& calls, bool& readFailed) {
    unsigned char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = calls.Read(from, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // Zero is the end of the file and no error. readFailed is assigned only here; a failed
        // write returns below without touching it, so the caller sets it to false beforehand.
        if (got <= 0) {
            readFailed = got < 0;
            return got < 0 ? errno : 0;
        }
        const std::span<const unsigned char> piece(buffer, static_cast<std::size_t>(got));
        if (const int error = WriteAll(to, {&piece, 1}, calls); error != 0) {
            return error;
        }
    }
}

} // namespace tessivar
