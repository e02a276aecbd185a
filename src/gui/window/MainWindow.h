// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window: the list of profiles, the status box, the buttons and the
// menu, over the profiles of one TESSIVAR.DB.
//
// How a command flows:
//   menu item or button ──▶ the command's QAction (one per row of
//   window/CommandTable, shared by both) ──▶ the command guard (one command at
//   a time) ──▶ the handler, a private member below (in a window/*Command.cpp
//   or *Commands.cpp of its kind) ──▶ a dialog, value in and value out ──▶ the profiles
//   and their file ──▶ the list model announces its rows ──▶ the list, and the
//   status and the commands' state, which ShowCommandState computes from the
//   row count and the list's selection whenever either changes.
//
// The window keeps the wiring, the dialogs and the messages; what is stored,
// and how it reaches the disk, is the profile layer's.

#include "core/profile/HomesDocument.h"
#include "core/profile/ProfileDocument.h"
#include "core/profile/ProfileRecord.h"
#include "core/words/StatusTexts.h"
#include "gui/window/CommandGuard.h"

#include <QMainWindow>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>

class QAction;
class QCloseEvent;
class QPushButton;

namespace tessivar {

struct TChildControl;
struct TCommand;
enum class TCommandId;
class TProfileListModel;
class TProfileListView;
class TStatusBox;

class TMainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Loads TESSIVAR.DB from `folder`; by default from the current directory.
    // The house reading counts years from the Start of Spring as the user last
    // chose, unless `fromStartOfSpring` decides for this run. With a doubt
    // about the lock the profiles are only shown, never saved.
    explicit TMainWindow(const std::filesystem::path& folder = {},
                         std::optional<bool> fromStartOfSpring = std::nullopt,
                         const TLockDoubt& notLocked = {});
    ~TMainWindow() override;

    // The client area under the menu bar; dialogs are placed from its origin.
    QWidget& ClientArea();

    // Before the program ends without asking (a signal, the session's end):
    // changes a failed save left get one more try. Returns what the user must
    // be told of it; empty when nothing was lost or kept.
    QString SaveBeforeEnding();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The command table binds its rows to the handlers below.
    friend std::span<const TCommand> MainWindowCommands();

    // Command handlers; each that needs a selection does nothing without one.
    void CreateProfile();
    void EditProfile();
    void DeleteProfile();
    void ShowHouseReport();
    void ShowNumerologyReport();
    void ShowHouseholdReport();
    void ShowHomeReport();
    void ExportReadings();
    void ShowAbout();
    void ChooseSolarYear();
    void Exit();

    // The commands that need a profile switched off (the list's selection
    // taken away) or on, with the status that goes with it.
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

    void BuildCommands();
    void CreateChildren(QWidget& client);
    QWidget* CreateCommandButton(const TCommand& command, QWidget& client);
    QWidget* CreateChild(const TChildControl& control, QWidget& client);
    TProfileListView* CreateProfileList(QWidget& client);
    void SetUpSolarYearCommand(std::optional<bool> fromStartOfSpring);
    void WarnAtStartUp(const TLoadReport& loaded, const TLockDoubt& notLocked);
    void ShowStatus(TStatus status);
    // The status and the commands' state as the list's rows and selection say.
    void ShowCommandState();
    // What a command that changed the profiles ends with: no row selected.
    void ShowProfilesUnselected();
    bool HasSelection() const;
    std::int16_t SelectedIndex() const; // only while HasSelection()
    void SetProfileCommandsOn(bool on);
    // The commands that need more than one profile, by the list's row count.
    void ShowCountCommandsState();
    bool MayClose();
    QAction* Action(TCommandId command) const;

    // The folder's TESSIVAR.DB and its profiles.
    TProfileDocument Document;
    TProfile WorkingProfile;
    TProfileListModel* ProfileModel = nullptr;
    TProfileListView* ProfileList = nullptr;
    QPushButton* CreateButton = nullptr;
    TStatusBox* StatusBox = nullptr;
    TCommandGuard Commands;
    std::map<TCommandId, QAction*> Actions;
    bool CountFromStartOfSpring = false;
    bool SolarYearNotKeptTold = false;

    // The selected profile as a command found it, so that after its modal run
    // the command can tell whether it is still the one selected.
    struct TSelectionSeen {
        std::int16_t Index;
        TProfileRecord Record;
    };
    TSelectionSeen SeeSelection() const;
    bool StillSelected(const TSelectionSeen& seen) const;

    // The homes beside the profiles, kept from every output from the start and
    // read when first asked for; a file that could not be read is told then.
    THomesDocument& Homes();
    THomesDocument HomesBeside;
    bool HomesRead = false;

    void SaveProfiles();
    void TellKeptChangedFile(const TSaveResult& saved);
};

} // namespace tessivar
