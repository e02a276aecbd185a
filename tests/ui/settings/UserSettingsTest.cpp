// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The user's settings as earlier versions kept them through QSettings: every
// setting read back as written, a file QSettings made read as QSettings reads
// it, and changed as QSettings would change it; QSettings here only reads and
// writes files of the test's own, to compare.
#include "gui/settings/UserSettings.h"

#include "core/session/SettingKeys.h"
#include "gui/settings/SolarYearSetting.h"
#include "tests/support/qt/TempDirText.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSettings>
#include <QTest>
#include <filesystem>

using namespace tessivar;
using namespace tessivar::testing;

namespace {

namespace fs = std::filesystem;

// The path is turned from the file system's bytes into Qt's text, so that it can be compared with
// QSettings::fileName() and handed to QFile.
QString SettingsPathText() {
    return QFile::decodeName(UserSettingsFile().c_str());
}

// A file that cannot be opened gives an empty array, so a missing file and an empty one look the
// same to the caller.
QByteArray Bytes(const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Makes the folders above the file first and replaces what the file held. It is true only if every
// byte was taken; a folder that could not be made shows as a failed open.
bool Write(const QString& file, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size();
}

// Built from pointer and length, so the key's text needs no closing zero.
QString Key(TSetting setting) {
    return QString::fromLatin1(SettingKey(setting).data(), SettingKey(setting).size());
}

} // namespace

// Each test sets UserSettings against QSettings on the same files: one side writes, the other
// reads, or both make the same change and the bytes are compared. All of it happens below one
// temporary home, whose configuration folders are emptied between tests, while what the process
// remembers, such as notes already told, lives on from row to row.
class UserSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this before every test function and again before every data row, so no row
    // finds the files of the one before.
    void init();
    void theFileIsWhereQSettingsKeptIt();
    void everySettingReadsBackAsWritten_data();
    void everySettingReadsBackAsWritten();
    void aFileQSettingsMadeReadsAndChangesAsWithQSettings();
    void theFilesQSettingsFellBackOnAreReadInItsOrder();
    void whatCannotBeReadGivesTheDefaultsAndOneNote_data();
    void whatCannotBeReadGivesTheDefaultsAndOneNote();
    void aSettingNotKeptIsRefusedWithItsReason();
    // Last: it turns QSettings away for the rest of the process.
    void qtsOwnFileDialogWritesNoSettings();

private:
    // A file of the test's own that QSettings reads, never cached before.
    QString CopyForQSettings();

    // Holds the folders config, system1 and system2, which init() empties, and beside them the
    // copies for QSettings, which it leaves alone.
    TTempDir Home;
    // Counts on through the whole run and is never reset, so no copy's name comes up twice.
    int Copies = 0;
};

// Before anything reads a setting: Qt takes the folders once per process.
void UserSettingsTest::initTestCase() {
    qputenv("HOME", QFile::encodeName(PathText(Home)));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(FilePathText(Home, "config")));
    // The folders are separated by a colon and searched from left to right, so system1 comes
    // before system2.
    qputenv("XDG_CONFIG_DIRS",
            QFile::encodeName(FilePathText(Home, "system1") + ":" + FilePathText(Home, "system2")));
}

void UserSettingsTest::init() {
    for (const char* folder : {"config", "system1", "system2"}) {
        QDir(FilePathText(Home, folder)).removeRecursively();
    }
}

// QSettings shares what it has read of a file among its objects in a process, so reading the live
// file again could show old contents; a new name rules that out. Without a settings file no copy
// is made, and QSettings finds nothing under the returned name. The failure is fatal because
// QVERIFY returns without a value and cannot stand in a function that returns one.
QString UserSettingsTest::CopyForQSettings() {
    const QString copy = FilePathText(Home, QStringLiteral("copy%1.conf").arg(++Copies));
    // QFile::copy() does not overwrite, so a file already under this name would make it fail.
    QFile::remove(copy);
    if (QFile::exists(SettingsPathText()) && !QFile::copy(SettingsPathText(), copy)) {
        qFatal("cannot copy the settings file");
    }
    return copy;
}

void UserSettingsTest::theFileIsWhereQSettingsKeptIt() {
    // The first name is the organisation and gives the folder, the second is the application and
    // gives the file in it.
    const QSettings qt(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("tessivar"),
                       QStringLiteral("tessivar"));
    QCOMPARE(SettingsPathText(), qt.fileName());
    // The path spelled out also shows that the tests work in the temporary home and not in the
    // real user's folder.
    QCOMPARE(SettingsPathText(), FilePathText(Home, "config/tessivar/tessivar.conf"));
}

void UserSettingsTest::everySettingReadsBackAsWritten_data() {
    // The enum travels as an int, a type Qt's data columns know without any declaration, and is
    // cast back in the test.
    QTest::addColumn<int>("setting");
    QTest::addColumn<QString>("value");
    const int folder = static_cast<int>(TSetting::PdfFolder);
    const int solar = static_cast<int>(TSetting::CountFromStartOfSpring);
    QTest::newRow("counting on") << solar << "true";
    QTest::newRow("counting off") << solar << "false";
    QTest::newRow("a folder") << folder << "/home/ann/Documents";
    // An INI value loses the blanks at its ends unless it is quoted.
    QTest::newRow("blanks at its ends") << folder << " /home/ann/PDFs ";
    // Unquoted, the semicolon would begin a comment and the comma would make QSettings read a list
    // instead of one text.
    QTest::newRow("what QSettings quotes") << folder << "/home/a;b,c=d";
    QTest::newRow("quotes and backslashes") << folder << "/home/\"q\"\\b";
    // The literal is split on purpose: a hex escape takes in every hex digit after it, so joined
    // up it would be the single character 0x11. The value ends in the character 1 followed by the
    // digit 1, which must not be read into the escape in the file either.
    QTest::newRow("control characters") << folder
                                        << "/home/a\tb\nc\x01"
                                           "1";
    QTest::newRow("other scripts") << folder << QString::fromUtf8("/home/王芳/Łódź/Νίκος");
    // QSettings marks values of its own types with a leading @, so a plain text that starts like
    // one must be escaped to come back as text.
    QTest::newRow("an at first") << folder << "@ByteArray(x)";
    QTest::newRow("markup") << folder << "/home/<b>BOLD</b><!--hide";
}

// Read back by us and by QSettings alike; the other setting stays.
void UserSettingsTest::everySettingReadsBackAsWritten() {
    QFETCH(int, setting);
    QFETCH(QString, value);
    const auto which = static_cast<TSetting>(setting);
    const TSetting other =
        which == TSetting::PdfFolder ? TSetting::CountFromStartOfSpring : TSetting::PdfFolder;
    // The other setting is written first, so the write under test has to carry it over.
    QVERIFY(KeepSetting(other, "kept"));
    QVERIFY(KeepSetting(which, value.toStdString()));
    QCOMPARE(SavedSetting(which), std::optional<std::string>(value.toStdString()));
    QCOMPARE(SavedSetting(other), std::optional<std::string>("kept"));
    // Opened by file name, QSettings reads this one file and none of the fallback files.
    const QSettings qt(CopyForQSettings(), QSettings::IniFormat);
    QCOMPARE(qt.status(), QSettings::NoError);
    QCOMPARE(qt.value(Key(which)).toString(), value);
    QCOMPARE(qt.value(Key(other)).toString(), QStringLiteral("kept"));
}

// An earlier version's file, keys of its own included: read as QSettings
// reads it, and after a change the same bytes as QSettings's change.
void UserSettingsTest::aFileQSettingsMadeReadsAndChangesAsWithQSettings() {
    {
        QSettings qt(SettingsPathText(), QSettings::IniFormat);
        qt.setValue(Key(TSetting::CountFromStartOfSpring), true);
        qt.setValue(Key(TSetting::PdfFolder), QString::fromUtf8("/home/王芳/a, b"));
        // The length counts two control bytes and the eight letters of "geometry". This key and
        // the next belong to no TSetting, so our changes must pass them through untouched.
        qt.setValue("Window/geometry", QByteArray("\x01\x02geometry", 10));
        qt.setValue("Later/Version", 7);
        // Forces the file onto the disk before our own code reads it.
        qt.sync();
        QCOMPARE(qt.status(), QSettings::NoError);
    }
    QVERIFY(SavedSolarYearChoice());
    QCOMPARE(SavedSetting(TSetting::PdfFolder), std::optional<std::string>("/home/王芳/a, b"));

    // Copied once, before any change: from here on QSettings changes only the copy and KeepSetting
    // only the live file.
    const QString byQt = CopyForQSettings();
    for (const auto& [setting, value] :
         {std::pair{TSetting::PdfFolder, QStringLiteral("/home/ann")},
          std::pair{TSetting::CountFromStartOfSpring, QStringLiteral("false")}}) {
        QVERIFY(KeepSetting(setting, value.toStdString()));
        QSettings qt(byQt, QSettings::IniFormat);
        qt.setValue(Key(setting), value);
        qt.sync();
        // Compared after each change, not just at the end, so a difference points to the change
        // that made it.
        QCOMPARE(Bytes(SettingsPathText()), Bytes(byQt));
    }
    QVERIFY(!SavedSolarYearChoice());
    const QSettings qt(CopyForQSettings(), QSettings::IniFormat);
    QCOMPARE(qt.value("Window/geometry").toByteArray(), QByteArray("\x01\x02geometry", 10));
    QCOMPARE(qt.value("Later/Version").toInt(), 7);
}

// The organisation's file beside the user's folder, then the system's
// folders of $XDG_CONFIG_DIRS: a key missing in one is looked for in the next.
void UserSettingsTest::theFilesQSettingsFellBackOnAreReadInItsOrder() {
    // This is the only file with CountFromStartOfSpring, and the last place searched for it; the
    // value must be found there whichever file PdfFolder comes from.
    QVERIFY(Write(FilePathText(Home, "system2/tessivar.conf"),
                  "[Readings]\nCountFromStartOfSpring=true\nPdfFolder=/system2-organisation\n"));
    QVERIFY(Write(FilePathText(Home, "system1/tessivar.conf"),
                  "[Readings]\nPdfFolder=/system1-organisation\n"));
    // The application's own file in system2 wins over the organisation's file in system1: the kind
    // of file counts before the order of the folders.
    QVERIFY(Write(FilePathText(Home, "system2/tessivar/tessivar.conf"),
                  "[Readings]\nPdfFolder=/system2-application\n"));
    // This file exists but lacks both keys, so the search has to go on past it.
    QVERIFY(Write(FilePathText(Home, "config/tessivar.conf"), "[Other]\nx=1\n"));
    // A check that fails in here returns from the lambda alone; the test counts as failed but runs
    // on.
    const auto compare = [](const char* expected) {
        const QSettings qt(QSettings::NativeFormat, QSettings::UserScope,
                           QStringLiteral("tessivar"), QStringLiteral("tessivar"));
        QCOMPARE(qt.value(Key(TSetting::PdfFolder)).toString(), QString::fromLatin1(expected));
        QCOMPARE(SavedSetting(TSetting::PdfFolder), std::optional<std::string>(expected));
        QVERIFY(qt.value(Key(TSetting::CountFromStartOfSpring)).toBool());
        QVERIFY(SavedSolarYearChoice());
    };
    compare("/system2-application");
    QVERIFY(Write(FilePathText(Home, "config/tessivar.conf"),
                  "[Readings]\nPdfFolder=/user-organisation\n"));
    compare("/user-organisation");
    // The user's change goes to the user's own file alone.
    QVERIFY(KeepSetting(TSetting::PdfFolder, "/user"));
    compare("/user");
    // Only the changed key is written: values found in the fallback files are not copied into the
    // user's file.
    QCOMPARE(Bytes(SettingsPathText()), QByteArray("[Readings]\nPdfFolder=/user\n"));
    QCOMPARE(Bytes(FilePathText(Home, "config/tessivar.conf")),
             QByteArray("[Readings]\nPdfFolder=/user-organisation\n"));
}

void UserSettingsTest::whatCannotBeReadGivesTheDefaultsAndOneNote_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("told"); // not where the same was told before
    const QString damaged =
        QStringLiteral("The settings file %1 is damaged, so the defaults are used; the next change "
                       "of a setting keeps the damaged file beside it as a backup.");
    // The empty bytes tell the test to make a folder at the file's path instead of writing a file.
    QTest::newRow("a folder in its place")
        << QByteArray()
        << QStringLiteral("Cannot check %1: Is a directory; the defaults are used "
                          "instead of the settings kept there.")
        << true;
    // The length is given because the text would otherwise end at its zero byte: 39 bytes of good
    // lines, then zero, 0xff, 0xfe and the literal's closing zero make 43.
    QTest::newRow("binary") << QByteArray("[Readings]\nCountFromStartOfSpring=true\n\0\xff\xfe", 43)
                            << damaged << true;
    // In UTF-8 the byte 0xe9 must be followed by two continuation bytes, but here a "t" follows.
    // The note is the one the binary row has already drawn, so this row and the next rely on
    // running after it.
    QTest::newRow("not UTF-8") << QByteArray("[Readings]\nPdfFolder=/home/\xe9t\xe9\n") << damaged
                               << false;
    QTest::newRow("huge") << QByteArray(2 * 1024 * 1024, 'x') << damaged << false;
}

void UserSettingsTest::whatCannotBeReadGivesTheDefaultsAndOneNote() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, note);
    QFETCH(bool, told);
    if (bytes.isEmpty()) {
        QVERIFY(QDir().mkpath(SettingsPathText()));
    } else {
        QVERIFY(Write(SettingsPathText(), bytes));
    }
    QVERIFY(Write(FilePathText(Home, "system1/tessivar.conf"), "[Readings]\nPdfFolder=/system\n"));
    // The binary row holds a well-formed CountFromStartOfSpring=true, which must not count either:
    // a damaged file is dropped whole.
    QVERIFY(!SavedSolarYearChoice());
    // The fallback files are still searched when the user's own file cannot be read.
    QCOMPARE(SavedSetting(TSetting::PdfFolder), std::optional<std::string>("/system"));
    // The two reads above leave one note between them, and taking it clears it, so the second call
    // gets an empty text.
    QCOMPARE(TakeSettingsNote(), told ? note.arg(SettingsPathText()) : QString());
    QCOMPARE(TakeSettingsNote(), QString());
    if (!bytes.isEmpty()) {
        // Reading leaves the damaged file as it was.
        QCOMPARE(Bytes(SettingsPathText()), bytes);
    }
}

// A change that cannot be written is refused with its reason and leaves what
// was there alone.
void UserSettingsTest::aSettingNotKeptIsRefusedWithItsReason() {
    // A plain file where the folder should be makes every path below it fail with ENOTDIR.
    QVERIFY(Write(FilePathText(Home, "config/tessivar"), "a file where the folder goes"));
    const TFileStatus refused = KeepSetting(TSetting::PdfFolder, "/held");
    QVERIFY(!refused);
    // Equal error codes need the same category as well as the same number.
    QCOMPARE(refused.Failure.Code, std::error_code(ENOTDIR, std::generic_category()));
    // The refused value must not live on in memory as if it had been saved.
    QCOMPARE(SavedSetting(TSetting::PdfFolder), std::nullopt);
    QCOMPARE(Bytes(FilePathText(Home, "config/tessivar")),
             QByteArray("a file where the folder goes"));
    // Once the obstacle is gone the same call succeeds within the same process, so the refusal is
    // not remembered.
    QVERIFY(QFile::remove(FilePathText(Home, "config/tessivar")));
    QVERIFY(KeepSetting(TSetting::PdfFolder, "/kept"));
    QCOMPARE(SavedSetting(TSetting::PdfFolder), std::optional<std::string>("/kept"));
}

// Qt's dialog would keep its state in QtProject.conf, here a link to a file
// that is no settings file.
void UserSettingsTest::qtsOwnFileDialogWritesNoSettings() {
    const QString other = FilePathText(Home, "letter.txt");
    QVERIFY(Write(other, "Dear Ann,"));
    QVERIFY(QDir().mkpath(FilePathText(Home, "config")));
    QVERIFY(QFile::link(other, FilePathText(Home, "config/QtProject.conf")));
    // Has to come before the dialog is made.
    KeepQtFromWritingSettings();
    {
        // Qt's dialog saves its state when it is destroyed, so this block must close before the
        // files are checked.
        QFileDialog dialog(nullptr, QStringLiteral("Save as PDF"), PathText(Home));
        // Only Qt's own dialog keeps its state in QtProject.conf; a native one would prove nothing
        // here.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.reject();
    }
    // Three things could betray a write: changed text behind the link, a file put in the link's
    // place, or a new file beside it.
    QCOMPARE(Bytes(other), QByteArray("Dear Ann,"));
    QCOMPARE(QFileInfo(FilePathText(Home, "config/QtProject.conf")).symLinkTarget(), other);
    QCOMPARE(QDir(FilePathText(Home, "config"))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"QtProject.conf"});
}

// The file dialog is a widget, so the tests need the full application object this macro creates.
QTEST_MAIN(UserSettingsTest)
#include "UserSettingsTest.moc"
