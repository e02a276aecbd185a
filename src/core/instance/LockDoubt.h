// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/FileError.h"

#include <string>

namespace tessivar {

// Why a start cannot be sure to be the only writer of its profile file, and
// so must write nothing; empty when it can.
struct TLockDoubt {
    TFileError Failure;
    std::string Holder; // the user whose lock stands in the way; empty when not known
    // That user is this one: its window, in another session, on another
    // computer or not answering, cannot be brought forward from here.
    bool ThisUsers = false;

    explicit operator bool() const { return static_cast<bool>(Failure.Code); }
    bool operator==(const TLockDoubt&) const = default;
};

} // namespace tessivar
