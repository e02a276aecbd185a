// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <unistd.h>
#include <utility>

namespace tessivar {

// Removes a file this process created unless told to keep it.
class TCreatedFile {
public:
    explicit TCreatedFile(std::filesystem::path path) : Path(std::move(path)) {}
    TCreatedFile(const TCreatedFile&) = delete;
    TCreatedFile& operator=(const TCreatedFile&) = delete;
    ~TCreatedFile() {
        if (!Kept) {
            ::unlink(Path.c_str());
        }
    }
    const std::filesystem::path& Get() const { return Path; }
    void Keep() { Kept = true; }

private:
    std::filesystem::path Path;
    bool Kept = false;
};

} // namespace tessivar
