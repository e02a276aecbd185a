// Create, Edit and Delete through the main window's real menu items and
// buttons, with the profile dialog and the file on disk.
#include "app/ProfileCommands.h"

#include "ExpectedStatusTexts.h"
#include "ProfileCommandsSupport.h"
#include "profile/FieldText.h"
#include "tests/core/RecordBuilder.h"

#include <QDir>
#include <QFile>
#include <cstring>
#include <string>

using namespace tessivar;
using namespace tessivar::testing;

namespace {

// The fields are name, male or not, day, month and year, the date as typed text. MakeRecord takes
// the same values but has the sex as a number, 0 for female and 1 for male.
const TProfileEntry AnnLee{"Ann Lee", false, "1", "1", "1960"};

// Each command as a menu item and as a button.
struct TCommandWay {
    // Both are object names, by which the session finds the QAction and the QPushButton in the
    // window.
    const char* Action;
    const char* Button;
};

// Nothing runs until the returned function is called, so RunProfileDialog can set up its handler
// before the command opens a modal dialog. The session is captured by reference and must outlive
// the function; the way is copied.
std::function<void()> Command(TCommandSession& session, const TCommandWay& way, bool viaButton) {
    return [&session, way, viaButton] {
        if (viaButton) {
            QTest::mouseClick(&session.Button(way.Button), Qt::LeftButton);
        } else {
            session.Action(way.Action).trigger();
        }
    };
}

const TCommandWay Create{"cmCreateProfile", "CreateButton"};
const TCommandWay Edit{"cmEditProfile", "EditButton"};
const TCommandWay Delete{"cmDeleteProfile", "DeleteButton"};

// Gives `const auto records = Records({...})` a vector. With bare braces `auto` would deduce an
// initializer_list, which cannot be indexed as deleteAsksFirst does with records[0] and
// records[2].
std::vector<TProfileRecord> Records(std::initializer_list<TProfileRecord> records) {
    return records;
}

} // namespace

// Each test makes a TCommandSession first, as that brings the folder the relative file name refers
// to, then writes the profile file it needs, and only then calls Start(), whose window loads that
// file. Commands run through the helpers that answer their dialogs, and the outcome is checked in
// the rows, the selection, the status text and the exact bytes on disk.
class ProfileCommandsTest : public QObject {
    Q_OBJECT

    // After every change that ended with OK or Yes.
    void VerifyNothingSelected(TCommandSession& session, const QString& status) {
        // A check that fails in here returns from this helper only; the calling test is marked as
        // failed but goes on after the call.
        QVERIFY(session.SelectedRows().isEmpty());
        QVERIFY(!session.ProfileCommandsOn());
        QCOMPARE(session.Status(), status);
    }

private slots:
    void createsTheFirstProfile_data() {
        QTest::addColumn<bool>("viaButton");
        QTest::newRow("menu") << false;
        QTest::newRow("button") << true;
    }

    void createsTheFirstProfile() {
        QFETCH(bool, viaButton);
        TCommandSession session;
        session.Start();
        QCOMPARE(session.Status(), NoProfileText);
        // Filled in by the lambda and checked after the dialog has closed, since a QVERIFY inside
        // the lambda would leave only the lambda and not the test.
        bool openedEmpty = false;
        const auto run =
            RunProfileDialog(Command(session, Create, viaButton), [&](QWidget* dialog) {
                // Male is the preset choice while AnnLee is female, so the "Female" in the row
                // below also shows that the dialog's choice was taken over.
                openedEmpty = dialog->findChild<QLineEdit*>("NameEdit")->text().isEmpty() &&
                              dialog->findChild<QAbstractButton*>("MaleButton")->isChecked();
                EnterProfile(dialog, AnnLee);
            });
        QVERIFY(run->Opened);
        QVERIFY(openedEmpty);
        QCOMPARE(run->Caption, QStringLiteral("Create a New Profile"));
        QCOMPARE(run->Parent, static_cast<QWidget*>(&session.MainWindow()));
        QCOMPARE(run->Position, session.MainWindow().ClientArea().mapToGlobal(QPoint(60, 60)));
        // RunProfileDialog was ready to answer a message box until the command ended, so this
        // means that the save raised no complaint.
        QVERIFY(!run->Box->Shown);

        QCOMPARE(session.Rows(), QStringList{"Ann Lee, Female, 1 Jan 1960"});
        VerifyNothingSelected(session, SelectProfileText);
        const QByteArray file = FileBytes();
        // Four header words make 8 bytes, the word before the record 2, the record itself 352 and
        // the closing NUL 1: 363 in all.
        QCOMPARE(file.size(), 363);
        // Words are stored low byte first: 200, 1 profile, capacity 10, growth step 5, then 201
        // ahead of the record. The length is passed because the literal contains NULs and would
        // otherwise end at the first one.
        QCOMPARE(file.left(10), QByteArray("\xC8\x00\x01\x00\x0A\x00\x05\x00\xC9\x00", 10));
        QCOMPARE(file, ProfileFileBytes({MakeRecord("Ann Lee", 0, "1", "1", "1960")}, 10));
    }

    void cancellingCreateChangesNothing() {
        TCommandSession session;
        QVERIFY(WriteFileBytes(ProfileFileBytes({MakeRecord("Bo", 1, "2", "2", "1970")}, 10)));
        session.Start();
        session.ClickRow(0);
        // With the file gone after loading, any save would bring it back, even one that wrote the
        // very same profiles.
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
        TCommandSession session;
        session.Start();
        EnterThrough(Command(session, Create, false), {"Jonathan", true, "15", "11", "1975"});
        // The create before left nothing selected, and Edit works on the selected row.
        session.ClickRow(0);
        bool openedWithStored = false;
        RunProfileDialog(Command(session, Edit, viaButton), [&](QWidget* dialog) {
            openedWithStored = dialog->findChild<QLineEdit*>("NameEdit")->text() == "Jonathan" &&
                               dialog->findChild<QLineEdit*>("DayEdit")->text() == "15" &&
                               dialog->findChild<QAbstractButton*>("MaleButton")->isChecked();
            EnterProfile(dialog, {"Jon", true, "5", "1", "1975"});
        });
        QVERIFY(openedWithStored);

        TProfileRecord expected = MakeRecord("Jonathan", 1, "15", "11", "1975");
        // Each count includes the NUL. "Jonathan" becomes J, o, n, NUL, t, h, a, n, NUL: only the
        // first "a" is lost, and "than" stays behind the new end.
        std::memcpy(expected.Name, "Jon", 4);
        std::memcpy(expected.Day, "5", 2);
        std::memcpy(expected.Month, "1", 2);
        // Run on the record that still holds Jonathan's list text. The new text has 21 characters
        // and the old one 27, so the end of the old one remains behind the new NUL, as it must in
        // the file.
        BuildListText(expected);
        QCOMPARE(QByteArray(expected.Name, 10), QByteArray("Jon\0than\0\0", 10));
        QCOMPARE(FileBytes(), ProfileFileBytes({expected}, 10));
        QCOMPARE(session.Rows(), QStringList{"Jon, Male, 5 Jan 1975"});
        VerifyNothingSelected(session, SelectProfileText);
    }

    void cancellingAnEditKeepsTheRowSelected() {
        TCommandSession session;
        const auto records = Records(
            {MakeRecord("Ann", 0, "1", "1", "1960"), MakeRecord("Bob", 1, "2", "2", "1970")});
        const QByteArray file = ProfileFileBytes(records, 10);
        QVERIFY(WriteFileBytes(file));
        session.Start();
        session.ClickRow(1);
        const auto run =
            CancelThrough(Command(session, Edit, true), {"Carl", false, "9", "9", "1999"});
        QVERIFY(run->Opened);
        QCOMPARE(FileBytes(), file);
        QCOMPARE(session.Rows(), (QStringList{"Ann, Female, 1 Jan 1960", "Bob, Male, 2 Feb 1970"}));
        QCOMPARE(session.SelectedRows(), QList<int>{1});
        QVERIFY(session.ProfileCommandsOn());
        QCOMPARE(session.Status(), ReportText);
        // And the next edit still opens on the stored record.
        QString shown;
        // The handler only reads the name and leaves the dialog open; RunProfileDialog then
        // cancels it. No click is needed first, as the row is still selected from before.
        RunProfileDialog(Command(session, Edit, false), [&shown](QWidget* dialog) {
            shown = dialog->findChild<QLineEdit*>("NameEdit")->text();
        });
        QCOMPARE(shown, QStringLiteral("Bob"));
    }

    // Ann vs ANN with the same gender and date: nothing added, but the file is
    // written again all the same.
    void aDuplicateAddsNothingButTheFileIsSaved() {
        TCommandSession session;
        const QByteArray file = ProfileFileBytes({MakeRecord("ANN", 0, "1", "1", "1960")}, 10);
        QVERIFY(WriteFileBytes(file));
        session.Start();
        // Overwritten after loading, so the original bytes can be back at the end only if the
        // command saved the list again.
        QVERIFY(WriteFileBytes("stale"));
        const auto run =
            EnterThrough(Command(session, Create, true), {"Ann", false, "1", "1", "1960"});
        QVERIFY(!run->Box->Shown);
        QCOMPARE(session.Rows(), QStringList{"ANN, Female, 1 Jan 1960"});
        QCOMPARE(FileBytes(), file);
        VerifyNothingSelected(session, SelectProfileText);
    }

    void anEditOntoAnotherListTextLeavesOneProfileFewer() {
        TCommandSession session;
        const TProfileRecord ann = MakeRecord("Ann", 0, "1", "1", "1960");
        QVERIFY(
            WriteFileBytes(ProfileFileBytes({ann, MakeRecord("Bob", 1, "2", "2", "1970")}, 10)));
        session.Start();
        session.ClickRow(1);
        // Month "01" and month "1" both give "Jan" in the list text, and it is this text that
        // decides what counts as a duplicate, not the typed fields.
        const auto run =
            EnterThrough(Command(session, Edit, true), {"aNN", false, "1", "01", "1960"});
        QVERIFY(!run->Box->Shown);
        // "aNN, Female, 1 Jan 1960" equals Ann's list text but for case.
        QCOMPARE(session.Rows(), QStringList{"Ann, Female, 1 Jan 1960"});
        // Ann's stored record wins unchanged, with its own spelling and month "1"; the edited Bob
        // is gone from the file as well.
        QCOMPARE(FileBytes(), ProfileFileBytes({ann}, 10));
        VerifyNothingSelected(session, SelectProfileText);
    }

    void anEditThatMovesTheProfileReordersTheList() {
        TCommandSession session;
        const TProfileRecord ann = MakeRecord("Ann", 0, "1", "1", "1960");
        const TProfileRecord bob = MakeRecord("Bob", 1, "2", "2", "1970");
        QVERIFY(WriteFileBytes(ProfileFileBytes({ann, bob}, 10)));
        session.Start();
        session.ClickRow(0);
        EnterThrough(Command(session, Edit, false), {"Cy", false, "1", "1", "1960"});
        QCOMPARE(session.Rows(), (QStringList{"Bob, Male, 2 Feb 1970", "Cy, Female, 1 Jan 1960"}));
        // Starts from Ann's record because an edit writes into the stored one. Only the name and
        // the list text differ, and the record now comes after Bob's.
        TProfileRecord cy = ann;
        std::memcpy(cy.Name, "Cy", 3);
        BuildListText(cy);
        QCOMPARE(FileBytes(), ProfileFileBytes({bob, cy}, 10));
        VerifyNothingSelected(session, SelectProfileText);
    }

    void deleteAsksFirst_data() {
        QTest::addColumn<bool>("viaButton");
        QTest::addColumn<bool>("yes");
        QTest::newRow("menu, yes") << false << true;
        QTest::newRow("button, yes") << true << true;
        QTest::newRow("menu, no") << false << false;
        QTest::newRow("button, no") << true << false;
    }

    void deleteAsksFirst() {
        QFETCH(bool, viaButton);
        QFETCH(bool, yes);
        TCommandSession session;
        const auto records =
            Records({MakeRecord("Ann", 0, "1", "1", "1960"), MakeRecord("Bob", 1, "2", "2", "1970"),
                     MakeRecord("Cy", 1, "3", "3", "1980")});
        const QByteArray file = ProfileFileBytes(records, 10);
        QVERIFY(WriteFileBytes(file));
        session.Start();
        // The middle one of three, so that deleting a wrong neighbour would show in the rows and
        // in the file.
        session.ClickRow(1);
        // Must be set up before the command, which does not return until its question is answered.
        // StopAnswering afterwards keeps the answer from going to some later box if none came.
        auto seen = AnswerMessageBox(yes ? QMessageBox::Yes : QMessageBox::No);
        Command(session, Delete, viaButton)();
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
            QCOMPARE(FileBytes(), ProfileFileBytes({records[0], records[2]}, 10));
            VerifyNothingSelected(session, SelectProfileText);
        } else {
            QCOMPARE(session.Rows().size(), 3);
            QCOMPARE(FileBytes(), file);
            QCOMPARE(session.SelectedRows(), QList<int>{1});
            QVERIFY(session.ProfileCommandsOn());
            QCOMPARE(session.Status(), ReportText);
        }
    }

    // The capacity stays what the collection grew to.
    void deletingTheLastProfileShowsTheNoProfileStatus() {
        TCommandSession session;
        session.Start();
        // One more than the initial capacity of 10, so the eleventh profile makes the collection
        // grow by its step of 5.
        for (int i = 0; i < 11; ++i) {
            EnterThrough(Command(session, Create, true),
                         {QStringLiteral("P%1").arg(i), true, "1", "1", "1960"});
        }
        // The count is 0x0B, which is 11, and the capacity 0x0F, which is 15.
        QCOMPARE(FileBytes().left(8), QByteArray("\xC8\x00\x0B\x00\x0F\x00\x05\x00", 8));
        for (int i = 0; i < 11; ++i) {
            // Every delete clears the selection, so the row is clicked anew each time. Row 0
            // exists as long as a profile is left, whatever the order of the names.
            session.ClickRow(0);
            auto seen = AnswerMessageBox(QMessageBox::Yes);
            Command(session, Delete, false)();
            StopAnswering(*seen);
        }
        QVERIFY(session.Rows().isEmpty());
        // Just the four header words and the closing NUL: count 0, but capacity still 15 and not
        // back at 10.
        QCOMPARE(FileBytes(), QByteArray("\xC8\x00\x00\x00\x0F\x00\x05\x00\x00", 9));
        VerifyNothingSelected(session, NoProfileText);
        QVERIFY(!session.Action("cmEditProfile").isEnabled());
        QVERIFY(session.Button("EditButton").text().isEmpty());
    }

    void withoutASelectionEditAndDeleteDoNothing() {
        TCommandSession session;
        const QByteArray file = ProfileFileBytes({MakeRecord("Ann", 0, "1", "1", "1960")}, 10);
        QVERIFY(WriteFileBytes(file));
        session.Start();
        for (const TCommandWay& way : {Edit, Delete}) {
            // Shared with the handler by value, so the flag stays valid even if the handler
            // outlives this round of the loop.
            auto came = std::make_shared<bool>(false);
            WhenModal(
                [came](QWidget* modal) {
                    *came = true;
                    // Without this an unexpected dialog would hold up the click below, and the
                    // test would hang instead of failing.
                    modal->close();
                },
                200);
            Command(session, way, true)();
            // Runs the event loop, so a dialog that opens late is still noticed; 250 ms is longer
            // than the 200 passed to WhenModal.
            QTest::qWait(250);
            QVERIFY2(!*came, way.Action);
        }
        QCOMPARE(FileBytes(), file);
        QCOMPARE(session.Rows().size(), 1);
    }

    // Read-only: loaded as no file, and every save refused; the user hears of
    // it and the change stays in the list.
    void aSaveThatFailsIsReportedAndTheFileKept() {
        TCommandSession session;
        const QByteArray file = ProfileFileBytes({MakeRecord("Ann", 0, "1", "1", "1960")}, 10);
        QVERIFY(WriteFileBytes(file));
        const QString name = QString::fromLatin1(ProfileFileName);
        QVERIFY(QFile::setPermissions(name, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                QFileDevice::ReadOther));
        session.Start();
        QVERIFY(session.Rows().isEmpty());
        const auto run =
            EnterThrough(Command(session, Create, true), {"Bob", true, "2", "2", "1970"});
        QVERIFY(run->Box->Shown);
        QCOMPARE(run->Box->Title, QStringLiteral("Data error"));
        QCOMPARE(run->Box->Parent, static_cast<QWidget*>(&session.MainWindow()));
        QCOMPARE(run->Box->Icon, QMessageBox::Warning);
        QVERIFY2(run->Box->Text.contains(QStringLiteral("read-only")), qPrintable(run->Box->Text));
        QVERIFY(run->Box->Text.contains(QStringLiteral("kept until the program ends")));
        QCOMPARE(FileBytes(), file);
        // The list and the file differ now: Bob is only in memory, while the file still holds Ann,
        // who was never loaded.
        QCOMPARE(session.Rows(), QStringList{"Bob, Male, 2 Feb 1970"});
        VerifyNothingSelected(session, SelectProfileText);
    }

    // A damaged file's bytes are kept once, by the first save after loading it.
    void theFirstSaveAfterADamagedLoadKeepsABackup() {
        TCommandSession session;
        QByteArray damaged = ProfileFileBytes({MakeRecord("Ann", 0, "1", "1", "1960")}, 10);
        // Byte 2 is the low byte of the second header word, the count, since the first word takes
        // bytes 0 and 1.
        damaged[2] = 2; // two profiles announced, one there
        QVERIFY(WriteFileBytes(damaged));
        // Set up before Start(), which runs the event loop while it waits for the window, so the
        // warning may already appear during that call. If it comes later, the QTRY_VERIFY below
        // waits for it.
        auto warning = AnswerMessageBox(QMessageBox::Ok);
        session.Start();
        QTRY_VERIFY(warning->Shown);
        QCOMPARE(session.Rows(), QStringList{"Ann, Female, 1 Jan 1960"});

        EnterThrough(Command(session, Create, true), {"Bob", true, "2", "2", "1970"});
        const QString backup = session.Dir.FilePath(QStringLiteral("TESSIVAR.DB.bak"));
        QCOMPARE(FileBytes(backup), damaged);
        // The count is 2 again but now true, with Ann and Bob both in the file.
        QCOMPARE(FileBytes().mid(2, 2), QByteArray("\x02\x00", 2));

        auto seen = AnswerMessageBox(QMessageBox::Yes);
        session.ClickRow(0);
        Command(session, Delete, true)();
        StopAnswering(*seen);
        // Deleting Ann saved a second time. Had that save made a backup too, the damaged bytes
        // would have been replaced by the good file of Ann and Bob.
        QCOMPARE(FileBytes(backup), damaged);
        // No further backup and no temporary file is left behind. entryList sorts by name, which
        // fixes the order of the two.
        QCOMPARE(QDir(session.Dir.Path()).entryList(QDir::Files),
                 (QStringList{"TESSIVAR.DB", "TESSIVAR.DB.bak"}));
        QCOMPARE(session.Rows(), QStringList{"Bob, Male, 2 Feb 1970"});
    }

    // At 16380 profiles a new one cannot be stored: the user is told, instead
    // of the profile vanishing. A duplicate stays silent even then.
    void aFullListSaysSo() {
        TCommandSession session;
        std::vector<std::unique_ptr<TProfile>> profiles;
        for (int i = 0; i < TProfileCollection::MaxCount; ++i) {
            // Adding 10000 keeps every number at five digits, from P10000 to P26379, so the names
            // are all different and already in ascending text order.
            profiles.push_back(
                MakeProfile(MakeRecord("P" + std::to_string(10000 + i), 1, "1", "1", "1960")));
        }
        const TProfileCollection full(std::move(profiles), TProfileCollection::MaxCount, 5, 0);
        QVERIFY(SaveProfileFile(full).Saved);
        const QByteArray file = FileBytes();
        session.Start();
        QCOMPARE(session.Rows().size(), int{TProfileCollection::MaxCount});

        // As with a duplicate, the list is saved although nothing was added: the comparison with
        // the first bytes below holds only if "stale" was overwritten.
        QVERIFY(WriteFileBytes("stale"));
        const auto run =
            EnterThrough(Command(session, Create, true), {"Zed", true, "1", "1", "1960"});
        QVERIFY(run->Box->Shown);
        QCOMPARE(run->Box->Title, QStringLiteral("Data error"));
        QCOMPARE(run->Box->Parent, static_cast<QWidget*>(&session.MainWindow()));
        QVERIFY2(run->Box->Text.contains(QStringLiteral("full")), qPrintable(run->Box->Text));
        QVERIFY(run->Box->Text.contains(QStringLiteral("16380")));
        QCOMPARE(session.Rows().size(), int{TProfileCollection::MaxCount});
        QCOMPARE(FileBytes(), file);
        VerifyNothingSelected(session, SelectProfileText);

        // Equals the list text of P10005 but for case. Being a duplicate counts before being full,
        // so no box appears.
        const auto duplicate =
            EnterThrough(Command(session, Create, false), {"p10005", true, "1", "1", "1960"});
        QVERIFY(!duplicate->Box->Shown);
    }
};

// Unlike a guiless main this one creates a QApplication, which the widgets of the real main window
// need.
QTEST_MAIN(ProfileCommandsTest)
#include "ProfileCommandsTest.moc"
