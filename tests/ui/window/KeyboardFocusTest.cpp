// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window for a keyboard-only or screen-reader user: where the focus
// goes after each command, what an unavailable command says and does, and the
// standard keys.
#include "gui/dialogs/AboutDialog.h"
#include "tests/support/core/RecordBuilder.h"
#include "tests/support/qt/WindowDriver.h"

#include <QApplication>
#include <QLabel>

using namespace tessivar;
using namespace tessivar::testing;

namespace {

// Compared whole with the accessible description, so a change of wording in the window has to be
// made here too.
const QString Unavailable = QStringLiteral("Unavailable: select a profile first");
// Object names of the four buttons that need a selected profile. Descriptions returns its texts in
// this order, and the expected lists of four in the tests depend on the count.
const char* const ProfileButtons[] = {"EditButton", "DeleteButton", "HouseReportButton",
                                      "NumerologyButton"};

// Ann, Bob and Cy, in list order.
const std::vector<TProfileRecord> ThreeProfiles = {MakeRecord("Ann", 0, "1", "1", "1960"),
                                                   MakeRecord("Bob", 1, "2", "2", "1970"),
                                                   MakeRecord("Cy", 1, "3", "3", "1980")};

// Where the keyboard is: the focused child, and the list's current row.
struct TFocusSeen {
    // Empty when no widget has the focus, and also when the focused widget has no object name.
    QString Widget;
    // -1 when the list has no current row, the same value an invalid model index gives.
    int CurrentRow = -1;
};

// Current row and selected row are separate things in these tests: this reads the current one,
// while SelectedRows tells what the commands would act on.
TFocusSeen FocusOf(TWindowSession& session) {
    QWidget* focus = QApplication::focusWidget();
    return {focus != nullptr ? focus->objectName() : QString(),
            session.List().currentIndex().row()};
}

// The file has to be written before Start so that the window opens with these records; an empty
// list writes none.
void StartOn(TWindowSession& session, const std::vector<TProfileRecord>& records) {
    if (!records.empty()) {
        QVERIFY(WriteFileBytes(ProfileFileBytes(records, 10)));
    }
    session.Start();
    // QApplication::focusWidget() is null while no window of the program is active, so the focus
    // checks need this.
    QApplication::setActiveWindow(&session.MainWindow());
}

// The answer is set up before the command is triggered, because the box is modal and trigger()
// does not return until it has been answered.
void DeleteWithYes(TWindowSession& session, int row) {
    session.ClickRow(row);
    auto seen = AnswerMessageBox(QMessageBox::Yes);
    session.Action("cmDeleteProfile").trigger();
    StopAnswering(*seen);
}

QStringList Descriptions(TWindowSession& session) {
    QStringList descriptions;
    for (const char* name : ProfileButtons) {
        descriptions << session.Button(name).accessibleDescription();
    }
    return descriptions;
}

} // namespace

// Most tests start a session with the same three profiles, run a command by key, click or action,
// and then compare the focus, the current row and the selection. What happens inside a modal box
// is noted in locals by a callback and checked after the box has closed.
class KeyboardFocusTest : public QObject {
    Q_OBJECT

private slots:
    // The row changed stays unselected, as every change leaves the list, and
    // the commands stay off until Space selects it.
    void afterEachChangeTheListHasTheFocusAtTheChangedRow_data() {
        // Each row supplies a whole change as a function, so that one test body can check the
        // state left by quite different commands.
        QTest::addColumn<std::function<void(TWindowSession&)>>("change");
        QTest::addColumn<int>("rowsBefore");
        QTest::addColumn<QString>("currentText");
        // Bea sorts between Ann and Bob, so the current row has to follow the new record and not
        // stay at the top or go to the end.
        QTest::newRow("create") << std::function<void(TWindowSession&)>([](TWindowSession& s) {
            EnterThrough([&s] { s.Action("cmCreateProfile").trigger(); },
                         {"Bea", false, "4", "4", "1990"});
        }) << 3 << "Bea, Female, 4 Apr 1990";
        // Renaming Ann to Dan moves the record from the first place to the last; the current row
        // is expected to move with it.
        QTest::newRow("edit") << std::function<void(TWindowSession&)>([](TWindowSession& s) {
            s.ClickRow(0);
            EnterThrough([&s] { s.Action("cmEditProfile").trigger(); },
                         {"Dan", false, "1", "1", "1960"});
        }) << 3 << "Dan, Female, 1 Jan 1960";
        // Removing row 1, Bob, moves Cy up into that row, which becomes current.
        QTest::newRow("delete in the middle")
            << std::function<void(TWindowSession&)>([](TWindowSession& s) { DeleteWithYes(s, 1); })
            << 3 << "Cy, Male, 3 Mar 1980";
        // With row 2 gone there is no row to move up, so the one before it, Bob, becomes current.
        QTest::newRow("delete the last row")
            << std::function<void(TWindowSession&)>([](TWindowSession& s) { DeleteWithYes(s, 2); })
            << 3 << "Bob, Male, 2 Feb 1970";
    }

    void afterEachChangeTheListHasTheFocusAtTheChangedRow() {
        QFETCH(std::function<void(TWindowSession&)>, change);
        QFETCH(int, rowsBefore);
        QFETCH(QString, currentText);
        TWindowSession session;
        StartOn(session, ThreeProfiles);
        QCOMPARE(session.Rows().size(), rowsBefore);
        change(session);
        // The focus may arrive only after further events, so this waits for it; the checks below
        // rely on it having arrived.
        QTRY_COMPARE(FocusOf(session).Widget, QStringLiteral("ProfileList"));
        QCOMPARE(session.List().currentIndex().data().toString(), currentText);
        QVERIFY(session.SelectedRows().isEmpty());
        QVERIFY(!session.ProfileCommandsOn());
        // Selecting by key shows that the current row is one the user can go on from without a
        // mouse.
        QTest::keyClick(&session.List(), Qt::Key_Space);
        QCOMPARE(session.SelectedRows(), QList<int>{session.List().currentIndex().row()});
        QVERIFY(session.ProfileCommandsOn());
    }

    // With no rows left the list offers nothing to act on, so the focus is expected on the one
    // command that still applies.
    void deletingTheOnlyProfileLeavesTheFocusOnCreate() {
        TWindowSession session;
        StartOn(session, {ThreeProfiles[0]});
        DeleteWithYes(session, 0);
        QTRY_COMPARE(FocusOf(session).Widget, QStringLiteral("CreateButton"));
    }

    // The headings above them are only painted.
    void theListAndTheStatusBoxAreNamedByTheirHeadings() {
        TWindowSession session;
        StartOn(session, ThreeProfiles);
        QCOMPARE(session.List().accessibleName(), QStringLiteral("List of User Profile"));
        QCOMPARE(Child<QPlainTextEdit>(session.MainWindow(), "StatusBox")->accessibleName(),
                 QStringLiteral("Help Menu"));
    }

    // The buttons keep their place and stay enabled; only a screen reader hears why.
    void anUnavailableCommandSaysWhyAndSendsTheFocusToTheList() {
        TWindowSession session;
        StartOn(session, ThreeProfiles);
        QCOMPARE(Descriptions(session), QStringList(4, Unavailable));
        for (const char* name : ProfileButtons) {
            // Moves the focus away from the list first; otherwise the second round would pass on
            // the focus left there by the first.
            session.Button("CreateButton").setFocus();
            // click() does nothing on a disabled button, so the focus moving to the list also
            // shows that the button is still enabled.
            session.Button(name).click();
            QCOMPARE(FocusOf(session).Widget, QStringLiteral("ProfileList"));
            QCOMPARE(FocusOf(session).CurrentRow, 0);
            QVERIFY2(session.SelectedRows().isEmpty(), name);
            // The command must not open its dialog when there is no selection.
            QVERIFY(QApplication::activeModalWidget() == nullptr);
        }
        session.ClickRow(1);
        // Once a row is selected the explanation has to go, or a screen reader would still call
        // the commands unavailable.
        QCOMPARE(Descriptions(session), QStringList(4, QString()));
        for (const char* name : ProfileButtons) {
            QCOMPARE(session.Button(name).accessibleName(), session.Button(name).text());
        }
    }

    // Answered by key as well: Enter takes the default Yes.
    void deleteOnTheListAsksAndDeletes_data() {
        QTest::addColumn<int>("answerKey");
        QTest::addColumn<QStringList>("rowsAfter");
        QTest::addColumn<QString>("current");
        QTest::newRow("Enter") << int(Qt::Key_Return)
                               << QStringList{"Ann, Female, 1 Jan 1960", "Cy, Male, 3 Mar 1980"}
                               << "Cy, Male, 3 Mar 1980";
        // Escape must leave the three rows as they were, with Bob still current.
        QTest::newRow("Escape") << int(Qt::Key_Escape)
                                << QStringList{"Ann, Female, 1 Jan 1960", "Bob, Male, 2 Feb 1970",
                                               "Cy, Male, 3 Mar 1980"}
                                << "Bob, Male, 2 Feb 1970";
    }

    void deleteOnTheListAsksAndDeletes() {
        QFETCH(int, answerKey);
        QFETCH(QStringList, rowsAfter);
        QFETCH(QString, current);
        TWindowSession session;
        StartOn(session, ThreeProfiles);
        session.ClickRow(1);
        QString title;
        bool active = false;
        // Set up before Delete is pressed, since the key press returns only after the box has
        // closed. The callback just records: a failing QVERIFY inside it would return from the
        // callback and not from the test.
        WhenModal([&](QWidget* box) {
            title = box->windowTitle();
            // Until the box is active, focusWidget() may be null or belong to another window, and
            // the answer would go astray.
            active = WaitUntilActive(box);
            QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(answerKey));
        });
        QTest::keyClick(&session.List(), Qt::Key_Delete);
        QCOMPARE(title, QStringLiteral("Confirm"));
        QVERIFY(active);
        QCOMPARE(session.Rows(), rowsAfter);
        QTRY_COMPARE(FocusOf(session).Widget, QStringLiteral("ProfileList"));
        QCOMPARE(session.List().currentIndex().data().toString(), current);
    }

    // Unselected, Delete asks nothing; in the status box it stays a text key.
    void deleteElsewhereOrUnselectedDeletesNothing() {
        TWindowSession session;
        StartOn(session, ThreeProfiles);
        // Ready to answer Yes, so a box that should not open would be closed, recorded in Shown
        // and followed by a missing row, instead of blocking the test.
        auto seen = AnswerMessageBox(QMessageBox::Yes);
        QTest::keyClick(&session.List(), Qt::Key_Delete);
        // From here a profile is selected, so only the widget receiving the key keeps the deletion
        // from happening.
        session.ClickRow(1);
        QTest::keyClick(Child<QPlainTextEdit>(session.MainWindow(), "StatusBox"), Qt::Key_Delete);
        QCoreApplication::processEvents(); // a box would have opened inside the key press
        StopAnswering(*seen);
        QVERIFY(!seen->Shown);
        QCOMPARE(session.Rows().size(), 3);
    }

    void standardKeysRunTheirCommands() {
        {
            // The inner block destroys this session and its window before the next one starts.
            TWindowSession session;
            StartOn(session, ThreeProfiles);
            // The dialog is rejected as soon as it opens; opening it with the right caption is all
            // that Ctrl+N has to show.
            const auto run = RunProfileDialog(
                [&] { QTest::keyClick(&session.MainWindow(), Qt::Key_N, Qt::ControlModifier); },
                [](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
            QVERIFY(run->Opened);
            QCOMPARE(run->Caption, QStringLiteral("Create a New Profile"));
        }
        TWindowSession session;
        StartOn(session, ThreeProfiles);
        QTest::keyClick(&session.MainWindow(), Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!session.MainWindow().isVisible());
    }

    // The title line takes the focus, so it is read; each key a button would
    // take closes the box, with nothing changed.
    void aboutBoxTextTakesTheFocusAndKeysCloseIt_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void aboutBoxTextTakesTheFocusAndKeysCloseIt() {
        QFETCH(int, key);
        TWindowSession session;
        StartOn(session, ThreeProfiles);
        // Gives the test a selection that must survive the box; it is compared at the end.
        session.ClickRow(2);
        QString focused;
        bool closed = false;
        bool active = false;
        WhenModal([&](QWidget* modal) {
            active = WaitUntilActive(modal);
            // The cast gives null when something other than a label has the focus; the text then
            // stays empty and the comparison below fails.
            auto* label = qobject_cast<QLabel*>(QApplication::focusWidget());
            focused = label != nullptr ? label->text() : QString();
            QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
            // Noted straight after the key, before the fallback close below, which would otherwise
            // hide a key that did nothing. Without that fallback, trigger() would never return.
            closed = !modal->isVisible();
            if (!closed) {
                modal->close();
            }
        });
        session.Action("cmAbout").trigger();
        QVERIFY(active);
        QCOMPARE(focused, QStringLiteral("Tessivar Feng Shui Self Evaluation v1.00"));
        QVERIFY(closed);
        QCOMPARE(session.SelectedRows(), QList<int>{2});
        QTRY_COMPARE(FocusOf(session).Widget, QStringLiteral("ProfileList"));
    }
};

QTEST_MAIN(KeyboardFocusTest)
#include "KeyboardFocusTest.moc"
