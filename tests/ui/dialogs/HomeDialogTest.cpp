// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The home reading as the user works it from the View menu and the household
// dialog: homes added, changed and removed through the dialog's controls and
// kept beside the profiles; the reading and each sector as a screen reader
// hears them; the plan placed by keys and by a click; a damaged homes file.
#include "core/profile/HomesFile.h"
#include "gui/dialogs/PlanView.h"
#include "gui/paper/PlanImage.h"
#include "tests/support/qt/PlanPicture.h"
#include "tests/support/qt/ReportTestSupport.h"
#include "tests/support/qt/WindowDriver.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace tessivar;
using namespace tessivar::testing;

namespace {

// Kua 2 (West group) and kua 1 (East group).
const TProfileRecord Ann = MakeRecord("Ann Kivu", 0, "1", "1", "1960");
// The two are of opposite groups, so one and the same house agrees with Ann and not with Zevo.
const TProfileRecord Zevo = MakeRecord("Zevo Dodo", 1, "5", "3", "1999");

QStringList Items(const QListWidget& list) {
    QStringList items;
    for (int row = 0; row < list.count(); ++row) {
        items << list.item(row)->text();
    }
    return items;
}

// Keys are sent one by one, as a user types, and replace the selected old text. An empty `text`
// sends no key and so leaves the box as it was; it stands for an empty entry only where the box is
// empty already.
void Type(QDialog& dialog, const char* edit, const QString& text) {
    auto* box = Child<QLineEdit>(dialog, edit);
    box->selectAll();
    QTest::keyClicks(box, text);
}

// The name is relative, so the file is looked for in the current folder. A file that cannot be
// opened gives no bytes, the same as an empty one.
QByteArray HomesFileBytes() {
    QFile file(QString::fromLatin1(HomesFileName));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<THome> StoredHomes() {
    // Held in a variable because the string_view handed to DecodeHomes only points into these
    // bytes.
    const QByteArray bytes = HomesFileBytes();
    // Bytes that do not decode count as no homes, which fails the tests that call this, as each
    // expects one home.
    return DecodeHomes(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))
        .value_or(std::vector<THome>{});
}

void WritePlan(const QString& file) {
    // qFatal ends the program: no test can go on without its plan, and a QVERIFY here would only
    // leave this helper.
    if (!HousePlan({300, 200}, {50, 40, 200, 120}, true).save(file)) {
        qFatal("cannot write the plan");
    }
}

} // namespace

// Most tests hand RunReport two functions, one that triggers the command and one that works the
// dialog it opens. A failed check inside the second leaves only that function, so what must last
// is checked again afterwards from the files or from variables outside.
class HomeDialogTest : public QObject {
    Q_OBJECT

private slots:
    void theCommandNeedsASelectedProfile() {
        TWindowSession session({Ann, Zevo});
        QVERIFY(!session.Action("cmHomeReport").isEnabled());
        session.Select(Ann);
        QVERIFY(session.Action("cmHomeReport").isEnabled());
    }

    // Typed, read, saved, read again by a later run; TESSIVAR.DB stays as it was.
    void aHomeIsAddedReadAndKeptBesideTheProfiles() {
        TWindowSession session({Ann, Zevo});
        // Taken before any home is saved, to show at the end that saving one leaves the profiles
        // file the same byte for byte.
        const QByteArray profiles = session.FileBytes();
        session.Select(Ann);
        QVERIFY(session.RunReport(
            [&] { session.Action("cmHomeReport").trigger(); },
            [](QDialog& dialog) {
                QCOMPARE(dialog.windowTitle(), "Home Reading");
                Type(dialog, "HomeNameEdit", "Flat");
                Type(dialog, "FacingEdit", "45");
                // The reading follows the typing; no button has been pressed yet. The house sits
                // opposite to where it faces: 45 + 180 = 225 degrees, which is South West.
                QCOMPARE(Child<QPlainTextEdit>(dialog, "DetailsBox")->toPlainText(),
                         "The house faces North East and sits South West: "
                         "a Kun (2) house of the West group.\n"
                         "Ann Kivu, Female, 1 Jan 1960: West group, as the "
                         "house.\n"
                         "The main door faces North East: Prosperity, good.");
                const QStringList sectors = Items(*Child<QListWidget>(dialog, "SectorList"));
                // One sector for each of the eight compass directions, beginning with North and
                // going on to North East.
                QCOMPARE(sectors.size(), 8);
                QCOMPARE(sectors[0], "North: the house's Death sector; for "
                                     "Ann Kivu, Death, bad.");
                QCOMPARE(sectors[1], "North East: the house's Prosperity "
                                     "sector; for Ann Kivu, Prosperity, "
                                     "good.");
                QTest::mouseClick(Child<QPushButton>(dialog, "SaveHomeButton"), Qt::LeftButton);
                QCOMPARE(Items(*Child<QListWidget>(dialog, "HomesList")), QStringList{"Flat"});
            }));
        // The bearing is stored in tenths of a degree, so 45 becomes 450. The plan's name is empty
        // and its placement the default, as none was chosen.
        QCOMPARE(StoredHomes(), (std::vector<THome>{{"Flat", 450, "", {}}}));
        QCOMPARE(session.FileBytes(), profiles);
        // The folder for plans is made only when there is a plan to copy into it.
        QVERIFY(!QFile::exists(QString::fromLatin1(PlansFolderName)));

        // Starts again over the same files, so the home seen below can only come from the saved
        // file. Zevo is selected this time, to show that a home belongs to no single profile.
        session.Start();
        session.Select(Zevo);
        QVERIFY(session.RunReport(
            [&] { session.Action("cmHomeReport").trigger(); },
            [](QDialog& dialog) {
                QCOMPARE(Items(*Child<QListWidget>(dialog, "HomesList")), QStringList{"Flat"});
                // The saved home is shown at once, without a click in the list, and its 450 tenths
                // come back as "45" with no decimal.
                QCOMPARE(Child<QLineEdit>(dialog, "HomeNameEdit")->text(), "Flat");
                QCOMPARE(Child<QLineEdit>(dialog, "FacingEdit")->text(), "45");
                // Only the end is compared: the first line tells of the house alone, the last two
                // of the person.
                QVERIFY(Child<QPlainTextEdit>(dialog, "DetailsBox")
                            ->toPlainText()
                            .endsWith("Zevo Dodo, Male, 5 Mar 1999: East group; the house is of "
                                      "the West group.\nThe main door faces North East: Spook, "
                                      "bad."));
            }));
    }

    // Save as PDF writes the one page and says where it went.
    void theReadingIsSavedAsAPdf() {
        TWindowSession session({Ann});
        session.Select(Ann);
        const QString pdf = QDir::current().filePath("flat.pdf");
        QVERIFY(session.RunReport([&] { session.Action("cmHomeReport").trigger(); },
                                  [&](QDialog& dialog) {
                                      Type(dialog, "HomeNameEdit", "Flat");
                                      Type(dialog, "FacingEdit", "45");
                                      // Arranged before the click, since the file dialog opens in
                                      // answer to it.
                                      ChoosePdfFile(pdf);
                                      QTest::mouseClick(Child<QPushButton>(dialog, "SavePdfButton"),
                                                        Qt::LeftButton);
                                      auto* saved = Child<QLabel>(dialog, "SavedLine");
                                      QVERIFY(saved->isVisible());
                                      QCOMPARE(saved->text(), "Saved to " + pdf);
                                  }));
        QFile written(pdf);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // These five characters open every PDF file; the test looks no further into the page.
        QVERIFY(written.readAll().startsWith("%PDF-"));
    }

    void whatIsNotAHomeIsRefusedAndNothingIsWritten_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("bearing");
        QTest::addColumn<QString>("message");
        // Each row has a single fault: here the bearing is good and the name missing, in the
        // others the name is good and the bearing is not.
        QTest::newRow("no name") << ""
                                 << "45"
                                 << "Give the home a name.";
        const QString notABearing = "The bearing must be a number of degrees from 0 up to 360 "
                                    "(not 360), with one decimal at most.";
        QTest::newRow("360") << "Flat"
                             << "360" << notABearing;
        // Bearings are kept in whole tenths, and 45.25 would be 452.5 of them.
        QTest::newRow("two decimals") << "Flat"
                                      << "45.25" << notABearing;
        QTest::newRow("a word") << "Flat"
                                << "north" << notABearing;
    }

    void whatIsNotAHomeIsRefusedAndNothingIsWritten() {
        QFETCH(QString, name);
        QFETCH(QString, bearing);
        QFETCH(QString, message);
        TWindowSession session({Ann});
        session.Select(Ann);
        // Declared outside, so that what the message box said can still be read when the dialog
        // has closed.
        std::shared_ptr<TMessageBoxSeen> seen;
        QVERIFY(session.RunReport(
            [&] { session.Action("cmHomeReport").trigger(); },
            [&](QDialog& dialog) {
                Type(dialog, "HomeNameEdit", name);
                Type(dialog, "FacingEdit", bearing);
                // Must come before the click: the message box is modal, and with nobody to answer
                // it the click would not return.
                seen = AnswerMessageBox(QMessageBox::Ok);
                QTest::mouseClick(Child<QPushButton>(dialog, "SaveHomeButton"), Qt::LeftButton);
                StopAnswering(*seen);
            }));
        QVERIFY(seen->Shown);
        QCOMPARE(seen->Text, message);
        // The refusal comes before anything is written, so not even an empty homes file is left.
        QVERIFY(!QFile::exists(QString::fromLatin1(HomesFileName)));
    }

    void aHomeIsChangedAndRemoved() {
        TWindowSession session({Ann});
        session.Select(Ann);
        std::shared_ptr<TMessageBoxSeen> question;
        QVERIFY(session.RunReport(
            [&] { session.Action("cmHomeReport").trigger(); },
            [&](QDialog& dialog) {
                auto* save = Child<QPushButton>(dialog, "SaveHomeButton");
                for (const char* name : {"Flat", "Cottage"}) {
                    // Each round begins a new home; without this click the second save would
                    // change Flat instead of adding Cottage.
                    QTest::mouseClick(Child<QPushButton>(dialog, "NewHomeButton"), Qt::LeftButton);
                    Type(dialog, "HomeNameEdit", name);
                    Type(dialog, "FacingEdit", "180");
                    QTest::mouseClick(save, Qt::LeftButton);
                }
                // A name is one home's, in either case.
                Type(dialog, "HomeNameEdit", "FLAT");
                // Cottage is still the home being edited, so typing FLAT tries to give it the name
                // of the other one.
                auto taken = AnswerMessageBox(QMessageBox::Ok);
                QTest::mouseClick(save, Qt::LeftButton);
                StopAnswering(*taken);
                QCOMPARE(taken->Text, "There is a home named FLAT already.");
                // Its own name is put back first. Saving a home under the name it already has is a
                // change, not a clash, and 359.9 is the highest bearing one decimal allows.
                Type(dialog, "HomeNameEdit", "Cottage");
                Type(dialog, "FacingEdit", "359.9");
                QTest::mouseClick(save, Qt::LeftButton);
                auto* homes = Child<QListWidget>(dialog, "HomesList");
                // Flat was added first and stands in row 0. Choosing it fills the name box, which
                // shows that the removal below is meant for Flat.
                homes->setCurrentRow(0);
                QCOMPARE(Child<QLineEdit>(dialog, "HomeNameEdit")->text(), "Flat");
                question = AnswerMessageBox(QMessageBox::Yes);
                QTest::mouseClick(Child<QPushButton>(dialog, "RemoveHomeButton"), Qt::LeftButton);
                StopAnswering(*question);
                QCOMPARE(Items(*homes), QStringList{"Cottage"});
            }));
        QCOMPARE(question->Text, "Do you want to remove the home Flat?");
        // One home with 3599 tenths is left: the second save of Cottage changed it in place and
        // did not add another.
        QCOMPARE(StoredHomes(), (std::vector<THome>{{"Cottage", 3599, "", {}}}));
    }

    // A file that is not a homes file is told once, its homes are not shown,
    // and the next save keeps it as a backup; the profiles open as always.
    void aDamagedHomesFileIsToldAndKeptAsABackup() {
        TWindowSession session({Ann});
        {
            // The inner block closes the file, and so writes it out, before the program starts
            // again and can read it.
            QFile damaged(QString::fromLatin1(HomesFileName));
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            damaged.write("{\"format\": \"someone-else\"}");
        }
        session.Start();
        // The damaged homes file does not keep the profile from being listed.
        QCOMPARE(session.Rows().size(), 1);
        session.Select(Ann);
        // Waiting before the command is triggered, because the message comes while the reading is
        // being opened.
        auto told = AnswerMessageBox(QMessageBox::Ok);
        QVERIFY(session.RunReport(
            [&] { session.Action("cmHomeReport").trigger(); },
            [](QDialog& dialog) {
                QCOMPARE(Child<QListWidget>(dialog, "HomesList")->count(), 0);
                Type(dialog, "HomeNameEdit", "Flat");
                Type(dialog, "FacingEdit", "90");
                // A second answer, for the message that the save brings up; it is kept apart from
                // `told` so that each text can be checked by itself.
                auto kept = AnswerMessageBox(QMessageBox::Ok);
                QTest::mouseClick(Child<QPushButton>(dialog, "SaveHomeButton"), Qt::LeftButton);
                StopAnswering(*kept);
                QVERIFY(kept->Text.startsWith("The homes file that was there is kept as "));
            }));
        StopAnswering(*told);
        QVERIFY(told->Shown);
        QVERIFY2(told->Text.contains("is damaged, or not one this program writes"),
                 qPrintable(told->Text));
        QFile backup(QString::fromLatin1(HomesFileName) + ".bak");
        QVERIFY(backup.open(QIODevice::ReadOnly));
        // The backup holds the old bytes unchanged, while the homes file itself now has only the
        // new home, its 90 degrees stored as 900.
        QCOMPARE(backup.readAll(), QByteArray("{\"format\": \"someone-else\"}"));
        QCOMPARE(StoredHomes(), (std::vector<THome>{{"Flat", 900, "", {}}}));
    }

    // The plan is chosen, copied beside the profiles, turned by the keys and
    // the wheel, its centre moved with Control, its door wall clicked.
    void thePlanIsPlacedByKeysAndByAClickAndCopiedBesideTheProfiles() {
        TWindowSession session({Ann});
        // Written outside the folder for plans, so that the copy made by saving can be told from
        // the original.
        WritePlan("outside-plan.png");
        session.Select(Ann);
        QVERIFY(session.RunReport(
            [&] { session.Action("cmHomeReport").trigger(); },
            [](QDialog& dialog) {
                Type(dialog, "HomeNameEdit", "Flat");
                Type(dialog, "FacingEdit", "90");
                ChooseFileIn("PlanFileDialog", QDir::current().filePath("outside-plan.png"));
                QTest::mouseClick(Child<QPushButton>(dialog, "PlanButton"), Qt::LeftButton);
                auto* view = Child<TPlanView>(dialog, "PlanView");
                // Lets events run until the view has a description, as the plan need not be ready
                // when the click returns.
                QTRY_VERIFY(!view->accessibleDescription().isEmpty());
                // A new plan has its door at the bottom: facing East, North is to the right.
                QCOMPARE(Child<QComboBox>(dialog, "DoorSideBox")->currentText(), "bottom");
                // The bottom is 180 degrees clockwise from the top and looks to bearing 90, so
                // North lies at 180 - 90 = 90 degrees from the top.
                QVERIFY2(view->accessibleDescription().startsWith(
                             "North is 90 degrees clockwise from the plan's top"),
                         qPrintable(view->accessibleDescription()));
                view->setFocus();
                // An arrow key turns by 1 degree and with Shift by 15: 0 + 1 = 1, then 1 + 15 =
                // 16. Two steps back give 16 - 30 = -14, which is kept within the circle as 346.
                QTest::keyClick(view, Qt::Key_Right);
                QCOMPARE(view->Placement().TurnDegrees, 1.0);
                QTest::keyClick(view, Qt::Key_Right, Qt::ShiftModifier);
                QCOMPARE(view->Placement().TurnDegrees, 16.0);
                QTest::keyClick(view, Qt::Key_Left, Qt::ShiftModifier);
                QTest::keyClick(view, Qt::Key_Left, Qt::ShiftModifier);
                QCOMPARE(view->Placement().TurnDegrees, 346.0);
                // The turn is added to the 90 degrees from the bearing: 90 + 346 = 436, less a
                // full circle of 360 is 76.
                QVERIFY(view->accessibleDescription().startsWith("North is 76 degrees"));
                QTest::keyClick(view, Qt::Key_Home);
                QCOMPARE(view->Placement().TurnDegrees, 0.0);
                // The centre has no value until the user moves it; the Home key leaves it so.
                QVERIFY(!view->Placement().Centre);
                QTest::keyClick(view, Qt::Key_Right, Qt::ControlModifier);
                QVERIFY(view->Placement().Centre);
                // One step right of the middle of what the plan draws.
                const QImage plan(QStringLiteral("outside-plan.png"));
                const QRect drawn = DrawnArea(plan);
                // The centre is kept as a fraction of the picture's width, not in pixels, and one
                // step is 0.01. A drawing that starts at 50 and is 200 wide in a picture of 300
                // has its middle at 150 / 300 = 0.5, so one step gives 0.51.
                QCOMPARE(view->Placement().Centre->first,
                         (drawn.left() + drawn.width() / 2.0) / plan.width() + 0.01);
                // A click by the drawing's left wall: the door is there.
                const QPoint leftWall(view->width() / 2 - view->width() / 4, view->height() / 2);
                QTest::mouseClick(view, Qt::LeftButton, {}, leftWall);
                QCOMPARE(Child<QComboBox>(dialog, "DoorSideBox")->currentText(), "left");
                // Door angles run clockwise from the plan's top, so the left side is 270. The
                // click changes the box and the placement together.
                QCOMPARE(view->Placement().DoorDegrees, 270.0);
                QTest::mouseClick(Child<QPushButton>(dialog, "SaveHomeButton"), Qt::LeftButton);
            }));
        const std::vector<THome> homes = StoredHomes();
        QCOMPARE(homes.size(), 1U);
        // Only the file's name is stored, without a folder, as the copy is looked for in the
        // folder for plans.
        QCOMPARE(homes[0].Plan, "outside-plan.png");
        QCOMPARE(homes[0].Placement.DoorDegrees, 270.0);
        // Exactly one file, under its old name: trying out turns and centres before the save
        // leaves no further copies.
        QCOMPARE(QDir(QString::fromLatin1(PlansFolderName)).entryList(QDir::Files),
                 QStringList{"outside-plan.png"});
        QFile copy(QString::fromLatin1(PlansFolderName) + "/outside-plan.png");
        QFile original("outside-plan.png");
        QVERIFY(copy.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), original.readAll());
    }

    // The household dialog opens the same reading for all its members.
    void theHouseholdReadsItsHome() {
        TWindowSession session({Ann, Zevo});
        session.Select(Ann);
        // The checks below sit in functions that run only if each dialog opens. Without this flag
        // the test would pass when the home reading never came up.
        bool homeOpened = false;
        QVERIFY(session.RunReport(
            [&] { session.Action("cmHouseholdReport").trigger(); },
            [&](QDialog& picker) {
                // Ann is ticked; tick Zevo too.
                auto* list = picker.findChild<QListWidget*>();
                list->item(1)->setCheckState(Qt::Checked);
                // The handlers nest from the outside in, each set before the click that opens the
                // next dialog, because that click does not return while the new dialog is open.
                WhenModal([&](QWidget* household) {
                    auto* button = Child<QPushButton>(household, "HomeReadingButton");
                    WhenModal([&](QWidget* home) {
                        homeOpened = true;
                        auto& dialog = *qobject_cast<QDialog*>(home);
                        Type(dialog, "HomeNameEdit", "Flat");
                        Type(dialog, "FacingEdit", "45");
                        const QString lines =
                            Child<QPlainTextEdit>(dialog, "DetailsBox")->toPlainText();
                        // The line about the house stands once, followed by two lines for each
                        // member in the order of the list.
                        QCOMPARE(lines,
                                 "The house faces North East and sits South West: a Kun (2) "
                                 "house of the West group.\n"
                                 "Ann Kivu, Female, 1 Jan 1960: West group, as the house.\n"
                                 "The main door faces North East: Prosperity, good.\n"
                                 "Zevo Dodo, Male, 5 Mar 1999: East group; the house is of the "
                                 "West group.\n"
                                 "The main door faces North East: Spook, bad.");
                        // With more than one member the sector gives a count instead of each one's
                        // reading. North is bad for Ann, as the first reading shows, so the one it
                        // is good for is Zevo.
                        QCOMPARE(Items(*Child<QListWidget>(dialog, "SectorList"))[0],
                                 "North: the house's Death sector; good for 1 of 2 members.");
                        // Closed from the inside out: only when the home reading is gone does the
                        // click below return, and then the household dialog can be closed.
                        dialog.reject();
                    });
                    button->click();
                    qobject_cast<QDialog*>(household)->reject();
                });
                Child<QPushButton>(picker, "OkButton")->click();
            }));
        QVERIFY(homeOpened);
    }
};

QTEST_MAIN(HomeDialogTest)
#include "HomeDialogTest.moc"
