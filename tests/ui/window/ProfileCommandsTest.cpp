// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Create, Edit and Delete through the main window's real menu items and
// buttons, with the profile dialog and the file on disk.
#include "core/profile/FieldText.h"
#include "tests/support/core/RecordBuilder.h"
#include "tests/support/qt/SystemWords.h"
#include "tests/support/qt/WindowDriver.h"
#include "tests/ui/window/ExpectedStatusTexts.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace tessivar;
using namespace tessivar::testing;

namespace {

// In the TProfileEntry values used here the flag after the name is true for Male, and the three
// texts are day, month and year. This entry therefore shows up as "Ann Lee, Female, 1 Jan 1960"
// and is stored with gender 0.
const TProfileEntry AnnLee{"Ann Lee", false, "1", "1", "1960"};

// Each command as a menu item and as a button.
struct TCommandWay {
    const char* Action;
    const char* Button;
};

// Nothing is looked up or run until the returned function is called, so a helper can first get
// ready for the modal window that the command will block in. The session is held by reference and
// has to outlive the function; `way` is copied, so a temporary will do.
std::function<void()> Command(TWindowSession& session, const TCommandWay& way, bool viaButton) {
    return [&session, way, viaButton] {
        if (viaButton) {
            // A real click goes through Qt's own event handling, so a disabled or covered button
            // behaves as it would for a user. Likewise trigger() below does nothing on a disabled
            // action.
            QTest::mouseClick(&session.Button(way.Button), Qt::LeftButton);
        } else {
            session.Action(way.Action).trigger();
        }
    };
}

const TCommandWay Create{"cmCreateProfile", "CreateButton"};
const TCommandWay Edit{"cmEditProfile", "EditButton"};
const TCommandWay Delete{"cmDeleteProfile", "DeleteButton"};

// Gives a braced list a vector type, so that a test can keep the records under `auto`, hand them
// to ProfileFileBytes and later pick single ones by index, as deleteAsksFirst does.
std::vector<TProfileRecord> Records(std::initializer_list<TProfileRecord> records) {
    return records;
}

// Ways for TESSIVAR.DB to exist and yet not open for reading and writing.
enum TUnusable : int { NoWriteBits, Pipe, Directory, RootsFile, OtherUsersPrivateFile };

struct TUser {
    uid_t Uid;
    gid_t Gid;
};

// getpwnam returns a pointer to storage that its next call may overwrite. The two ids are copied
// out at once, so the results for two users can be held side by side. An unknown name gives an
// empty result, which the callers turn into a skip.
std::optional<TUser> UserNamed(const char* name) {
    const passwd* user = ::getpwnam(name);
    return user == nullptr ? std::nullopt : std::optional<TUser>({user->pw_uid, user->pw_gid});
}

// Root acts as `user` while this lives, and as root again after; no user:
// no change.
class TEffectiveUser {
public:
    // Changes the effective ids alone, so the process keeps root as its real user and can come
    // back. The group goes first: once the effective user is no longer root, the process may not
    // pick another group.
    explicit TEffectiveUser(std::optional<TUser> user) : Changed(user.has_value()) {
        if (Changed && (::setegid(user->Gid) != 0 || ::seteuid(user->Uid) != 0)) {
            // Going on under the wrong user would make the permission checks that follow
            // meaningless, so the whole run is aborted.
            qFatal("cannot act as user %u", static_cast<unsigned>(user->Uid));
        }
    }
    // Takes the steps in the opposite order: being root again is what allows the group to be set
    // back.
    ~TEffectiveUser() {
        if (Changed && (::seteuid(0) != 0 || ::setegid(0) != 0)) {
            qFatal("cannot act as root again");
        }
    }
    // A copy's destructor would switch back to root while the first object is still meant to hold
    // the other user.
    TEffectiveUser(const TEffectiveUser&) = delete;
    TEffectiveUser& operator=(const TEffectiveUser&) = delete;

private:
    // Remembers whether the constructor switched, so that a run without a user never tries to
    // become root, which an ordinary user could not do.
    bool Changed;
};

} // namespace

// A test makes a TWindowSession, writes TESSIVAR.DB into the current folder where it needs one,
// and then calls Start, which loads it. Commands run through helpers that watch or answer the
// modal windows, and the outcome is read back from the rows, the selection, the status line and
// the file's bytes. A slot ending in _data supplies the rows for the slot of the same name without
// that ending.
class ProfileCommandsTest : public QObject {
    Q_OBJECT

    // After every change that ended with OK or Yes.
    void VerifyNothingSelected(TWindowSession& session, const QString& status) {
        QVERIFY(session.SelectedRows().isEmpty());
        QVERIFY(!session.ProfileCommandsOn());
        QCOMPARE(session.Status(), status);
    }

    // Over the still open dialog's name, which the user retypes.
    void VerifyDuplicateBox(const TMessageBoxSeen& box) {
        QVERIFY(box.Shown);
        QCOMPARE(box.Title, QStringLiteral("Data error"));
        QCOMPARE(box.Icon, QMessageBox::Warning);
        QCOMPARE(box.ParentName, QStringLiteral("NameEdit"));
        QCOMPARE(box.Text,
                 QStringLiteral("A profile with the same name, gender and birth date already "
                                "exists."));
    }

private slots:
    void createsTheFirstProfile_data() {
        // The column's name and type must match the QFETCH in the test; Qt Test looks the value up
        // by name while running.
        QTest::addColumn<bool>("viaButton");
        QTest::newRow("menu") << false;
        QTest::newRow("button") << true;
    }

    void createsTheFirstProfile() {
        QFETCH(bool, viaButton);
        TWindowSession session;
        session.Start();
        QCOMPARE(session.Status(), NoProfileText);
        // Set inside the callback and checked once the dialog has closed. A QVERIFY in the lambda
        // would leave the lambda alone and not the test.
        bool openedEmpty = false;
        const auto run =
            RunProfileDialog(Command(session, Create, viaButton), [&](QWidget* dialog) {
                // A new profile starts with an empty name and Male chosen. AnnLee is female, so
                // entering her also shows that the gender button is taken over.
                openedEmpty = dialog->findChild<QLineEdit*>("NameEdit")->text().isEmpty() &&
                              dialog->findChild<QAbstractButton*>("MaleButton")->isChecked();
                EnterProfile(dialog, AnnLee);
            });
        QVERIFY(run->Opened);
        QVERIFY(openedEmpty);
        QCOMPARE(run->Caption, QStringLiteral("Create a New Profile"));
        QCOMPARE(run->Parent, static_cast<QWidget*>(&session.MainWindow()));
        // The dialog opens 60 pixels right of and below the corner of the client area. The point
        // is mapped to the screen because a top-level window's position is given in screen
        // coordinates.
        QCOMPARE(run->Position, session.MainWindow().ClientArea().mapToGlobal(QPoint(60, 60)));
        QVERIFY(!run->Box->Shown);

        QCOMPARE(session.Rows(), QStringList{"Ann Lee, Female, 1 Jan 1960"});
        VerifyNothingSelected(session, SelectProfileText);
        const QByteArray file = FileBytes();
        QCOMPARE(file.size(), 363);
        // Bytes 2 and 3 hold the number of profiles, low byte first: 01 00 is one. Bytes 4 and 5
        // hold the capacity in the same way: 0A 00 is 10, the value given to ProfileFileBytes
        // below.
        QCOMPARE(file.left(10), QByteArray("\xC8\x00\x01\x00\x0A\x00\x05\x00\xC9\x00", 10));
        QCOMPARE(file, ProfileFileBytes({MakeRecord("Ann Lee", 0, "1", "1", "1960")}, 10));
    }

    void cancellingCreateChangesNothing() {
        TWindowSession session;
        // The file has to be in place before Start, which is when the window loads it.
        QVERIFY(WriteFileBytes(ProfileFileBytes({MakeRecord("Bo", 1, "2", "2", "1970")}, 10)));
        session.Start();
        session.ClickRow(0);
        // The profile is already in memory, so taking the file away does not disturb the session.
        // Any save would bring the file back, which makes its absence proof that none took place.
        QVERIFY(QFile::remove(QString::fromLatin1(ProfileFileName)));
        const auto run = CancelThrough(Command(session, Create, true), AnnLee);
        QVERIFY(run->Opened);
        QVERIFY(!QFile::exists(QString::fromLatin1(ProfileFileName))); // no save
        QCOMPARE(session.Rows(), QStringList{"Bo, Male, 2 Feb 1970"});
        QCOMPARE(session.SelectedRows(), QList<int>{0});
        QVERIFY(session.ProfileCommandsOn());
        QCOMPARE(session.Status(), ReportText);
    }

    // The shorter name keeps the old one's tail behind its NUL, in memory and
    // in the file; so does the list text.
    void editKeepsTheBytesBehindEachNul_data() {
        QTest::addColumn<bool>("viaButton");
        QTest::newRow("menu") << false;
        QTest::newRow("button") << true;
    }

    void editKeepsTheBytesBehindEachNul() {
        QFETCH(bool, viaButton);
        TWindowSession session;
        session.Start();
        // The longer name and the two-digit day and month come first, so that the edit below has
        // old bytes to leave behind.
        EnterThrough(Command(session, Create, false), {"Jonathan", true, "15", "11", "1975"});
        session.ClickRow(0);
        bool openedWithStored = false;
        RunProfileDialog(Command(session, Edit, viaButton), [&](QWidget* dialog) {
            // Shows that Edit fills the dialog from the selected record, before EnterProfile types
            // over it.
            openedWithStored = dialog->findChild<QLineEdit*>("NameEdit")->text() == "Jonathan" &&
                               dialog->findChild<QLineEdit*>("DayEdit")->text() == "15" &&
                               dialog->findChild<QAbstractButton*>("MaleButton")->isChecked();
            EnterProfile(dialog, {"Jon", true, "5", "1", "1975"});
        });
        QVERIFY(openedWithStored);

        // Builds the expected record the way the edit should: start from the old one and copy each
        // new text with its NUL over the front. "Jon" and its NUL take four bytes, so the "a" of
        // "Jonathan" becomes the NUL and "than" stays behind it. "5" and its NUL cover both digits
        // of "15", so the day keeps no old digit.
        TProfileRecord expected = MakeRecord("Jonathan", 1, "15", "11", "1975");
        std::memcpy(expected.Name, "Jon", 4);
        std::memcpy(expected.Day, "5", 2);
        std::memcpy(expected.Month, "1", 2);
        // Has to come after the three fields are changed, since the list text is put together from
        // them. It is written over the longer text of the old record.
        BuildListText(expected);
        QCOMPARE(QByteArray(expected.Name, 10), QByteArray("Jon\0than\0\0", 10));
        QCOMPARE(FileBytes(), ProfileFileBytes({expected}, 10));
        QCOMPARE(session.Rows(), QStringList{"Jon, Male, 5 Jan 1975"});
        VerifyNothingSelected(session, SelectProfileText);
    }

    void cancellingAnEditKeepsTheRowSelected() {
        TWindowSession session;
        // Two profiles, with the second one selected, so that a slip back to the first row would
        // be noticed.
        const auto records = Records(
            {MakeRecord("Ann", 0, "1", "1", "1960"), MakeRecord("Bob", 1, "2", "2", "1970")});
        const QByteArray file = ProfileFileBytes(records, 10);
        QVERIFY(WriteFileBytes(file));
        session.Start();
        session.ClickRow(1);
        const auto run =
            CancelThrough(Command(session, Edit, true), {"Carl", false, "9", "9", "1999"});
        QVERIFY(run->Opened);
        // The bytes are compared with what was written before Start, so neither the typed "Carl"
        // nor a changed header can have reached the file.
        QCOMPARE(FileBytes(), file);
        QCOMPARE(session.Rows(), (QStringList{"Ann, Female, 1 Jan 1960", "Bob, Male, 2 Feb 1970"}));
        QCOMPARE(session.SelectedRows(), QList<int>{1});
        QVERIFY(session.ProfileCommandsOn());
        QCOMPARE(session.Status(), ReportText);
        // And the next edit still opens on the stored record.
        QString shown;
        RunProfileDialog(Command(session, Edit, false), [&shown](QWidget* dialog) {
            shown = dialog->findChild<QLineEdit*>("NameEdit")->text();
        });
        QCOMPARE(shown, QStringLiteral("Bob"));
    }

    // Ann vs ANN with the same gender and date: nothing added, the user told
    // why over the dialog, which stays open with what was typed and the
    // keyboard on the name; a name typed again then stores the profile.
    void aDuplicateKeepsTheDialogOpenAsTyped() {
        TWindowSession session;
        const TProfileRecord ann = MakeRecord("ANN", 0, "1", "1", "1960");
        QVERIFY(WriteFileBytes(ProfileFileBytes({ann}, 10)));
        session.Start();
        // Gone behind the program's back, so that a save would show.
        QVERIFY(QFile::remove(QString::fromLatin1(ProfileFileName)));
        // What is seen while the dialog is still open, kept for checking after it closes. The
        // starting values are the opposite of what is expected, Saved being true for instance, so
        // the test fails if the callback never runs or stops early.
        struct {
            bool StillOpen = false;
            QStringList Fields;
            bool Female = false;
            QString Focus;
            bool Saved = true;
            QStringList Rows;
        } refused;
        const auto run = RunProfileDialog(Command(session, Create, true), [&](QWidget* dialog) {
            // The first try is refused. The duplicate box has come and gone by the time this
            // returns, and the lines after it look at the dialog as the user would find it.
            EnterProfile(dialog, {"Ann", false, "1", "1", "1960"});
            refused.StillOpen = dialog->isVisible();
            for (const char* name : {"NameEdit", "DayEdit", "MonthEdit", "YearEdit"}) {
                refused.Fields << Child<QLineEdit>(dialog, name)->text();
            }
            refused.Female = Child<QAbstractButton>(dialog, "FemaleButton")->isChecked();
            // The box gives the keyboard back to the dialog's focus widget.
            QWidget* focus = dialog->focusWidget();
            refused.Focus = focus != nullptr ? focus->objectName() : QString();
            refused.Saved = QFile::exists(QString::fromLatin1(ProfileFileName));
            refused.Rows = session.Rows();
            // The second try uses the same dialog. The longer name makes a different profile, so
            // this one is accepted and the dialog closes.
            EnterProfile(dialog, {"Ann Bo", false, "1", "1", "1960"});
        });
        VerifyDuplicateBox(*run->Box);
        QVERIFY(refused.StillOpen);
        QCOMPARE(refused.Fields, (QStringList{"Ann", "1", "1", "1960"}));
        QVERIFY(refused.Female);
        QCOMPARE(refused.Focus, QStringLiteral("NameEdit"));
        QVERIFY(!refused.Saved);
        QCOMPARE(refused.Rows, QStringList{"ANN, Female, 1 Jan 1960"});

        // A blank sorts before the comma.
        QCOMPARE(session.Rows(),
                 (QStringList{"Ann Bo, Female, 1 Jan 1960", "ANN, Female, 1 Jan 1960"}));
        // The save writes the whole list in its sorted order, so the file that was removed comes
        // back with the new profile in front of the old one.
        QCOMPARE(FileBytes(),
                 ProfileFileBytes({MakeRecord("Ann Bo", 0, "1", "1", "1960"), ann}, 10));
        VerifyNothingSelected(session, SelectProfileText);
    }

    // Refused and then cancelled: nothing stored, nothing written.
    void aRefusedDuplicateThenCancelledStoresNothing() {
        TWindowSession session;
        const QByteArray file = ProfileFileBytes({MakeRecord("ANN", 0, "1", "1", "1960")}, 10);
        QVERIFY(WriteFileBytes(file));
        session.Start();
        // Equal bytes alone would not rule out a save that wrote the same contents again, so the
        // file's identity is compared as well.
        const ino_t before = InodeOf(ProfileFileName);
        const auto run =
            EnterThrough(Command(session, Create, true), {"Ann", false, "1", "1", "1960"});
        VerifyDuplicateBox(*run->Box);
        QCOMPARE(session.Rows(), QStringList{"ANN, Female, 1 Jan 1960"});
        QCOMPARE(FileBytes(), file);
        QCOMPARE(InodeOf(ProfileFileName), before);
        // No row was selected before the command, and the refusal leaves the status line where
        // Start had put it.
        QCOMPARE(session.Status(), SelectProfileText);
    }

    // Replacing Ann would lose her; the edited profile stays as it was, the
    // file is not written, and the row stays selected for another try.
    void anEditOntoAnotherListTextIsRefused() {
        TWindowSession session;
        const TProfileRecord ann = MakeRecord("Ann", 0, "1", "1", "1960");
        const TProfileRecord bob = MakeRecord("Bob", 1, "2", "2", "1970");
        const QByteArray file = ProfileFileBytes({ann, bob}, 10);
        QVERIFY(WriteFileBytes(file));
        session.Start();
        const ino_t before = InodeOf(ProfileFileName);
        session.ClickRow(1);
        // "aNN, Female, 1 Jan 1960" equals Ann's list text but for case.
        const auto run =
            EnterThrough(Command(session, Edit, true), {"aNN", false, "1", "01", "1960"});
        VerifyDuplicateBox(*run->Box);
        QCOMPARE(session.Rows(), (QStringList{"Ann, Female, 1 Jan 1960", "Bob, Male, 2 Feb 1970"}));
        QCOMPARE(FileBytes(), file);
        // Not even rewritten with the same bytes: a save puts a new file in place.
        QCOMPARE(InodeOf(ProfileFileName), before);
        QCOMPARE(session.SelectedRows(), QList<int>{1});
        QVERIFY(session.ProfileCommandsOn());

        // Its own list text in other letters is no other profile's.
        const auto own =
            EnterThrough(Command(session, Edit, false), {"BOB", true, "2", "2", "1970"});
        QVERIFY(!own->Box->Shown);
        TProfileRecord renamed = bob;
        // Three letters replace three, and the NUL already behind "Bob" still ends the name, so it
        // need not be copied.
        std::memcpy(renamed.Name, "BOB", 3);
        BuildListText(renamed);
        QCOMPARE(session.Rows(), (QStringList{"Ann, Female, 1 Jan 1960", "BOB, Male, 2 Feb 1970"}));
        QCOMPARE(FileBytes(), ProfileFileBytes({ann, renamed}, 10));
        VerifyNothingSelected(session, SelectProfileText);
    }

    // One person, typed another way, is still a duplicate: told, not added;
    // the profile itself retyped keeps what was typed, "07" and all.
    void aDuplicateByValueIsRefusedAndWhatIsStoredStaysAsTyped() {
        TWindowSession session;
        const TProfileRecord boro = MakeRecord("Boro Tane", 1, "1", "1", "1985");
        const TProfileRecord ann = MakeRecord("Ann", 0, "7", "3", "1960");
        QVERIFY(WriteFileBytes(ProfileFileBytes({ann, boro}, 10)));
        session.Start();
        const QStringList rows = {"Ann, Female, 7 Mar 1960", "Boro Tane, Male, 1 Jan 1985"};
        const auto added =
            EnterThrough(Command(session, Create, true), {"Boro Tane ", true, "01", "01", "1985"});
        VerifyDuplicateBox(*added->Box);
        QCOMPARE(session.Rows(), rows);
        QCOMPARE(FileBytes(), ProfileFileBytes({ann, boro}, 10));

        session.ClickRow(0);
        const auto onto =
            EnterThrough(Command(session, Edit, false), {"BORO TANE", true, "1", "01", "1985"});
        VerifyDuplicateBox(*onto->Box);
        QCOMPARE(session.Rows(), rows);

        session.ClickRow(0);
        const auto own =
            EnterThrough(Command(session, Edit, false), {"Ann", false, "07", "03", "1960"});
        QVERIFY(!own->Box->Shown);
        TProfileRecord retyped = ann;
        StoreFieldText(retyped.Day, "07");
        StoreFieldText(retyped.Month, "03");
        BuildListText(retyped);
        // The day is shown as it was typed, "07", while the month "03" becomes the name Mar. The
        // list text therefore changes although the date does not.
        QCOMPARE(session.Rows(), (QStringList{"Ann, Female, 07 Mar 1960", rows[1]}));
        QCOMPARE(FileBytes(), ProfileFileBytes({retyped, boro}, 10));
    }

    void anEditThatMovesTheProfileReordersTheList() {
        TWindowSession session;
        const TProfileRecord ann = MakeRecord("Ann", 0, "1", "1", "1960");
        const TProfileRecord bob = MakeRecord("Bob", 1, "2", "2", "1970");
        QVERIFY(WriteFileBytes(ProfileFileBytes({ann, bob}, 10)));
        session.Start();
        session.ClickRow(0);
        // "Cy" sorts behind "Bob", so the first row has to become the second, in the list and in
        // the file alike.
        EnterThrough(Command(session, Edit, false), {"Cy", false, "1", "1", "1960"});
        QCOMPARE(session.Rows(), (QStringList{"Bob, Male, 2 Feb 1970", "Cy, Female, 1 Jan 1960"}));
        TProfileRecord cy = ann;
        // Two letters and the NUL cover exactly the three letters of "Ann", so nothing of the old
        // name is left.
        std::memcpy(cy.Name, "Cy", 3);
        BuildListText(cy);
        QCOMPARE(FileBytes(), ProfileFileBytes({bob, cy}, 10));
        VerifyNothingSelected(session, SelectProfileText);
    }

    void deleteAsksFirst_data() {
        QTest::addColumn<bool>("viaButton");
        // Crosses both ways of giving the command with both answers, so that a refused delete is
        // tried from the menu and from the button.
        QTest::addColumn<bool>("yes");
        QTest::newRow("menu, yes") << false << true;
        QTest::newRow("button, yes") << true << true;
        QTest::newRow("menu, no") << false << false;
        QTest::newRow("button, no") << true << false;
    }

    void deleteAsksFirst() {
        QFETCH(bool, viaButton);
        QFETCH(bool, yes);
        TWindowSession session;
        const auto records =
            Records({MakeRecord("Ann", 0, "1", "1", "1960"), MakeRecord("Bob", 1, "2", "2", "1970"),
                     MakeRecord("Cy", 1, "3", "3", "1980")});
        const QByteArray file = ProfileFileBytes(records, 10);
        QVERIFY(WriteFileBytes(file));
        session.Start();
        session.ClickRow(1);
        // Has to be set up before the command runs, because the command does not return until its
        // message box has been answered.
        auto seen = AnswerMessageBox(yes ? QMessageBox::Yes : QMessageBox::No);
        Command(session, Delete, viaButton)();
        // Ends the waiting for a box, so that an answer still pending cannot fall on one that a
        // later step brings up.
        StopAnswering(*seen);
        QVERIFY(seen->Shown);
        QCOMPARE(seen->Title, QStringLiteral("Confirm"));
        QCOMPARE(seen->Text, QStringLiteral("Do you want to delete?"));
        QCOMPARE(seen->Icon, QMessageBox::Question);
        QCOMPARE(seen->Parent, static_cast<QWidget*>(&session.MainWindow()));
        QCOMPARE(seen->ButtonCount, 2);
        if (yes) {
            QCOMPARE(session.Rows(),
                     (QStringList{"Ann, Female, 1 Jan 1960", "Cy, Male, 3 Mar 1980"}));
            // The middle profile was the selected one. Records 0 and 2 must remain, in their order
            // and with the capacity still 10.
            QCOMPARE(FileBytes(), ProfileFileBytes({records[0], records[2]}, 10));
            VerifyNothingSelected(session, SelectProfileText);
        } else {
            // After No everything is as it was before the question, including the selection, so
            // the user can give the command again at once.
            QCOMPARE(session.Rows().size(), 3);
            QCOMPARE(FileBytes(), file);
            QCOMPARE(session.SelectedRows(), QList<int>{1});
            QVERIFY(session.ProfileCommandsOn());
            QCOMPARE(session.Status(), ReportText);
        }
    }

    // The capacity stays what the collection grew to.
    void deletingTheLastProfileShowsTheNoProfileStatus() {
        TWindowSession session;
        session.Start();
        // One profile more than the first capacity of 10, so that the collection has to grow once.
        for (int i = 0; i < 11; ++i) {
            EnterThrough(Command(session, Create, true),
                         {QStringLiteral("P%1").arg(i), true, "1", "1", "1960"});
        }
        // Count 0B 00 is 11 and capacity 0F 00 is 15: the eleventh profile did not fit into 10
        // places, and the collection grew by 5.
        QCOMPARE(FileBytes().left(8), QByteArray("\xC8\x00\x0B\x00\x0F\x00\x05\x00", 8));
        for (int i = 0; i < 11; ++i) {
            // The remaining rows move up after a delete and the selection is cleared, so row 0 has
            // to be clicked again in every round.
            session.ClickRow(0);
            auto seen = AnswerMessageBox(QMessageBox::Yes);
            Command(session, Delete, false)();
            StopAnswering(*seen);
        }
        QVERIFY(session.Rows().isEmpty());
        // Count is back to 00 00 while the capacity stays at 0F 00, which is 15. No record bytes
        // are left, and the file is 9 bytes long.
        QCOMPARE(FileBytes(), QByteArray("\xC8\x00\x00\x00\x0F\x00\x05\x00\x00", 9));
        VerifyNothingSelected(session, NoProfileText);
        QVERIFY(!session.Action("cmEditProfile").isEnabled());
        // With nothing to edit the button loses its caption as well, while the menu item is merely
        // disabled.
        QVERIFY(session.Button("EditButton").text().isEmpty());
    }

    void withoutASelectionEditAndDeleteDoNothing() {
        TWindowSession session;
        const QByteArray file = ProfileFileBytes({MakeRecord("Ann", 0, "1", "1", "1960")}, 10);
        QVERIFY(WriteFileBytes(file));
        session.Start();
        for (const TCommandWay& way : {Edit, Delete}) {
            // Calls the command and reports whether a modal window came up. Neither the edit
            // dialog nor the delete question may appear without a selected row. The action's name
            // goes into the failure message, since both commands share this line.
            QVERIFY2(!ModalCameDuring(Command(session, way, true)), way.Action);
        }
        QCOMPARE(FileBytes(), file);
        QCOMPARE(session.Rows().size(), 1);
    }

    // A file this process cannot open for reading and writing, whatever the
    // reason, is read-only: it loads empty, the user hears why once the window
    // is up, and every save is refused, leaving the file, its owner and its
    // mode as they were; the change stays in the list.
    // A folder this user cannot write is told once, at start-up, whether it
    // holds no file or one this user may read and write; the save failure and
    // the question at exit name the file by its full path.
    void aFolderThisUserCannotWriteIsToldAtStartUp_data() {
        QTest::addColumn<bool>("withFile");
        QTest::newRow("no file") << false;
        QTest::newRow("a file this user may write") << true;
    }

    void aFolderThisUserCannotWriteIsToldAtStartUp() {
        QFETCH(bool, withFile);
        TWindowSession session;
        // The test runs in two ways. Root is not held back by permission bits and has to act as
        // another user, while an ordinary user can lock itself out of its own folder.
        const bool asRoot = ::geteuid() == 0;
        const std::optional<TUser> runner = UserNamed("nobody");
        if (asRoot && !runner) {
            QSKIP("needs the user nobody, for whom root's folder cannot be written");
        }
        if (withFile) {
            QVERIFY(WriteFileBytes(ProfileFileBytes({MakeRecord("Ann", 0, "1", "1", "1960")}, 10)));
            // Lets the other user read and write the file, so that the folder alone stands in the
            // way of a save. Set with chmod because the mode given to a new file is cut down by
            // the umask.
            QCOMPARE(::chmod(ProfileFileName, 0666), 0);
        }
        // Root's folder for another user, or this user's own without its write bits.
        QCOMPARE(::chmod(".", asRoot ? 0755 : 0555), 0);
        const QString file = QDir::current().absoluteFilePath(QString::fromLatin1(ProfileFileName));
        {
            // Start, the failed save and the closing of the window all have to happen inside this
            // block. Back as root, the process could write to the folder and the expected failures
            // would not come.
            const TEffectiveUser user(asRoot ? runner : std::nullopt);
            const auto warning = AnswerMessageBox(QMessageBox::Ok);
            session.Start();
            // The warning does not have to be up when Start returns, so the check keeps the event
            // loop running until it appears or the time runs out.
            QTRY_VERIFY(warning->Shown);
            QCOMPARE(warning->Text,
                     QStringLiteral("The folder %1 cannot be written to: %2. Changes to the "
                                    "profiles cannot be saved.")
                         .arg(QDir::currentPath(), QString::fromLocal8Bit(std::strerror(EACCES))));
            QCOMPARE(session.Rows(),
                     withFile ? QStringList{"Ann, Female, 1 Jan 1960"} : QStringList{});

            const auto run =
                EnterThrough(Command(session, Create, true), {"Bob", true, "2", "2", "1970"});
            QVERIFY(run->Box->Shown);
            QVERIFY2(run->Box->Text.contains(file), qPrintable(run->Box->Text));
            // Bob is still unsaved, so closing asks what to do. Discard lets the window close,
            // which is why close() must return true.
            const auto question = AnswerMessageBox(QMessageBox::Discard);
            QVERIFY(session.MainWindow().close());
            StopAnswering(*question);
            QVERIFY(question->Shown);
            QVERIFY2(question->Text.contains(file), qPrintable(question->Text));
        }
        // Gives the owner the write bits back, without which nothing in the folder could be
        // removed. This comes after the block, when the process is the folder's owner again.
        QCOMPARE(::chmod(".", 0755), 0);
    }

    void anUnusableFileIsExplainedAndNeverReplaced_data() {
        // The kind is passed as an int and not as the enum, because a column's type has to be
        // known to Qt's meta-type system.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no write bits") << int{TUnusable::NoWriteBits} << "the file is read-only";
        QTest::newRow("pipe") << int{TUnusable::Pipe} << "it is not a regular file";
        // For the last three rows the reason is the system's own message for the error number, so
        // it is asked for here and not spelled out.
        QTest::newRow("directory") << int{TUnusable::Directory} << SystemWords(EISDIR);
        QTest::newRow("root's 0644 file, another user runs")
            << int{TUnusable::RootsFile} << SystemWords(EACCES);
        QTest::newRow("another user's 0600 file")
            << int{TUnusable::OtherUsersPrivateFile} << SystemWords(EACCES);
    }

    void anUnusableFileIsExplainedAndNeverReplaced() {
        QFETCH(int, kind);
        QFETCH(QString, reason);
        TWindowSession session;
        const QByteArray file = ProfileFileBytes({MakeRecord("Ann", 0, "1", "1", "1960")}, 10);
        const std::filesystem::path name = ProfileFileName;
        const bool asAnotherUser =
            kind == TUnusable::RootsFile || kind == TUnusable::OtherUsersPrivateFile;
        const std::optional<TUser> runner = UserNamed("nobody");
        const std::optional<TUser> owner = UserNamed("daemon");
        // Changing a file's owner and acting as another user both need root. The other three kinds
        // run under whoever started the test.
        if (asAnotherUser && (::geteuid() != 0 || !runner || !owner)) {
            QSKIP("needs root, and the users nobody and daemon, to give the folder and the file "
                  "to different users");
        }
        switch (kind) {
        case TUnusable::NoWriteBits:
            QVERIFY(WriteFileBytes(file));
            // If root runs the test, these bits would not stop it from opening the file. The
            // reason expected is still that the file is read-only, so the outcome does not depend
            // on who runs it.
            std::filesystem::permissions(name, std::filesystem::perms(0444));
            break;
        case TUnusable::Pipe:
            // Nobody opens the other end of this pipe. An open for reading that waits for a writer
            // would hang the start and not fail it.
            QCOMPARE(::mkfifo(name.c_str(), 0644), 0);
            break;
        case TUnusable::Directory:
            QVERIFY(std::filesystem::create_directory(name));
            break;
        case TUnusable::RootsFile:
        case TUnusable::OtherUsersPrivateFile: {
            QVERIFY(WriteFileBytes(file));
            // Root's file with 0644 can be read by the runner but not written; daemon's with 0600
            // can be neither read nor written. Both must be treated alike, so the readable one is
            // not shown either.
            const bool roots = kind == TUnusable::RootsFile;
            QCOMPARE(::chmod(name.c_str(), roots ? 0644 : 0600), 0);
            QCOMPARE(::chown(name.c_str(), roots ? 0 : owner->Uid, roots ? 0 : owner->Gid), 0);
            // The folder is the runner's own, so only the file stands in the way.
            QCOMPARE(::chown(".", runner->Uid, runner->Gid), 0);
            break;
        }
        }
        // Taken before the window starts and before the user changes, as the state the file has to
        // be in at the end.
        struct stat before {};
        QCOMPARE(::stat(name.c_str(), &before), 0);
        {
            const TEffectiveUser user(asAnotherUser ? runner : std::nullopt);
            const auto warning = AnswerMessageBox(QMessageBox::Ok);
            session.Start();
            QTRY_VERIFY(warning->Shown);
            QCOMPARE(warning->Title, QStringLiteral("Data error"));
            QCOMPARE(warning->Parent, static_cast<QWidget*>(&session.MainWindow()));
            QCOMPARE(warning->Icon, QMessageBox::Warning);
            QVERIFY2(warning->Text.contains(reason), qPrintable(warning->Text));
            // The warning has to say both what is missing now, the profiles in the file, and what
            // will not work later, the saving.
            QVERIFY2(warning->Text.contains(QStringLiteral("profiles are not shown")),
                     qPrintable(warning->Text));
            QVERIFY2(warning->Text.contains(QStringLiteral("cannot be saved")),
                     qPrintable(warning->Text));
            QVERIFY(session.Rows().isEmpty());
            QCOMPARE(session.Status(), NoProfileText);

            const auto run =
                EnterThrough(Command(session, Create, true), {"Bob", true, "2", "2", "1970"});
            QVERIFY(run->Box->Shown);
            QCOMPARE(run->Box->Title, QStringLiteral("Data error"));
            QCOMPARE(run->Box->Parent, static_cast<QWidget*>(&session.MainWindow()));
            QCOMPARE(run->Box->Icon, QMessageBox::Warning);
            QVERIFY2(run->Box->Text.contains(reason), qPrintable(run->Box->Text));
            QVERIFY(run->Box->Text.contains(QStringLiteral("kept until the program ends")));
            // The save was refused, yet Bob stays in the list. Ann is not there, as her file was
            // never loaded.
            QCOMPARE(session.Rows(), QStringList{"Bob, Male, 2 Feb 1970"});
            VerifyNothingSelected(session, SelectProfileText);
        }
        struct stat after {};
        QCOMPARE(::stat(name.c_str(), &after), 0);
        // The same inode means that no new file was put in its place. Owner, group and mode are
        // compared too, since a rewrite could have changed them.
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
        QCOMPARE(after.st_mode, before.st_mode);
        // A directory has no bytes to compare, and reading the pipe would wait for a writer, so
        // contents are checked for regular files alone.
        if (S_ISREG(after.st_mode)) {
            QCOMPARE(FileBytes(), file);
        }
        // The System filter is needed for the pipe, which Qt leaves out of a listing otherwise.
        // Finding one entry also shows that no backup or half-written file was left behind.
        QCOMPARE(QDir(PathText(session.Dir))
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList{"TESSIVAR.DB"});
    }

    // A damaged file's bytes are kept once, by the first save after loading it.
    void theFirstSaveAfterADamagedLoadKeepsABackup() {
        TWindowSession session;
        QByteArray damaged = ProfileFileBytes({MakeRecord("Ann", 0, "1", "1", "1960")}, 10);
        damaged[2] = 2; // two profiles announced, one there
        QVERIFY(WriteFileBytes(damaged));
        auto warning = AnswerMessageBox(QMessageBox::Ok);
        session.Start();
        QTRY_VERIFY(warning->Shown);
        // The record that is there is still loaded although the count promises another one.
        QCOMPARE(session.Rows(), QStringList{"Ann, Female, 1 Jan 1960"});

        EnterThrough(Command(session, Create, true), {"Bob", true, "2", "2", "1970"});
        const QString backup = FilePathText(session.Dir, QStringLiteral("TESSIVAR.DB.bak"));
        // The backup holds the file as it was found, wrong count included, and not the list as the
        // program understood it.
        QCOMPARE(FileBytes(backup), damaged);
        // The count is 2 again, but now it is true: Ann from the damaged file and Bob, newly
        // entered.
        QCOMPARE(FileBytes().mid(2, 2), QByteArray("\x02\x00", 2));

        // The delete causes a second save. If that one made a backup too, it would replace the
        // damaged bytes with the good file of two profiles, and the next check would fail.
        auto seen = AnswerMessageBox(QMessageBox::Yes);
        session.ClickRow(0);
        Command(session, Delete, true)();
        StopAnswering(*seen);
        QCOMPARE(FileBytes(backup), damaged);
        QCOMPARE(QDir(PathText(session.Dir)).entryList(QDir::Files),
                 (QStringList{"TESSIVAR.DB", "TESSIVAR.DB.bak"}));
        QCOMPARE(session.Rows(), QStringList{"Bob, Male, 2 Feb 1970"});
    }

    // At 16380 profiles a new one cannot be stored: the user is told, instead
    // of the profile vanishing. A duplicate is told as a duplicate even then.
    void aFullListSaysSo() {
        TWindowSession session;
        std::vector<std::unique_ptr<TProfile>> profiles;
        for (int i = 0; i < TProfileCollection::MaxCount; ++i) {
            profiles.push_back(
                MakeProfile(MakeRecord("P" + std::to_string(10000 + i), 1, "1", "1", "1960")));
        }
        const TProfileCollection full(std::move(profiles), TProfileCollection::MaxCount, 5, 0);
        QVERIFY(SaveProfileFile(full).Saved);
        const QByteArray file = FileBytes();
        session.Start();
        QCOMPARE(session.Rows().size(), int{TProfileCollection::MaxCount});

        // Gone behind the program's back, so that only the save brings it back.
        QVERIFY(QFile::remove(QString::fromLatin1(ProfileFileName)));
        const auto run =
            EnterThrough(Command(session, Create, true), {"Zed", true, "1", "1", "1960"});
        QVERIFY(run->Box->Shown);
        QCOMPARE(run->Box->Title, QStringLiteral("Data error"));
        QCOMPARE(run->Box->Parent, static_cast<QWidget*>(&session.MainWindow()));
        QVERIFY2(run->Box->Text.contains(QStringLiteral("full")), qPrintable(run->Box->Text));
        QVERIFY(run->Box->Text.contains(QStringLiteral("16380")));
        QCOMPARE(session.Rows().size(), int{TProfileCollection::MaxCount});
        // The command saves even though Zed could not be added, and the bytes are those of the
        // unchanged list.
        QCOMPARE(FileBytes(), file);
        VerifyNothingSelected(session, SelectProfileText);

        const auto duplicate =
            EnterThrough(Command(session, Create, false), {"p10005", true, "1", "1", "1960"});
        VerifyDuplicateBox(*duplicate->Box);
    }

    // Keys pressed twice before the first box shows queue the command twice;
    // the second must not run inside the first one's box or dialog.
    void aQueuedSecondCommandDoesNotRunInsideTheFirst_data() {
        QTest::addColumn<QString>("action");
        // Three profiles are loaded. One delete answered Yes leaves 2, and a second one running as
        // well would leave fewer; a cancelled create leaves 3.
        QTest::addColumn<int>("rowsAfter");
        QTest::newRow("delete, answered Yes") << "cmDeleteProfile" << 2;
        QTest::newRow("create, cancelled") << "cmCreateProfile" << 3;
    }

    void aQueuedSecondCommandDoesNotRunInsideTheFirst() {
        QFETCH(QString, action);
        QFETCH(int, rowsAfter);
        TWindowSession session;
        const auto records =
            Records({MakeRecord("Ann", 0, "1", "1", "1960"), MakeRecord("Bob", 1, "2", "2", "1970"),
                     MakeRecord("Cy", 1, "3", "3", "1980")});
        QVERIFY(WriteFileBytes(ProfileFileBytes(records, 10)));
        session.Start();
        session.ClickRow(0);
        // Every modal window that comes up is counted and, a little later, so
        // that a queued command has had its chance, answered.
        auto opened = std::make_shared<int>(0);
        QTimer watcher;
        // Turns null by itself when the window is destroyed, so a later window that happens to get
        // the same address still counts as a new one.
        QPointer<QWidget> last;
        connect(&watcher, &QTimer::timeout, [&last, opened] {
            QWidget* modal = QApplication::activeModalWidget();
            // The timer fires every 10 ms while a window stays up for about 200 ms, so the same
            // window is met many times and must be counted once.
            if (modal == nullptr || modal == last) {
                return;
            }
            last = modal;
            ++*opened;
            // The wait leaves the window's event loop time to deliver the second trigger. Naming
            // the window as the context drops the answer if the window is gone before it is due.
            QTimer::singleShot(200, modal, [modal] {
                if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                    box->button(QMessageBox::Yes)->click();
                } else {
                    qobject_cast<QDialog*>(modal)->reject();
                }
            });
        });
        watcher.start(10);
        QAction* command = &session.Action(action.toLatin1().constData());
        for (int i = 0; i < 2; ++i) {
            // Both triggers are queued before the event loop runs again. The first one opens its
            // window and starts a nested loop, and that loop is what delivers the second.
            QMetaObject::invokeMethod(command, &QAction::trigger, Qt::QueuedConnection);
        }
        QTRY_VERIFY(*opened >= 1);
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QCoreApplication::processEvents(); // a second trigger still queued would run now
        watcher.stop();
        QCOMPARE(*opened, 1);
        QCOMPARE(session.Rows().size(), rowsAfter);
        // Reads the file anew, so that the list on the screen and the one on disk are both known
        // to have changed once at most.
        QCOMPARE(LoadProfileFile()->ProfileCount(), rowsAfter);
    }

    // Were a second command to run inside the first one's modal run (its
    // handler run here straight, as the routing would not let it), the first must find
    // its profile gone from the selection and change nothing.
    void aCommandWhoseSelectionVanishedChangesNothing_data() {
        QTest::addColumn<bool>("outerIsEdit");
        QTest::newRow("edit, a delete inside") << true;
        QTest::newRow("delete, an edit inside") << false;
    }

    void aCommandWhoseSelectionVanishedChangesNothing() {
        QFETCH(bool, outerIsEdit);
        TWindowSession session;
        const TProfileRecord ann = MakeRecord("Ann", 0, "1", "1", "1960");
        const TProfileRecord bob = MakeRecord("Bob", 1, "2", "2", "1970");
        const TProfileRecord cy = MakeRecord("Cy", 1, "3", "3", "1980");
        QVERIFY(WriteFileBytes(ProfileFileBytes({ann, bob, cy}, 10)));
        session.Start();
        session.ClickRow(1);
        TMainWindow& window = session.MainWindow();
        // The expected record for the inner edit: Bob with the three letters of his name replaced
        // and the list text built again from it.
        TProfileRecord dee = bob;
        std::memcpy(dee.Name, "Dee", 3);
        BuildListText(dee);
        if (outerIsEdit) {
            // Bob is deleted while his edit dialog is open, and then the dialog is accepted as
            // Eve. She must neither be added nor overwrite Ann or Cy, so two rows are left.
            RunProfileDialog(Command(session, Edit, false), [&window](QWidget* dialog) {
                auto yes = AnswerMessageBox(QMessageBox::Yes);
                RunHandlerOf(window, "cmDeleteProfile");
                StopAnswering(*yes);
                EnterProfile(dialog, {"Eve", true, "2", "2", "1970"});
            });
            QCOMPARE(session.Rows(),
                     (QStringList{"Ann, Female, 1 Jan 1960", "Cy, Male, 3 Mar 1980"}));
            QCOMPARE(FileBytes(), ProfileFileBytes({ann, cy}, 10));
        } else {
            // Set up before the command, whose question then runs this callback. The inner edit
            // turns Bob into Dee, which clears the selection, and the Yes that follows finds
            // nothing to delete.
            WhenModal([&window](QWidget* box) {
                RunProfileDialog([&window] { RunHandlerOf(window, "cmEditProfile"); },
                                 [](QWidget* dialog) {
                                     EnterProfile(dialog, {"Dee", true, "2", "2", "1970"});
                                 });
                qobject_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click();
            });
            Command(session, Delete, false)();
            // Dee survives the confirmed delete and stands last, as "Dee" sorts behind "Cy".
            QCOMPARE(session.Rows(), (QStringList{"Ann, Female, 1 Jan 1960", "Cy, Male, 3 Mar 1980",
                                                  "Dee, Male, 2 Feb 1970"}));
            QCOMPARE(FileBytes(), ProfileFileBytes({ann, cy, dee}, 10));
        }
        VerifyNothingSelected(session, SelectProfileText);
    }

    // A change a failed save left in memory is not thrown away at exit
    // without a word: one more try, then the user decides.
    void exitWithUnsavedChangesAsks_data() {
        QTest::addColumn<bool>("byMenu");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saved");
        // Makes the same three rows for each way of closing. The last two values say whether the
        // window closes and whether Bob reaches the file: Retry does both, Discard closes without
        // saving, Cancel does neither.
        const auto rows = [](const char* way, bool byMenu) {
            const QString prefix = QString::fromLatin1(way);
            QTest::newRow(qPrintable(prefix + ", retry once room is back"))
                << byMenu << int{QMessageBox::Retry} << true << true;
            QTest::newRow(qPrintable(prefix + ", quit without saving"))
                << byMenu << int{QMessageBox::Discard} << true << false;
            QTest::newRow(qPrintable(prefix + ", cancel"))
                << byMenu << int{QMessageBox::Cancel} << false << false;
        };
        rows("Exit", true);
        rows("close button", false);
    }

    void exitWithUnsavedChangesAsks() {
        QFETCH(bool, byMenu);
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(bool, saved);
        TWindowSession session;
        const TProfileRecord ann = MakeRecord("Ann", 0, "1", "1", "1960");
        const QByteArray file = ProfileFileBytes({ann}, 10);
        QVERIFY(WriteFileBytes(file));
        session.Start();
        // A file with one profile is already 363 bytes long, so no save fits under 100. The limit
        // comes after the first file has been written and loaded.
        TFileSizeLimit limit(100);
        const auto run =
            EnterThrough(Command(session, Create, true), {"Bob", true, "2", "2", "1970"});
        QVERIFY(run->Box->Shown);
        QVERIFY2(run->Box->Text.contains(SystemWords(EFBIG)), qPrintable(run->Box->Text));

        // Filled in by hand and not by AnswerMessageBox, because the limit has to be lifted
        // between the box coming up and the button being pressed.
        TMessageBoxSeen question;
        QStringList captions;
        WhenModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            question.Shown = true;
            question.Title = box->windowTitle();
            question.Text = box->text();
            question.Parent = box->parentWidget();
            for (QAbstractButton* button : box->buttons()) {
                // Takes out the marks for keyboard shortcuts, which would otherwise be part of the
                // caption.
                captions << button->text().remove(QLatin1Char('&'));
            }
            // Room comes back while the question is on the screen, so Retry can succeed. The
            // question itself was brought up by a try made under the limit, which is why its text
            // still gives the EFBIG reason.
            limit.Lift();
            box->button(static_cast<QMessageBox::StandardButton>(answer))->click();
        });
        if (byMenu) {
            session.Action("cmExit").trigger();
        } else {
            session.MainWindow().close();
        }
        QVERIFY(question.Shown);
        QCOMPARE(question.Title, QStringLiteral("Data error"));
        QCOMPARE(question.Parent, static_cast<QWidget*>(&session.MainWindow()));
        QVERIFY2(question.Text.contains(SystemWords(EFBIG)), qPrintable(question.Text));
        // The order of the buttons depends on the platform's style, so they are sorted before the
        // comparison.
        captions.sort();
        QCOMPARE(captions, (QStringList{"Cancel", "Quit without saving", "Retry"}));
        QCOMPARE(session.MainWindow().isVisible(), !closes);
        const TProfileRecord bob = MakeRecord("Bob", 1, "2", "2", "1970");
        // The failed saves must have left the old file whole: without a successful Retry it still
        // holds Ann alone, byte for byte.
        QCOMPARE(FileBytes(), saved ? ProfileFileBytes({ann, bob}, 10) : file);
        if (!closes) {
            // Room is back by now: the next close saves without a question.
            auto asked = AnswerMessageBox(QMessageBox::Cancel);
            QVERIFY(session.MainWindow().close());
            StopAnswering(*asked);
            QVERIFY(!asked->Shown);
            QCOMPARE(FileBytes(), ProfileFileBytes({ann, bob}, 10));
        }
    }

    // The bytes of a damaged file are kept once, however many saves fail
    // first: as they are replaced, so that nothing shares them meanwhile.
    void failedSavesAfterADamagedLoadKeepOneBackup() {
        TWindowSession session;
        QByteArray damaged = ProfileFileBytes({MakeRecord("Ann", 0, "1", "1", "1960")}, 10);
        damaged[2] = 2; // two profiles announced, one there
        QVERIFY(WriteFileBytes(damaged));
        auto warning = AnswerMessageBox(QMessageBox::Ok);
        session.Start();
        QTRY_VERIFY(warning->Shown);
        {
            // The limit lasts until the end of this block. All three saves inside it fail, while
            // Bob, Cy and Dee stay in the list.
            TFileSizeLimit limit(100);
            for (const char* name : {"Bob", "Cy", "Dee"}) {
                const auto run = EnterThrough(Command(session, Create, true),
                                              {QString::fromLatin1(name), true, "2", "2", "1970"});
                QVERIFY(run->Box->Shown);
            }
        }
        // After three failures there is neither a backup nor a leftover of a half-written file,
        // and the damaged bytes are still in place.
        QCOMPARE(QDir(PathText(session.Dir)).entryList(QDir::Files), QStringList{"TESSIVAR.DB"});
        QCOMPARE(FileBytes(), damaged);
        // The first save that succeeds. It makes the backup and also writes the three profiles
        // that earlier saves could not.
        EnterThrough(Command(session, Create, true), {"Eve", false, "2", "2", "1970"});
        QCOMPARE(QDir(PathText(session.Dir)).entryList(QDir::Files),
                 (QStringList{"TESSIVAR.DB", "TESSIVAR.DB.bak"}));
        QCOMPARE(FileBytes(FilePathText(session.Dir, QStringLiteral("TESSIVAR.DB.bak"))), damaged);
        // Ann from the damaged file, the three kept in memory, and Eve make five.
        QCOMPARE(LoadProfileFile()->ProfileCount(), 5);
    }
};

// Supplies the main function with an application object and runs the private slots as tests. The
// .moc file is included below because the Q_OBJECT class is defined in this source file and not in
// a header.
QTEST_MAIN(ProfileCommandsTest)
#include "ProfileCommandsTest.moc"
