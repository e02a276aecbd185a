// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/profile/ProfileDocument.h"

#include "core/profile/FieldText.h"
#include "core/profile/SamePerson.h"

#include <utility>

namespace tessivar {
namespace {

// Whether a profile other than the one at `except` is `equal` to the one
// offered and so would refuse it. Every stored profile is looked at, not only
// those the halving search would meet, so that none is lost in a list out of
// order.
template <typename TEqual>
bool TakenByAnother(const TProfileCollection& profiles, std::int16_t except, TEqual equal) {
    if (profiles.AllowDuplicates() != 0) {
        return false;
    }
    std::int16_t index = 0;
    for (const TProfile& profile : profiles) {
        if (index != except && equal(profile)) {
            return true;
        }
        ++index;
    }
    return false;
}

} // namespace

TProfileDocument::TProfileDocument(const std::filesystem::path& file)
    : Folder(file.parent_path()), Path(Folder.PathOf(file.filename())), KeptFromOutputs(Path),
      Collection(std::make_unique<TProfileCollection>()) {}

TLoadReport TProfileDocument::Load(const TLockDoubt& notLocked) {
    TLoadReport loaded;
    Collection = notLocked ? ReadProfilesOnly(Path, &loaded) : LoadProfileFile(Path, &loaded);
    // What the caller is told names where the folder is now.
    loaded.ReadOnlyReason.Path = PathShown(loaded.ReadOnlyReason.Path);
    loaded.FolderReadOnly.Path = PathShown(loaded.FolderReadOnly.Path);
    DiskStamp = loaded.Stamp;
    BackupPending = loaded.Outcome == TLoadReport::TOutcome::Damaged;
    ReadOnlyReason = loaded.Outcome == TLoadReport::TOutcome::ReadOnly ? loaded.ReadOnlyReason
                                                                       : notLocked.Failure;
    Unsaved = false;
    return loaded;
}

TSaveResult TProfileDocument::Save(TSystemCalls& calls) {
    TSaveResult saved;
    if (ReadOnly()) {
        saved.Error = {TFileOperation::Save, Path, ReadOnlyReason.Code};
    } else {
        saved = SaveProfileFile(*Collection, Path, {.BackUpExistingFirst = BackupPending},
                                DiskStamp, calls);
    }
    saved.Error.Path = PathShown(saved.Error.Path);
    saved.Backup = PathShown(saved.Backup);
    // One backup of a damaged file is enough, even when the save then failed.
    if (saved || !saved.Backup.empty()) {
        BackupPending = false;
    }
    // Once in place, this run's version is the one it knows of.
    if (saved.Stamp.Exists) {
        DiskStamp = saved.Stamp;
    }
    Unsaved = !saved;
    return saved;
}

TStoreResult TProfileDocument::Add(const TProfileRecord& record) {
    TProfileRecord listed = record;
    BuildListText(listed);
    // An equal key is found by the halving search below; the same person
    // typed another way may stand anywhere in the list.
    constexpr std::int16_t NoneExcepted = -1;
    if (TakenByAnother(*Collection, NoneExcepted, [&listed](const TProfile& stored) {
            return SamePerson(stored.Data, listed);
        })) {
        return {TStoreOutcome::Duplicate, Collection->FindKey(FieldText(listed.ListText)).Index,
                listed};
    }
    return Store(std::move(listed));
}

TStoreResult TProfileDocument::Store(TProfileRecord listed) {
    auto profile = std::make_unique<TProfile>(listed);
    const TAddResult place = Collection->PlaceFor(ProfileKey(*profile));
    if (!place.Stored) {
        // Refused: for an equal key, or for want of room.
        const bool duplicate = Collection->AllowDuplicates() == 0 &&
                               Collection->FindKey(FieldText(listed.ListText)).Found;
        return {duplicate ? TStoreOutcome::Duplicate : TStoreOutcome::Full, place.Index, listed};
    }
    if (Rows != nullptr) {
        Rows->BeginInsert(place.Index);
    }
    const TAddResult added = Collection->AddProfile(std::move(profile));
    if (Rows != nullptr) {
        Rows->EndInsert();
    }
    return {TStoreOutcome::Stored, added.Index, listed};
}

TStoreResult TProfileDocument::Replace(std::int16_t index, const TProfileRecord& record) {
    TProfileRecord listed = record;
    BuildListText(listed);
    // Refused before anything is removed: the edited profile would replace
    // another one and vanish itself.
    const std::string_view key = FieldText(listed.ListText);
    if (TakenByAnother(*Collection, index, [&listed, key](const TProfile& stored) {
            return TProfileCollection::CompareKeys(ProfileKey(stored), key) == 0 ||
                   SamePerson(stored.Data, listed);
        })) {
        return {TStoreOutcome::Duplicate, index, listed};
    }
    Remove(index);
    // The old version has just made room, and no other is the same person or
    // has its key: nothing is left to check.
    return Store(std::move(listed));
}

void TProfileDocument::Remove(std::int16_t index) {
    if (Rows != nullptr) {
        Rows->BeginRemove(index);
    }
    Collection->RemoveProfileAt(index);
    if (Rows != nullptr) {
        Rows->EndRemove();
    }
}

} // namespace tessivar
