// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/FileError.h"
#include "core/files/FileStamp.h"

#include <cstdint>

namespace tessivar {

// What LoadProfileFile found, for the caller to tell the user.
struct TLoadReport {
    enum class TOutcome {
        Loaded,   // a well-formed file
        Missing,  // no file
        Damaged,  // a file off the format; the complete profiles in it were kept
        ReadOnly, // a file this process cannot open for reading and writing; not read
    };
    TOutcome Outcome = TOutcome::Missing;
    std::int16_t ProfilesRead = 0;
    TFileError ReadOnlyReason; // why, for ReadOnly: EACCES on opening, ...
    TFileStamp Stamp;          // of the file read; Exists false when none was
    // Unless ReadOnly: the folder that holds the file takes no new file from
    // this user, so no save can put one there.
    TFileError FolderReadOnly;
};

} // namespace tessivar
