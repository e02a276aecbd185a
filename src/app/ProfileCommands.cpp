// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/MainWindow.h"
#include "app/SaveFailureBoxes.h"
#include "entry/ProfileDialog.h"
#include "profile/ProfileFile.h"
#include "ui/DataErrorBox.h"
#include "ui/ModalResult.h"

#include <QFile>
#include <QMessageBox>
#include <cstring>

namespace tessivar {
namespace {

// Creates, edits and deletes profiles, from the dialog to the saved file. Each command runs a
// modal dialog and touches Document only after OK or Yes, then saves, sets the status text and
// moves the list focus. Create and Edit share WorkingProfile.Data as the record given to the
// dialog. Edit and Delete note the selected row and record before the answer and compare them
// afterwards, since either may have changed while the dialog was open.
QString DuplicateText() {
    return QStringLiteral("A profile with the same name, gender and birth date already exists.");
}

// One call to arg fills both places, so a %1 or %2 inside the backup's name stays as it is.
QString ChangedFileText(const std::filesystem::path& backup) {
    return QStringLiteral("%1 had been changed by another program. Its version was kept as %2.")
        .arg(QString::fromLatin1(ProfileFileName), QFile::decodeName(backup.c_str()));
}

QString ListFullText(int count) {
    return QStringLiteral("The profile list is full: it holds %1 profiles, the most it can hold. "
                          "The new profile was not added.")
        .arg(count);
}

} // namespace

void TMainWindow::CreateProfile() {
    // A fresh record, so that nothing of an earlier edit or a cancelled dialog is carried over.
    WorkingProfile.Data = TProfileRecord{};
    WorkingProfile.Data.Male = 1;
    TProfileDialog dialog(ClientArea(), WorkingProfile.Data);
    if (RunModal(dialog) != ResultOk) {
        return;
    }
    switch (Document.Add(WorkingProfile.Data).Outcome) {
    case TStoreOutcome::Stored:
        break;
    case TStoreOutcome::Duplicate:
        ShowDataError(this, DuplicateText());
        break;
    case TStoreOutcome::Full:
        ShowDataError(this, ListFullText(Document.Profiles().ProfileCount()));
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
    // A duplicate ends the edit here, without a save and with the status text and list focus left
    // alone.
    if (Document.Replace(SelectedIndex, WorkingProfile.Data).Outcome == TStoreOutcome::Duplicate) {
        ShowDataError(this, DuplicateText());
        return;
    }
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
    Document.Remove(SelectedIndex);
    SaveProfiles();
    if (Document.Profiles().ProfileCount() == 0) {
        ShowNoProfileStatus();
    } else {
        ShowSelectProfileStatus();
    }
    FocusListAt(SelectedIndex); // the profile after the deleted one
}

// Needs a selection, as SelectedIndex goes to ProfileAt unchecked.
TMainWindow::TSelectionSeen TMainWindow::SeeSelection() const {
    return {SelectedIndex, Document.Profiles().ProfileAt(SelectedIndex).Data};
}

// Equal bytes at the same row: the same profile, or one no different from it.
bool TMainWindow::StillSelected(const TSelectionSeen& seen) const {
    const TProfileCollection& profiles = Document.Profiles();
    // The row is held against the count before ProfileAt reads it: with 3 profiles, a
    // SelectedIndex of 3 stops there.
    return HasSelection && SelectedIndex == seen.Index && SelectedIndex < profiles.ProfileCount() &&
           std::memcmp(&profiles.ProfileAt(SelectedIndex).Data, &seen.Record, sizeof seen.Record) ==
               0;
}

void TMainWindow::SaveProfiles() {
    const TSaveResult saved = Document.Save();
    if (!saved) {
        // A failed save is told but takes nothing back here, and the calling command carries on.
        ShowSaveFailure(this, saved.Error);
    }
    // Also after a failure, as the kept version is reported by its own flag.
    TellKeptChangedFile(saved);
}

// Whichever save kept another program's version, the window's or Exit's.
void TMainWindow::TellKeptChangedFile(const TSaveResult& saved) {
    if (saved.KeptChangedFile) {
        ShowDataError(this, ChangedFileText(saved.Backup));
    }
}

} // namespace tessivar
