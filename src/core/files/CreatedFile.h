// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>

namespace tessivar {

// Removes a file this process created unless told to keep it. Until then its
// name is also listed for RemoveCreatedFilesNow, so that a process ended by a
// signal leaves none of them behind.
class TCreatedFile {
public:
    explicit TCreatedFile(std::filesystem::path path);
    TCreatedFile(const TCreatedFile&) = delete;
    TCreatedFile& operator=(const TCreatedFile&) = delete;
    ~TCreatedFile();
    const std::filesystem::path& Get() const { return Path; }
    void Keep();

private:
    std::filesystem::path Path;
    int Listed; // its place in the list, or -1
    bool Kept = false;
};

// Removes every file of a live TCreatedFile not told to keep it: the named
// temporary file of an export or a save (where the file system has no unnamed
// files). Only for a handler of a signal that ends the process: it is
// async-signal-safe, and the TCreatedFile objects still think their files are
// there. During a save's exchange the temporary name holds the replaced file.
void RemoveCreatedFilesNow();

} // namespace tessivar
