// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ProfileCommands.h"

#include "app/MainWindow.h"
#include "app/ProfileListModel.h"
#include "app/SaveFailureBoxes.h"
#include "entry/ProfileDialog.h"
#include "profile/AtomicFile.h"
#include "profile/FieldText.h"
#include "profile/ProfileFile.h"
#include "ui/DataErrorBox.h"
#include "ui/ModalResult.h"

#include <QFile>
#include <QMessageBox>
#include <cstring>

namespace tessivar {
namespace {

QString DuplicateText() {
    return QStringLiteral("A profile with the same name, gender and birth date already exists.");
}

// The backup with its folder: more than one window may be open on files of
// this name.
QString ChangedFileText(const std::filesystem::path& backup) {
    const std::filesystem::path shown = std::filesystem::absolute(backup).lexically_normal();
    return QStringLiteral("%1 had been changed by another program. Its version was kept as %2.")
        .arg(QString::fromLatin1(ProfileFileName), QFile::decodeName(shown.c_str()));
}

QString ListFullText(int count) {
    return QStringLiteral("The profile list is full: it holds %1 profiles, the most it can hold. "
                          "The new profile was not added.")
        .arg(count);
}

// Whether a profile other than the one at `except` has this key and so would
// refuse it. Every stored profile is looked at, not only those the halving
// search would meet, so that none is lost in a list out of order.
bool KeyTakenByAnother(const TProfileCollection& profiles, std::string_view key,
                       std::int16_t except) {
    if (profiles.AllowDuplicates() != 0) {
        return false;
    }
    std::int16_t index = 0;
    for (const TProfile& profile : profiles) {
        if (index != except && TProfileCollection::CompareKeys(ProfileKey(profile), key) == 0) {
            return true;
        }
        ++index;
    }
    return false;
}

} // namespace

TStoreOutcome StoreWorkingRecord(TProfileRecord& working, TProfileListModel& rows,
                                 const TProfileCollection& profiles) {
    BuildListText(working);
    if (rows.AddProfile(std::make_unique<TProfile>(working)).Stored) {
        return TStoreOutcome::Stored;
    }
    // Refused: for an equal key, or for want of room.
    const bool duplicate =
        profiles.AllowDuplicates() == 0 && profiles.FindKey(FieldText(working.ListText)).Found;
    return duplicate ? TStoreOutcome::Duplicate : TStoreOutcome::Full;
}

void TMainWindow::CreateProfile() {
    WorkingProfile.Data = TProfileRecord{};
    WorkingProfile.Data.Male = 1;
    TProfileDialog dialog(ClientArea(), WorkingProfile.Data);
    if (RunModal(dialog) != ResultOk) {
        return;
    }
    switch (StoreWorkingRecord(WorkingProfile.Data, *ProfileModel, *Profiles)) {
    case TStoreOutcome::Stored:
        break;
    case TStoreOutcome::Duplicate:
        ShowDataError(this, DuplicateText());
        break;
    case TStoreOutcome::Full:
        ShowDataError(this, ListFullText(Profiles->ProfileCount()));
        break;
    }
    SaveProfiles();
    ShowSelectProfileStatus();
    FocusListOn(WorkingProfile.Data);
}

void TMainWindow::EditProfile() {
    if (!HasSelection) {
        return;
    }
    // The dialog shows its record only when it opens, so it may be built
    // before the record is filled in.
    TProfileDialog dialog(ClientArea(), WorkingProfile.Data);
    const TSelectionSeen selected = SeeSelection();
    WorkingProfile.Data = selected.Record;
    if (RunModal(dialog) != ResultOk || !StillSelected(selected)) {
        return;
    }
    BuildListText(WorkingProfile.Data);
    // Refused before anything is removed: the edited profile would replace
    // another one and vanish itself.
    if (KeyTakenByAnother(*Profiles, FieldText(WorkingProfile.Data.ListText), SelectedIndex)) {
        ShowDataError(this, DuplicateText());
        return;
    }
    ProfileModel->RemoveProfileAt(SelectedIndex);
    // The old version has just made room and no other has its key, so the
    // new one is stored.
    StoreWorkingRecord(WorkingProfile.Data, *ProfileModel, *Profiles);
    SaveProfiles();
    ShowSelectProfileStatus();
    FocusListOn(WorkingProfile.Data);
}

void TMainWindow::DeleteProfile() {
    if (!HasSelection) {
        return;
    }
    const TSelectionSeen selected = SeeSelection();
    QMessageBox question(QMessageBox::Question, QStringLiteral("Confirm"),
                         QStringLiteral("Do you want to delete?"),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.setDefaultButton(QMessageBox::Yes);
    if (ExecModal(question) != QMessageBox::Yes || !StillSelected(selected)) {
        return;
    }
    ProfileModel->RemoveProfileAt(SelectedIndex);
    SaveProfiles();
    if (Profiles->ProfileCount() == 0) {
        ShowNoProfileStatus();
    } else {
        ShowSelectProfileStatus();
    }
    FocusListAt(SelectedIndex); // the profile after the deleted one
}

TMainWindow::TSelectionSeen TMainWindow::SeeSelection() const {
    return {SelectedIndex, Profiles->ProfileAt(SelectedIndex).Data};
}

// Equal bytes at the same row: the same profile, or one no different from it.
bool TMainWindow::StillSelected(const TSelectionSeen& seen) const {
    return HasSelection && SelectedIndex == seen.Index &&
           SelectedIndex < Profiles->ProfileCount() &&
           std::memcmp(&Profiles->ProfileAt(SelectedIndex).Data, &seen.Record,
                       sizeof seen.Record) == 0;
}

TSaveResult TMainWindow::SaveNow() {
    TSaveResult saved;
    if (ReadOnlyReason.empty()) {
        saved =
            SaveProfileFile(*Profiles, DataFile, {.BackUpExistingFirst = BackupPending}, DiskStamp);
    } else {
        saved.Reason = FileFailure("Cannot save", DataFile, ReadOnlyReason).Failure;
    }
    // One backup of a damaged file is enough, even when the save then failed.
    if (saved || !saved.Backup.empty()) {
        BackupPending = false;
    }
    // Once kept, another program's version is the one this run knows of.
    if (saved || saved.KeptChangedFile) {
        DiskStamp = saved.Stamp;
    }
    ChangesUnsaved = !saved;
    return saved;
}

QString TMainWindow::SaveBeforeEnding() {
    if (!ChangesUnsaved) {
        return {};
    }
    const TSaveResult saved = SaveNow();
    if (!saved) {
        return NotSavedText(saved.Reason);
    }
    return saved.KeptChangedFile ? ChangedFileText(saved.Backup) : QString();
}

void TMainWindow::SaveProfiles() {
    const TSaveResult saved = SaveNow();
    if (!saved) {
        ShowSaveFailure(this, saved.Reason);
    }
    if (saved.KeptChangedFile) {
        ShowDataError(this, ChangedFileText(saved.Backup));
    }
}

} // namespace tessivar
