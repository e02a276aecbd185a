#include "app/ProfileCommands.h"

#include "app/MainWindow.h"
#include "app/ProfileListModel.h"
#include "entry/ProfileDialog.h"
#include "profile/FieldText.h"
#include "profile/ProfileFile.h"
#include "ui/DataErrorBox.h"
#include "ui/ModalResult.h"

#include <QMessageBox>

namespace tessivar {
namespace {

QString SaveFailedText(const std::string& reason) {
    return QStringLiteral("The profiles could not be saved: %1\n\nThe change is kept until the "
                          "program ends.")
        .arg(QString::fromStdString(reason));
}

QString ListFullText(int count) {
    return QStringLiteral("The profile list is full: it holds %1 profiles, the most it can hold. "
                          "The new profile was not added.")
        .arg(count);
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
    if (StoreWorkingRecord(WorkingProfile.Data, *ProfileModel, *Profiles) == TStoreOutcome::Full) {
        ShowDataError(this, ListFullText(Profiles->ProfileCount()));
    }
    SaveProfiles();
    ShowSelectProfileStatus();
    FocusListOn(WorkingProfile.Data);
}

void TMainWindow::EditProfile() {
    if (!HasSelection) {
        return;
    }
    TProfileDialog dialog(ClientArea(), WorkingProfile.Data);
    WorkingProfile.Data = Profiles->ProfileAt(SelectedIndex).Data;
    if (RunModal(dialog) != ResultOk) {
        return;
    }
    ProfileModel->RemoveProfileAt(SelectedIndex);
    // The old version has just made room, so the list cannot be full here.
    StoreWorkingRecord(WorkingProfile.Data, *ProfileModel, *Profiles);
    SaveProfiles();
    ShowSelectProfileStatus();
    FocusListOn(WorkingProfile.Data);
}

void TMainWindow::DeleteProfile() {
    if (!HasSelection) {
        return;
    }
    QMessageBox question(QMessageBox::Question, QStringLiteral("Confirm"),
                         QStringLiteral("Do you want to delete?"),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.setDefaultButton(QMessageBox::Yes);
    if (ExecModal(question) != QMessageBox::Yes) {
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

void TMainWindow::SaveProfiles() {
    const TSaveResult saved =
        SaveProfileFile(*Profiles, DataFile, {.BackUpExistingFirst = BackupPending});
    if (saved) {
        BackupPending = false;
        return;
    }
    ShowDataError(this, SaveFailedText(saved.Reason));
}

} // namespace tessivar
