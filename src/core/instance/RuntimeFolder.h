// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/FileError.h"

#include <filesystem>

namespace tessivar {

// A folder of this user's that no other user may write in, for the lock and
// the socket that only this user's processes may take.
struct TRuntimeFolder {
    std::filesystem::path Path; // empty when there is none
    TFileError Error;           // why, when there is none
    // The shared folder passed over, and why, when Path is the user's own
    // instead: worth telling, since another user made it first.
    TFileError PassedOver{};
};

// `xdgRuntimeDir` when it is a folder of this user's that no other may write
// in and whose sockets' paths fit; else `fallbackParent`/tessivar-UID, made
// with mode 0700 where missing; where that is not this user's own (another
// user may make it first), `ownFolder`, made the same way, which no one else
// can make; refused when none is.
TRuntimeFolder RuntimeFolderFrom(const char* xdgRuntimeDir,
                                 const std::filesystem::path& fallbackParent,
                                 const std::filesystem::path& ownFolder = {});

// From $XDG_RUNTIME_DIR, else in /tmp, else in the user's cache folder: one
// place that every start of this user's finds, whatever its session.
TRuntimeFolder UserRuntimeFolder();

} // namespace tessivar
