// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The start choice from the arguments: which folder's TESSIVAR.DB a start
// uses, Qt's own options let through, and which platforms need which display.
#include "gui/app/CommandLine.h"

#include "core/session/DisplayCheck.h"
#include "gui/app/ArgumentBytes.h"
#include "gui/text/Translated.h"
#include "tests/support/qt/ModalWatch.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

using namespace tessivar;
using namespace tessivar::testing;

// Checks the start-up decisions as plain functions: inputs go in as argument lists or fields, and
// a status, message, folder or path comes back to compare, so no window is opened. Qt Test pairs
// the slots by name: one ending in _data fills a table, and the slot named like it then runs once
// per row, fetching the columns by name; the slots without a table run once. ChooseStart is tested
// on whole command lines, while DisplayReachable, the argument conversions and WaylandSocketPath
// are tested directly. Changes to the environment outlast the test that makes them, as all slots
// share one process. The optional types are declared as meta-types to serve as table columns.
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<bool>)

class TCommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void theArgumentsChooseTheFolder_data();
    void theArgumentsChooseTheFolder();
    void aPlatformStartsOnlyWithItsDisplay_data();
    void aPlatformStartsOnlyWithItsDisplay();
    void theYearOptionsChooseForOneRun_data();
    void theYearOptionsChooseForOneRun();
    void anArgumentKeepsItsBytes_data();
    void anArgumentKeepsItsBytes();
    void aFolderNameThatIsNotUtf8NamesThatFolder();
    void qtGetsItsOptionsInTheFormItReads_data();
    void qtGetsItsOptionsInTheFormItReads();
    void aMissingWaylandSocketIsOneLineUnlessX11Follows_data();
    void aMissingWaylandSocketIsOneLineUnlessX11Follows();
    void theWaylandSocketIsInTheRuntimeFolder();
};

// An expected folder of "" stands for the current one, and a row that is refused expects "" as
// well. The relative names match the small tree that the test function builds.
void TCommandLineTest::theArgumentsChooseTheFolder_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<std::optional<int>>("exitStatus");
    QTest::addColumn<QString>("message");

    // Left empty on purpose: no exit status means that the program goes on to start.
    const std::optional<int> starts;
    QTest::newRow("nothing: the current folder") << QStringList{} << "" << starts << "";
    QTest::newRow("a folder") << QStringList{"profiles"} << "profiles" << starts << "";
    QTest::newRow("its TESSIVAR.DB")
        << QStringList{"profiles/TESSIVAR.DB"} << "profiles" << starts << "";
    // A bare file name has no folder part, so the expected folder is "" and not ".".
    QTest::newRow("the TESSIVAR.DB here") << QStringList{"TESSIVAR.DB"} << "" << starts << "";
    // The folder "empty" exists but holds no such file, so the name alone has to mark the argument
    // as the profile file.
    QTest::newRow("a TESSIVAR.DB still to be made")
        << QStringList{"empty/TESSIVAR.DB"} << "empty" << starts << "";
    QTest::newRow("a folder named like an option, after --")
        << QStringList{"--", "-dash"} << "-dash" << starts << "";
    // "offscreen" is the value of -platform, while --reverse takes none. If either were misread,
    // "offscreen" or "profiles" would end up in the wrong role and the folder would differ.
    QTest::newRow("Qt's options pass")
        << QStringList{"-platform", "offscreen", "-style=fusion", "--reverse", "profiles"}
        << "profiles" << starts << "";
    // The test unsets DISPLAY, so xcb can start here only because of ":5"; the next row is the
    // same without -display and is refused.
    QTest::newRow("-display stands for DISPLAY")
        << QStringList{"-platform", "xcb", "-display", ":5"} << "" << starts << "";
    QTest::newRow("-platform beats QT_QPA_PLATFORM")
        << QStringList{"-platform", "xcb"} << "" << std::optional(ExitCannotStart)
        << "cannot open a window: no display; the platform \"xcb\" needs DISPLAY, which is not "
           "set";
    // What has to exist is the parent folder, so the message names 'missing' and not the file.
    QTest::newRow("the folder of a missing TESSIVAR.DB")
        << QStringList{"missing/TESSIVAR.DB"} << "" << std::optional(ExitUsage)
        << "no such folder: 'missing'";
    QTest::newRow("a folder that is a file")
        << QStringList{"profiles/notes.txt"} << "" << std::optional(ExitUsage)
        << "not a folder, nor a file named TESSIVAR.DB: 'profiles/notes.txt'";
}

// Compares the status, message and folder together, so a refused start must also leave the folder
// empty.
void TCommandLineTest::theArgumentsChooseTheFolder() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, folder);
    QFETCH(std::optional<int>, exitStatus);
    QFETCH(QString, message);

    // Everything below uses relative paths, so this comes first and stays in scope until the last
    // comparison.
    const TTempDir work{TWorkIn::TempDir};
    QVERIFY(QDir().mkpath("profiles") && QDir().mkpath("empty") && QDir().mkpath("-dash"));
    // Opening for writing is enough to create an empty file. "missing" and "empty/TESSIVAR.DB" are
    // left out because rows depend on their absence.
    for (const char* file : {"TESSIVAR.DB", "profiles/TESSIVAR.DB", "profiles/notes.txt"}) {
        QFile made(QString::fromLatin1(file));
        QVERIFY(made.open(QIODevice::WriteOnly));
    }
    // A desktop's own displays would let the xcb row start. With both gone, the rows without
    // -platform rely on the run's environment to choose a platform that needs no display.
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");

    // ChooseStart takes the list as main() gets it, with the program's name first; without this
    // the first real argument would be taken for that name.
    arguments.prepend("tessivar");
    const TStartChoice choice = ChooseStart(arguments);
    QCOMPARE(choice.ExitStatus, exitStatus);
    QCOMPARE(QString::fromStdString(choice.Message), message);
    QCOMPARE(QString::fromStdString(choice.Folder.string()), folder);
}

// An empty platform means that none was chosen, in which case either display will do. Named
// platforms are held to the variable they need themselves.
void TCommandLineTest::aPlatformStartsOnlyWithItsDisplay_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("x11Display");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("problem"); // empty: a window can open

    const QString neither = "no display; neither DISPLAY nor WAYLAND_DISPLAY is set (start it from "
                            "a desktop session, or over ssh -X)";
    QTest::newRow("default, X11") << ""
                                  << ":0"
                                  << ""
                                  << "";
    QTest::newRow("default, Wayland") << ""
                                      << ""
                                      << "wayland-0"
                                      << "";
    QTest::newRow("default, neither") << ""
                                      << ""
                                      << "" << neither;
    QTest::newRow("offscreen") << "offscreen"
                               << ""
                               << ""
                               << "";
    // What follows the colon is arguments for the platform, so this must be treated like plain
    // "offscreen" and not as an unknown name.
    QTest::newRow("offscreen with arguments") << "offscreen:size=800x600"
                                              << ""
                                              << ""
                                              << "";
    QTest::newRow("minimal") << "minimal"
                             << ""
                             << ""
                             << "";
    QTest::newRow("vnc") << "vnc"
                         << ""
                         << ""
                         << "";
    QTest::newRow("xcb on X11") << "xcb"
                                << ":0"
                                << ""
                                << "";
    // A display of the wrong kind does not count: WAYLAND_DISPLAY is set, yet xcb is refused.
    QTest::newRow("xcb on Wayland")
        << "xcb"
        << ""
        << "wayland-0"
        << "no display; the platform \"xcb\" needs DISPLAY, which is not set";
    QTest::newRow("wayland on Wayland") << "wayland"
                                        << ""
                                        << "wayland-0"
                                        << "";
    // The -egl variant has the same need as "wayland", but the message repeats the name as it was
    // given.
    QTest::newRow("wayland-egl on X11")
        << "wayland-egl"
        << ":0"
        << ""
        << "no display; the platform \"wayland-egl\" needs WAYLAND_DISPLAY, which is not set";
    // A semicolon separates platforms to try in turn, and one that can start is enough: wayland
    // has no display here, but xcb has ":0".
    QTest::newRow("wayland, else xcb, on X11") << "wayland;xcb"
                                               << ":0"
                                               << ""
                                               << "";
    QTest::newRow("wayland, else offscreen") << "wayland;offscreen"
                                             << ""
                                             << ""
                                             << "";
    // When the whole list fails, the message quotes it unsplit and names the variables in the
    // order of its entries.
    QTest::newRow("wayland, else xcb, on neither")
        << "wayland;xcb"
        << ""
        << ""
        << "no display; the platform \"wayland;xcb\" needs WAYLAND_DISPLAY or DISPLAY, and "
           "neither is set";
}

// The displays are passed in as values, so the rows need no change to the environment.
void TCommandLineTest::aPlatformStartsOnlyWithItsDisplay() {
    QFETCH(QString, platform);
    QFETCH(QString, x11Display);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, problem);

    // MissingWaylandSocket is not given, so these rows look only at which variables are set; the
    // missing socket has a test of its own.
    const TResult<> seen = DisplayReachable({.Platform = platform.toStdString(),
                                             .X11Display = x11Display.toStdString(),
                                             .WaylandDisplay = waylandDisplay.toStdString()});
    // Success becomes an empty string, which lets one column stand for both outcomes.
    QCOMPARE(seen ? QString() : Translated(seen.Failure().What), problem);
}

// The choice has three states: true for the solar year, false for the calendar year, and empty
// when the setting is to decide. Empty and false must not be confused, or a start without options
// would override the setting.
void TCommandLineTest::theYearOptionsChooseForOneRun_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<std::optional<bool>>("fromStartOfSpring");
    QTest::addColumn<std::optional<int>>("exitStatus");
    QTest::addColumn<QString>("message");

    const std::optional<int> starts;
    QTest::newRow("neither: as the setting says")
        << QStringList{} << std::optional<bool>() << starts << "";
    QTest::newRow("--solar-year") << QStringList{"--solar-year"} << std::optional(true) << starts
                                  << "";
    QTest::newRow("--calendar-year, with a folder")
        << QStringList{"--calendar-year", "."} << std::optional(false) << starts << "";
    // Neither option wins by coming last: the start is refused and the choice stays empty.
    QTest::newRow("both") << QStringList{"--solar-year", "--calendar-year"} << std::optional<bool>()
                          << std::optional(ExitUsage)
                          << "--solar-year and --calendar-year exclude each other; see "
                             "'tessivar --help'";
}

void TCommandLineTest::theYearOptionsChooseForOneRun() {
    QFETCH(QStringList, arguments);
    QFETCH(std::optional<bool>, fromStartOfSpring);
    QFETCH(std::optional<int>, exitStatus);
    QFETCH(QString, message);

    const TTempDir work{TWorkIn::TempDir};
    arguments.prepend("tessivar");
    // Names a platform that needs no display, so the outcome rests on the year options alone. In
    // the row with "." it also shows that Qt's options may follow the folder.
    arguments << "-platform"
              << "offscreen";
    const TStartChoice choice = ChooseStart(arguments);
    QCOMPARE(choice.ExitStatus, exitStatus);
    QCOMPARE(QString::fromStdString(choice.Message), message);
    QCOMPARE(choice.FromStartOfSpring, fromStartOfSpring);

    // The help arrives as the choice's message, so the test can look for both options there
    // without running the program.
    const TStartChoice help = ChooseStart({"tessivar", "--help"});
    for (const char* option : {"--solar-year", "--calendar-year"}) {
        QVERIFY2(QString::fromStdString(help.Message).contains(QLatin1String(option)), option);
    }
}

// Arguments are bytes and need not be valid UTF-8. The false rows are sequences a strict decoder
// rejects, each of which must still come back unchanged.
void TCommandLineTest::anArgumentKeepsItsBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("utf8"); // then the text is its plain decoding
    QTest::newRow("ASCII") << QByteArray("profiles/2026") << true;
    QTest::newRow("UTF-8 of two, three and four bytes")
        << QByteArray("caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8f\xa0") << true;
    // In UTF-8, 0xE9 opens a sequence of three bytes, but the string ends there.
    QTest::newRow("Latin-1") << QByteArray("caf\xe9") << false;
    QTest::newRow("a sequence cut short") << QByteArray("caf\xc3") << false;
    // 0xC0 0xAF is a two-byte spelling of "/". Read leniently it would come back as the single
    // byte 0x2F, and the name would gain a path separator.
    QTest::newRow("an overlong slash") << QByteArray("a\xc0\xaf/b") << false;
    QTest::newRow("a surrogate in UTF-8") << QByteArray("\xed\xa0\x80") << false;
    // Read leniently, these three bytes would give the same text as the escape of the lone byte
    // 0xE9, and the way back could not tell the two apart. They have to be treated as invalid
    // input themselves.
    QTest::newRow("the escape of 0xE9 in UTF-8") << QByteArray("\xed\xb3\xa9") << false;
    QTest::newRow("above U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false;
    QTest::newRow("every byte from 0x80") << [] {
        QByteArray all;
        // The counter is an int so that it can pass 0xFF and end the loop; the row holds 128
        // bytes.
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            all.append(static_cast<char>(byte));
        }
        return all;
    }() << false;
}

// The round trip from bytes to text and back is checked for every row. The text itself is compared
// only for valid UTF-8, where it has one right value.
void TCommandLineTest::anArgumentKeepsItsBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, utf8);
    const QString text = ArgumentText(bytes.toStdString());
    QCOMPARE(QByteArray::fromStdString(ArgumentBytes(text)), bytes);
    if (utf8) {
        QCOMPARE(text, QString::fromUtf8(bytes));
    } else {
        QVERIFY(!text.contains(QChar::ReplacementCharacter));
    }
}

// As the shell hands it over: a Latin-1 name, which UTF-8 would make another.
void TCommandLineTest::aFolderNameThatIsNotUtf8NamesThatFolder() {
    const TTempDir work{TWorkIn::TempDir};
    const std::string latin1 = "caf\xe9";
    // Made through std::filesystem, which on Linux passes the bytes on as they are; a QString on
    // the way could change the name before the test begins.
    QVERIFY(std::filesystem::create_directory(latin1));
    const char* const argv[] = {"tessivar", latin1.c_str()};
    // Keeps a missing display from refusing the start. The setting stays for the rest of the
    // process.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const TStartChoice choice = ChooseStart(ArgumentList(2, argv));
    QCOMPARE(choice.ExitStatus, std::optional<int>());
    // Compares the native bytes, since turning both sides into text could hide a difference.
    QCOMPARE(choice.Folder.native(), latin1);

    // A folder that does not exist shows that the message, too, carries the name's raw bytes.
    const std::string missing = latin1 + "x";
    const char* const other[] = {"tessivar", missing.c_str()};
    QCOMPARE(ChooseStart(ArgumentList(2, other)).Message, "no such folder: '" + missing + "'");
}

// A known option joined to its value by "=" is split in two and gets a single dash. With the
// program's name in front, the first row goes in as three arguments and comes out as four.
void TCommandLineTest::qtGetsItsOptionsInTheFormItReads_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("forQt");
    QTest::newRow("--platform=NAME")
        << QStringList{"--platform=offscreen", "."} << QStringList{"-platform", "offscreen", "."};
    QTest::newRow("-display=NAME and -style=NAME")
        << QStringList{"-display=:5", "-style=fusion"}
        << QStringList{"-display", ":5", "-style", "fusion"};
    QTest::newRow("already apart")
        << QStringList{"-platform", "xcb"} << QStringList{"-platform", "xcb"};
    // An "=" alone is no reason to split: an option not known as Qt's and a folder's name both
    // pass whole.
    QTest::newRow("a switch, an unknown option, a folder with =")
        << QStringList{"--reverse", "--colour=red", "a=b"}
        << QStringList{"--reverse", "--colour=red", "a=b"};
    // What follows "--" is a name even if it looks like an option, and the "--" itself is passed
    // on.
    QTest::newRow("after --, a folder")
        << QStringList{"--", "--platform=x"} << QStringList{"--", "--platform=x"};
}

void TCommandLineTest::qtGetsItsOptionsInTheFormItReads() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, forQt);
    arguments.prepend("tessivar");
    forQt.prepend("tessivar");
    // The strings are all stored before the loop below takes pointers to them; a vector that grew
    // in between could move them and leave the pointers dangling.
    std::vector<std::string> bytes;
    for (const QString& argument : arguments) {
        bytes.push_back(argument.toStdString());
    }
    std::vector<const char*> argv;
    for (const std::string& argument : bytes) {
        argv.push_back(argument.c_str());
    }
    TQtArguments qt(static_cast<int>(argv.size()), argv.data());
    QStringList seen;
    // Runs to the object's own Count, because splitting can make it larger than the count passed
    // in.
    for (int i = 0; i < qt.Count; ++i) {
        seen << QString::fromUtf8(qt.Values()[i]);
    }
    QCOMPARE(seen, forQt);
    // As with main()'s argv, the entry after the last argument has to be null for code that reads
    // up to it.
    QCOMPARE(qt.Values()[qt.Count], nullptr);
}

// WAYLAND_DISPLAY names a socket that is not there: where Qt would try X11
// next and DISPLAY is set, that is no problem.
void TCommandLineTest::aMissingWaylandSocketIsOneLineUnlessX11Follows_data() {
    // True where the missing socket must stop the start.
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("x11Display");
    QTest::addColumn<bool>("refused");

    QTest::newRow("default, Wayland only") << ""
                                           << "" << true;
    QTest::newRow("default, X11 as well") << ""
                                          << ":0" << false;
    // DISPLAY is set, but the platform list names wayland alone, so there is no X11 to fall back
    // on.
    QTest::newRow("wayland") << "wayland"
                             << ":0" << true;
    QTest::newRow("wayland-egl") << "wayland-egl"
                                 << "" << true;
    QTest::newRow("wayland, else xcb, on X11") << "wayland;xcb"
                                               << ":0" << false;
    QTest::newRow("wayland, else xcb, Wayland only") << "wayland;xcb"
                                                     << "" << true;
    // The fallback needs no display, so the start goes on even with DISPLAY unset.
    QTest::newRow("wayland, else offscreen") << "wayland;offscreen"
                                             << "" << false;
    // X11 alone is asked for, so the state of the Wayland socket does not matter.
    QTest::newRow("xcb") << "xcb"
                         << ":0" << false;
}

// The missing socket is reported through a field, not looked up, so the result does not depend on
// the machine's own runtime folder.
void TCommandLineTest::aMissingWaylandSocketIsOneLineUnlessX11Follows() {
    QFETCH(QString, platform);
    QFETCH(QString, x11Display);
    QFETCH(bool, refused);

    const TResult<> seen = DisplayReachable({.Platform = platform.toStdString(),
                                             .X11Display = x11Display.toStdString(),
                                             .WaylandDisplay = "wayland-9",
                                             .MissingWaylandSocket = "/run/user/1000/wayland-9"});
    const QString expected = "could not connect to Wayland display wayland-9 (no socket "
                             "/run/user/1000/wayland-9); check DISPLAY, WAYLAND_DISPLAY and "
                             "QT_QPA_PLATFORM";
    QCOMPARE(seen ? QString() : Translated(seen.Failure().What), refused ? expected : QString());
}

// A plain name is joined to the runtime folder, while an absolute path is kept as it is. With no
// runtime folder known, the variable's name takes its place in the path.
void TCommandLineTest::theWaylandSocketIsInTheRuntimeFolder() {
    QCOMPARE(WaylandSocketPath("wayland-1", "/run/user/1000"), "/run/user/1000/wayland-1");
    QCOMPARE(WaylandSocketPath("/tmp/compositor", "/run/user/1000"), "/tmp/compositor");
    QCOMPARE(WaylandSocketPath("wayland-1", ""), "$XDG_RUNTIME_DIR/wayland-1");
}

// Creates a QCoreApplication instead of a GUI one, so the tests run without a display and can
// unset DISPLAY freely.
QTEST_GUILESS_MAIN(TCommandLineTest)
#include "CommandLineTest.moc"
