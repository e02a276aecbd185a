// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <unistd.h>

namespace tessivar {

// Owns one open file descriptor; -1 when none.
class TFileDescriptor {
public:
    explicit TFileDescriptor(int fd = -1) : Fd(fd) {}
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;
    TFileDescriptor(TFileDescriptor&& other) noexcept : Fd(other.Fd) { other.Fd = -1; }
    TFileDescriptor& operator=(TFileDescriptor&& other) noexcept {
        if (this != &other) {
            Close();
            Fd = other.Fd;
            other.Fd = -1;
        }
        return *this;
    }
    ~TFileDescriptor() { Close(); }

    int Get() const { return Fd; }
    explicit operator bool() const { return Fd >= 0; }

    // As close(2); a written file's last errors may only show here.
    int Close() {
        const int fd = Fd;
        Fd = -1;
        return fd >= 0 ? ::close(fd) : 0;
    }

private:
    int Fd;
};

} // namespace tessivar
