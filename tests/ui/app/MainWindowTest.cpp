// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window on the offscreen platform, with the real application object:
// start-up with and without a profile file, the menu, the selection state and
// its status texts, keyboard, resizing, the About box and closing.
#include "gui/window/MainWindow.h"

#include "core/profile/ProfileFile.h"
#include "gui/app/TessivarApp.h"
#include "gui/widgets/AccessibleStyle.h"
#include "gui/window/StatusBox.h"
#include "tests/support/core/RecordBuilder.h"
#include "tests/support/qt/ToolTipShown.h"
#include "tests/support/qt/WindowDriver.h"
#include "tests/ui/window/ExpectedStatusTexts.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolTip>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

using namespace tessivar;
using namespace tessivar::testing;

namespace {

// Ties one command's menu action to its button by object name. Caption is checked twice on the
// button: as its accessible name in both states, and as its visible text only while the command is
// on.
struct TProfileCommandSeen {
    const char* Action;
    const char* Button;
    const char* Caption;
};

// The commands that need a selected profile. VerifyProfileCommands expects all four to switch
// together; creating, About and Exit are checked apart from them because they stay enabled.
const TProfileCommandSeen ProfileCommandsSeen[] = {
    {"cmEditProfile", "EditButton", "Edit Profile"},
    {"cmDeleteProfile", "DeleteButton", "Delete Profile"},
    {"cmHouseReport", "HouseReportButton", "Finding your Suitable Home or Office"},
    {"cmNumerologyReport", "NumerologyButton", "Your Numerology Reading"},
};

// Geometry is relative to the client area, not to the window, so the height of the menu bar plays
// no part in it.
struct TChildSeen {
    const char* Name;
    QRect Geometry;
};

// The order counts as well as the places: childrenKeepTheirPlaces compares each entry with the one
// before it among the siblings. An entry put in the wrong position fails there even if its
// rectangle is right.
const TChildSeen ChildrenInOrder[] = {
    {"CreateButton", {490, 75, 120, 23}},      {"EditButton", {490, 102, 120, 23}},
    {"DeleteButton", {490, 130, 120, 23}},     {"ProfileList", {20, 75, 445, 90}},
    {"StatusBox", {20, 185, 590, 60}},         {"HouseReportButton", {20, 275, 290, 25}},
    {"NumerologyButton", {320, 275, 290, 25}},
};

// Three profiles, deliberately not in key order, one of them with a list text
// that does not match its fields, and one with a Windows-1252 letter.
std::vector<TProfileRecord> ThreeProfiles() {
    TProfileRecord mismatched = MakeRecord("Zevo Dodo", 1, "5", "3", "1960");
    // Overwrites the list text that belongs to the record, leaving the name, day, month and year
    // alone. A list that built its rows from those fields would show Zevo Dodo and fail against
    // ThreeProfileRows.
    StoreFieldText(mismatched.ListText, "Somebody Else, Female, 9 Sep 1999");
    // The byte EB is the single-byte form of the letter ë, so the expected row holds only if the
    // text is converted on the way to the list. The space after it also ends the hex escape.
    return {MakeRecord("Zo\xEB Tane", 0, "14", "7", "1992"), mismatched,
            MakeRecord("Ann Kivu", 0, "1", "1", "1960")};
}

// In the same order as ThreeProfiles returns its records, so a row number in the tests below is
// also an index here. The first row needs fromUtf8 because its source text is not ASCII.
const QStringList ThreeProfileRows = {QString::fromUtf8("Zoë Tane, Female, 14 Jul 1992"),
                                      "Somebody Else, Female, 9 Sep 1999",
                                      "Ann Kivu, Female, 1 Jan 1960"};

// The top and bottom rows of the dark pixels inside `area` of `image`.
std::pair<int, int> InkRows(const QImage& image, const QRect& within) {
    // Clipped to the image because pixel must not be asked for a point outside it, which a partly
    // scrolled-out row would otherwise bring about.
    const QRect area = within & image.rect();
    // Both start just outside the area so that the first dark pixel replaces them. With no dark
    // pixel they come back unchanged and crossed: an area over rows 10 to 29 gives 30 and 9.
    int top = area.bottom() + 1;
    int bottom = area.top() - 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // qGray runs from 0 for black to 255 for white, so the pale edge pixels of smoothed
            // letters do not count as ink.
            if (qGray(image.pixel(x, y)) < 160) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return {top, bottom};
}

// What a tool tip over the middle of a row shows; empty when none shows.
QString ToolTipOver(QListView& list, int row) {
    // visualRect answers in viewport coordinates, so the point has to be used on the viewport; on
    // the list itself it would be off by the frame.
    return ToolTipShownAt(*list.viewport(), list.visualRect(list.model()->index(row, 0)).center());
}

} // namespace

// Qt Test runs the private slots in the order they are declared and uses a slot ending in _data to
// feed the one of the same name. VerifyProfileCommands stands outside the slots section, so it is
// a helper and not a test.
class TMainWindowTest : public QObject {
    Q_OBJECT

    // Off: the four menu items grey, the four captions empty, the buttons still
    // enabled and named for a screen reader. On: the other way round.
    void VerifyProfileCommands(TMainWindow& window, bool on) {
        // A failed check returns from this helper only. The test that called it is marked as
        // failed but goes on with its next line.
        for (const TProfileCommandSeen& command : ProfileCommandsSeen) {
            QCOMPARE(Child<QAction>(window, command.Action)->isEnabled(), on);
            auto* button = Child<QPushButton>(window, command.Button);
            // The missing caption is the only thing that tells the off state on the button itself,
            // since it stays enabled in both states.
            QCOMPARE(button->text(), on ? QString::fromLatin1(command.Caption) : QString());
            QVERIFY(button->isEnabled());
            QCOMPARE(button->accessibleName(), QString::fromLatin1(command.Caption));
        }
        QVERIFY(Child<QAction>(window, "cmCreateProfile")->isEnabled());
        QVERIFY(Child<QAction>(window, "cmAbout")->isEnabled());
        QVERIFY(Child<QAction>(window, "cmExit")->isEnabled());
        QCOMPARE(Child<QPushButton>(window, "CreateButton")->text(), "Create Profile");
    }

private slots:
    void applicationObject() {
        QCOMPARE(QApplication::applicationName(), "Vore Vade Vudoruda");
        // The cast proves that the tests run under the application class that main creates, which
        // exitEndsTheApplication also relies on.
        QVERIFY(qobject_cast<TTessivarApp*>(QApplication::instance()) != nullptr);
    }

    void startsWithoutFile() {
        TWindowSession session;
        session.Start();
        TMainWindow& window = session.MainWindow();
        QCOMPARE(window.windowTitle(), "Vore Vade Vudoruda");
        QCOMPARE(window.pos(), QPoint(0, 0));
        QCOMPARE(window.ClientArea().size(), QSize(632, 433));
        // bottom() of a rectangle is its last row, not the one after it. A menu bar 22 pixels high
        // at the top ends at row 21, so the client area has to begin at 22.
        QCOMPARE(window.ClientArea().mapTo(&window, QPoint(0, 0)).y(),
                 window.menuBar()->geometry().bottom() + 1);
        QVERIFY(!window.windowIcon().isNull());
        QVERIFY(Rows(window).isEmpty());
        QCOMPARE(Status(window), NoProfileText);
        VerifyProfileCommands(window, false);
        QVERIFY(Child<QPushButton>(window, "CreateButton")->isDefault());
        // Merely starting must not create the profile file; without this check an empty one could
        // appear unnoticed.
        QVERIFY(!QFile::exists(QString::fromLatin1(ProfileFileName)));
    }

    void startsWithStoredRowsInFileOrder() {
        TWindowSession session;
        // Written before Start, because the window reads the file as it opens and the rows below
        // come from that one load.
        QVERIFY(WriteProfileFile(ThreeProfiles()));
        session.Start();
        TMainWindow& window = session.MainWindow();
        QCOMPARE(Rows(window), ThreeProfileRows);
        // Stored rows alone select nothing. That is why the status asks for a profile to be
        // selected and the commands are still off although the list is filled.
        QVERIFY(SelectedRows(window).isEmpty());
        QCOMPARE(Status(window), SelectProfileText);
        VerifyProfileCommands(window, false);
        // The action does nothing, so a dialog caught here could only be left over from start-up.
        // A good file must not bring one.
        QVERIFY(!ModalCameDuring([] {}));
    }

    // Accents above the capitals and the letters below the line stay clear of
    // the focus ring, which is drawn inside the row's edge; a list text cut at
    // the right is the row's tool tip, as written even where it looks like
    // markup; a whole one gives none.
    void rowsFitTheirText() {
        TWindowSession session;
        // 15 characters of markup and 60 of the widest letter, far more than a list 445 pixels
        // wide can show. The comment opener is never closed, so a tool tip read as rich text would
        // lose everything after it.
        const std::string longName = "<b>Bold</b><!--" + std::string(60, 'W');
        QVERIFY(WriteProfileFile({MakeRecord("\xC5sa \xC9ja", 0, "14", "7", "1992"),
                                  MakeRecord("Jos\xE9 M\xFCller", 1, "1", "1", "1960"),
                                  MakeRecord(longName, 0, "2", "2", "1970")}));
        session.Start();
        QListView& list = session.List();
        // The row's tool tip and its text are checked on an active window with a visible list; the
        // focus is taken away again before the pixels are read.
        list.setFocus();
        QVERIFY(WaitUntilActive(list.window()));
        const QString longText = QString::fromStdString(longName) + ", Female, 2 Feb 1970";
        for (int row = 0; row < list.model()->rowCount(); ++row) {
            const QString text = list.model()->index(row, 0).data().toString();
            // The cut row is checked for its tool tip only. The rows whose capitals carry accents
            // go on to the ink check.
            if (text == longText) {
                QCOMPARE(ToolTipOver(list, row), longText);
                continue;
            }
            QCOMPARE(ToolTipOver(list, row), QString());
            const QRect place = list.visualRect(list.model()->index(row, 0));
            // Unselected and unfocused: the text is the only ink in the row.
            list.clearFocus();
            // The viewport is grabbed rather than the list, so that the picture has the same
            // origin as the row rectangle from visualRect.
            const auto [top, bottom] = InkRows(list.viewport()->grab().toImage(), place);
            // The ring's own rows and one more must be free at either edge. With a ring of 2
            // pixels and a row from 40 to 59, ink may start at 43 at the earliest and end at 56 at
            // the latest.
            QVERIFY2(
                top >= place.top() + TAccessibleStyle::FocusRingWidth + 1,
                qPrintable(
                    QString("%1: ink from %2, row from %3").arg(text).arg(top).arg(place.top())));
            QVERIFY2(
                bottom <= place.bottom() - TAccessibleStyle::FocusRingWidth - 1,
                qPrintable(
                    QString("%1: ink to %2, row to %3").arg(text).arg(bottom).arg(place.bottom())));
        }
        // The tool tip belongs to the whole application, so one left showing could be taken for
        // the answer to a later check.
        QToolTip::hideText();
    }

    // Empty, as if missing, but the user is told why, once.
    void readOnlyFileLoadsEmptyWithAWarning() {
        TWindowSession session;
        QVERIFY(WriteProfileFile(ThreeProfiles()));
        // Without further options this replaces the permissions, so the owner's write bit goes too
        // and the file can only be read.
        std::filesystem::permissions(ProfileFileName, std::filesystem::perms::owner_read |
                                                          std::filesystem::perms::group_read |
                                                          std::filesystem::perms::others_read);
        // Set up before the window opens, because a modal box holds up the code that shows it
        // until someone answers.
        const auto seen = AnswerMessageBox(QMessageBox::Ok);
        TMainWindow& window = session.Open();
        QVERIFY(!seen->Shown); // not from inside the constructor
        ShowAndWait(window);
        QTRY_VERIFY(seen->Shown);
        QCOMPARE(seen->Title, "Data error");
        QCOMPARE(seen->Parent, &window);
        // The message names the full path with links resolved. Comparing with the plain working
        // folder would fail wherever the temporary folder is reached through a link.
        QCOMPARE(seen->Text, QDir::current().canonicalPath() +
                                 "/TESSIVAR.DB cannot be opened for reading and writing: the file "
                                 "is read-only. Its profiles are not shown, and changes cannot be "
                                 "saved.");
        // The first box has to be gone before the next line looks for another, or the same box
        // would be counted twice.
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(!ModalCameDuring([] {}));
        QVERIFY(Rows(window).isEmpty());
        // The three stored profiles are treated as not there, so the status is the one for an
        // empty list and not the one asking for a selection.
        QCOMPARE(Status(window), NoProfileText);
        VerifyProfileCommands(window, false);
    }

    void damagedFileIsReportedOnce() {
        TWindowSession session;
        QVERIFY(WriteProfileFile(ThreeProfiles()));
        QVERIFY(std::filesystem::exists(ProfileFileName));
        // Taking 100 bytes off the end leaves the third record incomplete while the first two stay
        // whole.
        std::filesystem::resize_file(ProfileFileName,
                                     std::filesystem::file_size(ProfileFileName) - 100);
        // The loader is asked directly first. This settles that the cut file counts as damaged
        // with two profiles read, so a wrong number in the window's message points to the window
        // and not to the loader.
        TLoadReport report;
        LoadProfileFile(ProfileFileName, &report);
        QCOMPARE(report.Outcome, TLoadReport::TOutcome::Damaged);
        QCOMPARE(report.ProfilesRead, 2);

        const auto seen = AnswerMessageBox(QMessageBox::Ok);
        TMainWindow& window = session.Open();
        QVERIFY(!seen->Shown); // not from inside the constructor
        ShowAndWait(window);
        QTRY_VERIFY(seen->Shown);
        QCOMPARE(seen->Title, "Data error");
        QCOMPARE(seen->Parent, &window);
        QCOMPARE(seen->Icon, QMessageBox::Warning);
        QVERIFY2(seen->Text.startsWith(QDir::current().canonicalPath() +
                                       "/TESSIVAR.DB is damaged. "
                                       "2 profiles could be read"),
                 qPrintable(seen->Text));
        QVERIFY2(seen->Text.contains("backup"), qPrintable(seen->Text));
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);

        QVERIFY(!ModalCameDuring([] {}));
        // What could be read is still shown, in file order: the first two rows of the three.
        QCOMPARE(Rows(window), ThreeProfileRows.mid(0, 2));
        QCOMPARE(Status(window), SelectProfileText);
    }

    // A folder's name is shown as it is written: markup in it neither
    // changes the text nor hides the rest of the message.
    void markupInTheFolderNameStaysText() {
        // Declared before the window so that it is destroyed after it; the working folder outlives
        // the window that uses a folder inside it.
        const TWindowSession workHere;
        const QString folder = QDir::current().canonicalPath() + "/<b>BOLD</b><!--hide";
        // Two folders: "</b>" holds a slash.
        QVERIFY(QDir().mkpath(folder));
        const QByteArray whole = ProfileFileBytes(ThreeProfiles(), 10);
        // Damaged by the same cut of 100 bytes as above, only because a damaged file makes the
        // window show a message with the folder's name in it.
        QVERIFY(WriteFileBytes(whole.left(whole.size() - 100), folder + "/TESSIVAR.DB"));

        const auto seen = AnswerMessageBox(QMessageBox::Ok);
        // The folder is given to the constructor directly, as the bytes the file system uses,
        // instead of letting a session open the window in the working folder.
        TMainWindow window(QFile::encodeName(folder).toStdString(), std::nullopt);
        ShowAndWait(window);
        QTRY_VERIFY(seen->Shown);
        // A message box left to choose its own format would take such a name for rich text. Both
        // ends of the message are compared below, so a swallowed tail would be noticed.
        QCOMPARE(seen->Format, Qt::PlainText);
        QVERIFY2(seen->Text.startsWith(folder + "/TESSIVAR.DB is damaged. ") &&
                     seen->Text.endsWith("kept as a backup when the profiles are next saved."),
                 qPrintable(seen->Text));
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // The window holds its folder: renamed or moved while the window is open,
    // it is still the one saved to, and nothing is made where it was.
    void aRenamedFolderIsStillTheOneSavedTo() {
        const TWindowSession workHere;
        const QString folder = QDir::current().canonicalPath() + "/profiles";
        const QString moved = QDir::current().canonicalPath() + "/moved/profiles";
        QVERIFY(QDir().mkpath(folder));
        // Only the parent is made. The last part of the new path is created by the rename itself,
        // which needs its parent to exist.
        QVERIFY(QDir().mkpath(QDir::current().filePath("moved")));
        QVERIFY(WriteFileBytes(ProfileFileBytes(ThreeProfiles(), 10), folder + "/TESSIVAR.DB"));
        TMainWindow window(QFile::encodeName(folder).toStdString(), std::nullopt);
        ShowAndWait(window);
        QCOMPARE(Rows(window).size(), 3);

        // Both paths lie under the working folder, so this is a plain rename of a directory and
        // not a copy. The window stays open across it and is told nothing.
        QCOMPARE(
            ::rename(QFile::encodeName(folder).constData(), QFile::encodeName(moved).constData()),
            0);
        // A new profile is entered only to cause a save after the move; the window still knows the
        // folder by the name it was opened with.
        const auto added = EnterThrough(
            [&window] {
                QTest::mouseClick(Child<QPushButton>(window, "CreateButton"), Qt::LeftButton);
            },
            {"Dee", false, "4", "4", "1990"});
        QVERIFY(added->Opened);
        QCOMPARE(Rows(window).size(), 4);
        TLoadReport loaded;
        // Read from the new place: three profiles were there and one was added, so four prove that
        // the save followed the folder.
        const auto saved =
            LoadProfileFile(QFile::encodeName(moved + "/TESSIVAR.DB").toStdString(), &loaded);
        QCOMPARE(saved->ProfileCount(), 4);
        // Saving by the remembered path could have made the old folder again, which the count
        // above would not show.
        QVERIFY(!QFileInfo::exists(folder));
    }

    void menuMatchesTheMenuResource() {
        TWindowSession session;
        TMainWindow& window = session.Open();
        // One menu entry as the user meets it. Path joins the titles from the menu bar down with
        // slashes and keeps the ampersands, so a changed access key fails too.
        struct TItemSeen {
            QString Path;
            int CommandId;
            bool Enabled;
            QKeySequence Shortcut; // the standard keys, shown only as the item's hint
        };
        // Compared position by position, so the order of the entries is part of what is checked.
        // No profile is loaded, hence the entries that need one are expected grey.
        const QList<TItemSeen> expected = {
            {"&File/Export Readings as PDF…", 501, true, {}},
            {"&File/Exit", 24340, true, QKeySequence("Ctrl+Q")},
            {"&Profile/&Create Profile", 201, true, QKeySequence("Ctrl+N")},
            {"&Profile/&Edit Profile", 202, false, {}},
            {"&Profile/&Delete Profile", 203, false, {}},
            {"&View/Reports/Finding your &Suitable Home or Office", 301, false, {}},
            {"&View/Reports/Your &Numerology Reading", 302, false, {}},
            // Beyond the menu resource, as the export and the option are.
            {"&View/&Household Reading…", 304, false, {}},
            {"&View/Home &Reading…", 305, false, {}},
            {"&View/Count Years from the &Start of Spring", 303, true, {}},
            {"&Help/&About Tessivar...", 401, true, {}},
        };
        QList<TItemSeen> items;
        QStringList titles;
        // A named std::function because the lambda calls itself for submenus. It captures itself
        // by reference, so it must not be used after this test returns.
        std::function<void(const QList<QAction*>&, const QString&)> walk =
            [&](const QList<QAction*>& actions, const QString& path) {
                for (QAction* action : actions) {
                    QVERIFY(!action->isSeparator());
                    // With at most one shortcut, the single one stored below says all there is to
                    // say about the entry's keys.
                    QVERIFY(action->shortcuts().size() <= 1);
                    const QString here = path + action->text();
                    if (QMenu* menu = action->menu()) {
                        // A submenu only adds its title to the path and is not listed as an item,
                        // so it has no row of its own in the expected list.
                        QVERIFY(action->shortcut().isEmpty());
                        walk(menu->actions(), here + "/");
                    } else {
                        // The command number travels in the action's data. An action without one
                        // would read as 0, which matches no expected row.
                        items.append({here, action->data().toInt(), action->isEnabled(),
                                      action->shortcut()});
                    }
                }
            };
        for (QAction* top : window.menuBar()->actions()) {
            titles << top->text();
        }
        walk(window.menuBar()->actions(), QString());
        QCOMPARE(titles, QStringList({"&File", "&Profile", "&View", "&Help"}));
        // Four direct entries, although five of the expected paths begin with this menu: the two
        // reports share one submenu.
        QCOMPARE(window.menuBar()->actions().at(2)->menu()->actions().size(), 4);
        // Stops the test when the lengths differ, so the loop below cannot index past the end of
        // items.
        QCOMPARE(items.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QCOMPARE(items[i].Path, expected[i].Path);
            QCOMPARE(items[i].CommandId, expected[i].CommandId);
            QCOMPARE(items[i].Enabled, expected[i].Enabled);
            QCOMPARE(items[i].Shortcut, expected[i].Shortcut);
        }
        const char* names[] = {"cmExit",          "cmCreateProfile", "cmEditProfile",
                               "cmDeleteProfile", "cmHouseReport",   "cmNumerologyReport",
                               "cmAbout",         "cmSolarYear",     "cmHouseholdReport",
                               "cmHomeReport"};
        for (const char* name : names) {
            // Checked first because the next statement uses the action without looking for null.
            QVERIFY2(window.findChild<QAction*>(name) != nullptr, name);
            // Only the option shows a check mark, and it starts off.
            QCOMPARE(window.findChild<QAction*>(name)->isCheckable(),
                     std::string_view(name) == "cmSolarYear");
        }
        QVERIFY(!window.findChild<QAction*>("cmSolarYear")->isChecked());
    }

    void userSelectionSwitchesCommandsOn_data() {
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("mouse") << false;
        QTest::newRow("arrow keys") << true;
    }

    void userSelectionSwitchesCommandsOn() {
        QFETCH(bool, byKeyboard);
        TWindowSession session;
        QVERIFY(WriteProfileFile(ThreeProfiles()));
        session.Start();
        TMainWindow& window = session.MainWindow();
        auto* list = Child<QListView>(window, "ProfileList");
        if (byKeyboard) {
            // A key click goes to the widget it is given, but the focus is set as well so that the
            // list behaves as it would for a user.
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Down);
        } else {
            ClickRow(window, 2);
        }
        QCOMPARE(SelectedRows(window).size(), 1);
        // Which row the first arrow key picks is not assumed; it is read back and used to choose
        // the next key.
        const int selected = SelectedRows(window).front();
        if (!byKeyboard) {
            QCOMPARE(selected, 2);
        }
        VerifyProfileCommands(window, true);
        QCOMPARE(Status(window), ReportText);

        // Moving the selection keeps the commands on.
        if (byKeyboard) {
            // From the first row only Down leads to another one; from a later row Up is sure to
            // have somewhere to go. The mouse case moves from row 2 to row 0.
            QTest::keyClick(list, selected == 0 ? Qt::Key_Down : Qt::Key_Up);
        } else {
            ClickRow(window, 0);
        }
        QCOMPARE(SelectedRows(window).size(), 1);
        // Without this the second round would pass even if the key or click had changed nothing.
        QVERIFY(SelectedRows(window).front() != selected);
        VerifyProfileCommands(window, true);
        QCOMPARE(Status(window), ReportText);
    }

    void selectionCannotBeTakenAwayOrEdited() {
        TWindowSession session;
        QVERIFY(WriteProfileFile(ThreeProfiles()));
        session.Start();
        TMainWindow& window = session.MainWindow();
        ClickRow(window, 1);
        // In many lists a click with Ctrl held on the selected row takes the selection away. Here
        // the row must stay selected, and Ctrl with Space, tried below, is the keyboard's way to
        // the same thing.
        ClickRow(window, 1, Qt::ControlModifier);
        QCOMPARE(SelectedRows(window), QList<int>{1});
        auto* list = Child<QListView>(window, "ProfileList");
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(SelectedRows(window), QList<int>{1});
        VerifyProfileCommands(window, true);

        // A double click only selects; no editor, no dialog.
        QVERIFY(!ModalCameDuring([list] {
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                               list->visualRect(list->model()->index(0, 0)).center());
        }));
        // Row 1 was selected before, so row 0 here shows that the double click did arrive and did
        // select.
        QCOMPARE(SelectedRows(window), QList<int>{0});
        // An editor opened in place would be a line edit inside the list.
        QVERIFY(list->findChildren<QLineEdit*>().isEmpty());
        QCOMPARE(Rows(window), ThreeProfileRows);
    }

    void programClearingTheSelectionSwitchesOff() {
        TWindowSession session;
        QVERIFY(WriteProfileFile(ThreeProfiles()));
        session.Start();
        TMainWindow& window = session.MainWindow();
        // Needed for the edit that follows: triggering a disabled action does nothing, so no
        // dialog would come.
        ClickRow(window, 2);
        VerifyProfileCommands(window, true);

        // An edit left as it was is stored again and takes the selection away.
        RunProfileDialog([&window] { Child<QAction>(window, "cmEditProfile")->trigger(); },
                         [](QWidget* dialog) { Child<QPushButton>(dialog, "OkButton")->click(); });
        QVERIFY(SelectedRows(window).isEmpty());
        VerifyProfileCommands(window, false);
        QCOMPARE(Status(window), SelectProfileText);

        // The same row can be chosen again at once.
        ClickRow(window, 2);
        QCOMPARE(SelectedRows(window), QList<int>{2});
        VerifyProfileCommands(window, true);
        QCOMPARE(Status(window), ReportText);

        // Row 0 is clicked anew each time because a command needs a selection, and because the
        // remaining rows move up: after three rounds at the same position the list is empty.
        for (int left = 3; left > 0; --left) {
            ClickRow(window, 0);
            // The answer is arranged before the trigger, which does not return while the question
            // is open, and is ended again before the next round arranges its own.
            const auto yes = AnswerMessageBox(QMessageBox::Yes);
            Child<QAction>(window, "cmDeleteProfile")->trigger();
            StopAnswering(*yes);
        }
        QVERIFY(Rows(window).isEmpty());
        VerifyProfileCommands(window, false);
        // With the last profile gone the status changes from asking for a selection to saying that
        // there are no profiles.
        QCOMPARE(Status(window), NoProfileText);
    }

    void captionlessButtonsDoNothingWithoutSelection() {
        TWindowSession session;
        QVERIFY(WriteProfileFile(ThreeProfiles()));
        // Read before the window opens, so a write during start-up would be noticed at the end as
        // well as one caused by a click.
        const QByteArray before = FileBytes();
        session.Start();
        TMainWindow& window = session.MainWindow();
        // The buttons are enabled even without captions, so each click really reaches its command,
        // which has to turn it down itself by showing no dialog and changing neither status nor
        // rows.
        for (const TProfileCommandSeen& command : ProfileCommandsSeen) {
            QVERIFY2(!ModalCameDuring([&window, &command] {
                QTest::mouseClick(Child<QPushButton>(window, command.Button), Qt::LeftButton);
            }),
                     command.Button);
            VerifyProfileCommands(window, false);
            QCOMPARE(Status(window), SelectProfileText);
            QCOMPARE(Rows(window), ThreeProfileRows);
        }
        QCOMPARE(FileBytes(), before);
    }

    void typedStatusTextIsReplacedByTheNextStatus() {
        TWindowSession session;
        QVERIFY(WriteProfileFile(ThreeProfiles()));
        session.Start();
        TMainWindow& window = session.MainWindow();
        auto* box = Child<QPlainTextEdit>(window, "StatusBox");
        QVERIFY(!box->isReadOnly());
        QCOMPARE(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        box->setFocus();
        QTest::keyClicks(box, "typed by the user");
        // Only contained, not equal: the typing goes into the text that was already there, and
        // where the caret stands is left open.
        QVERIFY(Status(window).contains("typed by the user"));
        // The status text is display only. Changing it by hand must not affect which commands are
        // on.
        VerifyProfileCommands(window, false);
        ClickRow(window, 0);
        QCOMPARE(Status(window), ReportText);
    }

    void statusBoxTakesAtMost512TypedCharacters() {
        TWindowSession session;
        session.Start();
        TMainWindow& window = session.MainWindow();
        auto* box = Child<QPlainTextEdit>(window, "StatusBox");
        box->setFocus();
        // Selecting everything first makes the first typed letter replace the start-up text, so
        // none of it uses up part of the 512.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QString(600, 'x'));
        QCOMPARE(box->toPlainText(), QString(512, 'x'));

        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        // Two letters show which part of a paste is kept. Of 600 characters the first 512 fit: all
        // 300 of the first letter and 212 of the second.
        QGuiApplication::clipboard()->setText(QString(300, 'p') + QString(300, 'q'));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->toPlainText(), QString(300, 'p') + QString(212, 'q'));
    }

    void statusBoxLimitKeepsTheTextAroundTheCaret() {
        // A box of its own, without a window around it, so that ShowText can be called directly
        // with texts of a chosen length.
        TStatusBox box(512, nullptr);
        ShowAndWait(box);
        box.setFocus();
        // Two characters short of the limit. With the caret at 100, the first two of the four
        // typed letters fit and the others are dropped: 100 + 2 + 410 makes 512, and nothing after
        // the caret is pushed out.
        box.ShowText(QString(510, 'a'));
        QTextCursor cursor = box.textCursor();
        cursor.setPosition(100);
        box.setTextCursor(cursor);
        QTest::keyClicks(&box, "bcde");
        QCOMPARE(box.toPlainText(), QString(100, 'a') + "bc" + QString(410, 'a'));

        // The program's own texts are not limited; typing cannot make them longer.
        box.ShowText(QString(700, 's'));
        QCOMPARE(box.toPlainText().size(), 700);
        QTest::keyClicks(&box, "more");
        QCOMPARE(box.toPlainText(), QString(700, 's'));
        // Removing text has to work even above the limit, here from 700 to 699. Delete takes the
        // character after the caret, so this also relies on the caret not standing at the end.
        QTest::keyClick(&box, Qt::Key_Delete);
        QCOMPARE(box.toPlainText().size(), 699);
    }

    void childrenKeepTheirPlaces_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("initial") << QSize();
        QTest::newRow("wider and taller") << QSize(1000, 760);
        QTest::newRow("smaller") << QSize(400, 300);
        QTest::newRow("maximised") << QSize(-1, -1);
    }

    void childrenKeepTheirPlaces() {
        QFETCH(QSize, size);
        TWindowSession session;
        session.Start();
        TMainWindow& window = session.MainWindow();
        const QSize client = window.ClientArea().size();
        if (size == QSize(-1, -1)) {
            window.showMaximized();
        } else if (size.isValid()) {
            window.resize(size);
        }
        if (size.isValid()) {
            // The new size may reach the client area only after some events, so the test waits for
            // it to differ before it looks at the children.
            QTRY_VERIFY(window.ClientArea().size() != client);
        } else {
            QCoreApplication::processEvents(); // what showing maximised posted
        }
        QWidget* previous = nullptr;
        for (const TChildSeen& child : ChildrenInOrder) {
            QWidget* widget = Child<QWidget>(window, child.Name);
            // Checked first because the geometry on the next line is relative to the parent; under
            // another parent the same numbers would mean another place.
            QCOMPARE(widget->parentWidget(), &window.ClientArea());
            QCOMPARE(widget->geometry(), child.Geometry);
            QVERIFY(widget->isVisible());
            // Strong focus takes both Tab and a click, which the walk through the children by
            // keyboard depends on.
            QCOMPARE(widget->focusPolicy(), Qt::StrongFocus);
            if (previous != nullptr) {
                // Creation order is also the order among siblings.
                const QObjectList& siblings = window.ClientArea().children();
                // Comparing neighbours is enough to fix the whole order, and other children in
                // between do not disturb it.
                QVERIFY(siblings.indexOf(previous) < siblings.indexOf(widget));
            }
            previous = widget;
        }
    }

    void tabGoesThroughTheChildrenInCreationOrder() {
        TWindowSession session;
        QVERIFY(WriteProfileFile(ThreeProfiles()));
        session.Start();
        TMainWindow& window = session.MainWindow();
        window.activateWindow();
        // Without an active window there may be no focus widget, and the key clicks below would
        // have no target.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        Child<QWidget>(window, "CreateButton")->setFocus();
        QStringList visited;
        // As many steps as there are children, so starting from CreateButton the last one has to
        // come back to it. Passing StatusBox also shows that Tab leaves the text box and is not
        // typed into it.
        for (std::size_t i = 0; i < std::size(ChildrenInOrder); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, QStringList({"EditButton", "DeleteButton", "ProfileList", "StatusBox",
                                       "HouseReportButton", "NumerologyButton", "CreateButton"}));
        // Tab into the list and an arrow key choose a profile without the mouse.
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), "ProfileList");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(SelectedRows(window).size(), 1);
        VerifyProfileCommands(window, true);
    }

    void aboutBoxChangesNothing_data() {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Escape") << true;
        QTest::newRow("close button") << false;
    }

    void aboutBoxChangesNothing() {
        QFETCH(bool, byEscape);
        TWindowSession session;
        QVERIFY(WriteProfileFile(ThreeProfiles()));
        const QByteArray before = FileBytes();
        session.Start();
        TMainWindow& window = session.MainWindow();
        // A selection is made so that there is something to lose: the same row, status and
        // commands are expected after the box has closed.
        ClickRow(window, 1);

        bool seen = false;
        // Arranged before the trigger, which returns only when the dialog has closed. The local
        // variables captured by reference are therefore still alive while this runs.
        WhenModal([&](QWidget* modal) {
            seen = true;
            auto* dialog = qobject_cast<QDialog*>(modal);
            QVERIFY(dialog != nullptr);
            QCOMPARE(dialog->parentWidget(), &window);
            QCOMPARE(dialog->objectName(), "AboutDialog");
            QCOMPARE(dialog->windowTitle(), "About");
            QCOMPARE(dialog->size(), QSize(268, 122));
            // Measured from the client area's corner in screen coordinates, so the menu bar's
            // height is already included.
            QCOMPARE(dialog->geometry().topLeft(), window.ClientArea().mapToGlobal(QPoint(60, 60)));
            QVERIFY(dialog->findChildren<QPushButton*>().isEmpty());
            // The labels are recognised by what they hold and not by name, so both flags are
            // gathered over the loop and checked after it.
            bool icon = false;
            bool version = false;
            for (QLabel* label : dialog->findChildren<QLabel*>()) {
                if (!label->pixmap().isNull()) {
                    icon = label->geometry() == QRect(40, 26, 32, 32) &&
                           label->pixmap().size() == QSize(32, 32);
                }
                version = version || label->text().endsWith("v1.00");
            }
            QVERIFY(icon);
            QVERIFY(version);
            if (byEscape) {
                QTest::keyClick(dialog, Qt::Key_Escape);
            } else {
                dialog->close();
            }
        });
        Child<QAction>(window, "cmAbout")->trigger();
        // The checks inside the lambda prove nothing if it never ran; this one fails when no
        // dialog came.
        QVERIFY(seen);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(SelectedRows(window), QList<int>{1});
        VerifyProfileCommands(window, true);
        QCOMPARE(Status(window), ReportText);
        QCOMPARE(Rows(window), ThreeProfileRows);
        QCOMPARE(FileBytes(), before);
    }

    void closingAsksNothingAndWritesNothing_data() {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("Exit") << true;
        QTest::newRow("close button") << false;
    }

    void closingAsksNothingAndWritesNothing() {
        QFETCH(bool, byMenu);
        TWindowSession session;
        QVERIFY(WriteProfileFile(ThreeProfiles()));
        const QByteArray before = FileBytes();
        // Equal bytes alone would not reveal a file rewritten with the same content. The time of
        // the last change does.
        const QDateTime modified = QFileInfo(QString::fromLatin1(ProfileFileName)).lastModified();
        {
            // The reference lives only in this block, so nothing below can use the window after
            // the session has been closed.
            TMainWindow& window = session.Open();
            ShowAndWait(window);
            ClickRow(window, 0);
            bool closed = false;
            const bool asked = ModalCameDuring([&window, &closed, byMenu] {
                if (byMenu) {
                    Child<QAction>(window, "cmExit")->trigger();
                    // Triggering an action returns nothing, so this is merely filled in; that the
                    // window did go is shown by the visibility check below.
                    closed = true;
                } else {
                    // close returns false when the window refuses to go, so here the value is a
                    // real result.
                    closed = window.close();
                }
            });
            QVERIFY(closed);
            QVERIFY(!window.isVisible());
            QVERIFY(!asked);
        }
        // Closed before the file is compared, so that anything written while the session ends is
        // caught too.
        session.Close();
        QCOMPARE(FileBytes(), before);
        QCOMPARE(QFileInfo(QString::fromLatin1(ProfileFileName)).lastModified(), modified);
        // No other file may be left beside the profile file, such as a backup or a temporary copy.
        QCOMPARE(QDir(PathText(session.Dir)).entryList(QDir::Files), QStringList{"TESSIVAR.DB"});
    }

    // Last: it runs the application's own event loop to its end.
    void exitEndsTheApplication() {
        TTempDir dir{TWorkIn::TempDir};
        auto* app = qobject_cast<TTessivarApp*>(QApplication::instance());
        app->CreateMainWindow();
        TMainWindow* window = nullptr;
        // The window is looked up among the application's top-level widgets, because it is made by
        // the application and not by a session that could hand it over.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* candidate = qobject_cast<TMainWindow*>(widget); candidate != nullptr) {
                window = candidate;
            }
        }
        QVERIFY(window != nullptr);
        QVERIFY(window->isVisible());
        // Delayed so that it fires once exec is running; leaving an event loop that has not
        // started has no effect. With the window as context the timer would not fire on a
        // destroyed window.
        QTimer::singleShot(50, window,
                           [window] { window->findChild<QAction*>("cmExit")->trigger(); });
        // Keeps a failure from hanging the run. If Exit does not end the loop, this does so after
        // 5 seconds with 99, which cannot be mistaken for the 0 expected below.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, [] { QApplication::exit(99); });
        watchdog.start(5000);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!window->isVisible());
    }
};

int main(int argc, char** argv) {
    // Created before the test object, since widgets need an application, and kept for the whole
    // run. The tests reach this same object through QApplication::instance.
    TTessivarApp app(argc, argv);
    TMainWindowTest test;
    // Returns 0 when all tests passed and another number otherwise, which becomes the exit code of
    // the program.
    return QTest::qExec(&test, argc, argv);
}

#include "MainWindowTest.moc"
