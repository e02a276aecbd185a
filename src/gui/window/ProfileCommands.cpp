// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/profile/ProfileFile.h"
#include "gui/dialogs/ProfileDialog.h"
#include "gui/text/FileErrorText.h"
#include "gui/widgets/DataErrorBox.h"
#include "gui/widgets/ModalResult.h"
#include "gui/widgets/PlainMessageBox.h"
#include "gui/window/MainWindow.h"
#include "gui/window/SaveFailureBoxes.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <cstring>
#include <optional>

namespace tessivar {
namespace {

QString DuplicateText() {
    return QCoreApplication::translate(
        "TMainWindow", "A profile with the same name, gender and birth date already exists.");
}

// The backup with its folder: more than one window may be open on files of
// this name.
QString ChangedFileText(const std::filesystem::path& backup) {
    //: %1 is the profile file's name, %2 the full path of its backup
    return QCoreApplication::translate(
               "TMainWindow", "%1 had been changed by another program. Its version was kept as %2.")
        .arg(QString::fromLatin1(ProfileFileName), FullPathText(backup));
}

QString ListFullText(int count) {
    //: %1 is the number of profiles the list holds
    return QCoreApplication::translate("TMainWindow",
                                       "The profile list is full: it holds %1 profiles, the most "
                                       "it can hold. The new profile was not added.")
        .arg(count);
}

// A duplicate is refused in the dialog, which stays open; anything else is
// kept for after it.
QString RefusedIfDuplicate(const TStoreResult& result, std::optional<TStoreResult>& stored) {
    if (result.Outcome == TStoreOutcome::Duplicate) {
        return DuplicateText();
    }
    stored = result;
    return {};
}

} // namespace

void TMainWindow::CreateProfile() {
    TProfileRecord fresh{};
    fresh.Male = 1;
    TProfileDialog dialog(ClientArea(), fresh);
    std::optional<TStoreResult> stored;
    dialog.SetStoreAttempt([this, &stored](const TProfileRecord& entered) {
        return RefusedIfDuplicate(Document.Add(entered), stored);
    });
    RunModal(dialog);
    if (!stored) {
        return;
    }
    WorkingProfile.Data = dialog.Record();
    if (stored->Outcome == TStoreOutcome::Full) {
        ShowDataError(this, ListFullText(Document.Profiles().ProfileCount()));
    }
    SaveProfiles();
    ShowProfilesUnselected();
    FocusListOn(stored->Record);
}

void TMainWindow::EditProfile() {
    if (!HasSelection()) {
        return;
    }
    const TSelectionSeen selected = SeeSelection();
    TProfileDialog dialog(ClientArea(), selected.Record);
    std::optional<TStoreResult> stored;
    dialog.SetStoreAttempt([this, &selected, &stored](const TProfileRecord& entered) {
        // What changed under the dialog is not replaced by what it shows.
        if (!StillSelected(selected)) {
            return QString();
        }
        return RefusedIfDuplicate(Document.Replace(selected.Index, entered), stored);
    });
    RunModal(dialog);
    if (!stored) {
        return;
    }
    WorkingProfile.Data = dialog.Record();
    SaveProfiles();
    ShowProfilesUnselected();
    FocusListOn(stored->Record);
}

void TMainWindow::DeleteProfile() {
    if (!HasSelection()) {
        return;
    }
    const TSelectionSeen selected = SeeSelection();
    TPlainMessageBox question(QMessageBox::Question,
                              QCoreApplication::translate("TMainWindow", "Confirm"),
                              QCoreApplication::translate("TMainWindow", "Do you want to delete?"),
                              QMessageBox::Yes | QMessageBox::No, this);
    question.setDefaultButton(QMessageBox::Yes);
    if (ExecModal(question) != QMessageBox::Yes || !StillSelected(selected)) {
        return;
    }
    Document.Remove(selected.Index);
    SaveProfiles();
    ShowProfilesUnselected();
    FocusListAt(selected.Index); // the profile after the deleted one
}

// Call only with a row selected, as SelectedIndex takes the first selected row unchecked. The
// record is copied, so later changes to the collection do not alter it.
TMainWindow::TSelectionSeen TMainWindow::SeeSelection() const {
    const std::int16_t index = SelectedIndex();
    return {index, Document.Profiles().ProfileAt(index).Data};
}

// Equal bytes at the same row: the same profile, or one no different from it.
bool TMainWindow::StillSelected(const TSelectionSeen& seen) const {
    const TProfileCollection& profiles = Document.Profiles();
    // The order matters: SelectedIndex needs a selection, and ProfileAt is reached only with an
    // index below the count.
    return HasSelection() && SelectedIndex() == seen.Index &&
           seen.Index < profiles.ProfileCount() &&
           std::memcmp(&profiles.ProfileAt(seen.Index).Data, &seen.Record, sizeof seen.Record) == 0;
}

QString TMainWindow::SaveBeforeEnding() {
    if (!Document.ChangesUnsaved()) {
        return {};
    }
    const TSaveResult saved = Document.Save();
    if (!saved) {
        return NotSavedText(saved.Error);
    }
    return saved.KeptChangedFile ? ChangedFileText(saved.Backup) : QString();
}

void TMainWindow::SaveProfiles() {
    const TSaveResult saved = Document.Save();
    if (!saved) {
        ShowSaveFailure(this, saved.Error);
    }
    // Told whether or not the save succeeded, so one save can bring up both boxes, the failure
    // first.
    TellKeptChangedFile(saved);
}

// Whichever save kept another program's version, the window's or Exit's.
void TMainWindow::TellKeptChangedFile(const TSaveResult& saved) {
    if (saved.KeptChangedFile) {
        ShowDataError(this, ChangedFileText(saved.Backup));
    }
}

} // namespace tessivar
