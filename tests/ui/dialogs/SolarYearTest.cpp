// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Counting the year of birth from the Start of Spring: the View option, kept
// in the user's settings across starts, the command line's choice for one run,
// and what the house reading shows and says with it.
#include "core/ProgramFacts.h"
#include "gui/dialogs/ReadingAnnouncer.h"
#include "tests/support/qt/ReportTestSupport.h"

#include <QLabel>
#include <filesystem>
#include <unistd.h>

using namespace tessivar;
using namespace tessivar::testing;

namespace {

// 1 Jan 2000 is still 1999 by the Sun, which reached 315 degrees on 4 Feb
// 2000 at 20:40 China time.
const TProfileRecord NewYear2000 = MakeRecord("Ina Janu", 1, "1", "1", "2000");
// Born after the Start of Spring, so the year is 1999 by either count; with this record the option
// must make no difference.
const TProfileRecord March1999 = MakeRecord("Zevo Dodo", 1, "5", "3", "1999");
// The Start of Spring's own date: 4 Feb 2024, 16:27 China time.
const TProfileRecord Spring2024 = MakeRecord("Lia Chun", 0, "4", "2", "2024");

std::vector<TProfileRecord> AllProfiles() {
    return {NewYear2000, March1999, Spring2024};
}

// Expected with the option on and a birth before the Start of Spring.
const QString CountedNote = QStringLiteral(
    "Counted from the Start of Spring: born before 4 Feb 2000, 20:40 China time, so the year is "
    "1999.");
// Expected with the option off when the other count would change the result; it names the menu
// item, which a test below holds against the real caption.
const QString WouldDifferNote = QStringLiteral(
    "By the solar year, from the Start of Spring on 4 Feb 2000, 20:40 China time, the year is "
    "1999 and the kua would be 1; to count so, choose Count Years from the Start of Spring in "
    "the View menu.");
// With the option on and a birth on the very day, the date alone cannot decide, so the line has to
// give both outcomes.
const QString OnTheDayNote = QStringLiteral(
    "Counted from the Start of Spring: it began on 4 Feb 2024, 16:27 China time, so the kua "
    "depends on the hour of birth: from then on the year is 2024 and the kua is 3; before then "
    "the year is 2023 and the kua is 2.");

// Kua 1, the male chart of 1999, row by row from North West.
const QStringList Kua1Captions = {"Irritation", "Excellent", "Spook",     "Disaster",  "Kan (1)",
                                  "Health",     "Death",     "Longevity", "Prosperity"};

// What a test wants to know of a house report, copied out so that it can be compared after the
// dialog has ended.
struct THouseReportSeen {
    QStringList Captions;
    QString Note; // empty when the dialog has no line
    QSize Size;
    QString Door;
};

// Selects the record, opens the report through the menu action and reads everything while the
// dialog is up. It can be called again in the same session, also after a restart.
THouseReportSeen OpenHouseReport(TWindowSession& session, const TProfileRecord& record) {
    THouseReportSeen seen;
    session.Select(record);
    const bool opened = session.RunReport(
        [&] { session.Action("cmHouseReport").trigger(); },
        [&](QDialog& dialog) {
            // Captions end up at index id - 1002, so the centre, 1006, is at(4) in the tests.
            for (int id = 1002; id <= 1010; ++id) {
                seen.Captions
                    << Child<QPushButton>(dialog, QStringLiteral("SectorButton%1").arg(id))->text();
            }
            // A missing line is a valid outcome, so a null result is no failure and leaves Note
            // empty.
            if (auto* note = dialog.findChild<QLabel*>(QStringLiteral("YearNote"))) {
                seen.Note = note->text();
            }
            seen.Size = dialog.size();
            // Presses the centre button, takes the third line of its reading (sections count from
            // 0) and of that the last two words, such as "facing North."
            seen.Door = ClickAndRead(dialog, QStringLiteral("SectorButton1006"))
                            .section(QLatin1Char('\n'), 2, 2)
                            .section(QLatin1Char(' '), -2);
        });
    if (!opened) {
        // QVERIFY returns without a value and so cannot be used in a function that returns one;
        // going on with an empty result would only give misleading failures later.
        qFatal("the house report did not open");
    }
    return seen;
}

} // namespace

Q_DECLARE_METATYPE(tessivar::TProfileRecord)

class SolarYearTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void theReadingCountsTheChosenYearAndSaysSo_data();
    void theReadingCountsTheChosenYearAndSaysSo();
    void theChartAndDoorFollowTheCountedYear();
    void theLineStandsBelowTheTemplateAndIsSpokenWithTheReading();
    void theChoiceSurvivesARestart();
    void theCommandLineDecidesForOneRunOnly();
    void theNoteNamesTheMenuItemAsItReads();
    void aChoiceThatCannotBeKeptIsToldOnceAndHoldsForTheRun_data();
    void aChoiceThatCannotBeKeptIsToldOnceAndHoldsForTheRun();
    void aLinkInTheSettingsPlaceIsNeitherFollowedNorReplaced();
    void aReadOnlySettingsFolderIsToldAndTheRunGoesOn();
    void aDamagedSettingsFileIsToldOnceAndKeptAtTheNextChange();

private:
    // Only puts the path together. Tests that need the folder or the file create them first.
    QString SettingsFile() const { return FilePathText(ConfigHome, "tessivar/tessivar.conf"); }
    // Answers the boxes of a start; what the first said.
    std::shared_ptr<TMessageBoxSeen> StartTelling(TWindowSession& session);
    // Needs a run in which the option is off and no failed saving has been told yet: it triggers
    // the command once and expects both the box and a checked item.
    void ExpectNotKeptTold(TWindowSession& session);

    // Belongs to the test object, so the folder stays in place for all the tests, while init()
    // empties the part they use.
    TTempDir ConfigHome;
};

// Before anything reads a setting: Qt takes the folder once per process.
void SolarYearTest::initTestCase() {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(PathText(ConfigHome)));
}

void SolarYearTest::init() {
    // Runs before each test, so none sees the settings of another. It copes with whatever stands
    // there: nothing, a folder, or a plain file put in its place. A symbolic link inside is
    // removed itself, not the file it leads to.
    std::filesystem::remove_all(
        QFile::encodeName(FilePathText(ConfigHome, "tessivar")).toStdString());
}

void SolarYearTest::theReadingCountsTheChosenYearAndSaysSo_data() {
    QTest::addColumn<TProfileRecord>("record");
    QTest::addColumn<bool>("fromStartOfSpring");
    QTest::addColumn<QString>("centre");
    QTest::addColumn<QString>("note");
    // Each record comes once with the option off and once with it on. Only the first changes its
    // centre, from Li (9) to Kan (1), because 1 Jan 2000 then counts as 1999.
    QTest::newRow("off, before the Start of Spring")
        << NewYear2000 << false << "Li (9)" << WouldDifferNote;
    QTest::newRow("on, before the Start of Spring")
        << NewYear2000 << true << "Kan (1)" << CountedNote;
    QTest::newRow("off, on its day") << Spring2024 << false << "Chen (3)"
                                     << "";
    // The centre stays at Chen (3), the kua of 2024, since no hour is known; the line alone tells
    // of the other possibility.
    QTest::newRow("on, on its day") << Spring2024 << true << "Chen (3)" << OnTheDayNote;
    QTest::newRow("off, after it") << March1999 << false << "Kan (1)"
                                   << "";
    QTest::newRow("on, after it") << March1999 << true << "Kan (1)"
                                  << "";
}

void SolarYearTest::theReadingCountsTheChosenYearAndSaysSo() {
    QFETCH(TProfileRecord, record);
    QFETCH(bool, fromStartOfSpring);
    QFETCH(QString, centre);
    QFETCH(QString, note);
    // The choice is given to the session as that of the run, so no menu command or settings file
    // is involved.
    TWindowSession session(AllProfiles(), fromStartOfSpring);
    const THouseReportSeen seen = OpenHouseReport(session, record);
    QCOMPARE(seen.Captions.at(4), centre);
    QCOMPARE(seen.Note, note);
    if (note.isEmpty()) {
        // Without a line the dialog keeps its plain size; room may be added only when there is
        // something to show.
        QCOMPARE(seen.Size, QSize(380, 440));
    }
}

void SolarYearTest::theChartAndDoorFollowTheCountedYear() {
    TWindowSession session(AllProfiles());
    // Switched through the menu before the report is opened, unlike the test above, so the command
    // itself is shown to reach the reading.
    session.Action("cmSolarYear").trigger();
    const THouseReportSeen seen = OpenHouseReport(session, NewYear2000);
    // All nine sectors are compared, as the whole chart has to follow the counted year and not
    // just the centre.
    QCOMPARE(seen.Captions, Kua1Captions);
    QCOMPARE(seen.Door, QStringLiteral("facing North."));
}

void SolarYearTest::theLineStandsBelowTheTemplateAndIsSpokenWithTheReading() {
    TWindowSession session(AllProfiles(), true);
    session.Select(NewYear2000);
    QVERIFY(session.RunReport(
        [&] { session.Action("cmHouseReport").trigger(); },
        [&](QDialog& dialog) {
            auto* note = Child<QLabel>(dialog, "YearNote");
            auto* ok = Child<QPushButton>(dialog, "OkButton");
            // The OK button keeps its place with the line present, so the extra room has to come
            // below it.
            QCOMPARE(ok->geometry(), QRect(166, 400, 48, 28));
            QVERIFY(note->isVisible());
            // QRect::bottom() is top + height - 1, here 400 + 28 - 1 = 427, so the line may not
            // begin higher than the button's last pixel row.
            QVERIFY(note->geometry().top() >= ok->geometry().bottom());
            // The line must lie wholly inside the dialog; as the width stays at 380, any growth is
            // downwards.
            QVERIFY(dialog.rect().contains(note->geometry()));
            QCOMPARE(dialog.width(), 380);
            // Keeps the line out of the Tab chain and the arrows' way.
            QCOMPARE(note->focusPolicy(), Qt::NoFocus);
            // West and East stay beside the middle row, h / 2 - 60 of the template's h.
            for (const QRect& label : {QRect(30, 160, 35, 16), QRect(320, 160, 35, 16)}) {
                // With the template's height of 440 the labels start at 440 / 2 - 60 = 160. Worked
                // out from the height of the enlarged dialog they would slip down and leave these
                // rectangles.
                QVERIFY(CountPixels(dialog, label, IsBlack) > 10);
            }

            const QString reading = ClickAndRead(dialog, "SectorButton1002");
            auto* announcer = dialog.findChild<TReadingAnnouncer*>();
            QVERIFY(announcer != nullptr);
            // The announcement is the text of the details box, then a line break and the note, so
            // a user who cannot see the line still hears how the year was counted.
            QCOMPARE(announcer->Reading(), reading + "\n" + CountedNote);
        }));
}

void SolarYearTest::theChoiceSurvivesARestart() {
    // No choice is given for the run, so the option comes from the settings, which init() has
    // cleared: it starts off.
    TWindowSession session(AllProfiles());
    const QByteArray profilesBefore = session.FileBytes();
    QAction& command = session.Action("cmSolarYear");
    QVERIFY(command.isCheckable());
    QVERIFY(!command.isChecked());
    command.trigger();
    QVERIFY(command.isChecked());
    // The choice is written when it is made, not only when the window ends.
    QVERIFY(QFile::exists(SettingsFile()));
    // The option belongs to the user's settings; the profile file must stay the same byte for
    // byte.
    QCOMPARE(session.FileBytes(), profilesBefore);

    session.Start();
    // The action is looked up again after the restart; the reference taken before it is not used
    // any more.
    QVERIFY(session.Action("cmSolarYear").isChecked());
    QCOMPARE(OpenHouseReport(session, NewYear2000).Note, CountedNote);

    // Off has to be stored just as on is, or the earlier choice would come back at the next start.
    session.Action("cmSolarYear").trigger();
    session.Start();
    QVERIFY(!session.Action("cmSolarYear").isChecked());
    QCOMPARE(OpenHouseReport(session, NewYear2000).Note, WouldDifferNote);
    QCOMPARE(session.FileBytes(), profilesBefore);
}

void SolarYearTest::theCommandLineDecidesForOneRunOnly() {
    TWindowSession session(AllProfiles(), true);
    QVERIFY(session.Action("cmSolarYear").isChecked());
    QCOMPARE(OpenHouseReport(session, NewYear2000).Captions.at(4), QStringLiteral("Kan (1)"));
    // The choice for one run must not create a settings file, so the plain start that follows
    // finds the option off again.
    QVERIFY(!QFile::exists(SettingsFile()));
    session.Start();
    QVERIFY(!session.Action("cmSolarYear").isChecked());

    // Now the menu saves the option as on, which gives the next start something to override.
    session.Action("cmSolarYear").trigger();
    QFile settings(SettingsFile());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    const QByteArray saved = settings.readAll();
    settings.close();
    // The run's choice goes before the saved one: the report counts the plain year and shows Li
    // (9) although the file says on.
    session.Start(false);
    QVERIFY(!session.Action("cmSolarYear").isChecked());
    QCOMPARE(OpenHouseReport(session, NewYear2000).Captions.at(4), QStringLiteral("Li (9)"));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    // Reading starts from the beginning because the file was closed and is opened afresh. The
    // bytes must match, as the overriding run may not write its own choice.
    QCOMPARE(settings.readAll(), saved);
    settings.close();
    session.Start();
    // The saved choice holds again as soon as a start comes without one of its own.
    QVERIFY(session.Action("cmSolarYear").isChecked());
}

// The reading's words and the menu's caption live apart; a caption changed in
// one place only would send the user to an item that is not there.
void SolarYearTest::theNoteNamesTheMenuItemAsItReads() {
    TWindowSession session(AllProfiles());
    // The ampersand only marks the shortcut letter in the caption and is not part of what the user
    // reads, so it goes before the comparison.
    const QString item = session.Action("cmSolarYear").text().remove(QLatin1Char('&'));
    const QString note = OpenHouseReport(session, NewYear2000).Note;
    QVERIFY2(note.endsWith("; to count so, choose " + item + " in the View menu."),
             qPrintable(note));
}

// What stands where the settings would be written; root is stopped by it too.
void SolarYearTest::aChoiceThatCannotBeKeptIsToldOnceAndHoldsForTheRun_data() {
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<bool>("isFolder");
    // The paths are relative to the settings home. The first obstacle blocks the folder, so no
    // file can be made in it; the second leaves the folder alone and blocks the file.
    QTest::newRow("a file where the settings folder should be") << "tessivar" << false;
    QTest::newRow("a folder where the settings file should be") << "tessivar/tessivar.conf" << true;
}

void SolarYearTest::aChoiceThatCannotBeKeptIsToldOnceAndHoldsForTheRun() {
    QFETCH(QString, obstacle);
    QFETCH(bool, isFolder);
    const QString obstaclePath = FilePathText(ConfigHome, obstacle);
    if (isFolder) {
        // Creates the parent folder too, which init() has removed.
        QVERIFY(QDir().mkpath(obstaclePath));
    } else {
        // Opening for writing is enough to create the empty file; it is closed when the object
        // goes out of scope.
        QFile file(obstaclePath);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // A folder in the file's place cannot be read either, which the start tells.
    const auto startNote = AnswerMessageBox(QMessageBox::Ok);
    // The answering was set up first because the box may come while the window starts.
    TWindowSession session(AllProfiles());
    // Keeps the event loop going until the box has been seen, as it need not have come by the time
    // the session is constructed.
    QTRY_COMPARE(startNote->Shown, isFolder);
    // Ended before the next answering begins, so that the two records of what was shown stay
    // apart.
    StopAnswering(*startNote);
    if (isFolder) {
        QVERIFY2(startNote->Text.contains(QDir::toNativeSeparators(SettingsFile())),
                 qPrintable(startNote->Text));
    }
    const QByteArray profilesBefore = session.FileBytes();

    // Has to be set up before the command: a modal box holds trigger() until somebody answers it.
    const auto told = AnswerMessageBox(QMessageBox::Ok);
    session.Action("cmSolarYear").trigger();
    StopAnswering(*told);
    QVERIFY(told->Shown);
    const QString program = QString::fromLatin1(ProgramName);
    QCOMPARE(told->Title, program);
    QCOMPARE(told->Text, "The choice could not be kept in " +
                             QDir::toNativeSeparators(SettingsFile()) + "; it holds until " +
                             program + " ends.");
    QCOMPARE(told->Icon, QMessageBox::Warning);
    QCOMPARE(told->Parent, &session.MainWindow());
    // A failed saving does not undo the choice; the item stays checked and the next report counts
    // by it.
    QVERIFY(session.Action("cmSolarYear").isChecked());
    QCOMPARE(OpenHouseReport(session, NewYear2000).Note, CountedNote);

    // The option is on at this point, so the two commands turn it off and then on again. Neither
    // can be saved, yet no second box may come.
    for (const bool on : {false, true}) {
        QVERIFY(!ModalCameDuring([&] { session.Action("cmSolarYear").trigger(); }));
        QCOMPARE(session.Action("cmSolarYear").isChecked(), on);
    }
    QCOMPARE(OpenHouseReport(session, NewYear2000).Note, CountedNote);
    // The obstacle must still be what it was, neither deleted nor replaced to make room for the
    // settings.
    QCOMPARE(QFileInfo(obstaclePath).isDir(), isFolder);
    QCOMPARE(session.FileBytes(), profilesBefore);
}

std::shared_ptr<TMessageBoxSeen> SolarYearTest::StartTelling(TWindowSession& session) {
    auto told = AnswerMessageBox(QMessageBox::Ok);
    session.Start();
    // Gives a box that was put off until the start is over its chance to come before the answering
    // stops.
    QCoreApplication::processEvents();
    StopAnswering(*told);
    return told;
}

void SolarYearTest::ExpectNotKeptTold(TWindowSession& session) {
    const auto told = AnswerMessageBox(QMessageBox::Ok);
    session.Action("cmSolarYear").trigger();
    StopAnswering(*told);
    QVERIFY(told->Shown);
    QCOMPARE(told->Text, "The choice could not be kept in " +
                             QDir::toNativeSeparators(SettingsFile()) + "; it holds until " +
                             QString::fromLatin1(ProgramName) + " ends.");
    QVERIFY(session.Action("cmSolarYear").isChecked());
}

// A link where the settings go may lead to any file, here the profile file
// of the window itself: it is not read, not written through and not replaced.
void SolarYearTest::aLinkInTheSettingsPlaceIsNeitherFollowedNorReplaced() {
    // The window is started once before the link exists, so the profile file is there to be linked
    // to; the link is met by the restart in StartTelling.
    TWindowSession session(AllProfiles());
    const QByteArray profilesBefore = session.FileBytes();
    // The link needs an absolute target, since a relative one would be looked for from the link's
    // own folder. symLinkTarget() gives an absolute path as well, so the two can be compared
    // below.
    const QString profileFile = QDir::current().absoluteFilePath(ProfileFileName);
    QVERIFY(QDir().mkpath(FilePathText(ConfigHome, "tessivar")));
    QVERIFY(QFile::link(profileFile, SettingsFile()));

    const auto told = StartTelling(session);
    QVERIFY(told->Shown);
    QVERIFY2(told->Text.contains("Cannot open " + QDir::toNativeSeparators(SettingsFile()) +
                                 ": it is a symbolic link, which is not followed here; the "
                                 "defaults are used instead of the settings kept there."),
             qPrintable(told->Text));
    // The defaults apply, so the option is off, which ExpectNotKeptTold needs in order to turn it
    // on.
    QVERIFY(!session.Action("cmSolarYear").isChecked());
    ExpectNotKeptTold(session);
    // Still a link to the same file, so it was not replaced; the unchanged bytes in the next check
    // show that nothing was written through it either.
    QCOMPARE(QFileInfo(SettingsFile()).symLinkTarget(), profileFile);
    QCOMPARE(session.FileBytes(), profilesBefore);
    QCOMPARE(OpenHouseReport(session, NewYear2000).Note, CountedNote);
}

void SolarYearTest::aReadOnlySettingsFolderIsToldAndTheRunGoesOn() {
    // Permission bits do not stop root, so the folder would be writable after all and the expected
    // box would not come.
    if (::geteuid() == 0) {
        QSKIP("root may write in any folder");
    }
    const QByteArray saved = "[Readings]\nCountFromStartOfSpring=false\n";
    QVERIFY(QDir().mkpath(FilePathText(ConfigHome, "tessivar")));
    QVERIFY(WriteFileBytes(saved, SettingsFile()));
    const QString folder = FilePathText(ConfigHome, "tessivar");
    // Without write permission no file can be created, renamed or removed in the folder, while the
    // settings can still be read.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    TWindowSession session(AllProfiles());
    ExpectNotKeptTold(session);
    QCOMPARE(OpenHouseReport(session, NewYear2000).Note, CountedNote);
    QCOMPARE(FileBytes(SettingsFile()), saved);
    // Hidden entries are listed too, so a temporary file left by the failed saving would show up.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"tessivar.conf"});
    // Gives the write permission back, as init() could not otherwise remove the file before the
    // next test.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void SolarYearTest::aDamagedSettingsFileIsToldOnceAndKeptAtTheNextChange() {
    TWindowSession session(AllProfiles());
    // The length must be given because of the zero byte: 11 + 28 = 39 bytes of readable text and 3
    // more make 42. Without it the array would end at the zero and hold only an undamaged file.
    const QByteArray damaged("[Readings]\nCountFromStartOfSpring=true\n\0\x01\xff", 42);
    QVERIFY(QDir().mkpath(FilePathText(ConfigHome, "tessivar")));
    QVERIFY(WriteFileBytes(damaged, SettingsFile()));
    const auto told = StartTelling(session);
    QVERIFY(told->Shown);
    QVERIFY2(told->Text.contains("The settings file " + QDir::toNativeSeparators(SettingsFile()) +
                                 " is damaged, so the defaults are used; the next change of a "
                                 "setting keeps the damaged file beside it as a backup."),
             qPrintable(told->Text));
    // The readable part says true, yet the option is off: a damaged file is set aside as a whole,
    // not used as far as it can be read.
    QVERIFY(!session.Action("cmSolarYear").isChecked());
    // The file is still damaged at this second start, but it has been told already.
    QVERIFY(!StartTelling(session)->Shown);

    QVERIFY(!ModalCameDuring([&] { session.Action("cmSolarYear").trigger(); }));
    // The new file is written afresh and holds only the setting, without the stray bytes.
    QCOMPARE(FileBytes(SettingsFile()), QByteArray("[Readings]\nCountFromStartOfSpring=true\n"));
    // The backup has to keep all 42 bytes, including those after the zero.
    QCOMPARE(FileBytes(SettingsFile() + ".bak"), damaged);
    session.Start();
    // After the change the settings work as usual again: the restart reads the new file and finds
    // the option on.
    QVERIFY(session.Action("cmSolarYear").isChecked());
}

QTEST_MAIN(SolarYearTest)
#include "SolarYearTest.moc"
