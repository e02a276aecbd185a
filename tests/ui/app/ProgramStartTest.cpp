// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The built program started the way a shell starts it, with the arguments and
// environment of each case: what it prints first, on which stream, and its exit
// status. Only starts that end by themselves are made: help, version,
// refusals, and the ones that find no display.
#include "core/ProgramFacts.h"
#include "tests/support/qt/SystemWords.h"
#include "tests/support/qt/TempDirText.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <cerrno>

using tessivar::TTempDir;
using tessivar::testing::FilePathText;
using tessivar::testing::PathText;
using tessivar::testing::SystemWords;

namespace {

// Ends the refusals that are about how the command line was written; refusals about a particular
// folder or display stand without it.
const QString HelpFor = "see 'tessivar --help'";

// An X display number no server has: no lock file for it.
QString UnusedDisplay() {
    // Counts up from 900 with no upper bound and takes the first free number: with .X900-lock
    // present and .X901-lock absent the result is ":901".
    for (int number = 900;; ++number) {
        if (!QFile::exists(QString("/tmp/.X%1-lock").arg(number))) {
            return QString(":%1").arg(number);
        }
    }
}

} // namespace

// Qt Test runs each test slot once for every row that the slot of the same name ending in _data
// adds, so a new case is normally just a new row. The first pair passes arguments straight to the
// program and compares the first line; the second goes through /bin/sh and compares all of
// standard error byte for byte. In both tables status 2 means the command line or the folder was
// refused, and 1 that the window or the data folder could not be had.
class TProgramStartTest : public QObject {
    Q_OBJECT
private slots:
    void eachStartEndsAsDocumented_data();
    void eachStartEndsAsDocumented();
    void aRefusedStartSaysWhatHappened_data();
    void aRefusedStartSaysWhatHappened();
};

// Environment entries are NAME=value; the case starts without any display
// variable and with HOME and the XDG folders in its temporary folder, the
// current folder. %1 in
// the expected line stands for that folder.
void TProgramStartTest::eachStartEndsAsDocumented_data() {
    // Each row must stream its values in this column order and with these types; QFETCH later
    // looks them up by the names given here.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<bool>("onStandardOutput");
    QTest::addColumn<QString>("firstLine");

    const QString usage = "Usage: tessivar [options] [folder]";
    const QString version =
        "tessivar (Vore Vade Vudoruda) " + QString::fromLatin1(tessivar::ProgramVersion);
    // Refusal rows get a platform that needs no display, so that a missing display cannot be the
    // reason they end. The help and version rows go without it, which shows that those answers
    // need no display.
    const QStringList offscreen{"QT_QPA_PLATFORM=offscreen"};
    QTest::newRow("--help") << QStringList{"--help"} << QStringList{} << 0 << true << usage;
    QTest::newRow("-h") << QStringList{"-h"} << QStringList{} << 0 << true << usage;
    QTest::newRow("--help beside a folder")
        << QStringList{"--help", "."} << QStringList{} << 0 << true << usage;
    QTest::newRow("--version") << QStringList{"--version"} << QStringList{} << 0 << true << version;
    QTest::newRow("-v") << QStringList{"-v"} << QStringList{} << 0 << true << version;
    QTest::newRow("an unknown option") << QStringList{"--bogus", "."} << offscreen << 2 << false
                                       << "tessivar: unknown option '--bogus'; " + HelpFor;
    QTest::newRow("an unknown short option") << QStringList{"-x"} << offscreen << 2 << false
                                             << "tessivar: unknown option '-x'; " + HelpFor;
    // Also run without a display: status 2 instead of 1 shows that the arguments are checked
    // before a window is tried.
    QTest::newRow("a Qt option without its value")
        << QStringList{"-platform"} << QStringList{} << 2 << false
        << "tessivar: missing value after '-platform'; " + HelpFor;
    QTest::newRow("a missing folder") << QStringList{"missing"} << offscreen << 2 << false
                                      << "tessivar: no such folder: 'missing'";
    QTest::newRow("a file of another name")
        << QStringList{"notes.txt"} << offscreen << 2 << false
        << "tessivar: not a folder, nor a file named TESSIVAR.DB: 'notes.txt'";
    // The same folder given twice still counts as two.
    QTest::newRow("two folders") << QStringList{".", "."} << offscreen << 2 << false
                                 << "tessivar: more than one folder given; " + HelpFor;
    QTest::newRow("--user-data and a folder")
        << QStringList{"--user-data", "."} << offscreen << 2 << false
        << "tessivar: --user-data and a folder exclude each other; " + HelpFor;
    QTest::newRow("both year options")
        << QStringList{"--solar-year", "--calendar-year"} << offscreen << 2 << false
        << "tessivar: --solar-year and --calendar-year exclude each other; " + HelpFor;
    QTest::newRow("no display")
        << QStringList{} << QStringList{} << 1 << false
        << "tessivar: cannot open a window: no display; neither DISPLAY nor WAYLAND_DISPLAY is "
           "set (start it from a desktop session, or over ssh -X)";
    QTest::newRow("no display, with a folder")
        << QStringList{"."} << QStringList{} << 1 << false
        << "tessivar: cannot open a window: no display; neither DISPLAY nor WAYLAND_DISPLAY is "
           "set (start it from a desktop session, or over ssh -X)";
    // The other system's variable is set on purpose: a named platform must ask for its own
    // variable and not be satisfied by WAYLAND_DISPLAY.
    QTest::newRow("xcb without DISPLAY")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=xcb", "WAYLAND_DISPLAY=wayland-0"} << 1
        << false
        << "tessivar: cannot open a window: no display; the platform \"xcb\" needs DISPLAY, "
           "which is not set";
    QTest::newRow("wayland without WAYLAND_DISPLAY")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=wayland", "DISPLAY=:0"} << 1 << false
        << "tessivar: cannot open a window: no display; the platform \"wayland\" needs "
           "WAYLAND_DISPLAY, which is not set";
    // Looked up once, so that the DISPLAY handed over and the one in the expected line are the
    // same number.
    const QString unused = UnusedDisplay();
    QTest::newRow("an X display no server has")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=" + unused} << 1 << false
        << "tessivar: cannot open a window: could not connect to display " + unused +
               "; check DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM";
    // No compositor has this socket in the case's runtime folder.
    const QString noWayland = "tessivar: cannot open a window: could not connect to Wayland "
                              "display wayland-none (no socket %1/wayland-none); check DISPLAY, "
                              "WAYLAND_DISPLAY and QT_QPA_PLATFORM";
    // With no platform named, WAYLAND_DISPLAY alone must lead to the Wayland attempt; the next row
    // names the platform and expects the same words.
    QTest::newRow("a Wayland socket that is not there")
        << QStringList{} << QStringList{"WAYLAND_DISPLAY=wayland-none"} << 1 << false << noWayland;
    QTest::newRow("a Wayland socket that is not there, asked for")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=wayland-none"}
        << 1 << false << noWayland;
    // The data folder would have to be made below notes.txt, which is a plain file, so making it
    // fails with ENOTDIR. The %1 in the environment entry is replaced just as in the expected
    // line.
    QTest::newRow("--user-data where a file is in the way")
        << QStringList{"--user-data"}
        << QStringList{"QT_QPA_PLATFORM=offscreen", "XDG_DATA_HOME=%1/notes.txt"} << 1 << false
        << "tessivar: cannot make the data folder '%1/notes.txt/tessivar': " + SystemWords(ENOTDIR);
}

void TProgramStartTest::eachStartEndsAsDocumented() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(int, exitStatus);
    QFETCH(bool, onStandardOutput);
    QFETCH(QString, firstLine);

    // Made anew for each row, after the table was built, which is why rows can only write %1 for
    // its path.
    const TTempDir work;
    QFile notes(FilePathText(work, "notes.txt"));
    QVERIFY(notes.open(QIODevice::WriteOnly));

    // The order matters: inherited variables first, then the desktop's own settings taken out,
    // then the defaults below, and last the row's entries, so that a row can override any of them.
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_DATA_HOME"}) {
        variables.remove(name);
    }
    // Nothing it might write goes into the user's own folders or session bus.
    variables.insert("HOME", PathText(work));
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        variables.insert(name, FilePathText(work, QString(name).toLower()));
    }
    // A relative Wayland display name is looked up in this folder, hence the "%1/wayland-none" in
    // the expected line.
    variables.insert("XDG_RUNTIME_DIR", PathText(work));
    variables.insert("DBUS_SESSION_BUS_ADDRESS",
                     "unix:path=" + FilePathText(work, "no-session-bus"));
    for (const QString& entry : environment) {
        // Splits at the first '=' only, so a value may hold more of them:
        // "XDG_DATA_HOME=%1/notes.txt" sets XDG_DATA_HOME to notes.txt in the temporary folder.
        variables.insert(entry.section('=', 0, 0),
                         entry.section('=', 1).replace("%1", PathText(work)));
    }
    QProcess program;
    program.setProcessEnvironment(variables);
    program.setWorkingDirectory(PathText(work));
    // Whoever runs the test must set TESSIVAR_PROGRAM to the built program; with it empty nothing
    // starts and the wait below fails.
    program.start(qEnvironmentVariable("TESSIVAR_PROGRAM"), arguments);
    // A case that got as far as an open window would run on until these 20 seconds are over and
    // fail here.
    QVERIFY2(program.waitForFinished(20000), "the program did not end by itself");

    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitStatus);
    const QByteArray shown =
        onStandardOutput ? program.readAllStandardOutput() : program.readAllStandardError();
    const QByteArray other =
        onStandardOutput ? program.readAllStandardError() : program.readAllStandardOutput();
    // Without any newline indexOf gives -1 and left(-1) is empty, so an unfinished line fails the
    // comparison too.
    QCOMPARE(QString::fromUtf8(shown.left(shown.indexOf('\n'))),
             firstLine.replace("%1", PathText(work)));
    // The other stream must stay silent, so a stray Qt warning beside the help text also fails the
    // case.
    QCOMPARE(other, QByteArray());
    if (!onStandardOutput) {
        QCOMPARE(shown.count('\n'), 1); // one line, nothing after it
    }
}

// Starts a shell makes, for what QProcess cannot hand over (bytes that are
// not UTF-8, a current folder that has been deleted): each case's script runs
// in an empty temporary folder, the program as $TESSIVAR, and ends with it.
void TProgramStartTest::aRefusedStartSaysWhatHappened_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("exitStatus");
    // Bytes and not QString, because decoding would replace those that are not valid UTF-8.
    QTest::addColumn<QByteArray>("line");

    // 4600 bytes, over Linux's limit of 4096 for a path, while every single name in it is one
    // letter long and so within the limit for names.
    const QByteArray tooLong = QByteArray("a/").repeated(2300);
    // The link points to itself, so resolving it ends in ELOOP. In these scripts exec puts the
    // program in the shell's place, so the status seen is the program's own, and && stops a script
    // whose preparation failed.
    QTest::newRow("a symbolic link loop")
        << "ln -s loop loop && exec \"$TESSIVAR\" loop" << 2
        << "tessivar: cannot use the folder 'loop': " + SystemWords(ELOOP).toLocal8Bit();
    QTest::newRow("a path too long") << "exec \"$TESSIVAR\" " + QString::fromLatin1(tooLong) << 2
                                     << "tessivar: cannot use the folder '" + tooLong +
                                            "': " + SystemWords(ENAMETOOLONG).toLocal8Bit();
    // The trailing slash asks the system for a folder, so even a file with the accepted name gives
    // ENOTDIR.
    QTest::newRow("./TESSIVAR.DB/ naming a file")
        << ": > TESSIVAR.DB && exec \"$TESSIVAR\" ./TESSIVAR.DB/" << 2
        << "tessivar: cannot use the folder './TESSIVAR.DB/': " +
               SystemWords(ENOTDIR).toLocal8Bit();
    // The shell stays inside the folder while removing it by way of its parent; with no argument
    // the program has only that current folder to use.
    QTest::newRow("a current folder that has been deleted")
        << "mkdir gone && cd gone && rmdir ../gone && exec \"$TESSIVAR\"" << 2
        << QByteArray("tessivar: the current folder has been deleted");
    // printf turns octal 351 into the single byte 0xE9, which is not valid UTF-8 before the slash;
    // the message must give that byte back unchanged.
    QTest::newRow("a Latin-1 folder name")
        << "f=$(printf 'caf\\351') && mkdir \"$f\" && : > \"$f/notes.txt\" && "
           "exec \"$TESSIVAR\" \"$f/notes.txt\""
        << 2
        << QByteArray("tessivar: not a folder, nor a file named TESSIVAR.DB: 'caf\xe9/notes.txt'");
    QTest::newRow("a Latin-1 folder name, missing")
        << "exec \"$TESSIVAR\" \"$(printf 'caf\\351')\"" << 2
        << QByteArray("tessivar: no such folder: 'caf\xe9'");
    const QString unused = UnusedDisplay();
    // The environment says offscreen and has no DISPLAY, so this message can only come about if
    // both options override it.
    QTest::newRow("--platform=NAME and --display=NAME reach Qt")
        << "exec \"$TESSIVAR\" --platform=xcb --display=" + unused << 1
        << "tessivar: cannot open a window: could not connect to display " + unused.toLatin1() +
               "; check DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM";
}

void TProgramStartTest::aRefusedStartSaysWhatHappened() {
    QFETCH(QString, script);
    QFETCH(int, exitStatus);
    QFETCH(QByteArray, line);

    const TTempDir work;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_DATA_HOME"}) {
        variables.remove(name);
    }
    variables.insert("HOME", PathText(work));
    // Replaces any inherited platform, so that the folder refusals do not depend on a display.
    variables.insert("QT_QPA_PLATFORM", "offscreen");
    variables.insert("TESSIVAR", qEnvironmentVariable("TESSIVAR_PROGRAM"));
    QProcess shell;
    shell.setProcessEnvironment(variables);
    shell.setWorkingDirectory(PathText(work));
    shell.start("/bin/sh", {"-c", script});
    QVERIFY2(shell.waitForFinished(20000), "the program did not end by itself");

    QCOMPARE(shell.exitStatus(), QProcess::NormalExit);
    QCOMPARE(shell.exitCode(), exitStatus);
    // Compares the whole stream: exactly one line, and any complaint from the shell itself would
    // fail the case as well.
    QCOMPARE(shell.readAllStandardError(), line + '\n');
    QCOMPARE(shell.readAllStandardOutput(), QByteArray());
}

// Runs on a QCoreApplication, so the test itself needs no display. The moc file is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TProgramStartTest)
#include "ProgramStartTest.moc"
