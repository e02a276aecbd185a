// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/profile/ProfileDocument.h"

#include "core/profile/FieldText.h"
#include "core/profile/SamePerson.h"

#include <utility>

namespace tessivar {
namespace {

// Whether a profile other than the one at `except` has this key or stands for
// the same person, and so would refuse it. Every stored profile is looked at,
// not only those the halving search would meet, so that none is lost in a
// list out of order.
bool TakenByAnother(const TProfileCollection& profiles, const TProfileRecord& record,
                    std::int16_t except) {
    if (profiles.AllowDuplicates() != 0) {
        return false;
    }
    const std::string_view key = FieldText(record.ListText);
    std::int16_t index = 0;
    for (const TProfile& profile : profiles) {
        if (index != except && (TProfileCollection::CompareKeys(ProfileKey(profile), key) == 0 ||
                                SamePerson(profile.Data, record))) {
            return true;
        }
        ++index;
    }
    return false;
}

} // namespace

TProfileDocument::TProfileDocument(std::filesystem::path file)
    : Path(std::move(file)), KeptFromOutputs(Path),
      Collection(std::make_unique<TProfileCollection>()) {}

TLoadReport TProfileDocument::Load(const TLockDoubt& notLocked) {
    TLoadReport loaded;
    Collection = notLocked ? ReadProfilesOnly(Path, &loaded) : LoadProfileFile(Path, &loaded);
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

TStoreResult TProfileDocument::Add(TProfileRecord& record) {
    BuildListText(record);
    constexpr std::int16_t NoneExcepted = -1;
    if (TakenByAnother(*Collection, record, NoneExcepted)) {
        return {TStoreOutcome::Duplicate, Collection->FindKey(FieldText(record.ListText)).Index};
    }
    auto profile = std::make_unique<TProfile>(record);
    const TAddResult place = Collection->PlaceFor(ProfileKey(*profile));
    if (!place.Stored) {
        // No equal key is stored (see above): only room can be wanting.
        return {TStoreOutcome::Full, place.Index};
    }
    if (Rows != nullptr) {
        Rows->BeginInsert(place.Index);
    }
    const TAddResult added = Collection->AddProfile(std::move(profile));
    if (Rows != nullptr) {
        Rows->EndInsert();
    }
    return {TStoreOutcome::Stored, added.Index};
}

TStoreResult TProfileDocument::Replace(std::int16_t index, TProfileRecord& record) {
    BuildListText(record);
    // Refused before anything is removed: the edited profile would replace
    // another one and vanish itself.
    if (TakenByAnother(*Collection, record, index)) {
        return {TStoreOutcome::Duplicate, index};
    }
    Remove(index);
    // The old version has just made room and no other has its key, so the
    // new one is stored.
    return Add(record);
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
