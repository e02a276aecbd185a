// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <system_error>

namespace tessivar {

// A file written beside its target and put in its place only when complete:
// until Commit the target stays as it was, and a failed, abandoned or killed
// write leaves nothing behind (the file has no name until Commit gives it one).
class TAtomicOutput {
public:
    explicit TAtomicOutput(std::filesystem::path target);
    ~TAtomicOutput();
    TAtomicOutput(const TAtomicOutput&) = delete;
    TAtomicOutput& operator=(const TAtomicOutput&) = delete;

    // -1 when the file could not be made; Error says why.
    int Descriptor() const { return Fd; }
    std::error_code Error() const { return Failure; }

    // Flushes the file to disk and renames it over the target.
    std::error_code Commit();

private:
    std::filesystem::path Target;
    std::filesystem::path TempName; // set while a named temporary exists
    int Fd = -1;
    std::error_code Failure;
};

} // namespace tessivar
