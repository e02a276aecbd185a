// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/FileError.h"
#include "core/files/FileStamp.h"
#include "core/files/SystemCalls.h"
#include "core/instance/ProfileFileName.h"
#include "core/profile/LoadReport.h"
#include "core/profile/ProfileCollection.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace tessivar {

// TESSIVAR.DB in `folder`; the bare name, in the current directory, for none.
std::filesystem::path ProfileFileIn(const std::filesystem::path& folder);

// Never null: a file that cannot be read gives a new empty collection.
std::unique_ptr<TProfileCollection>
LoadProfileFile(const std::filesystem::path& file = ProfileFileName, TLoadReport* report = nullptr);

// The same reading for a caller that will never save: a file with no write
// bits, or that this process may not write, is read all the same; ReadOnly
// then means that it cannot even be opened for reading.
std::unique_ptr<TProfileCollection> ReadProfilesOnly(const std::filesystem::path& file,
                                                     TLoadReport* report = nullptr);

struct TSaveOptions {
    // After loading a damaged file: keep the bytes on disk as FILE.bak (or
    // FILE.bak.N when taken) before replacing them; no backup, no save.
    bool BackUpExistingFirst = false;
};

// True when the whole file was written; otherwise Error says why, and the
// file on disk is as it was. An existing file that cannot be opened for
// reading and writing is never replaced.
struct TSaveResult {
    bool Saved = false;
    TFileError Error;
    std::filesystem::path Backup; // set when a backup was kept
    // The backup holds what another program had made of the file.
    bool KeptChangedFile = false;
    // Of the new file whenever it took the file's place, even when the save
    // failed after that; Exists false when it did not.
    TFileStamp Stamp;

    explicit operator bool() const { return Saved; }
};

// `lastKnown` is what the file was when last loaded or saved. Where the file
// the save replaces (looked at as the save goes) is no longer that one,
// another program has changed it, and it is kept as a backup, as a damaged
// file is. Without `lastKnown` nothing is compared.
TSaveResult SaveProfileFile(const TProfileCollection& profiles,
                            const std::filesystem::path& file = ProfileFileName,
                            const TSaveOptions& options = {},
                            const std::optional<TFileStamp>& lastKnown = std::nullopt,
                            TSystemCalls& calls = SystemCalls());

} // namespace tessivar
