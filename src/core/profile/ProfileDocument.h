// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/FileError.h"
#include "core/files/FileStamp.h"
#include "core/files/HeldFolder.h"
#include "core/files/ProtectedFiles.h"
#include "core/instance/LockDoubt.h"
#include "core/profile/LoadReport.h"
#include "core/profile/ProfileCollection.h"
#include "core/profile/ProfileFile.h"
#include "core/profile/ProfileRecord.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace tessivar {

// Told of each row before and after it comes or goes, so that a view of the
// profiles stays in step with them.
class TProfileRows {
public:
    virtual ~TProfileRows() = default;
    virtual void BeginInsert(std::int16_t index) = 0;
    virtual void EndInsert() = 0;
    virtual void BeginRemove(std::int16_t index) = 0;
    virtual void EndRemove() = 0;
};

enum class TStoreOutcome {
    Stored,
    Duplicate, // a stored profile has the same list text or person: refused, and the user told
    Full,      // the collection can hold no more profiles
};

struct TStoreResult {
    TStoreOutcome Outcome;
    std::int16_t Index; // where the profile stands, when stored
    // The record given, with its list text: as stored, or as it was refused.
    TProfileRecord Record;
};

// The profiles of one TESSIVAR.DB and what the program knows of that file:
// where it is, what it was when last loaded or saved, whether a backup is due,
// whether it may be written at all, and whether a change is not on disk yet.
class TProfileDocument {
public:
    explicit TProfileDocument(const std::filesystem::path& file);

    // Reads the file; what it found is the caller's to tell. Called before
    // any rows are watched. With a doubt about the lock the file is only
    // read, and the document stays read-only.
    TLoadReport Load(const TLockDoubt& notLocked = {});

    // Writes every profile, keeping first what must be kept: a damaged file
    // once, and a file another program changed. Refused without a word to the
    // disk while the file is read-only.
    TSaveResult Save(TSystemCalls& calls = SystemCalls());

    // Stores the record in key order under the list text its fields give;
    // refused when a stored profile has that key or stands for the same person.
    TStoreResult Add(const TProfileRecord& record);
    // The profile at `index` becomes the record, under its new list text;
    // refused, with nothing changed, when another stored profile has that key
    // or stands for the same person.
    TStoreResult Replace(std::int16_t index, const TProfileRecord& record);
    void Remove(std::int16_t index);

    const TProfileCollection& Profiles() const { return *Collection; }
    // Where the file is now: its folder is held, so a renamed folder is
    // still the one the window opened.
    std::filesystem::path File() const { return PathShown(Path); }
    // Why the file could not be opened for reading and writing at start-up;
    // while so, nothing is saved over the profiles the run never saw.
    bool ReadOnly() const { return static_cast<bool>(ReadOnlyReason.Code); }
    const TFileError& WhyReadOnly() const { return ReadOnlyReason; }
    // A save failed and none has succeeded since.
    bool ChangesUnsaved() const { return Unsaved; }

    void WatchRows(TProfileRows* rows) { Rows = rows; }

private:
    // Stores a record whose list text is built and which no check refuses.
    TStoreResult Store(TProfileRecord listed);

    THeldFolder Folder;
    std::filesystem::path Path; // through the held folder
    TProtectedFile KeptFromOutputs;
    std::unique_ptr<TProfileCollection> Collection;
    // The file as last loaded or saved: a save that finds another keeps it.
    TFileStamp DiskStamp;
    // Set when the load found a damaged file: the next save keeps it, once.
    bool BackupPending = false;
    TFileError ReadOnlyReason;
    bool Unsaved = false;
    TProfileRows* Rows = nullptr;
};

} // namespace tessivar
