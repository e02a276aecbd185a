// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/window/MainWindow.h"

#include "core/ProgramFacts.h"
#include "core/profile/FieldText.h"
#include "core/profile/ProfileFile.h"
#include "gui/WindowFacts.h"
#include "gui/dialogs/AboutDialog.h"
#include "gui/settings/UserSettings.h"
#include "gui/text/Cp1252.h"
#include "gui/text/FileErrorText.h"
#include "gui/text/Translated.h"
#include "gui/widgets/DataErrorBox.h"
#include "gui/widgets/FittingRows.h"
#include "gui/widgets/ModalResult.h"
#include "gui/widgets/TessivarIcon.h"
#include "gui/widgets/TextFit.h"
#include "gui/window/ClientArea.h"
#include "gui/window/CommandButton.h"
#include "gui/window/CommandTable.h"
#include "gui/window/MainWindowControls.h"
#include "gui/window/ProfileListModel.h"
#include "gui/window/ProfileListView.h"
#include "gui/window/SaveFailureBoxes.h"
#include "gui/window/StatusBox.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <cassert>
#include <cstddef>
#include <filesystem>
#include <vector>

namespace tessivar {
namespace {

QString DamagedFileText(int profilesRead, const std::filesystem::path& path) {
    const QString file = FullPathText(path);
    if (profilesRead == 1) {
        //: %1 is the profile file's full path
        return QCoreApplication::translate("TMainWindow",
                                           "%1 is damaged. 1 profile could be read from it. The "
                                           "original file will be kept as a backup when the "
                                           "profiles are next saved.")
            .arg(file);
    }
    //: %1 is the profile file's full path, %2 the number of profiles read
    return QCoreApplication::translate("TMainWindow",
                                       "%1 is damaged. %2 profiles could be read from it. The "
                                       "original file will be kept as a backup when the profiles "
                                       "are next saved.")
        .arg(file, QString::number(profilesRead));
}

QString ReadOnlyFileText(const TFileError& reason, const std::filesystem::path& file) {
    //: %1 is the profile file's full path, %2 why it cannot be opened
    return QCoreApplication::translate("TMainWindow",
                                       "%1 cannot be opened for reading and writing: %2. Its "
                                       "profiles are not shown, and changes cannot be saved.")
        .arg(FullPathText(file), FileReasonText(reason, file));
}

QString FolderReadOnlyText(const TFileError& reason) {
    //: %1 is the folder's full path, %2 why it cannot be written to
    return QCoreApplication::translate("TMainWindow",
                                       "The folder %1 cannot be written to: %2. Changes to the "
                                       "profiles cannot be saved.")
        .arg(FullPathText(reason.Path), FileProblemText(reason.Code));
}

QString NotLockedText(const TLockDoubt& doubt, const std::filesystem::path& path) {
    const QString file = FullPathText(path);
    if (doubt.ThisUsers) {
        //: %1 is the profile file's full path, %2 the lock that failed and why
        return QCoreApplication::translate(
                   "TMainWindow",
                   "%1 is open in another window of yours that cannot be brought forward from "
                   "here (in another session, on another computer, or not answering), so this "
                   "one only shows its profiles: changes cannot be saved. %2.")
            .arg(file, FileErrorText(doubt.Failure));
    }
    if (doubt.Holder.empty()) {
        //: %1 is the profile file's full path, %2 the lock that failed and why
        return QCoreApplication::translate("TMainWindow",
                                           "%1 may be open in another window, so this one only "
                                           "shows its profiles: changes cannot be saved. %2.")
            .arg(file, FileErrorText(doubt.Failure));
    }
    //: %1 is the profile file's full path, %2 the lock that failed and why, %3 the user who holds
    //: it
    return QCoreApplication::translate("TMainWindow",
                                       "%1 may be open in another window, so this one only shows "
                                       "its profiles: changes cannot be saved. %2 (a lock of the "
                                       "user %3).")
        .arg(file, FileErrorText(doubt.Failure), QString::fromLocal8Bit(doubt.Holder.c_str()));
}

// What the file alone tells; empty when all is well.
QString FileWarningText(const TLoadReport& loaded, const std::filesystem::path& file) {
    switch (loaded.Outcome) {
    case TLoadReport::TOutcome::Damaged:
        return DamagedFileText(loaded.ProfilesRead, file);
    case TLoadReport::TOutcome::ReadOnly:
        return ReadOnlyFileText(loaded.ReadOnlyReason, file);
    case TLoadReport::TOutcome::Loaded:
    case TLoadReport::TOutcome::Missing:
        break;
    }
    return {};
}

// What the user is told once the window is up, in one box; empty when all is
// well.
QString StartUpWarningText(const TLoadReport& loaded, const TLockDoubt& notLocked,
                           const std::filesystem::path& file) {
    QStringList warnings;
    if (notLocked) {
        warnings << NotLockedText(notLocked, file);
    }
    if (const QString fileWarning = FileWarningText(loaded, file); !fileWarning.isEmpty()) {
        warnings << fileWarning;
    }
    if (loaded.FolderReadOnly.Code) {
        warnings << FolderReadOnlyText(loaded.FolderReadOnly);
    }
    if (const QString settingsNote = TakeSettingsNote(); !settingsNote.isEmpty()) {
        warnings << settingsNote;
    }
    return warnings.join(QStringLiteral("\n\n"));
}

} // namespace

TMainWindow::TMainWindow(const std::filesystem::path& folder, std::optional<bool> fromStartOfSpring,
                         const TLockDoubt& notLocked)
    : Document(ProfileFileIn(folder)), HomesBeside(ProfileFileIn(folder)) {
    setWindowTitle(QString::fromLatin1(ProgramName));
    setWindowIcon(TessivarIcon());
    BuildCommands();

    const TLoadReport loaded = Document.Load(notLocked);
    ProfileModel = new TProfileListModel(Document, this);
    for (const auto rowsChanged :
         {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
        connect(ProfileModel, rowsChanged, this, &TMainWindow::ShowCommandState);
    }

    auto* client = new TClientArea(this);
    setCentralWidget(client);
    CreateChildren(*client);
    SetUpSolarYearCommand(fromStartOfSpring);

    // A longer language widens the window from its original size, never below it.
    const QSize clientSize = FitChildrenToTexts(*client, QSize(ClientWidth, ClientHeight));
    resize(clientSize.width(), clientSize.height() + menuBar()->sizeHint().height());
    move(0, 0);
    WorkingProfile.Data = TProfileRecord{};
    // The rows need no filling: the model shows the collection as it stands.
    ShowCommandState();
    WarnAtStartUp(loaded, notLocked);
}

TMainWindow::~TMainWindow() {
    // The model reads the document; the view must not ask it once it is gone.
    ProfileList->setModel(nullptr);
    delete ProfileModel;
}

QWidget& TMainWindow::ClientArea() {
    return *centralWidget();
}

void TMainWindow::BuildCommands() {
    QMenu* popup = nullptr;
    QMenu* subPopup = nullptr;
    for (const TCommand& command : MainWindowCommands()) {
        const QString popupTitle = MenuText(command.Popup);
        if (popup == nullptr || popup->title() != popupTitle) {
            popup = menuBar()->addMenu(popupTitle);
            subPopup = nullptr;
        }
        QMenu* holder = popup;
        if (command.SubPopup != nullptr) {
            const QString subTitle = MenuText(command.SubPopup);
            if (subPopup == nullptr || subPopup->title() != subTitle) {
                subPopup = popup->addMenu(subTitle);
            }
            holder = subPopup;
        }
        QAction* action = holder->addAction(MenuText(command.Caption));
        action->setObjectName(QString::fromLatin1(command.Name));
        action->setData(command.MenuId);
        action->setCheckable(command.Checkable);
        if (command.Shortcut != nullptr) {
            action->setShortcut(QKeySequence(QString::fromLatin1(command.Shortcut)));
        }
        connect(action, &QAction::triggered, this, [this, handler = command.Handler] {
            Commands.Run([this, handler] { handler(*this); });
        });
        [[maybe_unused]] const bool firstOfItsId = Actions.emplace(command.Command, action).second;
        assert(firstOfItsId);
    }
}

// The commands' buttons and the window's other children interleave; each is
// created in its place, which is also its place in the tab order.
void TMainWindow::CreateChildren(QWidget& client) {
    struct TSlot {
        int Order;
        const TCommand* Command;
        const TChildControl* Control;
    };
    std::vector<TSlot> places;
    for (const TCommand& command : MainWindowCommands()) {
        if (command.Button) {
            places.push_back({command.Button->Order, &command, nullptr});
        }
    }
    for (const TChildControl& control : MainWindowChildren) {
        places.push_back({control.Order, nullptr, &control});
    }
    std::sort(places.begin(), places.end(),
              [](const TSlot& a, const TSlot& b) { return a.Order < b.Order; });
    QWidget* previous = nullptr;
    for (const TSlot& slot : places) {
        QWidget* child = slot.Command != nullptr ? CreateCommandButton(*slot.Command, client)
                                                 : CreateChild(*slot.Control, client);
        child->setFocusPolicy(Qt::StrongFocus);
        if (previous != nullptr) {
            setTabOrder(previous, child);
        }
        previous = child;
    }
}

QWidget* TMainWindow::CreateCommandButton(const TCommand& command, QWidget& client) {
    const TCommandButtonPlace& place = *command.Button;
    auto* button = new TCommandButton(*Action(command.Command), &client);
    button->setObjectName(QString::fromLatin1(place.Name));
    button->setGeometry(place.Place);
    button->setDefault(place.IsDefault);
    // The default button creates a profile, where the keyboard goes when no
    // row is left.
    if (place.IsDefault) {
        CreateButton = button;
    }
    // A command that is off sends the keyboard to where a profile is chosen.
    connect(button, &TCommandButton::UnavailableClicked, this, [this] { FocusListAt(0); });
    return button;
}

QWidget* TMainWindow::CreateChild(const TChildControl& control, QWidget& client) {
    QWidget* child = nullptr;
    switch (control.Kind) {
    case TChildKind::List:
        child = ProfileList = CreateProfileList(client);
        break;
    case TChildKind::StatusBox:
        child = StatusBox = new TStatusBox(StatusBoxTypingLimit, &client);
        break;
    }
    child->setObjectName(QString::fromLatin1(control.Name));
    child->setGeometry(control.Place);
    child->setAccessibleName(QCoreApplication::translate("TMainWindow", control.AccessibleName));
    return child;
}

TProfileListView* TMainWindow::CreateProfileList(QWidget& client) {
    auto* list = new TProfileListView(&client);
    new TFittingRows(*list);
    list->setModel(ProfileModel);
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TMainWindow::ShowCommandState);
    // Through the menu command, so it asks first and does nothing unselected.
    for (const TCommand& command : MainWindowCommands()) {
        if (command.ListKey != QKeySequence::UnknownKey) {
            auto* key = new QShortcut(command.ListKey, list, nullptr, nullptr, Qt::WidgetShortcut);
            connect(key, &QShortcut::activated, Action(command.Command), &QAction::trigger);
        }
    }
    return list;
}

void TMainWindow::WarnAtStartUp(const TLoadReport& loaded, const TLockDoubt& notLocked) {
    const QString warning = StartUpWarningText(loaded, notLocked, Document.File());
    if (warning.isEmpty()) {
        return;
    }
    // Once the window is up, from the event loop, so it has an owner to show on.
    QTimer::singleShot(0, this, [this, warning] { ShowDataError(this, warning); });
}

void TMainWindow::ShowAbout() {
    TAboutDialog dialog(ClientArea(), this);
    RunModal(dialog);
}

void TMainWindow::DisableProfileCommands() {
    // A row left highlighted could not be chosen again to switch them back on.
    ProfileList->selectionModel()->clear();
    SetProfileCommandsOn(false);
}

void TMainWindow::EnableProfileCommands() {
    SetProfileCommandsOn(true);
}

void TMainWindow::SetProfileCommandsOn(bool on) {
    // Each button follows its action's state.
    for (const TCommand& command : MainWindowCommands()) {
        if (command.NeedsSelection) {
            Action(command.Command)->setEnabled(on);
        }
    }
}

void TMainWindow::ShowNoProfileStatus() {
    DisableProfileCommands();
    ShowStatus(TStatus::NoProfile);
}

void TMainWindow::ShowSelectProfileStatus() {
    DisableProfileCommands();
    ShowStatus(TStatus::SelectProfile);
}

void TMainWindow::ShowReportStatus() {
    EnableProfileCommands();
    ShowStatus(TStatus::Report);
}

void TMainWindow::ShowStatus(TStatus status) {
    StatusBox->ShowText(Translated(StatusTextOf(status)));
}

void TMainWindow::ShowCountCommandsState() {
    for (const TCommand& command : MainWindowCommands()) {
        if (command.OnForProfileCount != nullptr) {
            Action(command.Command)
                ->setEnabled(
                    command.OnForProfileCount(static_cast<std::size_t>(ProfileModel->rowCount())));
        }
    }
}

void TMainWindow::ShowCommandState() {
    ShowCountCommandsState();
    switch (StatusOf(ProfileModel->rowCount(), HasSelection())) {
    case TStatus::NoProfile:
        ShowNoProfileStatus();
        break;
    case TStatus::SelectProfile:
        ShowSelectProfileStatus();
        break;
    case TStatus::Report:
        ShowReportStatus();
        break;
    }
}

void TMainWindow::ShowProfilesUnselected() {
    // Taking a selection away shows the new state through the selection's
    // signal; with none to take, the status is shown again all the same, over
    // whatever was typed into the box.
    if (HasSelection()) {
        ProfileList->selectionModel()->clear();
    } else {
        ShowCommandState();
    }
}

// The user's choice: the view lets no click or key take a selection away.
bool TMainWindow::HasSelection() const {
    return ProfileList->selectionModel()->hasSelection();
}

std::int16_t TMainWindow::SelectedIndex() const {
    return static_cast<std::int16_t>(ProfileList->selectionModel()->selectedRows().front().row());
}

void TMainWindow::FocusListAt(int row) {
    const int rows = ProfileModel->rowCount();
    if (rows == 0) {
        CreateButton->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Current but not selected: the commands stay off until Space or a click.
    ProfileList->SetCurrentRowUnselected(ProfileModel->index(std::clamp(row, 0, rows - 1), 0));
    ProfileList->setFocus(Qt::OtherFocusReason);
}

void TMainWindow::FocusListOn(const TProfileRecord& record) {
    const TFindResult found = Document.Profiles().FindKey(FieldText(record.ListText));
    FocusListAt(found.Index);
}

void TMainWindow::Exit() {
    close();
}

void TMainWindow::closeEvent(QCloseEvent* event) {
    bool mayClose = false;
    const auto ask = [this, &mayClose] { mayClose = MayClose(); };
    // A close that comes inside a command (Exit's own, or the window
    // manager's while a dialog is open) asks at once; any other holds the
    // commands off while it may ask.
    if (Commands.IsRunning()) {
        ask();
    } else {
        Commands.Run(ask);
    }
    if (mayClose) {
        event->accept();
    } else {
        event->ignore();
    }
}

// Changes a failed save left in memory get one more try, then the user decides.
bool TMainWindow::MayClose() {
    while (Document.ChangesUnsaved()) {
        const TSaveResult saved = Document.Save();
        TellKeptChangedFile(saved);
        if (saved) {
            break;
        }
        switch (AskAboutUnsavedChanges(this, saved.Error)) {
        case TUnsavedChangesAnswer::Retry:
            break;
        case TUnsavedChangesAnswer::QuitWithoutSaving:
            return true;
        case TUnsavedChangesAnswer::Cancel:
            return false;
        }
    }
    return true;
}

QAction* TMainWindow::Action(TCommandId command) const {
    const auto found = Actions.find(command);
    assert(found != Actions.end());
    return found->second;
}

} // namespace tessivar
