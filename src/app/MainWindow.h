// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/CommandGuard.h"
#include "app/StatusTexts.h"
#include "profile/FileStamp.h"
#include "profile/ProfileCollection.h"
#include "profile/ProfileRecord.h"

#include <QMainWindow>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

class QAction;
class QCloseEvent;
class QPushButton;

namespace tessivar {

struct TChildControl;
struct TLoadReport;
struct TSaveResult;
class TProfileListModel;
class TProfileListView;
class TStatusBox;

class TMainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Loads TESSIVAR.DB from `folder`; by default from the current directory.
    explicit TMainWindow(const std::filesystem::path& folder = {});
    ~TMainWindow() override;

    // The client area under the menu bar; dialogs are placed from its origin.
    QWidget& ClientArea();

    // Command handlers; each that needs a selection does nothing without one.
    void CreateProfile();
    void EditProfile();
    void DeleteProfile();
    void ShowHouseReport();
    void ShowNumerologyReport();
    void ExportReadings();
    void ShowAbout();

    void DisableProfileCommands();
    void EnableProfileCommands();
    void ShowNoProfileStatus();
    void ShowSelectProfileStatus();
    void ShowReportStatus();

    // After a change the keyboard is on the list, at the given row (or the
    // nearest one) or at the row of the record's list text, which stays
    // unselected; with no rows left, on Create Profile.
    void FocusListAt(int row);
    void FocusListOn(const TProfileRecord& record);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct TCommandRoute;
    struct TButtonField;
    static const TCommandRoute CommandRoutes[];
    static const TButtonField ButtonFields[];

    void BuildMenu();
    QWidget* CreateChild(const TChildControl& control, QWidget& client);
    void RouteCommands();
    void SetUp();
    void WarnAtStartUp(const TLoadReport& loaded);
    void ShowStatus(TStatus status);
    void SelectionChanged();
    void ClearListSelection();
    void Exit();
    bool MayClose();
    QAction* Action(int commandId) const;
    QPushButton* Button(int buttonId) const;
    static QPushButton* TMainWindow::*ButtonField(int buttonId);

    std::filesystem::path DataFile; // the folder's TESSIVAR.DB
    TProfile WorkingProfile;
    std::unique_ptr<TProfileCollection> Profiles;
    TProfileListModel* ProfileModel = nullptr;
    TProfileListView* ProfileList = nullptr;
    QPushButton* CreateButton = nullptr;
    QPushButton* EditButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QPushButton* HouseReportButton = nullptr;
    QPushButton* NumerologyButton = nullptr;
    TStatusBox* StatusBox = nullptr;
    bool HasSelection = false;
    std::int16_t SelectedIndex = 0;
    // Set when the load reported a damaged file: the next save keeps a backup,
    // once.
    bool BackupPending = false;
    // Why the file could not be opened for reading and writing at start-up;
    // while set, nothing is saved over the profiles the run never saw.
    std::string ReadOnlyReason;
    // A save failed and none has succeeded since.
    bool ChangesUnsaved = false;
    TCommandGuard Commands;
    // The file as last loaded or saved: a save that finds another keeps it first.
    TFileStamp DiskStamp;
    // Set while the program itself takes the selection away, which is no
    // choice of the user's.
    bool ClearingSelection = false;
    std::map<int, QAction*> Actions; // by command id

    // The selected profile as a command found it, so that after its modal run
    // the command can tell whether it is still the one selected.
    struct TSelectionSeen {
        std::int16_t Index;
        TProfileRecord Record;
    };
    TSelectionSeen SeeSelection() const;
    bool StillSelected(const TSelectionSeen& seen) const;

    TSaveResult SaveNow();
    void SaveProfiles();
};

} // namespace tessivar
