// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/MainWindow.h"

#include "app/AboutDialog.h"
#include "app/ClientArea.h"
#include "app/MainWindowControls.h"
#include "app/ProfileListModel.h"
#include "app/ProfileListView.h"
#include "app/SaveFailureBoxes.h"
#include "app/StatusBox.h"
#include "profile/FieldText.h"
#include "profile/ProfileFile.h"
#include "resources/Menu.h"
#include "resources/TessivarIcon.h"
#include "ui/Cp1252.h"
#include "ui/DataErrorBox.h"
#include "ui/ModalResult.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <cassert>

namespace tessivar {
namespace {

// Marks a route that only the menu reaches; RouteCommands connects no click for it.
constexpr int NoButton = 0;

QString DamagedFileText(int profilesRead) {
    const QString count = profilesRead == 1 ? QStringLiteral("1 profile")
                                            : QStringLiteral("%1 profiles").arg(profilesRead);
    return QStringLiteral("%1 is damaged. %2 could be read from it. The original file will be "
                          "kept as a backup when the profiles are next saved.")
        .arg(QString::fromLatin1(ProfileFileName), count);
}

// Both values go into one arg call, which fills the places in a single pass, so a percent sign
// followed by a digit in the reason is not taken for a place.
QString ReadOnlyFileText(const std::string& reason) {
    return QStringLiteral("%1 cannot be opened for reading and writing: %2. Its profiles are not "
                          "shown, and changes cannot be saved.")
        .arg(QString::fromLatin1(ProfileFileName), QString::fromStdString(reason));
}

// What the user is told once the window is up; empty when all is well.
QString StartUpWarningText(const TLoadReport& loaded) {
    switch (loaded.Outcome) {
    case TLoadReport::TOutcome::Damaged:
        return DamagedFileText(loaded.ProfilesRead);
    case TLoadReport::TOutcome::ReadOnly:
        return ReadOnlyFileText(loaded.ReadOnlyReason);
    // A missing file is no cause for a warning: the window just starts with what the load
    // returned.
    case TLoadReport::TOutcome::Loaded:
    case TLoadReport::TOutcome::Missing:
        break;
    }
    return {};
}

} // namespace

// A menu command and the button of the same role run the same handler.
struct TMainWindow::TCommandRoute {
    int CommandId;
    int ButtonId;
    void (TMainWindow::*Handler)();
};

// RouteCommands looks up each id here, so a command needs an item in the menu table, and a button
// id needs a row in ButtonFields.
const TMainWindow::TCommandRoute TMainWindow::CommandRoutes[] = {
    {cmCreateProfile, CreateButtonId, &TMainWindow::CreateProfile},
    {cmEditProfile, EditButtonId, &TMainWindow::EditProfile},
    {cmDeleteProfile, DeleteButtonId, &TMainWindow::DeleteProfile},
    {cmHouseReport, HouseReportButtonId, &TMainWindow::ShowHouseReport},
    {cmNumerologyReport, NumerologyButtonId, &TMainWindow::ShowNumerologyReport},
    {cmAbout, NoButton, &TMainWindow::ShowAbout},
    {cmExportReadings, NoButton, &TMainWindow::ExportReadings},
    {cmExit, NoButton, &TMainWindow::Exit},
};

// Maps a button id to the window's field for it. The table holds member pointers, not buttons, so
// it can exist before any button is made.
struct TMainWindow::TButtonField {
    int ButtonId;
    QPushButton* TMainWindow::*Field;
};

const TMainWindow::TButtonField TMainWindow::ButtonFields[] = {
    {CreateButtonId, &TMainWindow::CreateButton},
    {EditButtonId, &TMainWindow::EditButton},
    {DeleteButtonId, &TMainWindow::DeleteButton},
    {HouseReportButtonId, &TMainWindow::HouseReportButton},
    {NumerologyButtonId, &TMainWindow::NumerologyButton},
};

// The order matters. The menu comes first, as the list's Delete key and the routes look up its
// actions. The profiles are loaded before the model that reads them, and the model exists before
// the list that shows it. Routing needs the buttons, and SetUp needs the buttons, the list and the
// status box.
TMainWindow::TMainWindow(const std::filesystem::path& folder) : DataFile(ProfileFileIn(folder)) {
    setWindowTitle(QString::fromLatin1(ProgramName));
    setWindowIcon(TessivarIcon());
    BuildMenu();

    TLoadReport loaded;
    Profiles = LoadProfileFile(DataFile, &loaded);
    // The starting point for later saves, which compare the file on disk with it.
    DiskStamp = loaded.Stamp;
    ProfileModel = new TProfileListModel(*Profiles, this);

    auto* client = new TClientArea(this);
    setCentralWidget(client);
    QWidget* previous = nullptr;
    for (const TChildControl& control : MainWindowChildren) {
        QWidget* child = CreateChild(control, *client);
        // Chains each child to the one before, so Tab follows the order of the child table.
        if (previous != nullptr) {
            setTabOrder(previous, child);
        }
        previous = child;
    }
    RouteCommands();

    // The menu bar takes its height from the window, so it is added to leave the client area its
    // full ClientHeight.
    resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    move(0, 0);
    SetUp();

    BackupPending = loaded.Outcome == TLoadReport::TOutcome::Damaged;
    if (loaded.Outcome == TLoadReport::TOutcome::ReadOnly) {
        ReadOnlyReason = loaded.ReadOnlyReason;
    }
    WarnAtStartUp(loaded);
}

TMainWindow::~TMainWindow() {
    // The model reads the collection; the view must not ask it once it is gone.
    ProfileList->setModel(nullptr);
    Profiles.reset();
}

QWidget& TMainWindow::ClientArea() {
    return *centralWidget();
}

// Opens a new popup whenever the title differs from the last item's, so items of one popup must
// stand together in the table. The two Reports items under View share one inner popup in the same
// way.
void TMainWindow::BuildMenu() {
    QMenu* popup = nullptr;
    QMenu* subPopup = nullptr;
    for (const TMenuItem& item : TessivarMenu()) {
        const QString popupTitle = QString::fromLatin1(item.Popup);
        if (popup == nullptr || popup->title() != popupTitle) {
            popup = menuBar()->addMenu(popupTitle);
            // The old inner popup belongs to the previous popup; kept, it would take in items of a
            // like-named one here.
            subPopup = nullptr;
        }
        QMenu* holder = popup;
        if (item.SubPopup != nullptr) {
            const QString subTitle = QString::fromLatin1(item.SubPopup);
            if (subPopup == nullptr || subPopup->title() != subTitle) {
                subPopup = popup->addMenu(subTitle);
            }
            holder = subPopup;
        }
        // Item texts may hold characters outside Latin-1, such as the ellipsis of the export item;
        // the titles are read as Latin-1.
        QAction* action = holder->addAction(QString::fromUtf8(item.Text));
        action->setObjectName(QString::fromLatin1(item.ActionName));
        action->setData(item.CommandId);
        action->setEnabled(item.InitiallyEnabled);
        if (item.Shortcut != nullptr) {
            action->setShortcut(QKeySequence(QString::fromLatin1(item.Shortcut)));
        }
        // Kept by command id, so that Action can find it for routing and for switching it on and
        // off.
        Actions.emplace(item.CommandId, action);
    }
}

// Makes one child from its table row and keeps it in the window's matching field. The client area
// is its parent and so owns it.
QWidget* TMainWindow::CreateChild(const TChildControl& control, QWidget& client) {
    QWidget* child = nullptr;
    switch (control.Kind) {
    case TChildKind::DefaultPushButton:
    case TChildKind::PushButton: {
        const QString caption = QString::fromLatin1(control.Caption);
        auto* button = new QPushButton(caption, &client);
        button->setDefault(control.Kind == TChildKind::DefaultPushButton);
        // The caption goes when the command is off; a screen reader keeps the name.
        button->setAccessibleName(caption);
        // Button reads this field later; before this line it gives null for the id.
        this->*ButtonField(control.Id) = button;
        child = button;
        break;
    }
    case TChildKind::List: {
        auto* list = new TProfileListView(&client);
        // Must precede the connection below: setting a model gives the view a new selection model,
        // and the signal has to come from that one.
        list->setModel(ProfileModel);
        connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &TMainWindow::SelectionChanged);
        // Through the menu command, so it asks first and does nothing unselected.
        auto* deleteKey =
            new QShortcut(QKeySequence::Delete, list, nullptr, nullptr, Qt::WidgetShortcut);
        // The shortcut works only while the list itself has the focus, so Delete keeps its usual
        // meaning in the other children.
        connect(deleteKey, &QShortcut::activated, Action(cmDeleteProfile), &QAction::trigger);
        ProfileList = list;
        child = list;
        break;
    }
    case TChildKind::StatusBox: {
        auto* box = new TStatusBox(StatusBoxTypingLimit, &client);
        StatusBox = box;
        child = box;
        break;
    }
    }
    child->setObjectName(QString::fromLatin1(control.Name));
    // A null name leaves what is already there, such as the caption a button was given above.
    if (control.AccessibleName != nullptr) {
        child->setAccessibleName(QString::fromLatin1(control.AccessibleName));
    }
    child->setGeometry(control.X, control.Y, control.Width, control.Height);
    child->setFocusPolicy(Qt::StrongFocus);
    return child;
}

void TMainWindow::RouteCommands() {
    // A command that is off sends the keyboard to where a profile is chosen;
    // connected first, so it sees the state from before the handler ran.
    for (const TProfileCommand& command : ProfileCommands) {
        // Qt calls the slots of a signal in the order they were connected. Clicking Edit with
        // nothing selected first moves the focus to the list's top row, then runs a handler that
        // does nothing.
        connect(Button(command.ButtonId), &QPushButton::clicked, this, [this] {
            if (!HasSelection) {
                FocusListAt(0);
            }
        });
    }
    for (const TCommandRoute& route : CommandRoutes) {
        // Menu item and button share this one function, so both pass through the same guard. The
        // handler is captured by value because the connection outlives the loop.
        const auto run = [this, handler = route.Handler] {
            Commands.Run([this, handler] { (this->*handler)(); });
        };
        connect(Action(route.CommandId), &QAction::triggered, this, run);
        if (route.ButtonId != NoButton) {
            connect(Button(route.ButtonId), &QPushButton::clicked, this, run);
        }
    }
}

void TMainWindow::SetUp() {
    // Starts from a value-initialised record.
    WorkingProfile.Data = TProfileRecord{};
    // The rows need no filling: the model shows the collection as it stands.
    if (Profiles->ProfileCount() == 0) {
        // Either branch also turns the profile commands off and blanks their buttons, which
        // CreateChild made with captions.
        ShowNoProfileStatus();
    } else {
        ShowSelectProfileStatus();
    }
}

// Copies the text into the timer's function, since the report is a local of the constructor and is
// gone by then. With the window as context, the call is dropped if the window is destroyed first.
void TMainWindow::WarnAtStartUp(const TLoadReport& loaded) {
    const QString warning = StartUpWarningText(loaded);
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

// Turns the menu actions off but leaves the buttons enabled, with blank captions. A click on one
// must still arrive, because that is what sends the keyboard to the list.
void TMainWindow::DisableProfileCommands() {
    HasSelection = false;
    // A row left highlighted could not be chosen again to switch them back on.
    ClearListSelection();
    for (const TProfileCommand& command : ProfileCommands) {
        Action(command.CommandId)->setEnabled(false);
    }
    for (const TProfileCommand& command : ProfileCommands) {
        QPushButton* button = Button(command.ButtonId);
        button->setText(QString());
        button->setAccessibleDescription(QString::fromLatin1(UnavailableDescription));
    }
}

// Undoes DisableProfileCommands; the captions come back from the child table, since the buttons no
// longer hold them.
void TMainWindow::EnableProfileCommands() {
    HasSelection = true;
    for (const TProfileCommand& command : ProfileCommands) {
        Action(command.CommandId)->setEnabled(true);
    }
    for (const TProfileCommand& command : ProfileCommands) {
        QPushButton* button = Button(command.ButtonId);
        button->setText(QString::fromLatin1(MainWindowChild(command.ButtonId).Caption));
        button->setAccessibleDescription(QString());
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
    // The composed text is in code page 1252 and has to be decoded before Qt can show it.
    StatusBox->ShowText(DecodeCp1252(ComposeStatusText(status)));
}

// Only a selection the user made counts; the program taking it away does not.
void TMainWindow::SelectionChanged() {
    const QModelIndexList rows = ProfileList->selectionModel()->selectedRows();
    // An empty selection changes nothing here: the commands go off through DisableProfileCommands
    // alone.
    if (ClearingSelection || rows.isEmpty()) {
        return;
    }
    SelectedIndex = static_cast<std::int16_t>(rows.front().row());
    ShowReportStatus();
}

// The selection model sends its signal from within clear, so the flag needs to be set only around
// that call. SelectionChanged then returns early and does not switch the commands back on.
void TMainWindow::ClearListSelection() {
    ClearingSelection = true;
    ProfileList->selectionModel()->clear();
    ClearingSelection = false;
}

void TMainWindow::FocusListAt(int row) {
    const int rows = ProfileModel->rowCount();
    // Checked before the clamp below, whose upper bound would be -1 with no rows.
    if (rows == 0) {
        CreateButton->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Current but not selected: the commands stay off until Space or a click.
    ProfileList->SetCurrentRowUnselected(ProfileModel->index(std::clamp(row, 0, rows - 1), 0));
    ProfileList->setFocus(Qt::OtherFocusReason);
}

void TMainWindow::FocusListOn(const TProfileRecord& record) {
    // The index is used whether or not the key was found; FocusListAt brings it to the nearest
    // row.
    const TFindResult found = Profiles->FindKey(FieldText(record.ListText));
    FocusListAt(found.Index);
}

// Goes through closeEvent, so leaving by the menu asks about unsaved changes just as closing the
// window does.
void TMainWindow::Exit() {
    close();
}

void TMainWindow::closeEvent(QCloseEvent* event) {
    bool mayClose = false;
    // Captures a local by reference, so it must run before this function returns. If it never ran,
    // mayClose would stay false and the window would stay open.
    const auto ask = [this, &mayClose] { mayClose = MayClose(); };
    // Exit's own close runs inside its command; any other holds off the rest.
    if (!Commands.Run(ask)) {
        ask();
    }
    if (mayClose) {
        event->accept();
    } else {
        event->ignore();
    }
}

// Changes a failed save left in memory get one more try, then the user decides.
bool TMainWindow::MayClose() {
    // Leaves at once when nothing is unsaved, so a plain close writes no file.
    while (ChangesUnsaved) {
        const TSaveResult saved = SaveNow();
        if (saved) {
            break;
        }
        switch (AskAboutUnsavedChanges(this, saved.Reason)) {
        case TUnsavedChangesAnswer::Retry:
            // Leaves only the switch, so the loop saves again. A failed save, Retry and then a
            // successful save end in true; Cancel after any failure ends in false.
            break;
        case TUnsavedChangesAnswer::QuitWithoutSaving:
            // Closes with ChangesUnsaved still set, giving up the changes in memory.
            return true;
        case TUnsavedChangesAnswer::Cancel:
            return false;
        }
    }
    return true;
}

// The id must belong to an item of the menu, and BuildMenu must have run.
QAction* TMainWindow::Action(int commandId) const {
    const auto found = Actions.find(commandId);
    assert(found != Actions.end());
    return found->second;
}

QPushButton* TMainWindow::Button(int buttonId) const {
    return this->*ButtonField(buttonId);
}

// Gives the field rather than the button in it, so one lookup serves both CreateChild, which fills
// the field, and Button, which reads it.
QPushButton* TMainWindow::*TMainWindow::ButtonField(int buttonId) {
    for (const TButtonField& field : ButtonFields) {
        if (field.ButtonId == buttonId) {
            return field.Field;
        }
    }
    assert(false && "no such button");
    return ButtonFields[0].Field;
}

} // namespace tessivar
